/*
 * Checks a weapon in the hand rather than its flight: the fuse and sound of a bomb while the line
 * is pulled, and the rotation of a laser after a throw. A test calls Load, which sets the loadout
 * before the level starts, then plays by touch and looks at the scene.
 */
#include <gtest/gtest.h>

#include "core/DataManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "support/AudioRecorder.h"
#include "support/Game.h"
#include "support/UseLoadout.h"
#include "weapons/BulletBombController.h"
#include "weapons/BulletLaserController.h"

namespace brivolt {
namespace {

struct LoadedWeapon : testing::Test {
    static constexpr int kLevel = 9;

    void Load(WeaponType weapon, std::uint32_t shots) {
        UseLoadout(kLevel, {{weapon, shots}});
        game.StartLevel();
    }

    // Comes before game, which holds its address: members are destroyed in reverse, so the
    // recorder outlives the game.
    AudioRecorder audio;
    Game game{{.level = kLevel, .audio = &audio}};
};

TEST_F(LoadedWeapon, AFuseBurnsOnlyDuringThePullWithOrWithoutSound) {
    Load(WeaponType::Bomb, 1);
    const ParticleSystem& fuse =
        *Scene::FindComponent<BulletBombController>()->Object().FindComponentsBelow<ParticleSystem>().at(0);
    // A sound that was played counts only while its voice still has a volume.
    const auto hisses = [&] {
        return std::ranges::any_of(audio.played, [&](const auto& sound) {
            return sound.name.find("use") != std::string::npos && audio.volumes.contains(sound.voice);
        });
    };

    for (const bool soundOn : {true, false}) {
        DataManager::Instance()->SetSoundOn(soundOn);
        audio.played.clear();
        const Snapshot now = game.Look();
        game.Drag(now.anchor, now.anchor + Vec2(0, now.unit / 2));
        EXPECT_TRUE(fuse.IsPlaying());
        EXPECT_EQ(hisses(), soundOn);
        game.Release();
        game.RunFor(0.3f);
        EXPECT_FALSE(fuse.IsPlaying());
        EXPECT_FALSE(hisses());
    }
}

TEST_F(LoadedWeapon, ALaserThatComesRoundAgainPointsAlongItsWeapon) {
    Load(WeaponType::Laser, 3);
    const Handle<BulletLaserController> laser = Scene::FindComponent<BulletLaserController>();
    game.Throw({0.1f, 1});
    game.RunFor(0.5f);
    // Brings the laser back by hand, as the turn of its weapon would.
    laser->Object().Parent()->SetActive(true);
    EXPECT_EQ(laser->Object().LocalRotation(), 0);
}

}  // namespace
}  // namespace brivolt
