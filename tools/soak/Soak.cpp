#include "soak/Soak.h"

#include <chrono>
#include <fstream>
#include <ostream>

#include <fmt/format.h>
#include <malloc.h>

#include "soak/Fault.h"
#include "soak/Ledger.h"
#include "soak/RandomPlay.h"

namespace brivolt::soak {
namespace {

constexpr int kFramesStuck = 30 * 60;  // half a minute with nothing that the player could do
// The assignment service's answer comes within its timeout, long as the sanitizers may stretch that.
constexpr auto kLongestAnswer = std::chrono::seconds(20);
constexpr int kPlayPresses = 5;
constexpr std::int64_t kFramesBetweenReports = 100'000;
constexpr std::int64_t kFramesBetweenMemoryLooks = 1'000;
constexpr std::int64_t kFramesToWarmUp = 20'000;
// The start screen holds what it held at first, give or take what is still fading out.
constexpr float kStartScreenGrowth = 1.25f;
constexpr int kStartScreenSlack = 40;
// The heap in use may grow while caches fill; what grows without end reaches this soon enough. The threads
// that ask the assignment service leave the heap's reserve in pieces, so resident memory may grow further,
// and under the sanitizers, which keep freed memory aside for a while, much further.
constexpr long kMostHeapKiBGrowth = 32L * 1024;
constexpr long kMostKiBGrowth = 512L * 1024;

/// What the heap hands out now, without what it keeps in reserve; the sanitizers' heap tells nothing here.
long HeapKiB() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
}

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

/// What a player could not get out of: no button and no throw, or a level in play with nothing thrown,
/// nothing to throw and no offer.
bool Stuck(const Snapshot& now) {
    if (now.playable) return false;
    if (now.buttons.empty()) return true;
    return now.state == "Game" && now.popups.empty() && !now.alert && now.projectiles.empty();
}

class Checks {
public:
    Checks(RandomPlay& play, Figures& figures) : _play(play), _figures(figures) {}

    void NewInstall() {
        _ledger.emplace(_play.game().dataFolder());
        _stuckSince.reset();
        _playPresses = 0;
        After();
    }

    void After() {
        const Snapshot now = _play.game().Look();
        const std::int64_t frame = _play.frames();
        if (!Stuck(now)) {
            _stuckSince.reset();
        } else if (!_stuckSince) {
            _stuckSince = frame;
        } else if (frame - *_stuckSince > kFramesStuck) {
            throw Fault(fmt::format("nothing to do for {} frames:\n{}", frame - *_stuckSince, ToJson(now)));
        }
        CheckButtonsInside(now);
        CheckPlayStarts(now);
        Ledger& ledger = _ledger.value();
        ledger.Check(now);
        _figures.earned = _earned + ledger.earned();
        _figures.spent = _spent + ledger.spent();
        _figures.wins = _wins + ledger.wins();
        _figures.highestLevel = std::max(_figures.highestLevel, now.level);
        CheckObjects(now);
        const std::string onTop = now.popups.empty() ? "" : now.popups.front();
        if (onTop != std::exchange(_onTop, onTop) && !onTop.empty()) ++_figures.popups[onTop];
        for (const Snapshot::Button& button : now.buttons) _figures.buttons.insert(button.action);
        if (frame % kFramesBetweenMemoryLooks == 0) CheckMemory(frame);
    }

    void EndInstall() {
        const Ledger& ledger = _ledger.value();
        _earned += ledger.earned();
        _spent += ledger.spent();
        _wins += ledger.wins();
    }

private:
    /// A button that the player is offered can be reached.
    void CheckButtonsInside(const Snapshot& now) const {
        const glm::vec2 size = _play.install().size;
        for (const Snapshot::Button& button : now.buttons) {
            if (button.at.x < 0 || button.at.y < 0 || button.at.x >= size.x || button.at.y >= size.y) {
                throw Fault(fmt::format("{} is offered at {}, {}, outside the window", button.action,
                                        button.at.x, button.at.y));
            }
        }
    }

    /// Pressing play starts a level. Where the assignment service is asked, the level may wait for its
    /// answer, which takes wall time.
    void CheckPlayStarts(const Snapshot& now) {
        if (now.state != "Logo" || _play.restarts() != _restartsAtPress) {
            _playPresses = 0;
            _restartsAtPress = _play.restarts();
        }
        const RandomPlay::Press& pressed = _play.pressed();
        if (pressed.action != "BtnPlayPressed" || pressed.frame == _playPressedAt) return;
        _playPressedAt = pressed.frame;
        if (_playPresses++ == 0) {
            _firstPlayPress = std::chrono::steady_clock::now();
            _firstPlayPressAt = pressed.frame;
        }
        const bool mayWait = _play.install().server == "peer";
        if (_playPresses > kPlayPresses && pressed.frame - _firstPlayPressAt > kFramesStuck &&
            (!mayWait || std::chrono::steady_clock::now() - _firstPlayPress > kLongestAnswer))
            throw Fault(
                fmt::format("pressing play {} times started no level:\n{}", _playPresses, ToJson(now)));
    }

    void CheckObjects(const Snapshot& now) {
        _figures.mostObjects = std::max(_figures.mostObjects, now.objects);
        if (now.state != "Logo" || !now.popups.empty() || now.alert) return;
        if (_figures.firstStartScreenObjects == 0) _figures.firstStartScreenObjects = now.objects;
        _figures.mostStartScreenObjects = std::max(_figures.mostStartScreenObjects, now.objects);
        const float allowed =
            static_cast<float>(_figures.firstStartScreenObjects) * kStartScreenGrowth + kStartScreenSlack;
        if (static_cast<float>(now.objects) > allowed) {
            throw Fault(fmt::format("the start screen holds {} live objects, where it held {} at first",
                                    now.objects, _figures.firstStartScreenObjects));
        }
    }

    void CheckMemory(std::int64_t frame) {
        if (frame < kFramesToWarmUp) return;
        const long kiB = ResidentKiB();
        if (_figures.firstKiB == 0) _figures.firstKiB = kiB;
        _figures.mostKiB = std::max(_figures.mostKiB, kiB);
        const long heapKiB = HeapKiB();
        if (_figures.firstHeapKiB == 0) _figures.firstHeapKiB = heapKiB;
        _figures.mostHeapKiB = std::max(_figures.mostHeapKiB, heapKiB);
        if (heapKiB > _figures.firstHeapKiB + kMostHeapKiBGrowth) {
            throw Fault(fmt::format("{} KiB in use on the heap, where {} KiB were at first", heapKiB,
                                    _figures.firstHeapKiB));
        }
        if (kiB > _figures.firstKiB + kMostKiBGrowth)
            throw Fault(fmt::format("{} KiB resident, where {} KiB were at first", kiB, _figures.firstKiB));
    }

    RandomPlay& _play;
    Figures& _figures;
    std::optional<Ledger> _ledger;
    std::optional<std::int64_t> _stuckSince;
    std::string _onTop;
    std::int64_t _playPressedAt = 0;
    std::chrono::steady_clock::time_point _firstPlayPress;
    std::int64_t _firstPlayPressAt = 0;
    int _playPresses = 0;  // in a row, on the start screen
    int _restartsAtPress = 0;
    std::int64_t _earned = 0;
    std::int64_t _spent = 0;
    int _wins = 0;
};

}  // namespace

Figures Soak(const Settings& settings, std::ostream& progress) {
    std::optional<AssignmentPeer> peer;
    if (settings.server) peer.emplace();
    RandomPlay play(settings.seed, peer ? &*peer : nullptr);
    Figures figures;
    Checks checks(play, figures);
    play.SetAfterFrame([&] {
        if (play.frames() % settings.checkEvery == 0) checks.After();
    });

    std::int64_t installEnds = 0;
    std::int64_t nextReport = kFramesBetweenReports;
    try {
        while (play.frames() < settings.frames) {
            if (play.frames() >= installEnds) {
                if (figures.installs > 0) checks.EndInstall();
                play.NewInstall();
                ++figures.installs;
                const Install& install = play.install();
                progress << fmt::format(
                                "install {} at frame {}: saved level {}, {} gems, ads {}, server {}, {}x{}",
                                figures.installs, play.frames(), install.level, install.gems, install.ads,
                                install.server, install.size.x, install.size.y)
                         << std::endl;
                checks.NewInstall();
                installEnds = play.frames() + play.install().frames;
            }
            play.Act();
            if (play.frames() >= nextReport) {
                nextReport += kFramesBetweenReports;
                progress
                    << fmt::format(
                           "{} frames, {} installs, {} restarts, level {}, {} objects, {} KiB, {} KiB heap",
                           play.frames(), figures.installs, play.restarts(), figures.highestLevel,
                           figures.mostObjects, ResidentKiB(), HeapKiB())
                    << std::endl;
            }
        }
    } catch (const std::exception& fault) {
        const Install& install = play.install();
        throw Fault(
            fmt::format("seed {}, frame {}, install {} (saved level {}, {} gems, ads {}, server {}): {}",
                        settings.seed, play.frames(), figures.installs, install.level, install.gems,
                        install.ads, install.server, fault.what()));
    }
    checks.EndInstall();
    figures.frames = play.frames();
    figures.restarts = play.restarts();
    using Ms = std::chrono::duration<double, std::milli>;
    figures.longestFrameMs = Ms(play.longestFrame()).count();
    figures.longestFrame = play.longestFrameWhat();
    figures.longestRestartMs = Ms(play.longestRestart()).count();
    return figures;
}

}  // namespace brivolt::soak
