/*
 * Plays the game in forked child processes, cuts each off with SIGKILL and compares what its data
 * folder holds with what it last reported. The child writes its folder and ads mode to a pipe,
 * then its progress frame by frame; the parent reads these lines to choose the moment of the kill
 * and drains the rest afterwards. If the folder disagrees with the last line, a second child
 * replays the same seed one frame further. Finally the game is launched again on the folder, which
 * is then deleted.
 */
#include "soak/Kills.h"

#include <csignal>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/DataManager.h"
#include "platform/ConfigReader.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/SqlitePreferences.h"
#include "soak/Fault.h"
#include "soak/Ledger.h"
#include "soak/RandomPlay.h"

namespace brivolt::soak {
namespace {

namespace fs = std::filesystem;

constexpr int kMostFrames = 6'000;
constexpr int kFramesToStart = 30 * 60;

/// What must outlive a kill. Each frame's is told to the parent once that frame is over.
struct Progress {
    std::int64_t frame = 0;
    int level = 0;
    int gems = 0;
    int gemsPickedUp = 0;  // of this level and the one before

    // The frame number is left out, because `Saved` does not fill it in: its result keeps frame 0
    // and must still equal one told by the child.
    bool operator==(const Progress& other) const {
        return level == other.level && gems == other.gems && gemsPickedUp == other.gemsPickedUp;
    }
    std::string Text() const {
        return fmt::format("level {}, {} gems, {} picked up", level, gems, gemsPickedUp);
    }
};

// Counting the level before as well keeps its gems in view when the level has just moved on: at
// level 8, the flags of levels 7 and 8 are added.
int GemsPickedUpAround(const Preferences& saved, int level) {
    return GemsPickedUp(saved, level - 1) + GemsPickedUp(saved, level);
}

Progress Saved(const fs::path& folder) {
    DataFolder data(folder);
    const SqlitePreferences saved(data);
    const int level = saved.GetInt(DataManager::Keys::currentLevel);
    return {.level = level,
            .gems = saved.GetInt(DataManager::Keys::gemsCount),
            .gemsPickedUp = GemsPickedUpAround(saved, level)};
}

// Writes straight to the pipe, with no buffer in the process, so a line that has been written can
// still be read after the child is killed. `write` may take only part of the text, hence the loop.
void Tell(int fd, const std::string& line) {
    const std::string text = line + "\n";
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t now = write(fd, text.data() + written, text.size() - written);
        if (now <= 0) _exit(3);
        written += static_cast<std::size_t>(now);
    }
}

/// In the child: plays from the seed, telling after each frame where it got to, until `lastFrame`.
[[noreturn]] void Play(std::uint64_t seed, std::int64_t lastFrame, int fd) {
    // Leaving through `_exit` skips the exit handlers and unflushed stream buffers that the fork
    // copied from the parent.
    try {
        RandomPlay play(seed, nullptr);
        play.NewInstall();
        Tell(fd, fmt::format("{}\t{}", play.game().dataFolder().string(), play.install().ads));
        play.SetAfterFrame([&] {
            if (play.paused()) return;
            const DataManager& data = *DataManager::Instance();
            Tell(fd, fmt::format("{} {} {} {}", play.frames(), data.currentLevel(), data.gemsCount(),
                                 GemsPickedUpAround(Service<Preferences>(), data.currentLevel())));
            if (play.frames() >= lastFrame) _exit(0);
        });
        while (true) play.Act();
    } catch (const std::exception& error) {
        Tell(fd, fmt::format("error {}", error.what()));
        _exit(2);
    }
}

struct Child {
    pid_t pid = 0;
    int fd = -1;
    std::string buffer;

    /// The next line, or nothing once the child has gone.
    std::optional<std::string> Line() {
        // One read can bring several lines or half of one, so the rest stays in `buffer` for later
        // calls. A last line without its newline is never returned.
        while (true) {
            if (const std::size_t end = buffer.find('\n'); end != std::string::npos) {
                std::string line = buffer.substr(0, end);
                buffer.erase(0, end + 1);
                return line;
            }
            char bytes[4096];
            const ssize_t read = ::read(fd, bytes, sizeof bytes);
            if (read <= 0) return std::nullopt;
            buffer.append(bytes, static_cast<std::size_t>(read));
        }
    }

    int Wait() {
        // Closed first, so that a child still writing fails instead of blocking on a full pipe
        // while the parent waits for it.
        close(fd);
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    }
};

Child Start(std::uint64_t seed, std::int64_t lastFrame) {
    int fds[2];
    if (pipe(fds) != 0) throw Fault("no pipe");
    const pid_t pid = fork();
    if (pid < 0) throw Fault("no fork");
    if (pid == 0) {
        close(fds[0]);
        Play(seed, lastFrame, fds[1]);
    }
    // The child's death shows as end of file only once no write end is open. If the parent kept
    // its own, `Line` would block forever after the kill.
    close(fds[1]);
    return {.pid = pid, .fd = fds[0]};
}

// An exception cannot cross from one process to the other, so the child sends it as an "error"
// line and it becomes a `Fault` here. A line such as "12 3 40 5" reads as frame 12, level 3, 40
// gems, 5 picked up.
std::optional<Progress> Parse(const std::string& line) {
    if (line.starts_with("error ")) throw Fault("the player failed: " + line.substr(6));
    std::istringstream in(line);
    Progress progress;
    if (in >> progress.frame >> progress.level >> progress.gems >> progress.gemsPickedUp) return progress;
    return std::nullopt;
}

/// Where a run from that seed has got to once `frame` is over.
Progress Replay(std::uint64_t seed, std::int64_t frame) {
    Child child = Start(seed, frame);
    const std::optional<std::string> header = child.Line();
    std::optional<Progress> last;
    while (const std::optional<std::string> line = child.Line()) {
        if (const auto progress = Parse(*line)) last = progress;
    }
    child.Wait();
    if (header) fs::remove_all(header->substr(0, header->find('\t')));
    if (!last || last->frame != frame)
        throw Fault(fmt::format("the replay of seed {} did not reach frame {}", seed, frame));
    return *last;
}

/// The next launch on the folder reaches a screen with something to press.
void Launch(const fs::path& folder, const std::string& ads) {
    Driver::Options options{.dataFolder = folder, .seed = 1, .unixSeconds = 1'800'000'000};
    options.config.standIns.reachable = true;
    ApplyConfigText(options.config, fmt::format(R"({{"standIns":{{"ads":"{}"}}}})", ads), "the soak");
    Driver driver(options);
    for (int frame = 0; driver.Look().buttons.empty(); ++frame) {
        if (frame == kFramesToStart) throw Fault("the next launch did not start:\n" + ToJson(driver.Look()));
        driver.Step();
    }
}

}  // namespace

KillFigures Kills(std::uint64_t seed, int kills, std::ostream& progress) {
    std::mt19937_64 dice(seed);
    KillFigures figures;
    for (int round = 0; round < kills; ++round) {
        const std::uint64_t playSeed = dice();
        // Now and then within the first frames, where the launch itself is cut short.
        const auto at =
            static_cast<std::int64_t>(dice() % 8 == 0 ? 1 + dice() % 5 : 1 + dice() % kMostFrames);
        // Half of the kills come right after progress has changed, when it may not be saved yet.
        const bool afterChange = dice() % 2 == 0;
        const auto delay = std::chrono::microseconds(dice() % (afterChange ? 300 : 3000));

        Child child = Start(playSeed, at + kMostFrames);
        const std::optional<std::string> header = child.Line();
        if (!header) throw Fault(fmt::format("seed {}: the player did not start", playSeed));
        const fs::path folder = header->substr(0, header->find('\t'));
        const std::string ads = header->substr(header->find('\t') + 1);
        std::optional<Progress> last;
        bool changed = false;
        // Reads up to frame `at` and, for a kill after a change, on until progress differs between
        // two frames told from `at` on. The child stops by itself at frame `at` + 6000, so the
        // wait for a change gives up one frame earlier: with `at` 100, at 6099 rather than 6100.
        while (!last || last->frame < at || (afterChange && !changed && last->frame < at + kMostFrames - 1)) {
            const std::optional<std::string> line = child.Line();
            if (!line) throw Fault(fmt::format("seed {}: the player stopped before frame {}", playSeed, at));
            if (const auto told = Parse(*line)) {
                changed = last && last->frame >= at && !(*told == *last);
                last = told;
            }
        }
        std::this_thread::sleep_for(delay);
        kill(child.pid, SIGKILL);
        // Frames finished between the last read and the kill are still in the pipe. The newest of
        // them is what the folder has to match.
        while (const std::optional<std::string> line = child.Line()) {
            if (const auto told = Parse(*line)) last = told;
        }
        child.Wait();

        const Progress saved = Saved(folder);
        if (!(saved == *last)) {
            // The frame after the last one told may have saved before it was told.
            const Progress next = Replay(playSeed, last->frame + 1);
            ++figures.replays;
            if (!(saved == next)) {
                throw Fault(fmt::format(
                    "seed {}, killed after frame {}: saved {}, where frame {} had {} and frame {} {}",
                    playSeed, last->frame, saved.Text(), last->frame, last->Text(), next.frame, next.Text()));
            }
        }
        // Comes after `Saved`, as the launched game works on the same folder and may write to it.
        Launch(folder, ads);
        fs::remove_all(folder);
        figures.frames += last->frame;
        ++figures.kills;
        if (figures.kills % 50 == 0)
            progress << fmt::format("{} kills, {} frames", figures.kills, figures.frames) << std::endl;
    }
    return figures;
}

}  // namespace brivolt::soak
