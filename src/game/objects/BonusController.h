#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/levels/LampColor.h"

namespace brivolt {

class BulletController;
class Collider;
class Template;

enum class BonusType : std::uint8_t { Battery = 0, Diamond = 1, X2 = 2, X3 = 3, X4 = 4 };

inline auto EnumNames(BonusType) {
    using enum BonusType;
    return std::to_array<Named<BonusType>>(
        {{Battery, "Battery"}, {Diamond, "Diamond"}, {X2, "X2"}, {X3, "X3"}, {X4, "X4"}});
}

/// A battery, a diamond or a splitter, which goes off when a projectile touches it.
class BonusController : public Component {
public:
    static inline Event<LampColor> OnBatteryBroken;

    void Describe(Fields& fields) override;

    BonusType type() const { return _type; }
    LampColor color() const { return _color; }
    void SetColor(LampColor color);

    /// Mirrors the glow by the battery's number in its level, so that no two look alike.
    void SetIndex(int index);

    /// Without a projectile, as for a laser ray, a splitter splits nothing.
    void BreakBonus(BulletController* bullet);

    /// What a diamond is saved under once it is collected: "12:2" for the third of level index 12.
    std::string gemId;

private:
    void OnCreate() override;

    void CollectDiamond();

    BonusType _type = BonusType::Battery;
    LampColor _color = LampColor::White;
    std::vector<Color> _colors;
    Handle<SceneObject> _effect;
    const Template* _breakeEffectTemplate = nullptr;
    Handle<Collider> _collider;
    bool _broken = false;
};

}  // namespace brivolt
