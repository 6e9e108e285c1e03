/*
 * Runs the routine that fetches the characters and stadiums packs against a local scripted HTTP
 * server. Run sets the player's highest stadium and drives the routine until it ends; the tests
 * then look at the requests the server received, the files kept, the messages shown and the paths
 * the director hands out. A pack is accepted only if its hash matches and its content is well
 * formed, and an accepted one stays on disk for later runs. A failure ends in a message whose
 * button restarts the loading.
 */
#include "core/AssetBundleDirector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

#include "core/CorvathUtils.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/NetworkHooks.h"
#include "core/PlayerManager.h"
#include "core/StartupHooks.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/SpriteRenderer.h"
#include "platform/Crypto.h"
#include "platform/Paths.h"
#include "platform/PersistentFiles.h"
#include "platform/Preferences.h"
#include "tests/core/WebTestSupport.h"

namespace {

using web_test::ScriptedServer;

// The color is written as hex pairs, so the final 80 becomes blue 128/255. The name under "bundle"
// has to be that of the pack asked for, or the pack is refused.
const char* kCharacters = R"({"bundle": "characters", "assets": {
  "Character_022": {"template": "Characters/Character_000", "sprite": "Character22", "size": [3, 2],
                    "color": "#204080"}}})";
const char* kStadiums = R"({"bundle": "stadiums", "assets": {
  "Stadium_04": {"template": "Stadiums/Stadium_00", "parts": {"Court": {"sprite": "Grass04"}}}}})";

std::string Sha(const std::string& text) {
    return platform::Crypto::Hex(platform::Crypto::Sha256(text));
}

// Builds all the templates registered below, so a sprite name other than Model or Grass shows that
// a pack dressed the object. Parts of a pack are matched by child name, which is why the child is
// called Court.
void BuildModel(engine::GameObject& root) {
    root.AddComponent<engine::SpriteRenderer>()->spriteName = "Model";
    engine::GameObject::Create("Court", &root)->AddComponent<engine::SpriteRenderer>()->spriteName = "Grass";
}

// A routine owner, as the loading scene's director is.
class Runner : public engine::Component {};

class AssetBundleDirectorTest : public web_test::WebTest {
  protected:
    void SetUp() override {
        WebTest::SetUp();
        prefs = std::make_unique<platform::Preferences>(folder.path() + "/prefs.db");
        platform::Preferences::SetCurrent(prefs.get());
        platform::DataFolder::SetDataFolder(folder.path());
        for (const char* path : {"Characters/Character_000", "Characters/Character_007",
                                 "Stadiums/Stadium_00", "Stadiums/Stadium_03"})
            engine::Resources::RegisterTemplate(path, &BuildModel);
        auto* object = engine::GameObject::Create("GameManager");
        gm = object->AddComponent<GameManager>();
        version = object->AddComponent<GameVersionManager>();
        profile = object->AddComponent<PlayerManager>();
        // Owns the download routine apart from the game manager, whose routines are stopped when a
        // download fails.
        runner = engine::GameObject::Create("Runner")->AddComponent<Runner>();
        director = engine::GameObject::Create("AssetBundleDirector")->AddComponent<AssetBundleDirector>();
        // Texts show as their keys.
        CorvathUtils::SetTextLookup([](std::string_view key) { return std::string(key); });
        // Keeps the button's action instead of running it, so a test can check the state behind
        // the message before pressing.
        core::Messages().showMessage1Button = [this](const std::string& title, const std::string& text,
                                                     const std::string& button,
                                                     std::function<void()> onclick) {
            messages.push_back(title + "|" + text + "|" + button);
            buttons.push_back(std::move(onclick));
            return true;
        };
        core::Network().reconnect = [this] {
            ++restarts;
            return true;
        };
        Frame();
        version->versionBundleCharacters = 3;
        version->versionBundleStadiums = 5;
        characters = kCharacters;
        stadiums = kStadiums;
        // The hash covers the exact bytes served; a test that changes a body later must also renew
        // it, or the pack fails its check.
        version->hashBundleCharacters = Sha(characters);
        version->hashBundleStadiums = Sha(stadiums);
        // Bodies and statuses are read at each request, so a test can change them between runs
        // without a new server.
        server = std::make_unique<ScriptedServer>([this](const httplib::Request& request, int) {
            std::lock_guard lock(mutex);
            requested.push_back(request.path);
            if (request.path == "/bundles/characters")
                return ScriptedServer::Reply{charactersStatus, characters};
            if (request.path == "/bundles/stadiums") return ScriptedServer::Reply{stadiumsStatus, stadiums};
            return ScriptedServer::Reply{404, ""};
        });
        // The pack's name is added to this base, which gives paths such as /bundles/characters.
        version->assetbundleAndroid = server->Url("bundles");
    }
    void TearDown() override {
        // The server has to go first: its handler captures this fixture, and the bodies, statuses
        // and request list are declared after it, so plain member destruction would take them away
        // while the server still exists.
        server.reset();
        WebTest::TearDown();
    }

    // Runs the download routine until it ends (loaded, or the error message).
    void Run(int maxStadium) {
        profile->max_stadium = maxStadium;
        // Messages and progress start empty for each run, but requests and buttons do not, so the
        // request counts in the tests are totals over their runs.
        messages.clear();
        progress.clear();
        engine::RoutineHandle run = runner->StartRoutine(director->Initialize());
        // A failed ASSERT leaves only this helper, not the test that called it, so callers check
        // isBundlesLoaded themselves.
        ASSERT_TRUE(PumpUntil(
            [&] {
                progress.push_back(director->currentProgress);
                return !run.IsRunning();
            },
            1.0 / 30.0));
    }
    std::vector<std::string> Requested() {
        std::lock_guard lock(mutex);
        return requested;
    }

    testing_support::TempFolder folder;
    std::unique_ptr<platform::Preferences> prefs;
    GameManager* gm = nullptr;
    GameVersionManager* version = nullptr;
    PlayerManager* profile = nullptr;
    Runner* runner = nullptr;
    AssetBundleDirector* director = nullptr;
    std::unique_ptr<ScriptedServer> server;
    std::mutex mutex;
    std::string characters;
    std::string stadiums;
    int charactersStatus = 200;
    int stadiumsStatus = 200;
    std::vector<std::string> requested;
    std::vector<std::string> messages;
    std::vector<std::function<void()>> buttons;
    std::vector<float> progress;
    int restarts = 0;
};

// Stadium ids start at 0, so the fifth is id 4. With 3 the run still counts as loaded, without one
// request, and asking for character 17 then gives no path and logs an error.
TEST_F(AssetBundleDirectorTest, BelowTheFifthStadiumNothingIsDownloaded) {
    Run(3);
    EXPECT_TRUE(director->isBundlesLoaded);
    EXPECT_TRUE(Requested().empty());
    engine::LogCapture log;
    EXPECT_EQ(director->LoadCharacter(17), std::nullopt);
    EXPECT_TRUE(log.ContainsError("Character_017"));
}

TEST_F(AssetBundleDirectorTest, FromTheFifthStadiumBothPacksComeInAndTheirAssetsAreDressed) {
    Run(4);
    ASSERT_TRUE(director->isBundlesLoaded);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Requested(), (std::vector<std::string>{"/bundles/characters", "/bundles/stadiums"}));
    EXPECT_FLOAT_EQ(director->currentProgress, 2.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end())) << "the progress runs 0 to 1, then 1 to 2";

    // Shipped ids by their fixed path, the others from the packs.
    EXPECT_EQ(director->LoadCharacter(7), "Characters/Character_007");
    EXPECT_EQ(director->LoadCharacter(22), "Bundles/characters/Character_022");
    EXPECT_EQ(director->LoadStadium(3), "Stadiums/Stadium_03");
    EXPECT_EQ(director->LoadStadium(4), "Bundles/stadiums/Stadium_04");
    EXPECT_EQ(director->LoadCharacter(16), std::nullopt) << "shipped, but this test ships no template for it";

    engine::GameObject* model = engine::Resources::Instantiate(director->LoadCharacter(22).value_or(""));
    ASSERT_NE(model, nullptr);
    auto* sprite = model->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->spriteName, "Character22");
    EXPECT_FLOAT_EQ(sprite->size.x, 3.0f);
    EXPECT_FLOAT_EQ(sprite->color.b, 128.0f / 255.0f);

    engine::GameObject* stadium = engine::Resources::Instantiate(director->LoadStadium(4).value_or(""));
    ASSERT_NE(stadium, nullptr);
    EXPECT_EQ(stadium->GetComponent<engine::SpriteRenderer>()->spriteName, "Model");
    EXPECT_EQ(stadium->FindChild("Court")->GetComponent<engine::SpriteRenderer>()->spriteName, "Grass04");
}

// The request totals trace the decisions: 2 after the first run, still 2 after the second, 3 once
// the version goes from 5 to 6, and 4 once the kept characters file is spoiled. File names carry
// the version, so the new stadiums pack lands in stadiums_6 and stadiums_5 is removed.
TEST_F(AssetBundleDirectorTest, AKeptPackOfTheSameVersionAndHashIsNotDownloadedAgain) {
    Run(4);
    ASSERT_TRUE(director->isBundlesLoaded);
    Run(4);
    ASSERT_TRUE(director->isBundlesLoaded);
    EXPECT_EQ(Requested().size(), 2u);

    // A new version of the stadiums pack is downloaded and replaces the kept one.
    version->versionBundleStadiums = 6;
    Run(4);
    ASSERT_TRUE(director->isBundlesLoaded);
    EXPECT_EQ(Requested().size(), 3u);
    const platform::PersistentFiles files;
    EXPECT_TRUE(files.Exists("Bundles/stadiums_6"));
    EXPECT_FALSE(files.Exists("Bundles/stadiums_5"));

    // A kept copy that no longer matches the hash is fetched again.
    ASSERT_TRUE(files.Write("Bundles/characters_3", "tampered"));
    Run(4);
    ASSERT_TRUE(director->isBundlesLoaded);
    EXPECT_EQ(Requested().size(), 4u);
}

struct FailureCase {
    const char* name;
    int charactersStatus;
    int stadiumsStatus;
    const char* charactersBody;  // null: the good pack
    bool noHash;
    bool stadiumsHashWrong;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class AssetBundleFailureTest : public AssetBundleDirectorTest,
                               public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AssetBundleFailureTest, ShowsTheErrorWhoseButtonRestartsTheLoading) {
    const FailureCase& c = GetParam();
    charactersStatus = c.charactersStatus;
    stadiumsStatus = c.stadiumsStatus;
    // The hash is renewed for the replaced body, so these rows get past the hash check and fail on
    // the content.
    if (c.charactersBody) {
        characters = c.charactersBody;
        version->hashBundleCharacters = Sha(characters);
    }
    if (c.noHash) version->hashBundleCharacters.clear();
    // An extra space keeps the JSON valid but changes its bytes, so it is the hash check that has
    // to refuse the pack.
    if (c.stadiumsHashWrong) stadiums += " ";
    bool gmRoutineRan = true;
    // Has no end of its own, so it stops running only when something stops it from outside.
    auto forever = [](bool& flag) -> engine::Routine {
        for (;;) co_await engine::NextFrame();
        flag = false;
    };
    engine::RoutineHandle onManager = gm->StartRoutine(forever(gmRoutineRan));
    Run(4);
    EXPECT_FALSE(director->isBundlesLoaded);
    EXPECT_EQ(messages, (std::vector<std::string>{"TiendaErrorTitulo|ErrorDownloadBundle|ButtonOK"}));
    EXPECT_FALSE(onManager.IsRunning()) << "the routines of the game manager are stopped";
    ASSERT_EQ(buttons.size(), 1u);
    buttons[0]();
    EXPECT_EQ(restarts, 1);
    // Nothing that failed its check is kept.
    const platform::PersistentFiles files;
    // This also holds in the rows where the characters pack is at fault and the stadiums pack is
    // good: when the first pack fails, the second is not kept either.
    EXPECT_FALSE(files.Exists("Bundles/stadiums_5"));
}

INSTANTIATE_TEST_SUITE_P(
    Packs, AssetBundleFailureTest,
    ::testing::Values(FailureCase{"CharactersDoNotDownload", 500, 200, nullptr, false, false},
                      FailureCase{"StadiumsDoNotDownload", 200, 404, nullptr, false, false},
                      FailureCase{"TamperedStadiums", 200, 200, nullptr, false, true},
                      FailureCase{"NoHashToCheckAgainst", 200, 200, nullptr, true, false},
                      FailureCase{"NotTheCharactersPack", 200, 200, R"({"bundle": "stadiums", "assets": {}})",
                                  false, false},
                      FailureCase{"AMistypedPart", 200, 200,
                                  R"({"bundle": "characters", "assets": {"Character_022": {
                                      "template": "Characters/Character_000", "parts": {"Court": {"color": 5}}}}})",
                                  false, false},
                      FailureCase{"AnAssetWithoutTemplate", 200, 200,
                                  R"({"bundle": "characters", "assets": {"Character_022": {"sprite": "x"}}})",
                                  false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A failed run leaves the characters pack loaded although isBundlesLoaded is false; the unloading
// is done by the next run.
TEST_F(AssetBundleDirectorTest, TheNextRunUnloadsWhatTheFailedOneHadLoaded) {
    stadiumsStatus = 503;
    Run(4);
    ASSERT_FALSE(director->isBundlesLoaded);
    ASSERT_TRUE(director->HasBundle(AssetBundleDirector::kCharactersBundle));
    // A Ref turns false once its object is destroyed, where a raw pointer would dangle and could
    // not be tested.
    engine::Ref<engine::GameObject> model =
        engine::Resources::Instantiate(director->LoadCharacter(22).value_or(""));
    ASSERT_TRUE(model);

    stadiumsStatus = 200;
    Run(4);
    EXPECT_TRUE(director->isBundlesLoaded);
    EXPECT_FALSE(model) << "objects made from the old packs go with them";
}

}  // namespace
