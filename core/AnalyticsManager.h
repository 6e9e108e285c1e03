// Turns game moments into analytics events: each operation reads what other parts staged in the parameter
// store (PersistentDataObject), adds its own literals and hands the event to the service wrapper. The
// first-run landmarks also advance the stored first-run step. A failure while composing or sending (a
// parameter nobody staged) drops the event and never reaches the caller.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FirebaseManager.h"
#include "core/PersistentDataObject.h"
#include "core/Structs.h"
#include "engine/Component.h"

class AnalyticsManager : public engine::Component {
  public:
    using BOOL_PARAMS = PersistentDataObject::BOOL_PARAMS;
    using INT_PARAMS = PersistentDataObject::INT_PARAMS;
    using FLOAT_PARAMS = PersistentDataObject::FLOAT_PARAMS;
    using STRING_PARAMS = PersistentDataObject::STRING_PARAMS;
    using Params = FirebaseManager::EventParams;

    // The analytics service's own names for its predefined events and parameters.
    struct Predefined {
        static constexpr const char* kLevelStart = "level_start";
        static constexpr const char* kLevelEnd = "level_end";
        static constexpr const char* kLevelUp = "level_up";
        static constexpr const char* kEarnVirtualCurrency = "earn_virtual_currency";
        static constexpr const char* kSpendVirtualCurrency = "spend_virtual_currency";
        static constexpr const char* kJoinGroup = "join_group";
        static constexpr const char* kTutorialComplete = "tutorial_complete";
        static constexpr const char* kLevelName = "level_name";
        static constexpr const char* kSuccess = "success";
        static constexpr const char* kVirtualCurrencyName = "virtual_currency_name";
        static constexpr const char* kValue = "value";
        static constexpr const char* kItemName = "item_name";
        static constexpr const char* kLevel = "level";
        static constexpr const char* kCharacter = "character";
        static constexpr const char* kGroupId = "group_id";
    };

    // The last first-run step.
    static constexpr int32_t kLastFtueStep = 48;

    // One reward of the chest being opened.
    struct ChestReward {
        Structs::RewardType rewardType = Structs::RewardType::Coins;
        int32_t amountReward = 0;
    };
    // What the events need of the chests (rewards/), installed at start-up.
    struct Hooks {
        // The rewards of the chest being opened, in order; when unset there are none.
        std::function<std::vector<ChestReward>()> currentChestRewards;
    };
    static Hooks& hooks();

    // Every match but practice and friend matches; also true when no match director runs.
    [[nodiscard]] static bool IsGameMatch();

    static inline AnalyticsManager* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Pass-throughs to the parameter store (throw when the key was never staged).
    [[nodiscard]] bool GetBool(BOOL_PARAMS key) const;
    [[nodiscard]] int32_t GetInt(INT_PARAMS key) const;
    [[nodiscard]] float GetFloat(FLOAT_PARAMS key) const;
    [[nodiscard]] std::string GetString(STRING_PARAMS key) const;
    void RecordEvent(std::string_view name, const Params& params);

    void MissionStarted();
    void MissionCompleted(const std::string& success, int32_t attackTurns, int32_t defendTurns,
                          int32_t myGoals, int32_t otherGoals);
    void EarnGoldCurrency(float gold, const std::string& sourceId);
    void EarnGemsCurrency(float gems, const std::string& sourceId);
    void SpendGoldCurrency(float cost, const std::string& itemName);
    void SpendGemsCurrency(float cost, const std::string& itemName);
    void BuyGold();
    void BuyChest();
    void BuyCard(Structs::ShopCostType costType);
    void BuyAlignment();
    void BuyEmoji();
    void BuyKit();
    void RefreshShop();
    void SocialAction(const std::string& action);
    void OpenChest(bool openWithGems);
    void UpgradeCard();
    void AdView(int32_t state);
    void EndSeason();
    void EndLeague(int32_t gold, int32_t gems, int32_t cardAmount);
    void JoinClub();
    void RequestCard();
    void OffersShown();
    void OfferBought(int32_t gems, int32_t gold);
    void StadiumChanged();
    // One landmark per step above the stored first-run step up to the staged step_number.
    void FtueLandmark();
    // Landmarks for every step left up to the last one.
    void ForceFinishFtue();

  private:
    [[nodiscard]] const PersistentDataObject& Store() const;
    void AddDefaultGroup(Params& params) const;
    // The default group followed by the event's own parameters.
    [[nodiscard]] Params WithDefaultGroup(Params own) const;
    void AddMissionGroup(Params& params) const;
    void Currency(const char* tag, const char* eventName, const char* currency, float value,
                  const char* lastKey, const std::string& lastValue);
    void SpendGemsFor(const std::string& itemName);
    // Runs a composition; a failure is logged under the tag and the rest is skipped.
    void Guarded(const char* tag, const std::function<void()>& compose);
};
