/*
 * Flies a spinning chain that sheds mines at a fixed interval. While it has mines it bounces off
 * the edges; without them it skips that test and can leave the field, where it is destroyed.
 * Bonuses on its way are broken, except in a frame with an edge bounce.
 */
#include "weapons/BulletChainMineController.h"

#include <ranges>

#include "engine/scene/Fields.h"
#include "weapons/BulletsInLevels.h"
#include "weapons/Target.h"

namespace brivolt {

void BulletChainMineController::Describe(Fields& fields) {
    BulletController::Describe(fields);
    _spin.DescribeIn(fields);
    fields("minesContainer", _minesContainer);
}

void BulletChainMineController::Throw(Vec2 trowDirection, float speedFactor, int index, bool rotateToDefault,
                                      bool playStartHaptic) {
    BulletController::Throw(trowDirection, speedFactor, index, rotateToDefault, playStartHaptic);
    _spin.Start(speedFactor);
    DropShadow();
    // The first mine drops one full interval after the throw.
    _timeToNextMine = BulletsInLevels::MinePlaceTime();
}

void BulletChainMineController::UpdateActiveBullet(float dt) {
    DestroyIfOutside();

    Step step = StepOf(dt);
    // BounceOffEdges takes the step itself and may change it, so the move has to come after.
    if (!HasMines() || !BounceOffEdges(step)) BreakBonuses(ShortSweep(step));
    MoveBy(step.offset);
    TurnPictures(_spin.Advance(dt));

    _timeToNextMine -= dt;
    if (_timeToNextMine <= 0) {
        _timeToNextMine = BulletsInLevels::MinePlaceTime();
        if (HasMines()) DropMine();
    }
}

void BulletChainMineController::BreakBonuses(const Sweep& sweep) {
    for (const Hit& hit :
         Physics2DQueryUtility::SortedHits(sweep, kObstaclesAndBonuses) | std::views::reverse) {
        Target(hit.collider).BreakBonus(this);
    }
}

void BulletChainMineController::DropMine() {
    SceneObject& mine = _minesContainer->Child(0);
    // With no direction and no strength, the mine is set off as a bullet in its own right without
    // being aimed anywhere.
    mine.GetComponent<BulletController>().Throw({}, 0, 0, false, true);
    AddToFlight(mine);
}

}  // namespace brivolt
