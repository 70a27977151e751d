#pragma once

#include "engine/math/Color.h"

namespace brivolt {

class Fields;

/// One colour theme. The declared colours serve when the game settings hold no theme.
struct ColorScheme {
    void Describe(Fields& fields);

    Color mainColor{1, 0.3f, 0.6f};
    Color subColor{0.62f, 0.65f, 0.82f};
    Color buttonsColor{1, 0.3f, 0.6f};
    Color background{0.11f, 0.13f, 0.23f};
    Color lblWhite = kWhite;
    Color lblSemiWhite{0.65f, 0.68f, 0.8f};
    Color lblColored{1, 0.3f, 0.6f};
    Color lblSemiColored{1, 0.7f, 0.83f};
};

}  // namespace brivolt
