#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

namespace brivolt {

/// Stops game time when its scene starts. Starting it again is someone else's business.
class BlackScene : public Component {
private:
    void Start() override { Time::SetScale(0); }
};

}  // namespace brivolt
