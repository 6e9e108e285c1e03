// The abilities' part of the state snapshot on one device: what the pitch's snapshot says of them, what
// applying a received one corrects, and abilities made while a snapshot is applied (after a rejoin).
#include <gtest/gtest.h>

#include <vector>

#include "cards/AbilityController.h"
#include "cards/AbilityExtraShot.h"
#include "cards/AbilityIncStatsRecHit.h"
#include "cards/AbilityInmovable.h"
#include "cards/CharacterBase.h"
#include "core/EventsManager.h"
#include "pitch/CapEvents.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapStamina.h"
#include "pitch/ElementsCap.h"
#include "protocol/DataGameFromNet.h"
#include "protocol/SnapshotCheck.h"
#include "tests/match/SnapshotFixture.h"

namespace match_test {
namespace {

using protocol::DataGameFromNet;
using protocol::ElementData;

class SnapshotAbilitiesTest : public SnapshotFixture {
  protected:
    void Run(double seconds) { Frames(static_cast<int>(seconds / 0.02 + 0.5), 0.02); }
    AbilityBase* First(int32_t side, int32_t cap) const {
        CharacterBase* character = Cap(side, cap)->elements->character.get();
        return character->abilityController->listAbilities.at(0).get();
    }
    std::vector<int32_t> Shielded(int32_t side) const {
        std::vector<int32_t> caps;
        for (const auto& ref : Side(side)->listCaps) {
            if (ref->capStamina->hasExtraShot) caps.push_back(ref->idElement);
        }
        return caps;
    }
};

TEST_F(SnapshotAbilitiesTest, ShieldsHitCountsAndImmovableTurnsTravelBothWays) {
    Begin();
    // Tamsin (2) shields, Dunkan (13) counts its hits twice, Gordon (5) is immovable for 3 turns.
    Cap(1, 0)->SummonCharacter(2, 1);
    Cap(1, 1)->SummonCharacter(13, 1);
    Cap(1, 2)->SummonCharacter(5, 1);
    Run(1.0);
    auto* shield = dynamic_cast<AbilityExtraShot*>(First(1, 0));
    ASSERT_NE(shield, nullptr);
    shield->AddCapExtraShot(Cap(1, 0));
    shield->AddCapExtraShot(Cap(1, 3));
    for (int i = 0; i < 3; ++i) Cap(1, 1)->capEvents->CastHitPlayer(Cap(2, 0));
    DataGameFromNet state = Now();
    EXPECT_EQ(Element(state, 1, 0).lExSh, (std::vector<int32_t>{0, 3}));
    EXPECT_EQ(Element(state, 1, 1).amAct, 6);
    EXPECT_EQ(Element(state, 1, 2).trnLft, 3);
    EXPECT_EQ(Element(state, 1, 4).lExSh, std::vector<int32_t>{});

    // The authority's state: other shields, more hits, fewer turns.
    Element(state, 1, 0).lExSh = {3, 4};
    Element(state, 1, 1).amAct = 10;
    Element(state, 1, 2).trnLft = 1;
    Send(state);
    EXPECT_EQ(Shielded(1), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(First(1, 1)->amountActions, 10);
    EXPECT_EQ(dynamic_cast<AbilityInmovable*>(First(1, 2))->turnsLeft, 1);
    EXPECT_TRUE(Cap(1, 2)->capPhysics->IsKinematic());
}

// Once its freeze is over an immovable cap's turns count on below 0: such a state is one the match
// authority and the other device take (refused, every later turn state of the match was refused with it).
TEST_F(SnapshotAbilitiesTest, AnImmovableCapsTurnsBelowZeroAreAPossibleState) {
    Begin();
    Cap(1, 2)->SummonCharacter(5, 1);
    Run(1.0);
    for (int i = 0; i < 5; ++i) EventsManager::CastEndTurn();
    DataGameFromNet state = Now();
    EXPECT_EQ(Element(state, 1, 2).trnLft, -2);
    EXPECT_EQ(protocol::Implausible(state, protocol::SnapshotRules{}), std::nullopt);
    // Applied whole on this device: the rest of the correction comes through.
    Element(state, 1, 3).stmTrn = "10";
    Send(state);
    EXPECT_FLOAT_EQ(Cap(1, 3)->capStamina->staminaTurn, 10.0f);
    EXPECT_FALSE(Cap(1, 2)->capPhysics->IsKinematic());
}

TEST_F(SnapshotAbilitiesTest, AnActionCountBeyondAnyMatchIsRefusedWithTheWholeCorrection) {
    Begin();
    // Dunkan (13) counts its hits; replaying a count of a million would hold the device for the replay.
    Cap(1, 1)->SummonCharacter(13, 1);
    Run(1.0);
    const float stamina = Cap(1, 3)->capStamina->staminaTurn;
    DataGameFromNet state = Now();
    Element(state, 1, 1).amAct = 1000000;
    Element(state, 1, 3).stmTrn = "10";
    Send(state);
    EXPECT_EQ(First(1, 1)->amountActions, 0);
    // Nothing of that correction is applied, another cap's stamina included.
    EXPECT_EQ(Cap(1, 3)->capStamina->staminaTurn, stamina);
}

TEST_F(SnapshotAbilitiesTest, AnAbilityMadeByASnapshotSkipsOnlyItsEntranceAndActsAfterwards) {
    Begin();
    CapController* hurt = Cap(1, 3);
    hurt->capStamina->UseStamina(30.0f, Structs::StaminaUseType::Shoot);
    const float hurtBefore = hurt->capStamina->staminaTurn;
    DataGameFromNet state = Now();
    // Colm (4) hurts the caps it hits; Mischung (9) heals its area at its entrance.
    Element(state, 1, 1).idCh = 4;
    Element(state, 1, 1).lvlCh = 1;
    Element(state, 1, 4).idCh = 9;
    Element(state, 1, 4).lvlCh = 1;
    Send(state);
    Run(1.5);
    // The entrance that completes the snapshot's summon is not acted again.
    EXPECT_EQ(hurt->capStamina->staminaTurn, hurtBefore);
    // The next trigger acts.
    CapController* enemy = Cap(2, 0);
    const float before = enemy->capStamina->staminaTurn;
    Cap(1, 1)->capEvents->CastHitPlayer(enemy);
    EXPECT_LT(enemy->capStamina->staminaTurn, before);
}

}  // namespace
}  // namespace match_test
