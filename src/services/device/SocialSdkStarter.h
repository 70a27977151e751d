#pragma once

#include "engine/scene/Component.h"

namespace brivolt {

/// Starts the social SDK, and tells it of the launch and of every return to the game.
class SocialSdkStarter final : public Component {
public:
    void TryToInit();

private:
    void OnCreate() override;
    void OnPause(bool paused) override;
};

}  // namespace brivolt
