/*
 * Converts the profile record to and from JSON and derives two figures from it. LoadJson rejects
 * unusable text before ReadFields touches a member. Reading and writing both expand
 * KV_PROFILE_FIELDS, which makes each member's name its JSON key and keeps the two directions in
 * step.
 */
#include "core/PlayerManagerBase.h"

#include "core/GameInfoManager.h"

platform::Status PlayerManagerBase::LoadJson(std::string_view json) {
    auto parsed = platform::ParseJson(json);
    if (!parsed) return platform::Fail("profile: " + parsed.Error());
    if (!parsed.Value().is_object()) return platform::Fail("profile: not a JSON object");
    ReadFields(parsed.Value());
    return {};
}

void PlayerManagerBase::ReadFields(const platform::Json& j) {
#define KV_READ_PROFILE(field) platform::Read(j, #field, field);
    KV_PROFILE_FIELDS(KV_READ_PROFILE)
#undef KV_READ_PROFILE
}

platform::Json PlayerManagerBase::ToJson() const {
    platform::Json j = platform::Json::object();
#define KV_WRITE_PROFILE(field) platform::Write(j, #field, field);
    KV_PROFILE_FIELDS(KV_WRITE_PROFILE)
#undef KV_WRITE_PROFILE
    return j;
}

int32_t PlayerManagerBase::pCards_founded() const {
    int32_t count = 0;
    for (const CardPlayer& card : cardsManager.listCards) {
        if (card.idCard > 0) ++count;
    }
    return count;
}

float PlayerManagerBase::GetAverageCardDeck(const GameInfoManager& gameInfo) const {
    // The negative test comes before the cast, because -1 as size_t would become a huge index.
    if (deckselected < 0 || static_cast<size_t>(deckselected) >= listCardsSlots.size()) return 0.0f;
    int32_t sum = 0;
    int32_t count = 0;
    for (int32_t id : listCardsSlots[static_cast<size_t>(deckselected)].listCards) {
        // A card id is the card's position in gameInfo.listCards, so ids outside that list are
        // skipped.
        if (id < 0 || static_cast<size_t>(id) >= gameInfo.listCards.size()) continue;
        int32_t cost = gameInfo.listCards[static_cast<size_t>(id)].costElixir;
        if (cost > 0) {
            sum += cost;
            ++count;
        }
    }
    // Costs 3, 4 and 5 give 12 / 6 = 2.0 here, but 12 / 3 = 4.0 from the second win on.
    if (stats_matchs_wins < 2) return static_cast<float>(sum) / 6.0f;
    // A deck of free cards only has no average; show 0 instead of dividing by zero.
    return count > 0 ? static_cast<float>(sum) / static_cast<float>(count) : 0.0f;
}

float PlayerManagerBase::GetAverageCardDeck() const {
    const GameInfoManager* gameInfo = GameInfoManager::Instance();
    return gameInfo ? GetAverageCardDeck(*gameInfo) : 0.0f;
}
