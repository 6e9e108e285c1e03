#include "tests/structure/IncludeRules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

constexpr const char* kAllowListFile = "tests/structure/AllowedIncludes.txt";

std::string Describe(const std::vector<include_rules::Violation>& violations) {
    std::string text;
    for (const auto& v : violations)
        text += "  " + v.file + ":" + std::to_string(v.line) + " includes \"" + v.include + "\": " + v.rule +
                "\n";
    return text;
}

// Today's upward includes between game folders stand in an allow-list that only shrinks: a new one fails,
// and so does an entry whose include has gone (take it off the list).
TEST(IncludeRules, TheTreeKeepsEveryArrow) {
    const auto allowed =
        include_rules::ReadAllowList(std::filesystem::path(KICKVALE_SOURCE_DIR) / kAllowListFile);
    const auto violations = include_rules::CheckTree(KICKVALE_SOURCE_DIR, allowed);
    EXPECT_TRUE(violations.empty()) << "forbidden includes:\n" << Describe(violations);
    std::string stale;
    for (const auto& a : include_rules::StaleEntries(KICKVALE_SOURCE_DIR, allowed))
        stale += "  " + a.file + " " + a.include + "\n";
    EXPECT_TRUE(stale.empty()) << "entries of " << kAllowListFile << " that no longer stand:\n" << stale;
}

TEST(IncludeRules, ArrowsBetweenFolders) {
    struct Case {
        const char* file;
        const char* include;
        bool allowed;
    } cases[] = {
        // The engine: nothing above it, and its libraries only downwards.
        {"engine/Engine.cpp", "engine/Log.h", true},
        {"engine/Engine.cpp", "platform/Paths.h", false},
        {"engine/ui/UILabel.cpp", "core/Structs.h", false},
        {"engine/ui/UILabel.cpp", "engine/physics/Rigidbody2D.h", true},
        {"engine/physics/Physics2D.cpp", "engine/input/Camera.h", true},
        {"engine/Scene.cpp", "engine/ui/UIRoot.h", false},
        {"engine/input/Camera.cpp", "engine/tween/Tween.h", false},
        {"engine/ui/UISystem.cpp", "engine/window/WindowSystem.h", false},
        {"engine/window/WindowSystem.cpp", "engine/ui/UIWidget.h", true},
        {"engine/newmodule/Thing.cpp", "engine/Log.h", false},
        // The platform: the engine core only.
        {"platform/Paths.cpp", "engine/Log.h", true},
        {"platform/Paths.cpp", "engine/ui/UIRoot.h", false},
        {"platform/Paths.cpp", "protocol/UserFields.h", false},
        {"platform/Paths.cpp", "core/GameManager.h", false},
        // Wire formats: the platform only.
        {"protocol/UserFields.h", "platform/Json.h", true},
        {"protocol/UserFields.h", "engine/Log.h", false},
        {"protocol/UserFields.h", "core/Structs.h", false},
        // Services: wire formats, platform and engine core, never the game.
        {"services/webservice/WebService.cpp", "protocol/UserFields.h", true},
        {"services/webservice/WebService.cpp", "engine/Settings.h", true},
        {"services/webservice/WebService.cpp", "engine/physics/Physics2D.h", false},
        {"services/webservice/WebService.cpp", "core/UserFields.h", false},
        // The game: never the services; the core never reaches up; headers stay in their lane.
        {"pitch/Goal.cpp", "services/webservice/WebService.h", false},
        {"core/GameManager.cpp", "match/NetworkDirector.h", false},
        {"core/PlayerManagerBase.h", "leagues/SeasonsManager.h", false},
        {"core/GameManager.cpp", "protocol/UserFields.h", true},
        {"core/GameManager.cpp", "engine/window/WindowSystem.h", true},
        {"pitch/CapController.h", "core/Structs.h", true},
        {"pitch/CapController.h", "pitch/CapEvents.h", true},
        {"pitch/CapController.h", "match/GameDirector.h", false},
        // The game folders' order, for sources too: same rank or lower only.
        {"pitch/CapController.cpp", "match/GameDirector.h", false},
        {"pitch/CapController.cpp", "ui/UISpriteMod.h", true},
        {"ui/PanelTransitions.cpp", "pitch/CapController.h", false},
        {"match/GameScene.cpp", "cards/AbilityBase.h", true},
        {"cards/AbilityBase.cpp", "bot/BotIA.h", true},
        {"bot/BotIA.cpp", "pitch/CapController.h", true},
        {"match/GameDirector.cpp", "rewards/ChestsBank.h", false},
        {"rewards/ChestsBank.cpp", "shop/ShopManager.h", true},
        {"shop/ShopManager.cpp", "menu/MenuDirector.h", false},
        {"menu/MenuDirector.cpp", "shop/ShopManager.h", true},
        {"tutorial/TutorialDirector.cpp", "match/GameDirector.h", true},
        // Nobody includes the program's main, the tests or the benchmarks; tests include anything.
        {"core/GameScenes.cpp", "app/main.cpp", false},
        {"core/GameScenes.cpp", "tests/support/EngineFixture.h", false},
        {"app/main.cpp", "services/webservice/EmbeddedServer.h", true},
        {"tests/support/GameCoreFixture.h", "services/webservice/WebService.h", true},
        {"core/GameManager.cpp", "GameManager.h", false},
        // The shared test fixtures include no folder's fixture.
        {"tests/support/MatchFixture.h", "tests/support/EngineFixture.h", true},
        {"tests/support/MatchFixture.h", "match/GameDirector.h", true},
        {"tests/support/MatchFixture.h", "tests/match/MatchTestFixture.h", false},
        {"tests/match/GameDirectorTest.cpp", "tests/support/GameCoreFixture.h", true},
    };
    for (const Case& c : cases) {
        const auto rule = include_rules::Judge(c.file, c.include);
        EXPECT_EQ(!rule.has_value(), c.allowed) << c.file << " -> " << c.include << ": " << rule.value_or("");
    }
}

// A small tree on disk: checking it finds the planted include with its file and line, skips the allowed
// one, and flags an include that does not name a file from the root.
TEST(IncludeRules, CheckTreeFindsAPlantedInclude) {
    testing_support::TempFolder root;
    namespace fs = std::filesystem;
    auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((fs::path(root.path()) / file).parent_path());
        std::ofstream(fs::path(root.path()) / file) << text;
    };
    write("match/NetworkDirector.h", "#pragma once\n");
    write("core/GameManager.h", "#pragma once\n");
    write("core/GameManager.cpp",
          "#include \"core/GameManager.h\"\n\n#include <string>\n  #  include \"match/NetworkDirector.h\"\n");
    write("core/Relative.cpp", "#include \"GameManager.h\"\n");
    write("services/webservice/Config.cpp", "#include \"core/GameManager.h\"\n");
    write("tests/core/AnyTest.cpp", "#include \"match/NetworkDirector.h\"\n");
    write("tests/core/Fixture.h", "#pragma once\n");
    write("tests/support/Shared.h", "#include \"tests/core/Fixture.h\"\n");
    write("pitch/Cap.cpp", "#include \"match/NetworkDirector.h\"\n");

    const auto violations =
        include_rules::CheckTree(root.path(), {{"services/webservice/Config.cpp", "core/GameManager.h"}});
    ASSERT_EQ(violations.size(), 4u) << Describe(violations);
    EXPECT_EQ(violations[0].file, "core/GameManager.cpp");
    EXPECT_EQ(violations[0].line, 4);
    EXPECT_EQ(violations[0].include, "match/NetworkDirector.h");
    EXPECT_EQ(violations[1].file, "core/Relative.cpp");
    EXPECT_EQ(violations[2].file, "pitch/Cap.cpp");
    EXPECT_EQ(violations[3].file, "tests/support/Shared.h");

    EXPECT_EQ(include_rules::CheckTree(root.path()).size(), 5u) << "without the allowed line";
    const auto stale =
        include_rules::StaleEntries(root.path(), {{"services/webservice/Config.cpp", "core/GameManager.h"},
                                                  {"core/Gone.cpp", "x/Y.h"},
                                                  {"tests/core/AnyTest.cpp", "match/NetworkDirector.h"}});
    ASSERT_EQ(stale.size(), 2u);
    EXPECT_EQ(stale[0].file, "core/Gone.cpp");
    EXPECT_EQ(stale[1].file, "tests/core/AnyTest.cpp") << "stands, but breaks no rule";

    // The allow-list file: pairs, comments and blank lines.
    write("list.txt",
          "# upward includes\n\npitch/Cap.cpp  match/NetworkDirector.h\r\n  core/A.cpp\tx/B.h  \n");
    const auto listed = include_rules::ReadAllowList(fs::path(root.path()) / "list.txt");
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].file, "pitch/Cap.cpp");
    EXPECT_EQ(listed[0].include, "match/NetworkDirector.h");
    EXPECT_EQ(listed[1].file, "core/A.cpp");
    EXPECT_EQ(listed[1].include, "x/B.h");
}

}  // namespace
