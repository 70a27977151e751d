#pragma once

#include "engine/scene/Component.h"

namespace brivolt {

/// Keeps a backdrop over the whole canvas, whatever the place and size of its parent.
class FullScreenBackdropController final : public Component {
private:
    void OnEnable() override { FitToRootCanvas(); }
    void OnRectChanged() override { FitToRootCanvas(); }

    void FitToRootCanvas();

    bool _isUpdating = false;
};

}  // namespace brivolt
