/*
 * Checks digests, AES and Base64 against fixed answers, and checks that bad input comes back as a
 * failed result. Ciphertexts are compared in their Base64 form and then decrypted again, so both
 * directions are covered. The AES tests share one key, hashed from a pass phrase, and one fixed
 * IV, which makes the expected ciphertexts repeatable.
 */
#include "platform/Crypto.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Expected values made with the openssl command line, e.g.
//   printf '{"a":1}' | openssl enc -aes-256-cbc -K $(printf 'kickvale-test-pass' | openssl dgst -sha256 -hex
//   ..)
//       -iv 00000000000000000000000000000000 | base64 -w0
constexpr const char* kKeyHex = "3cf559aea53280d088e380167bbc7c57dd307a59677b0acd3e1d0c24da0ef143";

// A SHA-256 digest is 32 bytes long, exactly the key length AES-256 takes, so a pass phrase of any
// length will do.
Bytes TestKey() {
    return Crypto::Sha256("kickvale-test-pass");
}
// CBC needs an IV of one AES block, 16 bytes.
const Bytes kZeroIv(16, 0);

TEST(CryptoTest, DigestsMatchKnownAnswers) {
    // Ties the derived key to the one the expected ciphertexts were made with. If this fails, the
    // AES comparisons fail too, whatever the state of the cipher code.
    EXPECT_EQ(Crypto::Hex(TestKey()), kKeyHex);
    EXPECT_EQ(Crypto::Hex(Crypto::Sha256("The quick brown fox jumps over the lazy dog")),
              "d7a8fbb307d7809469ca9abcb0082e4f8d5651e46d3cdb762d02d0bf37c9e592");
    EXPECT_EQ(Crypto::Hex(Crypto::Sha256("")),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Crypto::Hex(Crypto::Md5("hello")), "5d41402abc4b2a76b9719d911017c592");
    EXPECT_EQ(Crypto::Hex(Crypto::Md5("The quick brown fox jumps over the lazy dog")),
              "9e107d9d372bb6826bd81d3542a419d6");
}

TEST(CryptoTest, AesMatchesOpensslAndRoundTrips) {
    struct Case {
        const char* plain;
        const char* cipherBase64;
    };
    // The lengths cover the padding cases: 7 bytes are filled up to one 16-byte block, empty text
    // becomes a block of padding alone, and 16 bytes already fill a block, so a second one is
    // added and the result is 32 bytes.
    const Case cases[] = {
        {"{\"a\":1}", "t533Hpvxu9L3OAUN/tVeyg=="},
        {"", "rYweLZSYRgggQkzOxv5Oxg=="},
        {"0123456789abcdef", "H3FO80sJ1frfjrLVqkmxoSDg6acvHT/UO3l5u5Jrips="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        auto cipher = Crypto::AesEncrypt(Crypto::AsBytes(c.plain), TestKey(), kZeroIv);
        ASSERT_TRUE(cipher) << cipher.Error();
        EXPECT_EQ(Crypto::Base64Encode(cipher.Value()), c.cipherBase64);
        auto plain = Crypto::AesDecrypt(cipher.Value(), TestKey(), kZeroIv);
        ASSERT_TRUE(plain) << plain.Error();
        EXPECT_EQ(Crypto::ToText(plain.Value()), c.plain);
    }
}

TEST(CryptoTest, AesFailuresAreErrors) {
    auto cipher = Crypto::AesEncrypt(Crypto::AsBytes("{\"a\":1}"), TestKey(), kZeroIv).Value();
    Bytes tampered = cipher;
    // The message is a single block, so one flipped bit scrambles all of it on decryption, padding
    // included, and the padding no longer checks out.
    tampered.back() ^= 0x01;
    EXPECT_FALSE(Crypto::AesDecrypt(tampered, TestKey(), kZeroIv));
    // This key has the right length but the wrong content, so a length check alone would not
    // refuse it.
    EXPECT_FALSE(Crypto::AesDecrypt(cipher, Crypto::Sha256("other"), kZeroIv));
    // 15 bytes are not a whole number of blocks. Nor is empty input on the next line a valid
    // ciphertext, since even empty text encrypts to one block.
    EXPECT_FALSE(Crypto::AesDecrypt(Bytes(cipher.begin(), cipher.end() - 1), TestKey(), kZeroIv));
    EXPECT_FALSE(Crypto::AesDecrypt(Bytes{}, TestKey(), kZeroIv));
    EXPECT_FALSE(Crypto::AesEncrypt(cipher, Bytes(16, 1), kZeroIv));   // short key
    EXPECT_FALSE(Crypto::AesEncrypt(cipher, TestKey(), Bytes(8, 0)));  // short IV
}

TEST(CryptoTest, Base64KnownAnswersAndRejections) {
    struct Case {
        std::string plain;
        const char* encoded;
    };
    // Covers each remainder of the length divided by three: one byte left over gives two '=', two
    // give one, none gives no padding. The last case passes its length of 4 explicitly, because
    // the zero byte would otherwise end the string early.
    const Case cases[] = {{"", ""},
                          {"a", "YQ=="},
                          {"ab", "YWI="},
                          {"abc", "YWJj"},
                          {"any carnal pleas", "YW55IGNhcm5hbCBwbGVhcw=="},
                          {std::string("\xff\xfe\x00\x01", 4), "//4AAQ=="}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoded);
        EXPECT_EQ(Crypto::Base64Encode(c.plain), c.encoded);
        auto decoded = Crypto::Base64Decode(c.encoded);
        ASSERT_TRUE(decoded) << decoded.Error();
        EXPECT_EQ(Crypto::ToText(decoded.Value()), c.plain);
    }
    // Whitespace around the text is skipped, but whitespace inside it is refused, as two of the
    // bad inputs below show.
    auto spaced = Crypto::Base64Decode(" YWJj\n");
    ASSERT_TRUE(spaced);
    EXPECT_EQ(Crypto::ToText(spaced.Value()), "abc");

    // Among these are a character outside the alphabet, missing or excess padding, and data that
    // goes on after the padding.
    for (const char* bad :
         {"YW*j", "YWJjZA", "YQ=", "Y===", "====", "YQ=a", "YW\nJj", "YWJj YWJj", "YQ==YWJj"}) {
        SCOPED_TRACE(bad);
        auto decoded = Crypto::Base64Decode(bad);
        EXPECT_FALSE(decoded);
        EXPECT_FALSE(decoded.Error().empty());
    }
}

}  // namespace
}  // namespace platform
