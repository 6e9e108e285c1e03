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

// data/Info is what the game ships; it must be the enciphered form of the plain source, so a data edit
// that forgets `--target shipped-data` fails here.
TEST(ShippedGameDataFormTest, EncipheredInfoMatchesItsPlainSource) {
    std::string cipher = ReadFile(std::string(KICKVALE_DATA_DIR) + "/Info");
    ASSERT_FALSE(cipher.empty()) << "data/Info is missing; build the shipped-data target";
    auto plain = CryptManager::DecryptString(cipher, CryptManager::kDefaultPassword);
    ASSERT_TRUE(plain) << plain.Error();
    auto shipped = platform::ParseJson(plain.Value());
    ASSERT_TRUE(shipped) << shipped.Error();
    auto source = platform::ParseJson(ReadFile(std::string(KICKVALE_DATA_DIR) + "/gamedata/Info.json"));
    ASSERT_TRUE(source) << source.Error();
    EXPECT_TRUE(shipped.Value() == source.Value())
        << "data/Info is out of date: run `cmake --build <build dir> --target shipped-data`";
}

}  // namespace
