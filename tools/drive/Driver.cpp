/*
 * Lets a caller run the whole game frame by frame. `Step` moves a manual clock by one fixed frame
 * and then runs the application, and `Draw` is the same with a picture after each step. The OpenGL
 * context is made off the screen when a picture is first wanted, so stepping alone needs none. The
 * application reaches back through `Open`, because the driver hands itself over as the browser.
 */
#include "drive/Driver.h"

#include <nlohmann/json.hpp>

#include "app/FramePacer.h"
#include "platform/ConfigReader.h"
#include "platform/desktop/SystemInfo.h"

namespace brivolt {

Config Driver::BaseConfig() {
    Config config = ReadBuildConfig(SystemInfo::AssetsFolder() / "config.json");
    config.timeServers.clear();
    return config;
}

// The clock, haptics and data folder are declared before `_application`, so they exist before it
// is built and outlast it.
Driver::Driver(const Options& options)
    : _clock(options.unixSeconds),
      _haptics(options.config.standIns.haptics.value_or(false)),
      _dataFolder(options.dataFolder),
      _application({.clock = _clock,
                    .haptics = _haptics,
                    .browser = *this,
                    .audio = options.audio,
                    .dataFolder = _dataFolder,
                    .windowSize = options.size,
                    // Its picture is drawn off the screen, and never swapped away.
                    .windowKeepsPicture = true,
                    .randomSeed = options.seed,
                    .preferredLocales = options.preferredLocales},
                   options.config, options.assets.empty() ? SystemInfo::AssetsFolder() : options.assets) {}

// The clock advances before the frame runs, so the frame sees its own time. The journal is flushed
// once, after the last frame.
void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        _clock.Advance(FramePacer::kFrameSeconds);
        _application.Step();
    }
    _application.journal().Flush();
}

void Driver::Draw(int frames) {
    PrepareToDraw();
    for (int frame = 0; frame < frames; ++frame) {
        Step();
        _application.Draw();
    }
}

void Driver::Shot(const std::filesystem::path& file) {
    PrepareToDraw();
    _application.SavePicture(file);
}

// The window size counts only at the first call; later calls keep the same context.
void Driver::PrepareToDraw() {
    const glm::ivec2 size = _application.letterbox().windowSize();
    if (!_context) _context.emplace(size.x, size.y);
}

// Focus goes before the pause, and `Resume` undoes the two in reverse.
void Driver::Pause() {
    _application.SetFocused(false);
    _application.SetPaused(true);
    _application.journal().Flush();
}

void Driver::Resume() {
    _application.SetPaused(false);
    _application.SetFocused(true);
    _application.journal().Flush();
}

void Driver::Open(std::string_view address) {
    _openedAddresses.emplace_back(address);
    _application.journal().Record("browser", "open", {{"address", address}});
}

}  // namespace brivolt
