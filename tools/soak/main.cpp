// Plays the whole game at random from a seed and checks it all along; the same seed plays the same.
//
//   build/brivolt-soak --seed 3 --frames 1000000      random play, checked after every frame
//   build/brivolt-soak --seed 3 --kills 500           players killed at random moments, and launched again
//
// It ends with a line of what it reached, or with the fault, its seed and its frame.

#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "soak/Fault.h"
#include "soak/Kills.h"
#include "soak/Soak.h"

namespace {

int Run(int argc, char** argv) {
    using namespace brivolt::soak;
    CLI::App app("Plays Brivolt at random for a long time and checks it all along.");
    Settings settings;
    int kills = 0;
    bool noServer = false;
    app.add_option("--seed", settings.seed, "Where the random play starts");
    app.add_option("--frames", settings.frames, "Frames of play")->check(CLI::PositiveNumber);
    app.add_option("--check-every", settings.checkEvery, "Frames between two checks")
        ->check(CLI::PositiveNumber);
    app.add_flag("--no-server", noServer, "Ask no assignment service, so that each frame replays exactly");
    app.add_option("--kills", kills, "Kill this many players instead, and check each next launch")
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);
    settings.server = !noServer;

    try {
        if (kills > 0) {
            const KillFigures figures = Kills(settings.seed, kills, std::cerr);
            std::cout << fmt::format("{} kills after {} frames in all, {} of them between saving and telling",
                                     figures.kills, figures.frames, figures.replays)
                      << std::endl;
        } else {
            const Figures figures = Soak(settings, std::cerr);
            std::cout << fmt::format("{} frames, {} installs, {} restarts, {} levels won, up to level {}\n",
                                     figures.frames, figures.installs, figures.restarts, figures.wins,
                                     figures.highestLevel + 1)
                      << fmt::format("longest frame {:.1f} ms ({}), longest quit and launch {:.1f} ms\n",
                                     figures.longestFrameMs, figures.longestFrame, figures.longestRestartMs)
                      << fmt::format("{} gems earned, {} spent\n", figures.earned, figures.spent)
                      << fmt::format("live objects: {}-{} on the start screen, at most {}\n",
                                     figures.firstStartScreenObjects, figures.mostStartScreenObjects,
                                     figures.mostObjects)
                      << fmt::format("memory: {}-{} KiB resident, {}-{} KiB of heap in use\n",
                                     figures.firstKiB, figures.mostKiB, figures.firstHeapKiB,
                                     figures.mostHeapKiB);
            std::cout << "popups on top:";
            for (const auto& [popup, times] : figures.popups)
                std::cout << fmt::format(" {} {}", popup, times);
            std::cout << fmt::format("\nbuttons offered: {}", fmt::join(figures.buttons, " ")) << std::endl;
        }
    } catch (const Fault& fault) {
        std::cerr << "fault: " << fault.what() << std::endl;
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Anything else that goes wrong, such as a game that cannot start, ends the run with its reason.
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "brivolt-soak: " << error.what() << std::endl;
        return 1;
    }
}
