/*
 * Joins two sources: listCards, which this object holds, and the game-data tables reached through
 * Data(). Rarity links them: RarityOf finds it by card id, and the level caps, level conversions,
 * rarity counts and random picks build on it. While no game data is in place, the methods answer
 * with fallbacks such as 0, false, Common or a default card id. UpdateCard writes the list first,
 * then raises the event and stages the counts, so both see the new state. The stat calculations
 * change only the structure the caller passes in.
 */
#include "core/CardsManager.h"

#include <cmath>

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/PersistentDataObject.h"

using Rarity = Structs::CardRarity;

// A card the data does not know cannot be told from a real Common one, so it passes the Common
// filters and the not-Legendary tests below.
Structs::CardRarity CardsManager::RarityOf(int32_t idCard) {
    const GameInfoManager* data = Data();
    const GameInfoManager::CardStats* card = data ? data->GetCardByID(idCard) : nullptr;
    return card ? card->cardRarity : Rarity::Common;
}

// A card at its cap is not above it: Epic gives false at level 8 and true at level 9. Common has
// no cap here, so for it only the length of upgradeCards limits the callers.
bool CardsManager::AboveUpgradeCap(int32_t level, Structs::CardRarity rarity) {
    return (rarity == Rarity::Rare && level > 10) || (rarity == Rarity::Epic && level > 8) ||
           (rarity == Rarity::Legendary && level > 4);
}

// Each element has its own slot, so an id listed twice is twice as likely to be drawn. The upper
// bound passed is the size itself, so the index stays in range only because RandomRange leaves
// that bound out.
int32_t CardsManager::PickUniform(const std::vector<int32_t>& candidates) {
    if (candidates.empty()) return kNoCandidateCard;
    return candidates[static_cast<size_t>(
        CorvathUtils::RandomRange(0, static_cast<int32_t>(candidates.size())))];
}

// ---- lookups ----

CardPlayer CardsManager::GetCardPlayer(int32_t idCard) {
    CardPlayer* found = nullptr;
    // The loop runs to the end on purpose: each matching entry gets its owner mark, and the last
    // match wins. Stopping at the first would change both results.
    for (CardPlayer& entry : listCards) {
        if (entry.idCard != idCard) continue;
        entry.owner = true;
        found = &entry;
    }
    // The caller gets a copy, so edits to it reach the collection only through UpdateCard.
    return found ? *found : CardPlayer(idCard, 0);
}

// Without game data this looks up card 0, which normally ends in the unowned placeholder.
CardPlayer CardsManager::GetCardPlayerFromCharacter(int32_t idCharacter) {
    const GameInfoManager* data = Data();
    return GetCardPlayer(data ? data->GetIdCardFromIdCharacter(idCharacter) : 0);
}

bool CardsManager::HasCard(int32_t idCard) const {
    for (const CardPlayer& entry : listCards) {
        if (entry.idCard == idCard) return true;
    }
    return false;
}

std::vector<CardPlayer> CardsManager::GetCardsByRarity(Structs::CardRarity rarity) const {
    std::vector<CardPlayer> result;
    for (const CardPlayer& entry : listCards) {
        // Entries with card id 0 are left out here although they still count in listCards.size().
        if (entry.idCard != 0 && RarityOf(entry.idCard) == rarity) result.push_back(entry);
    }
    return result;
}

bool CardsManager::HasCardFromStadiums(int32_t idCard, int32_t cups) const {
    const GameInfoManager* data = Data();
    if (!data) return false;
    for (const GameInfoManager::StadiumStat& stadium : data->listStadiums) {
        // The threshold is inclusive: a stadium asking for 300 cups counts at exactly 300 and is
        // skipped at 299.
        if (stadium.cups > cups) continue;
        for (const GameInfoManager::StadiumCard& card : stadium.cards) {
            if (card.idCard == idCard) return true;
        }
    }
    return false;
}

int32_t CardsManager::GetCardWithMoreGoals() const {
    int32_t best = kDefaultMostCard;
    int32_t bestGoals = 0;
    for (const CardPlayer& entry : listCards) {
        // The comparison is strict and starts from 0, so a card without goals never wins and a tie
        // stays with the earlier entry. Goals of 3, 7 and 7 give the second card.
        if (entry.idCard > 0 && entry.amountGoals > bestGoals) {
            bestGoals = entry.amountGoals;
            best = entry.idCard;
        }
    }
    return best;
}

int32_t CardsManager::GetCardMoreUsed() const {
    int32_t best = kDefaultMostCard;
    int32_t bestUsed = 0;
    for (const CardPlayer& entry : listCards) {
        // Same rule as for goals: unused cards never win, and the first card to reach the highest
        // count keeps its place.
        if (entry.idCard > 0 && entry.amountUsed > bestUsed) {
            bestUsed = entry.amountUsed;
            best = entry.idCard;
        }
    }
    return best;
}

// ---- level rules ----

int32_t CardsManager::GetCardsNeedToUpdate(int32_t level, Structs::CardRarity rarity) const {
    const GameInfoManager* data = Data();
    // The cap check uses the level in the card's own rarity scale, and so does the row index
    // below. Unlike the cost and experience lookups, nothing is converted to the Common scale
    // here.
    if (!data || AboveUpgradeCap(level, rarity)) return 0;
    const auto& rows = data->economyStat.upgradeCards;
    if (level < 1 || static_cast<size_t>(level) > rows.size()) return 0;
    // Row 0 holds the need of level 1, hence the shift by one. A result of 0 means no further
    // upgrade is listed, not that the upgrade is free of cards.
    return rows[static_cast<size_t>(level - 1)].cards;
}

// Adds the needs of all levels below the given one to the cards now held, less shopAmount. With
// rows of 2 and 4 cards, level 3, 5 cards held and a shopAmount of 1, the total is 2 + 4 + 5 - 1 =
// 10. Level 1 adds no rows, and a card that is not in the list adds only the rows.
int32_t CardsManager::GetAccumulatedCards(int32_t idCard, int32_t level, Structs::CardRarity rarity) const {
    const GameInfoManager* data = Data();
    if (!data || AboveUpgradeCap(level, rarity)) return 0;
    const auto& rows = data->economyStat.upgradeCards;
    int32_t total = 0;
    for (int32_t i = 0; i <= level - 2 && static_cast<size_t>(i) < rows.size(); ++i) {
        total += rows[static_cast<size_t>(i)].cards;
    }
    // Searching from the back picks the last entry of the card, the same one GetCardPlayer
    // returns.
    for (auto it = listCards.rbegin(); it != listCards.rend(); ++it) {
        if (it->idCard == idCard) {
            total += it->amountCards - it->shopAmount;
            break;
        }
    }
    return total;
}

int32_t CardsManager::GetCostNeedToUpdate(int32_t idCard, int32_t level) const {
    const GameInfoManager* data = Data();
    if (!data) return 0;
    // The cost table is indexed by Common level, so the card's own level is converted first. If
    // the conversion gives 3, row 2 is read; a result outside the table costs 0.
    int32_t common = data->GetLevelByRarity(RarityOf(idCard), level);
    const auto& rows = data->economyStat.upgradeCards;
    if (common < 1 || static_cast<size_t>(common) > rows.size()) return 0;
    return rows[static_cast<size_t>(common - 1)].cost;
}

int32_t CardsManager::GetCardExperienceByLevel(int32_t idCard, int32_t level) const {
    const GameInfoManager* data = Data();
    if (!data) return 0;
    int32_t common = data->GetLevelByRarity(RarityOf(idCard), level);
    const auto& rows = data->economyStat.upgradeCards;
    if (common < 1 || static_cast<size_t>(common) > rows.size()) return 0;
    return rows[static_cast<size_t>(common - 1)].exp;
}

// Carries the mirror card's level over to another card by way of the Common scale: mirror level to
// Common level, then Common level to the scale of the target's rarity. Without game data no
// conversion is possible and the mirror's own level is returned.
int32_t CardsManager::GetLevelCardWithMirror(int32_t idCard) {
    const GameInfoManager* data = Data();
    CardPlayer mirror = GetCardPlayer(GameInfoManager::kMirrorCard);
    if (!data) return mirror.level;
    int32_t common = data->GetLevelByRarity(RarityOf(GameInfoManager::kMirrorCard), mirror.level);
    return data->GetLevelFromCommonByRarity(RarityOf(idCard), common);
}

// ---- changes ----

void CardsManager::UpdateCard(const CardPlayer& cardPlayer, bool sendEvent) {
    CardPlayer* changed = nullptr;
    for (CardPlayer& entry : listCards) {
        if (entry.idCard != cardPlayer.idCard) continue;
        entry.id = cardPlayer.id;
        entry.level = cardPlayer.level;
        entry.amountCards = cardPlayer.amountCards;
        entry.amountUsed = cardPlayer.amountUsed;
        entry.amountGoals = cardPlayer.amountGoals;
        entry.appearTime = cardPlayer.appearTime;
        entry.shopAmount = cardPlayer.shopAmount;
        entry.owner = true;
        changed = &entry;
    }
    // The pointer is taken after push_back because growing the vector can move its entries. An
    // appended card keeps the owner flag the caller gave it; only the update path above sets it.
    if (!changed) {
        listCards.push_back(cardPlayer);
        changed = &listCards.back();
    }
    // The event carries a pointer into listCards, which stops being valid once the list grows and
    // moves its entries.
    if (sendEvent) EventsManager::CastChangeCardPlayer(changed);
    using INT_PARAMS = PersistentDataObject::INT_PARAMS;
    // The total counts entries, while the rarity counts skip card id 0, so the four need not add
    // up to it.
    PersistentDataObject::Stage(INT_PARAMS::balance_card, static_cast<int32_t>(listCards.size()));
    PersistentDataObject::Stage(INT_PARAMS::resourceBalanceCommonCards,
                                static_cast<int32_t>(GetCardsByRarity(Structs::CardRarity::Common).size()));
    PersistentDataObject::Stage(INT_PARAMS::resourceBalanceRareCards,
                                static_cast<int32_t>(GetCardsByRarity(Structs::CardRarity::Rare).size()));
    PersistentDataObject::Stage(INT_PARAMS::resourceBalanceEpicCards,
                                static_cast<int32_t>(GetCardsByRarity(Structs::CardRarity::Epic).size()));
    PersistentDataObject::Stage(
        INT_PARAMS::resourceBalanceLegendaryCards,
        static_cast<int32_t>(GetCardsByRarity(Structs::CardRarity::Legendary).size()));
}

void CardsManager::UpdateIDCard(int32_t id, int32_t idCard) {
    for (CardPlayer& entry : listCards) {
        if (entry.idCard != idCard) continue;
        entry.id = id;
        entry.owner = true;
    }
}

// ---- stats by level ----

std::optional<GameInfoManager::CharacterProgression> CardsManager::CalculateCharacterProgress(
    int32_t idCharacter, int32_t level, GameInfoManager::CardCharacterStats& characterStats) const {
    std::optional<GameInfoManager::CharacterProgression> ability;
    const GameInfoManager* data = Data();
    if (!data || idCharacter < 0 || static_cast<size_t>(idCharacter) >= data->listCardCharacters.size()) {
        return ability;
    }
    const GameInfoManager::EconomyStat& economy = data->economyStat;
    auto grow = [](float& stat, float factor) { stat = stat + stat * factor; };
    for (const auto& step : data->listCardCharacters[static_cast<size_t>(idCharacter)].progression) {
        if (step.level > level) continue;
        if (step.type == Structs::ProgressCharType::Stat) {
            grow(characterStats.force, economy.factorForceLevel);
            grow(characterStats.stamina, economy.factorStaminaLevel);
            grow(characterStats.shotBall, economy.factorShootLevel);
            grow(characterStats.hitPlayer, economy.factorHitPlayerLevel);
            grow(characterStats.resistencePlayer, economy.factorResistenceLevel);
            grow(characterStats.abilityEffect, economy.factorAbilityLevel);
        } else if (step.type == Structs::ProgressCharType::Ability) {
            // A later Ability step in table order replaces an earlier one, so the table's order
            // decides which is returned.
            ability = step;
        }
    }
    // Rounding waits until all steps are applied, so fractions carry from step to step. Force goes
    // up to the next whole number, stamina to the nearest.
    characterStats.stamina = std::nearbyint(characterStats.stamina);
    characterStats.force = std::ceil(characterStats.force);
    return ability;
}

void CardsManager::CalculateSpellProgress(int32_t idSpell, int32_t level,
                                          GameInfoManager::CardSpellStats& cardSpell) const {
    const GameInfoManager* data = Data();
    if (!data || idSpell < 0 || static_cast<size_t>(idSpell) >= data->listCardSpells.size()) return;
    for (const auto& step : data->listCardSpells[static_cast<size_t>(idSpell)].progression) {
        if (step.level > level) continue;
        // Only Upgrade steps are counted, but the switch below applies the effect of every reached
        // step, whatever its type.
        if (step.type == Structs::ProgressSpellType::Upgrade) cardSpell.amountUpgrades += 1;
        switch (step.affect) {
            case Structs::ProgressSpellAffect::Area:
                cardSpell.radiusEffect += step.amount;
                break;
            case Structs::ProgressSpellAffect::Amount:
                cardSpell.amount += step.amount;
                break;
            case Structs::ProgressSpellAffect::Amount2:
                cardSpell.amount2 += step.amount;
                break;
            case Structs::ProgressSpellAffect::Turns:
                // Each step is rounded by itself before it is added: two steps of 1.4 add 1 + 1 =
                // 2 turns, not 3.
                cardSpell.turns += static_cast<int32_t>(std::nearbyint(step.amount));
                break;
        }
    }
}

// ---- random picks ----

int32_t CardsManager::GetRandomCard() const {
    std::vector<int32_t> candidates;
    for (const CardPlayer& entry : listCards) {
        if (entry.idCard != 0 && RarityOf(entry.idCard) != Rarity::Legendary)
            candidates.push_back(entry.idCard);
    }
    return PickUniform(candidates);
}

int32_t CardsManager::GetRandomCard(Structs::CardRarity rarity) const {
    std::vector<int32_t> candidates;
    for (const CardPlayer& entry : listCards) {
        if (entry.idCard >= 1 && RarityOf(entry.idCard) == rarity) candidates.push_back(entry.idCard);
    }
    // The fallback id for an empty list need not be of the requested rarity, nor be owned.
    return PickUniform(candidates);
}

int32_t CardsManager::GetRandomCardByStadium(int32_t idStadium) const {
    const GameInfoManager* data = Data();
    if (!data) return kNoCandidateCard;
    // Walks down from the given stadium until one offers an owned card that is not Legendary. An
    // id past the end of the table is skipped downwards to the last real stadium, and a negative
    // id goes straight to the fallback.
    for (int32_t stadium = idStadium; stadium >= 0; --stadium) {
        if (static_cast<size_t>(stadium) >= data->listStadiums.size()) continue;
        std::vector<int32_t> candidates;
        for (const auto& card : data->listStadiums[static_cast<size_t>(stadium)].cards) {
            if (card.idCard > 0 && HasCard(card.idCard) && RarityOf(card.idCard) != Rarity::Legendary) {
                candidates.push_back(card.idCard);
            }
        }
        if (!candidates.empty()) return PickUniform(candidates);
    }
    return kNoCandidateCard;
}

int32_t CardsManager::GetRandomCardByMostUsed() const {
    // Pointers into listCards hold here because nothing in this method changes that list.
    std::vector<const CardPlayer*> shortList;
    for (const CardPlayer& entry : listCards) {
        if (RarityOf(entry.idCard) == Rarity::Legendary) continue;
        for (auto it = shortList.begin(); it != shortList.end(); ++it) {
            if ((*it)->amountUsed < entry.amountUsed) {
                // Erasing invalidates the iterator, so the loop has to end right after it. The
                // freed slot then lets the current entry in below.
                if (shortList.size() == 2) shortList.erase(it);
                break;
            }
        }
        if (shortList.size() < 2) shortList.push_back(&entry);
    }
    if (shortList.empty()) return kNoCandidateCard;
    auto pick = CorvathUtils::RandomRange(0, static_cast<int32_t>(shortList.size()));
    return shortList[static_cast<size_t>(pick)]->idCard;
}
