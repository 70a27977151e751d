#pragma once

#include "audio/GameEffect.h"
#include "core/QZScriptableSingleton.h"

namespace brivolt {

class AudioClip;

/// Which clip stands for which sound of the game. One that the asset leaves out is silent.
class AudioSettings : public QZScriptableSingleton<AudioSettings> {
public:
    static void PlayGameEffect(GameEffect effect);

    /// Plays the common effects unheard, so that each is decoded before the first level needs it.
    static void WarmSounds();

    static const AudioClip* mainMusic() { return Instance()._mainMusic; }
    static const AudioClip* gameMusic() { return Instance()._gameMusic; }

    /// For the bomb, which loops it through SoundController and stops it itself.
    static const AudioClip* bombFuseEffect() { return Instance()._bombFuseEffect; }

    void Describe(Fields& fields);

private:
    const AudioClip* _mainMusic = nullptr;
    const AudioClip* _gameMusic = nullptr;
    const AudioClip* _buttonPressEffect = nullptr;
    const AudioClip* _passLevelEffect = nullptr;
    const AudioClip* _loseLevelEffect = nullptr;
    const AudioClip* _popupEffect = nullptr;
    const AudioClip* _gemAddedEffect = nullptr;
    const AudioClip* _lampBreakEffect = nullptr;
    const AudioClip* _bulletBounceScreenEffect = nullptr;
    const AudioClip* _bulletBounceMetalEffect = nullptr;
    const AudioClip* _pickupGemEffect = nullptr;
    const AudioClip* _lampsSwitchOnEffect_0 = nullptr;
    const AudioClip* _lampsSwitchOnEffect_1 = nullptr;
    const AudioClip* _lampBlinkEffect = nullptr;
    const AudioClip* _lampSwitchOffEffect = nullptr;
    const AudioClip* _ballChoiceEffect = nullptr;
    const AudioClip* _shurikenChoiceEffect = nullptr;
    const AudioClip* _bombExplosionEffect = nullptr;
    const AudioClip* _bombChoiceEffect = nullptr;
    const AudioClip* _pistolsChoiceEffect = nullptr;
    const AudioClip* _pistolsShotEffect = nullptr;
    const AudioClip* _ballWoodEffect = nullptr;
    const AudioClip* _shurikenWoodEffect = nullptr;
    const AudioClip* _woodCrashEffect = nullptr;
    const AudioClip* _boomerangChoiceEffect = nullptr;
    const AudioClip* _mineBeepEffect = nullptr;
    const AudioClip* _laserEffect = nullptr;
    const AudioClip* _boomerangEffect = nullptr;
    const AudioClip* _crossbowEffect = nullptr;
    const AudioClip* _mineDeployEffect = nullptr;
    const AudioClip* _bombFuseEffect = nullptr;
};

}  // namespace brivolt
