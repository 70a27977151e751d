/*
 * Passes a string on to two label handles, first filling an empty one with a Text from its own
 * object.
 */
#include "ui/localization/LocalizedTextEventTarget.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"

namespace brivolt {

void LocalizedTextEventTarget::Describe(Fields& fields) {
    fields("legacyText", _legacyText);
    fields("richText", _richText);
}

void LocalizedTextEventTarget::SetText(std::string_view value) {
    for (Handle<Text>* label : {&_legacyText, &_richText}) {
        // The find is kept for later calls; both handles may come to hold the same Text.
        if (!*label) *label = Object().FindComponent<Text>();
        if (*label) (*label)->SetText(value);
    }
}

}  // namespace brivolt
