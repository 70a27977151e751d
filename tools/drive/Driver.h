#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/Application.h"
#include "drive/Snapshot.h"
#include "platform/Browser.h"
#include "platform/Clock.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/OffscreenContext.h"
#include "platform/standins/CountingHaptics.h"

namespace brivolt {

/// The whole shipped game with its caller in place of the finger, the window and the clock. It changes the
/// game only as a player could. Positions are window pixels from the top left. The journal is up to date
/// whenever a call has returned.
class Driver : private Browser {
public:
    struct Options {
        std::filesystem::path dataFolder;
        Config config = BaseConfig();
        glm::ivec2 size{540, 960};
        std::uint64_t seed = 1;
        double unixSeconds = 0;
        std::vector<std::string> preferredLocales;
        AudioOutput* audio = nullptr;  // for a test that listens
        std::filesystem::path assets;  // the baked assets; the build's own when empty
    };

    /// The build's configuration without its time servers.
    static Config BaseConfig();

    explicit Driver(const Options& options);

    /// While the game is paused the clocks move on, but no frame runs.
    void Step(int frames = 1);

    /// OpenGL is first needed here or in `Shot`.
    void Draw(int frames = 1);
    void Shot(const std::filesystem::path& file);

    void Down(Vec2 position) { _application.FingerDown(position, 0); }
    void Move(Vec2 position) { _application.FingerMoved(position, 0); }
    void Up() { _application.FingerUp(0); }
    void Back() { _application.Back(); }

    void Pause();
    void Resume();

    /// Writes out what the game journalled outside these calls, such as when a test breaks a lamp itself.
    void FlushJournal() { _application.journal().Flush(); }

    Snapshot Look() const { return TakeSnapshot(_application); }

    int drawCalls() const { return _application.drawCalls(); }
    ManualClock& clock() { return _clock; }
    const CountingHaptics& haptics() const { return _haptics; }

    /// What the game asked the browser to show.
    const std::vector<std::string>& openedAddresses() const { return _openedAddresses; }

private:
    void Open(std::string_view address) override;
    void PrepareToDraw();

    ManualClock _clock;
    CountingHaptics _haptics;
    std::vector<std::string> _openedAddresses;
    DataFolder _dataFolder;
    std::optional<OffscreenContext> _context;
    Application _application;
};

}  // namespace brivolt
