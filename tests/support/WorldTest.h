#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "platform/Clock.h"
#include "platform/Config.h"
#include "platform/Preferences.h"
#include "platform/standins/CountingHaptics.h"
#include "platform/standins/FixedReachability.h"
#include "platform/standins/LocalRemoteSettings.h"
#include "platform/standins/StandIns.h"
#include "support/JournalEntries.h"

namespace brivolt {

/// An empty world with the real assets and every component, for testing a few components by themselves.
/// The whole game is played through Game.h instead.
class WorldTest : public testing::Test {
protected:
    WorldTest();

    void Step(int frames = 1);
    void RunFor(float seconds);

    /// Puts the object that the YAML describes, in the format of a template, into the scene.
    SceneObject& Spawn(std::string_view yaml, SceneObject* parent = nullptr);

    // Before the world, which they must outlive.
    ManualClock clock{1'800'000'000};
    Config config{.prefsKey = "0123456789abcdef0123456789abcdef"};
    MemoryPreferences preferences;
    LocalRemoteSettings remoteSettings{config.remoteSettings};
    CountingHaptics haptics;
    FixedReachability reachability{true};
    MemoryJournal journal;
    StandIns standIns{config.standIns, journal, clock};

    World world;
};

}  // namespace brivolt
