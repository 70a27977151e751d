/*
 * Gives each colour of a theme a string name through Fields, so renaming one here changes the name
 * it is described by.
 */
#include "core/ColorScheme.h"

#include "engine/scene/Fields.h"

namespace brivolt {

void ColorScheme::Describe(Fields& fields) {
    fields("mainColor", mainColor);
    fields("subColor", subColor);
    fields("buttonsColor", buttonsColor);
    fields("background", background);
    fields("lblWhite", lblWhite);
    fields("lblSemiWhite", lblSemiWhite);
    fields("lblColored", lblColored);
    fields("lblSemiColored", lblSemiColored);
}

}  // namespace brivolt
