#include <gtest/gtest.h>

#include <string>

#include "engine/io/Crypto.h"

namespace engine::io {
namespace {

Bytes Hex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

const Bytes kIv = Hex("000102030405060708090a0b0c0d0e0f");
const Bytes kPlain =
    Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");

// NIST SP 800-38A F.2.1 and F.2.5; PKCS7 adds one whole block after 64 bytes of plain text.
TEST(Aes, KnownAnswerVectors) {
    struct Case {
        std::string_view key, cipher;
    };
    for (auto [key, cipher] : {Case{"2b7e151628aed2a6abf7158809cf4f3c",
                                    "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
                                    "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
                               Case{"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
                                    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                                    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"}}) {
        const auto encrypted = Aes::EncryptCbc(Hex(key), kIv, kPlain);
        ASSERT_TRUE(encrypted) << encrypted.message();
        ASSERT_EQ(encrypted->size(), 80u);
        EXPECT_EQ(Bytes(encrypted->begin(), encrypted->begin() + 64), Hex(cipher)) << key;
        const auto decrypted = Aes::DecryptCbc(Hex(key), kIv, *encrypted);
        ASSERT_TRUE(decrypted) << decrypted.message();
        EXPECT_EQ(*decrypted, kPlain);
    }
}

TEST(Aes, RoundTripsEveryLengthAroundABlock) {
    const Bytes key(24, 0x42);
    for (std::size_t n = 0; n <= 33; ++n) {
        const Bytes plain(n, static_cast<std::uint8_t>(n));
        const auto encrypted = Aes::EncryptCbc(key, kIv, plain);
        ASSERT_TRUE(encrypted);
        EXPECT_EQ(encrypted->size(), (n / 16 + 1) * 16);
        EXPECT_EQ(*Aes::DecryptCbc(key, kIv, *encrypted), plain) << n;
    }
}

TEST(Aes, ErrorsAreReportedNotThrown) {
    const Bytes key(32, 1), otherKey(32, 2);
    const Bytes plain = ToBytes("{\"playersList\":[],\"league\":0}");
    const Bytes cipher = *Aes::EncryptCbc(key, kIv, plain);

    const auto wrongKey = Aes::DecryptCbc(otherKey, kIv, cipher);
    EXPECT_FALSE(wrongKey);
    EXPECT_NE(wrongKey.message().find("padding"), std::string::npos);

    // A block whose plain text ends in 0x00 can never carry valid padding.
    Bytes block(16, 0x20);
    block[15] = 0x00;
    Bytes badPadding = *Aes::EncryptCbc(key, kIv, block);
    badPadding.resize(16);
    EXPECT_FALSE(Aes::DecryptCbc(key, kIv, badPadding));

    EXPECT_FALSE(Aes::DecryptCbc(key, kIv, Bytes(cipher.begin(), cipher.end() - 1)));  // not whole blocks
    EXPECT_FALSE(Aes::DecryptCbc(key, kIv, Bytes{}));
    EXPECT_FALSE(Aes::EncryptCbc(Bytes(31, 1), kIv, plain));
    EXPECT_FALSE(Aes::DecryptCbc(key, Bytes(15, 0), cipher));
}

TEST(Base64, EncodesAndDecodesTheStandardTable) {
    struct Case {
        std::string_view plain, encoded;
    };
    for (auto [plain, encoded] : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                                  Case{"foob", "Zm9vYg=="}, Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"},
                                  Case{"\xfb\xff", "+/8="}, Case{std::string_view("\0\0\0", 3), "AAAA"}}) {
        EXPECT_EQ(Base64::Encode(plain), encoded) << plain;
        const auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(ToText(*decoded), plain);
    }
}

TEST(Base64, LongInputHasNoLineBreaks) {
    Bytes bytes(1000);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
    const std::string text = Base64::Encode(bytes);
    EXPECT_EQ(text.size(), 1336u);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(*Base64::Decode(text), bytes);
}

TEST(Base64, DecodeSkipsLineBreaksAndRejectsBadInput) {
    EXPECT_EQ(ToText(*Base64::Decode(" Zm9v\r\nYmFy\n")), "foobar");
    for (std::string_view bad : std::initializer_list<std::string_view>{
             "Zg=", "Zg", "Z", "Zm9v!A==", "Zg=a",
             "Z===", "====", "=Zg=", "Zg==Zg==", "Zm9v-_8=", std::string_view("Zm9\0", 4), "Zm\xc3\xa9"}) {
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
    }
}

}  // namespace
}  // namespace engine::io
