#include "core/DataManager.h"

#include "core/GameSettings.h"
#include "engine/scene/Random.h"
#include "platform/Haptics.h"
#include "platform/Preferences.h"

namespace brivolt {

bool DataManager::musicOn() const {
    return Service<Preferences>().GetInt(Keys::musicMute) == 0;
}

void DataManager::SetMusicOn(bool on) {
    Service<Preferences>().SetInt(Keys::musicMute, !on);
    OnMusicMute.Raise(!on);
}

bool DataManager::soundOn() const {
    return Service<Preferences>().GetInt(Keys::soundMute) == 0;
}

void DataManager::SetSoundOn(bool on) {
    Service<Preferences>().SetInt(Keys::soundMute, !on);
    OnSoundMute.Raise(!on);
}

bool DataManager::vibroOn() const {
    return Service<Preferences>().GetInt(Keys::vibroDisable) == 0;
}

void DataManager::SetVibroOn(bool on) {
    Service<Preferences>().SetInt(Keys::vibroDisable, !on);
    // The switch goes first, or the feedback for turning it on would itself be silenced.
    Service<Haptics>().SetEnabled(on);
    if (on) Service<Haptics>().Play(HapticPreset::HeavyImpact);
}

bool DataManager::notificationsOn() const {
    return Service<Preferences>().GetInt(Keys::notificationsOn, 1) == 1;
}

void DataManager::SetNotificationsOn(bool on) {
    Service<Preferences>().SetInt(Keys::notificationsOn, on);
}

ColorScheme DataManager::activeColorScheme() const {
    const std::vector<ColorScheme>& themes = QZ::GameSettings::colorSchemes();
    return _activeColorSchemeIndex < std::ssize(themes) ? themes[_activeColorSchemeIndex] : ColorScheme{};
}

void DataManager::UpdateActiveColorScheme() {
    const int count = static_cast<int>(QZ::GameSettings::colorSchemes().size());
    if (count < 2) return;

    const int previous = _activeColorSchemeIndex;
    while (_activeColorSchemeIndex == previous) _activeColorSchemeIndex = Random::Range(0, count);
    OnActiveColorChanged.Raise(activeColorScheme());
}

}  // namespace brivolt
