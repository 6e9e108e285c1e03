// The player card of the match tab: the level bar, the career preview and its moves of career_claim, the
// next level's reward, the league frame, the picture and the mail badge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UIProgressBar.h"
#include "leagues/LeaguesManager.h"
#include "menu/MainPlayerInfo.h"
#include "pitch/FXBarFull.h"
#include "rewards/RewardCareerPlayer.h"
#include "social/FacebookDirector.h"
#include "tests/support/RewardsFixture.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace rewards_test {
namespace {

using Kind = Structs::CareerTypeReward;

// The fixture replaces the level and career tables with small known ones and builds only the card.
// Player puts the profile at a level, an experience and a career_claim; UpdateExp or Setup then
// makes the card read them, and later changes reach it through events. career_claim is the index
// in listCareer of the next step to claim, so 0 is the level 1 step and 7, the size of the list,
// means that all are claimed. UpdateExp does not only display: it can move career_claim and save
// it.
class PlayerCardTest : public RewardsTest {
  protected:
    void SetUp() override {
        RewardsTest::SetUp();
        data.economyStat.playerLevels.clear();
        // Each level needs 100 experience, so a bar or marker value is the experience divided by
        // 100: 30 gives 0.3.
        for (int32_t level = 1; level <= 13; ++level) data.economyStat.playerLevels.push_back({level, 100});
        // Levels 2 and 3 start with a step of their own; level 2 has one more at 40 and level 3 at 60.
        data.listCareer = {Step(1, 50, Kind::Coins),   Step(2, 0, Kind::Chest, 3), Step(2, 40, Kind::Gems),
                           Step(3, 0, Kind::Clubs),    Step(3, 60, Kind::Cards),   Step(4, 0, Kind::Leagues),
                           Step(13, 0, Kind::Chest, 8)};
        // The tables are in place before the card is created, so the card can read them from the
        // start.
        gameManager->gameInfoManager = &data;
        // Nothing is drawn: the card's widgets need no atlas or UI root to hold what they show.
        card = MainPlayerInfo::Create(engine::GameObject::Create("Tab"));
    }
    // A step with exp 0 is the start of its level, which the preview passes over and the
    // next-level icon looks for. idReward matters here for chests only, where 3 gives Chest03Icon.
    static GameInfoManager::Career Step(int32_t level, int32_t exp, Kind kind, int32_t idReward = 0) {
        GameInfoManager::Career step;
        step.level = level;
        step.exp = exp;
        step.typeReward = kind;
        step.idReward = idReward;
        return step;
    }
    void Player(int32_t level, int32_t exp, int32_t claim) {
        player->pLevel(level);
        player->exp = exp;
        player->career_claim = claim;
    }
    // The reward kind the icon shows; -1 when it is hidden.
    [[nodiscard]] int ShownKind() const {
        RewardCareerPlayer* icon = card->rewardCareerPlayer.get();
        if (!icon->gameObject()->activeSelf()) return -1;
        // The first active icon decides, and its index is the number in the kind column below: 2
        // for a chest, 3 for cards, 5 for coins, 6 for gems. An icon that is on without any active
        // picture also ends as -1.
        for (size_t i = 0; i < icon->listIcons.size(); ++i)
            if (icon->listIcons[i]->activeSelf()) return static_cast<int>(i);
        return -1;
    }

    MainPlayerInfo* card = nullptr;
};

TEST_F(PlayerCardTest, TheBarShowsTheExperienceOfTheLevelAndIsFullWithMaxFromLevelThirteen) {
    Player(3, 30, 4);
    card->UpdateExp();
    EXPECT_EQ(card->labLevel->text(), "3");
    EXPECT_EQ(card->labExp->text(), "30/100");
    EXPECT_FLOAT_EQ(card->progressLevel->value(), 0.3f);
    EXPECT_TRUE(card->levelReward->gameObject()->activeSelf());
    EXPECT_EQ(card->levelReward->spriteName(), "LeagueIcon") << "level 4 starts with a league reward";

    // The experience is 0 here, so the full bar must come from the last level and not from a
    // division.
    Player(13, 0, 7);
    card->UpdateExp();
    EXPECT_EQ(card->labLevel->text(), "13");
    EXPECT_EQ(card->labExp->text(), "MAX");
    EXPECT_FLOAT_EQ(card->progressLevel->value(), 1.0f);
    EXPECT_FALSE(card->levelReward->gameObject()->activeSelf()) << "no next level";
}

// The icon belongs to the step with exp 0 of the level after the player's. At level 1 that is the
// level 2 chest with id 3, at level 2 the clubs step of level 3, at level 12 the level 13 chest
// with id 8.
TEST_F(PlayerCardTest, TheNextLevelsRewardIconByItsKind) {
    struct Case {
        int32_t level;
        std::string sprite;
    };
    for (const Case& c : std::vector<Case>{{1, "Chest03Icon"}, {2, "CrestIcon"}, {12, "Chest08Icon"}}) {
        Player(c.level, 0, 0);
        card->UpdateExp();
        EXPECT_EQ(card->levelReward->spriteName(), c.sprite) << "level " << c.level;
    }
    Player(3, 0, 4);
    // The icon is set by hand, because the loop above left a chest there. UpdateExp has to leave
    // this name alone.
    card->levelReward->spriteName("LeagueIcon");
    // Index 5 is the start of level 4, the next level for a player at level 3.
    data.listCareer[5].typeReward = Kind::Coins;
    card->UpdateExp();
    EXPECT_EQ(card->levelReward->spriteName(), "LeagueIcon") << "other kinds leave the icon as it was";
}

// The correction must reach both the profile in memory and the data queued for saving.
TEST_F(PlayerCardTest, AnOldProfilesClaimOfMinusOneIsSavedAsZero) {
    Player(1, 10, -1);
    card->UpdateExp();
    EXPECT_EQ(player->career_claim, 0);
    EXPECT_EQ(PoolValue("career_claim"), "0");
}

// A level start is stepped over once the player is at its level. At level 2 with 45 experience,
// claim 1 is the start of level 2, so it moves to 2, the gems step at 40; 45 reaches it, the card
// lights and the marker stands at 0.4. At level 2 with claim 3 the next step is the start of level
// 3, not reached yet, so the claim stays and the icon is hidden.
TEST_F(PlayerCardTest, TheCareerPreviewPassesOverLevelStartsAndLightsForAReachedStep) {
    struct Case {
        const char* what;
        int32_t level, exp, claim;
        // What UpdateExp leaves in career_claim; it differs from claim only where a level start is
        // passed over.
        int32_t claimAfter;
        const char* background;
        bool glow;
        // The step's experience as a share of the level, for a step of the player's own level. It
        // is 0 for a step of an earlier level or at the start of the next one, and 1 when every
        // step is claimed.
        float marker;
        int kind;
    };
    const std::vector<Case> cases = {
        {"nothing reached: the next step's marker", 1, 10, 0, 0, "ProfileBack", false, 0.5f, 5},
        {"the next step starts the next level: its icon is hidden", 2, 50, 3, 3, "ProfileBack", false, 0.0f,
         -1},
        {"a reached step with experience lights the card", 1, 60, 0, 0, "Spr_BaseOpenChest", true, 0.5f, 5},
        {"a reached step of an earlier level: the marker at the start", 2, 10, 0, 0, "Spr_BaseOpenChest",
         true, 0.0f, 5},
        {"the level start is passed over to the reached step of level 2", 2, 45, 1, 2, "Spr_BaseOpenChest",
         true, 0.4f, 6},
        {"level starts passed over up to the next step", 3, 10, 3, 4, "ProfileBack", false, 0.6f, 3},
        {"every step claimed: the last one's marker at the end", 13, 0, 7, 7, "ProfileBack", false, 1.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets all three values anew, so no case depends on the claim that the card moved in the
        // case before.
        Player(c.level, c.exp, c.claim);
        card->UpdateExp();
        EXPECT_EQ(player->career_claim, c.claimAfter);
        EXPECT_EQ(card->background->spriteName(), c.background);
        EXPECT_EQ(card->fxBarFull->isPlaying, c.glow);
        EXPECT_FLOAT_EQ(card->progressLevelReward->value(), c.marker);
        EXPECT_EQ(ShownKind(), c.kind);
    }
    // The claim moves in two cases, to 2 and then to 4. The 7 of the last case is written by
    // Player and not moved by the card, so 4 stays the last value saved.
    EXPECT_EQ(PoolValue("career_claim"), "4") << "each move is saved";
}

// Setup fills the whole card at once; afterwards the badge and the frame must follow their events.
// League -1 is no entry of the table and gives frame 00.
TEST_F(PlayerCardTest, StatsFrameBadgeAndPicture) {
    player->nickname = "Ana";
    player->pCups(321);
    player->idflag = 7;
    player->current_league = -1;
    player->mailsManager.listMails = {MailPlayer{}};
    Player(2, 10, 1);
    card->Setup();
    EXPECT_EQ(card->labPlayer->text(), "Ana");
    EXPECT_EQ(card->labPlayerCups->text(), "321");
    EXPECT_EQ(card->flag->spriteName(), "flag (7)");
    EXPECT_EQ(card->overProfile->spriteName(), "LeagueProfile00");
    EXPECT_EQ(card->backProfile->spriteName(), "");
    EXPECT_EQ(card->fbImage->spriteName(), "ImageNoFB");
    EXPECT_TRUE(card->mailNotification->activeSelf());

    // The list changes first and the event comes second, because the card looks at the list when
    // the event arrives.
    player->mailsManager.listMails.clear();
    EventsManager::CastClaimMail();
    EXPECT_FALSE(card->mailNotification->activeSelf());

    // A league of the table: its frame, the back scaled by its external range.
    auto* leagues = gameManager->gameObject()->AddComponent<LeaguesManager>();
    // As the component is new, its first frame passes before the test writes its own league list.
    Frame();
    LeaguesManager::League league;
    league.rangeInternal = 3;
    league.rangeExternal = 5;
    leagues->leagues = {league};
    player->current_league = 0;
    EventsManager::CastChangePlayerLeague();
    EXPECT_EQ(card->backProfile->spriteName(), "LeagueBack03");
    // On this card an external range of 5 shrinks the back to 0.6; the result screen keeps 0.8 for
    // the same league.
    EXPECT_FLOAT_EQ(card->backProfile->gameObject()->localScale().x, 0.6f);
    EXPECT_EQ(card->overProfile->spriteName(), "LeagueProfile05");
}

// The social component exists from the start but holds no picture, so the placeholder must depend
// on the picture and not on the component.
TEST_F(PlayerCardTest, ThePictureIsTheSocialNetworksOnceOneIsLoaded) {
    auto* social = gameManager->gameObject()->AddComponent<FacebookDirector>();
    Frame();
    card->Setup();
    EXPECT_EQ(card->fbImage->spriteName(), "ImageNoFB");
    social->imageFB = std::make_shared<engine::Texture2D>("FB 555", 4, 4);
    EventsManager::CastChangeImageFB();
    // Compares the pointers: the card shows the very texture that the social component holds.
    EXPECT_EQ(card->fbImage->runtimeTexture(), social->imageFB);
    // A logout drops it: the placeholder again.
    social->imageFB = nullptr;
    // The card has a reference of its own, so it must drop the texture at this event as well as
    // name the placeholder again.
    EventsManager::CastChangeImageFB();
    EXPECT_EQ(card->fbImage->runtimeTexture(), nullptr);
    EXPECT_EQ(card->fbImage->spriteName(), "ImageNoFB");
}

}  // namespace
}  // namespace rewards_test
