/*
 * Starts the desktop game and runs its loop. The command line is read first, then Play gathers the
 * configuration, opens the window, builds the platform services and hands them to the application.
 * The loop then delivers events, steps, draws and sleeps until the window closes.
 */
#include <chrono>
#include <random>
#include <thread>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/FramePacer.h"
#include "platform/AppInfo.h"
#include "platform/ConfigReader.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/RumbleHaptics.h"
#include "platform/desktop/Speakers.h"
#include "platform/desktop/SystemBrowser.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/SystemInfo.h"
#include "platform/desktop/Window.h"

namespace brivolt {
namespace {

void RunUntilClosed(Window& window, Application& application, const Clock& clock) {
    FramePacer pacer;
    // Events are delivered before each test of closed, so a request to close ends the loop without
    // another step or picture.
    for (window.DeliverEvents(application); !window.closed(); window.DeliverEvents(application)) {
        // The clock is read once per pass. After a slow pass several steps may run before a single
        // draw.
        for (int due = pacer.TakeDueFrames(clock.RealSeconds()); due > 0; --due) application.Step();
        if (application.Draw()) window.Present();
        // When the next frame's time has already passed the duration is negative, and sleep_for
        // returns without waiting.
        std::this_thread::sleep_for(
            std::chrono::duration<double>(pacer.nextFrameTime() - clock.RealSeconds()));
    }
}

void Play(const CommandLine& arguments) {
    // What can refuse to start does so before a window opens.
    const std::filesystem::path assets = SystemInfo::AssetsFolder();
    Config config = ReadBuildConfig(assets / "config.json");
    // Applied after the build's configuration, so that the player's file has the last word.
    if (arguments.configFile) ApplyConfigFile(config, *arguments.configFile);
    DataFolder dataFolder(arguments.dataFolder ? *arguments.dataFolder : SystemInfo::DefaultDataFolder());

    // From here on the order of declaration matters: locals are destroyed in reverse, so the
    // application goes before the window and the services it was given.
    Window window("Brivolt", std::string(ApplicationId()), arguments.size);
    SystemClock clock;
    // Reads the configuration before it is moved into the application below.
    RumbleHaptics haptics(config.standIns.haptics);
    SystemBrowser browser;
    Speakers speakers;
    Application application({.clock = clock,
                             .haptics = haptics,
                             .browser = browser,
                             .audio = &speakers,
                             .dataFolder = dataFolder,
                             .windowSize = window.size(),
                             .windowKeepsPicture = window.keepsPicture(),
                             .randomSeed = std::random_device()(),
                             .preferredLocales = SystemInfo::PreferredLocales()},
                            std::move(config), assets);

    if (!application.notice().empty()) window.ShowNotice(application.notice());
    RunUntilClosed(window, application, clock);
}

}  // namespace
}  // namespace brivolt

int main(int argc, char** argv) {
    brivolt::CommandLine arguments("brivolt", "Pull back, throw, and put out every neon lamp.");
    // The lambda holds the arguments by reference, because Run fills them in before it calls Play.
    return arguments.Run(argc, argv, [&] { brivolt::Play(arguments); });
}
