/*
 * Builds named analytics events with their parameters and hands them to Firebase when an instance
 * exists. Values are mostly not passed in: the game stages them in PersistentDataObject first, and
 * the event methods read them back by key, so staging must come before the call. Composing runs
 * inside Guarded, which logs a standard exception and drops the rest of that event instead of
 * letting it reach the game. Purchases and rewards end in Currency, which sends one separate event
 * per amount of gold or gems. First-run landmarks also keep a stored step number that decides
 * which steps are still to be sent.
 */
#include "core/AnalyticsManager.h"

#include <exception>

#include "core/CorvathUtils.h"
#include "core/GameManager.h"
#include "core/MatchHooks.h"
#include "engine/ProcessReset.h"
#include "platform/Preferences.h"

namespace {

using Predefined = AnalyticsManager::Predefined;

// Prefers the live game manager's step and falls back to the saved preference, where 0 stands for
// no step stored yet. StoreStep chooses its target by the same test, so reads and writes agree
// whether or not a game manager exists.
int32_t StoredStep() {
    if (GameManager* gm = GameManager::Instance()) return gm->ftueStep;
    return platform::Preferences::Current().GetInt(GameManager::kKeyFtueStep, 0);
}

// The stored step survives restarts: a landmark once sent is never sent again.
void StoreStep(int32_t step) {
    // With a game manager the field must change before UpdateGameStepInfo is called; the
    // preference key is written directly here only when there is none. Save follows on both paths.
    if (GameManager* gm = GameManager::Instance()) {
        gm->ftueStep = step;
        gm->UpdateGameStepInfo();
    } else {
        platform::Preferences::Current().SetInt(GameManager::kKeyFtueStep, step);
    }
    platform::Preferences::Current().Save();
}

}  // namespace

// A function-local static is built on first use, so hooks can be installed or reset from other
// static initialisers without depending on their order.
AnalyticsManager::Hooks& AnalyticsManager::hooks() {
    static Hooks installed;
    return installed;
}

namespace {
// The constant exists for its initialiser, which registers the callback during static
// initialisation. On a process reset the callback drops the installed hooks and the instance
// pointer, so neither carries over.
const bool kReset = engine::OnProcessReset([] {
    AnalyticsManager::hooks() = {};
    AnalyticsManager::instance = nullptr;
});
}  // namespace

// Decides whether mission events are sent: friend and practice matches send none. With no current
// match the answer is true, so a mission event composed outside a match still goes out.
bool AnalyticsManager::IsGameMatch() {
    const std::optional<core::MatchStatus> match = core::CurrentMatch();
    if (!match) return true;
    return match->matchOpponentType != Structs::MatchOpponentType::ForceFriend &&
           match->matchOpponentType != Structs::MatchOpponentType::Practice;
}

// The first component to wake becomes the instance; later ones leave it alone. OnDestroy clears
// the pointer only when it refers to the dying component, so destroying a duplicate does not unset
// the real one.
void AnalyticsManager::Awake() {
    if (!instance) instance = this;
}

void AnalyticsManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Throws rather than returning a default, so an event is not sent with made-up values. Inside
// Guarded this ends the event with a log line; a direct call to one of the getters passes the
// exception to its caller.
const PersistentDataObject& AnalyticsManager::Store() const {
    if (!PersistentDataObject::instance) {
        throw PersistentDataObject::MissingParameter("there is no analytics parameter store");
    }
    return *PersistentDataObject::instance;
}

bool AnalyticsManager::GetBool(BOOL_PARAMS key) const {
    return Store().GetBool(key);
}
int32_t AnalyticsManager::GetInt(INT_PARAMS key) const {
    return Store().GetInt(key);
}
float AnalyticsManager::GetFloat(FLOAT_PARAMS key) const {
    return Store().GetFloat(key);
}
std::string AnalyticsManager::GetString(STRING_PARAMS key) const {
    return Store().GetString(key);
}

// The log line is written even without a Firebase instance, in which case nothing is sent.
void AnalyticsManager::RecordEvent(std::string_view name, const Params& params) {
    CorvathUtils::Log("ANALYTICS: " + std::string(name));
    if (FirebaseManager* firebase = FirebaseManager::instance) firebase->SendEvent(name, params);
}

// Events already recorded before the throw stay sent; only the remainder of `compose` is skipped.
// Guards nest: an inner one swallows its own exception, so the outer composition carries on after
// it. Exceptions not derived from std::exception pass through.
void AnalyticsManager::Guarded(const char* tag, const std::function<void()>& compose) {
    try {
        compose();
    } catch (const std::exception& e) {
        CorvathUtils::LogError(std::string(tag) + " " + e.what());
    }
}

void AnalyticsManager::AddDefaultGroup(Params& params) const {
    for (INT_PARAMS key :
         {INT_PARAMS::balance_gold, INT_PARAMS::balance_gem, INT_PARAMS::balance_card,
          INT_PARAMS::balance_trophy, INT_PARAMS::progress_matches, INT_PARAMS::user_level}) {
        params.emplace_back(std::string(PersistentDataObject::Name(key)), GetInt(key));
    }
    params.emplace_back("kickvale_userID", GetString(STRING_PARAMS::kickvale_userID));
}

// The shared parameters come first and the event's own follow in the order given. `own` is taken
// by value so that its entries can be moved out.
AnalyticsManager::Params AnalyticsManager::WithDefaultGroup(Params own) const {
    Params params;
    AddDefaultGroup(params);
    params.insert(params.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
    return params;
}

// Call AddDefaultGroup first, as both mission events do: its reads throw when there is no store,
// which keeps the unchecked dereference below from being reached with null.
void AnalyticsManager::AddMissionGroup(Params& params) const {
    PersistentDataObject& store = *PersistentDataObject::instance;
    // Copies missionSand over level_name before the latter is read below, so the event carries
    // missionSand's value; the store keeps it afterwards.
    store.SetString(STRING_PARAMS::level_name, GetString(STRING_PARAMS::missionSand));
    params.emplace_back("level_id", GetString(STRING_PARAMS::level_id));
    params.emplace_back(Predefined::kLevelName, GetString(STRING_PARAMS::level_name));
    params.emplace_back("mission_deck", GetString(STRING_PARAMS::mission_deck));
}

// ---- match ----

void AnalyticsManager::MissionStarted() {
    if (!IsGameMatch()) return;
    Guarded("MISSION STARTED", [&] {
        Params params;
        AddDefaultGroup(params);
        AddMissionGroup(params);
        for (STRING_PARAMS key :
             {STRING_PARAMS::card_goals, STRING_PARAMS::cards_to_levelup, STRING_PARAMS::cards_level,
              STRING_PARAMS::league, STRING_PARAMS::season, STRING_PARAMS::division}) {
            params.emplace_back(std::string(PersistentDataObject::Name(key)), GetString(key));
        }
        // Both numbers travel as one text: kit 3 with kitcolor 2 gives "3_2".
        params.emplace_back("kit", std::to_string(GetInt(INT_PARAMS::kit)) + "_" +
                                       std::to_string(GetInt(INT_PARAMS::kitcolor)));
        RecordEvent(Predefined::kLevelStart, params);
    });
}

void AnalyticsManager::MissionCompleted(const std::string& success, int32_t attackTurns, int32_t defendTurns,
                                        int32_t myGoals, int32_t /*otherGoals*/) {
    if (!IsGameMatch()) return;
    Guarded("MISSION COMPLETED", [&] {
        Params params;
        AddDefaultGroup(params);
        AddMissionGroup(params);
        params.emplace_back(Predefined::kSuccess, success);
        params.emplace_back("AttackTurns", attackTurns);
        params.emplace_back("DefendTurns", defendTurns);
        params.emplace_back("Goals", myGoals);
        RecordEvent(Predefined::kLevelEnd, params);
        // Only the exact text "1" counts as a win and adds the gold event, with the amount taken
        // from the staged productAmount. The level-end event is already out by then, so a failing
        // read here cannot lose it.
        if (success == "1") {
            EarnGoldCurrency(static_cast<float>(GetInt(INT_PARAMS::productAmount)), "ENDMATCH");
        }
    });
}

// ---- currencies ----

void AnalyticsManager::Currency(const char* tag, const char* eventName, const char* currency, float value,
                                const char* lastKey, const std::string& lastValue) {
    // The four earn and spend methods differ only in event name, currency and last parameter: a
    // source for earnings, an item for spending. `tag` appears only in the error log.
    Guarded(tag, [&] {
        RecordEvent(eventName, WithDefaultGroup({{Predefined::kVirtualCurrencyName, std::string(currency)},
                                                 {Predefined::kValue, value},
                                                 {lastKey, lastValue}}));
    });
}

void AnalyticsManager::EarnGoldCurrency(float gold, const std::string& sourceId) {
    Currency("EARN GOLD CURRENCY", Predefined::kEarnVirtualCurrency, "SoftCurrency", gold, "source_id",
             sourceId);
}

void AnalyticsManager::EarnGemsCurrency(float gems, const std::string& sourceId) {
    Currency("EARN GEMS CURRENCY", Predefined::kEarnVirtualCurrency, "HardCurrency", gems, "source_id",
             sourceId);
}

void AnalyticsManager::SpendGoldCurrency(float cost, const std::string& itemName) {
    Currency("SPEND GOLD CURRENCY", Predefined::kSpendVirtualCurrency, "SoftCurrency", cost,
             Predefined::kItemName, itemName);
}

void AnalyticsManager::SpendGemsCurrency(float cost, const std::string& itemName) {
    Currency("SPEND GEMS CURRENCY", Predefined::kSpendVirtualCurrency, "HardCurrency", cost,
             Predefined::kItemName, itemName);
}

// The price comes from the staged productCost, read inside the guard so that a missing store is
// logged here and not thrown at the caller.
void AnalyticsManager::SpendGemsFor(const std::string& itemName) {
    Guarded("SPEND GEMS CURRENCY",
            [&] { SpendGemsCurrency(static_cast<float>(GetInt(INT_PARAMS::productCost)), itemName); });
}

// One purchase gives two events under the same item text, so they can be matched. With productCost
// 50 and productAmount 1000, 50 gems are spent and 1000 gold earned.
void AnalyticsManager::BuyGold() {
    Guarded("SPEND GEMS CURRENCY", [&] {
        const std::string item = "BUYSOFTCOIN_" + GetString(STRING_PARAMS::productName);
        SpendGemsCurrency(static_cast<float>(GetInt(INT_PARAMS::productCost)), item);
        EarnGoldCurrency(static_cast<float>(GetInt(INT_PARAMS::productAmount)), item);
    });
}

// The outer guard is needed although SpendGemsFor has its own: the argument reads the store before
// that inner guard is entered.
void AnalyticsManager::BuyChest() {
    Guarded("SPEND GEMS CURRENCY",
            [&] { SpendGemsFor("OPENCHEST_" + GetString(STRING_PARAMS::productName)); });
}

void AnalyticsManager::BuyCard(Structs::ShopCostType costType) {
    Guarded("SPEND GOLD CURRENCY", [&] {
        // Cost types other than coins and gems send nothing.
        if (costType != Structs::ShopCostType::Coins && costType != Structs::ShopCostType::Gems) return;
        // The amount is part of the item name: product "A" bought 20 at a time becomes
        // "BUYCARD_A_20".
        const std::string item = "BUYCARD_" + GetString(STRING_PARAMS::productName) + "_" +
                                 std::to_string(GetInt(INT_PARAMS::productAmount));
        const auto cost = static_cast<float>(GetInt(INT_PARAMS::productCost));
        if (costType == Structs::ShopCostType::Coins) {
            SpendGoldCurrency(cost, item);
        } else {
            SpendGemsCurrency(cost, item);
        }
    });
}

// BuyEmoji and BuyKit forward here, so a change to the item text or price source alters all three
// purchases. The staged itemName is what tells them apart.
void AnalyticsManager::BuyAlignment() {
    Guarded("SPEND GEMS CURRENCY", [&] { SpendGemsFor("BUYCARD_" + GetString(STRING_PARAMS::itemName)); });
}

void AnalyticsManager::BuyEmoji() {
    BuyAlignment();
}

void AnalyticsManager::BuyKit() {
    BuyAlignment();
}

void AnalyticsManager::RefreshShop() {
    SpendGemsFor("REFRESHSHOP");
}

// ---- other events ----

void AnalyticsManager::SocialAction(const std::string& action) {
    Guarded("SOCIAL LOGIN", [&] {
        RecordEvent("social_action", WithDefaultGroup({{"social_action_id", action}}));
    });
}

void AnalyticsManager::OpenChest(bool openWithGems) {
    Guarded("OPENCHEST", [&] {
        Params params;
        AddDefaultGroup(params);
        const std::string chest = GetString(STRING_PARAMS::tipoCofre);
        // productCost is read only for a gem opening, so it need not be staged for other openings.
        if (openWithGems)
            SpendGemsCurrency(static_cast<float>(GetInt(INT_PARAMS::productCost)), "OPENCHEST_" + chest);
        // The hook may be unset; the chest event then goes out without reward events. Reward types
        // other than coins and gems are passed over, and the earnings are sent before open_chest
        // itself.
        if (hooks().currentChestRewards) {
            for (const ChestReward& reward : hooks().currentChestRewards()) {
                if (reward.rewardType == Structs::RewardType::Coins) {
                    EarnGoldCurrency(static_cast<float>(reward.amountReward), "CHEST_" + chest);
                } else if (reward.rewardType == Structs::RewardType::Gems) {
                    EarnGemsCurrency(static_cast<float>(reward.amountReward), "CHEST_" + chest);
                }
            }
        }
        params.emplace_back("chest_name", chest);
        RecordEvent("open_chest", params);
    });
}

void AnalyticsManager::UpgradeCard() {
    Guarded("UPGRADE CARD", [&] {
        Params params;
        AddDefaultGroup(params);
        const std::string item = GetString(STRING_PARAMS::itemName);
        params.emplace_back(Predefined::kLevel, GetInt(INT_PARAMS::nivelCarta));
        params.emplace_back(Predefined::kCharacter, item);
        RecordEvent(Predefined::kLevelUp, params);
        // Coins come from itemCost and gems from productCost, tested independently, so an upgrade
        // can send both, one or neither. Coins 400 with gems 0 sends only the gold event. Stage 0
        // for a currency that was not used, since a value of 1 or more is reported as spent.
        if (const int32_t coins = GetInt(INT_PARAMS::itemCost); coins >= 1) {
            SpendGoldCurrency(static_cast<float>(coins), "UPGRADECARD_" + item);
        }
        if (const int32_t gems = GetInt(INT_PARAMS::productCost); gems >= 1) {
            SpendGemsCurrency(static_cast<float>(gems), "UPGRADECARD_" + item);
        }
    });
}

void AnalyticsManager::AdView(int32_t state) {
    Guarded("CUSTOM AD", [&] {
        RecordEvent("ad_view", WithDefaultGroup({{"ad_type", std::string("REWARDED")},
                                                 {"ad_name", GetString(STRING_PARAMS::customADName)},
                                                 {"ad_state", std::to_string(state)}}));
    });
}

void AnalyticsManager::EndSeason() {
    Guarded("ENDSEASON", [&] {
        RecordEvent("end_season", WithDefaultGroup({{"season_name", GetInt(INT_PARAMS::division)}}));
    });
}

// Goals and rank are joined as text, so 12 goals at rank 3 give "12_3". The card amount is not
// sent, and gold or gems below 1 add no event.
void AnalyticsManager::EndLeague(int32_t gold, int32_t gems, int32_t /*cardAmount*/) {
    Guarded("END LEAGUE", [&] {
        RecordEvent(
            "end_league",
            WithDefaultGroup({{"league_name", GetString(STRING_PARAMS::leagueName)},
                              {"league_result", std::to_string(GetInt(INT_PARAMS::leagueGoals)) + "_" +
                                                    std::to_string(GetInt(INT_PARAMS::leagueRank))}}));
        if (gold >= 1) EarnGoldCurrency(static_cast<float>(gold), "ENDLEAGUE");
        if (gems >= 1) EarnGemsCurrency(static_cast<float>(gems), "ENDLEAGUE");
    });
}

void AnalyticsManager::JoinClub() {
    Guarded("JOIN GROUP", [&] {
        RecordEvent(Predefined::kJoinGroup,
                    WithDefaultGroup({{Predefined::kGroupId, GetString(STRING_PARAMS::id_club)}}));
    });
}

void AnalyticsManager::RequestCard() {
    Guarded("REQUEST CARD", [&] {
        RecordEvent("request_card", WithDefaultGroup({{"card_id", GetString(STRING_PARAMS::card_id)}}));
    });
}

// Sent without the shared parameters, unlike the other shop events that use them.
void AnalyticsManager::OffersShown() {
    Guarded("OFFERS SHOWN", [&] {
        Params params;
        params.emplace_back("offers_ids", GetString(STRING_PARAMS::offers_ids));
        RecordEvent("offers_shown", params);
    });
}

// The offer event goes first, then the contents as earnings whose source is "IAP_" plus the offer
// id; amounts below 1 are left out.
void AnalyticsManager::OfferBought(int32_t gems, int32_t gold) {
    Guarded("OFFER BOUGHT", [&] {
        Params params;
        AddDefaultGroup(params);
        const std::string offer = GetString(STRING_PARAMS::offer_id);
        params.emplace_back("offer_id", offer);
        RecordEvent("offer_bought", params);
        if (gems >= 1) EarnGemsCurrency(static_cast<float>(gems), "IAP_" + offer);
        if (gold >= 1) EarnGoldCurrency(static_cast<float>(gold), "IAP_" + offer);
    });
}

void AnalyticsManager::StadiumChanged() {
    Guarded("STADIUM CHANGED", [&] {
        RecordEvent("stadium_changed",
                    WithDefaultGroup({{"stadium_id", GetString(STRING_PARAMS::stadium_id)}}));
    });
}

// ---- first-run landmarks ----

void AnalyticsManager::FtueLandmark() {
    Guarded("FTUE LANDMARK", [&] {
        const int32_t target = GetInt(INT_PARAMS::step_number);
        const int32_t stored = StoredStep();
        // A step at or below the stored one has been sent already. This return leaves only the
        // lambda, so the reset after the guard still runs.
        if (target <= stored) return;
        std::string result = GetString(STRING_PARAMS::ftue_result);
        // Without a staged result the number of tries is sent instead, so playTrys 3 gives "3".
        if (result.empty()) result = std::to_string(GetInt(INT_PARAMS::playTrys));
        // Fills gaps so that no step is missing from the sequence: stored 3 and target 6 sends 4,
        // 5 and 6, all with the same result. Storing after each send keeps the progress made if a
        // later one throws.
        for (int32_t step = stored + 1; step <= target; ++step) {
            RecordEvent("ftue_landmark", {{"step_number", step}, {"ftue_result", result}});
            StoreStep(step);
        }
        // Reached once, because after the last step is stored the check above returns early. This
        // event bypasses RecordEvent, hence its own instance check and no log line.
        if (target == kLastFtueStep && FirebaseManager::instance) {
            FirebaseManager::instance->SendEvent(Predefined::kTutorialComplete);
        }
    });
    // Kept outside the guard so that the tries and the result start afresh for the next landmark
    // even when nothing was sent or composing failed.
    if (PersistentDataObject* store = PersistentDataObject::instance; store && store->IsInitialized()) {
        store->SetInt(INT_PARAMS::playTrys, 1);
        store->SetString(STRING_PARAMS::ftue_result, "");
    }
}

// Sends the steps still open up to the last one, "1" for those before it and "gana" for the last.
// If the last step is already stored the loop does not run. Unlike FtueLandmark, it leaves the
// staged values alone and sends no tutorial-complete event.
void AnalyticsManager::ForceFinishFtue() {
    Guarded("FTUE LANDMARK", [&] {
        for (int32_t step = StoredStep() + 1; step <= kLastFtueStep; ++step) {
            const bool last = step == kLastFtueStep;
            // The stored step jumps straight to the end instead of advancing with each event.
            if (last) StoreStep(step);
            RecordEvent("ftue_landmark",
                        {{"step_number", step}, {"ftue_result", std::string(last ? "gana" : "1")}});
        }
    });
}
