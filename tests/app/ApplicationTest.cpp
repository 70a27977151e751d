#include <gtest/gtest.h>

#include "platform/desktop/Database.h"
#include "support/Game.h"

namespace brivolt {
namespace {

bool IsOnDisk(const Game& game, const std::string& key) {
    Database saved = Database::ForWriting(game.dataFolder() / "prefs.sqlite3");
    return Database::Step(saved.Prepare(("SELECT 1 FROM prefs WHERE key = '" + key + "'").c_str()));
}

TEST(Application, SavesAtTheEndOfAFrameOnAPauseAndOnQuitting) {
    Game game;
    Service<Preferences>().SetInt("frame", 1);
    EXPECT_FALSE(IsOnDisk(game, "frame"));
    game.Step();
    EXPECT_TRUE(IsOnDisk(game, "frame"));

    Service<Preferences>().SetInt("pause", 1);
    game.driver().Pause();
    EXPECT_TRUE(IsOnDisk(game, "pause"));

    Service<Preferences>().SetInt("quit", 1);
    game.Restart();
    EXPECT_EQ(Service<Preferences>().GetInt("quit"), 1);
    EXPECT_EQ(game.Look().frame, 0);
}

}  // namespace
}  // namespace brivolt
