// The new-stadium popup as the match tab's chain opens it: the previous stadium first, the new one at the
// scripted action with the stadium-change event, the unlock notice, and at stadium 4 the content packs'
// download, with the close button only once the packs are in or their download has failed.
#include <gtest/gtest.h>

#include <mutex>

#include "core/AssetBundleDirector.h"
#include "core/EventsManager.h"
#include "core/StartupHooks.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "leagues/PanelNewStadium.h"
#include "leagues/StadiumItem.h"
#include "platform/Crypto.h"
#include "platform/Paths.h"
#include "tests/core/WebTestSupport.h"
#include "tests/leagues/ArenaFixture.h"
#include "tests/support/Gate.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace arena_test {
namespace {

// Opens the popup against a local server that hands out two small content packs, and steps frames
// to check what is visible when. The version data carries the hashes of the two pack texts, and a
// text that does not match its hash counts as a failed download. The gate holds back the stadium
// pack, so a test decides whether the popup's scripted steps or the download ends first. Requests,
// error texts and stadium changes are recorded along the way. Reach places the player and opens
// the popup, and the frames run after that move everything on.
const char* kCharacters = R"({"bundle": "characters", "assets": {
  "Character_022": {"template": "Characters/Character_000"}}})";
const char* kStadiums = R"({"bundle": "stadiums", "assets": {
  "Stadium_04": {"template": "Stadiums/Stadium_00"}}})";

// The hash is taken over the exact bytes, so changing as much as a space in a served pack without
// hashing it again makes its download fail.
std::string Sha(const std::string& text) {
    return platform::Crypto::Hex(platform::Crypto::Sha256(text));
}

// Seconds from the popup's show to its last step.
constexpr double kSteps = 5.0;

class NewStadiumTest : public ArenaTest {
  protected:
    void SetUp() override {
        ArenaTest::SetUp();
        platform::DataFolder::SetDataFolder(folder.path());
        bundles = engine::GameObject::Create("AssetBundleDirector")->AddComponent<AssetBundleDirector>();
        // The packs start out as loaded; reaching stadium 4 is what sets this back to false until
        // the download is done.
        bundles->isBundlesLoaded = true;
        server = std::make_unique<web_test::ScriptedServer>([this](const httplib::Request& request, int) {
            // The wait comes before the lock, as a handler waiting with the mutex held would block
            // Requested() in the test. It also comes before the path is recorded, so a held
            // request is not in the list yet.
            if (request.path == "/bundles/stadiums") gate.Wait();
            std::lock_guard lock(mutex);
            requested.push_back(request.path);
            if (request.path == "/bundles/characters")
                return web_test::ScriptedServer::Reply{200, kCharacters};
            // Serves the member and not the constant, so a test can swap the text while the
            // published hash stays that of kStadiums.
            if (request.path == "/bundles/stadiums") return web_test::ScriptedServer::Reply{200, stadiums};
            return web_test::ScriptedServer::Reply{404, ""};
        });
        version->assetbundleAndroid = server->Url("bundles");
        version->hashBundleCharacters = Sha(kCharacters);
        version->hashBundleStadiums = Sha(kStadiums);
        OpenMenu();
        core::Messages().showMessage1Button = [this](const std::string&, const std::string& text,
                                                     const std::string&, std::function<void()>) {
            errors.push_back(text);
            return true;
        };
        EventsManager::OnChangeStadium.Add(this, "count",
                                           [this](int32_t stadium, int32_t) { changes.push_back(stadium); });
    }
    void TearDown() override {
        // The event outlives the test and its handler captures this object, so the handler is
        // removed under the same owner and name it was added with.
        EventsManager::OnChangeStadium.Remove(this, "count");
        // A handler may still be waiting at the gate; stopping the server first could wait for it
        // without end.
        gate.Open();
        // The server is declared before the gate, the mutex and the list its handler uses, so by
        // default it would be destroyed after them. It is therefore stopped here, while they still
        // exist.
        server.reset();
        ArenaTest::TearDown();
    }

    // The chain's step: the stadium is reached and the popup opens.
    PanelNewStadium* Reach(int32_t stadium) {
        PlaceAt(stadium, -1);
        PanelNewStadium* popup = PanelNewStadium::Instance();
        // Without a popup instance nothing is opened and null is returned, which the tests assert
        // against before going on.
        if (popup) popup->Open();
        return popup;
    }
    std::vector<std::string> Requested() {
        std::lock_guard lock(mutex);
        return requested;
    }
    // Looks at the whole chain of parents, so an active button inside a hidden container does not
    // count as shown.
    static bool Shown(const engine::GameObject* go) { return go->activeInHierarchy(); }

    AssetBundleDirector* bundles = nullptr;
    std::unique_ptr<web_test::ScriptedServer> server;
    testing_support::Gate gate;
    std::mutex mutex;
    std::vector<std::string> requested;
    std::string stadiums = kStadiums;
    std::vector<std::string> errors;
    std::vector<int32_t> changes;
};

TEST_F(NewStadiumTest, TheNewStadiumComesAtTheScriptedActionWithOneStadiumChange) {
    struct Case {
        int32_t stadium;
        float unlockAlpha;
    };
    // No download is expected, but an open gate lets a mistaken request for the stadium pack
    // through to be recorded instead of hanging.
    gate.Open();
    // Both stadiums go through the same menu one after the other, so the second round also shows
    // that a closed popup can open again with fresh contents.
    for (const Case c : {Case{2, 1.0f}, Case{5, 0.0f}}) {
        SCOPED_TRACE("stadium " + std::to_string(c.stadium));
        changes.clear();
        PanelNewStadium* popup = Reach(c.stadium);
        ASSERT_NE(popup, nullptr);
        Run(0.1);
        ASSERT_TRUE(popup->isShowing);
        // The previous stadium, darkened, without name or cards.
        StadiumItem& item = *popup->stadiumItem;
        // For stadium 2 the popup opens on 1 and moves to 2 during the steps.
        EXPECT_EQ(item.idStadium(), c.stadium - 1);
        EXPECT_EQ(item.iconStadium->color(), engine::Color::black());
        EXPECT_TRUE(item.labName->text().empty());
        EXPECT_TRUE(item.listCardsUnlocks.empty());
        EXPECT_TRUE(changes.empty()) << "nothing changes at open";

        Run(kSteps);
        // Comparing the whole list catches a second event as well as a wrong stadium.
        EXPECT_EQ(changes, std::vector<int32_t>{c.stadium});
        EXPECT_EQ(item.idStadium(), c.stadium);
        EXPECT_EQ(item.iconStadium->color(), engine::Color::white());
        EXPECT_TRUE(item.backPanel->activeSelf());
        EXPECT_EQ(item.listCardsUnlocks.size(), 2u);
        EXPECT_FLOAT_EQ(popup->labUnlock->alpha(), c.unlockAlpha) << "the last stadium unlocks nothing";
        EXPECT_TRUE(Shown(popup->buttonClose.get()));
        EXPECT_FALSE(Shown(popup->containerDownload->gameObject()));

        popup->Close();
        Run(1.0);
        EXPECT_FALSE(popup->isShowing);
    }
    EXPECT_TRUE(Requested().empty()) << "only stadium 4 downloads";
}

TEST_F(NewStadiumTest, AtStadiumFourTheCloseButtonWaitsForThePacks) {
    PanelNewStadium* popup = Reach(PanelNewStadium::kDownloadStadium);
    ASSERT_NE(popup, nullptr);
    // The steps end while the second pack is held back: the progress shows, the close button does not.
    ASSERT_TRUE(FramesUntil([&] { return Requested().size() == 1; }));
    Run(kSteps);
    EXPECT_EQ(changes.size(), 1u);
    // By now the steps are over, so only the missing pack can be keeping the close button away.
    EXPECT_TRUE(Shown(popup->containerDownload->gameObject()));
    EXPECT_FALSE(Shown(popup->buttonClose.get()));
    EXPECT_FALSE(bundles->isBundlesLoaded);
    // One of the two packs is in: 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(popup->progressDownload->value(), 0.5f);
    popup->GoToOffer();
    EXPECT_TRUE(popup->isShowing) << "the offer waits for the packs";

    gate.Open();
    ASSERT_TRUE(FramesUntil([&] { return bundles->isBundlesLoaded; }));
    // Gives the progress display time to fade; it is checked by its alpha here, not by being
    // switched off.
    Run(0.5);
    EXPECT_TRUE(Shown(popup->buttonClose.get()));
    EXPECT_FLOAT_EQ(popup->progressDownload->value(), 1.0f);
    EXPECT_FLOAT_EQ(popup->containerDownload->alpha(), 0.0f);
    EXPECT_TRUE(errors.empty());
}

// The close button needs both the end of the steps and the packs. Here the packs come first, so
// their arrival alone must not show it.
TEST_F(NewStadiumTest, PacksInBeforeTheStepsEndMakeTheCloseButtonTheLastStep) {
    gate.Open();
    PanelNewStadium* popup = Reach(PanelNewStadium::kDownloadStadium);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return bundles->isBundlesLoaded; }));
    EXPECT_TRUE(popup->isSpecialMoves) << "the packs came in while the steps ran";
    EXPECT_FALSE(Shown(popup->buttonClose.get()));
    Run(kSteps);
    EXPECT_TRUE(Shown(popup->buttonClose.get()));
    // With the packs already in, the last step has no progress left to show and the container
    // stays hidden.
    EXPECT_FALSE(Shown(popup->containerDownload->gameObject()));
}

TEST_F(NewStadiumTest, ATamperedPackEndsInTheErrorWithTheCloseButtonShown) {
    // Set before the popup opens, since opening it starts the download. The published hash still
    // belongs to the original text, so this one is refused.
    stadiums = R"({"bundle": "stadiums", "assets": {"Stadium_04": {"template": "Stadiums/Evil"}}})";
    gate.Open();
    PanelNewStadium* popup = Reach(PanelNewStadium::kDownloadStadium);
    ASSERT_NE(popup, nullptr);
    // Waits for the failure flag, as isBundlesLoaded stays false and could not end the wait.
    ASSERT_TRUE(FramesUntil([&] { return bundles->hasFailed; }));
    Run(0.5);
    EXPECT_FALSE(bundles->isBundlesLoaded);
    EXPECT_EQ(errors.size(), 1u);
    // After a failure the button must come although the packs are missing, or the player could not
    // leave the popup.
    EXPECT_TRUE(Shown(popup->buttonClose.get()));
    popup->Close();
    Run(1.0);
    EXPECT_FALSE(popup->isShowing);
}

}  // namespace
}  // namespace arena_test
