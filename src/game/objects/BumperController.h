#pragma once

#include "engine/scene/Component.h"

namespace brivolt {

/// Something in a projectile's way. Projectiles damage wooden bumpers and bounce off all others.
class BumperController : public Component {
public:
    void Describe(Fields& fields) override;

    bool wooden() const { return _wooden; }
    void SetWooden(bool wooden) { _wooden = wooden; }

private:
    bool _wooden = false;
};

}  // namespace brivolt
