// The player profile screen: what it shows of another player's record, its two forms (from a friend or
// ranking row, from the club member list), the back key, the committed look, and the whole path from a
// tapped row through the local web service to the open screen.
//
// To regenerate the golden image after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/social_tests --gtest_filter='*Golden*'
// then look at tests/social/golden/player_profile.png before committing it.
#include "social/PanelProfileClub.h"

#include <gtest/gtest.h>

#include "core/PlayerManagerFacebook.h"
#include "core/UpdateManager.h"
#include "engine/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/KeyInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "menu/MenuDirector.h"
#include "social/CrestCustomizer.h"
#include "social/InstallSocialHooks.h"
#include "tests/core/PanelFixture.h"
#include "tests/core/ProfileFixture.h"
#include "tests/support/GoldenImage.h"
#include "ui/AndroidBack.h"

namespace {

using profile_test::Json;

const std::string kGolden = std::string(KICKVALE_TEST_DIR) + "/social/golden/player_profile.png";

// Another player's record as the profile screen gets it.
const char* kFriend = R"({"idplayers":31,"nickname":"Marta","guid":"QX7PZ2","cups":845,"level":7,
    "stadium":3,"stats_matchs_wins":42,"stats_matchs_wins_3_goals":5,"stats_goal_favor":118,"max_cups":902,
    "current_club":4,"current_club_role":2,"clubManager":{"club":{"idclubs":4,"name":"Harbour Lions"}},
    "deckselected":0,"listCardsSlots":[{"listCards":[1,2,3,4,5,8,20,22]}],
    "cardsManager":{"listCards":[{"idCard":0},{"idCard":1},{"idCard":2},{"idCard":5}]}})";

// The menu's UI camera on a portrait UI root, the game manager, the back-key list and the texts.
class ProfileScreenTest : public profile_test::ProfileTest {
  protected:
    engine::EngineConfig Config() override { return panels_test::PortraitScreen(); }
    void SetUp() override {
        ProfileTest::SetUp();
        engine->AddSystem<engine::UISystem>();
        engine->AddSystem<engine::TweenSystem>();
        engine::UIResources::LoadAll(std::string(KICKVALE_DATA_DIR) + "/ui");
        InstallSocialHooks();
        data.listCards.resize(41);  // card ids 0 to 40, costing 1 to 5 elixir
        for (size_t i = 1; i < data.listCards.size(); ++i) data.listCards[i].costElixir = int32_t(i % 5) + 1;
    }
    // The persistent objects and a stand-in menu scene; `language` picks the texts.
    void MakeMenu(const char* language = "en") {
        MakePlayer();
        prefs->SetString(GameManager::kKeyCurrentLanguage, language);
        GameManager::Instance()->ActiveLanguage();
        GameManager::Instance()->gameObject()->AddComponent<AndroidBack>();
        GameManager::Instance()->gameObject()->AddComponent<UpdateManager>();
        panels_test::MakeMenuCamera();
        Frame();
    }
    PlayerManagerFacebook* MakeRecord(const std::string& json) {
        auto* record = engine::GameObject::Create("Row")->AddComponent<PlayerManagerFacebook>();
        EXPECT_TRUE(record->LoadJson(json).Ok());
        return record;
    }
    static std::string Text(const engine::Ref<engine::UILabel>& label) {
        return label ? label->text() : "<none>";
    }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) Frame(0.05);
    }
};

}  // namespace

TEST_F(ProfileScreenTest, AFriendsProfileShowsItsRecordAndClub) {
    MakeMenu();
    PlayerManagerFacebook* record = MakeRecord(kFriend);
    PanelProfileClub* screen = PanelProfileClub::Instance();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(PanelProfileClub::Instance(), screen);
    EXPECT_EQ(screen->gameObject()->parent(), MenuDirector::Instance()->cameraUI.get());

    screen->Setup(false, *record);
    Run(0.5);
    EXPECT_TRUE(screen->isShowing);
    EXPECT_EQ(Text(screen->labPlayer), "Marta");
    EXPECT_EQ(Text(screen->labNumCups), "845");
    EXPECT_EQ(Text(screen->labLevel), "7");
    EXPECT_EQ(Text(screen->labStadium), "Desert Bowl");
    EXPECT_EQ(Text(screen->labWins), "42");
    EXPECT_EQ(Text(screen->labWins3Goals), "118");  // goals scored, not wins by three goals
    EXPECT_EQ(Text(screen->labMaxCups), "902");
    EXPECT_EQ(Text(screen->labFounded), "3 / 40");
    EXPECT_EQ(Text(screen->labAverageCost), "Average elixir cost 2.9");  // 23 elixir in 8 cards
    EXPECT_EQ(Text(screen->labClubName), "Harbour Lions");
    EXPECT_FALSE(screen->labID->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(screen->containerClubs));
    EXPECT_FALSE(Shown(screen->containerButtons));
    EXPECT_EQ(screen->playerData.get(), record);

    // The back key closes it.
    engine::KeyInput::Press("escape");
    Run(0.6);
    EXPECT_FALSE(screen->isShowing);
    EXPECT_TRUE(AndroidBack::Instance()->listActions.empty());
}

TEST_F(ProfileScreenTest, TheTwoFormsShowTheClubOrTheMembersRank) {
    MakeMenu("es");
    struct Case {
        const char* what;
        bool isPlayerClub;
        const char* change;
        const char* clubName;
        const char* role;
    } cases[] = {
        {"friend in a club", false, "{}", "Harbour Lions", nullptr},
        {"friend in no club", false, R"({"current_club":-1})", "Sin club", nullptr},
        {"club member, vice-president", true, "{}", nullptr, "Vicepresidente"},
        {"club member, member", true, R"({"current_club_role":4})", nullptr, "Miembro"},
    };
    for (const Case& c : cases) {
        PlayerManagerFacebook* record = MakeRecord(kFriend);
        ASSERT_TRUE(record->LoadJson(c.change).Ok());
        PanelProfileClub* screen = PanelProfileClub::Instance();
        screen->Setup(c.isPlayerClub, *record);
        EXPECT_EQ(Shown(screen->containerClubs), !c.isPlayerClub) << c.what;
        EXPECT_EQ(Shown(screen->containerButtons), c.isPlayerClub) << c.what;
        if (c.clubName) EXPECT_EQ(Text(screen->labClubName), c.clubName) << c.what;
        if (c.role) EXPECT_EQ(Text(screen->labRole), c.role) << c.what;
        EXPECT_EQ(Text(screen->labStadium), "Estadio del desierto") << c.what;
        EXPECT_FALSE(screen->canPromote || screen->canKick || screen->canDemote) << c.what;
        screen->OnClose();
        Run(0.6);
        engine::GameObject::Destroy(record->gameObject());
    }
}

// A tapped ranking row loads the player from the local web service; the screen opens with the answer,
// which carries nothing of the other player's accounts.
TEST_F(ProfileScreenTest, ATappedRowOpensTheScreenWithThePlayerFromTheService) {
    StartService();
    int64_t id = 0;
    {
        auto lock = server->service().store().Lock();
        Json stored = Json::parse(kFriend);
        stored["googleaccount"] = "g-31-secret";
        stored["iosaccount"] = "i-31-secret";
        stored["facebookaccount"] = "fb-31";
        stored["mailsManager"] = {
            {"listMails", Json::array({{{"idmail", 5}, {"type", 0}, {"amount", 100}}})}};
        stored["offersManager"] = {{"listOffers", Json::array({{{"idOffer", 3}}})}};
        auto made = server->service().store().CreatePlayer(stored);
        ASSERT_TRUE(made.Ok());
        id = made.Value();
    }
    MakeMenu();
    auto* row = engine::GameObject::Create("RankRow")->AddComponent<PlayerManagerFacebook>();
    row->ShowProfile(static_cast<int32_t>(id), false);
    PanelProfileClub* screen = PanelProfileClub::Instance();
    ASSERT_TRUE(PumpUntil([&] { return screen && screen->isShowing; }));
    EXPECT_EQ(Text(screen->labPlayer), "Marta");
    EXPECT_EQ(Text(screen->labNumCups), "845");
    EXPECT_EQ(screen->playerData.get(), row);
    EXPECT_TRUE(row->googleaccount.empty());
    EXPECT_TRUE(row->iosaccount.empty());
    EXPECT_TRUE(row->facebookaccount.empty());
    EXPECT_TRUE(row->guid.empty());
    EXPECT_TRUE(row->mailsManager.listMails.empty());
    EXPECT_TRUE(row->offersManager["listOffers"].empty());
    // What the screen does show of it: the club's name and crest, the deck and the best cards.
    EXPECT_EQ(Text(screen->labClubName), "Harbour Lions");
    EXPECT_EQ(screen->crestCustomizer->Crest, "ClubCrestBack00");
}

// The rank block opened from the club member list: the promote and kick-or-demote buttons by the ranks
// of the viewer and the member, for a member of the viewer's own club.
TEST_F(ProfileScreenTest, RankActionsFollowTheRanksOfViewerAndMember) {
    MakeMenu();
    using R = Structs::ClubRoles;
    player->idplayers = 10;
    player->current_club = 4;
    struct Case {
        R me;
        R member;
        const char* shown;  // P promote, K kick, D demote
    } cases[] = {
        {R::President, R::Vicepresident, "PD"},
        {R::President, R::Member, "PK"},
        {R::Vicepresident, R::Vicepresident, ""},
        {R::Vicepresident, R::Honorary, "PD"},
        {R::Vicepresident, R::Member, "PK"},
        {R::Honorary, R::Member, ""},
        {R::Member, R::Honorary, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.me) << " on " << int(c.member));
        player->currentClubRole(c.me);
        PlayerManagerFacebook* record = MakeRecord(kFriend);
        record->currentClubRole(c.member);
        PanelProfileClub* screen = PanelProfileClub::Instance();
        screen->Setup(true, *record);
        std::string shown;
        if (Shown(screen->buttonPromote->gameObject())) shown += "P";
        if (Shown(screen->buttonKickDemote->gameObject()))
            shown += Text(screen->labKickDemote) == "Kick out" ? "K" : "D";
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(screen->canPromote, shown.find('P') != std::string::npos);
        EXPECT_EQ(screen->canKick, shown.find('K') != std::string::npos);
        EXPECT_EQ(screen->canDemote, shown.find('D') != std::string::npos);
        screen->OnClose();
        Run(0.6);
    }
    // One's own row, and a member of another club: no actions.
    player->currentClubRole(R::President);
    for (const char* change : {R"({"idplayers":10})", R"({"current_club":5})"}) {
        SCOPED_TRACE(change);
        PlayerManagerFacebook* record = MakeRecord(kFriend);
        ASSERT_TRUE(record->LoadJson(change).Ok());
        record->currentClubRole(R::Member);
        PanelProfileClub::Instance()->Setup(true, *record);
        EXPECT_FALSE(Shown(PanelProfileClub::Instance()->buttonPromote->gameObject()));
        EXPECT_FALSE(Shown(PanelProfileClub::Instance()->buttonKickDemote->gameObject()));
        PanelProfileClub::Instance()->OnClose();
        Run(0.6);
    }
}

TEST_F(ProfileScreenTest, AFriendsClubCrestOrTheNoClubBackground) {
    MakeMenu();
    PlayerManagerFacebook* record = MakeRecord(kFriend);
    ASSERT_TRUE(record
                    ->LoadJson(R"({"clubManager":{"club":{"idclubs":4,"name":"Harbour Lions","idShape":2,
        "idColorShape":3,"idPattern":1,"idColorPattern":5,"idForeground":4}}})")
                    .Ok());
    PanelProfileClub* screen = PanelProfileClub::Instance();
    screen->Setup(false, *record);
    EXPECT_EQ(screen->crestCustomizer->Crest, "ClubCrestBack02");
    EXPECT_EQ(screen->crestCustomizer->Pattern, "ClubCrestPattern01");
    EXPECT_EQ(screen->crestCustomizer->Sticker, "ClubCrestSticker04");
    EXPECT_FALSE(Shown(screen->containerButtons.get()));
    ASSERT_TRUE(record->LoadJson(R"({"current_club":-1})").Ok());
    screen->Setup(false, *record);
    EXPECT_EQ(screen->crestCustomizer->Crest, "ClubCrestBackNone");
}

TEST_F(ProfileScreenTest, GoldenImage) {
    MakeMenu();
    PlayerManagerFacebook* record = MakeRecord(kFriend);
    PanelProfileClub::Instance()->Setup(false, *record);
    Run(0.6);
    testing_support::ExpectScreenMatchesGolden(*engine, 360, 640, kGolden);
}
