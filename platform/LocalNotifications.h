// The device's local-notification service as the game sees it: one or more channels, notifications
// posted with a fire time (the service answers with the number it gave the notification), cancel by that
// number and cancel all. The stand-in keeps the pending notifications of the running engine, and, once
// told a file, writes them there after every change and reads them back at the next start, as a device
// keeps them across the game's restarts (those whose time has passed were shown meanwhile and are gone).
// Nothing is ever shown.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int32_t importance = 0;
};

struct LocalNotification {
    int32_t number = 0;  // given by the service
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    // Seconds from the moment it was posted, and the device time it fires at.
    int32_t delaySeconds = 0;
    std::chrono::system_clock::time_point fireTime{};
};

class LocalNotifications {
  public:
    // The running engine's service.
    static LocalNotifications& Current();

    void RegisterChannel(NotificationChannel channel);
    // Posts the notification (its number is ignored) to fire `delaySeconds` after the device clock's now;
    // returns the number the service gives it.
    int32_t Send(LocalNotification notification);
    // Cancels the notification with that number; an unknown number does nothing.
    void Cancel(int32_t number);
    void CancelAll();
    // Reads the pending notifications kept in the file (when there is one) and keeps them there from
    // now on; an unreadable file is logged and counts as none.
    void KeepIn(std::filesystem::path file);

    [[nodiscard]] const std::vector<NotificationChannel>& channels() const { return channels_; }
    [[nodiscard]] const std::vector<LocalNotification>& pending() const { return pending_; }
    // The device clock; tests may replace it.
    std::function<std::chrono::system_clock::time_point()> clock;

  private:
    void Save() const;

    std::filesystem::path file_;
    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> pending_;
    int32_t nextNumber_ = 1;
};

}  // namespace platform
