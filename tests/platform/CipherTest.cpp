/*
 * Compares encryption, hashing and Base64 with known results, then checks round trips and the
 * refusal of damaged input.
 */
#include <gtest/gtest.h>

#include "platform/Cipher.h"

namespace brivolt {
namespace {

constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";

TEST(Cipher, AgreesWithTheOpensslCommand) {
    // printf True | openssl enc -aes-256-ecb -base64 -K <the key in hexadecimal>
    EXPECT_EQ(Cipher::ToBase64(Cipher::Encrypt("True", kKey)), "Wx/pw0KYDKS9E51hpmvtxQ==");
    EXPECT_EQ(Cipher::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Cipher, ReadsBackTextsAroundTheBlockSize) {
    // Padding is always added, so a text that fills its blocks grows by a whole one: 15 bytes give
    // 16, but 16 give 32.
    for (const size_t length : {0, 1, 15, 16, 17, 32}) {
        const std::string plain(length, '\xE9');
        const std::string encrypted = Cipher::Encrypt(plain, kKey);
        EXPECT_EQ(encrypted.size(), length / 16 * 16 + 16);
        EXPECT_EQ(Cipher::Decrypt(encrypted, kKey), plain);
        EXPECT_EQ(Cipher::FromBase64(Cipher::ToBase64(plain)), plain);
    }
}

TEST(Cipher, RefusesDamagedInput) {
    for (const char* text : {"A", "AAA", "AA!A", "A=AA", "====", "    ", "AA==AAAA"}) {
        EXPECT_FALSE(Cipher::FromBase64(text)) << text;
    }
    // The last text is exactly one block long, so its length is accepted and only the padding
    // after decryption can give it away.
    for (const char* bytes : {"", "short", "sixteen of these"})
        EXPECT_FALSE(Cipher::Decrypt(bytes, kKey)) << bytes;
}

}  // namespace
}  // namespace brivolt
