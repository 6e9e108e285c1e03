// The match screen over a match on one device: the stage label and overtime effects at turn starts, the
// dark overlay and banners of the side in turn, the waiting caption, the full-elixir effect, emotes and
// their mute switch, and the badges' pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/SerializationManager.h"
#include "engine/audio/AudioBackEnd.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "leagues/LeaguesManager.h"
#include "match/ButtonExpression.h"
#include "match/ExpressionPlayer.h"
#include "match/TurnChangeFX.h"
#include "tests/match/HudFixture.h"
#include "ui/UISpriteMOD.h"

namespace match_test {
namespace {

using Stage = Structs::ExtendedState;

// Drives the match screen of HudTest with turn states sent through the authority, then reads the
// widgets back. SetUp fixes the turn and elixir numbers that the label checks rely on, so they are
// in place before a test calls StartMatch. The turn tests start a match, send TurnOf states in
// order and check the screen after each, since what a turn shows can depend on the turn before.
// The badge picture and league tests call Setup on a badge directly and need no match.
class PanelGameTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        // The expected labels come from these values: 6 and 8 elixir show as "+6" and "+8" in the
        // two extensions, and the extended states are sent with the full 4 turns left.
        auto& g = data->gameplayStat;
        g.gameTurns = 20;
        g.extendedTurns = 4;
        g.extendedTurnElixir = 6;
        g.extended2TurnElixir = 8;
    }
    // A null reference counts as hidden, so EXPECT_FALSE(Shown(x)) also passes when x was never
    // set. Only the object's own flag is read, not whether a parent is inactive.
    bool Shown(const engine::Ref<engine::GameObject>& o) const { return o && o->activeSelf(); }
    std::string ElixirLabel() const { return hud->labElixirTurn->text(); }
    float Bar() const { return hud->progressTurns->value(); }
};

TEST_F(PanelGameTest, TheScreenEntersTheExtendedStagesOneAtATime) {
    StartMatch();
    authority.SendTurnState(TurnOf(1, 1, Stage::Normal, 19));
    EXPECT_EQ(ElixirLabel(), "+3");
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
    // Turn 2 belongs to side 2, so the stage label and effects must change on the opponent's turn
    // as well as on the local player's.
    authority.SendTurnState(TurnOf(2, 2, Stage::Extended1, 4));
    EXPECT_EQ(ElixirLabel(), "+6");
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
    EXPECT_TRUE(Shown(hud->overtimeFX));
    EXPECT_TRUE(Shown(hud->ElixirBarOvertimeFX));
    EXPECT_FALSE(Shown(hud->overtime2FX));
    // The sound count is cumulative over the test: 1 after the first extension, 2 after the
    // second.
    EXPECT_EQ(CountSound("Game_EnergiaFull"), 1);
    authority.SendTurnState(TurnOf(3, 1, Stage::Extended2, 4));
    EXPECT_EQ(ElixirLabel(), "+8");
    // The same 4 turns left give an empty bar in the first extension and a full one in the second,
    // so the bar depends on the stage too.
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    EXPECT_FALSE(Shown(hud->overtimeFX));
    EXPECT_TRUE(Shown(hud->overtime2FX));
    EXPECT_TRUE(Shown(hud->ElixirBarOvertime2FX));
    EXPECT_EQ(CountSound("Game_EnergiaFull"), 2);

    // A new match starts in Normal again; a jump straight to the second extension changes nothing shown.
    StartMatch();
    // The match before ended in Extended2, so this fails if StartMatch leaves the stage as it was.
    EXPECT_EQ(hud->extendedState(), Stage::Normal);
    authority.SendTurnState(TurnOf(1, 1, Stage::Normal, 19));
    authority.SendTurnState(TurnOf(2, 2, Stage::Extended2, 4));
    EXPECT_EQ(hud->extendedState(), Stage::Normal);
    EXPECT_EQ(ElixirLabel(), "+3");
    EXPECT_FALSE(Shown(hud->overtimeFX));
    EXPECT_FALSE(Shown(hud->overtime2FX));
    // Still 2 from the first match: neither the restart nor the refused jump plays the sound
    // again.
    EXPECT_EQ(CountSound("Game_EnergiaFull"), 2);
}

TEST_F(PanelGameTest, TheSideInTurnGetsItsBannerAndTheOtherSideTheDarkOverlay) {
    StartMatch();
    authority.SendTurnState(TurnOf(1, 1));
    EXPECT_FALSE(Shown(hud->blackNoTurn));
    EXPECT_TRUE(hud->myTurnFX->smallLab->enabled());
    EXPECT_TRUE(hud->myTurnFX->bigLabGoal->enabled()) << "the first turn has the big caption";
    EXPECT_FALSE(hud->oppTurnFX->smallLab->enabled());
    // The card bar's back is white in the local player's turn and any other colour in the
    // opponent's.
    EXPECT_EQ(cardBar->backCards->color(), engine::Color::white());
    EXPECT_EQ(CountSound("Game_Ataca"), 1);

    authority.SendTurnState(TurnOf(2, 2));
    EXPECT_TRUE(Shown(hud->blackNoTurn));
    EXPECT_TRUE(hud->oppTurnFX->smallLab->enabled());
    EXPECT_FALSE(hud->oppTurnFX->bigLabGoal->enabled()) << "only the first turn has the big caption";
    EXPECT_FALSE(hud->myTurnFX->smallLab->enabled());
    EXPECT_NE(cardBar->backCards->color(), engine::Color::white());
    EXPECT_EQ(CountSound("Game_Defiende"), 0) << "the first turn was the local player's";
    // Each side has had one turn by now, turn 1 for the local player and turn 2 for the opponent,
    // so each counter stands at 1.
    EXPECT_EQ(hud->totalAttackTurns, 1);
    EXPECT_EQ(hud->totalDefendTurns, 1);
}

TEST_F(PanelGameTest, InTheFirstMatchTheBannersShowNothing) {
    // Set before StartMatch. This test sets the win count, while the elixir test below sets
    // stats_total_matches.
    profile->stats_matchs_wins = 1;
    StartMatch();
    authority.SendTurnState(TurnOf(1, 1));
    EXPECT_FALSE(hud->myTurnFX->smallLab->enabled());
    EXPECT_FALSE(hud->myTurnFX->bigLabGoal->enabled());
    EXPECT_FALSE(Shown(hud->buttonChat->gameObject())) << "no emote button in the first match";
}

TEST_F(PanelGameTest, TheWaitingCaptionShowsAfterATurnOnlyOnline) {
    for (bool vsIA : {false, true}) {
        SCOPED_TRACE(vsIA ? "bot match" : "online match");
        StartMatch(vsIA);
        authority.SendTurnState(TurnOf(1, 1));
        // The end of the turn is cast directly, with no new turn state, which leaves the screen
        // between two turns where the caption belongs.
        EventsManager::CastEndTurn();
        // The two marks exclude each other: an online match shows the caption, a bot match shows
        // IAMark.
        EXPECT_EQ(hud->labWaitingOpp->gameObject()->activeSelf(), !vsIA);
        EXPECT_EQ(Shown(hud->IAMark), vsIA);
        authority.SendTurnState(TurnOf(2, 2));
        EXPECT_FALSE(hud->labWaitingOpp->gameObject()->activeSelf()) << "a turn start hides it";
    }
}

TEST_F(PanelGameTest, TheFullElixirEffectNeverShowsInTheFirstMatch) {
    struct Case {
        int32_t totalMatches;
        bool shown;
    };
    // The two cases sit on either side of the limit: with 1 match in total the effect stays
    // hidden, with 2 it shows. Only the second case really tests that the end of a turn hides it.
    for (const Case& c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.totalMatches);
        profile->stats_total_matches = c.totalMatches;
        StartMatch();
        Side(1)->currentElixir(10.0f);
        hud->CheckFullElixir();
        EXPECT_EQ(Shown(hud->fullElixirFX), c.shown);
        EventsManager::CastEndTurn();
        EXPECT_FALSE(Shown(hud->fullElixirFX)) << "the end of a turn hides it";
    }
}

TEST_F(PanelGameTest, MutedEmotesShowOnNeitherSideAndLeaveThePanelOpen) {
    StartMatch();
    hud->ShowPanelCommand();
    ASSERT_TRUE(Shown(hud->panelCommands));
    EXPECT_FALSE(Shown(hud->gridsCards)) << "the panel takes the hand's place";
    EXPECT_EQ(hud->buttonChat->spriteName(), "IngameCardsButton");

    // The call is a toggle: this one mutes, the one further down unmutes.
    hud->MuteExpressions();
    EXPECT_EQ(SerializationManager::ReadFileString("muteExpressions", ""), "True");
    EXPECT_EQ(hud->iconMuteExpressions->spriteName(), "IngameEmojiActiveButton");
    EXPECT_EQ(hud->listButtonExpressions[0]->icon->color(), ButtonExpression::kMutedColor);
    // True addresses the local player's bubble, false the opponent's. An idShown of -1 means no
    // emote has been shown.
    hud->ShowExpression(true, 3);
    hud->ShowExpression(false, 5);
    EXPECT_EQ(hud->expressionPlayer1->idShown, -1);
    EXPECT_EQ(hud->expressionPlayer2->idShown, -1);
    EXPECT_TRUE(Shown(hud->panelCommands));
    // A muted tap only says so; the button's back is grey with its icon.
    std::vector<std::string> notices;
    ButtonExpression::showNotice = [&](const std::string& key) { notices.push_back(key); };
    hud->listButtonExpressions[1]->OnClick();
    // The hook is shared by all buttons and its lambda holds a reference to the local vector, so
    // it must be cleared before the test returns.
    ButtonExpression::showNotice = nullptr;
    EXPECT_EQ(notices, (std::vector<std::string>{"InfoMute"}));
    EXPECT_EQ(hud->expressionPlayer1->idShown, -1);
    EXPECT_EQ(hud->listButtonExpressions[1]->GetComponent<UISpriteMOD>()->color(),
              ButtonExpression::kMutedColor);

    hud->MuteExpressions();
    EXPECT_EQ(hud->iconMuteExpressions->spriteName(), "IngameEmojiOffButton");
    EXPECT_EQ(hud->listButtonExpressions[0]->icon->color(), engine::Color::white());
    // Setup gives the button a known emote, so the 7 in the bubble can only come from this tap.
    hud->listButtonExpressions[2]->Setup(7);
    hud->listButtonExpressions[2]->OnClick();
    EXPECT_EQ(hud->expressionPlayer1->idShown, 7);
    EXPECT_FALSE(Shown(hud->panelCommands)) << "the own emote closes the panel";
    EXPECT_TRUE(Shown(hud->gridsCards));
    EXPECT_EQ(hud->buttonChat->spriteName(), "Spr_Bubble");
    hud->ShowExpression(false, 5);
    EXPECT_EQ(hud->expressionPlayer2->idShown, 5);
}

TEST_F(PanelGameTest, TheEmoteButtonsTakeTheSelectedDecksEmojis) {
    profile->listCardsSlots.resize(2);
    profile->listCardsSlots[1].listEmojis = {9, 3, 12, 0, 5, 1, 2, 4};
    // The index counts from 0, so 1 picks the second slot. The first slot keeps its defaults, and
    // reading the wrong deck would show.
    profile->deckselected = 1;
    StartMatch();
    EXPECT_EQ(hud->listButtonExpressions[0]->idEmoji, 9);
    // The sprite name pads the id to three digits: the third emoji is 12, which gives "Emoji012".
    EXPECT_EQ(hud->listButtonExpressions[2]->icon->spriteName(), "Emoji012");
    EXPECT_EQ(hud->listButtonExpressions[7]->idEmoji, 4);
}

TEST_F(PanelGameTest, ABadgeWithoutAPictureShowsTheShippedOne) {
    badge1->Setup("Ann", 2, 5, 0, "");
    EXPECT_EQ(badge1->imageFB->spriteName(), "ImageNoFb");
    EXPECT_EQ(badge1->imageFBBlack->spriteName(), "ImageNoFb");
    EXPECT_EQ(badge1->flag->spriteName(), "flag (5)");
    EXPECT_EQ(badge1->labPlayerScore->text(), "2");
    badge1->Setup("Ann", 0, 5, 0, "Coach");
    EXPECT_EQ(badge1->imageFB->spriteName(), "Coach");
    EXPECT_EQ(badge1->imageFBBlack->spriteName(), "Coach");
}

TEST_F(PanelGameTest, ABadgesLeagueFrameComesFromTheLeagueTable) {
    auto* leagues = gameManager->gameObject()->AddComponent<LeaguesManager>();
    Frame();
    LeaguesManager::League league;
    // The ranges become two-digit sprite suffixes: 3 gives "LeagueBack03" and 5 gives
    // "LeagueProfile05".
    league.rangeInternal = 3;
    league.rangeExternal = 5;
    leagues->leagues = {league};
    struct Case {
        int32_t idLeague;
        const char* back;
        float scale;
        const char* over;
    };
    // A league the table does not hold keeps the frame of the case before.
    const Case cases[] = {
        {0, "LeagueBack03", 0.4f, "LeagueProfile05"},
        {-1, "", 0.4f, "LeagueProfile00"},
        {7, "", 0.4f, "LeagueProfile00"},
    };
    // The order of the cases matters because they share one badge. The table holds only league 0,
    // so 7 keeps what -1 left; straight after league 0 it would keep "LeagueBack03" instead.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idLeague);
        badge2->Setup("Bo", 0, 3, c.idLeague, "");
        for (engine::UISprite* back : {badge2->backProfile.get(), badge2->backProfileBlack.get()}) {
            EXPECT_EQ(back->spriteName(), c.back);
            EXPECT_FLOAT_EQ(back->gameObject()->localScale().x, c.scale);
        }
        EXPECT_EQ(badge2->overProfile->spriteName(), c.over);
        EXPECT_EQ(badge2->overProfileBlack->spriteName(), c.over);
    }
}

TEST_F(PanelGameTest, SetupPutsTheBadgesOffScreenAndTheirSlideBringsThemToTheEdges) {
    StartMatch();
    EXPECT_FLOAT_EQ(badge1->gameObject()->localPosition().x, -1300.0f);
    EXPECT_FLOAT_EQ(badge2->gameObject()->localPosition().x, 1300.0f);
    hud->ShowInfoUIPlayer();
    // At 30 frames a second this is about 0.67 s, enough for the slide to finish.
    Frames(20);
    // The test screen is 1280 pixels wide at 1920 / 720 units a pixel: its edges are 1706.67 units out.
    EXPECT_NEAR(badge1->gameObject()->localPosition().x, -1706.67f, 0.01f);
    EXPECT_NEAR(badge2->gameObject()->localPosition().x, 1706.67f, 0.01f);
}

TEST_F(PanelGameTest, AnEmoteBubbleGrowsShakesAndShrinksAndASecondOneRestartsIt) {
    StartMatch();
    ExpressionPlayer* bubble = hud->expressionPlayer2.get();
    hud->ShowExpression(false, 5);
    EXPECT_EQ(bubble->icon->spriteName(), "Emoji005");
    Frames(9);  // 0.3 s: grown, shaking
    EXPECT_NEAR(bubble->gameObject()->localScale().x, 1.0f, 1e-4f);
    // The second emote arrives while the first is still shaking, so both scale and rotation have
    // to be reset.
    hud->ShowExpression(false, 6);
    EXPECT_EQ(bubble->gameObject()->localScale().x, 0.0f) << "the second starts from nothing";
    EXPECT_EQ(bubble->gameObject()->localRotation(), 0.0f);
    Frames(75);  // 2.5 s: past the grow and the shake, before the shrink's end
    EXPECT_LT(bubble->gameObject()->localScale().x, 1.0f);
    // 81 frames after the restart, 2.7 s, the shrink has ended and the rotation is back at zero.
    Frames(6);
    EXPECT_NEAR(bubble->gameObject()->localScale().x, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(bubble->gameObject()->localRotation(), 0.0f);
    const auto posted = engine::AudioSystem::Current()->recorder()->PostedNames();
    // One sound for each ShowExpression call, the interrupted one included.
    EXPECT_EQ(std::count(posted.begin(), posted.end(), "UI_Chat"), 2);
}

}  // namespace
}  // namespace match_test
