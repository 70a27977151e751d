#pragma once

#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/widgets/Layout.h"

namespace brivolt {

/// Gives its object the size that the object's text, row or other layout element prefers. Beside a Row it
/// is written first.
///
/// In data: `width` and `height`, true for what it fits.
class ContentFitter final : public Component, public LayoutController {
public:
    void Describe(Fields& fields) override {
        fields("width", _fitsWidth);
        fields("height", _fitsHeight);
    }

    void SetLayout(Axis axis) override {
        if (!(axis == kHorizontal ? _fitsWidth : _fitsHeight)) return;
        auto& rectangle = Object().GetComponent<RectTransform>();
        Vec2 size = rectangle.Size();
        size[axis] = LayoutWish::Of(Object(), axis).preferred;
        rectangle.SetSize(size);
    }

private:
    bool _fitsWidth = false;
    bool _fitsHeight = false;
};

}  // namespace brivolt
