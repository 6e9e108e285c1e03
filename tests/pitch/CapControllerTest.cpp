// The cap's shot entry and wind-up, summons, the no-stamina rule, the turn auras and the per-cap hub,
// on the test pitch with the shipped game data.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bot/IABehaviour.h"
#include "cards/AbilityBase.h"
#include "cards/CharacterAlteredStates.h"
#include "cards/CharacterBase.h"
#include "cards/SpellBase.h"
#include "engine/Log.h"
#include "pitch/CapDirection.h"
#include "pitch/CapEvents.h"
#include "cards/CapModifiers.h"
#include "pitch/CapParticles.h"
#include "pitch/CapStamina.h"
#include "pitch/CapUI.h"
#include "pitch/ElementsCap.h"
#include "tests/pitch/PitchInputFixture.h"
#include "tests/support/GameHooks.h"
#include "tests/support/TestPitch.h"

namespace {

using engine::Vector2;

// A float t for which t * 30 is exactly `product` in float arithmetic, as the wind-up computes it.
float WaitTimeFor(float product) {
    float t = product / 30.0f;
    // Dividing by 30 and multiplying back can miss the product by a rounding error, so t is moved
    // one representable float at a time, up or down, for at most 8 tries. The cases at 2.5 and 3.5
    // need the exact tie: the smallest excess over 2.5 would round to 3 steps instead of 2.
    for (int i = 0; i < 8 && t * 30.0f != product; ++i) {
        t = std::nextafter(t, t * 30.0f < product ? 1.0f : 0.0f);
    }
    return t;
}

// Records the effect calls a spell or ability receives, with the Force the cap had at each.
struct EffectLog {
    // Entries have the form "apply zoneNew" or "remove buff", in call order. Several modifiers
    // share one log, so the order between them can be checked as well.
    std::vector<std::string> calls;
};

// The log pointer has to be set before the first effect call, since it is used without a check;
// AddModifier does this.
class RecordingSpell : public SpellBase {
  public:
    EffectLog* log = nullptr;
    std::string name;
    float powerBuff = 0.0f;
    void ApplyEffect(CapController* cap) override {
        log->calls.push_back("apply " + name);
        // RemoveEffect adds the same amount with the opposite sign, so powerBuff must not change
        // between the two calls or part of the buff would stay on the cap. At 0 the stat is not
        // touched at all.
        if (powerBuff != 0) cap->capPhysics->AddStat(Structs::Stats::Power, powerBuff);
    }
    void RemoveEffect(CapController* cap) override {
        log->calls.push_back("remove " + name);
        if (powerBuff != 0) cap->capPhysics->AddStat(Structs::Stats::Power, -powerBuff);
    }
};

class RecordingAbility : public AbilityBase {
  public:
    EffectLog* log = nullptr;
    std::string name;
    void ApplyEffect(CapController*) override { log->calls.push_back("apply " + name); }
    void RemoveEffect(CapController*) override { log->calls.push_back("remove " + name); }
};

class CapControllerTest : public testing_support::TestPitch {
  protected:
    // Fixed steps from the shot entry until OnShot, or -1 when it never came within 20 steps.
    int StepsUntilShot(CapController* cap, Vector2 v) {
        // Starting at -1 keeps "no shot" apart from a shot fired inside ShotWithDrag itself, which
        // is recorded as 0 steps.
        int steps = -1;
        int counted = 0;
        cap->capEvents->OnShot.Add(this, "probe", [&] { steps = counted; });
        cap->ShotWithDrag(v);
        for (; counted < 20 && steps < 0;) {
            // Counting before the step makes a shot fired during the third step report 3.
            ++counted;
            Step();
        }
        // The handler holds references to this function's locals, so it has to be gone before the
        // return; a later shot of the cap would otherwise write to dead variables.
        cap->capEvents->OnShot.Remove(this, "probe");
        return steps;
    }

    template <class T>
    T* AddModifier(CapController* cap, EffectLog& log, const std::string& name) {
        // Each modifier gets an object of its own and is not registered with the cap: the caller
        // sets its type or id first and then hands it to capModifiers.
        engine::GameObject* object = engine::GameObject::Create(name);
        T* mod = object->AddComponent<T>();
        mod->log = &log;
        mod->name = name;
        (void)cap;
        return mod;
    }
};

TEST_F(CapControllerTest, WindUpWaitsRoundedFixedSteps) {
    struct Case {
        float product;
        int steps;
    };
    // Ties go to the even number: 2.5 waits 2 steps and 3.5 waits 4, where rounding halves up
    // would give 3 and 4. A product of 0 fires within the shot entry, before any step.
    const Case cases[] = {{0.0f, 0}, {3.0f, 3}, {2.5f, 2}, {3.5f, 4}, {1.4f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        BeginTurn(1);
        CapController* cap = Cap(1, 0);
        cap->characterStats.shotWaitTime = WaitTimeFor(c.product);
        EXPECT_EQ(StepsUntilShot(cap, Vector2(0, 10)), c.steps);
        EXPECT_EQ(director->gameState, Structs::GameState::ShotingPhase);
        // The cap has to come to rest and go back to its place, otherwise the next case would
        // start with a moving body.
        RunUntilRest();
        Place(cap, Vector2(0, -14));
    }
    // The shipped generic cap winds up 0.1 s: the body moves only in the step after the third.
    BeginTurn(1);
    CapController* cap = Cap(1, 1);
    EXPECT_FLOAT_EQ(cap->characterStats.shotWaitTime, 0.1f);
    bool pushed = false;
    cap->capEvents->OnShot.Add(this, "push", [&] { pushed = true; });
    cap->ShotWithDrag(Vector2(0, 10));
    // 0.1 s x 30 gives 3 steps. OnShot comes during the third, but the velocity read right after
    // that step is still zero; the push shows only after the fourth.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(pushed);
        Step();
        EXPECT_TRUE(CapPhysics::IsZero(cap->capPhysics->Velocity())) << "moved before the push, step " << i;
    }
    EXPECT_TRUE(pushed);
    Step();
    EXPECT_GT(cap->capPhysics->Velocity().y, 0.0f);
}

TEST_F(CapControllerTest, PushIsClampedForceTimesSizeFactor) {
    struct Case {
        const char* what;
        int character;    // summoned first; 0 keeps the generic cap
        float force;      // the cap's Force at the shot; < 0 keeps the character's own
        float cardForce;  // < 0 keeps the card's force
        float velocity;   // y after the one step of the push
    };
    // A (0, 10) shot pushes 10 x f x size factor for one 0.02 s step, then the body's drag acts:
    // the generic cap (card force 100, medium 0.084, mass 1, drag 1.3) floors f at 50 and caps it at 175;
    // Chip (force 120, small 0.066, mass 0.8, drag 1.4); Gordon (force 125, big 0.094, mass 1.4, drag 1.2).
    const Case cases[] = {
        {"generic at its force", 0, 100, -1, 1.637427f},  // 1.68 / 1.026
        {"generic lowered", 0, 20, -1, 0.818713f},        // 0.84 / 1.026
        {"generic raised", 0, 300, -1, 2.865497f},        // 2.94 / 1.026
        {"card force 101 floors at 50", 0, 0, 101, 0.818713f},
        {"small character", 1, -1, -1, 1.926070f},  // 1.98 / 1.028
        {"big character", 5, -1, -1, 1.639230f},    // 2.35 / 1.4 / 1.024
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BeginTurn(1);
        CapController* cap = Cap(1, 3);
        if (c.character != 0) {
            cap->SummonCharacter(c.character, 1);
            Frames(3);
            BeginTurn(1);
        }
        // The overrides come after the summon, because a summon brings in the new character's own
        // force and stats and would overwrite them.
        if (c.force >= 0) cap->capPhysics->Force = c.force;
        if (c.cardForce >= 0) cap->characterStats.force = c.cardForce;
        // Without a wind-up the push falls into the single step that follows, which is the only
        // one the expected velocities account for.
        cap->characterStats.shotWaitTime = 0;
        cap->ShotWithDrag(Vector2(0, 10));
        Step();
        EXPECT_NEAR(cap->capPhysics->Velocity().y, c.velocity, 1e-4f);
        RunUntilRest();
        Place(cap, Vector2(-3.5f, -4));
    }
}

TEST_F(CapControllerTest, ZeroShotRunsThePhaseAndDefencesButPushesNothing) {
    BeginTurn(1);
    CapController* cap = Cap(1, 0);
    CapController* defender = Cap(2, 3);
    // The index is that of the defending cap, Cap(2, 3). Its planned defence has to run even
    // though the shot has no force.
    side2->listMoveDefenses[3] = Vector2(0, -1);
    // One counter serves both shot events, so a single zero shows that neither of them was raised.
    int shots = 0, defences = 0;
    cap->capEvents->OnShot.Add(this, "shot", [&] { ++shots; });
    cap->capEvents->OnShootCap.Add(this, "shootcap", [&](CapController*) { ++shots; });
    defender->capEvents->OnDefense.Add(this, "def", [&] { ++defences; });
    const float stamina = cap->capStamina->staminaTurn;
    cap->ShotWithDrag(Vector2(0, 0));
    EXPECT_EQ(director->gameState, Structs::GameState::ShotingPhase);
    // The zero shot is still sent, with the cap's index, although hasShot stays false and no
    // stamina is spent.
    ASSERT_EQ(sent.Shots().size(), 1u);
    EXPECT_EQ(sent.Shots()[0].cap, 0);
    EXPECT_FALSE(director->hasShot);
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(defences, 1);
    EXPECT_TRUE(CapPhysics::IsZero(cap->capPhysics->Velocity()));
    EXPECT_EQ(cap->capStamina->staminaTurn, stamina);
    EXPECT_EQ(cap->capStamina->currentTurns, 3);
    EXPECT_LT(defender->capPhysics->Velocity().y, 0.0f);
    EXPECT_TRUE(defender->capDirection->elementSelectedToDefense);
    EXPECT_EQ(scene->capSeletedToShoot, nullptr);
}

TEST_F(CapControllerTest, ShotSpendsTheBarAndShotDirectionCanBeRewritten) {
    BeginTurn(1);
    CapController* cap = Cap(1, 0);
    // OnShot is raised before the push reads shotDirection, so a handler can still turn the shot:
    // the drag pointed along y, but the cap must leave along x.
    cap->capEvents->OnShot.Add(this, "turn", [cap] { cap->shotDirection = Vector2(10, 0); });
    cap->ShotWithDrag(Vector2(0, 10));
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_GT(cap->capPhysics->Velocity().x, 0.0f);
    EXPECT_NEAR(cap->capPhysics->Velocity().y, 0.0f, 1e-4f);
    // One shot costs a whole bar: of 3 bars of 20, 2 remain and the bar in use is again at 20.
    EXPECT_EQ(cap->capStamina->currentTurns, 2);
    EXPECT_FLOAT_EQ(cap->capStamina->staminaTurn, 20.0f);
    EXPECT_EQ(scene->capSeletedToShoot, cap);
    EXPECT_TRUE(director->hasShot);
    EXPECT_TRUE(cap->capDirection->elementSelectedToShot);
}

TEST_F(CapControllerTest, BotShotUsesTheForceOfItsSimulation) {
    director->vsIA = true;
    auto* ia = engine::GameObject::Create("IA")->AddComponent<IABehaviour>();
    scene->iaController = ia;
    BeginTurn(2);
    CapController* cap = Cap(2, 3);
    ia->iaOfensive.selectedShot.cap = cap;
    // The drag passed below points down while the simulated force points right. Only movement
    // along x proves that the push took the force from selectedShot.
    ia->iaOfensive.selectedShot.iaConditions.dragForce = Vector2(500, 0);
    cap->ShotWithDrag(Vector2(0, -10));
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_EQ(sent.Shots().size(), 1u);  // the bot's shot is sent too
    EXPECT_GT(cap->capPhysics->Velocity().x, 0.0f);
    EXPECT_NEAR(cap->capPhysics->Velocity().y, 0.0f, 1e-4f);
    // Unlike a player's shot, the bot's leaves hasShot false even though the cap was pushed.
    EXPECT_FALSE(director->hasShot);
}

TEST_F(CapControllerTest, StaminaBarsUseDamageAndHealing) {
    // The generic cap: 3 bars of 20.
    struct Case {
        const char* name;
        int turns0;
        float stamina0;
        bool sacred;
        bool extraShot;
        bool add;
        float amount;
        Structs::StaminaUseType use;
        int turns;
        float stamina;
        const char* shown;  // floating number, "" for none
    };
    using U = Structs::StaminaUseType;
    // Total stamina is the current bar plus 20 for each bar behind it. A tackle of 25 on 60 leaves
    // 35, which is 2 bars with 15 in the current one; healing 30 onto a last bar at 5 also gives
    // 35. Amounts count by size, so -5 takes 5 away. A remainder under 0.001 becomes 0 but does
    // not yet cost the bar. The floating number is rounded up, 24.2 to "25", and shows the full
    // amount even when a heal is cut off at full bars.
    const Case cases[] = {
        {"shot from full", 3, 20, false, false, false, 20, U::Shoot, 2, 20, "20"},
        {"last bar shot", 1, 20, false, false, false, 20, U::Shoot, 0, 0, "20"},
        {"tackle 25", 3, 20, false, false, false, 25, U::Hit, 2, 15, "25"},
        {"tackle 24.2, cut down", 3, 20, false, false, false, 24.2f, U::Hit, 2, 15.79999f, "25"},
        {"negative cannot heal", 3, 20, false, false, false, -5, U::Hit, 3, 15, "5"},
        {"cut to 5 decimals", 3, 20, false, false, false, 1.0f / 3.0f, U::Hit, 3, 19.66666f, "1"},
        {"remainder below 0.001", 3, 20, false, false, false, 19.9995f, U::Hit, 3, 0, "20"},
        {"empty loses nothing", 0, 0, false, false, false, 5, U::Hit, 0, 0, ""},
        {"sacred ignores a hit", 3, 20, true, false, false, 25, U::Hit, 3, 20, ""},
        {"sacred still shoots", 3, 20, true, false, false, 20, U::Shoot, 2, 20, "20"},
        {"extra shot costs nothing", 3, 20, false, true, false, 20, U::Shoot, 3, 20, ""},
        {"heal across a bar", 1, 5, false, false, true, 30, U::Heal, 2, 15, "30"},
        {"heal on full bars", 3, 15, false, false, true, 30, U::Heal, 3, 20, "30"},
        {"heal an empty cap", 0, 0, false, false, true, 4, U::Heal, 1, 4, "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CapController* cap = Cap(1, 2);
        cap->SummonCharacter(0, 1);  // a fresh model without states
        CapStamina* st = cap->capStamina;
        // Written after the summon, which would otherwise replace the starting values with those
        // of a fresh character.
        st->currentTurns = c.turns0;
        st->staminaTurn = c.stamina0;
        st->hasExtraShot = c.extraShot;
        int extraShots = 0;
        cap->capEvents->OnUseExtraShot.Add(this, "extra", [&](CapController*) { ++extraShots; });
        if (c.sacred) {
            cap->elements->character->characterAlteredState->AddAlteredState(Structs::AlteredStates::Sacred,
                                                                             100000);
        }
        // Drops whatever the set-up above may have shown, so that the only message left comes from
        // the call under test.
        cap->capUI->messages.clear();
        if (c.add) {
            st->AddStamina(c.amount, c.use);
        } else {
            st->UseStamina(c.amount, c.use);
        }
        EXPECT_EQ(st->currentTurns, c.turns);
        EXPECT_EQ(st->staminaTurn, c.stamina);  // exact: the cut to 5 decimals is a few ULPs
        if (std::string(c.shown).empty()) {
            EXPECT_TRUE(cap->capUI->messages.empty());
        } else {
            ASSERT_EQ(cap->capUI->messages.size(), 1u);
            EXPECT_EQ(cap->capUI->messages[0].text, c.shown);
        }
        EXPECT_EQ(extraShots, c.extraShot ? 1 : 0);
        // The counter lives only for this pass of the loop, so the handler that refers to it has
        // to go with it. The extra-shot flag is cleared too, because the cap may be used again by
        // the next case.
        cap->capEvents->OnUseExtraShot.Remove(this, "extra");
        st->hasExtraShot = false;
    }
}

TEST_F(CapControllerTest, CharacterOutOfStaminaFallsBackToTheGenericCap) {
    // The side's level differs from the level 3 of the summoned character, so the check below can
    // tell that the generic cap takes its level from the side.
    side1->level = 4;
    CapController* cap = Cap(1, 0);
    cap->SummonCharacter(1, 3);
    ASSERT_EQ(cap->characterStats.idCard, 1);
    Frames(3);
    std::vector<std::string> order;
    // Both handlers read the model's id at the moment of the call. The expected "dead:1" and
    // "extra:1" show that the events are raised while the old character is still in place, before
    // the generic cap replaces it.
    cap->capEvents->OnDead.Add(this, "dead", [&] {
        order.push_back("dead:" + std::to_string(cap->elements->character->idCharacter));
    });
    cap->capEvents->OnUseExtraShot.Add(this, "extra", [&](CapController*) {
        order.push_back("extra:" + std::to_string(cap->elements->character->idCharacter));
    });
    cap->capStamina->UseFullStamina(Structs::StaminaUseType::Hit);
    ASSERT_FALSE(cap->capStamina->HasStamina());
    cap->CheckNoStamina();
    EXPECT_EQ((std::vector<std::string>{"dead:1", "extra:1"}), order);
    EXPECT_EQ(cap->characterStats.idCard, 0);
    EXPECT_EQ(cap->cardPlayer.level, 4);
    EXPECT_EQ(cap->elements->character->idCharacter, 0);
    EXPECT_TRUE(cap->capStamina->HasFullStamina());
    EXPECT_FALSE(cap->HasAlteredState(Structs::AlteredStates::Exhausted));
}

TEST_F(CapControllerTest, GenericCapOutOfStaminaIsExhaustedOnceUntilHealed) {
    CapController* cap = Cap(1, 1);
    const float force = cap->capPhysics->Force;
    int extraShots = 0;
    cap->capEvents->OnUseExtraShot.Add(this, "extra", [&](CapController*) { ++extraShots; });
    // The second round empties a cap that is already Exhausted. Half the card's force may be taken
    // only once: with a force of 100 it must stay at 50 and not fall to 0, and the extra-shot
    // event must not be raised again.
    for (int round = 0; round < 2; ++round) {
        cap->capStamina->UseFullStamina(Structs::StaminaUseType::Hit);
        cap->CheckNoStamina();
        EXPECT_TRUE(cap->HasAlteredState(Structs::AlteredStates::Exhausted));
        EXPECT_FLOAT_EQ(cap->capPhysics->Force, force - cap->characterStats.force * 0.5f);
        EXPECT_EQ(extraShots, 1);
    }
    // Any healing lifts the state: every bar full and the half force back.
    cap->capStamina->AddStamina(1, Structs::StaminaUseType::Heal);
    EXPECT_FALSE(cap->HasAlteredState(Structs::AlteredStates::Exhausted));
    EXPECT_TRUE(cap->capStamina->HasFullStamina());
    EXPECT_FLOAT_EQ(cap->capPhysics->Force, force);
}

TEST_F(CapControllerTest, SummonReappliesNewestSpellPerTypeAndAbilities) {
    EffectLog log;
    CapController* cap = Cap(1, 4);
    auto* older = AddModifier<RecordingSpell>(cap, log, "zoneOld");
    older->stats.type = Structs::SpellType::ForTurnsZone;
    auto* newer = AddModifier<RecordingSpell>(cap, log, "zoneNew");
    newer->stats.type = Structs::SpellType::ForTurnsZone;
    newer->powerBuff = 0.2f;
    auto* direct = AddModifier<RecordingSpell>(cap, log, "direct");
    direct->stats.type = Structs::SpellType::ForTurnsDirect;
    auto* ability = AddModifier<RecordingAbility>(cap, log, "buff");
    for (SpellBase* s :
         {static_cast<SpellBase*>(older), static_cast<SpellBase*>(newer), static_cast<SpellBase*>(direct)}) {
        cap->capModifiers->AddSpell(s);
    }
    cap->capModifiers->AddAbility(ability);

    cap->SummonCharacter(1, 1);
    // The log was not cleared after the modifiers were added, so adding them calls no effect. The
    // ability is removed from the old character first; then the spells are applied to the new one,
    // and the ability last. "zoneOld" is missing because a newer spell of its type covers it.
    EXPECT_EQ((std::vector<std::string>{"remove buff", "apply direct", "apply zoneNew", "apply buff"}),
              log.calls);
    // The buff acts on the new character's own force.
    EXPECT_FLOAT_EQ(cap->capPhysics->Force, cap->characterStats.force * 1.2f);
    EXPECT_TRUE(cap->isSummoning);
    Frames(40);  // 1.3 s later the cap can be aimed again
    EXPECT_FALSE(cap->isSummoning);

    // The newer spell ends: the older one of its type takes over; the older ending first changes nothing.
    log.calls.clear();
    // The removal is announced as an event and not called on the cap, so the cap's modifiers have
    // to pick it up themselves.
    EventsManager::CastRemoveSpell(newer);
    EXPECT_EQ((std::vector<std::string>{"remove zoneNew", "apply zoneOld"}), log.calls);
    log.calls.clear();
    cap->capModifiers->AddSpell(newer);
    // Here the covered spell ends first. Neither adding the newer one again nor removing the older
    // may call an effect, as the newer stays the one in force.
    cap->capModifiers->RemoveSpell(older);
    EXPECT_TRUE(log.calls.empty());
    auto* twin = AddModifier<RecordingAbility>(cap, log, "buff2");
    // With two abilities under one id, removing the first reports false; removing the second, when
    // no other of that id is left, reports true.
    twin->idAbility = ability->idAbility;
    cap->capModifiers->AddAbility(twin);
    EXPECT_FALSE(cap->capModifiers->RemoveAbility(ability));
    EXPECT_TRUE(cap->capModifiers->RemoveAbility(twin));
}

TEST_F(CapControllerTest, UnknownCharacterOrTemplateLeavesTheCapAsItWas) {
    CapController* cap = Cap(2, 0);
    CharacterBase* model = cap->elements->character.get();
    // A row the table has but no model was made for.
    data->listCardCharacters.push_back(data->listCardCharacters[1]);
    // The new row's index serves as its character id: the table lookup succeeds and only the
    // search for a model fails.
    const int32_t noTemplate = static_cast<int32_t>(data->listCardCharacters.size()) - 1;
    for (int32_t id : {-1, 99, noTemplate}) {
        SCOPED_TRACE(id);
        // A capture for each id makes sure the error was logged by this summon and not by an
        // earlier one.
        engine::LogCapture logs;
        cap->SummonCharacter(id, 2);
        EXPECT_TRUE(logs.ContainsError("SummonCharacter"));
        EXPECT_EQ(cap->characterStats.idCard, 0);
        // The same model object must still be there, not an equal new one; a summon that removed
        // the old model before checking the id would fail here.
        EXPECT_EQ(cap->elements->character.get(), model);
        EXPECT_FALSE(cap->isSummoning);
        EXPECT_TRUE(cap->capStamina->HasFullStamina());
    }
}

TEST_F(CapControllerTest, TurnAurasFollowWhoIsInTurn) {
    using A = CapParticles::Aura;
    BeginTurn(1);
    EXPECT_EQ(Cap(1, 0)->capParticles->aura, A::Playable);
    EXPECT_EQ(Cap(2, 0)->capParticles->aura, A::None);
    Cap(1, 1)->elements->character->characterAlteredState->AddAlteredState(Structs::AlteredStates::Stunned,
                                                                           1);
    // The turn is begun again because the auras are checked as set at the start of a turn, and the
    // stun was added after the first one.
    BeginTurn(1);
    EXPECT_EQ(Cap(1, 1)->capParticles->aura, A::None);
    BeginTurn(2);
    // Auras are seen from side 1: while side 2 is in turn, side 1's caps show that they can
    // defend, and the stunned one shows nothing in either turn.
    EXPECT_EQ(Cap(1, 0)->capParticles->aura, A::Defensable);
    EXPECT_EQ(Cap(1, 1)->capParticles->aura, A::None);
    EXPECT_EQ(Cap(2, 0)->capParticles->aura, A::TurnEnemy);
}

TEST(CapEventsTest, HandlersAddRemoveAndTrajectoryCount) {
    CapEvents events;
    int calls = 0;
    auto fn = [&](CapController*) { ++calls; };
    events.CastTrajectory(nullptr);  // nobody listens: nothing happens
    events.OnTrajectory.Add(&calls, "a", fn);
    // A single handler does not count as a subscriber; the answer turns true from the second one
    // on.
    EXPECT_FALSE(events.HasTrajectorySubscribers());
    // The same owner and name may be added twice, and both entries are called.
    events.OnTrajectory.Add(&calls, "a", fn);
    EXPECT_TRUE(events.HasTrajectorySubscribers());
    events.CastTrajectory(nullptr);
    EXPECT_EQ(calls, 2);
    // Removes just one of the two equal entries, so the next cast raises the count from 2 to 3.
    // Removing an unknown name changes nothing.
    events.OnTrajectory.Remove(&calls, "a");
    events.OnTrajectory.Remove(&calls, "never added");
    events.CastTrajectory(nullptr);
    EXPECT_EQ(calls, 3);
}

class SummonUseTest : public pitch_test::PitchInputTest {
  protected:
    void SetUp() override {
        PitchInputTest::SetUp();
        // The profile asks the match hook whether the match counts card statistics.
        testing_support::InstallGameHooks();
    }
};

TEST_F(SummonUseTest, OnlyTheLocalPlayersSummonInItsTurnCountsAUseOfTheCard) {
    struct Case {
        const char* what;
        int turn;       // side in turn; the local player is side 1
        int side;       // side of the summoned cap
        bool tutorial;  // the scripted tutorial is running
        int32_t used;
    };
    const Case cases[] = {
        {"own cap in own turn", 1, 1, false, 1},          {"opponent's cap in own turn", 1, 2, false, 0},
        {"opponent's cap in its turn", 2, 2, false, 0},   {"own cap in the opponent's turn", 2, 1, false, 0},
        {"own cap in own turn, tutorial", 1, 1, true, 0},
    };
    const int32_t idCard = data->GetIdCardFromIdCharacter(1);
    ASSERT_GT(idCard, 0);
    director->matchOpponentType = Structs::MatchOpponentType::Normal;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeProfile(0, 0);
        // The profile is rebuilt for each case with this one card, so its use count does not carry
        // over from the case before.
        profile->cardsManager.listCards = {CardPlayer(idCard, 1)};
        engine::GameObject* tutorial = nullptr;
        // The tutorial has to exist before the turn begins and the cap is summoned, since its
        // presence is all that separates the last case from the first.
        if (c.tutorial) tutorial = engine::GameObject::Create("Tutorial");
        if (tutorial) tutorial->AddComponent<TutorialGameDirector>();
        BeginTurn(c.turn);
        Cap(c.side, 4)->SummonCharacter(1, 1);
        EXPECT_EQ(profile->cardsManager.GetCardPlayer(idCard).amountUsed, c.used);
        // The pool may not exist when nothing was saved, which counts as empty. A counted use must
        // also put exactly one card into the pool to be saved.
        const size_t pooled = profile->poolSaveData ? profile->poolSaveData->listSaveCards.size() : 0;
        EXPECT_EQ(pooled, c.used > 0 ? 1u : 0u);
        if (tutorial) engine::GameObject::Destroy(tutorial);
        // The match goes away with its object, and the frames that follow let the removal finish
        // before the next case sets up its own turn.
        engine::GameObject::Destroy(gm->gameObject());
        Frames(3);
    }
}

}  // namespace
