#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/Event.h"

namespace brivolt {

struct Locale;

/// The game's texts in the player's language, and the choice of that language.
class LocalizationService {
public:
    static constexpr std::string_view TableName = "UI";
    static constexpr std::string_view SelectedLocalePlayerPrefsKey = "selected-locale";

    /// In the order the settings cycle through them.
    static constexpr std::array<std::string_view, 14> SupportedLocaleCodes{
        "en", "ru", "uk", "de", "es", "fr", "it", "nl", "nb", "pl", "pt-BR", "pt-PT", "sv", "tr"};

    static inline Event<> LocaleChanged;

    /// A start-up hook: LocaleChanged is raised from then on.
    static void Initialize();

    /// The arguments stand for {0}, {1} and so on.
    template <class... Arguments>
    static std::string Get(std::string_view key, const Arguments&... arguments) {
        const std::array<std::string, sizeof...(Arguments)> texts{fmt::to_string(arguments)...};
        return LookUp(key, texts);
    }

    /// What the language calls itself.
    static std::string CurrentLocaleName();

    static void SelectPreviousLocale() { SelectLocaleWithOffset(-1); }
    static void SelectNextLocale() { SelectLocaleWithOffset(1); }

private:
    static std::string LookUp(std::string_view key, std::span<const std::string> arguments);
    static void OnSelectedLocaleChanged(const Locale& locale);
    static void SelectLocaleWithOffset(int offset);
    static void AddSupportedLocale(std::vector<const Locale*>& locales, std::string_view localeCode);
};

}  // namespace brivolt
