#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/Component.h"

namespace brivolt {

class DrawList;

/// Something that cameras draw while it is enabled and on a layer they see. A higher sorting order is in
/// front; then a smaller z; then whichever was enabled later.
class Drawable : public Component {
public:
    void SetSortingOrder(int order) { _sortingOrder = order; }

    void Describe(Fields& fields) override;

    virtual void Draw(DrawList& list) const = 0;

    /// Those that are enabled, back to front. Valid until the next call.
    static std::span<Drawable* const> BackToFront();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Registry {
        std::vector<Drawable*> enabled;
        std::uint64_t enablings = 0;
    };

    int _sortingOrder = 0;
    float _z = 0;
    std::uint64_t _enabledAs = 0;
    std::size_t _slot = 0;
};

}  // namespace brivolt
