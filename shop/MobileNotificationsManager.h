// The scene's link to the device's local-notification service: it registers the game's channel, posts a
// notification after a delay and cancels one or all. The service's number of every notification is kept
// in the preference store under "NOTIFICATION_" + its name, so scheduling a name again replaces the
// earlier notification, also across restarts.
#pragma once

#include <chrono>
#include <string>

#include "engine/Component.h"

class MobileNotificationsManager : public engine::Component {
  public:
    static constexpr const char* kKeyPrefix = "NOTIFICATION_";
    // The channel's importance: high, level 4 of the service's scale.
    static constexpr int32_t kImportanceHigh = 4;

    // The component of the running scene; null when none woke.
    [[nodiscard]] static MobileNotificationsManager* instance();

    std::string currentChannel = "mainChannel";
    std::string smallIcon = "small-icon";
    std::string largeIcon = "large-icon";

    void CreateChannel(const std::string& channelId);
    // subTitle is not used.
    void CreateNotification(const std::string& notificationId, const std::string& title,
                            const std::string& message, std::chrono::milliseconds t,
                            const std::string& subTitle);
    void CancelNotification(const std::string& notificationId);
    void CancelAllNotifications();
    // Cancels the notification whose number the store keeps under `id`; nothing when it keeps none.
    void RemoveNotificationAndroid(const std::string& id);
    // Posts the notification to fire `time` seconds from now and keeps its number under `id`.
    void SendNotificationAndroid(const std::string& id, const std::string& title, const std::string& msg,
                                 const std::string& large, const std::string& small, int32_t time);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
