#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Event.h"

namespace brivolt {

struct Locale {
    using Table = std::map<std::string, std::string, std::less<>>;

    std::string code;
    /// In English.
    std::string name;
    std::map<std::string, Table, std::less<>> tables;
};

class StartupLocaleSelector {
public:
    /// Null leaves the choice to the next selector.
    virtual const Locale* GetStartupLocale(std::span<const Locale> availableLocales) const = 0;

protected:
    ~StartupLocaleSelector() = default;
};

/// The string tables of every locale and the choice among them, reached with `PerWorld<Localization>()`.
class Localization {
public:
    Localization();

    Event<const Locale&> SelectedLocaleChanged;

    std::span<const Locale> availableLocales() const { return _locales; }
    /// Ignores case; null without one.
    const Locale* FindLocale(std::string_view code) const;

    /// Null until one is selected, and texts are English until then.
    const Locale* selectedLocale() const { return _selected; }
    void SetSelectedLocale(const Locale& locale);

    /// The codes of the languages that the device is set to, best first.
    void SetSystemLocales(std::vector<std::string> codes) { _systemLocales = std::move(codes); }

    /// Selects what the selector says, else the system's language, else English.
    void SelectStartupLocale(const StartupLocaleSelector& selector);

    /// {0} to {9} stand for the arguments. A missing entry is taken from English, or else shows its key.
    std::string Get(std::string_view table, std::string_view key,
                    std::span<const std::string> arguments = {}) const;

    /// By the rules of the selected locale.
    std::string ToUpper(std::string_view text) const;

private:
    const Locale* SystemLocale() const;

    std::vector<Locale> _locales;
    std::vector<std::string> _systemLocales;
    const Locale* _english = nullptr;
    const Locale* _selected = nullptr;
};

}  // namespace brivolt
