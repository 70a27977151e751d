// strings.json is baked from assets/strings, and holds every locale under its code:
//
//     {"de": {"name": "German", "tables": {"UI": {"level_value": "Level {0}"}}}}

#include "engine/locale/Localization.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/resources/Resources.h"
#include "engine/text/Unicode.h"
#include "platform/DeviceLog.h"

namespace brivolt {
namespace {

// Indexing by name creates the table even when it has no entries, and `emplace` keeps the first
// text if a key comes twice.
Locale ReadLocale(std::string_view code, const Data& data) {
    Locale locale{std::string(code), data["name"].As<std::string>(), {}};
    data["tables"].ForEachMember([&](std::string_view name, const Data& entries) {
        Locale::Table& table = locale.tables[std::string(name)];
        entries.ForEachMember(
            [&](std::string_view key, const Data& text) { table.emplace(key, text.Text()); });
    });
    return locale;
}

// Cuts the code at its first hyphen, so "de-AT" gives "de", and a code without one is taken whole.
// The result may be a view into `code`, whose text has to outlive it.
std::string_view LanguageOf(std::string_view code) {
    const std::string_view language = code.substr(0, code.find('-'));
    return language == "no" || language == "nn" ? "nb" : language;  // every Norwegian reads Bokmål
}

// Accepts a null locale so that Get can pass `_selected` before anything is selected. The result
// points into the locale's own table.
const std::string* FindEntry(const Locale* locale, std::string_view tableName, std::string_view key) {
    if (!locale) return nullptr;
    const auto table = locale->tables.find(tableName);
    if (table == locale->tables.end()) return nullptr;
    const auto entry = table->second.find(key);
    return entry == table->second.end() ? nullptr : &entry->second;
}

// Goes through the pattern once: "Level {0}" with "7" copies six characters one by one, then swaps
// three for the argument, giving "Level 7". Inserted text is not scanned again, so braces inside
// an argument stay as they are. A placeholder without an argument is copied literally.
std::string FillIn(std::string_view pattern, std::span<const std::string> arguments) {
    std::string text;
    while (!pattern.empty()) {
        const bool braced = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}';
        const auto index = braced ? static_cast<std::size_t>(pattern[1] - '0') : arguments.size();
        const bool filled = index < arguments.size();
        text += filled ? std::string_view(arguments[index]) : pattern.substr(0, 1);
        pattern.remove_prefix(filled ? 3 : 1);
    }
    return text;
}

}  // namespace

Localization::Localization() {
    const std::optional<Document> document = Resources::ReadDocument("strings");
    if (!document) throw AssetError("strings: there is no such asset");
    document->Root().ForEachMember(
        [&](std::string_view code, const Data& data) { _locales.push_back(ReadLocale(code, data)); });
    // Points into `_locales`, so it is looked up only once the vector has stopped growing.
    _english = FindLocale("en");
    // SelectStartupLocale and ToUpper dereference `_english` without a check, which is why its
    // absence is reported here.
    if (!_english) document->Root().Fail("has no English");
}

const Locale* Localization::FindLocale(std::string_view code) const {
    const auto found = std::ranges::find_if(
        _locales, [&](const Locale& locale) { return EqualsIgnoringAsciiCase(locale.code, code); });
    return found == _locales.end() ? nullptr : &*found;
}

// Keeps the address of `locale`, which therefore has to stay alive while it is selected, as the
// elements of `_locales` do.
void Localization::SetSelectedLocale(const Locale& locale) {
    // The new locale is stored before the event is raised, so listeners that call Get already read
    // it. Selecting the same one again raises nothing.
    if (std::exchange(_selected, &locale) != &locale) SelectedLocaleChanged.Raise(locale);
}

// The system's codes are read during this call, so SetSystemLocales has to come first to have a
// say.
void Localization::SelectStartupLocale(const StartupLocaleSelector& selector) {
    const Locale* locale = selector.GetStartupLocale(_locales);
    if (!locale) locale = SystemLocale();
    SetSelectedLocale(locale ? *locale : *_english);
}

std::string Localization::Get(std::string_view table, std::string_view key,
                              std::span<const std::string> arguments) const {
    // An entry that is found but empty still counts, and does not fall through to English.
    for (const Locale* locale : {_selected, _english}) {
        if (const std::string* entry = FindEntry(locale, table, key)) return FillIn(*entry, arguments);
    }
    DeviceLog::Warning(fmt::format("The string table \"{}\" has no entry \"{}\"", table, key));
    return std::string(key);
}

std::string Localization::ToUpper(std::string_view text) const {
    // The qualified name is needed because this member hides the free function.
    return brivolt::ToUpper(text, (_selected ? _selected : _english)->code);
}

// Each code is tried exactly and then by language before the next one gets its turn. With "de-AT"
// and "en" on the device and "en" and "de" available, German wins, although only English matches
// exactly.
const Locale* Localization::SystemLocale() const {
    for (const std::string& code : _systemLocales) {
        if (const Locale* exact = FindLocale(code)) return exact;
        for (const Locale& locale : _locales) {
            if (EqualsIgnoringAsciiCase(LanguageOf(locale.code), LanguageOf(code))) return &locale;
        }
    }
    return nullptr;
}

}  // namespace brivolt
