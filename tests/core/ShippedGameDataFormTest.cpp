#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/CryptManager.h"
#include "platform/Json.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// data/Info, data/Chests, data/Leagues and data/Seasons are what the game ships; each must be the enciphered
// form of its plain source, so a data edit that forgets `--target shipped-data` fails here.
TEST(ShippedGameDataFormTest, EncipheredDataMatchesItsPlainSource) {
    struct Case {
        const char* shipped;
        const char* source;
    } cases[] = {{"/Info", "/gamedata/Info.json"},
                 {"/Chests", "/gamedata/Chests.json"},
                 {"/Leagues", "/gamedata/Leagues.json"},
                 {"/Seasons", "/gamedata/Seasons.json"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shipped);
        std::string cipher = ReadFile(std::string(KICKVALE_DATA_DIR) + c.shipped);
        ASSERT_FALSE(cipher.empty()) << "the shipped form is missing; build the shipped-data target";
        auto plain = CryptManager::DecryptString(cipher, CryptManager::kDefaultPassword);
        ASSERT_TRUE(plain) << plain.Error();
        auto shipped = platform::ParseJson(plain.Value());
        ASSERT_TRUE(shipped) << shipped.Error();
        auto source = platform::ParseJson(ReadFile(std::string(KICKVALE_DATA_DIR) + c.source));
        ASSERT_TRUE(source) << source.Error();
        EXPECT_TRUE(shipped.Value() == source.Value())
            << "the shipped form is out of date: run `cmake --build <build dir> --target shipped-data`";
    }
}

}  // namespace
