/*
 * Turns a Level into three JSON files: the object template, the shapes of its tubes and the
 * catalogue of its break meshes. LevelWriter goes through the lamp groups first, then the bumpers,
 * bonuses and wires, and collects shapes, unlit sprites and break meshes in its members on the
 * way. The files refer to each other by position in these lists, so the order of adding matters,
 * and the files are written last. Canvas coordinates, y down, become world units, y up, rounded to
 * thousandths. The lists are not emptied, so a writer serves one level.
 */
#include "bake/levels/LevelWriter.h"

#include <cctype>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/levels/Tube.h"
#include "engine/render/Sprite.h"

namespace brivolt::bake {
namespace {

// In canvas units. The profiles in assets/sprites/tubes are drawn for this reach.
constexpr Vec2 kOrigin{540, 960};
// The ribs are built with this reach and the shapes file states it, so both have to come from the
// same constant.
constexpr float kReach = 26;
// Half the thickness of a tube, for colliders and break meshes; the drawn shape goes by kReach.
constexpr float kTubeRadius = 10;
constexpr float kColliderTolerance = 2;
constexpr float kBarThickness = 36;
constexpr Vec2 kBarMargin{4, 4};
constexpr float kStudRadius = 62;
constexpr float kWireOverrun = 500;

// Behind the unlit pictures, in front of the shadows.
constexpr double kWireZ = 5;

// The shapes file holds these whole numbers, and InWorld divides the same ones, so both round
// alike.
long Thousandths(float canvasUnits) {
    return std::lround(canvasUnits / kCanvasUnitsPerWorldUnit * 1000);
}

// Dividing as a double makes the JSON say 1.234, where a float would bring a tail of stray digits.
double InWorld(float canvasUnits) {
    return static_cast<double>(Thousandths(canvasUnits)) / 1000;
}

// The middle of the canvas becomes the origin and y turns over: (540, 860) lies 100 canvas units
// above it.
Json PositionOf(Vec2 point, double z = 0) {
    return {InWorld(point.x - kOrigin.x), InWorld(kOrigin.y - point.y), z};
}

Vec2 Mirrored(Vec2 point) {
    return {2 * kOrigin.x - point.x, point.y};
}

// Compares points, not the stretches between them: each needs some point within 2 units of its
// mirror image. A line from x 440 to 640 at one height passes, and without this test it would get
// a second lamp on top of itself.
bool IsOwnMirrorImage(const Line& line) {
    return std::ranges::all_of(line, [&](Vec2 point) {
        return std::ranges::any_of(line,
                                   [&](Vec2 other) { return glm::distance(Mirrored(point), other) < 2; });
    });
}

/// A wire that leaves the canvas runs on, so that its end does not show on a wider or taller screen.
Line RunOffTheScreen(Line wire) {
    // Each pass treats the back of the wire and then reverses it, so the second pass sees the
    // other end and restores the order.
    for (int end = 0; end < 2; ++end) {
        const Vec2 last = wire.back();
        if (std::abs(last.x - kOrigin.x) >= kOrigin.x || last.y <= 0) {
            // Continues the last stretch, so the wire needs two points: one from (900, 700) to
            // (1080, 700) gains (1580, 700).
            wire.push_back(last + Normalized(last - wire[wire.size() - 2]) * kWireOverrun);
        }
        std::ranges::reverse(wire);
    }
    return wire;
}

/// A line around its middle, y up: whatever asks where a lamp is gets a point on the glass.
struct PlacedLine {
    // A line from (100, 50) to (300, 50) gets the origin (200, 50) and the local points (-100, 0)
    // and (100, 0).
    explicit PlacedLine(const Line& line) : origin(PointAlong(line, LengthOf(line) / 2)) {
        for (const Vec2 point : line) local.emplace_back(point.x - origin.x, origin.y - point.y);
    }

    Vec2 origin;
    Line local;
};

// One capsule for each stretch; their round ends overlap at the corners. The line has to be local
// already, as InWorld scales but does not turn y over.
Json Capsules(const Line& line) {
    Json capsules = Json::array();
    for (size_t i = 1; i < line.size(); ++i) {
        capsules.push_back({InWorld(line[i - 1].x), InWorld(line[i - 1].y), InWorld(line[i].x),
                            InWorld(line[i].y), InWorld(kTubeRadius)});
    }
    return capsules;
}

// A level's angles are clockwise and the world's y points up, hence the minus. The wood size is
// tested first, then the radius, and what has neither is a bar.
Json BumperObject(const Level::Bumper& bumper) {
    Json object{{"position", PositionOf(bumper.at, -0.1)}, {"rotation", -bumper.angle}};
    if (bumper.woodSize > 0) {
        object["name"] = "WoodPlaceholder";
        object["SpriteRenderer"]["sprite"] = fmt::format("objects/obstacles_{}_1", bumper.woodSize);
        object["BumperController"]["wooden"] = true;
    } else if (bumper.radius > 0) {
        object["use"] = "templates/objects/MetalStud";
        // The template's stud is taken as 62 in radius, so a radius of 31 gives a scale of 0.5.
        object["scale"] = bumper.radius / kStudRadius;
    } else {
        const Vec2 size(bumper.length, kBarThickness);
        object["use"] = "templates/objects/MetalBar";
        // The margin is for the whole width and height, not for each side: a bar 240 long is drawn
        // 244 by 40 and collides as 240 by 36.
        object["SpriteRenderer"]["size"] = {InWorld(size.x + kBarMargin.x), InWorld(size.y + kBarMargin.y)};
        object["BoxCollider"]["size"] = {InWorld(size.x), InWorld(size.y)};
    }
    return object;
}

Json BonusObject(const Level::Bonus& bonus) {
    const bool splitter = bonus.type.starts_with('X');
    Json object{{"use", splitter ? "templates/objects/Splitter" : "templates/objects/Bonus"},
                {"position", PositionOf(bonus.at, -0.2)}};
    object["BonusController"]["type"] = bonus.type;
    if (!bonus.color.empty()) object["BonusController"]["color"] = bonus.color;
    return object;
}

class LevelWriter {
public:
    explicit LevelWriter(std::string name) : _name(std::move(name)) {}

    void Write(const Level& level, const Path& baked) {
        Json elements = Json::array();
        for (const Level::Element& element : level.elements) {
            Json& variants = elements.emplace_back()["variants"];
            for (const Level::Variant& variant : element) {
                Json& components = variants.emplace_back()["components"];
                for (const Level::Group& group : variant) {
                    components.push_back({{"lamps", AddGroup(group)}, {"color", group.color}});
                }
            }
        }

        Json background = Json::array();
        for (const Level::Bumper& bumper : level.bumpers) background.push_back(BumperObject(bumper));
        for (const Level::Bonus& bonus : level.bonuses) background.push_back(BonusObject(bonus));
        for (const Line& wire : level.wires)
            background.push_back(WireObject(PlacedLine(RunOffTheScreen(wire))));

        // The lists are copied here, so every group and wire must have been added. "Lamps" has to
        // stay the first child, because the paths of the break meshes start with its position.
        const Json root{{"Animator2D", Json::object()},
                        {"LevelController",
                         {{"lampsContaner", "Lamps"},
                          {"background", "Background"},
                          {"scaleLampsOnX", true},
                          {"animationFrameRate", level.frameRate},
                          {"spritesOff", _spritesOff},
                          {"elements", elements}}},
                        {"children",
                         {{{"name", "Lamps"}, {"children", _groups}},
                          {{"name", "Background"}, {"children", background}}}}};
        WriteFile(baked / (_name + ".json"), root.dump());
        WriteFile(baked / (_name + "_Tubes.json"),
                  Json{{"reach", Thousandths(kReach)}, {"shapes", _shapes}}.dump());
        WriteFile(baked / (_name + "_BreakMeshCatalog.json"), Json{{"entries", _breakMeshes}}.dump());
    }

private:
    /// Returns the name of the group's object.
    std::string AddGroup(const Level::Group& group) {
        // Numbered through all elements and variants of the level, so the name is unique among the
        // groups.
        const std::string name = fmt::format("Group{}", _groups.size());
        std::string look = group.look;
        look.front() = static_cast<char>(std::tolower(look.front()));

        Json lamps = Json::array();
        for (const Line& line : group.lamps) {
            const PlacedLine placed(line);
            // Collider and break mesh make do with fewer points than the drawn shape. The
            // deviation is measured in tolerances: 3 canvas units count as 1.5.
            const Line coarse = Simplified(placed.local, [](Vec2 point, Vec2 from, Vec2 to) {
                return DistanceToSegment(point, from, to) / kColliderTolerance;
            });
            // Each lamp shape adds one unlit sprite. Wires add shapes without one, and come after
            // all groups, so entry n of _spritesOff belongs to shape n.
            const size_t shape = AddShape(placed.local);
            _spritesOff.push_back(TubeSprite(shape, "unlit"));

            Json lamp{{"name", fmt::format("Lamp{}", shape)}, {"position", PositionOf(placed.origin)}};
            lamp["SpriteRenderer"]["sprite"] = TubeSprite(shape, look);
            lamp["PolygonCollider"]["capsules"] = Capsules(coarse);
            if (!group.pattern.empty()) lamp["LampAnimatedController"]["activeInFrame"] = group.pattern;
            // Called before the push, while the size of the list is still the position this lamp
            // will take.
            AddBreakMesh(lamps.size(), coarse);
            lamps.push_back(lamp);

            if (!group.mirror || IsOwnMirrorImage(line)) continue;
            // The mirrored lamp shares shape, name and collider with the first; only its place and
            // the sign of its x scale differ.
            lamp["position"] = PositionOf(Mirrored(placed.origin));
            lamp["scale"] = {-1, 1};
            AddBreakMesh(lamps.size(), coarse);
            lamps.push_back(lamp);
        }
        _groups.push_back({{"name", name}, {"children", lamps}});
        return name;
    }

    Json WireObject(const PlacedLine& wire) {
        return {{"name", "Wire"},
                {"position", PositionOf(wire.origin, kWireZ)},
                {"SpriteRenderer", {{"sprite", TubeSprite(AddShape(wire.local), "wire")}}}};
    }

    // Returns the position of the shape in the list. Its ribs are laid end to end, four numbers
    // each, so rib 2 starts at number 8.
    size_t AddShape(const Line& line) {
        Json& shape = _shapes.emplace_back();
        for (const Rib& rib : RibsAround(line, kReach)) {
            for (const float value : {rib.center.x, rib.center.y, rib.edge.x, rib.edge.y}) {
                shape.push_back(Thousandths(value));
            }
        }
        return _shapes.size() - 1;
    }

    Json TubeSprite(size_t shape, const std::string& profile) const {
        return {{"tubes", _name + "_Tubes"}, {"shape", shape}, {"profile", "tubes/" + profile}};
    }

    /// For that lamp of the group being added.
    void AddBreakMesh(size_t lamp, const Line& line) {
        Json points = Json::array();
        for (const Vec2 point : line) points.push_back({InWorld(point.x), InWorld(point.y)});
        // Positions of children from the root down: the third lamp of the second group is 0/1/2.
        // The group counts as _groups.size() because it is pushed only after its lamps.
        _breakMeshes.push_back({{"hierarchyPath", fmt::format("0/{}/{}", _groups.size(), lamp)},
                                {"shapeHash", fmt::format("{:08x}", std::hash<Json>()(points) & 0xffffffff)},
                                {"line", points},
                                {"radius", InWorld(kTubeRadius)}});
    }

    std::string _name;
    Json _groups = Json::array();
    Json _spritesOff = Json::array();
    Json _shapes = Json::array();
    Json _breakMeshes = Json::array();
};

}  // namespace

void WriteLevel(const Level& level, const Path& baked, const std::string& name) {
    LevelWriter(name).Write(level, baked);
}

}  // namespace brivolt::bake
