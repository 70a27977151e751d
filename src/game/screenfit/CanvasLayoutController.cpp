/*
 * Adapts the canvas's reference resolution to the main camera's aspect once, at creation, and then
 * stretches the content to its anchors by zeroing its offsets.
 */
#include "game/screenfit/CanvasLayoutController.h"

#include "core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/widgets/Canvas.h"
#include "game/screenfit/ScreenFit.h"

namespace brivolt {

void CanvasLayoutController::Describe(Fields& fields) {
    fields("contentTransform", _contentTransform);
}

void CanvasLayoutController::OnCreate() {
    const Camera* camera = Camera::Main();
    // Without a main camera the aspect counts as 1, which is not narrow, so the resolution stays
    // as it was.
    _cameraAspect = camera ? camera->aspect() : 1;
    if (_cameraAspect < kReferenceAspect) {
        Canvas& canvas = Object().GetComponent<Canvas>();
        const float width = canvas.referenceResolution().x;
        // The width is kept and the height follows from the aspect: 1080 wide at 0.45 gives 2400.
        canvas.SetReferenceResolution({width, width / _cameraAspect});
    }

    // The whole screen counts as safe.
    Log::Green("screenSafeRect: (0, 0, 1, 1)");
    if (_contentTransform) _contentTransform->SetOffsets({0, 0}, {0, 0});
}

}  // namespace brivolt
