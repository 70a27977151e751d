/*
 * Looks up texts in one string table and steps the language through a fixed list. A choice is
 * saved to the preferences and then handed to the localization engine, whose change event comes
 * back through the subscription made in Initialize and goes out again as LocaleChanged. Listeners
 * so hear of a change whoever made it, provided Initialize has run.
 */
#include "ui/localization/LocalizationService.h"

#include <algorithm>

#include "engine/locale/Localization.h"
#include "engine/scene/PerWorld.h"
#include "engine/text/Unicode.h"
#include "platform/Preferences.h"

namespace brivolt {
namespace {

constexpr std::pair<std::string_view, std::string_view> LocaleNames[]{
    {"en", "English"},
    {"ru", "Русский"},
    {"uk", "Українська"},
    {"de", "Deutsch"},
    {"es", "Español"},
    {"fr", "Français"},
    {"it", "Italiano"},
    {"nl", "Nederlands"},
    {"nb", "Norsk Bokmål"},
    {"pl", "Polski"},
    {"pt-BR", "Português (Brasil)"},
    {"pt-PT", "Português (Portugal)"},
    {"sv", "Svenska"},
    {"tr", "Türkçe"},
};

struct Statics {
    bool _initialized = false;
    Subscription _selectedLocaleChanged;
};

}  // namespace

void LocalizationService::Initialize() {
    Statics& statics = PerWorld<Statics>();
    // The exchange sets the flag and returns its old value, so a repeated call does not subscribe
    // again.
    if (std::exchange(statics._initialized, true)) return;
    statics._selectedLocaleChanged =
        PerWorld<Localization>().SelectedLocaleChanged.Subscribe(OnSelectedLocaleChanged);
}

std::string LocalizationService::CurrentLocaleName() {
    const Locale* locale = PerWorld<Localization>().selectedLocale();
    if (!locale) return "English";
    for (const auto& [code, name] : LocaleNames) {
        if (EqualsIgnoringAsciiCase(code, locale->code)) return std::string(name);
    }
    // A locale that is not in the table goes by the name the engine has for it.
    return locale->name;
}

std::string LocalizationService::LookUp(std::string_view key, std::span<const std::string> arguments) {
    return key.empty() ? std::string() : PerWorld<Localization>().Get(TableName, key, arguments);
}

void LocalizationService::OnSelectedLocaleChanged(const Locale& /*locale*/) {
    LocaleChanged.Raise();
}

void LocalizationService::SelectLocaleWithOffset(int offset) {
    std::vector<const Locale*> locales;
    for (const std::string_view code : SupportedLocaleCodes) AddSupportedLocale(locales, code);
    if (locales.empty()) return;

    Localization& localization = PerWorld<Localization>();
    // Pointers are compared here, not codes. If the selected locale is not in the list, the step
    // is counted from the first entry.
    const auto selected = std::ranges::find(locales, localization.selectedLocale());
    const auto index = selected == locales.end() ? 0 : selected - locales.begin();
    // Adding the size keeps the remainder from being negative. With 14 locales, index 0 and offset
    // -1 give 13, the last one; index 13 and offset 1 give 28 % 14 = 0, the first.
    const Locale& locale = *locales[(index + offset + std::ssize(locales)) % std::ssize(locales)];

    // The code is stored before the switch, so the preferences already hold the new one when the
    // change is announced.
    Service<Preferences>().SetString(SelectedLocalePlayerPrefsKey, locale.code);
    Service<Preferences>().Flush();
    localization.SetSelectedLocale(locale);
}

void LocalizationService::AddSupportedLocale(std::vector<const Locale*>& locales,
                                             std::string_view localeCode) {
    // Codes that the engine has no locale for are left out, so the cycle can be shorter than
    // SupportedLocaleCodes.
    if (const Locale* locale = PerWorld<Localization>().FindLocale(localeCode)) locales.push_back(locale);
}

}  // namespace brivolt
