#pragma once

#include "engine/scene/SceneObject.h"

namespace brivolt {

/// The play button names the level it starts, and warns of a hard one.
class BtnPlayController final : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateLevelValue();

private:
    void OnEnable() override;
    void Start() override { UpdateLevelValue(); }

    Handle<SceneObject> lblLevelValue;
    Handle<SceneObject> _hardBadge;
};

}  // namespace brivolt
