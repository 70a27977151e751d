/*
 * Launches the game through a Driver on a temporary data folder and plays it with touches and
 * frames. Saved progress is written before the driver exists, so that the launch already finds it.
 * The waits all end in Await, which steps frame by frame and throws with the caller's location
 * once its limit in game time is reached. Presses and throws first wait for the screen to be
 * ready, then move the finger and step the frames that the game needs to notice.
 */
#include "support/Game.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/Time.h"
#include "platform/ConfigReader.h"
#include "platform/desktop/SystemInfo.h"

namespace brivolt {
namespace {

constexpr int kFirstLevelAfterTutorial = 3;
constexpr int kLastTutorialStage = 2;

// The aiming line's head halves its distance to the finger every frame.
constexpr int kFramesToCatchUp = 14;
constexpr int kFramesToSnapBack = 8;

// Rounds to the nearest frame, because a float quotient can fall just short of a whole number and
// a plain cast would lose that frame.
int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / Time::kFrame));
}

// Zero values are not written, so their keys stay absent as they are for a new player. The
// caller's own function runs last and can therefore override what is set here.
void SaveProgress(const std::filesystem::path& path, const Game::Options& options) {
    DataFolder folder(path);
    SqlitePreferences saved(folder);
    if (options.level != 0) saved.SetInt("zelt.dm.kcl", options.level);
    if (options.gems != 0) saved.SetInt("zelt.dm.kgc", options.gems);
    if (options.streak != 0) saved.SetInt("zelt.dm.kcs", options.streak);
    if (options.level >= kFirstLevelAfterTutorial) saved.SetInt("TutorialStage", kLastTutorialStage);
    // The launch's own time marks the daily reward as taken. The default of 1'800'000'000 fits an
    // int, which ends at 2'147'483'647.
    if (!options.firstReward) saved.SetInt("zelt.dm.kslrd", static_cast<int>(options.clock));
    if (options.saved) options.saved(saved);
}

/// The build's assets, as links, but for those that are changed.
void LinkAssetsChanging(const std::map<std::string, std::optional<std::string>>& changed,
                        const std::filesystem::path& to) {
    const std::filesystem::path from = SystemInfo::AssetsFolder();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(from)) {
        const std::filesystem::path relative = entry.path().lexically_relative(from);
        // A changed file must not be linked: writing its text below would go through the link into
        // the build's own asset.
        if (changed.contains(relative.generic_string())) continue;
        if (entry.is_directory()) {
            // Folders are made for real, not linked, so that changed files can lie among the
            // links. The iterator reaches a folder before its contents, so the parent of each link
            // exists.
            std::filesystem::create_directory(to / relative);
        } else {
            std::filesystem::create_symlink(entry.path(), to / relative);
        }
    }
    for (const auto& [file, text] : changed) {
        if (text) std::ofstream(to / file) << *text;
    }
}

}  // namespace

Game::Game() : Game(Options{}) {}

Game::Game(const Options& options)
    : _launch{.dataFolder = _folder.path(),
              .size = options.size,
              .seed = options.seed,
              .unixSeconds = options.clock,
              .preferredLocales = options.locales,
              .audio = options.audio} {
    _launch.config.standIns.reachable = true;
    _launch.config.standIns.haptics = true;
    ApplyConfigText(_launch.config, options.config, "the test's configuration");
    // Has to come before the driver is made, which starts the game on this folder.
    SaveProgress(_folder.path(), options);
    if (!options.changedAssets.empty()) {
        LinkAssetsChanging(options.changedAssets, _assets.path());
        _launch.assets = _assets.path();
    }
    _driver.emplace(_launch);
}

void Game::Restart(double secondsAway) {
    // The time is read first, because emplace destroys the old driver. It does so before it builds
    // the new one, so two games never share the data folder.
    _launch.unixSeconds = _driver->clock().UnixSeconds() + secondsAway;
    _driver.emplace(_launch);
}

void Game::RunFor(float seconds) {
    Step(FramesIn(seconds));
}

void Game::Await(std::string_view what, const std::function<bool()>& done, Where where, float maxSeconds) {
    // The condition is tried before the first step, so one that already holds costs no frame. It
    // is also tried once more after the last step: a limit of 1800 frames gives 1801 tries.
    for (int frame = 0; !done(); ++frame) {
        if (frame == FramesIn(maxSeconds)) {
            throw std::runtime_error(fmt::format("{}:{}: waited {} s for {}\n{}", where.file_name(),
                                                 where.line(), maxSeconds, what, ToJson(Look())));
        }
        Step();
    }
}

void Game::RunUntil(const std::function<bool()>& done, float maxSeconds, Where where) {
    Await("the condition", done, where, maxSeconds);
}

void Game::RunUntilState(std::string_view state, Where where) {
    Await(
        state, [&] { return State() == state; }, where);
}

void Game::RunUntilPopup(std::string_view popup, Where where) {
    const auto onTop = [&] {
        const std::vector<std::string> popups = Look().popups;
        // The front of the list is the popup on top.
        return !popups.empty() && popups.front() == popup;
    };
    Await(popup, onTop, where);
}

void Game::RunUntilPlayable(Where where) {
    Await(
        "a throw to be possible", [&] { return Look().playable; }, where);
}

void Game::StartLevel(Where where) {
    if (State() != "Game") Press("BtnPlayPressed", {}, where);
    RunUntilPlayable(where);
}

void Game::RunOutOfShots(Where where) {
    StartLevel(where);
    // After a throw, either another shot gets ready or a popup opens. Waiting for a shot alone
    // would time out after the last one.
    const auto canGoOn = [&] {
        const Snapshot now = Look();
        return now.playable || !now.popups.empty();
    };
    while (Look().popups.empty()) {
        // Flat and to the side: most weapons then spend themselves far below the lamps.
        Throw({1, 0.5f}, kFullPull, where);
        Await("the next shot or a popup", canGoOn, where);
    }
    RunUntilPopup("Continue", where);
}

void Game::Tap(Vec2 at) {
    _driver->Down(at);
    // The press gets a frame of its own, so that the game sees the finger down before it is
    // lifted.
    Step();
    Release();
}

void Game::Back() {
    _driver->Back();
    Step();
}

std::optional<Vec2> Game::FindButton(std::string_view action, std::optional<int> arg) const {
    for (const Snapshot::Button& button : Look().buttons) {
        // Without an argument the first button with this action matches, whatever its own argument
        // is.
        if (button.action == action && (!arg || button.arg == arg)) return button.at;
    }
    return std::nullopt;
}

Vec2 Game::AwaitButton(std::string_view action, std::optional<int> arg, Where where) {
    // One that is still sliding in would be gone from under the finger, or be ignored.
    constexpr int kFramesAtRest = 3;
    constexpr float kPixelsAtRest = 0.5f;
    std::optional<Vec2> at;
    int framesAtRest = 0;
    const auto rests = [&] {
        const std::optional<Vec2> before = std::exchange(at, FindButton(action, arg));
        // Counts the looks in a row that found the button less than half a pixel from its last
        // place. The first sighting has nothing to compare with and counts 0, so a button that
        // stands still is accepted at the fourth look, three frames later. A jump or a
        // disappearance starts the count again.
        framesAtRest = at && before && glm::distance(*at, *before) < kPixelsAtRest ? framesAtRest + 1 : 0;
        return framesAtRest == kFramesAtRest;
    };
    Await(action, rests, where);
    // Cannot be empty here, since the count only rises when the latest look found the button.
    return *at;
}

void Game::Press(std::string_view action, std::optional<int> arg, Where where) {
    Tap(AwaitButton(action, arg, where));
}

void Game::DoubleTap(std::string_view action, std::optional<int> arg, Where where) {
    const Vec2 at = AwaitButton(action, arg, where);
    Tap(at);
    // Reuses the place found for the first tap. Another wait would put at least three frames
    // between the taps, and would fail if the first one removed the button.
    Tap(at);
}

void Game::Drag(Vec2 from, Vec2 to) {
    _driver->Down(from);
    Step();
    _driver->Move(to);
    // Halving 14 times leaves 1/16384 of the distance, which is about 0.06 pixels for a drag of
    // 960.
    Step(kFramesToCatchUp);
}

void Game::Release() {
    _driver->Up();
    Step();
}

void Game::Throw(Vec2 direction, float pull, Where where) {
    RunUntilPlayable(where);
    const Snapshot before = Look();
    // The finger pulls away from the throw. With y up, the opposite of (x, y) is (-x, -y), and as
    // screen y points down this becomes (-x, y). For the direction (1, 0.5) and a pull of 2.6, the
    // finger goes 2.33 units left and 1.16 units down, each times the pixels in a unit.
    Drag(before.anchor, before.anchor + Normalized(Vec2(-direction.x, direction.y)) * pull * before.unit);

    // The pistols fire while they are held, not when they are let go.
    if (before.weapon == "Pistol")
        Await(
            "the pistols to fire", [&] { return Look().ammo != before.ammo; }, where);
    Release();
    Step(kFramesToSnapBack);
}

void Game::ThrowAt(Vec2 pixel, float pull, Where where) {
    RunUntilPlayable(where);
    // The anchor is read only once a throw is possible. Pixels count downwards and Throw takes y
    // up, hence the changed sign: a target 200 pixels above the anchor gives (0, 200). The
    // distance does not matter, because Throw normalizes the direction.
    const Vec2 offset = pixel - Look().anchor;
    Throw({offset.x, -offset.y}, pull, where);
}

bool Game::Shows(std::string_view text) const {
    // The whole text has to match, not a part of it.
    return std::ranges::count(Look().texts, text) > 0;
}

}  // namespace brivolt
