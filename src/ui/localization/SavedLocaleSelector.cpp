/*
 * Reads the code that LocalizationService saved and looks for a locale with exactly that code,
 * returning null when there is none.
 */
#include "ui/localization/SavedLocaleSelector.h"

#include <algorithm>

#include "engine/scene/PerWorld.h"
#include "platform/Preferences.h"
#include "ui/localization/LocalizationService.h"

namespace brivolt {

const Locale* SavedLocaleSelector::GetStartupLocale(std::span<const Locale> availableLocales) const {
    const std::string code =
        Service<Preferences>().GetString(LocalizationService::SelectedLocalePlayerPrefsKey);
    const auto saved = std::ranges::find(availableLocales, code, &Locale::code);
    // The pointer leads into the caller's span and lives no longer than its elements.
    return saved == availableLocales.end() ? nullptr : &*saved;
}

}  // namespace brivolt
