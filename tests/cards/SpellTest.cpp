// Spells on the match pitch of one device: the target string, the drop zone's targets, the side an
// opponent's cast acts on, the countdown, stat spells that overlap, zones that replace each other on a cap,
// instant spells and the stamina spells.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cards/CharacterAlteredStates.h"
#include "cards/CharacterBase.h"
#include "cards/FloorCardsContainer.h"
#include "cards/SpellFamily.h"
#include "cards/SpellsBank.h"
#include "core/EventsManager.h"
#include "cards/CapModifiers.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapStamina.h"
#include "pitch/ElementsCap.h"
#include "tests/cards/CardBarFixture.h"

namespace cards_test {
namespace {

using engine::Vector2;

class SpellTest : public CardBarTest {
  protected:
    void SetUp() override {
        CardBarTest::SetUp();
        Deal({2, 6, 29, 9, 13, 20, 22, 5});
        LocalTurn(10.0f);
        zone = cardBar->floorCardsContainer.get();
    }
    // A spell brought onto the pitch as it arrives from the opponent or a snapshot (no hand card selected).
    SpellBase* Cast(int32_t idSpell, bool mine, const std::string& targets, Vector2 at = Vector2(0, 0)) {
        cardBar->cardSelected = nullptr;
        const size_t before = Spells().size();
        EXPECT_TRUE(zone->CastSpell(idSpell, at, Side(mine ? 1 : 2)->gameObject(), mine, targets, 1) ||
                    !targets.empty());
        const std::vector<SpellBase*> now = Spells();
        return now.size() > before ? now.back() : nullptr;
    }
    std::vector<SpellBase*> Spells() const {
        std::vector<SpellBase*> out;
        for (int side : {1, 2}) {
            for (auto* s : Side(side)->gameObject()->GetComponentsInChildren<SpellBase>()) out.push_back(s);
        }
        return out;
    }
    float Force(int side, int cap) const { return Cap(side, cap)->capPhysics->Force; }
    void EndTurn() { EventsManager::CastEndTurn(); }
    CharacterAlteredStates* States(CapController* cap) const {
        return cap->elements->character->characterAlteredState;
    }

    FloorCardsContainer* zone = nullptr;
};

TEST_F(SpellTest, TargetStringsAreReadStrictly) {
    struct Case {
        std::string text;
        std::optional<std::vector<std::pair<int, int>>> caps;
    };
    const Case cases[] = {
        {"2#3$2#4", {{{2, 3}, {2, 4}}}},
        {"", {{}}},
        {"1#0", {{{1, 0}}}},
        {"2#9$1#2", {{{1, 2}}}},  // no cap 9: that entry is left out
        {"3#1", {{}}},
        {"2#x", std::nullopt},
        {"2#3$", std::nullopt},
        {"#1", std::nullopt},
        {"2-3", std::nullopt},
        {"-1#2", std::nullopt},
        {"2#3$2#4$$1#1", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto got = FloorCardsContainer::GetListCaps(c.text);
        ASSERT_EQ(got.has_value(), c.caps.has_value());
        if (!got) continue;
        std::vector<CapController*> want;
        for (const auto& [side, cap] : *c.caps) want.push_back(Cap(side, cap));
        EXPECT_EQ(*got, want);
    }
    // A string that cannot be read casts nothing.
    const size_t before = Spells().size();
    EXPECT_FALSE(zone->CastSpell(SpellIds::YellowCard, {0, 0}, Side(2)->gameObject(), false, "2#3$", 1));
    EXPECT_EQ(Spells().size(), before);
}

TEST_F(SpellTest, TheDropZoneTargetsByTheSpellsRules) {
    // Mud is a zone and the sandstorm the whole pitch: droppable anywhere, with no target listed.
    for (int32_t card : {12, 37}) {
        SCOPED_TRACE(card);
        zone->Setup(*data->GetCardByID(card), 1);
        zone->CheckSpellAt({0, 100});
        EXPECT_TRUE(zone->CanUseCard());
        EXPECT_EQ(zone->GetElements(), "");
        zone->CheckSpellAt(Cap(2, 1)->capPhysics->Position());
        EXPECT_EQ(zone->GetElements(), "");
    }
    // The yellow card (harmful, opponent's caps with a character, one cap): two of them under the circle.
    Cap(2, 1)->SummonCharacter(2, 1);
    Cap(2, 2)->SummonCharacter(2, 1);
    Cap(2, 1)->capPhysics->Position({0, 5});
    Cap(2, 2)->capPhysics->Position({1.2f, 5});
    Frame();
    zone->Setup(*data->GetCardByID(7), 1);
    zone->CheckSpellAt({0.6f, 5});
    ASSERT_EQ(zone->listCapsAffected().size(), 1u);
    const std::string first = zone->GetElements();
    EXPECT_TRUE(first == "2#1" || first == "2#2") << first;
    // A Sacred cap is passed over; with only Sacred caps under the finger it cannot be dropped.
    CapController* taken = zone->listCapsAffected()[0].get();
    CapController* other = taken == Cap(2, 1) ? Cap(2, 2) : Cap(2, 1);
    States(taken)->AddAlteredState(Structs::AlteredStates::Sacred, 100000);
    zone->CheckSpellAt({0.6f, 5});
    ASSERT_EQ(zone->listCapsAffected().size(), 1u);
    EXPECT_EQ(zone->listCapsAffected()[0].get(), other);
    States(other)->AddAlteredState(Structs::AlteredStates::Sacred, 100000);
    zone->CheckSpellAt({0.6f, 5});
    EXPECT_TRUE(zone->listCapsAffected().empty());
    EXPECT_FALSE(zone->CanUseCard());
}

TEST_F(SpellTest, AnOpponentsCastActsOnTheSideItNamesFromTheCastersView) {
    struct Case {
        int32_t spell;
        Structs::Affect affect;
        float side1, side2;  // the force change on each side
    };
    // The ovation cheers (+12), the vuvuzelas jeer (-12).
    const Case cases[] = {
        {SpellIds::Ovation, Structs::Affect::Friends, 0, 12},
        {SpellIds::Vuvuzelas, Structs::Affect::Enemy, -12, 0},
        {SpellIds::Ovation, Structs::Affect::Both, 12, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spell);
        data->listCardSpells[static_cast<size_t>(c.spell)].affect = c.affect;
        const float f1 = Force(1, 2), f2 = Force(2, 2);
        SpellBase* spell = Cast(c.spell, false, "");
        ASSERT_NE(spell, nullptr);
        EXPECT_FLOAT_EQ(Force(1, 2) - f1, c.side1);
        EXPECT_FLOAT_EQ(Force(2, 2) - f2, c.side2);
        spell->ForceFinish();
        EXPECT_FLOAT_EQ(Force(1, 2), f1);
        EXPECT_FLOAT_EQ(Force(2, 2), f2);
    }
}

TEST_F(SpellTest, OverlappingStatSpellsEndWhereTheyStarted) {
    const float f = Force(1, 0);
    data->listCardSpells[SpellIds::Ovation].turns = 1;
    SpellBase* shortOne = Cast(SpellIds::Ovation, true, "");
    data->listCardSpells[SpellIds::Ovation].turns = 3;
    SpellBase* longOne = Cast(SpellIds::Ovation, true, "");
    ASSERT_NE(shortOne, nullptr);
    ASSERT_NE(longOne, nullptr);
    EXPECT_FLOAT_EQ(Force(1, 0), f + 24);
    // A spell of 1 turn ends at the first end of turn, whoever's turn it was.
    EndTurn();
    EXPECT_TRUE(shortOne->IsFinished());
    EXPECT_FALSE(longOne->IsFinished());
    EXPECT_FLOAT_EQ(Force(1, 0), f + 12);
    // A summon reloads the cap's stats and puts the acting spell's buff back once.
    Cap(1, 0)->SummonCharacter(2, 1);
    const float base = Cap(1, 0)->characterStats.force;
    EXPECT_FLOAT_EQ(Force(1, 0), base + 12);
    EndTurn();
    EndTurn();
    EXPECT_TRUE(longOne->IsFinished());
    EXPECT_FLOAT_EQ(Force(1, 0), base);
    EXPECT_FLOAT_EQ(Force(1, 1), f);
}

TEST_F(SpellTest, ACapGoingFromOneZoneIntoASecondAndBackGetsTheNewestZonesEffect) {
    CapController* cap = Cap(1, 1);
    cap->SummonCharacter(2, 1);
    const float base = cap->characterStats.drag;
    ASSERT_GT(base, 0.0f);
    const float drag = cap->capPhysics->Drag();
    const float mud = data->listCardSpells[SpellIds::Mud].amount;
    const float ice = data->listCardSpells[SpellIds::Ice].amount;
    auto* first = static_cast<SpellPhysics*>(Cast(SpellIds::Mud, false, "", {20, 0}));
    auto* second = static_cast<SpellPhysics*>(Cast(SpellIds::Ice, false, "", {-20, 0}));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The opponent's zones join the opponent's spell list.
    EXPECT_EQ(Side(2)->listSpells.size(), 2u);
    first->CapEntered(cap);
    EXPECT_FLOAT_EQ(cap->capPhysics->Drag(), drag + mud * base);
    second->CapEntered(cap);
    EXPECT_FLOAT_EQ(cap->capPhysics->Drag(), drag - ice * base);
    second->CapLeft(cap);
    EXPECT_FLOAT_EQ(cap->capPhysics->Drag(), drag + mud * base);
    second->CapEntered(cap);
    second->ForceFinish();
    EXPECT_FLOAT_EQ(cap->capPhysics->Drag(), drag + mud * base);
    first->ForceFinish();
    EXPECT_FLOAT_EQ(cap->capPhysics->Drag(), drag);
    EXPECT_TRUE(Side(2)->listSpells.empty());
    // A cap without base drag is not changed.
    CapController* plain = Cap(1, 2);
    plain->characterStats.drag = 0.0f;
    const float plainDrag = plain->capPhysics->Drag();
    auto* third = static_cast<SpellPhysics*>(Cast(SpellIds::Mud, false, "", {20, 0}));
    third->CapEntered(plain);
    EXPECT_FLOAT_EQ(plain->capPhysics->Drag(), plainDrag);
}

TEST_F(SpellTest, AZoneFindsTheCapsRestingInsideIt) {
    CapController* cap = Cap(1, 1);
    cap->SummonCharacter(2, 1);
    Frames(60);
    const float drag = cap->capPhysics->Drag();
    Cast(SpellIds::Mud, false, "", cap->capPhysics->Position());
    Frames(2);
    EXPECT_GT(cap->capPhysics->Drag(), drag);
}

TEST_F(SpellTest, AnInstantSpellActsOnEveryCapHalfASecondLaterAndEndsOnce) {
    for (int i = 0; i < 3; ++i) Cap(2, i)->SummonCharacter(2, 1);
    int removed = 0;
    SpellBase* spell = zone->CastSpellIA(SpellIds::YellowCard, {0, 0}, Side(1)->gameObject(), true,
                                         {Cap(2, 0), Cap(2, 1), Cap(2, 2)}, 1);
    ASSERT_NE(spell, nullptr);
    EventsManager::OnRemoveSpell.Add(this, "count", [&](SpellBase* s) { removed += s == spell ? 1 : 0; });
    const float full = Cap(2, 0)->capStamina->GetFullStamina();
    auto stamina = [&](int i) {
        const CapStamina* s = Cap(2, i)->capStamina;
        return s->staminaTurn + s->maxStaminaTurn * static_cast<float>(s->currentTurns - 1);
    };
    Frames(12);  // 0.4 s
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(stamina(i), full) << i;
    Frames(6);  // 0.6 s
    for (int i = 0; i < 3; ++i) EXPECT_LT(stamina(i), full) << i;
    Frames(75);  // 3.1 s
    EXPECT_EQ(removed, 0);
    Frames(15);  // 3.6 s
    EXPECT_EQ(removed, 1);
    EXPECT_TRUE(spell->IsFinished());
    EventsManager::OnRemoveSpell.Remove(this, "count");
}

TEST_F(SpellTest, StaminaSpellsSpareSacredCapsKnockCharactersOffAndKeepResistanceAboveZero) {
    // A harmful instant on a Sacred character: nothing changes.
    CapController* sacred = Cap(2, 0);
    sacred->SummonCharacter(2, 1);
    States(sacred)->AddAlteredState(Structs::AlteredStates::Sacred, 100000);
    const float before = sacred->capStamina->staminaTurn;
    zone->CastSpellIA(SpellIds::YellowCard, {0, 0}, Side(1)->gameObject(), true, {sacred}, 1);
    Frames(20);
    EXPECT_FLOAT_EQ(sacred->capStamina->staminaTurn, before);
    // A hit that empties a character's stamina knocks it off the cap.
    CapController* weak = Cap(2, 1);
    weak->SummonCharacter(2, 1);
    weak->capStamina->currentTurns = 1;
    weak->capStamina->staminaTurn = 1.0f;
    zone->CastSpellIA(SpellIds::YellowCard, {0, 0}, Side(1)->gameObject(), true, {weak}, 1);
    Frames(20);
    EXPECT_EQ(SpellBase::CharacterOf(weak), 0);
    // The upgrade's buff never leaves the resistance below 0.
    // An upgrade step reached at level 1 and a buff of -50 times the resistance.
    auto& row = data->listCardSpells[SpellIds::YellowCard];
    row.progression.push_back(
        {1, Structs::ProgressSpellType::Upgrade, Structs::ProgressSpellAffect::Amount2, 0.0f});
    row.amount2 = -50.0f;
    CapController* target = Cap(2, 2);
    target->SummonCharacter(2, 1);
    const float resistance = target->capPhysics->ResistencePlayer;
    SpellBase* spell =
        zone->CastSpellIA(SpellIds::YellowCard, {0, 0}, Side(1)->gameObject(), true, {target}, 1);
    Frames(20);
    EXPECT_FLOAT_EQ(target->capPhysics->ResistencePlayer, 0.0f);
    spell->ForceFinish();
    EXPECT_FLOAT_EQ(target->capPhysics->ResistencePlayer, resistance);
}

TEST_F(SpellTest, TheOpponentsSandstormDrainsTheLocalSideEveryEndOfTurn) {
    SpellBase* storm = Cast(SpellIds::Sandstorm, false, "");
    ASSERT_NE(storm, nullptr);
    EXPECT_EQ(Side(2)->listSpells.size(), 1u);
    const float drain = -data->listCardSpells[SpellIds::Sandstorm].amount;
    auto total = [&](int side) {
        float sum = 0;
        for (int i = 0; i < 5; ++i) {
            const CapStamina* s = Cap(side, i)->capStamina;
            sum += s->staminaTurn + s->maxStaminaTurn * static_cast<float>(s->currentTurns - 1);
        }
        return sum;
    };
    const float mine = total(1), theirs = total(2);
    EndTurn();
    EXPECT_NEAR(total(1), mine - 5 * drain, 1e-3f);
    EXPECT_FLOAT_EQ(total(2), theirs);
    EndTurn();
    EXPECT_NEAR(total(1), mine - 10 * drain, 1e-3f);
}

TEST_F(SpellTest, AnOwnSpellReCreatedOutsideAPlayFromTheHandCostsNothing) {
    const float elixir = Side(1)->currentElixir();
    SpellBase* mud = Cast(SpellIds::Mud, true, "");
    ASSERT_NE(mud, nullptr);
    EXPECT_EQ(Side(1)->currentElixir(), elixir);
    EXPECT_EQ(Side(1)->listSpells.size(), 1u);
    // Nor while the player holds a hand card lifted: that card is neither paid nor cycled.
    cardBar->cardSelected = Hand(1);
    ASSERT_TRUE(zone->CastSpell(SpellIds::Ice, {5, 0}, Side(1)->gameObject(), true, "", 1));
    EXPECT_EQ(Side(1)->currentElixir(), elixir);
    EXPECT_EQ(Hand(1)->idCard, 6);
    EXPECT_EQ(Side(1)->listSpells.size(), 2u);
}

TEST_F(SpellTest, TheMirrorActsOnlyOnTheCastersDeviceAndSendsTheCopyAsASummon) {
    // Nancy (card 9, character 6) was the local player's last character.
    cardBar->idLastCardUsed = 9;
    Cast(SpellIds::Mirror, true, "1#2");
    Frames(20);
    EXPECT_EQ(Cap(1, 2)->characterStats.idCard, 9);
    ASSERT_EQ(authority.Sent().Summons().size(), 1u);
    EXPECT_EQ(authority.Sent().Summons()[0].cap, 2);
    EXPECT_EQ(authority.Sent().Summons()[0].character, 6);
    // The opponent's mirror: its device sends the copy; this card bar's last character is not put there.
    Cast(SpellIds::Mirror, false, "2#1");
    Frames(20);
    EXPECT_EQ(SpellBase::CharacterOf(Cap(2, 1)), 0);
    EXPECT_EQ(authority.Sent().Summons().size(), 1u);
}

}  // namespace
}  // namespace cards_test
