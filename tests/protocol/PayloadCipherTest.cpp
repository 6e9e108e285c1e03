/*
 * Checks the passphrase-based encryption of texts against known answers, its refusal of damaged
 * input, and the reading of a passphrase from a file. A PayloadCipher is built from a passphrase;
 * Encrypt gives base64 text, and Decrypt gives a result that holds either the plain text or an
 * error. Equal input must always encrypt to equal output, or the known answers could not be
 * compared.
 */
#include "protocol/PayloadCipher.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/EngineFixture.h"

namespace {

// Known answers made with: printf '%s' TEXT | openssl enc -aes-256-cbc -K $(printf '%s' PASS | sha256sum)
// -iv 000..0 | base64
TEST(PayloadCipher, MatchesOpensslKnownAnswers) {
    struct Case {
        const char* passphrase;
        const char* plain;
        const char* cipher;
    };
    // Padding fills the text up to whole 16-byte blocks. The nickname text has 19 bytes, since its
    // last letter takes two in UTF-8, so it needs two blocks, which are 44 characters in base64.
    const Case cases[] = {
        {"Kv3nPitch7Q", "", "bKfNe9Fv0Y4/o1S1MjYs9w=="},
        {"Kv3nPitch7Q", "{\"a\":1}", "C0t6D6O9SpqXbAjL12ds2g=="},
        {"Kv3nPitch7Q", "\xC3\xA9", "Dj2BAvXOjrBxcDgfg2SEdQ=="},
        {"Kv3nPitch7Q", "{\"nickname\":\"Zo\xC3\xAB\"}", "R9V7dJa2wZgyUrop0FLCk/dlRjFqFfpRvZxQIhUk4JI="},
        {"passphrase", "{\"a\":1}", "UbasnH55T1g8xv/iTs15Yr=="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        const protocol::PayloadCipher cipher(c.passphrase);
        EXPECT_EQ(cipher.Encrypt(c.plain), c.cipher);
        auto back = cipher.Decrypt(c.cipher);
        ASSERT_TRUE(back.Ok()) << back.Error();
        EXPECT_EQ(back.Value(), c.plain);
    }
}

TEST(PayloadCipher, BadInputFailsCleanly) {
    const protocol::PayloadCipher cipher(protocol::kDefaultPassphrase);
    const std::string good = cipher.Encrypt("{\"idVersion\":\"1.0.0\"}");
    // The good text is 21 bytes long, so it encrypts to 32 bytes or 44 characters. Without the
    // last four characters it is still valid base64, but its 30 bytes are no whole number of
    // blocks.
    const std::string cases[] = {
        "not base64 at all!",
        "YWJjZA",                         // unpadded
        "YWJjZA==",                       // 4 bytes: not a whole block
        "",                               // nothing
        good.substr(0, good.size() - 4),  // truncated
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(cipher.Decrypt(text).Ok());
    }
    // A wrong key fails on the padding nearly always; when it passes by chance the text is no JSON.
    auto wrong = protocol::PayloadCipher("Wr0ngPass99").Decrypt(good);
    if (wrong.Ok()) {
        EXPECT_NE(wrong.Value(), "{\"idVersion\":\"1.0.0\"}");
    }
}

TEST(PayloadCipher, PassphraseFileGivesItsFirstLine) {
    testing_support::TempFolder folder;
    struct Case {
        const char* content;
        const char* passphrase;  // null: refused
    };
    const Case cases[] = {
        {"Other1Pass2\n", "Other1Pass2"},
        {"Other1Pass2\r\nsecond line\n", "Other1Pass2"},
        {"Other1Pass2", "Other1Pass2"},
        {"\nOther1Pass2\n", nullptr},
        {"", nullptr},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        // Each case gets a file of its own, so no content is left over from the case before.
        const std::string path = folder.path() + "/pass" + std::to_string(n++);
        // Binary mode keeps "\r\n" and "\n" as given on every platform. The unnamed stream closes
        // at the end of this statement, so the content is on file before it is read.
        std::ofstream(path, std::ios::binary) << c.content;
        auto read = protocol::ReadPassphraseFile(path);
        // This has to stop the test on a mismatch, because the branches below take Value or Error
        // according to what was expected.
        ASSERT_EQ(read.Ok(), c.passphrase != nullptr);
        if (c.passphrase) {
            EXPECT_EQ(read.Value(), c.passphrase);
        } else {
            // The error must not quote the file's content, as error texts tend to end up in logs.
            EXPECT_EQ(read.Error().find("Other1Pass2"), std::string::npos);
        }
    }
    EXPECT_FALSE(protocol::ReadPassphraseFile(folder.path() + "/missing").Ok());
}

}  // namespace
