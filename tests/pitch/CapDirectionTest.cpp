// The aim input of a cap driven by gesture scripts: force thresholds in pixels, the edge band, player 2's
// world turn, the Confused axis case, the throttled aim messages, the release through the aim assist and
// the defence swipe and tap.
#include <gtest/gtest.h>

#include <cmath>

#include "cards/CardGame.h"
#include "cards/CharacterAlteredStates.h"
#include "cards/CharacterAnimator.h"
#include "cards/CharacterBase.h"
#include "cards/UICardGameManager.h"
#include "core/EventsManager.h"
#include "engine/Time.h"
#include "match/PanelGame.h"
#include "pitch/CapDirectionTutorial.h"
#include "pitch/CapDrag.h"
#include "pitch/CapEvents.h"
#include "pitch/CapParticles.h"
#include "pitch/CharacterFixRotation.h"
#include "pitch/ElementsCap.h"
#include "tests/pitch/PitchInputFixture.h"

namespace pitch_test {
namespace {

using engine::Vector2;

// Adds nothing to PitchInputTest; it exists to give these tests their own suite name. A typical
// test opens a side's turn with BeginTurn, feeds gestures to a cap's CapDirection, then reads that
// component's fields and the messages recorded in `sent`.
class CapDirectionTest : public PitchInputTest {};

// Pins the curve from pull length to force. The minimum range is subtracted from the pull, the
// result is held at maxRange - minRange, and a pull just past the minimum jumps straight to
// minDistance instead of starting near zero.
TEST_F(CapDirectionTest, ForceFollowsTheDragLengthInPixels) {
    const auto& g = data->gameplayStat;
    const float minRange = static_cast<float>(g.minRangeShoot);
    const float maxRange = static_cast<float>(g.maxRangeShoot);
    const float minDistance = static_cast<float>(g.minDistanceShoot);
    struct Case {
        const char* name;
        float length;
        float force;
        bool charging;
    };
    // Charging and force part ways in the second row: at exactly the minimum range the cap already
    // charges while its force is still 0. The third row shows the floor, where half a pixel more
    // gives minDistance rather than 0.5, and the fourth shows plain subtraction taking over once
    // the difference exceeds that floor.
    const Case cases[] = {
        {"short of the minimum range", minRange - 1.0f, 0.0f, false},
        {"exactly the minimum range", minRange, 0.0f, true},
        {"just beyond the minimum range", minRange + 0.5f, minDistance, true},
        {"beyond the minimum distance", minRange + minDistance + 5.0f, minDistance + 5.0f, true},
        {"full range", maxRange, maxRange - minRange, true},
        {"past the full range", maxRange + 300.0f, maxRange - minRange, true},
    };
    BeginTurn(1);
    CapController* cap = Cap(1, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector2 start = Middle();
        // Pulling down sends the cap up.
        Aim(cap, start, start - Vector2(0.0f, c.length), false);
        EXPECT_FLOAT_EQ(cap->capDirection->DragForce(), c.force);
        EXPECT_EQ(cap->capDirection->isDragging, c.charging);
        // The shot vector is rounded to whole numbers, and nearbyint mirrors that. In the default
        // rounding mode a half goes to the even neighbour, so 4.5 would become 4 and 5.5 would
        // become 6.
        EXPECT_EQ(cap->capDirection->shootDirection, Vector2(0.0f, std::nearbyint(c.force)));
        CharacterAnimator* animator = cap->elements->character->characterAnimator;
        EXPECT_EQ(animator->GetBool("isCharge"), c.charging);
        // All rows share one cap, so the held drag has to be dropped before the next row starts
        // its own.
        cap->capDirection->CancelDragDirection();
    }
}

// Uses the pull at which the cap charges with zero force. Letting go there must not spend the
// turn: the game stays in StrategyPhase and the cap goes back to its playable aura.
TEST_F(CapDirectionTest, ReleaseWithoutForceSendsNoShotAndResetsTheAids) {
    BeginTurn(1);
    CapController* cap = Cap(1, 0);
    const Vector2 start = Middle();
    Aim(cap, start, start - Vector2(0.0f, static_cast<float>(data->gameplayStat.minRangeShoot)));
    // A few frames pass first, so a shot sent with a delay would also be caught.
    Frames(3);
    EXPECT_TRUE(sent.Shots().empty());
    EXPECT_FALSE(cap->capDirection->isShowArrow);
    EXPECT_FALSE(cap->capDirection->isDragging);
    EXPECT_EQ(cap->capParticles->aura, CapParticles::Aura::Playable);
    EXPECT_EQ(director->gameState, Structs::GameState::StrategyPhase);
}

// Near a screen edge there is little room to pull, so a drag starting in the band is multiplied by
// 2.45. With a margin of 100, the start is x = 50, the end x = 30, and the 20 pixels pulled count
// as 49.
TEST_F(CapDirectionTest, DragFromAnEdgeBandCountsMoreAndZoomsOut) {
    BeginTurn(1);
    CapController* cap = Cap(1, 0);
    const float margin = static_cast<float>(cap->capDirection->widthMargin());
    // A zero margin would make the pull zero pixels long, and the comparison of distances would
    // then prove nothing.
    ASSERT_GT(margin, 0.0f);
    // From inside the left band, a fifth of the band toward the screen's edge.
    const Vector2 start(margin * 0.5f, Middle().y);
    const Vector2 end = start - Vector2(margin * 0.2f, 0.0f);
    Aim(cap, start, end, false);
    const float length = margin * 0.2f;
    // The multiplied length is still limited by maxRangeShoot. The min matters when the band is
    // wide enough for a fifth of it, times 2.45, to pass that range.
    const float counted = std::min(length * 2.45f, static_cast<float>(data->gameplayStat.maxRangeShoot));
    EXPECT_NEAR(cap->capDirection->dragDistance(), counted, 1e-3f);
    // The resting size is 30 and the resting x is 0, as checked after the release. The camera
    // therefore widens by 2 and shifts toward the left edge, the side the finger is pulling to.
    EXPECT_NEAR(camera->orthographicSize(), 32.0f, 1e-4f);
    EXPECT_NEAR(camera->gameObject()->position().x, -0.9f, 1e-4f);
    // The release tweens the camera back.
    cap->capDirection->CancelDragDirection();
    Frames(30);
    EXPECT_NEAR(camera->orthographicSize(), 30.0f, 1e-4f);
    EXPECT_NEAR(camera->gameObject()->position().x, 0.0f, 1e-4f);

    // The same drag between the bands counts once and leaves the camera alone.
    Aim(cap, Middle(), Middle() - Vector2(length, 0.0f), false);
    EXPECT_NEAR(cap->capDirection->dragDistance(), length, 1e-3f);
    EXPECT_NEAR(camera->orthographicSize(), 30.0f, 1e-4f);
}

// The same screen gesture is made by both players and the second result is compared with the
// negated first, so the test holds whatever the force settings are.
TEST_F(CapDirectionTest, Player2SendsTheCapTheOtherWayInWorldSpace) {
    const Vector2 start = Middle();
    const Vector2 end = start - Vector2(0.0f, 100.0f);
    BeginTurn(1);
    Aim(Cap(1, 0), start, end, false);
    const Vector2 player1 = Cap(1, 0)->capDirection->shootDirection;
    EXPECT_GT(player1.y, 0.0f);
    Cap(1, 0)->capDirection->CancelDragDirection();

    network->myPlayerID = 2;
    BeginTurn(2);
    CapController* cap = Cap(2, 0);
    // The gestures are sent by hand to fit 0.2 s between start and update. Without that gap the
    // update would fall inside the 0.1 s message throttle and the second aim would be missing.
    cap->capDirection->SetDragGesture(Drag(cap, kPhaseStarted, start, start));
    Frame(0.2);
    cap->capDirection->SetDragGesture(Drag(cap, kPhaseUpdated, start, end));
    EXPECT_EQ(cap->capDirection->shootDirection, -player1);
    ASSERT_EQ(sent.Aims().size(), 2u);
    // Both points are negated, not just their difference: a start at (x, y) travels as (-x, -y).
    // The pull vector between them is turned round as a result, matching the negated shot
    // direction.
    EXPECT_EQ(sent.Aims()[1].call.start, (protocol::Vec2{-start.x, -start.y}));
    EXPECT_EQ(sent.Aims()[1].call.current, (protocol::Vec2{-end.x, -end.y}));
}

// Confusion acts on the direction and not on the force. For a pull straight along an axis the
// direction collapses to zero, so the shot vector is zero although DragForce stays positive.
TEST_F(CapDirectionTest, ConfusedCapAimedAlongAnAxisShootsNothing) {
    BeginTurn(1);
    CapController* cap = Cap(1, 0);
    cap->elements->character->characterAlteredState->AddAlteredState(Structs::AlteredStates::Confused, 3);
    const Vector2 start = Middle();
    Aim(cap, start, start - Vector2(0.0f, 150.0f), false);
    EXPECT_GT(cap->capDirection->DragForce(), 0.0f);
    EXPECT_EQ(cap->capDirection->DragDirection(), Vector2());
    EXPECT_EQ(cap->capDirection->shootDirection, Vector2());

    // Off the axes the wobble swings the aim and changes its length too.
    Aim(cap, start, start - Vector2(80.0f, 80.0f), false);
    const Vector2 d = cap->capDirection->DragDirection();
    // An unconfused cap pulled down and left by equal amounts would aim along (0.707, 0.707). The
    // confused direction must differ from that, and its components are only bounded by 1 because
    // its length is not kept at one.
    EXPECT_NE(d, Vector2(std::sqrt(0.5f), std::sqrt(0.5f)));
    EXPECT_LE(std::fabs(d.x), 1.0f);
    EXPECT_LE(std::fabs(d.y), 1.0f);
}

// Updates are limited by game time while the start and end phases bypass the limit. The receiving
// side therefore learns where an aim begins and finishes, even for a drag shorter than the
// interval.
TEST_F(CapDirectionTest, AimMessagesAreThrottledButStartAndEndAlwaysGo) {
    BeginTurn(1);
    CapController* cap = Cap(1, 0);
    const Vector2 start = Middle();
    const double dt = 1.0 / 30.0;
    cap->capDirection->SetDragGesture(Drag(cap, kPhaseStarted, start, start));
    for (int i = 1; i <= 30; ++i) {
        Frame(dt);
        // The pull grows 2 pixels a frame, to 60 at the end. The first update is due after three
        // or four frames, so updates have to go out for a pull of only 6 or 8 pixels too.
        cap->capDirection->SetDragGesture(Drag(cap, kPhaseUpdated, start, start - Vector2(0.0f, 2.0f * i)));
    }
    auto aims = sent.Aims();
    // At four frames a message, updates leave on frames 4, 8 and so on to 28: seven, plus the
    // start. Six is a loose floor that keeps the loop below from checking nothing.
    ASSERT_GE(aims.size(), 6u);
    EXPECT_EQ(aims.front().call.phase, kPhaseStarted);
    for (size_t i = 1; i < aims.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(aims[i].call.phase, kPhaseUpdated);
        // Never closer than 0.1 s of game time, and sent on the first frame allowed.
        const float gap = aims[i].time - aims[i - 1].time;
        EXPECT_GE(gap, 0.1f);
        // Three frames of 1/30 s add up to 0.1 s, but float rounding can leave the sum just short.
        // The message then waits for the fourth frame, 0.133 s after the last one, which this
        // bound still admits.
        EXPECT_LT(gap, 0.1f + static_cast<float>(dt) + 1e-4f);
    }

    // A drag released at once: its update is dropped, the start and the end go.
    sent.Clear();
    Frame(dt);
    CapController* other = Cap(1, 1);
    // No frame runs between these three calls, so no game time passes after the start message and
    // the update must be swallowed. Cap 1 is used so that the index in the end message can be told
    // from the first drag's cap 0.
    other->capDirection->SetDragGesture(Drag(other, kPhaseStarted, start, start));
    other->capDirection->SetDragGesture(Drag(other, kPhaseUpdated, start, start - Vector2(0.0f, 80.0f)));
    other->capDirection->SetDragGesture(Drag(other, kPhaseEnded, start, start - Vector2(0.0f, 90.0f)));
    aims = sent.Aims();
    ASSERT_EQ(aims.size(), 2u);
    EXPECT_EQ(aims[0].call.phase, kPhaseStarted);
    EXPECT_EQ(aims[1].call.phase, kPhaseEnded);
    EXPECT_EQ(aims[1].call.cap, 1);
    Frames(2);
    // The dropped update costs the shot nothing: the release carries its own end point and still
    // produces one flick.
    EXPECT_EQ(sent.Shots().size(), 1u);
}

// Characters 1, 3, 17 and 28 shoot directly; the others listed go through the bot's offensive
// code, which counts the call in simulatedShots. Either way a single shot for cap 1 must be sent.
TEST_F(CapDirectionTest, ReleaseGoesThroughTheAimAssistExceptForFourCharacters) {
    struct Case {
        int32_t character;
        bool assisted;
    };
    const Case cases[] = {{0, true}, {1, false}, {2, true}, {3, false}, {17, false}, {28, false}, {29, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        BeginTurn(1);
        CapController* cap = Cap(1, 1);
        // Row 0 stands for the generic cap and needs no summon; the assertion below confirms that
        // it really has id 0.
        if (c.character != 0) cap->SummonCharacter(c.character, 1);
        ASSERT_EQ(cap->elements->character->idCharacter, c.character);
        // Cleared after the summon, so that whatever was recorded while preparing the row cannot
        // count as a shot.
        sent.Clear();
        // The counter carries over from row to row, so the test compares the difference.
        const int32_t before = bot->iaOfensive.simulatedShots;
        const Vector2 start = Middle();
        Aim(cap, start, start - Vector2(0.0f, 120.0f));
        EXPECT_EQ(bot->iaOfensive.simulatedShots - before, c.assisted ? 1 : 0);
        // Without a hidden pitch the assist passes the flick on in the release frame.
        ASSERT_EQ(sent.Shots().size(), 1u);
        EXPECT_EQ(sent.Shots()[0].cap, 1);
        EXPECT_FALSE(cap->capDirection->isDragging);
        // The shot is played out before the next row begins a turn, since a body still rolling
        // would carry over into it. A negative result means that the bodies did not settle.
        EXPECT_GE(RunUntilRest(), 0) << "bodies must come to rest";
    }
}

// An aim arriving from the other side drives the same arrow and charging state through UpdateAim,
// but its end phase must not shoot. Otherwise this device would send a flick on the opponent's
// behalf.
TEST_F(CapDirectionTest, OpponentsReplayedAimNeverReleases) {
    BeginTurn(2);
    CapController* cap = Cap(2, 0);
    const Vector2 start = Middle();
    side2->UpdateAim(0, kPhaseStarted, start, start);
    side2->UpdateAim(0, kPhaseUpdated, start, start + Vector2(0.0f, 150.0f));
    EXPECT_TRUE(cap->capDirection->isDragging);
    EXPECT_EQ(arrow->capController(), cap);
    side2->UpdateAim(0, kPhaseEnded, start, start + Vector2(0.0f, 150.0f));
    Frames(2);
    EXPECT_TRUE(sent.Shots().empty());
    // The replayed aim is taken down by an explicit cancel for cap index 0, after which the shared
    // arrow must be hidden.
    side2->CancelDragDirection(0);
    EXPECT_FALSE(arrow->isActive());
}

// A cap stunned in mid-aim loses its drag on the next update, and a cancel message tells the other
// side to drop the aim it is replaying.
TEST_F(CapDirectionTest, DragThatStopsCountingWhileChargingIsCancelledOnBothSides) {
    BeginTurn(1);
    CapController* cap = Cap(1, 0);
    const Vector2 start = Middle();
    cap->capDirection->SetDragGesture(Drag(cap, kPhaseStarted, start, start));
    cap->capDirection->SetDragGesture(Drag(cap, kPhaseUpdated, start, start - Vector2(0.0f, 100.0f)));
    ASSERT_TRUE(cap->capDirection->isDragging);
    cap->elements->character->characterAlteredState->AddAlteredState(Structs::AlteredStates::Stunned, 1);
    // This pull is longer than the one that was charging a moment ago, so its length cannot be why
    // the drag stops counting; the stun is.
    cap->capDirection->SetDragGesture(Drag(cap, kPhaseUpdated, start, start - Vector2(0.0f, 120.0f)));
    EXPECT_FALSE(cap->capDirection->isShowArrow);
    EXPECT_FALSE(cap->capDirection->selectedCap());
    ASSERT_EQ(sent.CancelDrags().size(), 1u);
    EXPECT_EQ(sent.CancelDrags()[0].cap, 0);
}

// While the hand has a selected card, an entire drag from start to end must leave no trace: no
// selection event, no arrow, no message. Repeating the drag without the card shows that the
// earlier one left nothing behind that blocks aiming.
TEST_F(CapDirectionTest, AimingWaitsWhileACardOfTheHandIsSelected) {
    engine::GameObject* hudObject = engine::GameObject::Create("PanelGame");
    PanelGame* hud = hudObject->AddComponent<PanelGame>();
    UICardGameManager* bar =
        engine::GameObject::Create("CardBar", hudObject)->AddComponent<UICardGameManager>();
    CardGame* card = engine::GameObject::Create("Card", bar->gameObject())->AddComponent<CardGame>();
    hud->uiCardGameManager = bar;
    bar->cardSelected = card;

    BeginTurn(1);
    CapController* cap = Cap(1, 0);
    int selections = 0;
    // The lambda holds a reference to a local counter, so the handler has to be removed before the
    // test returns; otherwise a later selection would write through a dangling reference.
    EventsManager::OnSelectCapGame.Add(this, "count", [&selections] { ++selections; });
    const Vector2 start = Middle();
    const Vector2 end = start - Vector2(0.0f, 120.0f);
    cap->capDirection->SetDragGesture(Drag(cap, kPhaseStarted, start, start));
    cap->capDirection->SetDragGesture(Drag(cap, kPhaseUpdated, start, end));
    cap->capDirection->SetDragGesture(Drag(cap, kPhaseEnded, start, end));
    Frames(2);
    EXPECT_EQ(selections, 0);
    EXPECT_FALSE(cap->capDirection->selectedCap());
    EXPECT_FALSE(cap->capDirection->isShowArrow);
    EXPECT_TRUE(sent.Aims().empty());
    EXPECT_TRUE(sent.Shots().empty());

    // The card put back, the same drag aims and shoots.
    bar->cardSelected = nullptr;
    cap->capDirection->SetDragGesture(Drag(cap, kPhaseStarted, start, start));
    cap->capDirection->SetDragGesture(Drag(cap, kPhaseUpdated, start, end));
    EXPECT_TRUE(cap->capDirection->isDragging);
    cap->capDirection->SetDragGesture(Drag(cap, kPhaseEnded, start, end));
    Frames(2);
    EXPECT_EQ(selections, 1);
    // Start, update and end fall in the same frame, so the throttle drops the update.
    EXPECT_EQ(sent.Aims().size(), 2u) << "the start and the end";
    EXPECT_EQ(sent.Shots().size(), 1u);
    EventsManager::OnSelectCapGame.Remove(this, "count");
}

// A defence move is planned while the opponent is in turn. The swipe (30, 40) has length 50 and is
// sent as the unit vector (0.6, 0.8), so swipe length does not matter; a tap sends a zero vector,
// which withdraws the plan.
TEST_F(CapDirectionTest, SwipePlansADefenceMoveAndATapCancelsIt) {
    // The first argument is the number of matches played. Two is the lowest count at which a tap
    // is obeyed, as the test for 0 and 1 matches shows from the other side.
    MakeProfile(2, 1);
    BeginTurn(2);
    CapController* cap = Cap(1, 3);
    engine::SwipeGesture swipe;
    swipe.move = Vector2(30.0f, 40.0f);
    swipe.selection = cap->gameObject();
    int prepared = 0;
    cap->capEvents->OnDefensePrepared.Add(this, "prepared", [&] { ++prepared; });

    cap->capDirection->SetSwipe(swipe);
    ASSERT_EQ(sent.MoveDefenses().size(), 1u);
    EXPECT_EQ(sent.MoveDefenses()[0].cap, 3);
    EXPECT_NEAR(sent.MoveDefenses()[0].direction.x, 0.6f, 1e-6f);
    EXPECT_NEAR(sent.MoveDefenses()[0].direction.y, 0.8f, 1e-6f);
    EXPECT_TRUE(cap->capParticles->defenseArrow);
    EXPECT_EQ(prepared, 1);

    engine::TapGesture tap;
    tap.selection = cap->gameObject();
    cap->capDirection->SetTap(tap);
    ASSERT_EQ(sent.MoveDefenses().size(), 2u);
    EXPECT_EQ(sent.MoveDefenses()[1].direction, protocol::Vec2{});
    EXPECT_FALSE(cap->capParticles->defenseArrow);

    // Ignored: another cap's swipe target, the opponent's cap, the own turn.
    swipe.selection = Cap(1, 2)->gameObject();
    cap->capDirection->SetSwipe(swipe);
    swipe.selection = Cap(2, 3)->gameObject();
    Cap(2, 3)->capDirection->SetSwipe(swipe);
    BeginTurn(1);
    swipe.selection = cap->gameObject();
    cap->capDirection->SetSwipe(swipe);
    // Still the two messages from the accepted swipe and tap; the three gestures above added none.
    EXPECT_EQ(sent.MoveDefenses().size(), 2u);
    cap->capEvents->OnDefensePrepared.Remove(this, "prepared");
}

// For a newcomer the swipe still plans a move, but the tap after it does nothing: one message
// instead of two, and the defence arrow stays up.
TEST_F(CapDirectionTest, TapsAreIgnoredInThePlayersFirstTwoMatches) {
    for (int32_t matches : {0, 1}) {
        SCOPED_TRACE(matches);
        MakeProfile(matches, 0);
        BeginTurn(2);
        CapController* cap = Cap(1, 3);
        engine::SwipeGesture swipe;
        swipe.move = Vector2(0.0f, 50.0f);
        swipe.selection = cap->gameObject();
        cap->capDirection->SetSwipe(swipe);
        engine::TapGesture tap;
        tap.selection = cap->gameObject();
        cap->capDirection->SetTap(tap);
        EXPECT_EQ(sent.MoveDefenses().size(), 1u);
        EXPECT_TRUE(cap->capParticles->defenseArrow);
        sent.Clear();
        // The manager is destroyed and a frame run before the next row calls MakeProfile, so the
        // two match counts are not mixed.
        engine::GameObject::Destroy(gm->gameObject());
        Frame();
    }
}

// Against the bot there is no other device to inform, so the swipe goes straight into side 1's
// list under the cap's index, normalised from (-10, 0) to (-1, 0).
TEST_F(CapDirectionTest, BotMatchStoresTheDefenceMoveAtOnce) {
    director->vsIA = true;
    BeginTurn(2);
    CapController* cap = Cap(1, 4);
    engine::SwipeGesture swipe;
    swipe.move = Vector2(-10.0f, 0.0f);
    swipe.selection = cap->gameObject();
    cap->capDirection->SetSwipe(swipe);
    EXPECT_TRUE(sent.MoveDefenses().empty());
    // Checked by count first, because reading a missing key of a map with [] would insert it.
    ASSERT_EQ(side1->listMoveDefenses.count(4), 1u);
    EXPECT_EQ(side1->listMoveDefenses[4], Vector2(-1.0f, 0.0f));
}

// Runs the whole input path, from raw pointer events through the recognizer and the cap's CapDrag
// component to a moving body, where the other tests hand finished gestures to CapDirection.
TEST_F(CapDirectionTest, FingerOnTheWindowFlicksTheCap) {
    BeginTurn(1);
    CapController* cap = Cap(1, 3);
    ASSERT_NE(cap->GetComponent<CapDrag>(), nullptr);
    auto& gestures = engine::GestureRecognizer::Get();
    // The finger must land on the cap as the camera shows it, so the world position is converted
    // to pixels first.
    const engine::Vector3 at = camera->WorldToScreenPoint(cap->gameObject()->position());
    const Vector2 start(at.x, at.y);
    double t = 0.0;
    gestures.PointerDown(0, start, t);
    Frame();
    for (int i = 1; i <= 10; ++i) {
        t += 0.05;
        gestures.PointerMove(0, start - Vector2(0.0f, 15.0f * i), t);
        Frame();
        // Halfway, with 75 pixels pulled, the arrow must already be up and attached to this cap.
        if (i == 5) {
            EXPECT_TRUE(arrow->isActive());
            EXPECT_EQ(arrow->capController(), cap);
        }
    }
    gestures.PointerUp(0, start - Vector2(0.0f, 150.0f), t + 0.05);
    Frame();
    Frames(2);
    ASSERT_EQ(sent.Shots().size(), 1u);
    EXPECT_EQ(sent.Shots()[0].cap, 3);
    // A pull of 100 pixels gives 70 in the tutorial test, so 150 should leave about 120. A lower
    // bound is used because this shot passes through the aim assist.
    EXPECT_GT(sent.Shots()[0].direction.y, 100.0f);
    EXPECT_FALSE(arrow->isActive());
    const float y0 = cap->gameObject()->position().y;
    Frames(30, engine::Time::fixedDeltaTime());
    EXPECT_GT(cap->gameObject()->position().y, y0 + 1.0f);
}

// The tutorial variant obeys the lesson's switches: canShot gates aiming, and the lesson phase
// with canDefense gates the swipe. It also shoots within the release call, sends no aim messages
// and leaves the bot's shot counter alone.
TEST_F(CapDirectionTest, TutorialCapShootsWithoutAssistAndPlansOneLessonSwipe) {
    auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<TutorialGameDirector>();
    BeginTurn(1);
    CapController* cap = Cap(1, 2);
    auto* direction = cap->gameObject()->AddComponent<CapDirectionTutorial>();
    // The cap's pointer is redirected to the tutorial component, so code that reaches the aim
    // through the cap finds this one.
    cap->capDirection = direction;
    const Vector2 start = Middle();
    const Vector2 end = start - Vector2(0.0f, 100.0f);
    direction->SetDragGestureTutorial(Drag(cap, kPhaseStarted, start, start));
    direction->SetDragGestureTutorial(Drag(cap, kPhaseUpdated, start, end));
    EXPECT_FALSE(direction->isDragging) << "no aim while the tutorial does not allow shooting";
    tutorial->canShot = true;
    const int32_t before = bot->iaOfensive.simulatedShots;
    // The drag begins again from its start phase, as the earlier start came while shooting was not
    // allowed.
    direction->SetDragGestureTutorial(Drag(cap, kPhaseStarted, start, start));
    direction->SetDragGestureTutorial(Drag(cap, kPhaseUpdated, start, end));
    direction->SetDragGestureTutorial(Drag(cap, kPhaseEnded, start, end));
    ASSERT_EQ(sent.Shots().size(), 1u);
    EXPECT_EQ(sent.Shots()[0].direction, (protocol::Vec2{0.0f, 70.0f}));
    EXPECT_EQ(bot->iaOfensive.simulatedShots, before);
    EXPECT_TRUE(sent.Aims().empty());

    engine::SwipeGesture swipe;
    swipe.move = Vector2(0.0f, -5.0f);
    swipe.selection = cap->gameObject();
    direction->SetSwipe(swipe);
    EXPECT_TRUE(side1->listMoveDefenses.empty()) << "only in the defence lesson";
    tutorial->tutorialPhase = Structs::TutorialGamePhase::ShowDefenseMove;
    tutorial->canDefense = true;
    // Turn 1 was the last one begun, yet the swipe is accepted here; the plain component ignores a
    // swipe in the own turn.
    direction->SetSwipe(swipe);
    ASSERT_EQ(side1->listMoveDefenses.count(2), 1u);
    EXPECT_EQ(side1->listMoveDefenses[2], Vector2(0.0f, -1.0f));
}

// Zero is up and positive angles run counterclockwise: left is 90, right is -90, down-left is 135.
// A zero vector yields 0 instead of an undefined angle.
TEST_F(CapDirectionTest, CalculateRotationIsSignedFromUp) {
    struct Case {
        Vector2 direction;
        float degrees;
    };
    const Case cases[] = {{{0, 1}, 0.0f},     {{-1, 0}, 90.0f},   {{1, 0}, -90.0f},
                          {{0, -1}, -180.0f}, {{-1, -1}, 135.0f}, {{0, 0}, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(std::fabs(CapDirection::CalculateRotation(c.direction)), std::fabs(c.degrees), 1e-3f);
        // The sign is left unchecked for straight down, since 180 and -180 are the same turn, and
        // for zero.
        if (c.degrees != 0.0f && std::fabs(c.degrees) != 180.0f) {
            EXPECT_NEAR(CapDirection::CalculateRotation(c.direction), c.degrees, 1e-3f);
        }
    }
}

// Degrees in (-180, 180].
float Wrapped(float degrees) {
    // fmod keeps the sign of its argument and returns a value strictly between -360 and 360, so
    // one correction by 360 is enough. For example 270 becomes -90, and -180 becomes 180.
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

// Rows 1 and 5 put the ball in the same place with the body turned by 0 and by 40 degrees, and
// both expect a facing of 90. The model's turn must therefore cancel the body's.
TEST_F(CapDirectionTest, IdleCapsCharacterTurnsToWatchTheBallWhateverTheBodysTurn) {
    struct Case {
        Vector2 ballOffset;
        float bodyTurn;
        float facing;  // the model's turn on screen; 0 faces down
    };
    const Case cases[] = {
        {{5, 0}, 0.0f, 90.0f}, {{0, 5}, 0.0f, 180.0f}, {{-5, 0}, 0.0f, -90.0f},
        {{0, -5}, 0.0f, 0.0f}, {{5, 0}, 40.0f, 90.0f}, {{-5, 0}, -75.0f, -90.0f},
    };
    BeginTurn(1);
    CapController* cap = Cap(1, 3);
    CharacterFixRotation* fix = cap->characterFixRotation;
    ASSERT_NE(fix, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.ballOffset.x << ", " << c.ballOffset.y << " turned " << c.bodyTurn);
        cap->capPhysics->Rotation(c.bodyTurn);
        ball->Position(cap->capPhysics->Position() + c.ballOffset);
        // The model turns gradually, so it gets 150 steps to settle, and the facing check allows
        // half a degree.
        for (int i = 0; i < 150; ++i) Step();
        engine::GameObject* model = cap->elements->character->gameObject();
        EXPECT_NEAR(Wrapped(cap->elements->geoTransform->rotation()), 0.0f, 1e-3f)
            << "the holder stays upright";
        // Wrapping the difference instead of comparing raw angles lets 180 and -180 count as
        // equal, which matters when the ball is straight above.
        EXPECT_NEAR(Wrapped(model->rotation() - c.facing), 0.0f, 0.5f);
        EXPECT_NEAR(fix->internalRotation, c.bodyTurn, 1e-3f);
    }
}

}  // namespace
}  // namespace pitch_test
