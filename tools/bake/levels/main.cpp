// Turns the levels and the menus' lamp scenes (Level.cpp explains their files) into what the game loads.

#include <set>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/levels/LevelWriter.h"

namespace brivolt::bake {
namespace {

// The logo, then the three lose and the three win scenes that the translation bubble has phrases for.
constexpr std::array kMenuScenes{"menuLogo",     "menuTryAgain", "menuBadLuck", "menuFightOn",
                                 "menuTopNotch", "menuGoodJob",  "menuWellDone"};

void BakeLevels(const Path& assets, const Path& baked) {
    std::filesystem::remove_all(baked / "levels");
    const Path menus = assets / "levels/menus";
    const Json alphabet = ReadYaml(menus / "alphabet.yaml");

    const Path listFile = assets / "levels/levelsList.txt";
    const std::string list = ReadFile(listFile);
    std::set<std::string> listed;
    std::istringstream lines(list);
    for (std::string name; std::getline(lines, name);) {
        if (name.empty()) continue;
        const Path file = assets / (name + ".yaml");
        if (!std::filesystem::exists(file))
            throw ContentError(listFile, fmt::format("there is no \"{}\"", name));
        if (!listed.insert(name).second)
            throw ContentError(listFile, fmt::format("\"{}\" is listed twice", name));
        WriteLevel(ReadLevel(file, alphabet), baked, name);
    }
    if (listed.empty()) throw ContentError(listFile, "there must be at least one level");
    WriteFile(baked / "levels/levelsList.txt", list);

    for (const std::string name : kMenuScenes) {
        WriteLevel(ReadLevel(menus / (name + ".yaml"), alphabet), baked, "levels/" + name);
    }
}

}  // namespace
}  // namespace brivolt::bake

int main(int argc, char** argv) {
    return brivolt::bake::Run(argc, argv, brivolt::bake::BakeLevels);
}
