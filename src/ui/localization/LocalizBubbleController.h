#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"

namespace brivolt {

class Text;
namespace QZ {
class Animator2D;
}

enum class LocalizBubbleState : std::uint8_t {
    Undefined,
    Brivolt,
    FightOn,
    BadLuck,
    TryAgain,
    WellDone,
    TopNotch,
    GoodJob
};

/// The lamps of the menu scenes spell English. In any other language this bubble translates them, until the
/// next tap or for a few seconds.
class LocalizBubbleController final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(LocalizBubbleState state);
    void Hide();

private:
    static constexpr float kAnimationDuration = 0.5f;
    static constexpr float kVisibleDuration = 3;
    static constexpr std::string_view kEnglishLocaleCode = "en";

    void OnEnable() override;
    void OnDisable() override { _isHiding = false; }
    void Update(float dt) override;

    static bool IsEnglish();
    void RefreshText();
    void HideImmediately();

    Handle<Text> _text;
    Handle<QZ::Animator2D> _animator;
    LocalizBubbleState _state = LocalizBubbleState::Undefined;
    bool _isHiding = false;
};

}  // namespace brivolt
