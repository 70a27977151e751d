// Plays levels by touch alone, pays for nothing, and prints for each level how often a player that aims at
// lamps wins it over several seeds, with the shots left over, and whether a player that searches its shots
// wins it. The seed changes the level's variant and everything else left to chance.
//
//   build/brivolt-autoplay --first 1 --last 10 --seeds 10 --search
//   build/brivolt-autoplay --first 1 --last 60 --seeds 1 --record tests/play/wins

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "autoplay/Players.h"

namespace {

using namespace brivolt;
using namespace brivolt::autoplay;

std::string Row(int number, const std::string& name, const std::vector<Result>& aimed,
                const std::optional<Result>& searched) {
    int wins = 0;
    int shots = 0;
    std::uint64_t shotsLeft = 0;
    for (const Result& result : aimed) {
        wins += result.won;
        shots += result.shots;
        shotsLeft += result.shotsLeft;
    }
    const std::string leftOver = wins ? fmt::format("{:.1f}", static_cast<double>(shotsLeft) / wins) : "-";
    std::string row =
        fmt::format("| {:>3} | {:<14} | {:>2}/{:<2} | {:>9.1f} | {:>9} |", number, name, wins, aimed.size(),
                    static_cast<double>(shots) / static_cast<double>(aimed.size()), leftOver);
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
    std::uint64_t searchSeed = 1;
    std::filesystem::path record;
    std::filesystem::path pictures;
    app.add_option("--first", first, "The first level, counted from 1")->check(CLI::PositiveNumber);
    app.add_option("--last", last, "The last level")->check(CLI::PositiveNumber);
    app.add_option("--seeds", seeds, "Attempts of the aiming player at each level")
        ->check(CLI::PositiveNumber);
    app.add_flag("--search", search, "Also play each level once by searching every shot");
    app.add_option("--search-seed", searchSeed,
                   "The seed of the searching player's game and of the pictures");
    app.add_option("--record", record,
                   "Searches too, and keeps each win's throws in this folder as <level name>.txt");
    app.add_option("--pictures", pictures,
                   "Keeps a picture of each level as it opens in this folder, as <number>-<level name>.png");
    CLI11_PARSE(app, argc, argv);
    search = search || !record.empty();

    const std::vector<std::string> names = LevelNames();
    std::cout
        << "| level | name | aiming wins | shots made | shots left | searching |\n|---|---|---|---|---|---|"
        << std::endl;
    for (int number = first; number <= last; ++number) {
        const int index = number - 1;
        if (!pictures.empty()) {
            const std::string name = index < std::ssize(names) ? names[index] : "by-seed";
            Attempt(index, searchSeed).Picture(pictures / fmt::format("{:02}-{}.png", number, name));
        }
        std::vector<Result> aimed;
        for (int seed = 1; seed <= seeds; ++seed) aimed.push_back(PlayByAiming(index, seed));
        std::optional<Result> searched;
        if (search) searched = PlayBySearching(index, searchSeed);
        const std::string name = index < static_cast<int>(names.size()) ? names[index] : "by seed";
        if (!record.empty() && searched && searched->won) {
            Recording{.seed = searchSeed, .throws = searched->throws}.Save(record / (name + ".txt"));
        }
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
