#include "tests/structure/IncludeRules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

std::string Describe(const std::vector<include_rules::Violation>& violations) {
    std::string text;
    for (const auto& v : violations)
        text += "  " + v.file + ":" + std::to_string(v.line) + " includes \"" + v.include + "\": " + v.rule +
                "\n";
    return text;
}

TEST(IncludeRules, TheTreeKeepsEveryArrow) {
    const auto violations = include_rules::CheckTree(KICKVALE_SOURCE_DIR);
    EXPECT_TRUE(violations.empty()) << "forbidden includes:\n" << Describe(violations);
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
        {"pitch/CapController.cpp", "match/GameDirector.h", true},
        {"match/GameScene.cpp", "cards/AbilityBase.h", true},
        // Nobody includes the program's main, the tests or the benchmarks; tests include anything.
        {"core/GameScenes.cpp", "app/main.cpp", false},
        {"core/GameScenes.cpp", "tests/support/EngineFixture.h", false},
        {"app/main.cpp", "services/webservice/EmbeddedServer.h", true},
        {"tests/core/GameCoreFixture.h", "services/webservice/WebService.h", true},
        {"core/GameManager.cpp", "GameManager.h", false},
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

    const auto violations =
        include_rules::CheckTree(root.path(), {{"services/webservice/Config.cpp", "core/GameManager.h"}});
    ASSERT_EQ(violations.size(), 2u) << Describe(violations);
    EXPECT_EQ(violations[0].file, "core/GameManager.cpp");
    EXPECT_EQ(violations[0].line, 4);
    EXPECT_EQ(violations[0].include, "match/NetworkDirector.h");
    EXPECT_EQ(violations[1].file, "core/Relative.cpp");

    EXPECT_EQ(include_rules::CheckTree(root.path()).size(), 3u) << "without the allowed line";
    const auto stale = include_rules::StaleEntries(
        root.path(), {{"services/webservice/Config.cpp", "core/GameManager.h"}, {"core/Gone.cpp", "x/Y.h"}});
    ASSERT_EQ(stale.size(), 1u);
    EXPECT_EQ(stale[0].file, "core/Gone.cpp");
}

}  // namespace
