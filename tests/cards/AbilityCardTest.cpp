// The abilities that act on the card game, in a match on one device with the card tray dealt: the curse
// and the lock reach only the hand of the player out of turn, bonus and stolen elixir, and a cost change
// that stays inside the match.
#include <gtest/gtest.h>

#include "cards/AbilityBank.h"
#include "cards/AbilityController.h"
#include "cards/AbilityDecreaseCost.h"
#include "cards/CharacterBase.h"
#include "core/EventsManager.h"
#include "engine/GameObject.h"
#include "pitch/CapEvents.h"
#include "pitch/ElementsCap.h"
#include "pitch/FXManager.h"
#include "tests/cards/AbilityFixture.h"
#include "tests/cards/CardBarFixture.h"
#include "ui/UISpriteMOD.h"

namespace cards_test {
namespace {

const std::vector<int32_t> kDeck{2, 6, 29, 9, 13, 20, 22, 5};

class AbilityCardTest : public CardBarTest {
  protected:
    AbilityBase* Give(CapController* cap, const StepValues& values) {
        AbilityController* controller = cap->elements->character->abilityController;
        controller->AddAbility(AbilityStep(values));
        return controller->ExistAbility(values.id);
    }
    void Run(double seconds) { Frames(static_cast<int>(seconds / 0.02 + 0.5), 0.02); }
    std::vector<int32_t> Extra() const {
        std::vector<int32_t> extra;
        for (const auto& c : cardBar->listCards) extra.push_back(c->extraElixir);
        extra.push_back(cardBar->nextCard->extraElixir);
        return extra;
    }
    std::vector<bool> Locked() const {
        std::vector<bool> locked;
        for (const auto& c : cardBar->listCards)
            locked.push_back(c->cardDisabled->gameObject()->activeSelf());
        return locked;
    }
    static int InPlay(FX_TYPE type) {
        CorvathPool::Pool<FXSettings>* pool = FXManager::Instance()->PoolOf(type);
        return pool ? pool->UsedObjects() : 0;
    }
};

TEST_F(AbilityCardTest, CurseAndLockReachOnlyTheHandOfThePlayerOutOfTurnForTheirTurns) {
    Deal(kDeck);
    LocalTurn(10.0f);
    CapController* opponent = Cap(2, 0);
    Give(opponent, {.id = AbilityIds::Damn, .trigger = Trigger::OnHitPlayer, .amount = 2.0f});
    Give(opponent, {.id = AbilityIds::DiscardCard, .trigger = Trigger::OnHitPlayer, .amount = 2.0f});
    // In the local player's turn (its own character's action on the summoner's device): only the show.
    opponent->capEvents->CastHitPlayer(opponent);
    Run(2.5);
    EXPECT_EQ(Extra(), (std::vector<int32_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(Locked(), (std::vector<bool>{false, false, false, false}));
    // Out of the local player's turn: every card and the next one cost one more, the last slot is locked.
    director->idTurn = 2;
    opponent->capEvents->CastHitPlayer(opponent);
    Run(2.5);
    EXPECT_EQ(Extra(), (std::vector<int32_t>{1, 1, 1, 1, 1}));
    EXPECT_EQ(Locked(), (std::vector<bool>{false, false, false, true}));
    // Two ends of turn of either side lift both.
    EventsManager::CastEndTurn();
    EXPECT_EQ(Extra(), (std::vector<int32_t>{1, 1, 1, 1, 1}));
    EventsManager::CastEndTurn();
    EXPECT_EQ(Extra(), (std::vector<int32_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(Locked(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(AbilityCardTest, BonusElixirFliesToTheBarAndIsClampedWithTheNextSegmentsLit) {
    Deal(kDeck);
    LocalTurn(4.0f);
    CapController* owner = Cap(1, 0);
    Give(owner, {.id = AbilityIds::AddElixir, .trigger = Trigger::OnMeGoal, .amount = 2.9f});
    struct Case {
        float elixir;
        int lit;
        float after;
    };
    for (const Case& c : {Case{4.0f, 2, 6.0f}, Case{9.0f, 1, 10.0f}, Case{10.0f, 0, 10.0f}}) {
        SCOPED_TRACE(c.elixir);
        Side(1)->currentElixir(c.elixir);
        owner->capEvents->CastMeGoal();
        Frame(0.02);
        EXPECT_EQ(InPlay(FX_TYPE::FX_ABILITY_ADD_ELIXIR_GUI), c.lit);
        // The bonus is added when it reaches the icon.
        Run(1.0);
        EXPECT_EQ(Side(1)->currentElixir(), c.elixir);
        Run(2.5);
        EXPECT_EQ(Side(1)->currentElixir(), c.after);
    }
}

TEST_F(AbilityCardTest, StolenElixirMovesBetweenTheSidesWithinTheirBounds) {
    Deal(kDeck, 1, true);
    LocalTurn(1.0f);
    Side(2)->currentElixir(5.0f);
    CapController* thief = Cap(2, 0);
    Give(thief, {.id = AbilityIds::StealElixir, .trigger = Trigger::OnHitPlayer, .amount = 3.0f});
    thief->capEvents->CastHitPlayer(thief);
    EXPECT_EQ(Side(1)->currentElixir(), 0.0f);
    EXPECT_EQ(Side(2)->currentElixir(), 8.0f);
}

TEST_F(AbilityCardTest, ACheaperCardCostsThreeInThisMatchWhileTheGameDataKeepsItsCost) {
    Deal(kDeck);
    LocalTurn(10.0f);
    const GameInfoManager* data = GameInfoManager::Instance();
    const int32_t realCost = data->GetCardByID(11)->costElixir;
    ASSERT_EQ(realCost, 5);
    CapController* owner = Cap(1, 0);
    owner->SummonCharacter(8, 1);
    Give(owner, {.id = AbilityIds::DecreaseCost, .trigger = Trigger::OnSummon});
    EXPECT_EQ(data->GetCardByID(11)->costElixir, realCost);
    // A card of it set up now (the next one dealt) costs 3.
    CardGame* card = Hand(0);
    card->SetStats(CardPlayer(11, 1));
    EXPECT_EQ(card->cardStat.costElixir, 3);
    // Without the match the card shows its real cost again.
    director->cardCostOverrides.clear();
    card->SetStats(CardPlayer(11, 1));
    EXPECT_EQ(card->cardStat.costElixir, realCost);
}

}  // namespace
}  // namespace cards_test
