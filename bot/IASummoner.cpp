/*
 * Turns the bot's deck into plays, one attempt per SummonCard call. Setup has to run first,
 * because it fills the references to both sides, the behaviour and the drop zone that the other
 * methods read. An attempt passes a random gate, keeps or selects a hand position, and then either
 * puts a character on a free cap or casts a spell. Elixir and deck change only after that step has
 * succeeded. cardIndex outlives a declined attempt, so a card that was too dear stays chosen for
 * the next one.
 */
#include "bot/IASummoner.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "bot/IABehaviour.h"
#include "cards/CardBase.h"
#include "cards/FloorCardsContainer.h"
#include "cards/UICardGameManager.h"
#include "core/CorvathUtils.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/MatchContext.h"
#include "match/PanelGame.h"
#include "match/PlayerController.h"
#include "pitch/BallController.h"
#include "pitch/CapController.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapStamina.h"

namespace {

using engine::Vector2;

const GameInfoManager::CardStats* CardRow(int32_t idCard) {
    const GameInfoManager* data = GameInfoManager::Instance();
    return data ? data->GetCardByID(idCard) : nullptr;
}

bool HasCharacter(const CapController* cap) {
    return cap && cap->characterStats.idCard != 0;
}

// A cap without a stamina part counts as 0 percent, so WeakestCharacter ranks it with the most
// exhausted ones.
float StaminaPercent(const CapController* cap) {
    return cap && cap->capStamina ? cap->capStamina->CalculatePercentStamina() : 0.0f;
}

// The cap with a character and the lowest stamina percentage (the first among equals), or null.
CapController* WeakestCharacter(const PlayerController* side) {
    CapController* best = nullptr;
    if (!side) return best;
    for (const auto& ref : side->listCaps) {
        CapController* cap = ref.get();
        if (!HasCharacter(cap)) continue;
        if (!best || StaminaPercent(cap) < StaminaPercent(best)) best = cap;
    }
    return best;
}

// Falls back to a default Vector2 when the cap or its physics is absent, so callers need no null
// test of their own.
Vector2 PositionOf(const CapController* cap) {
    return cap && cap->capPhysics ? cap->capPhysics->Position() : Vector2();
}

}  // namespace

// Can be run again: the behaviour is looked up only while it is unset, but the drop zone is read
// anew on each run. Without a HUD or card bar the drop zone becomes null, and CastSpell then
// throws. Resetting cardIndex drops a choice made before the set-up.
void IASummoner::Setup() {
    ++setups;
    if (!iaBehaviour && GameScene::isValid()) iaBehaviour = GameScene::Instance()->iaController.get();
    PanelGame* hud = PanelGame::Instance();
    UICardGameManager* bar = hud ? hud->uiCardGameManager.get() : nullptr;
    cardsContainer = bar ? bar->floorCardsContainer.get() : nullptr;
    if (iaBehaviour) {
        playerIA = iaBehaviour->playerIA;
        playerMe = iaBehaviour->playerMe;
    }
    cardIndex = -1;
}

bool IASummoner::SummonCard() {
    PlayerManager* profile = match::Profile();
    const float cups = static_cast<float>(std::min(800, profile ? profile->pCups() : 0));
    // The chance of going on grows with the profile's cups, capped at 800: 0 cups give 0.67, 400
    // give 0.835, and 800 or more give about 1. A missing profile counts as 0 cups.
    if (CorvathUtils::RandomRangeFloat(0.0f, 1.0f) > 0.67f + 0.33f * cups / 800.0f) return false;
    try {
        PlayerController* bot = playerIA.get();
        if (!bot || !iaBehaviour) throw std::runtime_error("no bot side");
        // A position kept from an earlier attempt is tested again, since stamina, caps and match
        // state may have changed in between.
        if (cardIndex == -1 || !CheckCardConditions(cardIndex)) cardIndex = SelectCard();
        if (cardIndex == -1) return false;
        const CardDeck entry = GetCard(cardIndex);
        const GameInfoManager::CardStats* card = CardRow(entry.ID);
        if (!card) throw std::runtime_error("card " + std::to_string(entry.ID) + " is not in the game data");
        const auto cost = static_cast<float>(CardBase::MatchCost(*card));
        // Leaves cardIndex set, so the next attempt returns to this card as long as its conditions
        // still hold.
        if (bot->currentElixir() < cost) return false;
        if (card->cardType == Structs::CardType::Character) {
            const GameInfoManager* data = GameInfoManager::Instance();
            // idType indexes the character table. A negative value becomes a huge size_t and fails
            // the bounds test, so an unknown type is treated as not Big.
            const auto type = static_cast<size_t>(card->idType);
            const bool big = data && type < data->listCardCharacters.size() &&
                             data->listCardCharacters[type].capSize == Structs::CapSize::Big;
            CapController* cap = SelectIACap(big ? CapType::NearToGoal : CapType::NearToBall);
            if (!cap) return false;
            cap->SummonCharacter(card->idType, entry.level);
        } else {
            CastSpell(*card);
        }
        // Payment comes after the effect: a missing cap or a thrown error leaves before this point
        // and costs neither elixir nor the card. UpdateDeck still needs cardIndex, so the reset
        // follows it.
        bot->currentElixir(bot->currentElixir() - cost);
        UpdateDeck(cardIndex);
        cardIndex = -1;
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("IASummoner.SummonCard: ") + e.what());
        return false;
    }
}

int32_t IASummoner::SelectCard() {
    // The drawn number indexes the table and must stay below its eight rows. Each hand position
    // leads two of the rows, so no position is favoured for the first try.
    const auto& order = kSlotOrders[static_cast<size_t>(CorvathUtils::RandomRange(0, 8))];
    for (int32_t index : order) {
        if (CheckCardConditions(index)) return index;
    }
    return -1;
}

// Tests only whether playing the card makes sense now. Elixir cost and a free cap are left to
// SummonCard, so a position accepted here can still fail there.
bool IASummoner::CheckCardConditions(int32_t index) const {
    const GameInfoManager::CardStats* card = CardRow(GetCard(index).ID);
    if (!card) return false;
    GameDirector* director = GameDirector::Current();
    if (card->cardType == Structs::CardType::Spell) {
        const bool forceIA = director && director->matchOpponentType == Structs::MatchOpponentType::ForceIA;
        // In a ForceIA match a goalProb of exactly 0 rules out every spell; characters remain
        // playable.
        if (forceIA && iaBehaviour && iaBehaviour->goalProb == 0.0f) return false;
        // A missing side yields false and empty cap references are skipped, so the tests passed in
        // receive a non-null cap.
        auto any = [](const PlayerController* side, auto&& test) {
            if (!side) return false;
            return std::any_of(side->listCaps.begin(), side->listCaps.end(),
                               [&](const engine::Ref<CapController>& cap) { return cap && test(cap.get()); });
        };
        switch (card->idType) {
            case 0:
                return any(playerIA.get(), [](const CapController* cap) {
                    return HasCharacter(cap) && cap->capStamina && !cap->capStamina->HasFullStamina() &&
                           !IsChicken(cap);
                });
            case 1:
                return any(playerMe.get(),
                           [](const CapController* cap) { return HasCharacter(cap) && !IsChicken(cap); });
            // These two act on a whole side, so no single cap has to qualify.
            case 2:
            case 8:
                return true;
            default:
                return false;
        }
    }
    if (card->cardType == Structs::CardType::Character) {
        // Only character type 1 is restricted: it is held back while nextFirstTurnAfterGoal is
        // set.
        return !(card->idType == 1 && director && director->nextFirstTurnAfterGoal);
    }
    return false;
}

CardDeck IASummoner::GetCard(int32_t index) const {
    if (iaBehaviour && index >= 0 && static_cast<size_t>(index) < iaBehaviour->listDeck.size())
        return iaBehaviour->listDeck[static_cast<size_t>(index)];
    return CardDeck(2, 1);
}

// Scores each cap into its sortvalue field, where lower is better, and returns the best one
// without a character. The scores stay on the caps and are overwritten by the next call.
CapController* IASummoner::SelectIACap(CapType captype) {
    PlayerController* bot = playerIA.get();
    if (!bot) return nullptr;
    const Vector2 ball = iaBehaviour && iaBehaviour->ball ? iaBehaviour->ball->Position() : Vector2();
    std::vector<CapController*> caps;
    for (const auto& ref : bot->listCaps) {
        CapController* cap = ref.get();
        if (!cap) continue;
        const Vector2 p = PositionOf(cap);
        if (captype == CapType::NearToGoal) {
            cap->sortvalue = Vector2::Distance(p, Vector2(0.0f, kGoalPointY));
        } else {
            // Caps with a larger y than the ball, the side where the bot's goal point lies, count
            // their plain distance; the others count it three times. A cap 2 away on the far side
            // scores 6 and loses to one 5 away on the goal side.
            cap->sortvalue = Vector2::Distance(p, ball) * (p.y > ball.y ? 1.0f : 3.0f);
        }
        caps.push_back(cap);
    }
    // The stable sort keeps list order among equal scores, so the choice is repeatable.
    std::stable_sort(caps.begin(), caps.end(), [](const CapController* a, const CapController* b) {
        return a->sortvalue < b->sortvalue;
    });
    for (CapController* cap : caps) {
        if (!HasCharacter(cap)) return cap;
    }
    return nullptr;
}

// Picks the targets and the cap whose position the spell is cast at. It throws rather than
// returning when it cannot cast, so SummonCard leaves before taking the elixir.
void IASummoner::CastSpell(const GameInfoManager::CardStats& selectedCard) {
    FloorCardsContainer* zone = cardsContainer.get();
    PlayerController* bot = playerIA.get();
    PlayerController* human = playerMe.get();
    if (!zone || !bot) throw std::runtime_error("no drop zone");
    // Reads the level through cardIndex, so this must run before SummonCard rotates the deck and
    // clears the index.
    const CardDeck entry = GetCard(cardIndex);
    std::vector<CapController*> targets;
    CapController* at = nullptr;
    switch (selectedCard.idType) {
        case 0:
            at = WeakestCharacter(bot);
            if (at) targets.push_back(at);
            break;
        case 1:
            at = WeakestCharacter(human);
            if (at) targets.push_back(at);
            break;
        case 2:
            at = bot->listCaps.empty() ? nullptr : bot->listCaps[0].get();
            for (const auto& ref : bot->listCaps) {
                if (ref) targets.push_back(ref.get());
            }
            break;
        case 8:
            // The cast position comes from the bot's first cap, while the targets are the other
            // side's caps.
            at = bot->listCaps.empty() ? nullptr : bot->listCaps[0].get();
            if (human) {
                for (const auto& ref : human->listCaps) {
                    if (ref) targets.push_back(ref.get());
                }
            }
            break;
        // Other types do not get this far, because CheckCardConditions refuses them. A new spell
        // type needs a case in both switches.
        default:
            return;
    }
    if (!at) throw std::runtime_error("no cap to cast spell " + std::to_string(selectedCard.idType) + " at");
    zone->CastSpellIA(selectedCard.idType, PositionOf(at), bot->gameObject(), false, targets, entry.level);
}

// With a deck A B C D E F G H, playing index 1 gives A E C D F G H B. A deck of fewer than eight
// entries, or an index outside it, leaves everything unchanged.
void IASummoner::UpdateDeck(int32_t index) {
    if (!iaBehaviour) return;
    std::vector<CardDeck>& deck = iaBehaviour->listDeck;
    if (index < 0 || static_cast<size_t>(index) >= deck.size() || deck.size() < 8) return;
    // Copied first, because the next two lines overwrite the slot and the entry is needed again
    // for the end of the queue.
    const CardDeck played = deck[static_cast<size_t>(index)];
    deck[static_cast<size_t>(index)].ID = deck[4].ID;
    deck[static_cast<size_t>(index)].level = deck[4].level;
    for (size_t i = 4; i < 7; ++i) {
        deck[i].ID = deck[i + 1].ID;
        deck[i].level = deck[i + 1].level;
    }
    deck[7].ID = played.ID;
    deck[7].level = played.level;
}

// A null cap maps to id 0, which is not in the set, so it yields false.
bool IASummoner::IsChicken(const CapController* cap) {
    const int32_t id = cap ? cap->characterStats.idCard : 0;
    return id == 21 || id == 26 || id == 27;
}
