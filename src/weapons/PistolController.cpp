/*
 * Runs a pair of pistols that fire by turns. DoShot throws a bullet from the current muzzle,
 * ejects a shell, makes the firing gun flash and recoil, and only then flips bulletIndex, because
 * the earlier steps read from it whose turn it is. OnCreate records the rest positions to which
 * recoil, growth and hiding return the guns. A SetScale below 1 starts a growth that Update
 * carries on to full size.
 */
#include "weapons/PistolController.h"

#include "animation/Animator2D.h"
#include "engine/scene/Fields.h"
#include "game/effects/ShellController.h"
#include "platform/Haptics.h"
#include "weapons/BulletController.h"
#include "weapons/Spawning.h"

namespace brivolt {
namespace {

constexpr float kGrowthPerSecond = 5;
constexpr Vec3 kShellPosition{0, 0, -2};
constexpr Vec3 kFlashPosition{-0.49f, 2.53f, -3};
constexpr Vec2 kRecoil{0, -0.46f};
constexpr float kRecoilTime = 0.01f;
constexpr float kRecoverTime = 0.2f;
constexpr float kHideTime = 0.2f;

// Stopping a recoil midway leaves the gun displaced, so it is put back at rest first. Otherwise a
// quick second shot would start from the shifted place.
QZ::Animation2DThread& RestartFrom(SceneObject& pistol, Vec3 rest) {
    auto& animator = pistol.GetComponent<QZ::Animator2D>();
    animator.StopAllAnimations();
    pistol.SetLocalPosition(rest);
    return animator.StartAnimation(false);
}

}  // namespace

void PistolController::Describe(Fields& fields) {
    fields("bullet", bullet);
    fields("pistol_l", pistol_l);
    fields("pistol_r", pistol_r);
    fields("bulletPositions", bulletPositions);
    fields("shotEffectTemplate", shotEffectTemplate);
    fields("shellTemplate", shellTemplate);
}

void PistolController::OnCreate() {
    // This object is the source that DoShot hands to SpawnUnder for its bullets, so it stays
    // hidden itself.
    bullet->SetActive(false);
    pistol_position_l = pistol_l->LocalPosition();
    pistol_position_r = pistol_r->LocalPosition();
}

void PistolController::SetScale(float scale) {
    _scale = scale;
    pistol_l->SetLocalScale({-scale, scale});
    pistol_r->SetLocalScale(scale);
}

void PistolController::Update(float dt) {
    if (_scale >= 1) return;
    // A scale of 0.5 takes 0.1 seconds to reach 1. The cap lands on exactly 1, which makes the
    // check above end the growth.
    SetScale(std::min(_scale + kGrowthPerSecond * dt, 1.0f));
    pistol_l->SetLocalPosition(pistol_position_l);
    pistol_r->SetLocalPosition(pistol_position_r);
}

SceneObject& PistolController::DoShot(Vec2 trowDirection) {
    SceneObject& shot = *SpawnUnder(Object(), GameplayPoolRegistry::PistolBullet, bullet.Get());
    shot.SetLocalScale(1);
    // at() throws when there is no entry for this turn, so bulletPositions needs at least two.
    shot.SetLocalPosition(bulletPositions.at(bulletIndex));
    shot.GetComponent<BulletController>().Throw(trowDirection, 1, 0, true, false);

    EjectShell();
    if (LeftFiresNext()) {
        FlashAndRecoil(*pistol_l, pistol_position_l);
    } else {
        FlashAndRecoil(*pistol_r, pistol_position_r);
    }
    bulletIndex = (bulletIndex + 1) % 2;
    Service<Haptics>().Play(HapticPreset::LightImpact);
    return shot;
}

void PistolController::EjectShell() {
    SceneObject* shell = SpawnUnder(Object(), GameplayPoolRegistry::Shell, shellTemplate);
    if (!shell) return;
    shell->SetLocalPosition(kShellPosition);
    shell->GetComponent<ShellController>().AnimateWithDirection(LeftFiresNext() ? 1 : -1,
                                                                Object().Rotation());
    // Done last, because the position set above is relative to the pistols. From here on the shell
    // no longer hangs on them and can outlast their removal.
    shell->SetParent(Object().Parent());
}

void PistolController::FlashAndRecoil(SceneObject& pistol, Vec3 rest) {
    if (SceneObject* flash = SpawnUnder(pistol, GameplayPoolRegistry::PistolShot, shotEffectTemplate)) {
        flash->SetLocalPosition(kFlashPosition);
    }
    RestartFrom(pistol, rest).MoveBy(kRecoil, kRecoilTime).MoveTo(rest, kRecoverTime);
}

void PistolController::HideAndRemove() {
    RestartFrom(*pistol_l, pistol_position_l).ScaleTo(0, kHideTime);
    // Both guns shrink over the same time, so one of them is enough to carry the removal of the
    // whole object.
    RestartFrom(*pistol_r, pistol_position_r).ScaleTo(0, kHideTime).PerformAction([this] {
        Object().Destroy();
    });
}

}  // namespace brivolt
