#pragma once

#include <array>

#include "core/ColorScheme.h"
#include "engine/scene/Component.h"
#include "engine/scene/EnumNames.h"

namespace brivolt {

/// Paints its object's sprite or widget from the active theme, and follows the theme as it changes.
class ColorManager final : public Component {
public:
    /// The first three paint a sprite, the others a widget.
    enum class ObjectType {
        GameMain = 0,
        GameSub = 100,
        GameHud = 200,
        Button = 300,
        PopupBg = 400,
        LabelWhite = 500,
        LabelSemiWhite = 600,
        LabelColored = 700,
        LabelSemiColored = 800,
    };

    void Describe(Fields& fields) override;

    void UpdateColor();
    void UpdateColor(const ColorScheme& scheme);

    ObjectType objectType = ObjectType::GameMain;
    bool saveOpacity = false;  // widgets only

private:
    static constexpr float kDarkenValueMultiplier = 0.5f;

    void OnEnable() override;
    void Start() override;

    bool _darkenValueByHalf = false;
};

inline auto EnumNames(ColorManager::ObjectType) {
    using enum ColorManager::ObjectType;
    return std::to_array<Named<ColorManager::ObjectType>>({
        {GameMain, "GameMain"},
        {GameSub, "GameSub"},
        {GameHud, "GameHud"},
        {Button, "Button"},
        {PopupBg, "PopupBg"},
        {LabelWhite, "LabelWhite"},
        {LabelSemiWhite, "LabelSemiWhite"},
        {LabelColored, "LabelColored"},
        {LabelSemiColored, "LabelSemiColored"},
    });
}

}  // namespace brivolt
