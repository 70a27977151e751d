#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brivolt {

/// Preferences that cannot be read or edited as plain text. Name and value are each stored as the Base64
/// of their AES-256-ECB form under the configuration's key; a bool is "True" or "False". An entry that does
/// not decode, decrypt or parse reads as absent.
class QZSecurePlayerPrefs {
public:
    static void SetInt(std::string_view name, int value);
    static void SetBool(std::string_view name, bool value);
    static void SetFloat(std::string_view name, float value);
    static void SetString(std::string_view name, std::string_view value);

    static int GetInt(std::string_view name);
    static bool GetBool(std::string_view name);
    static float GetFloat(std::string_view name);
    static std::string GetString(std::string_view name);

    static bool HasKey(std::string_view name);
    static void DeleteKey(std::string_view name);

    /// These two act on the whole store, plain entries included.
    static void Save();
    static void DeleteAll();

    static std::string Encrypt(std::string_view text);
    static std::optional<std::string> Decrypt(std::string_view base64);

private:
    static std::optional<std::string> Read(std::string_view name);
};

}  // namespace brivolt
