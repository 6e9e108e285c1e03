#include "shop/NotificationsManager.h"

#include <array>

#include "engine/Log.h"

namespace {

constexpr std::array<std::string_view, 11> kNames = {
    "CHURN_TUTORIAL", "NO_CHEST_OPENING", "RETURN",     "RETURN_1",   "RETURN_7",    "RETURN_14",
    "RETURN_28",      "CHEST_UNLOCKED",   "FREE_CHEST", "GOAL_CHEST", "DAILY_REWARD"};

}  // namespace

std::string_view NotificationsManager::Name(NOTIFICATION_IDS id) {
    const auto index = static_cast<size_t>(id);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

std::optional<NotificationsManager::NOTIFICATION_IDS> NotificationsManager::FromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<NOTIFICATION_IDS>(i);
    }
    return std::nullopt;
}

void NotificationsManager::CreateNotification(NOTIFICATION_IDS notificationId, const std::string& title,
                                              const std::string& /*message*/, std::chrono::seconds t) {
    engine::Log::Info("NotificationsManager: the notification service is not available yet; \"" + title +
                      "\" " + std::string(Name(notificationId)) + " in " + std::to_string(t.count()) +
                      " s is not scheduled");
}
