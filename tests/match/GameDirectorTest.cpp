// The turn cycle on one device, driven by the scripted authority: what a turn start grants and repeats,
// the turn clock with its warning and its end, the time-out with its empty shot, and the notice of the
// extended-time stages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bot/IABehaviour.h"
#include "bot/IADefender.h"
#include "bot/IAExpressions.h"
#include "core/EventsManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "tests/support/MatchFixture.h"

namespace match_test {
namespace {

using engine::Vector2;
using Stage = Structs::ExtendedState;
using State = Structs::GameState;
using Turn = testing_support::ScriptedAuthority::TurnState;

// Drives the director through turn messages from a scripted authority and reads the outcome from
// the sides' elixir, the badges, the HUD, the sounds and the shots sent back. A test prepares a
// match, sends a turn start, then advances frames for the clock or physics steps for the caps. The
// global turn number is what separates a new turn from a repeated one, so the tests choose it with
// care. Table tests restart the match after each row, because elixir and sound counts would
// otherwise carry over.
class GameDirectorTest : public testing_support::MatchTest {
  protected:
    Turn TurnOf(int32_t gbTrn, int32_t idTrn, Stage stage = Stage::Normal) {
        Turn t;
        t.gbTrn = gbTrn;
        // Both turn counters get the same number, so a test that sends the same gbTrn twice
        // repeats the turn in full.
        t.cTrn = gbTrn;
        t.idTrn = idTrn;
        t.extSt = stage;
        return t;
    }
    float Elixir(int32_t side) const { return Side(side)->currentElixir(); }
    // Only the first sprite of the badge is read here, and only the first widget for the tint.
    float Ring(UIPlayer* badge) const { return badge->timeSprites[0]->fillAmount(); }
    engine::Color Tint(UIPlayer* badge) const { return badge->listWidgetToBlack[0]->color(); }
};

TEST_F(GameDirectorTest, EachStageGrantsItsElixirOncePerGlobalTurn) {
    struct Case {
        Stage stage;
        // Expected total for the local side: 4 plus a grant of 2, 3 or 5, by stage.
        float expected;
    };
    // The local side starts with 4.
    const Case cases[] = {{Stage::Normal, 6.0f}, {Stage::Extended1, 7.0f}, {Stage::Extended2, 9.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stage));
        PrepareMatch();
        authority.SendTurnState(TurnOf(3, 1, c.stage));
        EXPECT_EQ(Elixir(1), c.expected);
        // The other side of an online match listens to the same elixir event.
        EXPECT_EQ(Elixir(2), c.expected - 4.0f);
        // The repeat comes by both routes, as a turn state and as a rejoin. A grant on either
        // would lift the normal stage from 6 to 8 and play the sound a second time.
        authority.SendTurnState(TurnOf(3, 1, c.stage));
        authority.SendRejoinState(TurnOf(3, 1, c.stage));
        EXPECT_EQ(Elixir(1), c.expected);
        EXPECT_EQ(CountSound("Game_Energia"), 1);
        Restart();
    }
}

TEST_F(GameDirectorTest, ARepeatedTurnStartReappliesStateAndBadgesOnly) {
    // The turn moved on (a shot, the ring, the tints), then the start of the same global turn comes
    // again: phase, shot flag and badges are put back; nothing is granted, no hook runs, no sound plays.
    const auto repeatAndCheck = [this](bool rejoin, UIPlayer* owner, UIPlayer* waiting) {
        // Each value is first moved away from what a turn start sets, so that the checks below can
        // only pass if the repeat writes it again.
        director->gameState = State::ShotingPhase;
        director->hasShot = true;
        owner->UpdateTimeSprite(0.7);
        waiting->UpdateTimeSprite(0.2);
        owner->SetWidgetColors(engine::Color::gray());
        waiting->SetWidgetColors(engine::Color::white());
        // Counted after the changes above and before the message, so only sounds from the repeat
        // can alter it.
        const size_t sounds = Sounds().size();
        if (rejoin) {
            authority.SendRejoinState(authority.LastTurn());
        } else {
            authority.SendTurnState(authority.LastTurn());
        }
        EXPECT_EQ(director->gameState, State::StrategyPhase);
        EXPECT_FALSE(director->hasShot);
        EXPECT_FLOAT_EQ(Ring(owner), 1.0f) << "the ring of the side in turn is full";
        EXPECT_FLOAT_EQ(Ring(waiting), 0.0f) << "the waiting side's ring is empty";
        EXPECT_EQ(Tint(owner), engine::Color::white());
        // The waiting side's widgets are darkened to 92 of 255 in each colour channel, about 0.36,
        // with full opacity.
        EXPECT_EQ(Tint(waiting), engine::Color(0x5C / 255.0f, 0x5C / 255.0f, 0x5C / 255.0f, 1.0f));
        EXPECT_EQ(Sounds().size(), sounds) << "no second sound";
    };
    PrepareMatch(1, true);
    authority.SendTurnState(authority.FirstTurn(1));
    ASSERT_EQ(director->gameState, State::StrategyPhase);
    EXPECT_EQ(Elixir(1), 6.0f);
    EXPECT_EQ(IAExpressions::beginTurnDefenses, 1);
    EXPECT_EQ(IADefender::beginTurnDefenses, 1);
    EXPECT_EQ(CountSound("Game_BeginMatch"), 1);
    EXPECT_EQ(CountSound("Game_Energia"), 1);
    // Both passes repeat the same turn 1, so the totals and hook counts must still be those of its
    // first start.
    for (bool rejoin : {false, true}) {
        SCOPED_TRACE(rejoin ? "turn 1, reconnect turn" : "turn 1, repeated turn state");
        repeatAndCheck(rejoin, badge1, badge2);
        EXPECT_EQ(Elixir(1), 6.0f);
        EXPECT_EQ(IAExpressions::beginTurnDefenses, 1);
        EXPECT_EQ(IADefender::beginTurnDefenses, 1);
    }

    authority.SendTurnState(authority.NextTurn());  // the bot's turn
    // Side 2 holds just this turn's 2. Had turn 1 also paid the bot, it would now hold 4; in an
    // online match the other side does receive the local turn's elixir.
    EXPECT_EQ(Elixir(2), 2.0f);
    EXPECT_EQ(Elixir(1), 6.0f) << "the bot's turn adds only to the bot's side";
    EXPECT_TRUE(scene->iaController->doingTurn);
    // Keeping the locked pointer holds the routine alive, so the later comparison cannot match a
    // new routine that happens to reuse its address.
    const auto botTurn = scene->iaController->iaRoutine.lock();
    EXPECT_NE(botTurn, nullptr);
    EXPECT_EQ(IAExpressions::beginTurnAttacks, 1);
    {
        SCOPED_TRACE("turn 2, reconnect turn");
        repeatAndCheck(true, badge2, badge1);
        EXPECT_EQ(Elixir(2), 2.0f);
        EXPECT_EQ(scene->iaController->iaRoutine.lock(), botTurn) << "the bot's turn is not begun again";
        EXPECT_EQ(IAExpressions::beginTurnAttacks, 1);
    }
}

TEST_F(GameDirectorTest, BeginTurnDuringFinishGameChangesNothing) {
    PrepareMatch();
    authority.SendTurnState(authority.FirstTurn(1));
    director->gameState = State::FinishGame;
    // Turn 2 differs from the previous turn, 1, so the events look like a new turn and not a
    // repeat. What stops them must therefore be the FinishGame phase.
    director->numberGlobalTurn = 2;
    director->hasShot = true;
    director->isGoal = true;
    const size_t sounds = Sounds().size();
    // The events are cast directly, without a message from the authority, so the fields set above
    // reach the handlers unchanged.
    EventsManager::CastBeginTurn();
    EventsManager::CastReconnectTurn();
    EXPECT_EQ(director->gameState, State::FinishGame);
    EXPECT_TRUE(director->hasShot);
    EXPECT_TRUE(director->isGoal);
    EXPECT_EQ(director->numberGlobalTurnPrev, 1);
    EXPECT_EQ(Elixir(1), 6.0f);
    EXPECT_EQ(Sounds().size(), sounds);
}

TEST_F(GameDirectorTest, TheWarningShowsFromFiveSecondsLeftInTheLocalTurn) {
    struct Case {
        int32_t left;
        // The last of four frames; the first three are 0.25 s.
        double frame;
        int32_t idTrn;
        bool shown;
    };
    // With 6 s, four frames of 0.25 s leave exactly 5.0 and the warning shows; a last frame of
    // 0.125 s leaves 5.125 and it does not. Quarters and eighths are exact in binary, so the limit
    // is hit without rounding.
    const Case cases[] = {{6, 0.25, 1, true}, {6, 0.125, 1, false}, {6, 0.25, 2, false}, {2, 0.25, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " s less " << 0.75 + c.frame << " s, side " << c.idTrn);
        PrepareMatch();
        Turn t = TurnOf(1, c.idTrn);
        t.trnTm = c.left;
        authority.SendTurnState(t);
        // This holds even for the row that starts with 2 s left: the warning comes from the
        // running clock, not from the turn start.
        ASSERT_FALSE(hud->isActiveAdvise());
        Frames(3, 0.25);
        Frame(c.frame);
        EXPECT_EQ(hud->isActiveAdvise(), c.shown);
        EXPECT_EQ(hud->finishTurnAdvise->activeSelf(), c.shown);
        EXPECT_DOUBLE_EQ(director->currentTurnTime, c.left - 0.75 - c.frame);
        EXPECT_EQ(director->gameState, State::StrategyPhase);
        Restart();
    }
}

TEST_F(GameDirectorTest, AtZeroTheLocalTurnWaitsAndTheTimeUpSendsTheEmptyShot) {
    PrepareMatch();
    Turn t = authority.FirstTurn(1);
    t.trnTm = 1;
    authority.SendTurnState(t);
    // A card held in a drag, and a defence move the opponent planned (it came with its message).
    cardBar->cardSelected = card;
    card->isDragging = true;
    // The key is the cap's index, so this move belongs to cap 1 of side 2 and must come back under
    // that number in the shot.
    Side(2)->listMoveDefenses[1] = Vector2(0.0f, -1.0f);
    // Hidden beforehand, so that finding it active later shows that the end of the clock switched
    // it on.
    hud->labTimeout->gameObject()->SetActive(false);

    Frames(40);
    // The frames run past the single second of this turn, and the clock must stop at exactly zero
    // instead of going negative.
    EXPECT_EQ(director->currentTurnTime, 0.0);
    EXPECT_EQ(director->gameState, State::FinishingTurn);
    EXPECT_FALSE(card->isDragging);
    EXPECT_FALSE(cardBar->floorCardsContainer->isActive);
    EXPECT_TRUE(hud->labTimeout->gameObject()->activeSelf());
    EXPECT_TRUE(authority.Shots().empty()) << "nothing is sent before the authority's time-up";

    authority.SendTimeUp();
    ASSERT_EQ(authority.Shots().size(), 1u);
    const protocol::ShotEvent shot = authority.Shots()[0];
    // The empty shot names cap 0 with no direction and no extra forces, yet it still carries the
    // opponent's planned defence, so that the move is not lost with the missed shot.
    EXPECT_EQ(shot.cap, 0);
    EXPECT_EQ(shot.direction, (protocol::Vec2{0.0f, 0.0f}));
    EXPECT_TRUE(shot.extraForces.empty());
    ASSERT_EQ(shot.defenseMoves.size(), 1u);
    EXPECT_EQ(shot.defenseMoves[0].cap, 1);
    EXPECT_EQ(director->gameState, State::ShotingPhase);
    EXPECT_EQ(CountSound("Game_EndTurnTime"), 1);
    // The time-up only starts the shooting phase; one step is needed before the cap's velocity can
    // be read.
    Step();
    EXPECT_GT(Cap(2, 1)->capPhysics->Velocity().sqrMagnitude(), 0.0f) << "the planned defence move is played";
}

TEST_F(GameDirectorTest, TheTimeUpOfAnotherTurn) {
    struct Case {
        bool vsIA;
        bool shotPhase;
    };
    // The opponent of an online match sends its own empty shot; the bot's device ends the bot's turn.
    const Case cases[] = {{false, false}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vsIA ? "bot match" : "online match");
        PrepareMatch(1, c.vsIA);
        authority.SendTurnState(authority.FirstTurn(2));
        Side(1)->listMoveDefenses[2] = Vector2(1.0f, 0.0f);
        authority.SendTimeUp();
        EXPECT_TRUE(authority.Shots().empty());
        // Comparing the two truth values checks both rows with one line: the phase must be reached
        // in one and not in the other.
        EXPECT_EQ(director->gameState == State::ShotingPhase, c.shotPhase);
        Step();
        EXPECT_EQ(Cap(1, 2)->capPhysics->Velocity().sqrMagnitude() > 0.0f, c.shotPhase);
        Restart();
    }
}

TEST_F(GameDirectorTest, TheExtendedNoticeShowsOncePerStageChange) {
    struct Case {
        std::vector<Stage> stages;
        // After each turn start: the notice's label and how often it was shown so far.
        std::vector<std::string> labels;
        std::vector<int> shows;
    };
    // The three lists run in parallel, one entry per turn, and the shows are running totals. The
    // second row jumps from Normal straight to Extended2, and that change gives no notice at all.
    const Case cases[] = {
        {{Stage::Normal, Stage::Extended1, Stage::Extended1, Stage::Extended2, Stage::Extended2},
         {"", "+3", "+3", "+5", "+5"},
         {0, 1, 1, 2, 2}},
        {{Stage::Normal, Stage::Extended2}, {"", ""}, {0, 0}},
    };
    for (const Case& c : cases) {
        PrepareMatch();
        for (size_t i = 0; i < c.stages.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "turn " << i + 1);
            const auto n = static_cast<int32_t>(i);
            // Index 0 is turn 1 of side 1, index 1 is turn 2 of side 2, and so on, so each pass is
            // a new global turn with the sides alternating.
            authority.SendTurnState(TurnOf(n + 1, n % 2 + 1, c.stages[i]));
            // A repeated start of the same turn shows nothing more.
            authority.SendRejoinState(authority.LastTurn());
            EXPECT_EQ(extendedNotice->labElixir->text(), c.labels[i]);
            EXPECT_EQ(CountSound("Game_Extratime"), c.shows[i]);
        }
        Restart();
    }
}

TEST_F(GameDirectorTest, TheNoticeHidesItselfAfterTwoSeconds) {
    PrepareMatch();
    // A normal turn has to come first, because the notice answers to a change of stage.
    authority.SendTurnState(TurnOf(1, 1));
    authority.SendTurnState(TurnOf(2, 2, Stage::Extended1));
    ASSERT_TRUE(extendedNotice->isShowing);
    EXPECT_TRUE(extendedNotice->particles->isPlaying());
    // 57 frames must fall short of the two seconds and 61 must pass them, so the default frame is
    // about a thirtieth of a second.
    Frames(57);
    EXPECT_TRUE(extendedNotice->isShowing);
    Frames(4);
    EXPECT_FALSE(extendedNotice->isShowing);
}

}  // namespace
}  // namespace match_test
