/*
 * Maps each game effect to a clip with its gain and pitch, and plays it through the
 * SoundController. Describe ties the clips to the names used in the asset; PlayGameEffect and
 * WarmSounds read them from the single instance. Both go through the local Play, which draws the
 * random amounts and does nothing more when there is no controller.
 */
#include "audio/AudioSettings.h"

#include "audio/SoundController.h"
#include "engine/scene/Random.h"
#include "engine/sound/AudioClip.h"

namespace brivolt {
namespace {

/// A gain or a pitch: fixed, or drawn anew at every play so that repeats do not sound mechanical.
struct Amount {
    // Left implicit on purpose of use: calls may pass a bare number for a fixed amount or a braced
    // pair for a range.
    Amount(float fixed) : min(fixed), max(fixed) {}
    Amount(float least, float most) : min(least), max(most) {}

    // A fixed amount takes nothing from the random sequence, so changing a fixed value to a range
    // shifts the draws that come after it.
    float Draw() const { return min == max ? min : Random::Range(min, max); }

    float min;
    float max;
};

void Play(const AudioClip* clip, Amount gain, Amount pitch) {
    // Drawn in statements of their own: the order of a call's arguments is up to the compiler.
    const float drawnGain = gain.Draw();
    // Gain first, then pitch. Both are drawn even without a controller, so the random sequence
    // does not depend on whether sound is present.
    const float drawnPitch = pitch.Draw();
    if (SoundController* sounds = SoundController::Instance()) {
        sounds->PlayAudioClip(clip, drawnGain, drawnPitch, false);
    }
}

}  // namespace

void AudioSettings::PlayGameEffect(GameEffect effect) {
    const AudioSettings& clips = Instance();
    // Every case returns, and there is no default: an effect added to the enum without a case here
    // makes no sound.
    switch (effect) {
        using enum GameEffect;
        case ButtonPress: return Play(clips._buttonPressEffect, 1, 1);
        case PassLevel: return Play(clips._passLevelEffect, 1, 1);
        case LoseLevel: return Play(clips._loseLevelEffect, 1, 1);
        case PopupOn: return Play(clips._popupEffect, 1, 2);
        // Shares its clip with PopupOn; the lower pitch, 1.5 against 2, and half the gain tell
        // closing from opening.
        case PopupOff: return Play(clips._popupEffect, 0.5f, 1.5f);
        case GemAdded: return Play(clips._gemAddedEffect, 1, 1.5f);
        // Both amounts vary here, so one play takes two draws: a gain from 0.8 to 1 and a pitch
        // from 0.8 to 1.2.
        case LampBreak: return Play(clips._lampBreakEffect, {0.8f, 1}, {0.8f, 1.2f});
        // The gain is fixed and just the pitch varies, by a tenth either way. The metal bounce
        // uses the same amounts with another clip.
        case BulletBounceScreen: return Play(clips._bulletBounceScreenEffect, 0.4f, {0.9f, 1.1f});
        case BulletBounceMetal: return Play(clips._bulletBounceMetalEffect, 0.4f, {0.9f, 1.1f});
        // Plays the clip named for the ball on wood, pitched above its recorded height at every
        // draw.
        case BulletBounceWood: return Play(clips._ballWoodEffect, 1, {1.1f, 1.3f});
        case ShurikenWood: return Play(clips._shurikenWoodEffect, 1, {0.9f, 1.1f});
        case WoodCrash: return Play(clips._woodCrashEffect, 0.8f, 1.1f);
        case PickupGem: return Play(clips._pickupGemEffect, 1, 1);
        case LampsSwitchOn0: return Play(clips._lampsSwitchOnEffect_0, 1, 1);
        case LampsSwitchOn1: return Play(clips._lampsSwitchOnEffect_1, 0.7f, 1);
        case LampBlink: return Play(clips._lampBlinkEffect, 0.2f, {0.8f, 1.2f});
        // The one gain above 1 in this table.
        case LampSwitchOff: return Play(clips._lampSwitchOffEffect, 1.5f, 1);
        case BallChoice: return Play(clips._ballChoiceEffect, 1, 1);
        case ShurikenChoice: return Play(clips._shurikenChoiceEffect, 1, 1);
        case BombExplosion: return Play(clips._bombExplosionEffect, 1, 1);
        case BombChoice: return Play(clips._bombChoiceEffect, 1, 1);
        case PistolsChoice: return Play(clips._pistolsChoiceEffect, 0.8f, 1);
        case PistolsShot: return Play(clips._pistolsShotEffect, 0.7f, 1);
        case BoomerangChoice: return Play(clips._boomerangChoiceEffect, 1, 1);
        case MineBeep: return Play(clips._mineBeepEffect, 1, 1);
        case Laser: return Play(clips._laserEffect, 1, 1);
        // The throw uses the clip called boomerangEffect; boomerangChoiceEffect belongs to
        // BoomerangChoice.
        case BoomerangThrow: return Play(clips._boomerangEffect, 1, 1);
        case Crossbow: return Play(clips._crossbowEffect, 0.7f, 1);
        case MineDeploy: return Play(clips._mineDeployEffect, 0.8f, 1);
        // Plays the fuse once through the usual path; the looping use gets the clip from
        // bombFuseEffect() instead.
        case BombFuse: return Play(clips._bombFuseEffect, 1, 1);
    }
}

// Needs the SoundController to exist already, because without one Play returns having done nothing
// and no clip is warmed.
void AudioSettings::WarmSounds() {
    const AudioSettings& clips = Instance();
    // A chosen list, not the whole table: music, popups, the pass and lose sounds, the added gem,
    // and the boomerang, mine, laser, crossbow and fuse clips are left out. A new effect that is
    // heard often has to be added by hand.
    for (const AudioClip* clip :
         {clips._buttonPressEffect, clips._lampBreakEffect, clips._bulletBounceScreenEffect,
          clips._bulletBounceMetalEffect, clips._pickupGemEffect, clips._lampsSwitchOnEffect_0,
          clips._lampsSwitchOnEffect_1, clips._lampBlinkEffect, clips._lampSwitchOffEffect,
          clips._ballChoiceEffect, clips._shurikenChoiceEffect, clips._bombExplosionEffect,
          clips._bombChoiceEffect, clips._pistolsChoiceEffect, clips._pistolsShotEffect,
          clips._ballWoodEffect, clips._shurikenWoodEffect, clips._woodCrashEffect}) {
        // Gain 0 keeps it unheard. Both amounts are fixed, so warming leaves the random sequence
        // untouched.
        Play(clip, 0, 1);
    }
}

// The strings are the names in the asset, so renaming one here without the asset breaks the link.
// A clip whose name the asset lacks keeps its initial null.
void AudioSettings::Describe(Fields& fields) {
    fields("mainMusic", _mainMusic);
    fields("gameMusic", _gameMusic);
    fields("buttonPressEffect", _buttonPressEffect);
    fields("passLevelEffect", _passLevelEffect);
    fields("loseLevelEffect", _loseLevelEffect);
    // One entry serves both popup effects, which is why there are 30 effects but 29 effect clips.
    fields("popupEffect", _popupEffect);
    fields("gemAddedEffect", _gemAddedEffect);
    fields("lampBreakEffect", _lampBreakEffect);
    fields("bulletBounceScreenEffect", _bulletBounceScreenEffect);
    fields("bulletBounceMetalEffect", _bulletBounceMetalEffect);
    fields("pickupGemEffect", _pickupGemEffect);
    fields("lampsSwitchOnEffect_0", _lampsSwitchOnEffect_0);
    fields("lampsSwitchOnEffect_1", _lampsSwitchOnEffect_1);
    fields("lampBlinkEffect", _lampBlinkEffect);
    fields("lampSwitchOffEffect", _lampSwitchOffEffect);
    fields("ballChoiceEffect", _ballChoiceEffect);
    fields("shurikenChoiceEffect", _shurikenChoiceEffect);
    fields("bombExplosionEffect", _bombExplosionEffect);
    fields("bombChoiceEffect", _bombChoiceEffect);
    fields("pistolsChoiceEffect", _pistolsChoiceEffect);
    fields("pistolsShotEffect", _pistolsShotEffect);
    fields("ballWoodEffect", _ballWoodEffect);
    fields("shurikenWoodEffect", _shurikenWoodEffect);
    fields("woodCrashEffect", _woodCrashEffect);
    fields("boomerangChoiceEffect", _boomerangChoiceEffect);
    fields("mineBeepEffect", _mineBeepEffect);
    fields("laserEffect", _laserEffect);
    fields("boomerangEffect", _boomerangEffect);
    fields("crossbowEffect", _crossbowEffect);
    fields("mineDeployEffect", _mineDeployEffect);
    fields("bombFuseEffect", _bombFuseEffect);
}

}  // namespace brivolt
