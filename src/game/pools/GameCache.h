#pragma once

#include "core/QZSingleton.h"

namespace brivolt {

/// An inactive object that lives as long as the game does.
class GameCache final : public QZSingleton<GameCache> {
public:
    void Initialize() { Object().SetActive(false); }
};

}  // namespace brivolt
