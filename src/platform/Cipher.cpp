/*
 * Wraps OpenSSL's AES, Base64 and MD5 behind strings that hold raw bytes. Encryption and
 * decryption share `RunAes` and differ in how failure is treated: a failed encryption breaks an
 * invariant and aborts, while a failed decryption or Base64 decoding is expected of bad input and
 * gives no value.
 */
#include "platform/Cipher.h"

#include <array>
#include <memory>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include "platform/Assert.h"

namespace brivolt::Cipher {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

int Length(std::string_view text) {
    return static_cast<int>(text.size());
}

std::optional<std::string> RunAes(std::string_view input, std::string_view key, bool encrypt) {
    BRIVOLT_ASSERT(key.size() == kKeyLength);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding can make the result up to one block longer than the input: 16 bytes encrypt to 32,
    // and empty input to 16.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int tail = 0;
    // ECB takes no initialisation vector, hence the null. When decrypting, the final call fails on
    // a length that is not whole blocks or on bad padding; a wrong key is usually noticed there,
    // but not always.
    if (!EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr, encrypt) ||
        !EVP_CipherUpdate(context.get(), Bytes(output), &body, Bytes(input), Length(input)) ||
        !EVP_CipherFinal_ex(context.get(), Bytes(output) + body, &tail)) {
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Encrypt(std::string_view plain, std::string_view key) {
    std::optional<std::string> encrypted = RunAes(plain, key, true);
    BRIVOLT_ASSERT(encrypted);
    return *std::move(encrypted);
}

std::optional<std::string> Decrypt(std::string_view encrypted, std::string_view key) {
    return RunAes(encrypted, key, false);
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for each started group of three bytes, plus one for the terminating zero
    // that OpenSSL writes: 5 bytes need 8 + 1. The resize drops that zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), Length(bytes)));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.empty()) return std::string();
    if (text.size() % 4 != 0) return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Bytes(bytes), Bytes(text), Length(text)) < 0) return std::nullopt;
    // OpenSSL decodes padding as zero bytes and counts them, so one is removed for each "=":
    // "QQ==" gives 3 bytes, cut to 1. The text has at least four characters here, so the size
    // cannot underflow.
    bytes.resize(bytes.size() - text.ends_with("=") - text.ends_with("=="));

    // OpenSSL lets blanks and misplaced padding through.
    if (ToBase64(bytes) != text) return std::nullopt;
    return bytes;
}

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    BRIVOLT_ASSERT(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr));
    // Two digits for each byte with a leading zero, so 0x0a gives "0a" and the length is constant.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace brivolt::Cipher
