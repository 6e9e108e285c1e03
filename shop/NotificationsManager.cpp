/*
 * Translates between notification ids and their names and forwards each request to the current
 * MobileNotificationsManager under the id's name. The name is what the stored number is filed
 * under, so renaming an entry cuts the link to a notification scheduled before.
 */
#include "shop/NotificationsManager.h"

#include <array>

#include "core/CorvathUtils.h"
#include "engine/Log.h"
#include "shop/MobileNotificationsManager.h"

namespace {

// Indexed by the enum's value, so the order must match NOTIFICATION_IDS: CHEST_UNLOCKED is 7 and
// stands at index 7. A new id needs its name here and a larger array size.
constexpr std::array<std::string_view, 11> kNames = {
    "CHURN_TUTORIAL", "NO_CHEST_OPENING", "RETURN",     "RETURN_1",   "RETURN_7",    "RETURN_14",
    "RETURN_28",      "CHEST_UNLOCKED",   "FREE_CHEST", "GOAL_CHEST", "DAILY_REWARD"};

MobileNotificationsManager* Service(std::string_view operation) {
    MobileNotificationsManager* service = MobileNotificationsManager::instance();
    if (!service)
        engine::Log::Warning("NotificationsManager: no notification service for " + std::string(operation));
    return service;
}

}  // namespace

// A negative value turns into a huge index in the cast, so the single comparison covers both ends;
// out of range gives an empty name.
std::string_view NotificationsManager::Name(NOTIFICATION_IDS id) {
    const auto index = static_cast<size_t>(id);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

// The match is exact, including case.
std::optional<NotificationsManager::NOTIFICATION_IDS> NotificationsManager::FromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<NOTIFICATION_IDS>(i);
    }
    return std::nullopt;
}

std::string NotificationsManager::LocalizedText(std::string_view key) {
    std::string text = CorvathUtils::GetTextFromSmartLoc(key);
    // The search is for a backslash followed by n. Two characters shrink to one, and the search
    // goes on just behind the new line break.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

void NotificationsManager::CreateNotification(NOTIFICATION_IDS notificationId, const std::string& title,
                                              const std::string& message, std::chrono::milliseconds t) {
    if (MobileNotificationsManager* service = Service("CreateNotification"))
        service->CreateNotification(std::string(Name(notificationId)), title, message, t, "");
}

void NotificationsManager::CancelNotification(NOTIFICATION_IDS notificationId) {
    if (MobileNotificationsManager* service = Service("CancelNotification"))
        service->CancelNotification(std::string(Name(notificationId)));
}

void NotificationsManager::CancelAllNotifications() {
    if (MobileNotificationsManager* service = Service("CancelAllNotifications"))
        service->CancelAllNotifications();
}
