/*
 * Keeps a target's text in step with the selected locale by looking the entry up afresh on each
 * push.
 */
#include "engine/locale/LocalizedStringEvent.h"

#include "engine/locale/Localization.h"
#include "engine/scene/Fields.h"

namespace brivolt {

void LocalizedStringEvent::Describe(Fields& fields) {
    fields("table", _table);
    fields("key", _key);
    fields("target", _target);
}

void LocalizedStringEvent::OnEnable() {
    Listen(PerWorld<Localization>().SelectedLocaleChanged, [this](const Locale&) { Push(); });
    // The event reports only later changes, so the current locale's text is pushed here.
    Push();
}

void LocalizedStringEvent::Push() {
    if (_target && !_key.empty()) _target->SetText(PerWorld<Localization>().Get(_table, _key));
}

}  // namespace brivolt
