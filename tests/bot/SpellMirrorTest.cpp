// The bot's mirrors of the drag zones on the hidden pitch: a flick through a zone played on the twins ends
// where the same flick ends on the real pitch, also for a cap that starts inside the zone (its twin already
// carries the zone's drag), and every hidden pitch carries a mirror of each live zone.
#include <gtest/gtest.h>

#include "bot/IABehaviour.h"
#include "bot/IAOfensive.h"
#include "bot/SpellBaseIA.h"
#include "cards/FloorCardsContainer.h"
#include "cards/SpellBase.h"
#include "cards/SpellsBank.h"
#include "engine/physics/PhysicsSystem.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapSimulationCollider.h"
#include "pitch/SimulationPitch.h"
#include "tests/support/TestPitch.h"

namespace {

using engine::Vector2;

class SpellMirrorTest : public testing_support::TestPitch {
  protected:
    void SetUp() override {
        TestPitch::SetUp();
        director->vsIA = true;
        bot = engine::GameObject::Create("Bot")->AddComponent<IABehaviour>();
        scene->iaController = bot;
        zone = engine::GameObject::Create("Floor")->AddComponent<FloorCardsContainer>();
        pitch = engine::GameObject::Create("SimulationPitch")->AddComponent<SimulationPitch>();
        pitch->Build();
        SimulationPitch::CastStartSimulation();
        BeginTurn(1);
    }
    void TearDown() override {
        TestPitch::TearDown();
        SimulationPitch::OnStartSimulation.Clear();
    }
    // Every cap but the shooter along the touch lines, the ball out of the way.
    void ClearField(CapController* keep) {
        int n = 0;
        for (CapController* cap : AllCaps()) {
            if (cap == keep) continue;
            Place(cap, Vector2((n % 2 == 0) ? -12.3f : 12.3f, -14.0f + 3.5f * static_cast<float>(n / 2)));
            ++n;
        }
        ball->Position({12, 8});
    }
    SpellBase* Cast(int32_t idSpell, bool mine, Vector2 at) {
        SpellBase* spell = zone->CastSpellIA(idSpell, at, (mine ? side1 : side2)->gameObject(), mine, {}, 1);
        // The real zone finds the caps resting inside it.
        for (int i = 0; i < 3; ++i) Step();
        return spell;
    }
    Vector2 Simulate(CapController* cap, Vector2 drag) {
        bot->iaOfensive.SimulateShot(cap, IAOfensive::ShotForce(cap, drag));
        return cap->capSimulationCollider->Position();
    }
    void RealFlick(CapController* cap, Vector2 drag) {
        engine::PhysicsSystem::Get().defaultScene().Rebuild();
        cap->ShotWithDrag(drag);
        ASSERT_GT(RunUntilRest(), 0);
        director->gameState = Structs::GameState::StrategyPhase;
    }
    static int LiveMirrors(const SimulationPitch* world) {
        int n = 0;
        for (SpellBaseIA* m :
             SimulationPitch::Instance()->gameObject()->GetComponentsInChildren<SpellBaseIA>(true))
            n += m->pitch == world && !m->IsFinished();
        return n;
    }

    IABehaviour* bot = nullptr;
    FloorCardsContainer* zone = nullptr;
    SimulationPitch* pitch = nullptr;
};

TEST_F(SpellMirrorTest, AFlickThroughADragZoneEndsOnTheTwinsWhereItEndsForReal) {
    // The bot's mud acts on the local side's caps (side 1); ice on both sides.
    struct Case {
        const char* name;
        int32_t spell;
        bool mine;
        int side;
        Vector2 zoneAt;
        bool changesTheFlick;
    };
    const Case cases[] = {
        {"mud in the way", SpellIds::Mud, false, 1, {0, -3}, true},
        {"mud under the cap", SpellIds::Mud, false, 1, {0, -13}, true},
        {"ice in the way", SpellIds::Ice, true, 1, {0, -3}, true},
        {"mud sparing the bot's own cap", SpellIds::Mud, false, 2, {0, -3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CapController* cap = Cap(c.side, 0);
        cap->SummonCharacter(2, 1);
        ClearField(cap);
        Place(cap, {0, -13});
        const float drag = cap->capPhysics->Drag();
        const Vector2 flick = Vector2(0, 0.45f) * static_cast<float>(data->gameplayStat.maxRangeShoot -
                                                                     data->gameplayStat.minRangeShoot);
        const Vector2 free = Simulate(cap, flick);
        SpellBase* spell = Cast(c.spell, c.mine, c.zoneAt);
        ASSERT_NE(spell, nullptr);
        const Vector2 twinAt = Simulate(cap, flick);
        EXPECT_EQ((twinAt - free).magnitude() > 0.5f, c.changesTheFlick) << twinAt.y << " against " << free.y;
        // A second candidate starts from the real drags again.
        EXPECT_EQ(Simulate(cap, flick), twinAt);
        RealFlick(cap, flick);
        EXPECT_NEAR((cap->capPhysics->Position() - twinAt).magnitude(), 0.0f, 0.01f)
            << cap->capPhysics->Position().y << " real, twin " << twinAt.y;
        // A twin that went through the zone and out of it has the real drag back.
        if ((cap->capPhysics->Position() - c.zoneAt).magnitude() > 6.0f)
            EXPECT_FLOAT_EQ(cap->capSimulationCollider->Drag(), cap->capPhysics->Drag());
        spell->ForceFinish();
        EXPECT_FLOAT_EQ(cap->capPhysics->Drag(), drag);
        cap->SummonCharacter(0, 1);
    }
}

TEST_F(SpellMirrorTest, EveryHiddenPitchMirrorsEachLiveZoneOnlyInABotMatch) {
    const std::vector<SimulationPitch*> worlds = pitch->Worlds(3);
    ASSERT_EQ(worlds.size(), 3u);
    SpellBase* mud = Cast(SpellIds::Mud, false, {0, 0});
    EXPECT_EQ(LiveMirrors(pitch), 1) << "made at the cast";
    for (SimulationPitch* world : worlds) SpellBaseIA::MirrorSpells(*world);
    for (SimulationPitch* world : worlds) SpellBaseIA::MirrorSpells(*world);
    for (SimulationPitch* world : worlds) EXPECT_EQ(LiveMirrors(world), 1);
    mud->ForceFinish();
    for (SimulationPitch* world : worlds) SpellBaseIA::MirrorSpells(*world);
    for (SimulationPitch* world : worlds) EXPECT_EQ(LiveMirrors(world), 0);
    // Outside a bot match the zone has no mirror.
    director->vsIA = false;
    Cast(SpellIds::Ice, true, {0, 0});
    for (SimulationPitch* world : worlds) SpellBaseIA::MirrorSpells(*world);
    for (SimulationPitch* world : worlds) EXPECT_EQ(LiveMirrors(world), 0);
}

}  // namespace
