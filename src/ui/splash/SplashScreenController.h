#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace brivolt {

class Image;
class SocialSdkStarter;

/// The logo overlay of both scenes. In the launch scene it fades in and opens the game scene; there it
/// covers the game while it starts the services, in their fixed order.
class SplashScreenController final : public Component {
public:
    /// Start-up is over.
    static inline Event<> OnFinished;

    void Describe(Fields& fields) override;

private:
    static constexpr float LOGO_MIN_TIME = 2;
    static constexpr float ANIMATION_TIME = 0.3f;
    static constexpr float DELTA_TIME = 0.03f;

    void OnCreate() override;
    void Start() override;

    void FitToNarrowScreen();
    void SetOpacity(float opacity);
    Routine FadeInAndLoadGame();
    Routine StartUp();
    Routine FadeOut();
    void Close();

    bool startScene = false;
    std::vector<Handle<Image>> contentElements;
    Handle<SocialSdkStarter> _socialSdkStarter;
};

}  // namespace brivolt
