#pragma once

#include "engine/scene/Component.h"

namespace brivolt {

/// Marks the chains of the mine carrier.
class BulletChainMineElementController : public Component {};

}  // namespace brivolt
