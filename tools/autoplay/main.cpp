// Plays levels by touch alone, pays for nothing, and prints for each level how often a player that aims at
// lamps wins it over several seeds, with the shots left over, and whether a player that searches its shots
// wins it. The seed changes the level's variant and everything else left to chance.
//
//   build/brivolt-autoplay --levels 1-10 --seeds 10 --search

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "autoplay/Players.h"
#include "platform/desktop/SystemInfo.h"

namespace {

using namespace brivolt;
using namespace brivolt::autoplay;

std::vector<std::string> LevelNames() {
    std::ifstream list(SystemInfo::AssetsFolder() / "levels" / "levelsList.txt");
    std::vector<std::string> names;
    for (std::string line; std::getline(list, line);) {
        if (!line.empty()) names.push_back(line.substr(line.find('/') + 1));
    }
    return names;
}

std::string Row(int number, const std::string& name, const std::vector<Result>& aimed,
                const std::optional<Result>& searched) {
    int wins = 0;
    std::uint64_t shotsLeft = 0;
    for (const Result& result : aimed) {
        wins += result.won;
        shotsLeft += result.shotsLeft;
    }
    const std::string leftOver = wins ? fmt::format("{:.1f}", static_cast<double>(shotsLeft) / wins) : "-";
    std::string row =
        fmt::format("| {:>3} | {:<14} | {:>2}/{:<2} | {:>9} |", number, name, wins, aimed.size(), leftOver);
    if (searched) {
        row += searched->won ? fmt::format(" won, {} shots, {} left |", searched->shots, searched->shotsLeft)
                             : fmt::format(" lost after {} shots |", searched->shots);
    }
    return row;
}

int Play(int argc, char** argv) {
    CLI::App app("Plays Brivolt's levels by touch alone and tells how often each is won.");
    int first = 1;
    int last = 10;
    int seeds = 10;
    bool search = false;
    app.add_option("--first", first, "The first level, counted from 1")->check(CLI::PositiveNumber);
    app.add_option("--last", last, "The last level")->check(CLI::PositiveNumber);
    app.add_option("--seeds", seeds, "Attempts of the aiming player at each level")
        ->check(CLI::PositiveNumber);
    app.add_flag("--search", search, "Also play each level once by searching every shot");
    CLI11_PARSE(app, argc, argv);

    const std::vector<std::string> names = LevelNames();
    std::cout << "| level | name | aiming wins | shots left | searching |\n|---|---|---|---|---|"
              << std::endl;
    for (int number = first; number <= last; ++number) {
        const int index = number - 1;
        std::vector<Result> aimed;
        for (int seed = 1; seed <= seeds; ++seed) aimed.push_back(PlayByAiming(index, seed));
        std::optional<Result> searched;
        if (search) searched = PlayBySearching(index, 1);
        const std::string name = index < static_cast<int>(names.size()) ? names[index] : "by seed";
        std::cout << Row(number, name, aimed, searched) << std::endl;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A level that cannot be played, or assets that cannot be found, end the table with the reason.
    try {
        return Play(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
