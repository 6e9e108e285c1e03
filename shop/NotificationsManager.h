// The game's local notifications, named by NOTIFICATION_IDS: the static entry the rest of the game uses.
// Each operation goes to the scene's MobileNotificationsManager; without one it is logged and skipped.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class NotificationsManager {
  public:
    enum class NOTIFICATION_IDS : int32_t {
        CHURN_TUTORIAL = 0,
        NO_CHEST_OPENING = 1,
        RETURN = 2,
        RETURN_1 = 3,
        RETURN_7 = 4,
        RETURN_14 = 5,
        RETURN_28 = 6,
        CHEST_UNLOCKED = 7,
        FREE_CHEST = 8,
        GOAL_CHEST = 9,
        DAILY_REWARD = 10,
    };
    // The title every reminder carries.
    static constexpr const char* kTitle = "Kickvale";

    NotificationsManager() = delete;

    [[nodiscard]] static std::string_view Name(NOTIFICATION_IDS id);
    [[nodiscard]] static std::optional<NOTIFICATION_IDS> FromName(std::string_view name);
    // The text of a localised key with every two-character "\n" made a line break.
    [[nodiscard]] static std::string LocalizedText(std::string_view key);

    // Schedules the notification of that id after t (to the nearest second), replacing an earlier one of
    // the same id.
    static void CreateNotification(NOTIFICATION_IDS notificationId, const std::string& title,
                                   const std::string& message, std::chrono::milliseconds t);
    static void CancelNotification(NOTIFICATION_IDS notificationId);
    static void CancelAllNotifications();
};
