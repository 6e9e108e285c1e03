/*
 * Checks that text survives encryption and decryption, where the passphrase comes from, and how
 * broken UTF-8 is repaired. The passphrase is looked up anew on each call in the global settings:
 * a file named there comes first, then the plain setting, then the built-in default. The tests
 * change those settings between calls and read the result at once.
 */
#include "core/CryptManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "tests/support/EngineFixture.h"

namespace {

class CryptManagerTest : public ::testing::Test {};

TEST_F(CryptManagerTest, AccentedTextSurvivesARoundTrip) {
    // The texts cover UTF-8 sequences of one to four bytes.
    for (const char* text :
         {"\xC3\xA9", "Jos\xC3\xA9 M\xC3\xBCller \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80", "plain ascii"}) {
        auto back = CryptManager::DecryptString(CryptManager::EncryptString(text));
        // Decryption reports success separately, so the value is read only after this check.
        ASSERT_TRUE(back.Ok());
        EXPECT_EQ(back.Value(), text);
    }
}

TEST_F(CryptManagerTest, PassphraseComesFromTheSettingWithTheBuiltInDefault) {
    EXPECT_EQ(CryptManager::password(), CryptManager::kDefaultPassword);
    EXPECT_EQ(std::string(CryptManager::kDefaultPassword).size(), 11u);
    engine::Settings::Global().Set(CryptManager::kPasswordSetting, "Other1Pass2");
    EXPECT_EQ(CryptManager::password(), "Other1Pass2");
    // Shows that the call without a passphrase uses the setting. The comparison relies on equal
    // text and passphrase giving equal output.
    EXPECT_EQ(CryptManager::EncryptString("{\"a\":1}"),
              CryptManager::EncryptString("{\"a\":1}", "Other1Pass2"));
}

// A passphrase file (which keeps the passphrase off command lines) wins over the setting; one that
// cannot be read is an error in the log, and the setting is used.
TEST_F(CryptManagerTest, PassphraseFileWinsOverTheSetting) {
    testing_support::TempFolder folder;
    const std::string file = folder.path() + "/passphrase";
    // The unnamed stream closes at the end of the statement, so the file is complete before it is
    // read. The final line break does not become part of the passphrase.
    std::ofstream(file) << "File1Pass22\n";
    engine::Settings::Global().Set(CryptManager::kPasswordSetting, "Other1Pass2");
    engine::Settings::Global().Set(CryptManager::kPasswordFileSetting, file);
    EXPECT_EQ(CryptManager::password(), "File1Pass22");

    engine::LogCapture log;
    engine::Settings::Global().Set(CryptManager::kPasswordFileSetting, folder.path() + "/missing");
    EXPECT_EQ(CryptManager::password(), "Other1Pass2");
    EXPECT_TRUE(log.ContainsError("passphrase file"));
}

TEST_F(CryptManagerTest, InvalidUtf8BecomesReplacementCharacters) {
    // The literal is cut because b would be read as a hex digit of the escape.
    EXPECT_EQ(CryptManager::SanitizeUtf8("a\xFF"
                                         "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(CryptManager::SanitizeUtf8("\xC3"), "\xEF\xBF\xBD");                  // cut sequence
    // Each invalid byte gets its own replacement character, so two bytes give two.
    EXPECT_EQ(CryptManager::SanitizeUtf8("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD");  // overlong
    EXPECT_EQ(CryptManager::SanitizeUtf8("\xE2\x82\xAC"), "\xE2\x82\xAC");
}

}  // namespace
