#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brivolt {

/// Remote settings with the defaults that the code registers, so that every value makes sense offline.
class RSettings {
public:
    static constexpr std::string_view BuildType = "BUILD";

    /// Once per key and type.
    static void SetDefault(std::string_view key, bool value);
    static void SetDefault(std::string_view key, int value);
    static void SetDefault(std::string_view key, float value);
    static void SetDefault(std::string_view key, std::string_view value);
    static void SetDefault(std::string_view key, const char* value) {
        SetDefault(key, std::string_view(value));
    }

    static bool GetBool(std::string_view key);
    static int GetInt(std::string_view key);
    static float GetFloat(std::string_view key);
    static std::string GetString(std::string_view key);

    /// For a price or a reward: a negative value reads as the default.
    static int GetAmount(std::string_view key);
    static int GetAmount(std::string_view key, int index, bool returnLastForIndexOut);

    /// The registered default, whatever the service says.
    static std::string GetDefaultString(std::string_view key);

    // One item of a list setting, whose items are separated by single blanks. An empty item reads as zero.
    // One that does not parse reads as the default's, so that a mistyped price is not free.
    static std::string GetString(std::string_view key, int index, bool returnLastForIndexOut);
    static bool GetBool(std::string_view key, int index, bool returnLastForIndexOut);
    static int GetInt(std::string_view key, int index, bool returnLastForIndexOut);
    static float GetFloat(std::string_view key, int index, bool returnLastForIndexOut);

    /// Nothing for a setting that is empty or blank.
    static std::optional<std::vector<std::string>> GetStringsArray(std::string_view key);
};

}  // namespace brivolt
