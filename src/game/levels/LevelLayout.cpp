/*
 * Names the fields of the nested layout: elements hold variants, variants hold components, and a
 * component pairs lamps with a colour.
 */
#include "game/levels/LevelLayout.h"

#include "engine/scene/Fields.h"

namespace brivolt {

void LevelComponent::Describe(Fields& fields) {
    fields("lamps", lamps);
    fields("color", color);
}

void LevelVariant::Describe(Fields& fields) {
    fields("components", components);
}

void LevelElement::Describe(Fields& fields) {
    fields("variants", variants);
}

}  // namespace brivolt
