#pragma once

#include <utility>

#include "engine/scene/PerWorld.h"

namespace brivolt {

class LampBreakMeshCatalog;

/// Hands a catalog to a level that is being instantiated, which registers its lamps before anyone can reach
/// it.
class BreakEffectMeshCatalogRuntime {
public:
    static void SetPendingCatalog(const LampBreakMeshCatalog* catalog) { Slot() = catalog; }
    static const LampBreakMeshCatalog* ConsumePendingCatalog() { return std::exchange(Slot(), nullptr); }
    static void ClearPendingCatalog() { Slot() = nullptr; }

private:
    static const LampBreakMeshCatalog*& Slot() {
        return PerWorld<BreakEffectMeshCatalogRuntime>()._pendingCatalog;
    }

    const LampBreakMeshCatalog* _pendingCatalog = nullptr;
};

}  // namespace brivolt
