// The notification stand-in keeps its pending list in a file: a restart lists the notifications still to
// fire with their numbers (so the kept numbers still cancel them), drops those whose time has passed, and
// never hands a number out twice.
#include "platform/LocalNotifications.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

struct Device {
    LocalNotifications service;
    std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point(1'800'000'000s);
    explicit Device(const std::filesystem::path& file, std::chrono::seconds later = 0s) {
        now += later;
        service.clock = [this] { return now; };
        service.KeepIn(file);
    }
};

LocalNotification Reminder(const std::string& text, int32_t delay) {
    LocalNotification n;
    n.channel = "mainChannel";
    n.title = "Kickvale";
    n.text = text;
    n.delaySeconds = delay;
    return n;
}

TEST(LocalNotificationsTest, ARestartListsAndCancelsThePendingOnes) {
    testing::TempFolder folder;
    const auto file = folder.Path() / "notifications.json";
    int32_t chest = 0, free = 0;
    {
        Device first(file);
        chest = first.service.Send(Reminder("chest", 3600));
        free = first.service.Send(Reminder("free", 14400));
        first.service.Send(Reminder("soon", 60));
    }
    Device second(file, 10min);  // "soon" fired while the game was not running
    ASSERT_EQ(second.service.pending().size(), 2u);
    EXPECT_EQ(second.service.pending()[0].number, chest);
    EXPECT_EQ(second.service.pending()[0].text, "chest");
    EXPECT_EQ(second.service.pending()[1].delaySeconds, 14400);
    second.service.Cancel(chest);
    EXPECT_GT(second.service.Send(Reminder("again", 60)), free) << "numbers are never given twice";

    Device third(file);
    ASSERT_EQ(third.service.pending().size(), 2u);
    EXPECT_EQ(third.service.pending()[0].text, "free");
    third.service.CancelAll();
    Device fourth(file);
    EXPECT_TRUE(fourth.service.pending().empty());
}

TEST(LocalNotificationsTest, AnUnreadableFileCountsAsNone) {
    testing::TempFolder folder;
    const auto file = folder.Path() / "notifications.json";
    for (const char* text : {"not json", "[1,2]", R"({"pending":[{"text":"no number"}]})"}) {
        std::ofstream(file) << text;
        Device device(file);
        EXPECT_TRUE(device.service.pending().empty()) << text;
        EXPECT_EQ(device.service.Send(Reminder("new", 60)), 1) << text;
    }
}

}  // namespace
}  // namespace platform
