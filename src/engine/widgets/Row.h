#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Layout.h"

namespace brivolt {

/// Puts its active children side by side, centred. Pictures keep their size; texts get the width they need,
/// or what is left of it.
///
/// In data: `spacing`, `padding` (on each side, [x, y]).
class Row final : public Component, public LayoutElement, public LayoutController {
public:
    void Describe(Fields& fields) override;

    float MinWidth() const override { return _width.min; }
    float PreferredWidth() const override { return _width.preferred; }
    float PreferredHeight() const override { return _height; }
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayout(Axis axis) override;

private:
    void OnRectChanged() override;

    void PlaceSideBySide();
    void SetHeights();

    float _spacing = 0;
    Vec2 _padding{};

    LayoutWish _width;
    float _height = 0;
};

}  // namespace brivolt
