/*
 * Sends command lines to the driver of a whole game and checks the JSON replies, and in places the
 * game's input as well.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "drive/Commands.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "support/Game.h"

namespace brivolt {
namespace {

class DriverCommands : public testing::Test {
protected:
    nlohmann::json Ask(std::string_view line) {
        return nlohmann::json::parse(RunCommand(game.driver(), line));
    }

    Game game;
};

TEST_F(DriverCommands, TheStateHasEveryMemberFromTheStart) {
    // Zero steps return the state without running a frame, so this is the game before its first
    // one.
    const nlohmann::json state = Ask("step 0");
    for (const char* member :
         {"frame", "state", "level", "gems", "streak", "playable", "anchor", "unit", "weapon", "ammo",
          "lamps", "projectiles", "popups", "buttons", "texts", "alert", "objects", "drawCalls"}) {
        EXPECT_TRUE(state.contains(member)) << member;
    }
    EXPECT_EQ(state["state"], "Undefined");
    // Extra spaces, a tab and a trailing carriage return do not spoil a command.
    EXPECT_EQ(Ask("  step\t3\r")["frame"], 3);
}

TEST_F(DriverCommands, ABadCommandChangesNothing) {
    const nlohmann::json before = Ask("step 1");
    for (const char* line :
         {"", "jump", "\xFF", "step", "step -1", "step 1 2", "step 1.5", "draw 99999999999", "down 1",
          "down 1 2 3", "down nan 1", "move 1e30 1", "up 1", "pause now", "shot"}) {
        EXPECT_TRUE(Ask(line).contains("error")) << line;
    }
    // Compares the whole state, so a bad line that had run even one frame would show.
    EXPECT_EQ(Ask("step 0"), before);
    EXPECT_EQ(Ask("step 1")["frame"], 2);
    EXPECT_FALSE(PerWorld<Input>().touchHeld());
}

TEST_F(DriverCommands, APauseLiftsTheTouchAndRunsNoFrames) {
    const Input& input = PerWorld<Input>();
    EXPECT_EQ(Ask("down 100 60"), nlohmann::json::object());
    Ask("step 1");
    EXPECT_TRUE(input.touchBegan());
    // The command counts y from the top and the input from the bottom: 960 - 60 = 900.
    EXPECT_EQ(input.touchPosition(), Vec2(100, 900));

    const double pausedAt = Time::Unix();
    Ask("pause");
    // The frame number stays at 1, although 60 steps were asked for.
    EXPECT_EQ(Ask("step 60")["frame"], 1);
    Ask("resume");
    Ask("step 1");
    EXPECT_TRUE(input.touchCancelled());
    // Time went on during the pause: 60 paused steps and one after it make 61 frames.
    EXPECT_NEAR(Time::Unix() - pausedAt, 61 / 60.0, 1e-3);
}

}  // namespace
}  // namespace brivolt
