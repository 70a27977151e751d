/*
 * Works out the width a bubble asks for: its text plus padding, held between two bounds that
 * OnCreate has put in order.
 */
#include "ui/localization/LocalizBubbleLayout.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Canvases.h"
#include "engine/widgets/Text.h"

namespace brivolt {

void LocalizBubbleLayout::Describe(Fields& fields) {
    fields("text", _text);
    fields("minWidth", _minWidth);
    fields("maxWidth", _maxWidth);
    fields("horizontalPadding", _horizontalPadding);
}

float LocalizBubbleLayout::PreferredWidth() const {
    // With the default values, a text 100 wide asks for 222, one of 300 for 340 and one of 500 for
    // 400.
    const float width = (_text ? _text->PreferredWidth() : 0) + _horizontalPadding;
    return width < _minWidth ? _minWidth : std::min(width, _maxWidth);
}

// The designer's values are put in order once they have been read.
void LocalizBubbleLayout::OnCreate() {
    _minWidth = std::max(_minWidth, 0.0f);
    _horizontalPadding = std::max(_horizontalPadding, 0.0f);
    // This comes after _minWidth is clamped, so the upper bound cannot end up below the lower.
    _maxWidth = std::max(_maxWidth, _minWidth);
}

void LocalizBubbleLayout::OnEnable() {
    PerWorld<Canvases>().MarkLayoutDirty();
}

}  // namespace brivolt
