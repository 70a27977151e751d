#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "game/levels/LampColor.h"

namespace brivolt {

class Fields;
class SceneObject;

/// A lamp group: a child of the level's lamp container, whose own children are lamps.
struct LevelComponent {
    void Describe(Fields& fields);

    Handle<SceneObject> lamps;
    LampColor color = LampColor::White;
};

struct LevelVariant {
    void Describe(Fields& fields);

    std::vector<LevelComponent> components;
};

/// A part of a level, of which one variant is shown.
struct LevelElement {
    void Describe(Fields& fields);

    std::vector<LevelVariant> variants;
};

}  // namespace brivolt
