/*
 * Checks that a chain of cameras gets rising depths and runs only in the frame after a request.
 * The chain is set up when its object is spawned; each step then either renders once or leaves the
 * cameras disabled.
 */
#include "engine/render/Camera.h"
#include "game/screenfit/EventDrivenRenderChain.h"
#include "support/LogCapture.h"
#include "support/WorldTest.h"

namespace brivolt {
namespace {

using RenderChain = WorldTest;

TEST_F(RenderChain, RunsItsCamerasInOrderForTheFrameOfARequestOnly) {
    SceneObject& object = Spawn(R"(
        EventDrivenRenderChain: {cameras: [A, B, C]}
        children:
          - {name: A, Camera: {depth: 5, target: {name: a}}}
          - {name: B, Camera: {depth: 5, target: {name: b}}}
          - {name: C, Camera: {depth: 3, target: {name: c}}})");
    const std::vector<Camera*> cameras = object.FindComponentsBelow<Camera>();
    // Each camera must come after the one before it: A keeps 5, B moves from 5 to 6, and C from 3
    // to 7.
    EXPECT_EQ(cameras[1]->depth(), 6);
    EXPECT_EQ(cameras[2]->depth(), 7);

    const auto rendersInNextFrame = [&] {
        Step();
        return cameras[0]->IsEnabled() && cameras[2]->IsEnabled();
    };
    EXPECT_TRUE(rendersInNextFrame()) << "being enabled is a request";
    EXPECT_FALSE(rendersInNextFrame());
    // Several requests before one frame merge into a single render, so the second frame is idle
    // again.
    for (int i = 0; i < 3; ++i) object.GetComponent<EventDrivenRenderChain>().RequestRender();
    EXPECT_TRUE(rendersInNextFrame());
    EXPECT_FALSE(rendersInNextFrame());
}

TEST_F(RenderChain, WithACameraWithoutTargetSaysSoAndLeavesItRunning) {
    const LogCapture log;
    SceneObject& object = Spawn("{EventDrivenRenderChain: {cameras: [.]}, Camera: {}}");
    Step(3);
    EXPECT_EQ(log.Count("invalid camera chain"), 1);
    EXPECT_TRUE(object.GetComponent<Camera>().IsEnabled());
}

}  // namespace
}  // namespace brivolt
