// A level is a YAML file, assets/levels/<name>.yaml, listed in play order in levelsList.txt. The lamp scenes
// behind the menus, in assets/levels/menus, are written the same way.
//
// Coordinates are those of an SVG of 1080 by 1920, y down; the throw starts at (540, 1612). Lamps look best
// within x 80..1000 and y 250..1200, bumpers and bonuses down to y 1350. A tube is 20 thick. A path is SVG
// path data, "circle CX CY R" or "ellipse CX CY RX RY", and each of its subpaths is one lamp.
//
//   lamps:                      # the groups that are always shown
//     - color: Rose             # White, Yellow, Blue, Green or Rose: the look, and what a battery switches
//     off
//       tint: Red               # optional: another look, Orange, Red or Violet
//       paths: [M 260 890 H 525 M 550 890 H 825, circle 300 420 40]
//       mirror: true            # optional: each lamp again, mirrored about x = 540
//       pieces: 180             # optional: cuts each subpath into lamps of about this length
//       pattern: "1101"         # optional: lit or dark in each frame of an animation
//     - {color: Blue, text: WELL DONE, at: [540, 900], height: 150}    # centred; see menus/alphabet.yaml
//   frameRate: 2                # frames of the patterns in a second
//   variants:                   # of each inner list one alternative, itself a list of groups, is shown
//     - - [{color: Yellow, paths: [...]}]
//       - [{color: White, paths: [...]}, {color: Blue, paths: [...]}]
//   wood:                       # planks 130, 220, 310 or 400 long and 44 thick; angles are clockwise degrees
//     - {at: [240, 1290], size: 2, angle: -14}
//   metal:                      # bars 36 thick, and round studs
//     - {at: [800, 1250], length: 240, angle: 20}
//     - {at: [540, 1260], radius: 45}
//   bonuses:                    # X2, X3, X4, Diamond or Battery; about 90 across
//     - {type: Battery, color: Blue, at: [140, 700]}
//   wires: [M 0 860 Q 120 930 260 890]    # cables on the wall, for decoration

#include "bake/levels/Level.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "bake/levels/SvgPath.h"

namespace brivolt::bake {
namespace {

using Names = std::vector<std::string_view>;

const Names kColors{"White", "Yellow", "Blue", "Green", "Rose"};
constexpr float kPieceGap = 32;
constexpr float kShortestPiece = 60;

void RequireOneOf(const std::string& name, const Names& names) {
    if (std::ranges::find(names, name) != names.end()) return;
    throw std::invalid_argument(fmt::format("\"{}\" is not one of {}", name, fmt::join(names, ", ")));
}

void AllowMembers(const Json& map, const Names& names) {
    if (!map.is_object()) throw std::invalid_argument(fmt::format("{} is not a map", map.dump()));
    for (const auto& member : map.items()) RequireOneOf(member.key(), names);
}

std::string Choice(const Json& map, const char* member, const Names& names) {
    RequireOneOf(map.at(member), names);
    return map.at(member);
}

float Size(const Json& map, const char* member, float least) {
    const float size = map.at(member);
    if (size < least) throw std::invalid_argument(fmt::format("{} must be at least {}", member, least));
    return size;
}

Vec2 Place(const Json& map) {
    return {map.at("at").at(0).get<float>(), map.at("at").at(1).get<float>()};
}

Json ListIn(const Json& map, const char* member) {
    return map.value(member, Json::array());
}

std::vector<Line> ReadPaths(const Json& paths) {
    std::vector<Line> lines;
    for (const Json& path : paths) {
        std::ranges::move(FlattenPath(path.get<std::string>()), std::back_inserter(lines));
    }
    return lines;
}

std::vector<Line> Spell(const Json& group, const Json& alphabet) {
    const float scale = Size(group, "height", 1) / alphabet.at("height").get<float>();
    const float spacing = alphabet.at("spacing");
    std::vector<Line> lines;
    float pen = 0;
    const std::string text = group.at("text");
    for (size_t i = 0; i < text.size(); ++i) {
        const Json& letter = alphabet.at("letters").at(text.substr(i, 1));
        for (Line& line : ReadPaths(ListIn(letter, "paths"))) {
            for (Vec2& point : line) point.x += pen;
            lines.push_back(std::move(line));
        }
        pen +=
            letter.at("width").get<float>() + spacing + alphabet.at("kerning").value(text.substr(i, 2), 0.0f);
    }
    const Vec2 middle = Vec2(pen - spacing, alphabet.at("height").get<float>()) / 2.0f;
    const Vec2 at = Place(group);
    for (Line& line : lines) {
        for (Vec2& point : line) point = at + (point - middle) * scale;
    }
    return lines;
}

Level::Group ReadGroup(const Json& data, const Json& alphabet) {
    AllowMembers(data, {"color", "tint", "paths", "mirror", "pieces", "pattern", "text", "at", "height"});
    Level::Group group;
    group.color = Choice(data, "color", kColors);
    group.look = data.contains("tint") ? Choice(data, "tint", {"Orange", "Red", "Violet"}) : group.color;
    group.mirror = data.value("mirror", false);
    for (const char frame : data.value("pattern", std::string())) {
        RequireOneOf(std::string(1, frame), {"0", "1"});
        group.pattern.push_back(frame == '1');
    }
    for (const Line& line : data.contains("text") ? Spell(data, alphabet) : ReadPaths(data.at("paths"))) {
        if (data.contains("pieces")) {
            std::ranges::move(CutIntoPieces(line, Size(data, "pieces", kShortestPiece), kPieceGap),
                              std::back_inserter(group.lamps));
        } else {
            group.lamps.push_back(line);
        }
    }
    return group;
}

Level::Element ReadElement(const Json& variants, const Json& alphabet) {
    Level::Element element;
    for (const Json& groups : variants) {
        Level::Variant& variant = element.emplace_back();
        for (const Json& group : groups) variant.push_back(ReadGroup(group, alphabet));
    }
    return element;
}

Level::Bumper ReadWood(const Json& data) {
    AllowMembers(data, {"at", "size", "angle"});
    RequireOneOf(data.at("size").dump(), {"1", "2", "3", "4"});
    return {.at = Place(data), .angle = data.value("angle", 0.0f), .woodSize = data.at("size")};
}

Level::Bumper ReadMetal(const Json& data) {
    if (data.contains("radius")) {
        AllowMembers(data, {"at", "radius"});
        return {.at = Place(data), .radius = Size(data, "radius", 10)};
    }
    AllowMembers(data, {"at", "length", "angle"});
    return {.at = Place(data), .angle = data.value("angle", 0.0f), .length = Size(data, "length", 50)};
}

Level::Bonus ReadBonus(const Json& data) {
    AllowMembers(data, {"type", "color", "at"});
    const std::string type = Choice(data, "type", {"Battery", "Diamond", "X2", "X3", "X4"});
    return {type, type == "Battery" ? Choice(data, "color", kColors) : "", Place(data)};
}

}  // namespace

Level ReadLevel(const Path& file, const Json& alphabet) {
    const Json data = ReadYaml(file);
    try {
        AllowMembers(data, {"lamps", "frameRate", "variants", "wood", "metal", "bonuses", "wires"});
        Level level;
        if (data.contains("lamps"))
            level.elements.push_back(ReadElement(Json::array({data["lamps"]}), alphabet));
        for (const Json& element : ListIn(data, "variants"))
            level.elements.push_back(ReadElement(element, alphabet));
        level.frameRate = data.value("frameRate", 0.0f);
        for (const Json& wood : ListIn(data, "wood")) level.bumpers.push_back(ReadWood(wood));
        for (const Json& metal : ListIn(data, "metal")) level.bumpers.push_back(ReadMetal(metal));
        for (const Json& bonus : ListIn(data, "bonuses")) level.bonuses.push_back(ReadBonus(bonus));
        level.wires = ReadPaths(ListIn(data, "wires"));
        CheckRules(level);
        return level;
    } catch (const std::exception& error) {
        throw ContentError(file, error.what());
    }
}

}  // namespace brivolt::bake
