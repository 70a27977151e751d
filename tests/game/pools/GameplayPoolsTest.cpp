/*
 * Checks how GameplayPoolRegistry fills pools, hands objects out and takes them back, on top of a
 * Pooler with just two pools. Filling depends on a level's ammunition, taking depends on the
 * pool's name or the effect template's name, and returning goes through PooledGameplayObject.
 * LaserRay has no pool here and stands for a request that cannot be met.
 */
#include "engine/pool/Pooler.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/tween/Tween.h"
#include "game/pools/GameplayPoolRegistry.h"
#include "game/pools/PooledGameplayObject.h"
#include "support/WorldTest.h"
#include "weapons/Loadout.h"

namespace brivolt {
namespace {

using Pools = GameplayPoolRegistry;

class GameplayPools : public WorldTest {
protected:
    GameplayPools() {
        Spawn(R"(
            Pooler:
              pools:
                - {name: GameplaySparkles, template: templates/effects/SparklesEffect}
                - {name: GameplayPistolBullet, template: templates/weapons/parts/PistolBullet})");
        Step();
    }
};

TEST_F(GameplayPools, ArePrewarmedForTheLevelsPistolShotsCountedAsSigned) {
    // Fewer than four pistol shots still prepare 4 bullets, 12 shots prepare 12, and unlimited
    // ammunition gets the minimum rather than a huge count. The same pool serves all cases, so the
    // expected numbers never fall from one case to the next.
    const struct {
        Loadout ammunition;
        int bullets;
    } cases[] = {
        {{{WeaponType::Ball, 20}}, 0},
        {{{WeaponType::Pistol, 3}}, 4},
        {{{WeaponType::Pistol, Loadout::kUnlimited}}, 4},
        {{{WeaponType::Pistol, 12}}, 12},
    };
    for (const auto& each : cases) {
        Pools::PrepareForLevel(&each.ammunition);
        EXPECT_EQ(Pools::PreparedCapacity(Pools::PistolBullet), each.bullets);
        EXPECT_EQ(Pooler::Instance()->Population(Pools::PistolBullet), each.bullets);
    }
    // A pool that the scene does not have is left alone, and so is a count of nothing.
    EXPECT_EQ(Pools::PreparedCapacity(Pools::Sparkles), 32);
    EXPECT_EQ(Pools::PreparedCapacity(Pools::LaserRay), 0);
    EXPECT_FALSE(Pools::Spawn(Pools::LaserRay, {}, 0));
    Pools::Populate(Pools::Sparkles, -1);
    EXPECT_EQ(Pooler::Instance()->Population(Pools::Sparkles), 32);
}

TEST_F(GameplayPools, TakeOnlyEffectsNamedExactlyAsTheirPool) {
    // The json delimiter is needed because the name contains a bracket followed by a quote, which
    // would end a plain raw string too early.
    const Template renamed(Document("renamed", R"json({"name": "SparklesEffect (1)"})json"));
    EXPECT_FALSE(Pools::TrySpawnEffect(&renamed, {}, 0, nullptr));
    EXPECT_FALSE(Pools::TrySpawnEffect(nullptr, {}, 0, nullptr));
    EXPECT_EQ(Pools::ActiveCount(Pools::Sparkles), 0);

    SceneObject* sparkles = Pools::TrySpawnEffect(
        &Resources::Require<Template>("templates/effects/SparklesEffect"), {1, 2, 0}, 0, nullptr);
    ASSERT_TRUE(sparkles);
    EXPECT_EQ(sparkles->Position(), Vec3(1, 2, 0));
    EXPECT_EQ(Pools::ActiveCount(Pools::Sparkles), 1);
}

TEST_F(GameplayPools, GiveBackTheColoursOfCreationOnReturnAndReturnOnlyOnce) {
    SceneObject& bullet = *Pools::Spawn(Pools::PistolBullet, {}, 0);
    SpriteRenderer& face = *bullet.FindComponentsBelow<SpriteRenderer>().front();
    const Color created = face.color();
    Tween::Fade(face, 0, 0.1f);
    RunFor(0.2f);
    // Shows that the fade really changed the colour; without this the check after Release would
    // prove nothing.
    EXPECT_NE(face.color(), created);

    auto& pooled = bullet.GetComponent<PooledGameplayObject>();
    pooled.Release();
    EXPECT_EQ(face.color(), created);
    EXPECT_FALSE(pooled.IsSpawnedFromPool());
    EXPECT_EQ(Pools::ActiveCount(Pools::PistolBullet), 0);
    // A second release must do nothing, or the same bullet could rest in the pool twice and be
    // handed to two users.
    pooled.Release();
    EXPECT_EQ(Pools::ActiveCount(Pools::PistolBullet), 0);
    EXPECT_FALSE(bullet.IsActive());

    // Restored on return, not on taking: a colour set while resting stays.
    face.SetColor(Color{1, 0, 0, 1});
    // The pool has to hand out the very bullet just returned, since face still points into that
    // one.
    EXPECT_EQ(Pools::Spawn(Pools::PistolBullet, {}, 0), &bullet);
    EXPECT_EQ(face.color(), (Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace brivolt
