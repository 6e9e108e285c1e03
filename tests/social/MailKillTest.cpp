// A game killed while it opens a mail's chests: kickvale-webservice runs on its own with a player who has
// a mail of 3 chests (sent with --add-mail to the running service), a headless game claims it and is
// killed once the first chest show has opened. The next start on the same data folder opens the other two
// from the rescue list, once, and the mail stays claimed on the service.
#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <httplib.h>

#include <string>

#include "core/CryptManager.h"
#include "rewards/PanelOpenChest.h"
#include "services/webservice/MailStore.h"
#include "services/webservice/ProfileStore.h"
#include "tests/social/InboxFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/OnlineServices.h"

namespace {

using testing_support::ChildProcess;
using testing_support::PortOf;
using ChestState = Structs::ChestOpenState;

constexpr auto kWait = testing_support::kHangGuard;

// The unclaimed mails the service's answer to the player's profile load carries; -1 when it does not answer.
int UnclaimedMails(int port, int64_t player) {
    httplib::Client web("127.0.0.1", port);
    web.set_read_timeout(kWait);
    const platform::Json info = {{"idplayer", player}, {"locale", "XX"}, {"fullInfo", 1}};
    auto reply = web.Post("/userInfo.php",
                          httplib::Params{{"info", CryptManager::EncryptString(platform::DumpJson(info))}});
    if (!reply || reply->status != 200) return -1;
    auto plain = CryptManager::DecryptString(reply->body);
    auto profile =
        plain ? platform::ParseJson(plain.Value()) : platform::Result<platform::Json>(platform::Fail("no"));
    if (!profile) return -1;
    return static_cast<int>(profile.Value()["mailsManager"]["listMails"].size());
}

class MailKillTest : public inbox_test::InboxTest {
  protected:
    // The run's folders, kept until the fixture's store has closed.
    testing_support::TempFolder run;
};

TEST_F(MailKillTest, TheChestsLeftAfterAKillOpenOnceAtTheNextStartAndTheMailStaysClaimed) {
    const std::string db = run.path() + "/web.db";
    const std::string device = run.path() + "/device";
    ChildProcess web(KICKVALE_WEBSERVICE_BIN, {"--port", "0", "--db", db});
    auto line = web.WaitForText("kickvale-webservice: serving on", kWait);
    ASSERT_TRUE(line) << web.Output();
    const int port = PortOf(*line);
    const int64_t id = testing_support::SeedPlayer(port, {{"guid", "GUIDMAIL0001"}, {"tutorial_game", "0"}});
    ASSERT_GT(id, 0);
    ASSERT_TRUE(testing_support::DeviceOf(device, id));
    {
        ChildProcess add(KICKVALE_WEBSERVICE_BIN,
                         {"--db", db, "--add-mail", std::to_string(id), "4", "4", "3"});
        ASSERT_TRUE(add.WaitForText("sent to player " + std::to_string(id), kWait)) << add.Output();
    }
    ASSERT_EQ(UnclaimedMails(port, id), 1) << "the running service answers the mail added beside it";

    {
        ChildProcess game(KICKVALE_GAME_BIN,
                          {"--headless", "--verbose", "--set", "dataFolder=" + device, "--set",
                           "gameVersionUrl=http://127.0.0.1:" + std::to_string(port) + "/gameInfoURL.php",
                           "--open", "claim:0"},
                          {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
        ASSERT_TRUE(game.WaitForText("MailItem: chest 4 opened, 2 to go", kWait)) << game.Output();
        // The claim has reached the service before the game dies.
        const auto deadline = std::chrono::steady_clock::now() + kWait;
        while (UnclaimedMails(port, id) != 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ::kill(game.pid(), SIGKILL);
        int status = 0;
        ::waitpid(game.pid(), &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
    }
    EXPECT_EQ(UnclaimedMails(port, id), 0);

    // The next start on the device's folder: its rescue list, run by the menu's chain.
    prefs = std::make_unique<platform::Preferences>(device + "/prefs.db");
    platform::Preferences::SetCurrent(prefs.get());
    version->urlWS = "http://127.0.0.1:" + std::to_string(port) + "/";
    rescue->ReadListContent();
    ASSERT_EQ(rescue->currentListContent,
              (std::vector<RescuePurchase::ShopContent>{{Structs::ShopContentType::Chest, 4, 2}}));
    OpenMenu();
    rescue->ExecuteListContent();
    int shows = 0;
    ASSERT_TRUE(FramesUntil([&] {
        Frame(menu_test::kFrame);
        if (PanelOpenChest::isValid() &&
            PanelOpenChest::Instance()->chestOpenState() != ChestState::FinishResume &&
            PanelOpenChest::Instance()->chestOpenState() != ChestState::Close) {
            ++shows;
            PanelOpenChest::Instance()->chestOpenState(ChestState::FinishResume);
        }
        return rescue->currentListIsEmpty() && shows == 2;
    }));
    Run(3.0);
    EXPECT_EQ(shows, 2) << "the two chests left, each once";
    EXPECT_TRUE(rescue->currentListIsEmpty());
    rescue->ExecuteListContent();
    Run(3.0);
    EXPECT_EQ(shows, 2);

    web.Stop();
    auto store = webservice::ProfileStore::Open(db);
    ASSERT_TRUE(store.Ok()) << store.Error();
    webservice::MailStore mails(*store.Value());
    auto left = mails.Unclaimed(id);
    ASSERT_TRUE(left.Ok());
    EXPECT_TRUE(left.Value().empty()) << "the mail stays claimed";
}

}  // namespace
