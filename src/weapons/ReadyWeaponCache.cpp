/*
 * Makes weapon copies ahead of time and hands them out. Prepare fills a queue for each weapon with
 * inactive copies, Take activates the first live one, and TryReturnUnused puts one back at the
 * end. _ready holds what can still be taken, while _all also keeps what was handed out, so that
 * DisposeAll reaches both.
 */
#include "weapons/ReadyWeaponCache.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Scene.h"
#include "weapons/BulletsInLevels.h"

namespace brivolt {

void ReadyWeaponCache::Prepare(const Loadout& bullets) {
    DisposeAll();
    for (const auto [weapon, shots] : bullets) {
        if (weapon == WeaponType::Undefined || weapon == WeaponType::Mine) continue;
        // Loadout::kUnlimited does not fit a signed 32-bit integer, so unlimited weapons get no
        // copies. Without this check the loop below would try to make 4294967295 of them for a
        // weapon other than the Pistol.
        if (shots == 0 || !std::in_range<std::int32_t>(shots)) continue;
        const Template* weaponTemplate = BulletsInLevels::Instance().GetWeaponTemplate(weapon);
        if (!weaponTemplate) continue;

        // One Pistol object fires shot after shot, so 3 shots need one copy of it but three of
        // another weapon.
        for (std::uint32_t left = weapon == WeaponType::Pistol ? 1 : shots; left > 0; --left) {
            SceneObject& copy = Scene::Instantiate(*weaponTemplate);
            copy.SetActive(false);
            _ready[weapon].emplace_back(copy);
            _all.emplace_back(copy);
        }
    }
}

SceneObject* ReadyWeaponCache::Take(WeaponType weaponType, Vec3 position, float rotation,
                                    SceneObject* parent) {
    const auto queue = _ready.find(weaponType);
    if (queue == _ready.end()) return nullptr;
    // One that was destroyed meanwhile is passed over.
    const auto isGone = [](const SceneObject* weapon) { return !weapon || weapon->IsDoomed(); };
    while (!queue->second.empty() && isGone(queue->second.front())) queue->second.pop_front();
    if (queue->second.empty()) return nullptr;

    SceneObject& weapon = *queue->second.front();
    queue->second.pop_front();
    weapon.SetParent(parent, Keep::Local);
    weapon.SetPosition(position);
    weapon.SetRotation(rotation);
    weapon.SetActive(true);
    return &weapon;
}

// The refusals come before any change, so on false the instance is just as the caller passed it.
bool ReadyWeaponCache::TryReturnUnused(WeaponType weaponType, SceneObject* instance) {
    const auto queue = _ready.find(weaponType);
    if (!instance || queue == _ready.end()) return false;
    if (weaponType != WeaponType::Pistol && instance->ChildCount() == 0) return false;

    instance->SetActive(false);
    // The aiming line may be popping in or out, and its scale must not stick to the weapon.
    instance->SetParent(nullptr, Keep::Local);
    queue->second.emplace_back(instance);
    // One made from the template when none was ready is the cache's to destroy from now on.
    if (std::ranges::find(_all, instance, &Handle<SceneObject>::Get) == _all.end())
        _all.emplace_back(instance);
    return true;
}

// Copies given out by Take are destroyed as well, so a taken weapon must not be used after this or
// after Prepare, which begins here.
void ReadyWeaponCache::DisposeAll() {
    for (SceneObject* weapon : _all) {
        if (weapon) weapon->Destroy();
    }
    _all.clear();
    _ready.clear();
}

}  // namespace brivolt
