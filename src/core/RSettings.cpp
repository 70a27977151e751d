/*
 * Answers settings from the remote service, with defaults registered in code to fall back on.
 * SetDefault fills one table per value type, and the plain getters pass the registered value along
 * with the key. A list setting is one string: the indexed getters fetch it, cut out an item and
 * parse it. Defaults have to be registered before the first read, since a key without one falls
 * back to zero, false or an empty string.
 */
#include "core/RSettings.h"

#include <algorithm>
#include <map>

#include "engine/scene/PerWorld.h"
#include "platform/RemoteSettings.h"
#include "platform/Strings.h"

namespace brivolt {
namespace {

template <class T>
class DefaultMap {
public:
    void Add(std::string_view key, T value) {
        // A second value for a key is not stored: emplace keeps the first, and the assertion
        // reports the duplicate.
        const bool isNew = _values.emplace(key, std::move(value)).second;
        BRIVOLT_ASSERT(isNew);
    }

    T operator[](std::string_view key) const {
        const auto entry = _values.find(key);
        return entry != _values.end() ? entry->second : T{};
    }

private:
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, T, std::less<>> _values;
};

// The tables are separate, so a default set as an int is not seen by GetFloat or GetString.
struct Defaults {
    DefaultMap<bool> bDefault;
    DefaultMap<int> iDefault;
    DefaultMap<float> fDefault;
    DefaultMap<std::string> sDefault;
};

std::string ItemOf(std::string_view list, int index, bool returnLastForIndexOut) {
    if (Trim(list).empty()) return {};
    const std::vector<std::string_view> items = Split(list, ' ');
    const int last = static_cast<int>(items.size()) - 1;
    if (index > last && !returnLastForIndexOut) return {};
    // In "5 10 20", index 1 gives "10". Index 7 gives "20" if the last item may stand in, and was
    // answered with an empty string above if not. A negative index gives the first item.
    return std::string(items[std::clamp(index, 0, last)]);
}

template <class T>
T ParseItem(std::string_view key, int index, bool returnLastForIndexOut,
            std::optional<T> (*parse)(std::string_view)) {
    const std::string item = RSettings::GetString(key, index, returnLastForIndexOut);
    if (Trim(item).empty()) return {};
    if (const std::optional<T> value = parse(item)) return *value;
    // Takes the same index from the default list: with "5 x 20" from the service and "5 10 20" as
    // the default, index 1 reads as 10.
    return parse(ItemOf(RSettings::GetDefaultString(key), index, returnLastForIndexOut)).value_or(T{});
}

std::optional<int> ParseAmount(std::string_view text) {
    const std::optional<int> amount = ParseInteger<int>(text);
    // An empty optional compares less than 0, so text that did not parse fails this test as well.
    return amount >= 0 ? amount : std::nullopt;
}

}  // namespace

void RSettings::SetDefault(std::string_view key, bool value) {
    PerWorld<Defaults>().bDefault.Add(key, value);
}

void RSettings::SetDefault(std::string_view key, int value) {
    PerWorld<Defaults>().iDefault.Add(key, value);
}

void RSettings::SetDefault(std::string_view key, float value) {
    PerWorld<Defaults>().fDefault.Add(key, value);
}

void RSettings::SetDefault(std::string_view key, std::string_view value) {
    PerWorld<Defaults>().sDefault.Add(key, std::string(value));
}

bool RSettings::GetBool(std::string_view key) {
    return Service<RemoteSettings>().GetBool(key, PerWorld<Defaults>().bDefault[key]);
}

int RSettings::GetInt(std::string_view key) {
    return Service<RemoteSettings>().GetInt(key, PerWorld<Defaults>().iDefault[key]);
}

float RSettings::GetFloat(std::string_view key) {
    return Service<RemoteSettings>().GetFloat(key, PerWorld<Defaults>().fDefault[key]);
}

std::string RSettings::GetString(std::string_view key) {
    return Service<RemoteSettings>().GetString(key, GetDefaultString(key));
}

int RSettings::GetAmount(std::string_view key) {
    const int amount = GetInt(key);
    return amount >= 0 ? amount : PerWorld<Defaults>().iDefault[key];
}

int RSettings::GetAmount(std::string_view key, int index, bool returnLastForIndexOut) {
    // ParseAmount refuses negative items, so they take the same way back to the default list as
    // unreadable ones.
    return ParseItem(key, index, returnLastForIndexOut, ParseAmount);
}

std::string RSettings::GetDefaultString(std::string_view key) {
    return PerWorld<Defaults>().sDefault[key];
}

std::string RSettings::GetString(std::string_view key, int index, bool returnLastForIndexOut) {
    return ItemOf(GetString(key), index, returnLastForIndexOut);
}

bool RSettings::GetBool(std::string_view key, int index, bool returnLastForIndexOut) {
    return ParseItem(key, index, returnLastForIndexOut, ParseBool);
}

int RSettings::GetInt(std::string_view key, int index, bool returnLastForIndexOut) {
    return ParseItem(key, index, returnLastForIndexOut, ParseInteger<int>);
}

float RSettings::GetFloat(std::string_view key, int index, bool returnLastForIndexOut) {
    return ParseItem(key, index, returnLastForIndexOut, ParseFloat);
}

std::optional<std::vector<std::string>> RSettings::GetStringsArray(std::string_view key) {
    const std::string list = GetString(key);
    if (Trim(list).empty()) return std::nullopt;
    const std::vector<std::string_view> items = Split(list, ' ');
    // Copied into strings, because the views point into the local list.
    return std::vector<std::string>(items.begin(), items.end());
}

}  // namespace brivolt
