#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Bytes travel as strings.
namespace brivolt::Cipher {

inline constexpr size_t kKeyLength = 32;

/// AES-256 in ECB mode with PKCS#7 padding. `key` holds `kKeyLength` bytes.
std::string Encrypt(std::string_view plain, std::string_view key);
std::optional<std::string> Decrypt(std::string_view encrypted, std::string_view key);

/// The standard alphabet with "=" padding, on one line.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace brivolt::Cipher
