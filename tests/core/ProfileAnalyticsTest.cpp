// The profile's side of analytics: its properties stage the balances and counters every event sends,
// and a profile new to the device or a loaded one sends its own events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AnalyticsManager.h"
#include "core/EventSenderPlus.h"
#include "core/FirebaseManager.h"
#include "core/PersistentDataObject.h"
#include "core/RemoteConfigDefault.h"
#include "platform/LocalAnalyticsSdk.h"
#include "tests/core/ProfileFixture.h"
#include "tests/core/WebTestSupport.h"

namespace {

using INT_PARAMS = PersistentDataObject::INT_PARAMS;
using STRING_PARAMS = PersistentDataObject::STRING_PARAMS;

// Puts the analytics side next to the profile: one object carries FirebaseManager,
// AnalyticsManager and PersistentDataObject on top of a local SDK whose recorded events and user
// properties the tests read back. The base fixture's local web service is not started here; a test
// that needs answers sets up its own scripted server.
class ProfileAnalyticsTest : public profile_test::ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        platform::LocalAnalyticsSdk::Options options;
        // No test here creates this file, so the SDK finds no remote values on disk.
        options.remoteValuesFile = folder.path() + "/none.json";
        sdk = engine->AddSystem<platform::LocalAnalyticsSdk>(options);
        auto* object = engine::GameObject::Create("Analytics");
        firebase = object->AddComponent<FirebaseManager>();
        analytics = object->AddComponent<AnalyticsManager>();
        store = object->AddComponent<PersistentDataObject>();
        firebase->Init();
        // Initialisation finishes over the following frames, so it is awaited before the
        // parameters are staged. If the assertion fails, SetUp returns early and gtest skips the
        // test body.
        Frames(4);
        ASSERT_TRUE(firebase->analyticsIsInited);
        store->InitParameters();
    }
    // The base teardown runs while the scripted server still exists, the same order in which
    // ProfileTest drops its own server last.
    void TearDown() override {
        ProfileTest::TearDown();
        scripted.reset();
    }

    [[nodiscard]] std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : sdk->Events()) names.push_back(e.name);
        return names;
    }

    // Plain pointers to objects handed out by the engine and the game object; the fixture does not
    // delete them.
    platform::LocalAnalyticsSdk* sdk = nullptr;
    FirebaseManager* firebase = nullptr;
    AnalyticsManager* analytics = nullptr;
    PersistentDataObject* store = nullptr;
    std::unique_ptr<web_test::ScriptedServer> scripted;
};

// With no player id stored on the device, LoadUserInfo finishes at once, so the test pumps no
// frames before checking isUserLoaded.
TEST_F(ProfileAnalyticsTest, ANewDeviceProfileBecomesTheAnalyticsUserAndFillsTheDefaultGroup) {
    MakePlayer();
    player->LoadUserInfo();
    ASSERT_TRUE(player->isUserLoaded);
    EXPECT_EQ(sdk->UserId(), player->guid);
    EXPECT_EQ(EventNames(), std::vector<std::string>{"kickvale_first_open"});

    analytics->SocialAction("login");
    // Index 0 is the first-open event, so the social action is at index 1.
    ASSERT_EQ(sdk->Events().size(), 2u);
    std::vector<std::string> params;
    // Values go through ToText so that numbers and strings compare in one list. The order counts
    // as well: the default group comes first, then the event's own parameter.
    for (const auto& p : sdk->Events()[1].parameters)
        params.push_back(p.name + "=" + platform::ToText(p.value));
    EXPECT_EQ(params,
              (std::vector<std::string>{"balance_gold=100", "balance_gem=0", "balance_card=0",
                                        "balance_trophy=0", "progress_matches=0", "user_level=1",
                                        "kickvale_userID=" + player->guid, "social_action_id=login"}));
    EXPECT_EQ(store->GetString(STRING_PARAMS::missionSand), "Tutorial");
    EXPECT_EQ(store->GetString(STRING_PARAMS::league), "-1");
}

// Calls each setter directly, without loading a profile, and reads back what reached the parameter
// store.
TEST_F(ProfileAnalyticsTest, PropertiesMirrorTheirValues) {
    MakePlayer();
    player->pCoins(-5);
    player->pGems(30);
    player->pCups(-3);
    player->pStats_matchs_wins(4);
    player->pStats_matchs_loses(2);
    player->pStats_matchs_ties(1);
    player->pStats_goal_favor(11);
    player->pStats_goal_against(6);
    player->pLevel(5);
    player->pDivision(3);
    player->pSeason(2);
    // Coins are staged no lower than 0, so -5 becomes 0, while the cups below keep their negative
    // value of -3.
    EXPECT_EQ(store->GetInt(INT_PARAMS::balance_gold), 0);
    EXPECT_EQ(store->GetInt(INT_PARAMS::balance_gem), 30);
    EXPECT_EQ(store->GetInt(INT_PARAMS::balance_trophy), -3);
    EXPECT_EQ(store->GetInt(INT_PARAMS::progressVictory), 4);
    EXPECT_EQ(store->GetInt(INT_PARAMS::progressLose), 2);
    EXPECT_EQ(store->GetInt(INT_PARAMS::progressTie), 1);
    // Matches played are the sum of the three results: 4 wins + 2 losses + 1 tie = 7.
    EXPECT_EQ(store->GetInt(INT_PARAMS::progress_matches), 7);
    EXPECT_EQ(store->GetInt(INT_PARAMS::userXP), 7);
    EXPECT_EQ(store->GetInt(INT_PARAMS::progressGoalsInFavor), 11);
    EXPECT_EQ(store->GetInt(INT_PARAMS::progressGoalsAgainst), 6);
    EXPECT_EQ(store->GetInt(INT_PARAMS::user_level), 5);
    EXPECT_EQ(store->GetInt(INT_PARAMS::userScore), 5);
    EXPECT_EQ(store->GetString(STRING_PARAMS::division), "3");
    EXPECT_EQ(store->GetString(STRING_PARAMS::season), "2");

    struct Arena {
        int32_t stadium;
        const char* name;
    };
    // Stadium 0 has a name of its own, 2 and 5 become "Arena" plus the number, and 9 falls back to
    // the bare number. The fixture lists stadiums 0 to 4, so the name for 5 does not depend on
    // that list.
    for (Arena a : {Arena{0, "Tutorial"}, Arena{2, "Arena2"}, Arena{5, "Arena5"}, Arena{9, "9"}}) {
        player->pStadium(a.stadium);
        EXPECT_EQ(store->GetString(STRING_PARAMS::missionSand), a.name);
    }

    // The account goes to the SDK as a user property, not into the parameter store.
    player->pGoogleAccount("g-account");
    EXPECT_EQ(sdk->UserProperties().at("auth_id"), "g-account");
}

TEST_F(ProfileAnalyticsTest, TheCardCollectionStagesItsCountsByRarity) {
    using R = Structs::CardRarity;
    data.listCards.clear();
    for (R rarity : {R::Common, R::Common, R::Rare, R::Epic, R::Legendary, R::Rare}) {
        GameInfoManager::CardStats card;
        // The id is read before push_back, so it equals the card's index: 0 and 1 are common, 2
        // and 5 rare, 3 epic, 4 legendary.
        card.idCard = static_cast<int32_t>(data.listCards.size());
        card.cardRarity = rarity;
        data.listCards.push_back(card);
    }
    CardsManager collection;
    // Id 2 comes twice but counts once: the four different cards are 1 (common), 2 and 5 (rare)
    // and 3 (epic). Card 4 is not added, so the legendary count stays 0.
    for (int32_t id : {1, 2, 5, 3, 2}) collection.UpdateCard(CardPlayer(id, 1), false);
    EXPECT_EQ(store->GetInt(INT_PARAMS::balance_card), 4);
    EXPECT_EQ(store->GetInt(INT_PARAMS::resourceBalanceCommonCards), 1);
    EXPECT_EQ(store->GetInt(INT_PARAMS::resourceBalanceRareCards), 2);
    EXPECT_EQ(store->GetInt(INT_PARAMS::resourceBalanceEpicCards), 1);
    EXPECT_EQ(store->GetInt(INT_PARAMS::resourceBalanceLegendaryCards), 0);
}

TEST_F(ProfileAnalyticsTest, ALoadedProfileStagesItsOfferKeysAndSendsOffersShown) {
    // The server gives this one enciphered profile in answer to whatever path is asked.
    scripted = std::make_unique<web_test::ScriptedServer>([](const httplib::Request&, int) {
        return web_test::ScriptedServer::Reply{
            200, CryptManager::EncryptString(
                     R"({"idplayers":7,"isactive":1,"guid":"GUIDSEVEN","offersManager":{"listOffers":[)"
                     R"({"keyOffer":"week_1"},{"keyOffer":"pack_9"}]}})")};
    });
    // Must be set before MakePlayer, which copies baseUrl into the version manager.
    baseUrl = scripted->Url("");
    // A stored id makes LoadUserInfo ask the service for that player, so loading ends some frames
    // later and has to be pumped for.
    prefs->SetInt(PlayerManager::kKeyIdPlayer, 7);
    MakePlayer();
    player->LoadUserInfo();
    ASSERT_TRUE(PumpUntil([&] { return player->isUserLoaded; }));
    // Each key is followed by a comma, the last one too.
    EXPECT_EQ(store->GetString(STRING_PARAMS::offers_ids), "week_1,pack_9,");
    EXPECT_EQ(store->GetString(STRING_PARAMS::kickvale_userID), "GUIDSEVEN");
    EXPECT_EQ(sdk->UserId(), "GUIDSEVEN");
    // The same player as asked for: no first-open event.
    EXPECT_EQ(EventNames(), std::vector<std::string>{"offers_shown"});
}

TEST_F(ProfileAnalyticsTest, MovingUpAStadiumSendsTheStadiumChange) {
    MakePlayer();
    player->LoadUserInfo();
    // With the fixture's thresholds 0, 100 and 300, 150 cups reach stadium 1 but not stadium 2.
    player->pCups(150);
    player->pStats_matchs_wins(3);
    ASSERT_TRUE(player->CheckUpgradeStadium());
    EXPECT_EQ(store->GetString(STRING_PARAMS::stadium_id), "Stadium_1");
    ASSERT_EQ(EventNames().back(), "stadium_changed");
    // The event's own parameter follows the default group, so it is the last one.
    EXPECT_EQ(sdk->Events().back().parameters.back().name, "stadium_id");
    EXPECT_EQ(platform::ToText(sdk->Events().back().parameters.back().value), "Stadium_1");
}

}  // namespace
