// The settings the programs know: the shipped defaults hold without a settings file, and every key the
// sources read is declared, so a key added without a declaration fails here rather than at the first
// player's --set.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/Settings.h"
#include "platform/SettingKeys.h"

namespace {

namespace fs = std::filesystem;

TEST(SettingKeysTest, TheShippedDefaultsHoldWithoutASettingsFile) {
    engine::Settings s;
    platform::DeclareSettingKeys(s);
    // The phone's upright window and the usual clock.
    EXPECT_EQ(s.GetInt("screenWidth"), 540);
    EXPECT_EQ(s.GetInt("screenHeight"), 960);
    EXPECT_FLOAT_EQ(s.GetFloat("timeScale"), 1.0f);
    EXPECT_EQ(s.GetInt("targetFrameRate"), 30);
    EXPECT_FALSE(s.GetBool("debugGame", true));
    // The kinds come from the shipped values, the bounds from the table.
    EXPECT_EQ(s.Problem("screenWidth", "abc"), "'screenWidth' takes a whole number, not 'abc'");
    EXPECT_EQ(s.Problem("timeScale", "-1"), "'timeScale' must be above 0, not '-1'");
    EXPECT_EQ(s.Problem("verboseLog", "loud"), "'verboseLog' takes true or false, not 'loud'");
    EXPECT_EQ(s.Problem("webservice.maxWorkers", "0"), "'webservice.maxWorkers' must be at least 1, not '0'");
    EXPECT_EQ(s.Problem("noSuchKey", "1"), "unknown setting 'noSuchKey' (given '1')");
}

// The keys the sources name: literal first arguments of a settings read, constants named k...Setting...,
// and the service and gesture keys wherever they appear.
std::set<std::string> KeysReadBySources() {
    const fs::path root = fs::path(KICKVALE_TEST_DIR).parent_path();
    const std::regex read(
        R"((?:Settings::Global\(\)|settings|\bs)\.(?:GetString|GetInt|GetFloat|GetBool|Has)\("([^"]+)\")");
    const std::regex constant(R"re(\bk\w*Setting\w*\s*=\s*"([^"]+)")re");
    const std::regex prefixed(R"re("((?:webservice|realtime|gestures)\.[A-Za-z]+)")re");
    std::set<std::string> keys;
    for (const char* folder :
         {"app", "bot", "cards", "core", "engine", "leagues", "match", "pitch", "platform", "protocol",
          "rewards", "services", "shop", "social", "tutorial", "ui"}) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (const std::regex* pattern : {&read, &constant, &prefixed}) {
                for (std::sregex_iterator m(source.begin(), source.end(), *pattern), end; m != end; ++m)
                    keys.insert((*m)[1]);
            }
        }
    }
    return keys;
}

TEST(SettingKeysTest, EveryKeyTheSourcesReadIsDeclared) {
    engine::Settings s;
    platform::DeclareSettingKeys(s);
    const std::set<std::string> keys = KeysReadBySources();
    ASSERT_GT(keys.size(), 40u) << "the scan found the sources";
    for (const std::string& key : keys) {
        EXPECT_TRUE(s.IsDeclared(key))
            << "'" << key
            << "' is read but not declared: give it a default in data/settings.json "
               "or a line in platform/SettingKeys.cpp";
    }
}

}  // namespace
