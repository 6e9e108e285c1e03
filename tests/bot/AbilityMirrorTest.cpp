// The bot's mirrors of the abilities on the hidden pitch: a flick under an ability played on the twins
// ends where the same flick ends on the real pitch, each candidate starts from the real pitch's state, and
// the twins' layers come back when a simulated shot ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "bot/AbilityBaseIA.h"
#include "bot/AbilityHologramIA.h"
#include "bot/HologramIA.h"
#include "bot/IABehaviour.h"
#include "bot/IAOfensive.h"
#include "cards/AbilityBank.h"
#include "cards/AbilityController.h"
#include "cards/AbilityHologram.h"
#include "cards/CharacterBase.h"
#include "cards/Hologram.h"
#include "engine/physics/PhysicsSystem.h"
#include "pitch/BallSimulationCollider.h"
#include "pitch/CapDirection.h"
#include "pitch/CapEvents.h"
#include "pitch/CapSimulationCollider.h"
#include "pitch/ElementsCap.h"
#include "pitch/SimulationPitch.h"
#include "tests/bot/BotMatch.h"
#include "tests/support/TestPitch.h"

namespace {

using engine::Vector2;
using Trigger = Structs::AbilityTrigger;

class AbilityMirrorTest : public testing_support::TestPitch {
  protected:
    void SetUp() override {
        TestPitch::SetUp();
        director->vsIA = true;
        engine::GameObject* botObject = engine::GameObject::Create("Bot");
        bot = botObject->AddComponent<IABehaviour>();
        scene->iaController = bot;
        pitch = engine::GameObject::Create("SimulationPitch")->AddComponent<SimulationPitch>();
        pitch->Build();
        SimulationPitch::CastStartSimulation();
    }
    void TearDown() override {
        TestPitch::TearDown();
        SimulationPitch::OnStartSimulation.Clear();
    }
    // Every cap but the listed ones along the touch lines.
    void ClearField(std::initializer_list<CapController*> keep) {
        int n = 0;
        for (CapController* cap : AllCaps()) {
            if (std::find(keep.begin(), keep.end(), cap) != keep.end()) continue;
            const float x = (n % 2 == 0) ? -12.3f : 12.3f;
            Place(cap, Vector2(x, -14.0f + 3.5f * static_cast<float>(n / 2)));
            ++n;
        }
    }
    static AbilityBase* Give(CapController* cap, int32_t id, Trigger trigger, int32_t level,
                             float amount = 0.0f, float radius = 0.0f,
                             Structs::Affect affect = Structs::Affect::Enemy) {
        GameInfoManager::CharacterProgression step;
        step.level = 1;
        step.type = Structs::ProgressCharType::Ability;
        step.idType = id;
        step.triggerAbility = trigger;
        step.targetAbility = Structs::AbilityTarget::Myself;
        step.affectAbility = affect;
        step.affectCharacter = Structs::AffectCharacter::All;
        step.amount = amount;
        step.areaRadius = radius;
        step.abilityLevel = level;
        AbilityController* abilities = cap->elements->character->abilityController;
        abilities->AddAbility(step);
        return abilities->ExistAbility(id);
    }
    Vector2 FullDrag(Vector2 direction) const {
        return direction *
               static_cast<float>(data->gameplayStat.maxRangeShoot - data->gameplayStat.minRangeShoot);
    }
    IAOfensive::SimulationResult Simulate(CapController* cap, Vector2 drag) {
        return bot->iaOfensive.SimulateShot(cap, IAOfensive::ShotForce(cap, drag));
    }
    // The same flick on the real pitch, from a world started over as the twins' is.
    void RealFlick(CapController* cap, Vector2 drag) {
        engine::PhysicsSystem::Get().defaultScene().Rebuild();
        cap->ShotWithDrag(drag);
        ASSERT_GT(RunUntilRest(), 0);
        director->gameState = Structs::GameState::StrategyPhase;
    }
    void ExpectTwinsWhereTheRealBodiesAre(float tolerance = 0.01f) {
        for (CapController* c : AllCaps()) {
            EXPECT_NEAR((c->capSimulationCollider->Position() - c->capPhysics->Position()).magnitude(), 0.0f,
                        tolerance)
                << c->gameObject()->name();
        }
        EXPECT_NEAR((pitch->ball()->Position() - ball->Position()).magnitude(), 0.0f, 0.01f);
    }

    IABehaviour* bot = nullptr;
    SimulationPitch* pitch = nullptr;
};

TEST_F(AbilityMirrorTest, ADashPassesTheTwinsItsLevelPassesAsOnTheRealPitchAndPutsEveryLayerBack) {
    // Characters of the three sizes: Finn is Small, the base character Medium, Hammer Big.
    struct Case {
        int level;
        int32_t blocker;
        bool passes;
    };
    const Case cases[] = {{1, 7, true}, {1, 0, false}, {3, 8, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " character " << c.blocker);
        BeginTurn(1);
        CapController* owner = Cap(1, 0);
        CapController* blocker = Cap(2, 0);
        blocker->SummonCharacter(c.blocker, 1);
        ClearField({owner, blocker});
        Place(owner, {0, -12});
        Place(blocker, {0, -4});
        ball->Position({12, 0});
        ASSERT_NE(Give(owner, AbilityIds::Dash, Trigger::OnShootCap, c.level), nullptr);
        const Vector2 drag = FullDrag({0, 0.5f});
        const IAOfensive::SimulationResult r = Simulate(owner, drag);
        ASSERT_TRUE(r.atRest);
        EXPECT_EQ(owner->capSimulationCollider->Position().y > -4.0f, c.passes);
        for (CapSimulationCollider* twin : pitch->caps()) {
            EXPECT_EQ(twin->gameObject()->layer(), twin->capPhysics->gameObject()->layer());
        }
        RealFlick(owner, drag);
        // The real dash ends at the end of a frame, the twin's after a step: a Big cap still overlapping
        // the owner then is pushed off it one step apart.
        ExpectTwinsWhereTheRealBodiesAre(0.05f);
        owner->SummonCharacter(0, 1);
        blocker->SummonCharacter(0, 1);
    }
}

TEST_F(AbilityMirrorTest, AHologramKnockedAwayInOneCandidateStandsAgainInTheNext) {
    BeginTurn(1);
    CapController* owner = Cap(2, 4);
    CapController* shooter = Cap(1, 0);
    ClearField({owner, shooter});
    Place(owner, {0, 0});
    ball->Position({12, 8});
    auto* hologram =
        dynamic_cast<AbilityHologram*>(Give(owner, AbilityIds::Hologram, Trigger::OnShootCap, 2));
    ASSERT_NE(hologram, nullptr);
    owner->capEvents->CastOnShootCap(owner);
    Place(owner, {10, 10});
    for (int i = 0; i < 40; ++i) Step();
    ASSERT_TRUE(hologram->HologramActive());
    Place(shooter, {0, -10});
    const Vector2 drag = FullDrag({0, 0.6f});
    const IAOfensive::SimulationResult first = Simulate(shooter, drag);
    EXPECT_LT(shooter->capSimulationCollider->Position().y, 0.0f) << "the hologram stops the shot";
    const IAOfensive::SimulationResult second = Simulate(shooter, drag);
    EXPECT_EQ(second.steps, first.steps);
    EXPECT_EQ(shooter->capSimulationCollider->Position().y < 0.0f, true);
    RealFlick(shooter, drag);
    EXPECT_FALSE(hologram->HologramActive()) << "the real one goes at the touch";
    EXPECT_NEAR((shooter->capSimulationCollider->Position() - shooter->capPhysics->Position()).magnitude(),
                0.0f, 0.01f);
}

TEST_F(AbilityMirrorTest, AVolleyLiftsTheBallTwinOverTheCapsOnlyOnTheShootersShot) {
    BeginTurn(1);
    CapController* owner = Cap(1, 0);
    CapController* inTheWay = Cap(2, 0);
    ClearField({owner, inTheWay});
    Place(owner, {0, -12});
    ball->Position({0, -8});
    Place(inTheWay, {0, 2});
    ASSERT_NE(Give(owner, AbilityIds::Volley, Trigger::OnHitBall, 1, 100.0f), nullptr);
    const Vector2 drag = FullDrag({0, 1});
    Simulate(owner, drag);
    EXPECT_EQ(inTheWay->capSimulationCollider->Position(), Vector2(0, 2)) << "the ball flew over it";
    EXPECT_EQ(pitch->ball()->gameObject()->layer(), AbilityBaseIA::kLayerBall);
    RealFlick(owner, drag);
    ExpectTwinsWhereTheRealBodiesAre();
    // A defence move into the ball lifts nothing: the ball twin meets the cap in its way.
    BeginTurn(2);
    Place(owner, {0, -12});
    ball->Position({0, -8});
    Place(inTheWay, {0, 2});
    CapController* shooter = Cap(2, 1);
    Place(shooter, {12, 14});
    bot->iaOfensive.SimulateShot(shooter, {0, 1}, {{owner, IAOfensive::ShotForce(owner, drag)}});
    EXPECT_NE(inTheWay->capSimulationCollider->Position(), Vector2(0, 2));
}

TEST_F(AbilityMirrorTest, TheWindPushesTheTwinsBesideTheShotByTheDragVectorOverTheirDistance) {
    BeginTurn(1);
    CapController* owner = Cap(1, 0);
    CapController* leftFoe = Cap(2, 0);
    CapController* rightFriend = Cap(1, 1);
    CapController* farFoe = Cap(2, 1);
    ClearField({owner, leftFoe, rightFriend, farFoe});
    Place(owner, {0, -12});
    Place(leftFoe, {-1.5f, -6});
    Place(rightFriend, {1.2f, -3});
    Place(farFoe, {6, -6});
    ball->Position({12, 8});
    // Strong enough that one step leaves the pushed twins above the stop speed.
    const float amount = 60.0f;
    ASSERT_NE(Give(owner, AbilityIds::WindForce, Trigger::OnTrajectory, 1, amount, 10.0f), nullptr);
    // Half a full drag: the push grows with the drag's length.
    const Vector2 drag = FullDrag({0, 0.5f});
    const Vector2 shot = IAOfensive::ShotForce(owner, drag);
    // The drag vector the push is worked from: the shot without the cap's force (size factor kept).
    const Vector2 g = shot / engine::Mathf::Clamp(owner->capPhysics->Force, 0.0f, 175.0f);
    const Vector2 p(-g.y, g.x);

    // The velocity of each twin one step after the push it got.
    auto velocities = [&](const std::function<void()>& push) {
        pitch->ResetTwins();
        push();
        pitch->Step();
        std::vector<Vector2> v;
        for (CapController* c : {leftFoe, rightFriend, farFoe})
            v.push_back(c->capSimulationCollider->Velocity());
        return v;
    };
    const std::vector<Vector2> wind = velocities([&] { owner->capSimulationCollider->DoShot(shot); });
    // Expected: away from the line, divided by the distance to it (at least 3), times the amount, friend
    // or foe; a twin outside the band is not pushed.
    auto distance = [&](Vector2 at) {
        const Vector2 from(0, -12);
        const Vector2 end = g * 30.0f;
        const float t =
            engine::Mathf::Clamp01(Vector2::Dot(at - from, end - from) / (end - from).sqrMagnitude());
        return std::max(3.0f, (at - (from + (end - from) * t)).magnitude());
    };
    const std::vector<Vector2> expected = velocities([&] {
        leftFoe->capSimulationCollider->AddForce(p / distance({-1.5f, -6}) * amount);
        rightFriend->capSimulationCollider->AddForce(-p / distance({1.2f, -3}) * amount);
    });
    ASSERT_EQ(wind.size(), expected.size());
    EXPECT_GT(expected[0].magnitude(), 0.0f);
    for (size_t i = 0; i < wind.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(wind[i].x, expected[i].x, 1e-4f);
        EXPECT_NEAR(wind[i].y, expected[i].y, 1e-4f);
    }
    EXPECT_EQ(wind[2], Vector2());
}

TEST_F(AbilityMirrorTest, AnImmovableCapStaysPutUnderAnEnemyShotOnTheTwins) {
    BeginTurn(2);
    CapController* owner = Cap(1, 2);
    CapController* shooter = Cap(2, 0);
    ClearField({owner, shooter});
    Place(owner, {0, 0});
    Place(shooter, {0, 8});
    ball->Position({12, 8});
    ASSERT_NE(Give(owner, AbilityIds::Inmovable, Trigger::OnSummon, 1, 3.0f), nullptr);
    owner->capEvents->CastSummon();
    ASSERT_TRUE(owner->capPhysics->IsKinematic());
    Simulate(shooter, FullDrag({0, -1}));
    EXPECT_EQ(owner->capSimulationCollider->Position(), Vector2(0, 0));
}

using AbilityMirrorSearchTest = bot_test::BotMatch;

// Every hidden pitch of the search carries the mirrors, so the threads do not change the choice.
TEST_F(AbilityMirrorSearchTest, TheSameChoiceOnOneAndOnEightThreadsWithAbilitiesOnThePitch) {
    StartBotMatch(2000);
    MidMatch();
    // Characters with a dash (1) and an immovable cap (5) for the bot, a wind (14) and a volley (10) for
    // the human.
    Cap(2, 0)->SummonCharacter(1, 9);
    Cap(2, 2)->SummonCharacter(5, 5);
    Cap(1, 0)->SummonCharacter(14, 1);
    Cap(1, 1)->SummonCharacter(10, 1);
    auto search = [&](int threads) {
        attacker->searchThreads = threads;
        CorvathUtils::SetRandomSeed(1234);
        attacker->mustBeGoal = false;
        attacker->BuildCandidates();
        return attacker->SimulateCandidates(false);
    };
    const std::vector<IAOfensive::SimulationResult> one = search(1);
    const std::vector<IAOfensive::SimulationResult> eight = search(8);
    ASSERT_GT(one.size(), 10u);
    ASSERT_EQ(eight.size(), one.size());
    for (size_t i = 0; i < one.size(); ++i) {
        SCOPED_TRACE("candidate " + std::to_string(i));
        EXPECT_EQ(eight[i].steps, one[i].steps);
        EXPECT_EQ(eight[i].ballPosition, one[i].ballPosition);
        EXPECT_EQ(eight[i].hitsNumber, one[i].hitsNumber);
    }
    // Each of the eight hidden pitches holds the mirrors of the dash and the immovable cap.
    for (SimulationPitch* world : SimulationPitch::Instance()->Worlds(8)) {
        CapSimulationCollider* twin = world->TwinOf(Cap(2, 0));
        ASSERT_NE(twin, nullptr);
        EXPECT_EQ(twin->gameObject()->GetComponentsInChildren<AbilityBaseIA>(true).size(), 1u);
        EXPECT_EQ(world->TwinOf(Cap(2, 2))->gameObject()->GetComponentsInChildren<AbilityBaseIA>(true).size(),
                  1u);
    }
}

}  // namespace
