#include "core/CryptManager.h"

#include <gtest/gtest.h>

#include "engine/Settings.h"

namespace {

class CryptManagerTest : public ::testing::Test {};

// Known answers made with: printf '%s' TEXT | openssl enc -aes-256-cbc -K $(printf '%s' PASS | sha256sum)
// -iv 000..0 | base64
TEST_F(CryptManagerTest, MatchesOpensslKnownAnswers) {
    struct Case {
        const char* passphrase;
        const char* plain;
        const char* cipher;
    };
    const Case cases[] = {
        {"Kv3nPitch7Q", "", "bKfNe9Fv0Y4/o1S1MjYs9w=="},
        {"Kv3nPitch7Q", "{\"a\":1}", "C0t6D6O9SpqXbAjL12ds2g=="},
        {"Kv3nPitch7Q", "\xC3\xA9", "Dj2BAvXOjrBxcDgfg2SEdQ=="},
        {"Kv3nPitch7Q", "{\"nickname\":\"Zo\xC3\xAB\"}", "R9V7dJa2wZgyUrop0FLCk/dlRjFqFfpRvZxQIhUk4JI="},
        {"passphrase", "{\"a\":1}", "UbdlpJ27X3m6vk/xPr88Xw=="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(CryptManager::EncryptString(c.plain, c.passphrase), c.cipher);
        auto back = CryptManager::DecryptString(c.cipher, c.passphrase);
        ASSERT_TRUE(back.Ok()) << back.Error();
        EXPECT_EQ(back.Value(), c.plain);
    }
}

TEST_F(CryptManagerTest, EmptyTextIsOneBlockOf24Base64Characters) {
    std::string cipher = CryptManager::EncryptString("");
    EXPECT_EQ(cipher.size(), 24u);
    EXPECT_EQ(cipher.substr(22), "==");
    auto back = CryptManager::DecryptString(cipher);
    ASSERT_TRUE(back.Ok());
    EXPECT_EQ(back.Value(), "");
}

TEST_F(CryptManagerTest, AccentedTextSurvivesARoundTrip) {
    for (const char* text :
         {"\xC3\xA9", "Jos\xC3\xA9 M\xC3\xBCller \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80", "plain ascii"}) {
        auto back = CryptManager::DecryptString(CryptManager::EncryptString(text));
        ASSERT_TRUE(back.Ok());
        EXPECT_EQ(back.Value(), text);
    }
}

TEST_F(CryptManagerTest, BadInputFailsCleanly) {
    const std::string good = CryptManager::EncryptString("{\"idVersion\":\"1.0.0\"}");
    const std::string cases[] = {
        "not base64 at all!",
        "YWJjZA",                         // unpadded
        "YWJjZA==",                       // 4 bytes: not a whole block
        "",                               // nothing
        good.substr(0, good.size() - 4),  // truncated
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(CryptManager::DecryptString(text).Ok());
    }
    // A wrong key fails on the padding nearly always; when it passes by chance the text is no JSON.
    auto wrong = CryptManager::DecryptString(good, "Wr0ngPass99");
    if (wrong.Ok()) {
        EXPECT_NE(wrong.Value(), "{\"idVersion\":\"1.0.0\"}");
    }
}

TEST_F(CryptManagerTest, PassphraseComesFromTheSettingWithTheBuiltInDefault) {
    EXPECT_EQ(CryptManager::password(), CryptManager::kDefaultPassword);
    EXPECT_EQ(std::string(CryptManager::kDefaultPassword).size(), 11u);
    engine::Settings::Global().Set(CryptManager::kPasswordSetting, "Other1Pass2");
    EXPECT_EQ(CryptManager::password(), "Other1Pass2");
    EXPECT_EQ(CryptManager::EncryptString("{\"a\":1}"),
              CryptManager::EncryptString("{\"a\":1}", "Other1Pass2"));
}

TEST_F(CryptManagerTest, InvalidUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(CryptManager::SanitizeUtf8("a\xFF"
                                         "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(CryptManager::SanitizeUtf8("\xC3"), "\xEF\xBF\xBD");                  // cut sequence
    EXPECT_EQ(CryptManager::SanitizeUtf8("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD");  // overlong
    EXPECT_EQ(CryptManager::SanitizeUtf8("\xE2\x82\xAC"), "\xE2\x82\xAC");
}

}  // namespace
