#pragma once

#include <functional>
#include <map>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "drive/Driver.h"
#include "support/JournalEntries.h"
#include "support/TempFolder.h"

namespace brivolt {

/// The whole game on a data folder of its own, played as a player would. A wait that is never over, or a
/// press with no such button on the screen, throws, which fails the test with the state at that moment.
/// The running game's singletons and `Service<X>()` can be reached as usual.
class Game {
public:
    struct Options {
        // Saved progress. From level index 3 on, the tutorial counts as done.
        int level = 0;
        int gems = 0;
        int streak = 0;
        std::function<void(Preferences&)> saved;

        /// JSON, as for --config. Before it, the network counts as reachable and the device can vibrate.
        std::string config = "{}";

        glm::ivec2 size{540, 960};
        std::uint64_t seed = 1;
        double clock = 1'800'000'000;
        std::vector<std::string> locales;
        /// Leaves a new player's first daily reward to open on the start screen. Otherwise it has been taken.
        bool firstReward = false;
        AudioOutput* audio = nullptr;  // an Ear or an AudioRecorder
        /// Files below the build's assets folder, such as "levels/levelsList.txt", each with a text of its
        /// own, or with none for a file that this installation lacks.
        std::map<std::string, std::optional<std::string>> changedAssets;
    };

    using Where = std::source_location;

    /// Stops before the first frame.
    Game();
    explicit Game(const Options& options);

    /// Quits, and launches again on the same data after that long away.
    void Restart(double secondsAway = 0);

    void Step(int frames = 1) { _driver->Step(frames); }
    void RunFor(float seconds);
    void RunUntil(const std::function<bool()>& done, float maxSeconds = 30, Where where = Where::current());
    void RunUntilState(std::string_view state, Where where = Where::current());
    void RunUntilPopup(std::string_view popup, Where where = Where::current());
    void RunUntilPlayable(Where where = Where::current());

    /// From the launch, or from any screen with a play button, to the moment the first throw can be made.
    void StartLevel(Where where = Where::current());

    /// Starts the level if need be, and wastes shots until the offer to continue opens.
    void RunOutOfShots(Where where = Where::current());

    void Tap(Vec2 at);
    void Back();

    /// Buttons go by the name of their action. `Press` and `DoubleTap` wait until it can be pressed.
    std::optional<Vec2> FindButton(std::string_view action, std::optional<int> arg = {}) const;
    void Press(std::string_view action, std::optional<int> arg = {}, Where where = Where::current());
    void DoubleTap(std::string_view action, std::optional<int> arg = {}, Where where = Where::current());

    /// Leaves the finger down at `to`, once the aiming line has caught up with it.
    void Drag(Vec2 from, Vec2 to);
    void Release();

    /// Waits for a loaded weapon and throws it: `direction` has y up, and `pull` is in world units.
    void Throw(Vec2 direction, float pull = kFullPull, Where where = Where::current());
    void ThrowAt(Vec2 pixel, float pull = kFullPull, Where where = Where::current());

    Snapshot Look() const { return _driver->Look(); }
    std::string State() const { return Look().state; }
    int Level() const { return Look().level; }
    int Gems() const { return Look().gems; }
    bool Shows(std::string_view text) const;
    JournalEntries Journal() {
        _driver->FlushJournal();
        return JournalEntries::FromFolder(dataFolder());
    }

    void Shot(const std::filesystem::path& file) { _driver->Shot(file); }

    Driver& driver() { return *_driver; }
    const std::filesystem::path& dataFolder() const { return _folder.path(); }

    static constexpr float kFullPull = 2.6f;

private:
    void Await(std::string_view what, const std::function<bool()>& done, Where where, float maxSeconds = 30);
    Vec2 AwaitButton(std::string_view action, std::optional<int> arg, Where where);

    TempFolder _folder;
    TempFolder _assets;
    Driver::Options _launch;
    std::optional<Driver> _driver;
};

}  // namespace brivolt
