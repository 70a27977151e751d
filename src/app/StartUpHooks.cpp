#include "app/StartUpHooks.h"

#include "engine/input/Input.h"
#include "engine/scene/PerWorld.h"
#include "remote_assignment/VantroNetworkCohortInitializer.h"

namespace brivolt {
namespace {

void UseSingleTouch() {
    PerWorld<Input>().SetMultiTouchEnabled(false);
}

}  // namespace

std::vector<void (*)()> StartUpHooks() {
    return {
        VantroNetworkCohortInitializer::Initialize,
        UseSingleTouch,
    };
}

}  // namespace brivolt
