// The match around its turns on one device, driven by the scripted authority: the preparation up to the
// ready message with the cups taken in advance, the goal routine (the invalid opening goal, the goal that
// reaches the target, the next turn held until the preparation or the restart is over), the end of the match
// with its statistics, coins and chest, and the final score that calls a preparation off.
#include <gtest/gtest.h>

#include <string>

#include "cards/CardGame.h"
#include "cards/UICardGameManager.h"
#include "core/EventsManager.h"
#include "core/PlayerManager.h"
#include "core/SerializationManager.h"
#include "core/ServiceHooks.h"
#include "engine/Log.h"
#include "engine/ui/Texture2D.h"
#include "match/PanelConnectionLost.h"
#include "match/PanelGameover.h"
#include "match/PanelInfoMatch.h"
#include "match/PlayerController.h"
#include "pitch/CapPhysics.h"
#include "pitch/FXManager.h"
#include "protocol/MatchMessages.h"
#include "social/CrestCustomizer.h"
#include "tests/match/HudFixture.h"
#include "tests/support/MatchFixture.h"

namespace match_test {
namespace {

using Opp = Structs::MatchOpponentType;
using Result = Structs::ResultMatch;
using State = Structs::GameState;
using Turn = testing_support::ScriptedAuthority::TurnState;

class MatchLifecycleTest : public testing_support::MatchTest {
  protected:
    void SetUp() override {
        MatchTest::SetUp();
        ConfigureMatch();
    }
    // Stadium 0 pays W = 30 and takes L = 20 cups, a win pays 50 coins; the goal target is 3.
    void ConfigureMatch() {
        data->listStadiums.at(0).trophies_win = 30;
        data->listStadiums.at(0).trophies_lose = 20;
        data->listStadiums.at(0).coins_win = 50;
        data->gameplayStat.maxCups = 10000;
        data->gameplayStat.initMatchsWinsFreeChest = 3;
        profile->stadium = 0;
        engine::GameObject* over = engine::GameObject::Create("PanelGameover");
        gameOver = over->AddComponent<PanelGameover>();
        over->SetActive(false);
        director->panelGameover = gameOver;
    }
    void Fresh() {
        Restart();
        ConfigureMatch();
    }

    // The device joins, the authority starts the match and the preparation runs to its ready message.
    void Prepare(Opp type = Opp::Normal) {
        authority.Connect();
        director->matchOpponentType = type;
        director->gameState = State::Matchmaking;
        authority.StartMatch(type == Opp::ForceIA || type == Opp::Practice);
        director->StartMatch();
        ASSERT_TRUE(StepUntil([&] { return authority.Sent().Count(protocol::MatchEvent::kReady) == 1; }));
    }
    // The authority's final score, then the match-over show to the result screen.
    void End(int32_t p1, int32_t p2) {
        // A final score before any turn state calls the set-up off: the match has begun first.
        if (director->idTurn == GameDirector::kNoTurnYet) authority.SendTurnState(authority.FirstTurn(1));
        authority.SendFinalScore(p1, p2);
        ASSERT_TRUE(StepUntil([&] { return gameOver->gameObject()->activeSelf(); }, 1000));
    }
    // A goal of the local side (or the opponent's) in a turn state with current turn cTrn.
    void Goal(bool mine, int32_t cTrn) {
        Turn t = authority.FirstTurn(1);
        t.gbTrn = cTrn;
        t.cTrn = cTrn;
        authority.SendTurnState(t);
        EventsManager::CastDoGoal(mine);
    }

    PanelGameover* gameOver = nullptr;
};

TEST_F(MatchLifecycleTest, ThePreparationDealsTheTrayAndSetsThePitchUpForTheOpeningTurn) {
    Prepare();
    // The tray slid in and the hand cards rest on their places.
    EXPECT_FLOAT_EQ(cardBar->containerCards->localPosition().y, -750.0f);
    ASSERT_FALSE(cardBar->listCardsPos.empty());
    EXPECT_EQ(card->gameObject()->localPosition(), cardBar->listCardsPos[0]);
    EXPECT_EQ(card->posInit, cardBar->listCardsPos[0]);
    EXPECT_NE(card->posInit.y, -550.0f);
    // The bot treats the opening turn like the first turn after a goal.
    EXPECT_TRUE(director->nextFirstTurnAfterGoal);
    // The match's effects stand under the pitch.
    ASSERT_NE(FXManager::Existing(), nullptr);
    EXPECT_EQ(FXManager::Existing()->gameObject()->parent(), scene->gameObject());
}

TEST_F(MatchLifecycleTest, CupsAreTakenInAdvanceAndTheResultSettlesThem) {
    struct Case {
        int32_t cups;
        int32_t p1;
        int32_t p2;
        int32_t inAdvance;
        int32_t cupsToWin;
        int32_t after;
    };
    const Case cases[] = {
        {10, 1, 0, 0, 40, 40},    {10, 1, 1, 0, 40, 10},    {10, 0, 1, 0, 40, 0},
        {100, 1, 0, 80, 50, 130}, {100, 1, 1, 80, 50, 100}, {100, 0, 1, 80, 50, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cups) + " " + std::to_string(c.p1) + ":" + std::to_string(c.p2));
        profile->pCups(c.cups);
        Prepare();
        EXPECT_EQ(profile->pCups(), c.inAdvance);
        EXPECT_EQ(director->cupsToWin(), c.cupsToWin);
        End(c.p1, c.p2);
        EXPECT_EQ(profile->pCups(), c.after);
        Fresh();
    }
}

TEST_F(MatchLifecycleTest, AWinIsCappedAtMaxCupsAndRaisesTheBests) {
    data->gameplayStat.maxCups = 120;
    profile->pCups(100);
    Prepare();
    End(2, 0);
    EXPECT_EQ(profile->pCups(), 120);
    EXPECT_EQ(profile->max_cups, 120);
    EXPECT_EQ(profile->max_cups_season, 120);
    // A win by two goals counts as the game counts it; a streak starts.
    EXPECT_EQ(profile->stats_matchs_wins_3_goals, 1);
    EXPECT_EQ(profile->stats_matchs_wins, 6);
    EXPECT_EQ(profile->streak_victory, 1);
    EXPECT_EQ(gameOver->result(), Result::WinMe);
}

TEST_F(MatchLifecycleTest, NoCupsAreTakenInTheFirstMatchesNorInFriendMatches) {
    const struct {
        int32_t wins;
        Opp type;
    } cases[] = {{1, Opp::Normal}, {5, Opp::ForceFriend}, {5, Opp::Practice}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wins);
        profile->stats_matchs_wins = c.wins;
        profile->pCups(100);
        Prepare(c.type);
        EXPECT_EQ(profile->pCups(), 100);
        EXPECT_EQ(director->cupsToWin(), 0);
        Fresh();
    }
}

TEST_F(MatchLifecycleTest, TheOpeningTurnsGoalIsInvalidYetTheCapsRestartAndReady) {
    Prepare();
    Goal(true, 1);
    ASSERT_TRUE(StepUntil([&] { return authority.Sent().Count(protocol::MatchEvent::kReady) == 2; }));
    const auto goals = authority.Sent().Goals();
    ASSERT_EQ(goals.size(), 1u);
    EXPECT_TRUE(goals[0].invalid);
    EXPECT_TRUE(goals[0].player1Scored);
    EXPECT_EQ(Side(1)->goals, 0);
    EXPECT_EQ(profile->stats_goal_favor, 0);
}

TEST_F(MatchLifecycleTest, AGoalThatReachesTheTargetEndsWithoutRestartUntilTheFinalScore) {
    Prepare();
    Side(1)->goals = kGoals - 1;
    Goal(true, 4);
    ASSERT_TRUE(StepUntil([&] { return !director->startGoalRoutine.IsRunning(); }, 1000));
    const auto goals = authority.Sent().Goals();
    ASSERT_EQ(goals.size(), 1u);
    EXPECT_FALSE(goals[0].invalid);
    EXPECT_TRUE(goals[0].player1Scored);
    EXPECT_EQ(goals[0].globalTurn, 4);
    EXPECT_EQ(Side(1)->goals, kGoals);
    EXPECT_EQ(profile->stats_goal_favor, 1);
    Frames(60);
    EXPECT_EQ(authority.Sent().Count(protocol::MatchEvent::kReady), 1);
    End(kGoals, 0);
    EXPECT_EQ(gameOver->result(), Result::WinMe);
}

TEST_F(MatchLifecycleTest, AnOrdinaryGoalRestartsTheCapsAndSendsReady) {
    Prepare();
    Goal(false, 3);
    ASSERT_TRUE(StepUntil([&] { return authority.Sent().Count(protocol::MatchEvent::kReady) == 2; }));
    EXPECT_EQ(Side(2)->goals, 1);
    EXPECT_EQ(profile->stats_goal_against, 1);
    const auto goals = authority.Sent().Goals();
    ASSERT_EQ(goals.size(), 1u);
    EXPECT_FALSE(goals[0].player1Scored);
}

TEST_F(MatchLifecycleTest, TheNextTurnAndAnOpponentsShotDuringTheRestartWaitForItAndFollowInOrder) {
    Prepare();
    int beginTurns = 0;
    int restarts = 0;
    EventsManager::OnBeginTurn.Add(this, "count", [&beginTurns] { ++beginTurns; });
    EventsManager::OnFinishRepositionGoal.Add(this, "count", [&restarts] { ++restarts; });
    // Caps away from their places, so the restart walks them back.
    Cap(1, 0)->capPhysics->Position({6.0f, 2.0f});
    Cap(2, 3)->capPhysics->Position({-6.0f, -2.0f});
    Goal(true, 3);
    const int turnsBefore = beginTurns;
    // The caps walk back to their places: the authority's ready wait runs out meanwhile, the opponent's
    // turn begins there and its flick comes.
    ASSERT_TRUE(StepUntil([&] { return restarts == 1; }));
    ASSERT_TRUE(director->IsRestartingPitch());
    authority.SendTurnStateAfterGoal(authority.NextTurn());
    protocol::ShotEvent shot;
    shot.cap = 3;
    shot.direction = {0.0f, -40.0f};
    network->OnEvent(protocol::MatchEvent::kShot, 2, protocol::Encode(shot));
    Frames(3);
    EXPECT_EQ(network->HeldMessages(), 2u);
    EXPECT_EQ(beginTurns, turnsBefore);
    EXPECT_NE(director->gameState, State::StrategyPhase);
    EXPECT_NE(director->gameState, State::ShotingPhase);
    // The restart ends with the ready; on the next frame the turn begins, then the shot flies from the
    // settled pitch (the other way round the turn's start would have ended the shot phase).
    ASSERT_TRUE(StepUntil([&] { return authority.Sent().Count(protocol::MatchEvent::kReady) == 2; }));
    EXPECT_EQ(network->HeldMessages(), 2u);
    Step();
    EXPECT_EQ(network->HeldMessages(), 0u);
    EXPECT_EQ(beginTurns, turnsBefore + 1);
    EXPECT_EQ(director->idTurn, 2);
    EXPECT_EQ(director->gameState, State::ShotingPhase);
    EXPECT_TRUE(StepUntil([&] { return Cap(2, 3)->capPhysics->Velocity().y < 0.0f; }, 10));
    EventsManager::OnBeginTurn.Remove(this, "count");
    EventsManager::OnFinishRepositionGoal.Remove(this, "count");
}

// A slow device still shows the versus screen when the authority's first turn state comes: the turn waits
// until the preparation has set the pitch and sent its ready.
TEST_F(MatchLifecycleTest, ATurnStateBeforeThePreparationWaitsForItsReady) {
    int beginTurns = 0;
    EventsManager::OnBeginTurn.Add(this, "count", [&beginTurns] { ++beginTurns; });
    authority.Connect();
    director->matchOpponentType = Opp::Normal;
    director->gameState = State::Matchmaking;
    authority.StartMatch(false);
    // Sent with counters and ball only: the pitch's caps are not placed yet.
    authority.SendTurnStateAfterGoal(authority.FirstTurn(1));
    Frames(3);
    EXPECT_EQ(network->HeldMessages(), 1u);
    EXPECT_EQ(beginTurns, 0);
    EXPECT_EQ(director->idTurn, GameDirector::kNoTurnYet);
    EXPECT_EQ(director->gameState, State::Matchmaking);
    director->StartMatch();
    ASSERT_TRUE(StepUntil([&] { return authority.Sent().Count(protocol::MatchEvent::kReady) == 1; }));
    EXPECT_EQ(beginTurns, 0);
    Step();
    EXPECT_EQ(network->HeldMessages(), 0u);
    EXPECT_EQ(beginTurns, 1);
    EXPECT_EQ(director->idTurn, 1);
    EXPECT_EQ(director->numberGlobalTurn, 1);
    EventsManager::OnBeginTurn.Remove(this, "count");
}

TEST_F(MatchLifecycleTest, TwentyWinsADayArePaidByTheServerDate) {
    int paid = 0;
    for (int i = 0; i < 21; ++i) paid += director->DayGoldCounter() ? 1 : 0;
    EXPECT_EQ(paid, 20);
    EXPECT_FALSE(director->DayGoldCounter());
    // A stored day before today: the count starts again.
    SerializationManager::SaveFile(GameDirector::kGoldLastDate, 20000101);
    EXPECT_TRUE(director->DayGoldCounter());
    EXPECT_EQ(SerializationManager::ReadFileInt(GameDirector::kGoldAmountOfVictories, -1), 0);
}

TEST_F(MatchLifecycleTest, AWinPaysTheStadiumsCoinsUntilTheDaysTwentiethWin) {
    SerializationManager::SaveFile(GameDirector::kGoldLastDate, 99991231);
    SerializationManager::SaveFile(GameDirector::kGoldAmountOfVictories, 18);
    Prepare();
    End(1, 0);
    EXPECT_EQ(profile->show_coins, 50);
    Fresh();
    SerializationManager::SaveFile(GameDirector::kGoldLastDate, 99991231);
    SerializationManager::SaveFile(GameDirector::kGoldAmountOfVictories, 19);
    Prepare();
    End(1, 0);
    EXPECT_EQ(profile->show_coins, 0);
}

TEST_F(MatchLifecycleTest, PracticeAndFriendWinsChangeNoStatisticAndGiveNoChest) {
    for (Opp type : {Opp::Practice, Opp::ForceFriend}) {
        SCOPED_TRACE(static_cast<int>(type));
        profile->pCups(100);
        Prepare(type);
        Goal(false, 3);
        ASSERT_TRUE(StepUntil([&] { return authority.Sent().Count(protocol::MatchEvent::kReady) == 2; }));
        End(3, 1);
        EXPECT_EQ(profile->stats_matchs_wins, 5);
        EXPECT_EQ(profile->streak_victory, 0);
        EXPECT_EQ(profile->chest_slot0_state, 0);
        EXPECT_EQ(director->lastSlot, 0);
        EXPECT_EQ(profile->pCups(), 100);
        // A goal conceded counts in any match.
        EXPECT_EQ(profile->stats_goal_against, 1);
        Fresh();
    }
}

TEST_F(MatchLifecycleTest, TheWinThatReachesTheFreeChestCountStillEarnsTheFreeChest) {
    struct Case {
        int32_t freeChestWins;  // the win brings the profile from 5 to 6 wins
        Structs::ChestType chest;
    };
    const Case cases[] = {
        {7, Structs::ChestType::Free}, {6, Structs::ChestType::Free}, {5, Structs::ChestType::Gold}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.freeChestWins);
        data->gameplayStat.initMatchsWinsFreeChest = c.freeChestWins;
        profile->next_chest_type = static_cast<int32_t>(Structs::ChestType::Gold);
        ASSERT_EQ(profile->stats_matchs_wins, 5);
        Prepare();
        End(1, 0);
        EXPECT_EQ(profile->stats_matchs_wins, 6);
        EXPECT_EQ(director->lastSlot, 0);
        EXPECT_EQ(profile->chest_slot0_type, static_cast<int32_t>(c.chest));
        Fresh();
    }
}

TEST_F(MatchLifecycleTest, AWinWithEveryChestSlotTakenGetsSlotMinusOneAndAsksNoNextChest) {
    for (int32_t s = 0; s < PlayerManager::kChestSlots; ++s)
        ASSERT_GE(profile->AddChest(Structs::ChestType::Silver), 0);
    Prepare();
    engine::LogCapture log;
    End(1, 0);
    EXPECT_EQ(director->lastSlot, -1);
    EXPECT_FALSE(log.Contains("getNextChest"));
}

TEST_F(MatchLifecycleTest, AFinalScoreDuringThePreparationCallsItOffAsATie) {
    authority.Connect();
    director->gameState = State::Matchmaking;
    authority.StartMatch(false);
    director->StartMatch();
    Frames(10);
    ASSERT_TRUE(director->startMatchRoutine.IsRunning());
    authority.SendFinalScore(2, 0);
    EXPECT_FALSE(director->startMatchRoutine.IsRunning());
    EXPECT_EQ(director->gameState, State::FinishGame);
    Frames(300);
    EXPECT_EQ(authority.Sent().Count(protocol::MatchEvent::kReady), 0);
    EXPECT_EQ(profile->stats_matchs_ties, 1);
}

TEST_F(MatchLifecycleTest, TheResultScreensHomeButtonLeavesTheMatchForTheMenu) {
    Prepare();
    End(1, 0);
    int endMatches = 0;
    EventsManager::OnEndMatch.Add(this, "end matches", [&endMatches] { ++endMatches; });
    gameOver->GoHome();
    ASSERT_TRUE(StepUntil([&] { return endMatches == 1; }));
    EventsManager::OnEndMatch.Remove(this, "end matches");
    EXPECT_EQ(director->gameState, State::NoGame);
    EXPECT_FALSE(gameOver->gameObject()->activeSelf());
    EXPECT_FALSE(hud->gameObject()->activeSelf());
    EXPECT_FALSE(scene->gameObject()->activeSelf());
}

TEST_F(MatchLifecycleTest, TheInfoPopupFacesThePlayersWithTheirFlagsPicturesFramesAndCrests) {
    const struct {
        const char* what;
        int32_t wins;
        Opp type;
        bool flags;
        const char* oppPicture;
    } cases[] = {{"a match", 5, Opp::Normal, true, "ImageNoFB"},
                 {"practice", 5, Opp::Practice, true, "Coach"},
                 {"the first match", 1, Opp::Normal, false, "ImageNoFB"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        profile->stats_matchs_wins = c.wins;
        director->matchOpponentType = c.type;
        PrepareMatch();
        PlayerController::OnlineData& published = Side(2)->onlineData;
        published.league = "gold";  // no number
        published.flag = "7";
        published.idclub = "12";
        published.ids = "4";
        published.idcs = "2";
        PanelInfoMatch* popup = PanelInfoMatch::Create(hud->gameObject());
        popup->overProfileOpp->spriteName("stale");
        popup->Setup();
        EXPECT_EQ(popup->overProfileOpp->spriteName(), "LeagueProfile00");
        EXPECT_EQ(popup->labOpp->text(), Side(2)->playerName);
        EXPECT_EQ(popup->flagMe->gameObject()->activeSelf(), c.flags);
        EXPECT_EQ(popup->flagOpp->gameObject()->activeSelf(), c.flags);
        if (c.flags) EXPECT_EQ(popup->flagOpp->spriteName(), "flag (7)");
        EXPECT_EQ(popup->imageFBOpp->spriteName(), c.oppPicture);
        EXPECT_EQ(popup->crestOpp->idCrest, 4);
        EXPECT_EQ(popup->crestOpp->idColorCrestBottom, 2);
        EXPECT_TRUE(popup->crestOpp->gameObject()->activeSelf());
        Fresh();
    }
}

TEST_F(MatchLifecycleTest, TheInfoPopupShowsTheSocialNetworkPicturesButTheCoachInPractice) {
    const core::ServiceHooks kept = core::Services();
    auto own = std::make_shared<engine::Texture2D>("own", 2, 2);
    auto opp = std::make_shared<engine::Texture2D>("opp", 2, 2);
    for (Opp type : {Opp::Normal, Opp::Practice}) {
        SCOPED_TRACE(static_cast<int>(type));
        // Set for each round: a fresh game starts with empty hooks.
        core::Services().ownPicture = [&] { return own; };
        core::Services().opponentPicture = [&] { return opp; };
        profile->stats_matchs_wins = 5;
        director->matchOpponentType = type;
        PrepareMatch();
        PanelInfoMatch* popup = PanelInfoMatch::Create(hud->gameObject());
        popup->Setup();
        EXPECT_EQ(popup->imageFBMe->runtimeTexture(), own);
        const bool practice = type == Opp::Practice;
        EXPECT_EQ(popup->imageFBOpp->runtimeTexture(), practice ? nullptr : opp);
        if (practice) EXPECT_EQ(popup->imageFBOpp->spriteName(), "Coach");
        Fresh();
    }
    core::Services() = kept;
}

// The match screen as a running game makes it, from its template.
class MatchScreenLifecycleTest : public HudTest {};

TEST_F(MatchScreenLifecycleTest, TheTemplatesScreenCarriesTheInfoPopupTheLostPanelAndTheExtendedNotice) {
    ASSERT_NE(hud->panelInfoMatch.get(), nullptr);
    ASSERT_NE(hud->panelConnectionLost.get(), nullptr);
    director->panelExtendedTime = nullptr;
    authority.Connect();
    director->gameState = State::Matchmaking;
    authority.StartMatch(false);
    hud->Show(0.0f);
    director->StartMatch();
    Frames(30);
    EXPECT_TRUE(hud->panelInfoMatch->isShowing);
    EXPECT_EQ(hud->panelInfoMatch->labPlayer->text(), "Ann");
    ASSERT_NE(director->panelExtendedTime.get(), nullptr);
    EXPECT_EQ(director->panelExtendedTime->gameObject()->parent(), hud->gameObject());
    ASSERT_TRUE(StepUntil([&] { return authority.Sent().Count(protocol::MatchEvent::kReady) == 1; }));
    EXPECT_FALSE(hud->panelInfoMatch->isShowing);
    authority.SendTurnState(authority.FirstTurn(1));
    network->OnDisconnected(0, "test drop");
    EXPECT_TRUE(hud->panelConnectionLost->isShowing);
}

}  // namespace
}  // namespace match_test
