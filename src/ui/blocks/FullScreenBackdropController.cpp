/*
 * Resizes the backdrop to the canvas's bounds, worked out in the parent's space.
 */
#include "ui/blocks/FullScreenBackdropController.h"

#include "engine/math/Bounds.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"

namespace brivolt {

void FullScreenBackdropController::FitToRootCanvas() {
    const SceneObject* parent = Object().Parent();
    const Canvas* canvas = Object().FindComponentAbove<Canvas>();
    // Setting the rectangle below can bring OnRectChanged back here, and the flag stops that
    // recursion.
    if (_isUpdating || !parent || !parent->Rectangle() || !canvas) return;

    auto corners = canvas->Object().GetComponent<RectTransform>().WorldCorners();
    for (Vec2& corner : corners) corner = parent->LocalToWorld().InversePoint(corner);
    const Rect cover = BoundsOf(corners);

    _isUpdating = true;
    auto& rectangle = Object().GetComponent<RectTransform>();
    rectangle.SetAnchors({0, 0}, {0, 0});
    rectangle.SetPivot({0, 0});
    // Anchors and pivot at zero measure from the parent's minimum corner: a cover starting at -200
    // in a parent starting at -50 needs -150.
    rectangle.SetAnchoredPosition(cover.min - parent->Rectangle()->LocalRect().min);
    rectangle.SetSizeDelta(cover.Size());
    _isUpdating = false;
}

}  // namespace brivolt
