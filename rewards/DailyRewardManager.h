// The daily reward calendar: seven days of fixed rewards. On each new server date on which the player
// comes to the menu, the next day is discovered if the last one was claimed, and the calendar shows with
// that day ready to claim; missed days do not break the run, and after day 7 it starts again at day 1.
// The counters are kept in the device's preference store, not in the profile.
//
// The panel is made on first use from "UI/PanelDailyReward" under the menu.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "core/PanelTransitions.h"
#include "core/Structs.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class DailyRewardSlot;

class DailyRewardManager : public PanelTransitions {
  public:
    using DateTime = std::chrono::system_clock::time_point;

    static constexpr const char* kTemplatePath = "UI/PanelDailyReward";
    static constexpr const char* kKeyDiscover = "dailyReward_discover";
    static constexpr const char* kKeyClaimed = "dailyReward_claimed";
    static constexpr const char* kKeyLastDayDiscover = "dailyReward_lastDayDiscover";
    static constexpr const char* kKeyLastDayClaimed = "dailyReward_lastDayClaimed";
    static constexpr const char* kKeyFirstHour = "dailyReward_firstHour";
    static constexpr const char* kKeyFirstMins = "dailyReward_firstMins";
    static constexpr int32_t kDays = 7;

    // The panel, made on first use under the menu; null when it cannot be made.
    static DailyRewardManager* Instance();
    static bool isValid();

    std::vector<engine::Ref<DailyRewardSlot>> slots;

    // ---- the stored counters ----
    // Days discovered and claimed in the current cycle (0 to 7).
    [[nodiscard]] int32_t currentRewardDiscover() const;
    void currentRewardDiscover(int32_t value);
    [[nodiscard]] int32_t currentRewardClaimed() const;
    void currentRewardClaimed(int32_t value);
    // Server dates (yyyyMMdd) of the last discovery and claim; 0: never.
    [[nodiscard]] int32_t lastDayDiscover() const;
    void lastDayDiscover(int32_t value);
    [[nodiscard]] int32_t lastDayClaimed() const;
    void lastDayClaimed(int32_t value);
    // Server hour and minute at which day 1 of the current cycle was discovered.
    [[nodiscard]] int32_t firstHour() const;
    void firstHour(int32_t value);
    [[nodiscard]] int32_t firstMins() const;
    void firstMins(int32_t value);
    // The server clock and its date as yyyyMMdd.
    [[nodiscard]] static DateTime currentTime();
    [[nodiscard]] static int32_t currentDay();

    // Discovers the next day when the last one was claimed on an earlier date, and shows the panel while
    // a day waits to be claimed.
    void CheckReward();
    // Redraws and shows the panel.
    void OpenPanel();
    // Claims the day of that slot (only the claimable one): schedules the reminder, grants the reward and
    // hides the panel.
    void ClaimReward(int32_t id);
    void GetReward(int32_t id);
    void GetCards(Structs::CardRarity rarity, int32_t amount);
    void GetCoins(int32_t amount);
    void OpenChest(Structs::ChestType chestType);
    // The reminder of the next day, at the hour and minute of the cycle's first discovery.
    void CreateNotification();
    // How long from now the reminder is due: tomorrow at firstHour:firstMins:00.
    [[nodiscard]] std::chrono::seconds ReminderDelay() const;
    void SetDesign();

    void Awake() override;
    void OnDestroy() override;

  private:
    static engine::Routine OpenChestRoutine(Structs::ChestType chestType);
    // The card of a card day: an owned one of the rarity, else one of the rarity open at the player's
    // stadium; 0 when there is none.
    [[nodiscard]] static int32_t PickCard(Structs::CardRarity rarity);
};
