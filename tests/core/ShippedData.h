// The game data the game ships, read from the plain JSON source, for the core tests.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/GameInfoManager.h"

namespace core_testing {

inline std::string ShippedInfoPath() {
    return std::string(KICKVALE_DATA_DIR) + "/gamedata/Info.json";
}

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string ShippedInfoText() {
    return ReadText(ShippedInfoPath());
}

// A GameInfoManager holding the shipped data (post-processed as at load) and installed as the instance.
class ShippedDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto loaded = data.LoadCardStats(ShippedInfoText());
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
        GameInfoManager::SetInstance(&data);
    }

    GameInfoManager data;
};

}  // namespace core_testing
