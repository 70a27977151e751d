#pragma once

#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/widgets/Canvas.h"
#include "support/WorldTest.h"

namespace brivolt {

/// A world with one canvas, and a finger that points in canvas units and takes a frame for each move.
class WidgetTest : public WorldTest {
protected:
    SceneObject& Add(std::string_view yaml) { return Spawn(yaml, &canvas.Object()); }

    void Down(Vec2 at) {
        input.FingerDown(canvas.CanvasToScreen(at));
        Step();
    }
    void Move(Vec2 to) {
        input.FingerMoved(canvas.CanvasToScreen(to));
        Step();
    }
    void Up() {
        input.FingerUp();
        Step();
    }

    Input& input = PerWorld<Input>();
    Canvas& canvas = Spawn("{RectTransform: {}, Canvas: {}}").GetComponent<Canvas>();
};

}  // namespace brivolt
