#pragma once

#include "engine/scene/Component.h"

namespace brivolt {

class Image;
class Text;

/// The share of the level's lamps that are out, as a bar and a percentage.
class ProgressBarController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the value at once.
    void UpdateFillAmount(float value) { Show(value, false); }
    void SetFillAmount(float value) { UpdateFillAmount(value); }

    /// Whether it follows the level in place.
    void SetAutoCheckEnergy(bool follow) { _autoCheckEnergy = follow; }

private:
    void OnEnable() override;
    void Update(float dt) override;

    void Show(float value, bool animated);

    Handle<Text> _energyValueText;
    Handle<Image> _energyProgressImage;
    float _fillAmountTarget = 0;
    float _fillAmount = 0;
    bool _autoCheckEnergy = true;
};

}  // namespace brivolt
