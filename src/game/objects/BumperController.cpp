/*
 * Ties the flag that wooden() returns to its field name.
 */
#include "game/objects/BumperController.h"

#include "engine/scene/Fields.h"

namespace brivolt {

void BumperController::Describe(Fields& fields) {
    fields("wooden", _wooden);
}

}  // namespace brivolt
