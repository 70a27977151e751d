/*
 * Follows one touch from its start to its end and tells the object that owns it. _pressed keeps
 * that owner while the finger moves, and _over remembers whether the finger was on it at the last
 * call. Route needs to see each stage of the touch, as enter and exit come from comparing
 * successive calls.
 */
#include "engine/widgets/TouchRouter.h"

#include "engine/input/Input.h"
#include "engine/widgets/Canvases.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/PointerHandler.h"

namespace brivolt {

void TouchRouter::Route(Input& input, const Canvases& canvases) {
    if (!input.touchBegan() && !_pressed) return;

    const Graphic* graphic = canvases.GraphicAt(input.touchPosition());
    if (input.touchBegan()) {
        // Caught even if no handler owns the graphic, so a plain backdrop also takes the touch.
        if (graphic) input.CatchTouch();
        _pressed = OwnerOf(graphic);
        _over = true;
        Tell(&PointerHandler::OnPointerDown);
        return;
    }

    const bool over = OwnerOf(graphic) == _pressed;
    // The exchange returns the former state, so a notice goes out only when the finger crosses the
    // edge.
    if (std::exchange(_over, over) != over) {
        Tell(over ? &PointerHandler::OnPointerEnter : &PointerHandler::OnPointerExit);
    }
    if (input.touchEnded()) {
        Tell(&PointerHandler::OnPointerUp);
        if (over && !input.touchCancelled()) Tell(&PointerHandler::OnPointerClick);
        _pressed = nullptr;
    }
}

SceneObject* TouchRouter::OwnerOf(const Graphic* graphic) {
    SceneObject* object = graphic ? &graphic->Object() : nullptr;
    while (object && !object->FindComponent<PointerHandler>()) object = object->Parent();
    return object;
}

// An object that was deactivated under the finger is told as well, or it would come back looking pressed.
void TouchRouter::Tell(void (PointerHandler::*notice)()) const {
    // The handle and the component count are read again on each pass, because a handler may change
    // either.
    for (std::size_t i = 0; _pressed && i < _pressed->Components().size(); ++i) {
        Component& component = *_pressed->Components()[i];
        auto* handler = dynamic_cast<PointerHandler*>(&component);
        if (handler && component.IsEnabled()) (handler->*notice)();
    }
}

}  // namespace brivolt
