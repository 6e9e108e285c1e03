#include "platform/LocalNotifications.h"

#include <algorithm>

#include "engine/Engine.h"

namespace platform {

LocalNotifications& LocalNotifications::Current() {
    return engine::Engine::Get().State<LocalNotifications>();
}

void LocalNotifications::RegisterChannel(NotificationChannel channel) {
    auto same = [&](const NotificationChannel& c) { return c.id == channel.id; };
    channels_.erase(std::remove_if(channels_.begin(), channels_.end(), same), channels_.end());
    channels_.push_back(std::move(channel));
}

int32_t LocalNotifications::Send(LocalNotification notification) {
    const auto now = clock ? clock() : std::chrono::system_clock::now();
    notification.number = nextNumber_++;
    notification.fireTime = now + std::chrono::seconds(notification.delaySeconds);
    pending_.push_back(std::move(notification));
    return pending_.back().number;
}

void LocalNotifications::Cancel(int32_t number) {
    auto same = [number](const LocalNotification& n) { return n.number == number; };
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), same), pending_.end());
}

void LocalNotifications::CancelAll() {
    pending_.clear();
}

}  // namespace platform
