/*
 * Loads the enciphered chest table and turns one chest into rewards that are credited to the
 * player as they are rolled. Texts from the device, the shipped resource and the web service all
 * meet in LoadStored. GenerateChestReward rolls coins and gems, fills the candidate lists of each
 * rarity, splits the card amounts into stacks and lets AddCards choose a card for each stack.
 * Lists, masks and new-card flags are members reached through Roll, so the steps of a roll share
 * them and SwapCard can draw from them later. A table must be loaded before a roll, and a roll
 * must come before a swap.
 */
#include "rewards/ChestsManager.h"

#include <algorithm>
#include <limits>

#include "core/AnalyticsManager.h"
#include "core/CardsManager.h"
#include "core/CorvathUtils.h"
#include "core/CryptManager.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/PersistentDataObject.h"
#include "core/PlayerManager.h"
#include "core/WebRequestDirector.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/Resources.h"
#include "platform/Preferences.h"
#include "tutorial/TutorialMenuDirector.h"

using Rarity = Structs::CardRarity;

namespace {

constexpr Rarity kRarities[] = {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary};
// The card the walkthrough's free chest gives, and how many.
constexpr int32_t kTutorialCard = static_cast<int32_t>(GameInfoManager::Cards::Gordon);
constexpr int32_t kTutorialCardAmount = 2;

PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

GameVersionManager* Version() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->gameVersionManager.get() : nullptr;
}

// A uniform whole number from min to max, both included; min when the range is empty.
int32_t RandomInclusive(int32_t min, int32_t max) {
    if (max < min) return min;
    // Lowered by one so that max + 1 below cannot overflow. The + 1 is there because RandomRange
    // leaves out its upper bound: a range of 1 to 3 is asked for as RandomRange(1, 4).
    if (max == std::numeric_limits<int32_t>::max()) max -= 1;
    return CorvathUtils::RandomRange(min, max + 1);
}

bool InTutorialChestPhase() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->tutorialMenuActive) return false;
    const TutorialMenuDirector* tutorial = TutorialMenuDirector::Current();
    return tutorial && tutorial->tutorialMenuPhaseR == Structs::TutorialMenuPhase::TapOpenFreeChest2;
}

bool Contains(const std::vector<int32_t>& list, int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The last manager started, for callers without a game manager.
ChestsManager* started = nullptr;
const bool kReset = engine::OnProcessReset([] { started = nullptr; });

}  // namespace

ChestsManager* ChestsManager::Instance() {
    if (GameManager* gm = GameManager::Instance()) {
        if (gm->chestsManager) return gm->chestsManager.get();
    }
    return started;
}

void ChestsManager::Start() {
    started = this;
    if (GameManager* gm = GameManager::Instance()) gm->chestsManager = this;
    IsChestsLoaded = false;
}

void ChestsManager::OnDestroy() {
    // A manager started later may have taken the entry already; it then stays.
    if (started == this) started = nullptr;
}

// ---- loading ----

platform::Status ChestsManager::LoadChestTable(std::string_view json) {
    auto parsed = platform::ParseJson(json);
    if (!parsed) return platform::Fail("chest table: " + parsed.Error());
    const platform::Json& j = parsed.Value();
    if (!j.is_object()) return platform::Fail("chest table: not a JSON object");
    // Rows are read into a local list and checked there, so a failure on any path leaves the table
    // in use untouched.
    std::vector<Chest> rows;
    if (!platform::Read(j, "chests", rows)) return platform::Fail("chest table: no list of chests");
    if (rows.size() < static_cast<size_t>(kChestTypes))
        return platform::Fail("chest table: " + std::to_string(rows.size()) + " rows for " +
                              std::to_string(kChestTypes) + " chest types");
    for (size_t i = 0; i < rows.size(); ++i) {
        // GenerateChestReward clamps the arena to the last entry of a row, which needs at least
        // one entry to exist.
        if (rows[i].arenas.empty())
            return platform::Fail("chest table: row " + std::to_string(i) + " is empty");
    }
    chests = std::move(rows);
    return {};
}

// The text is stored as it came, still enciphered, and after it has parsed, so an unusable answer
// never replaces a good copy on the device. The device's own copy is loaded with writeCache false,
// since it is already there.
platform::Status ChestsManager::LoadStored(const std::string& cipherText, bool writeCache) {
    auto plain = CryptManager::DecryptString(cipherText);
    if (!plain) return platform::Fail("it does not decipher (" + plain.Error() + ")");
    if (auto loaded = LoadChestTable(plain.Value()); !loaded) return loaded;
    if (writeCache) {
        platform::Preferences& prefs = platform::Preferences::Current();
        prefs.SetString(kCacheKey, cipherText);
        prefs.Save();
    }
    IsChestsLoaded = true;
    return {};
}

void ChestsManager::LoadChestInfoFromFile() {
    platform::Preferences& prefs = platform::Preferences::Current();
    const std::string cached = prefs.GetString(kCacheKey, "");
    if (auto loaded = LoadStored(cached, false); !loaded) {
        engine::Log::Info("ChestsManager: the chest table kept on the device is not usable (" +
                          loaded.Error() + "); it is dropped and loaded afresh");
        // Dropped before the fresh load, so that a load that also fails does not leave the
        // unusable copy to be read again at the next start.
        prefs.DeleteKey(kCacheKey);
        prefs.Save();
        LoadChestInfo();
    }
}

void ChestsManager::LoadChestInfo() {
    // Retries go through RequestChestInfo and not through here, so the count runs on over the
    // answers of one load.
    numTrys = 0;
    LoadFromServiceOrShipped();
}

void ChestsManager::LoadFromServiceOrShipped() {
    GameVersionManager* version = Version();
    if (version && version->needToUpdateData) {
        RequestChestInfo();
        return;
    }
    const std::optional<std::string> shipped = engine::Resources::LoadText(kShippedResource);
    // A missing resource is turned into a failed status, so that it takes the same path as one
    // that does not decipher or parse: log the error, then ask the service if its address is
    // known.
    platform::Status loaded = shipped ? LoadStored(*shipped, true) : platform::Fail("it is missing");
    if (loaded) return;
    // The shipped table comes with the game and should always load; the service has one too.
    engine::Log::Error("ChestsManager: the shipped chest table \"" + std::string(kShippedResource) +
                       "\" is not usable (" + loaded.Error() + ")");
    if (version && !version->urlWS.empty()) RequestChestInfo();
}

void ChestsManager::RequestChestInfo() {
    GameVersionManager* version = Version();
    // The flag drops while the request runs, but the rows of an earlier table stay in chests until
    // a new one replaces them.
    IsChestsLoaded = false;
    ++numTrys;
    StartRoutine(
        WebRequestDirector::Invoke((version ? version->urlWS : std::string()) + kService, std::nullopt,
                                   WebRequestDirector::ERROR_TYPES::chestInfo,
                                   [this](int, const std::string& text) { OnChestInfoAnswer(text); }));
}

void ChestsManager::OnChestInfoAnswer(const std::string& text) {
    if (auto loaded = LoadStored(text, true); loaded) {
        numTrys = 0;
        return;
    } else {
        engine::Log::Warning("ChestsManager: unusable chest table answer (" + loaded.Error() + ")");
    }
    // RequestChestInfo counted this try before sending it. With a limit of 8, the seventh unusable
    // answer finds numTrys at 7 and asks again; the eighth finds 8 and ends in the disconnection.
    if (numTrys < WebRequestDirector::kMaxContentTries) {
        RequestChestInfo();
    } else {
        WebRequestDirector::ReconnectWithMessage(kDisconnectCode);
    }
}

// ---- the roll ----

ChestsManager::RarityRoll ChestsManager::Roll(Rarity rarity) {
    const GameInfoManager* data = GameInfoManager::Instance();
    const GameInfoManager::EconomyStat* economy = data ? &data->economyStat : nullptr;
    switch (rarity) {
        case Rarity::Rare:
            return {rareItemsReward, rareItemsNotOwned, rareCardsMask, newRareCard,
                    economy ? economy->newRareCardPerc : 0.0f};
        case Rarity::Epic:
            return {epicItemsReward, epicItemsNotOwned, epicCardsMask, newEpicCard,
                    economy ? economy->newEpicCardPerc : 0.0f};
        case Rarity::Legendary:
            return {legendaryItemsReward, legendaryItemsNotOwned, legendaryCardsMask, newLegendaryCard,
                    economy ? economy->newLegendaryCardPerc : 0.0f};
        default:
            return {commonItemsReward, commonItemsNotOwned, commonCardsMask, newCommonCard,
                    economy ? economy->newCommonCardPerc : 0.0f};
    }
}

const ChestsManager::CardAmount& ChestsManager::AmountOf(const CardsItem& cards, Rarity rarity) const {
    switch (rarity) {
        case Rarity::Rare:
            return cards.rares;
        case Rarity::Epic:
            return cards.epics;
        case Rarity::Legendary:
            return cards.legendary;
        default:
            return cards.commons;
    }
}

RewardList ChestsManager::GenerateChestReward(Structs::ChestType type, int32_t arenaIndex) {
    // Each rarity may give one new card per chest, so the flags start afresh with every roll.
    newCommonCard = newRareCard = newEpicCard = newLegendaryCard = false;
    // A new list is made instead of clearing the old one, so whoever still holds the list of the
    // previous chest keeps its contents. currentRewards shares this list from the start, and on
    // the failures below it is left empty.
    auto rewards = std::make_shared<std::vector<RewardChest>>();
    currentRewards = rewards;

    const int32_t row = static_cast<int32_t>(type);
    PlayerManager* player = Player();
    if (row < 0 || static_cast<size_t>(row) >= chests.size() ||
        chests[static_cast<size_t>(row)].arenas.empty()) {
        engine::Log::Error("ChestsManager.GenerateChestReward: no chest row for type " + std::to_string(row));
        return rewards;
    }
    // The gold, gems and weight steps use Player() without a check of their own and rely on this
    // one.
    if (!player) {
        engine::Log::Error("ChestsManager.GenerateChestReward: no player profile to give the chest to");
        return rewards;
    }
    const std::vector<ChestData>& arenas = chests[static_cast<size_t>(row)].arenas;
    if (arenaIndex < 0 || static_cast<size_t>(arenaIndex) >= arenas.size()) {
        // With 5 entries, arena 7 becomes 4 and arena -1 becomes 0.
        const int32_t used = std::clamp(arenaIndex, 0, static_cast<int32_t>(arenas.size()) - 1);
        engine::Log::Warning("ChestsManager.GenerateChestReward: chest type " + std::to_string(row) +
                             " has no entry for arena " + std::to_string(arenaIndex) + "; entry " +
                             std::to_string(used) + " is used");
        arenaIndex = used;
    }
    // A copy: handlers of the card events may load a new table.
    const ChestData contents = arenas[static_cast<size_t>(arenaIndex)];

    GenerateGoldRewards(contents.gold, *rewards);
    GenerateGemsRewards(contents.gems, *rewards);

    // In this tutorial phase the coins and gems above are still rolled, but the fixed card
    // replaces all card stacks and extra cards, and the appear times are not advanced.
    if (InTutorialChestPhase()) {
        rewards->emplace_back(kTutorialCard, kTutorialCardAmount, false);
        UpdateCard(kTutorialCard, kTutorialCardAmount);
        return rewards;
    }

    int32_t cardArena = arenaIndex;
    // For the Season chest arenaIndex is a division. It has already chosen the contents, but it
    // cannot choose the cards, so those are drawn as for the last stadium: with 10 stadiums, index
    // 9.
    if (type == Structs::ChestType::Season) {
        const GameInfoManager* data = GameInfoManager::Instance();
        cardArena = data ? static_cast<int32_t>(data->listStadiums.size()) - 1 : 0;
    }
    // Has to run before any stack is rolled: it replaces the candidates and clears the masks left
    // by the previous chest.
    GenerateItemsReward(cardArena);
    for (Rarity rarity : kRarities) GenerateRewards(AmountOf(contents.cards, rarity), rarity, *rewards);
    for (Rarity rarity : kRarities) CheckExtraRewards(AmountOf(contents.cards, rarity), rarity, *rewards);
    // Comes last because it needs the complete list, extra cards included.
    UpdateAppearTimes(*rewards);
    return rewards;
}

void ChestsManager::GenerateGoldRewards(const Item& gold, std::vector<RewardChest>& rewards) {
    if (!gold.hasReward) return;
    // The same amount goes into the list and the transaction, so what is shown equals what was
    // credited.
    const int32_t amount = RandomInclusive(gold.min, gold.max);
    rewards.emplace_back(Structs::RewardType::Coins, amount);
    GoodsTransaction change;
    change.reason = "chest coins";
    change.coins = amount;
    Player()->Apply(change);
}

void ChestsManager::GenerateGemsRewards(const Item& gems, std::vector<RewardChest>& rewards) {
    if (!gems.hasReward) return;
    const int32_t amount = RandomInclusive(gems.min, gems.max);
    rewards.emplace_back(Structs::RewardType::Gems, amount);
    GoodsTransaction change;
    change.reason = "chest gems";
    change.gems = amount;
    Player()->Apply(change);
}

void ChestsManager::GenerateItemsReward(int32_t arenaIndex) {
    const GameInfoManager* data = GameInfoManager::Instance();
    PlayerManager* player = Player();
    for (Rarity rarity : kRarities) {
        RarityRoll roll = Roll(rarity);
        roll.candidates = data ? data->GetCardsIdsByRarity(rarity, arenaIndex) : std::vector<int32_t>{};
        roll.notOwned = data && player
                            ? data->GetCardsNotOwnedByRarity(rarity, arenaIndex, player->cardsManager)
                            : std::vector<int32_t>{};
        // The mask runs parallel to candidates: 0 is free to be drawn, 1 is taken or barred. The
        // two must keep the same length and order, since AddCards and SwapCard use one index for
        // both.
        roll.mask.assign(roll.candidates.size(), 0);
    }
}

void ChestsManager::GenerateRewards(const CardAmount& amount, Rarity rarity,
                                    std::vector<RewardChest>& rewards) {
    if (amount.amount <= 0) return;
    const int32_t stacks = RandomInclusive(amount.slotMin, amount.slotMax);
    if (stacks <= 0) return;
    // Splits the amount into roughly equal stacks that vary by up to a fifth. For 100 cards in 3
    // stacks the share is 33 and the jitter 6, so the first two hold 27 to 39 each and the last
    // takes the rest. For 2 cards in 5 stacks the share is 0, and the last turn gives one stack of
    // 2.
    const int32_t share = amount.amount / stacks;
    const int32_t jitter = share / 5;
    int32_t left = amount.amount;
    for (int32_t i = 0; i < stacks; ++i) {
        int32_t size = share + RandomInclusive(-jitter, jitter);
        // Large draws can use up the cards early. For 100 cards in 10 stacks, eight stacks of 12
        // leave 4; a ninth draw of 12 is then cut to 4 and ends the loop, so the sizes always add
        // up to the amount.
        const bool last = size > left || i == stacks - 1;
        if (last) size = left;
        left -= size;
        // A share of nothing (more stacks than cards) gives no stack: a card reward always gives cards.
        if (size > 0) AddCards(Roll(rarity), rarity, size, rewards);
        if (last) break;
    }
}

void ChestsManager::CheckExtraRewards(const CardAmount& amount, Rarity rarity,
                                      std::vector<RewardChest>& rewards) {
    // Without this check a draw of exactly 0 would pass the test below at a probability of 0.
    if (amount.probExtra <= 0.0f) return;
    if (CorvathUtils::RandomRangeFloat(0.0f, 1.0f) <= amount.probExtra)
        AddCards(Roll(rarity), rarity, 1, rewards);
}

void ChestsManager::AddCards(RarityRoll roll, Rarity rarity, int32_t size,
                             std::vector<RewardChest>& rewards) {
    // First try for a card the player did not own when the roll began. The flag is tested first,
    // so after one new card of this rarity later stacks go straight to the weighted draw.
    if (!roll.newCard && !roll.notOwned.empty() &&
        CorvathUtils::RandomRangeFloat(0.0f, 1.0f) <= roll.newCardChance) {
        const size_t pick =
            static_cast<size_t>(CorvathUtils::RandomRange(0, static_cast<int32_t>(roll.notOwned.size())));
        const int32_t id = roll.notOwned[pick];
        // The new card is masked too, so that a later stack or extra card of this chest does not
        // give it again.
        for (size_t i = 0; i < roll.candidates.size(); ++i) {
            if (roll.candidates[i] == id) roll.mask[i] = 1;
        }
        rewards.emplace_back(id, size, true);
        // Removing the card from notOwned also keeps SwapCard from opening it again, as that
        // clears the mask of the cards still on this list.
        roll.notOwned.erase(roll.notOwned.begin() + static_cast<std::ptrdiff_t>(pick));
        UpdateCard(id, size);
        roll.newCard = true;
        return;
    }

    // The weighted draw is for owned cards, so the unowned ones are barred here. They can still
    // come through the new-card branch, which picks from notOwned and ignores the mask.
    for (size_t i = 0; i < roll.candidates.size(); ++i) {
        if (Contains(roll.notOwned, roll.candidates[i])) roll.mask[i] = 1;
    }
    float total = 0.0f;
    const std::vector<float> weights = CalculateWeights(roll, rarity, total);
    const float u = CorvathUtils::RandomRangeFloat(0.0f, total);
    for (size_t i = 0; i < roll.candidates.size(); ++i) {
        // The first free candidate whose running total reaches u is taken. With totals 2, -1
        // (masked) and 5, a u of 3 passes over the first two and takes the third. If all weights
        // are 0, u is 0 and the first free candidate is taken; if none is free, no reward is
        // added.
        if (roll.mask[i] != 0 || weights[i] < u) continue;
        roll.mask[i] = 1;
        rewards.emplace_back(roll.candidates[i], size, false);
        UpdateCard(roll.candidates[i], size);
        return;
    }
}

std::vector<float> ChestsManager::CalculateWeights(const RarityRoll& roll, Rarity rarity, float& total) {
    PlayerManager* player = Player();
    const GameInfoManager* data = GameInfoManager::Instance();
    const float appearTimeFactor = data ? data->economyStat.appearTimeFactor : 0.0f;
    const float maxCardsPerc = data ? data->economyStat.maxCardsPerc : 0.0f;
    CardsManager& cards = player->cardsManager;

    std::vector<int32_t> gathered(roll.candidates.size(), 0);
    std::vector<int32_t> appear(roll.candidates.size(), 1);
    float sum = 0.0f;
    for (size_t i = 0; i < roll.candidates.size(); ++i) {
        if (roll.mask[i] != 0) continue;
        const CardPlayer entry = cards.GetCardPlayer(roll.candidates[i]);
        gathered[i] = cards.GetAccumulatedCards(roll.candidates[i], entry.level, rarity);
        appear[i] = entry.appearTime;
        // The sum over all free candidates must be complete before any weight can be worked out,
        // hence the two passes.
        sum += static_cast<float>(gathered[i]);
    }
    std::vector<float> cumulative(roll.candidates.size(), -1.0f);
    float running = 0.0f;
    for (size_t i = 0; i < roll.candidates.size(); ++i) {
        if (roll.mask[i] != 0) continue;
        // Cards gathered less, or absent longer, weigh more. With appearTimeFactor 1, maxCardsPerc
        // 0.5, gathered counts 10 and 30 and appear times 1 and 2, the sum is 40, the weights are
        // 35 and 50, and the running totals 35 and 85. The floor of 0 keeps the totals from
        // falling, which the draw in AddCards depends on.
        running += appearTimeFactor * static_cast<float>(appear[i]) *
                   std::max(0.0f, sum - maxCardsPerc * static_cast<float>(gathered[i]));
        cumulative[i] = running;
    }
    total = running;
    return cumulative;
}

void ChestsManager::UpdateAppearTimes(const std::vector<RewardChest>& rewards) {
    PlayerManager* player = Player();
    // Ids first: writing a card back may reorder nothing, but the list must not be walked while written.
    std::vector<int32_t> owned;
    for (const CardPlayer& card : player->cardsManager.listCards) owned.push_back(card.idCard);
    for (int32_t id : owned) {
        const CardPlayer card = player->cardsManager.GetCardPlayer(id);
        const bool appeared = std::any_of(rewards.begin(), rewards.end(),
                                          [id](const RewardChest& r) { return r.idCard == id; });
        // A card in this chest starts again at 1 and the others gain 1. The count is a factor in
        // CalculateWeights, so a card left out of chest after chest becomes steadily likelier.
        player->UpdateCardAppearTime(card, appeared ? 1 : card.appearTime + 1);
    }
}

void ChestsManager::UpdateCard(int32_t idCard, int32_t amount) {
    PlayerManager* player = Player();
    if (!player) {
        engine::Log::Error("ChestsManager.UpdateCard: no player profile");
        return;
    }
    GoodsTransaction change;
    change.reason = "chest cards";
    change.cards = {CardGrant{.idCard = idCard, .amount = amount, .counted = false}};
    // Ownership is read before the grant is applied, so that the card still counts as unowned
    // here.
    if (!player->cardsManager.GetCardPlayer(idCard).owner) {
        change.analytics = [this, idCard] {
            NewCardAnalytics(idCard);
            EventsManager::CastGetNewcard();
        };
    }
    // The chest show draws its cards itself.
    change.raiseChange = false;
    player->Apply(change);
}

void ChestsManager::NewCardAnalytics(int32_t idCard) {
    const GameInfoManager* data = GameInfoManager::Instance();
    const GameInfoManager::CardStats* card = data ? data->GetCardByID(idCard) : nullptr;
    // UpgradeCard takes no arguments, so the values are staged before it is called.
    PersistentDataObject::Stage(PersistentDataObject::INT_PARAMS::nivelCarta, 1);
    PersistentDataObject::Stage(PersistentDataObject::STRING_PARAMS::itemName, card ? card->cardName : "");
    PersistentDataObject::Stage(PersistentDataObject::INT_PARAMS::itemCost, 0);
    PersistentDataObject::Stage(PersistentDataObject::INT_PARAMS::productCost, 0);
    if (AnalyticsManager::instance) AnalyticsManager::instance->UpgradeCard();
}

// ---- the change card ----

void ChestsManager::SwapCard(RewardChest& reward) {
    // Compares addresses, not contents: the caller must pass the element inside currentRewards
    // itself, and an equal copy of it is refused.
    const bool ofLastRoll =
        currentRewards && std::any_of(currentRewards->begin(), currentRewards->end(),
                                      [&](const RewardChest& r) { return &r == &reward; });
    if (reward.rewardType != Structs::RewardType::Card || !ofLastRoll) {
        engine::Log::Error("ChestsManager.SwapCard: the reward is no card of the last roll");
        return;
    }
    const Rarity rarity = CardsManager::RarityOf(reward.idCard);
    RarityRoll roll = Roll(rarity);
    if (roll.candidates.empty()) {
        engine::Log::Error("ChestsManager.SwapCard: the last roll has no candidates of card " +
                           std::to_string(reward.idCard) + "'s rarity");
        return;
    }
    // Taken back while the reward still names the old card; idCard is overwritten below.
    UpdateCard(reward.idCard, -reward.amountReward);
    // The weighted draw barred unowned cards; the change card may be one of them, so they are
    // opened again. Cards given by this chest stay masked, including the one being changed.
    for (size_t i = 0; i < roll.candidates.size(); ++i) {
        if (Contains(roll.notOwned, roll.candidates[i])) roll.mask[i] = 0;
    }
    size_t pick = 0;
    // Candidates are drawn evenly, without weights, until a free one turns up. The limit ends the
    // loop when all of them are masked, and the last pick then stands.
    for (int32_t draw = 0; draw < kSwapDraws; ++draw) {
        pick =
            static_cast<size_t>(CorvathUtils::RandomRange(0, static_cast<int32_t>(roll.candidates.size())));
        if (roll.mask[pick] == 0) break;
    }
    reward.idCard = roll.candidates[pick];
    UpdateCard(reward.idCard, reward.amountReward);
}
