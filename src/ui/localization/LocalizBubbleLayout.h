#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Layout.h"

namespace brivolt {

class Text;

/// Asks for a bubble as wide as its text, within bounds. It has no say in the height.
class LocalizBubbleLayout final : public Component, public LayoutElement {
public:
    void Describe(Fields& fields) override;

    float MinWidth() const override { return _minWidth; }
    float PreferredWidth() const override;
    int LayoutPriority() const override { return 1; }

private:
    void OnCreate() override;
    void OnEnable() override;

    Handle<Text> _text;
    float _minWidth = 222;
    float _maxWidth = 400;
    float _horizontalPadding = 40;
};

}  // namespace brivolt
