#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace brivolt {

/// What the stand-in for the ads service plays in place of a video: a neon sign and a countdown.
class VideoView final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update(float dt) override;

    Handle<Image> _progress;
    Handle<Text> _countdown;
    Handle<SceneObject> _playSign;
};

}  // namespace brivolt
