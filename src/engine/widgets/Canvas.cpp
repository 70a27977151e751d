/*
 * Converts between screen pixels and canvas units and keeps the root rectangle as large as the
 * view. Everything rests on UnitsPerPixel, which uses one scale for both axes so that widgets are
 * not distorted. While enabled, the canvas is registered with Canvases.
 */
#include "engine/widgets/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/widgets/Canvases.h"

namespace brivolt {

void Canvas::Describe(Fields& fields) {
    fields("sortOrder", _sortOrder);
    fields("referenceResolution", _referenceResolution);
}

void Canvas::SetReferenceResolution(Vec2 resolution) {
    _referenceResolution = resolution;
    FitToScreen();
}

Rect Canvas::View() const {
    return {ScreenToCanvas({0, 0}), ScreenToCanvas(PerWorld<Screen>().size)};
}

Vec2 Canvas::ScreenToCanvas(Vec2 screenPoint) const {
    return (screenPoint - PerWorld<Screen>().size * 0.5f) * UnitsPerPixel();
}

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint) const {
    return canvasPoint / UnitsPerPixel() + PerWorld<Screen>().size * 0.5f;
}

void Canvas::OnEnable() {
    FitToScreen();
    PerWorld<Canvases>().Add(*this);
}

void Canvas::OnDisable() {
    PerWorld<Canvases>().Remove(*this);
}

float Canvas::UnitsPerPixel() const {
    const Vec2 units = _referenceResolution / PerWorld<Screen>().size;
    // The larger ratio keeps the whole reference area on screen: 1080 by 1920 on a screen of 1080
    // by 2400 gives 1 and 0.8, so 1 is used and the view is 2400 units tall.
    return std::max(units.x, units.y);
}

void Canvas::FitToScreen() {
    Object().GetComponent<RectTransform>().SetSize(View().Size());
}

}  // namespace brivolt
