// Local notifications by name: scheduling again replaces the earlier one, the service's number kept in the
// preference store still cancels it after a restart, and delays are whole seconds rounded halves to even.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "platform/LocalNotifications.h"
#include "platform/Preferences.h"
#include "shop/MobileNotificationsManager.h"
#include "shop/NotificationsManager.h"
#include "tests/support/GameCoreFixture.h"

namespace {

using Id = NotificationsManager::NOTIFICATION_IDS;
using namespace std::chrono_literals;

// NotificationsManager's static calls need a living MobileNotificationsManager to take effect; the
// checks read the platform's pending list, which outlives the service.
class NotificationsTest : public GameCoreTest {
  protected:
    MobileNotificationsManager* StartService() {
        auto* service =
            engine::GameObject::Create("Notifications")->AddComponent<MobileNotificationsManager>();
        Frame();
        return service;
    }
    [[nodiscard]] const std::vector<platform::LocalNotification>& Pending() const {
        return platform::LocalNotifications::Current().pending();
    }
};

TEST_F(NotificationsTest, SchedulingANameAgainReplacesTheEarlierNotification) {
    StartService();
    ASSERT_EQ(platform::LocalNotifications::Current().channels().size(), 1u);
    EXPECT_EQ(platform::LocalNotifications::Current().channels()[0].id, "mainChannel");
    EXPECT_EQ(platform::LocalNotifications::Current().channels()[0].importance, 4);
    NotificationsManager::CreateNotification(Id::CHEST_UNLOCKED, "Kickvale", "first", 3h);
    NotificationsManager::CreateNotification(Id::FREE_CHEST, "Kickvale", "free", 4h);
    NotificationsManager::CreateNotification(Id::CHEST_UNLOCKED, "Kickvale", "second", 90min);
    // The replaced notification leaves the list and the new one is added at its end, so "free"
    // moves to the front. 90 minutes make 5400 seconds.
    ASSERT_EQ(Pending().size(), 2u);
    EXPECT_EQ(Pending()[0].text, "free");
    EXPECT_EQ(Pending()[1].text, "second");
    EXPECT_EQ(Pending()[1].delaySeconds, 5400);
    EXPECT_EQ(Pending()[1].channel, "mainChannel");
    // The store has to hold the replacement's number; with the first one's, a later cancel would
    // miss it.
    EXPECT_EQ(prefs->GetInt("NOTIFICATION_CHEST_UNLOCKED"), Pending()[1].number);
}

TEST_F(NotificationsTest, TheKeptNumberCancelsAfterARestart) {
    MobileNotificationsManager* first = StartService();
    NotificationsManager::CreateNotification(Id::CHEST_UNLOCKED, "Kickvale", "chest", 1h);
    // Destroying the service plays the restart: its object is gone, while the stored number and
    // the pending notification remain.
    engine::GameObject::Destroy(first->gameObject());
    Frame();
    EXPECT_EQ(MobileNotificationsManager::instance(), nullptr);
    NotificationsManager::CancelNotification(Id::CHEST_UNLOCKED);  // no service: logged, nothing happens
    ASSERT_EQ(Pending().size(), 1u);
    StartService();
    // The new service can know the number only from the preference store.
    NotificationsManager::CancelNotification(Id::CHEST_UNLOCKED);
    EXPECT_TRUE(Pending().empty());
    NotificationsManager::CancelNotification(Id::GOAL_CHEST);  // never scheduled
}

TEST_F(NotificationsTest, DelaysAreWholeSecondsRoundedHalvesToEven) {
    StartService();
    // 2500 ms lies halfway between 2 and 3 and goes to the even 2, 3500 ms to 4; 3499 ms is below
    // the half and goes down. A negative delay is kept, not raised to 0: -1500 ms becomes -2.
    const std::pair<std::chrono::milliseconds, int32_t> cases[] = {
        {2500ms, 2}, {3500ms, 4}, {3499ms, 3}, {0ms, 0}, {-1500ms, -2}};
    for (const auto& [delay, seconds] : cases) {
        NotificationsManager::CreateNotification(Id::DAILY_REWARD, "Kickvale", "day", delay);
        // One entry on each pass, because the same name is scheduled again and replaces the last.
        ASSERT_EQ(Pending().size(), 1u);
        EXPECT_EQ(Pending()[0].delaySeconds, seconds) << delay.count() << " ms";
    }
}

TEST_F(NotificationsTest, NamesAndTextsOfTheReminders) {
    EXPECT_EQ(NotificationsManager::Name(Id::CHEST_UNLOCKED), "CHEST_UNLOCKED");
    EXPECT_EQ(NotificationsManager::FromName("RETURN_14"), Id::RETURN_14);
    // The lookup returns a backslash followed by the letter n, and LocalizedText turns both of
    // them into real line breaks, the trailing one included.
    CorvathUtils::SetTextLookup([](std::string_view) { return std::string("Your chest\\nis ready\\n"); });
    EXPECT_EQ(NotificationsManager::LocalizedText("NOTIFICATION_CHEST_UNLOCKED"), "Your chest\nis ready\n");
}

}  // namespace
