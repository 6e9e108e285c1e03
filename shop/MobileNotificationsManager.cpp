/*
 * Schedules and cancels device notifications by name, using the preference store to remember the
 * number the service gave each one. Creating a notification first cancels the number kept under
 * its key, then sends the new one and overwrites that number. Start registers the channel, and
 * later sends use whichever channel was registered last.
 */
#include "shop/MobileNotificationsManager.h"

#include <cmath>

#include "engine/Engine.h"
#include "platform/LocalNotifications.h"
#include "platform/Preferences.h"

namespace {

// Kept as engine state rather than in a plain static, so the pointer belongs to the engine that is
// running.
struct Instance {
    MobileNotificationsManager* current = nullptr;
};

}  // namespace

MobileNotificationsManager* MobileNotificationsManager::instance() {
    Instance* state = engine::Engine::CurrentState<Instance>();
    return state ? state->current : nullptr;
}

// The component that woke last becomes the current one.
void MobileNotificationsManager::Awake() {
    engine::Engine::Get().State<Instance>().current = this;
}

void MobileNotificationsManager::OnDestroy() {
    // Clears only its own entry: if a newer component has taken over, destroying the older one
    // leaves it in place.
    if (Instance* state = engine::Engine::CurrentState<Instance>(); state && state->current == this)
        state->current = nullptr;
}

void MobileNotificationsManager::Start() {
    CreateChannel(currentChannel);
}

void MobileNotificationsManager::CreateChannel(const std::string& channelId) {
    platform::LocalNotifications::Current().RegisterChannel(
        {channelId, "Default Channel", "Generic notifications", kImportanceHigh});
    currentChannel = channelId;
}

void MobileNotificationsManager::CreateNotification(const std::string& notificationId,
                                                    const std::string& title, const std::string& message,
                                                    std::chrono::milliseconds t,
                                                    const std::string& /*subTitle*/) {
    const std::string key = kKeyPrefix + notificationId;
    // Must come before the send, which overwrites the stored number; after that the earlier
    // notification could no longer be found.
    RemoveNotificationAndroid(key);
    const double seconds = static_cast<double>(t.count()) / 1000.0;
    // Rounded to whole seconds, with halves going to the even number in the default rounding mode:
    // 1400 ms gives 1, 1500 ms gives 2 and 2500 ms also gives 2.
    SendNotificationAndroid(key, title, message, largeIcon, smallIcon,
                            static_cast<int32_t>(std::nearbyint(seconds)));
}

void MobileNotificationsManager::CancelNotification(const std::string& notificationId) {
    RemoveNotificationAndroid(kKeyPrefix + notificationId);
}

void MobileNotificationsManager::CancelAllNotifications() {
    platform::LocalNotifications::Current().CancelAll();
}

// The key itself stays in the preferences after the cancel, until the next send under that name
// replaces its number.
void MobileNotificationsManager::RemoveNotificationAndroid(const std::string& id) {
    platform::Preferences& prefs = platform::Preferences::Current();
    if (prefs.HasKey(id)) platform::LocalNotifications::Current().Cancel(prefs.GetInt(id));
}

void MobileNotificationsManager::SendNotificationAndroid(const std::string& id, const std::string& title,
                                                         const std::string& msg, const std::string& large,
                                                         const std::string& small, int32_t time) {
    platform::LocalNotification notification;
    notification.channel = currentChannel;
    notification.title = title;
    notification.text = msg;
    notification.largeIcon = large;
    notification.smallIcon = small;
    notification.delaySeconds = time;
    const int32_t number = platform::LocalNotifications::Current().Send(std::move(notification));
    platform::Preferences::Current().SetInt(id, number);
}
