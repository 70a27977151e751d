/*
 * Registers the components of play itself: the level and its lamps, the objects in the field, the
 * effects and the pieces that fit the picture to the screen. Weapons and the user interface have
 * their own groups, so a type belongs here when its header lies under game, animation or core. The
 * function keeps no state and does nothing but add types to the registry it is given.
 */
#include "animation/Animator2D.h"
#include "app/Components.h"
#include "core/ColorManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameController.h"
#include "game/aiming/GooLineController.h"
#include "game/effects/BreakeEffectController.h"
#include "game/effects/EffectController.h"
#include "game/effects/LaserFlashController.h"
#include "game/effects/ParticleFlashMidlife.h"
#include "game/effects/ParticleFlashSpriteSpawner.h"
#include "game/effects/ShellController.h"
#include "game/effects/SplinterController.h"
#include "game/effects/SplinterController2.h"
#include "game/levels/LampAnimatedController.h"
#include "game/levels/LampController.h"
#include "game/levels/LevelController.h"
#include "game/objects/BonusController.h"
#include "game/objects/BumperController.h"
#include "game/objects/BumperWoodenController.h"
#include "game/objects/DiamondController.h"
#include "game/objects/ObstacleController.h"
#include "game/objects/ParticleController.h"
#include "game/pools/PooledGameplayObject.h"
#include "game/screenfit/AlignEndCaps.h"
#include "game/screenfit/BlackScene.h"
#include "game/screenfit/CameraOrthographicSizeController.h"
#include "game/screenfit/CanvasLayoutController.h"
#include "game/screenfit/EventDrivenRenderChain.h"

namespace brivolt {

void RegisterGameComponents(ComponentRegistry& registry) {
    registry.Add<GooLineController>();
    registry.Add<GameController>();
    // The one type here from another namespace, so it has to be written with its qualifier.
    registry.Add<QZ::Animator2D>();
    registry.Add<ColorManager>();
    registry.Add<PooledGameplayObject>();

    registry.Add<LevelController>();
    registry.Add<LampController>();
    // Registered beside LampController as a separate type; a template that names one does not get
    // the other.
    registry.Add<LampAnimatedController>();
    registry.Add<BonusController>();
    registry.Add<BumperController>();
    registry.Add<BumperWoodenController>();
    registry.Add<DiamondController>();
    registry.Add<ObstacleController>();
    registry.Add<ParticleController>();
    registry.Add<AlignEndCaps>();
    registry.Add<BlackScene>();
    registry.Add<CameraOrthographicSizeController>();
    registry.Add<CanvasLayoutController>();
    registry.Add<EventDrivenRenderChain>();
    // The spelling follows the class and its header, so all three places must change together.
    registry.Add<BreakeEffectController>();
    registry.Add<EffectController>();
    registry.Add<LaserFlashController>();
    registry.Add<ParticleFlashMidlife>();
    registry.Add<ParticleFlashSpriteSpawner>();
    registry.Add<ShellController>();
    registry.Add<SplinterController>();
    // A distinct class, not a replacement for SplinterController: both stay available to scenes
    // and templates.
    registry.Add<SplinterController2>();
}

}  // namespace brivolt
