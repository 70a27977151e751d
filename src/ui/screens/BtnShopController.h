#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace brivolt {

class ButtonExt;
class Image;
class Text;

/// The gem counter, which also opens the shop.
class BtnShopController final : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateGemsValue(int gemsCount);
    void SetDisabled(bool disabled);

    /// In the gameplay view it looks like a counter only, not like a button.
    void SetGameplayView(bool gameplay);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override { ResetView(); }

    void ResetView();

    Handle<Image> contentImage;
    Handle<Text> lblValueText;
    Handle<Image> iconPlusImage;
    Handle<ButtonExt> _buttonExt;
    Color _contentImageVisibleColor;
    Color _iconPlusVisibleColor;
};

}  // namespace brivolt
