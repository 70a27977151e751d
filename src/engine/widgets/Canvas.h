#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace brivolt {

/// The root of a tree of widgets, drawn over everything the cameras see. Canvases do not nest.
///
/// Its rectangle covers the screen, and is the reference resolution made wider or taller to fit the screen's
/// shape. For its widgets, world space is canvas units with the origin at the centre of the screen.
class Canvas final : public Component {
public:
    void Describe(Fields& fields) override;

    /// A higher one is drawn later and asked first about touches.
    int sortOrder() const { return _sortOrder; }

    Vec2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 resolution);

    Rect View() const;
    Vec2 ScreenToCanvas(Vec2 screenPoint) const;
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float UnitsPerPixel() const;
    void FitToScreen();

    int _sortOrder = 0;
    Vec2 _referenceResolution{1080, 1920};
};

}  // namespace brivolt
