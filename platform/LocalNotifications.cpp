/*
 * Keeps the list of pending notifications in memory and rewrites the whole list to a file after
 * each change. KeepIn names that file and merges in what it holds; until then Save does nothing.
 * Notifications are known by number, and the next free number is stored with the list so that
 * numbers go on rising across runs.
 */
#include "platform/LocalNotifications.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/Json.h"
#include "platform/PersistentFiles.h"

namespace platform {

LocalNotifications& LocalNotifications::Current() {
    return engine::Engine::Get().State<LocalNotifications>();
}

void LocalNotifications::RegisterChannel(NotificationChannel channel) {
    // A channel registered again under the same id replaces the old one and moves to the end. The
    // test refers to the parameter, so the move into the list has to come after the erase.
    auto same = [&](const NotificationChannel& c) { return c.id == channel.id; };
    channels_.erase(std::remove_if(channels_.begin(), channels_.end(), same), channels_.end());
    channels_.push_back(std::move(channel));
}

int32_t LocalNotifications::Send(LocalNotification notification) {
    // A clock function, when set, replaces the system time here and in KeepIn. Number and fire
    // time are always assigned here, whatever the caller put in them.
    const auto now = clock ? clock() : std::chrono::system_clock::now();
    notification.number = nextNumber_++;
    notification.fireTime = now + std::chrono::seconds(notification.delaySeconds);
    pending_.push_back(std::move(notification));
    Save();
    return pending_.back().number;
}

// An unknown number removes nothing, though the file is still rewritten.
void LocalNotifications::Cancel(int32_t number) {
    auto same = [number](const LocalNotification& n) { return n.number == number; };
    pending_.erase(std::remove_if(pending_.begin(), pending_.end(), same), pending_.end());
    Save();
}

void LocalNotifications::CancelAll() {
    // The counter is left alone: after 1 and 2 are cancelled, the next notification is 3.
    pending_.clear();
    Save();
}

namespace {
// Drops the fraction of a second, so a notification read back can be due slightly earlier than the
// one sent.
int64_t ToSeconds(std::chrono::system_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}
}  // namespace

void LocalNotifications::KeepIn(std::filesystem::path file) {
    file_ = std::move(file);
    std::error_code missing;
    // With the error code, a failing check does not throw and counts as no file.
    if (!std::filesystem::exists(file_, missing)) return;
    auto text = PersistentFiles(file_.parent_path()).Read(file_.filename().string());
    // A read failure becomes a failed parse result, so one test below covers both.
    auto parsed = text.Ok() ? ParseJson(text.Value()) : Result<Json>(Fail(text.Error()));
    if (!parsed.Ok() || !parsed.Value().is_object()) {
        engine::Log::Warning("LocalNotifications: the kept notifications cannot be read; none are pending");
        return;
    }
    const Json& kept = parsed.Value();
    const auto now = clock ? clock() : std::chrono::system_clock::now();
    // Entries are gathered in locals, so an exception halfway through leaves pending_ and
    // nextNumber_ untouched.
    std::vector<LocalNotification> pending;
    int32_t next = nextNumber_;
    try {
        next = std::max(next, kept.value("next", 1));
        for (const Json& n : kept.value("pending", Json::array())) {
            LocalNotification item;
            // The number is required and throws when absent; the other fields fall back to
            // defaults.
            item.number = n.at("number").get<int32_t>();
            item.channel = n.value("channel", "");
            item.title = n.value("title", "");
            item.text = n.value("text", "");
            item.smallIcon = n.value("smallIcon", "");
            item.largeIcon = n.value("largeIcon", "");
            item.delaySeconds = n.value("delaySeconds", 0);
            item.fireTime =
                std::chrono::system_clock::time_point(std::chrono::seconds(n.value("fireTime", int64_t{0})));
            // Done before the time check, so that expired entries also reserve their numbers: a
            // stored next of 5 with an entry numbered 7 gives 8.
            next = std::max(next, item.number + 1);
            // Entries whose time has come are dropped. One without a fire time reads as the epoch
            // and so goes too.
            if (item.fireTime > now) pending.push_back(std::move(item));
        }
    } catch (const std::exception&) {
        engine::Log::Warning("LocalNotifications: the kept notifications cannot be read; none are pending");
        return;
    }
    for (LocalNotification& n : pending) {
        auto same = [&](const LocalNotification& p) { return p.number == n.number; };
        // A notification already in memory wins over a kept one with the same number.
        if (std::none_of(pending_.begin(), pending_.end(), same)) pending_.push_back(std::move(n));
    }
    nextNumber_ = next;
    // Writes the merged list back, which also clears expired entries from the file.
    Save();
}

void LocalNotifications::Save() const {
    if (file_.empty()) return;
    Json list = Json::array();
    for (const LocalNotification& n : pending_) {
        list.push_back({{"number", n.number},
                        {"channel", n.channel},
                        {"title", n.title},
                        {"text", n.text},
                        {"smallIcon", n.smallIcon},
                        {"largeIcon", n.largeIcon},
                        {"delaySeconds", n.delaySeconds},
                        {"fireTime", ToSeconds(n.fireTime)}});
    }
    const Json kept = {{"next", nextNumber_}, {"pending", list}};
    // A failed write is only logged: the list in memory stands, and the next change writes all of
    // it again.
    auto written = PersistentFiles::WriteAtomically(file_, DumpJson(kept));
    if (!written.Ok())
        engine::Log::Warning("LocalNotifications: cannot keep the notifications: " + written.Error());
}

}  // namespace platform
