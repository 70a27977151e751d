#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace brivolt {

/// The player's saved values. Reads and writes touch memory only; a back end decides in `Store` where
/// changes go. A read of the wrong type gives the default.
class Preferences {
public:
    virtual ~Preferences() = default;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Stores all that changed, as one step, without waiting to be told that the frame is over.
    void Flush();

    /// The application's call at the end of every frame. Costs nothing when nothing changed.
    void Commit();

protected:
    /// `monostate` is something stored that is none of the three types, such as an integer out of range.
    using Value = std::variant<std::monostate, int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string>;

    /// Stores the `changed` keys, all or none; a key missing from `values` was deleted.
    /// After a false answer they are offered again later.
    virtual bool Store(const Values& values, const Keys& changed) = 0;

    void Adopt(Values stored) { _values = std::move(stored); }

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    Values _values;
    Keys _changed;
    int _framesUntilRetry = 0;
};

/// Keeps nothing beyond its own life.
class MemoryPreferences final : public Preferences {
private:
    bool Store(const Values&, const Keys&) override { return true; }
};

}  // namespace brivolt
