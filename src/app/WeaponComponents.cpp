/*
 * Registers the components of the weapons: the projectiles, the pistol, and helpers such as the
 * laser's ray and the boomerang's shadow. Like the other groups it only adds types, and
 * RegisterComponents calls it between the game and the user interface.
 */
#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "weapons/BoomerangShadowController.h"
#include "weapons/BulletArrowController.h"
#include "weapons/BulletBallController.h"
#include "weapons/BulletBombController.h"
#include "weapons/BulletBoomerangController.h"
#include "weapons/BulletBulletController.h"
#include "weapons/BulletChainMineController.h"
#include "weapons/BulletChainMineElementController.h"
#include "weapons/BulletCrossbowController.h"
#include "weapons/BulletLaserController.h"
#include "weapons/BulletMineController.h"
#include "weapons/BulletShurikenController.h"
#include "weapons/BulletStuffedBallController.h"
#include "weapons/LaserRayController.h"
#include "weapons/PistolController.h"
#include "weapons/SeparatingBallController.h"
#include "weapons/SpriteAnimation.h"
#include "weapons/StickBetweenPoints.h"

namespace brivolt {

void RegisterWeaponComponents(ComponentRegistry& registry) {
    // The shadow is a component apart from the boomerang's own controller, so both are listed.
    registry.Add<BoomerangShadowController>();
    registry.Add<BulletArrowController>();
    registry.Add<BulletBallController>();
    registry.Add<BulletBombController>();
    registry.Add<BulletBoomerangController>();
    registry.Add<BulletBulletController>();
    registry.Add<BulletChainMineController>();
    // The chain mine and its element are two types. Dropping either line would leave the data able
    // to name just the other.
    registry.Add<BulletChainMineElementController>();
    registry.Add<BulletCrossbowController>();
    registry.Add<BulletLaserController>();
    registry.Add<BulletMineController>();
    registry.Add<BulletShurikenController>();
    registry.Add<BulletStuffedBallController>();
    registry.Add<LaserRayController>();
    registry.Add<PistolController>();
    registry.Add<SeparatingBallController>();
    // Helpers from the weapons folder are registered here too, though they are not projectiles
    // themselves.
    registry.Add<SpriteAnimation>();
    registry.Add<StickBetweenPoints>();
}

}  // namespace brivolt
