// Load, creation, the first upload and the pooled save of the own profile against the local web service,
// and the changes kept on the device when the game dies before they were posted.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>

#include "protocol/UserFields.h"
#include "tests/core/ProfileFixture.h"
#include "tests/core/WebTestSupport.h"
#include "tests/support/HangGuard.h"

using profile_test::Json;
using profile_test::ProfileTest;
using F = protocol::UserFields;

namespace {

// The waits on the forked child are bounded, so a child that hangs fails the test instead of the run.
constexpr auto kChildSeconds = testing_support::kHangGuard;

// One byte from the child, or 0 when none came in time.
char ReadChildStatus(int fd) {
    pollfd ready{fd, POLLIN, 0};
    char status = 0;
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(kChildSeconds);
    if (poll(&ready, 1, static_cast<int>(wait.count())) != 1 || read(fd, &status, 1) != 1) return 0;
    return status;
}

// The child's wait status; a child still running at the deadline is killed first.
int ReapChild(pid_t child) {
    int waitStatus = 0;
    const auto deadline = std::chrono::steady_clock::now() + kChildSeconds;
    while (waitpid(child, &waitStatus, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &waitStatus, 0);
            ADD_FAILURE() << "the child did not end in time";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return waitStatus;
}

class PlayerManagerSaveTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        StartService();
    }

    // A fresh device: new profile, then the first upload; returns the new id.
    int32_t UploadNewPlayer() {
        MakePlayer();
        player->LoadUserInfo();
        player->UploadFullPlayerInfo();
        EXPECT_TRUE(PumpUntil([&] { return player->IsOnline() && !player->IsSaving(); }));
        return player->idplayers;
    }
    bool Settled() {
        return PumpUntil(
            [&] { return !player->IsSaving() && player->poolSaveData && player->poolSaveData->IsEmpty(); });
    }
    // Until the service holds no connection. Once every client is gone (this process's own, earlier
    // children) none comes back, and no thread of the service is inside SQLite or another lock a forked
    // child may need (its checkpointer never runs across a fork).
    bool ServiceIdle() {
        const auto deadline = std::chrono::steady_clock::now() + testing_support::kHangGuard;
        while (server->openConnections() > 0) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

}  // namespace

TEST_F(PlayerManagerSaveTest, FreshDeviceGetsTheNewProfileAndKeepsItOnTheDevice) {
    MakePlayer();
    player->LoadUserInfo();
    ASSERT_TRUE(player->isUserLoaded);
    EXPECT_EQ(player->idplayers, 0);
    EXPECT_EQ(player->pCoins(), 100);
    EXPECT_EQ(player->pLevel(), 1);
    EXPECT_EQ(player->nickname, "Player");
    EXPECT_EQ(player->guid.size(), 12u);
    std::vector<int32_t> cards;
    for (const CardPlayer& c : player->cardsManager.listCards) {
        cards.push_back(c.idCard);
        EXPECT_EQ(c.level, 1);
        EXPECT_EQ(c.amountCards, 1);
    }
    const std::vector<int32_t> start = {5, 4, 3, 8, 2, 1, 20, 22};
    EXPECT_EQ(cards, start);
    ASSERT_EQ(player->listCardsSlots.size(), 3u);
    for (const DeckSlots& slot : player->listCardsSlots) {
        EXPECT_EQ(slot.listCards, start);
        EXPECT_EQ(slot.idAlignment, 1);
        EXPECT_EQ(slot.listEmojis, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    }
    ASSERT_EQ(player->alignmentsManager.listAlignments.size(), 2u);
    EXPECT_EQ(player->alignmentsManager.listAlignments[1].idAlignment, 2);
    EXPECT_EQ(player->alignmentsManager.listAlignments[1].id, -1);
    EXPECT_TRUE(player->emojisManager.HasEmoji(7));
    EXPECT_TRUE(player->kitsManager.HasKit(0));
    EXPECT_EQ(player->shop_card0_id, 4);
    EXPECT_EQ(player->shop_card0_amount, 2);
    EXPECT_EQ(player->shop_card0_cost, 3);
    EXPECT_EQ(player->shop_card7_id, 9);
    EXPECT_EQ(player->shop_card8_id, 1);
    EXPECT_EQ(player->show_chest_slot, -1);
    EXPECT_EQ(player->current_league, -1);
    EXPECT_EQ(player->refresh_goal_chest, 1);
    EXPECT_EQ(DeviceCopy()["coins"], 100);

    // Device-only: the tick writes the whole profile to the device and posts nothing.
    player->pCoins(player->pCoins() + 30);
    player->SaveUser(true, {F::coins});
    ASSERT_TRUE(PumpUntil([&] { return DeviceCopy()["coins"] == 130; }));
    EXPECT_TRUE(player->poolSaveData->IsEmpty());
    EXPECT_FALSE(prefs->HasKey(PlayerManager::kKeyPendingSave));
    EXPECT_FALSE(server->service().store().LoadPlayer(1).has_value());

    // A later start reads the device copy instead of making a new profile.
    const std::string guid = player->guid;
    engine::GameObject::Destroy(player->gameObject());
    Frame();
    MakePlayer();
    player->LoadUserInfo();
    EXPECT_EQ(player->guid, guid);
    EXPECT_EQ(player->pCoins(), 130);
}

TEST_F(PlayerManagerSaveTest, UnreadableOrEmptyDeviceCopyGivesANewProfile) {
    for (const char* stored : {"not enciphered", ""}) {
        prefs->SetString(PlayerManager::kKeyPlayerData, stored);
        if (std::string(stored).empty()) {
            prefs->SetString(PlayerManager::kKeyPlayerData,
                             CryptManager::EncryptString(R"({"idplayers":0,"coins":5,"listCardsSlots":[]})"));
        }
        MakePlayer();
        player->LoadUserInfo();
        EXPECT_TRUE(player->isUserLoaded) << stored;
        EXPECT_EQ(player->pCoins(), 100) << stored;
        EXPECT_EQ(player->listCardsSlots.size(), 3u) << stored;
        engine::GameObject::Destroy(player->gameObject());
        Frame();
    }
}

TEST_F(PlayerManagerSaveTest, FirstUploadSendsTheWholeProfileAndStoresTheNewId) {
    MakePlayer();
    player->LoadUserInfo();
    player->UploadFullPlayerInfo();
    const std::vector<std::string> keys = PoolKeys();
    ASSERT_EQ(keys.size(), 93u);
    EXPECT_EQ(keys.front(), "locale");
    EXPECT_EQ(keys[1], "guid");
    EXPECT_EQ(keys.back(), "iosaccount");
    std::set<int32_t> numbers;
    for (const std::string& key : keys) numbers.insert(static_cast<int32_t>(*protocol::ParseUserField(key)));
    EXPECT_EQ(numbers,
              std::set<int32_t>(protocol::kFirstUploadFields.begin(), protocol::kFirstUploadFields.end()));
    EXPECT_EQ(PoolValue("next_chest_type"), "4");
    EXPECT_EQ(player->poolSaveData->listSaveCards.size(), 8u);

    ASSERT_TRUE(PumpUntil([&] { return player->IsOnline() && !player->IsSaving(); }));
    const int32_t id = player->idplayers;
    EXPECT_EQ(prefs->GetInt(PlayerManager::kKeyIdPlayer), id);
    Json stored = Stored(id);
    EXPECT_EQ(stored["guid"], player->guid);
    EXPECT_EQ(stored["nickname"], "Player");
    EXPECT_EQ(stored["coins"], 100);
    EXPECT_EQ(stored["cardsManager"]["listCards"].size(), 8u);
    for (const CardPlayer& card : player->cardsManager.listCards) EXPECT_GT(card.id, 0) << card.idCard;
    EXPECT_FALSE(prefs->HasKey(PlayerManager::kKeyPendingSave));

    // Then every save pools its fields and cards; code 0 applies the answer and the new card's row id.
    player->pCoins(player->pCoins() + 40);
    player->SaveUser(true, {F::coins});
    player->UpdateCardDeck(0, 0, 9);
    player->AddCards(9, 2);
    ASSERT_TRUE(Settled());
    stored = Stored(id);
    EXPECT_EQ(stored["coins"], 140);
    EXPECT_EQ(stored["listCardsSlots"][0]["listCards"][0], 9);
    EXPECT_GT(player->cardsManager.GetCardPlayer(9).id, 0);
    EXPECT_EQ(player->pCoins(), 140);

    // A later start loads it from the service by id.
    engine::GameObject::Destroy(player->gameObject());
    Frame();
    MakePlayer();
    player->LoadUserInfo();
    EXPECT_FALSE(player->isUserLoaded);
    ASSERT_TRUE(PumpUntil([&] { return player->isUserLoaded; }));
    EXPECT_EQ(player->idplayers, id);
    EXPECT_EQ(player->pCoins(), 140);
    EXPECT_FALSE(player->doAutoSavePool);
}

TEST_F(PlayerManagerSaveTest, ChangeMadeWhileASaveIsOnItsWayIsNotLost) {
    const int32_t id = UploadNewPlayer();
    player->pCoins(200);
    player->SaveUser(true, {F::coins});
    ASSERT_TRUE(PumpUntil([&] { return player->IsSaving(); }));
    // Queued while the answer (which says 200) is on its way.
    player->pCoins(player->pCoins() + 25);
    player->SaveUser(true, {F::coins});
    player->pGems(3);
    player->SaveUser(true, {F::gems});
    // No game time passes until the answer is in, so no tick sends the queued changes before the checks.
    ASSERT_TRUE(PumpUntil([&] { return !player->IsSaving(); }, 0.0));
    EXPECT_EQ(player->pCoins(), 225);
    EXPECT_EQ(player->pGems(), 3);
    EXPECT_EQ(PoolValue("coins"), "225");
    // A later change builds on the kept value, and all of it reaches the service.
    player->pCoins(player->pCoins() + 5);
    player->SaveUser(true, {F::coins});
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Stored(id)["coins"], 230);
    EXPECT_EQ(Stored(id)["gems"], 3);
}

TEST_F(PlayerManagerSaveTest, ForcedSaveDuringASaveGoesOutWithItsAnswer) {
    const int32_t id = UploadNewPlayer();
    player->pCoins(300);
    player->SaveUser(true, {F::coins});
    ASSERT_TRUE(PumpUntil([&] { return player->IsSaving(); }));
    // The tick may not send this pool (sending is off): only the forced save can take it out.
    player->pGems(4);
    player->doAutoSavePool = false;
    player->SaveUserForce({F::gems});
    EXPECT_EQ(PoolValue("gems"), "4");
    ASSERT_TRUE(PumpUntil([&] { return Stored(id)["gems"] == 4 && !player->IsSaving(); }));
    EXPECT_EQ(Stored(id)["coins"], 300);
    EXPECT_TRUE(player->poolSaveData->IsEmpty());
}

TEST_F(PlayerManagerSaveTest, RefusedSaveTakesTheReconnectPathAndKeepsTheChange) {
    const int32_t id = UploadNewPlayer();
    {
        auto lock = server->service().store().Lock();
        ASSERT_TRUE(server->service().store().SetActive(id, false).Ok());
    }
    player->pCoins(999);
    player->SaveUser(true, {F::coins});
    ASSERT_TRUE(PumpUntil([&] { return !reconnects.empty() && !player->IsSaving(); }));
    EXPECT_EQ(reconnects, (std::vector<std::string>{"saveplayer_code"}));
    EXPECT_EQ(PoolValue("coins"), "999");
    EXPECT_FALSE(player->doAutoSavePool);  // no resend loop while the service refuses
    EXPECT_EQ(Stored(id)["coins"], 100);
}

TEST_F(PlayerManagerSaveTest, KilledRightAfterTheSaveRequestTheChangeReachesTheServiceOnTheNextStart) {
    server.reset();
    StartService(folder.path() + "/service.db");
    const int32_t id = UploadNewPlayer();
    const std::string prefsFile = prefs->File().string();
    engine::GameObject::Destroy(player->gameObject());
    Frame();
    ASSERT_TRUE(prefs->Save());

    // Killed before the next tick could post the pool, then killed with the posted pool unanswered.
    struct Case {
        const char* what;
        bool whilePosting;
        int32_t coinsAfter;
    };
    const Case cases[] = {{"before the tick", false, 150}, {"while the save is posted", true, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The child opens its own connections; nothing of this process's clients or store is used there.
        // It is forked only while the service is idle.
        WebRequestDirector::ResetClient();
        ASSERT_TRUE(ServiceIdle()) << server->openConnections() << " connections still open";
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            platform::Preferences childPrefs(prefsFile);
            platform::Preferences::SetCurrent(&childPrefs);
            platform::HttpClient client(engine->mainThread());
            WebRequestDirector::SetClient(&client);
            MakePlayer();
            player->LoadUserInfo();
            bool ok = PumpUntil([&] { return player->isUserLoaded; });
            player->pCoins(player->pCoins() + 50);
            player->SaveUser(true, {F::coins});
            ok = ok && player->pCoins() == c.coinsAfter;
            if (c.whilePosting) ok = ok && PumpUntil([&] { return player->IsSaving(); }, 0.25);
            const char status = ok ? 'y' : 'n';
            (void)!write(pipeFds[1], &status, 1);
            kill(getpid(), SIGKILL);
            _exit(1);
        }
        close(pipeFds[1]);
        const char status = ReadChildStatus(pipeFds[0]);
        close(pipeFds[0]);
        if (status == 0) kill(child, SIGKILL);
        const int waitStatus = ReapChild(child);
        ASSERT_NE(status, 0) << "the child sent nothing in time";
        ASSERT_TRUE(WIFSIGNALED(waitStatus));
        EXPECT_EQ(status, 'y') << "the child did not load, change and (when asked) post the profile";
        if (!c.whilePosting) {
            EXPECT_EQ(Stored(id)["coins"], c.coinsAfter - 50) << "the change must not have been posted";
        }

        // A fresh start on the same data folder.
        prefs = std::make_unique<platform::Preferences>(prefsFile);
        platform::Preferences::SetCurrent(prefs.get());
        ASSERT_TRUE(prefs->HasKey(PlayerManager::kKeyPendingSave));
        MakePlayer();
        player->LoadUserInfo();
        ASSERT_TRUE(PumpUntil([&] { return Stored(id)["coins"] == c.coinsAfter && !player->IsSaving(); }));
        EXPECT_EQ(player->pCoins(), c.coinsAfter);
        ASSERT_TRUE(PumpUntil([&] { return !prefs->HasKey(PlayerManager::kKeyPendingSave); }));
        engine::GameObject::Destroy(player->gameObject());
        Frame();
        ASSERT_TRUE(prefs->Save());
    }
}

TEST_F(PlayerManagerSaveTest, PendingChangesOfADeviceOnlyProfileSurviveARestart) {
    MakePlayer();
    player->LoadUserInfo();
    player->pCoins(170);
    player->SaveUser(true, {F::coins});
    player->UpdateCardDeck(2, 7, 9);
    // Gone before the tick: only the pending pool on the device holds the changes.
    engine::GameObject::Destroy(player->gameObject());
    Frame();
    prefs->SetInt("coins", 0);
    MakePlayer();
    player->LoadUserInfo();
    EXPECT_EQ(player->pCoins(), 170);
    EXPECT_EQ(player->listCardsSlots[2].listCards[7], 9);
    EXPECT_EQ(DeviceCopy()["coins"], 170);
    EXPECT_FALSE(prefs->HasKey(PlayerManager::kKeyPendingSave));
}

TEST_F(PlayerManagerSaveTest, PendingChangesOfOnePlayerAreNotAppliedToTheAccountSwitchedTo) {
    const int32_t first = UploadNewPlayer();
    engine::GameObject::Destroy(player->gameObject());
    Frame();
    prefs->DeleteAll();
    const int32_t second = UploadNewPlayer();
    ASSERT_NE(first, second);
    engine::GameObject::Destroy(player->gameObject());
    Frame();

    // The first player changes something and the game dies before it was posted.
    prefs->SetInt(PlayerManager::kKeyIdPlayer, first);
    MakePlayer();
    player->LoadUserInfo();
    ASSERT_TRUE(PumpUntil([&] { return player->isUserLoaded; }));
    player->pCoins(555);
    player->SaveUser(true, {F::coins});
    engine::GameObject::Destroy(player->gameObject());
    Frame();
    ASSERT_TRUE(prefs->HasKey(PlayerManager::kKeyPendingSave));

    // The account switch stores the other player's id; the next start loads that profile.
    prefs->SetInt(PlayerManager::kKeyIdPlayer, second);
    MakePlayer();
    player->LoadUserInfo();
    ASSERT_TRUE(PumpUntil([&] { return player->isUserLoaded; }));
    EXPECT_EQ(player->idplayers, second);
    EXPECT_EQ(player->pCoins(), 100);
    EXPECT_EQ(PoolValue("coins"), "<none>");
    for (int i = 0; i < 30; ++i) Frame(0.1);
    EXPECT_EQ(Stored(second)["coins"], 100);
    EXPECT_FALSE(prefs->HasKey(PlayerManager::kKeyPendingSave));

    // The same within one run: a change not sent yet, then the switch back and a new load.
    player->pCoins(777);
    player->SaveUser(false, {F::coins});
    player->idplayers = first;
    prefs->SetInt(PlayerManager::kKeyIdPlayer, first);
    player->LoadUserInfo();
    ASSERT_TRUE(PumpUntil([&] { return player->isUserLoaded; }));
    EXPECT_EQ(player->idplayers, first);
    EXPECT_EQ(player->pCoins(), 100);
    EXPECT_EQ(PoolValue("coins"), "<none>");
    player->pGems(3);
    player->SaveUser(true, {F::gems});
    ASSERT_TRUE(PumpUntil([&] { return Stored(first)["gems"] == 3; }));
    EXPECT_EQ(Stored(first)["coins"], 100);
    EXPECT_EQ(Stored(second)["coins"], 100);
}

// ---------------------------------------------------------------- answers the real service never gives

namespace {

class PlayerManagerAnswersTest : public ProfileTest {
  protected:
    void Serve(std::function<web_test::ScriptedServer::Reply(const httplib::Request&, int)> script) {
        scripted =
            std::make_unique<web_test::ScriptedServer>([this, script](const httplib::Request& req, int hit) {
                {
                    std::lock_guard lock(mutex);
                    paths.push_back(req.path);
                }
                return script(req, hit);
            });
        baseUrl = scripted->Url("");
    }
    // An online player (id 7) whose profile came from the scripted service.
    void MakeOnlinePlayer() {
        prefs->SetInt(PlayerManager::kKeyIdPlayer, 7);
        MakePlayer();
        player->isactive = 1;
    }
    // Ends one case of a table: the player and the scripted service go, the recorded paths are cleared.
    void EndCase() {
        engine::GameObject::Destroy(player->gameObject());
        Frame();
        scripted.reset();
        std::lock_guard lock(mutex);
        paths.clear();
    }
    size_t Hits(const std::string& path) {
        std::lock_guard lock(mutex);
        return static_cast<size_t>(std::count(paths.begin(), paths.end(), path));
    }
    void TearDown() override {
        ProfileTest::TearDown();
        scripted.reset();
    }

    std::unique_ptr<web_test::ScriptedServer> scripted;
    std::mutex mutex;
    std::vector<std::string> paths;
};

std::string Enc(const std::string& plain) {
    return CryptManager::EncryptString(plain);
}

}  // namespace

TEST_F(PlayerManagerAnswersTest, PurchasesRetryUnusableAnswersAndGiveUpAtTheEighth) {
    struct Case {
        const char* what;
        std::function<void(PlayerManager&)> buy;
        const char* path;
        std::string answer;  // what every answer is
        size_t hits;
        std::vector<std::string> codes;
    } cases[] = {
        {"formation, not a number",
         [](PlayerManager& p) { p.BuyAlignment(3); },
         "/saveBuyAlignment.php",
         Enc("row"),
         8,
         {"saveBuyAlignment:1"}},
        {"formation, not enciphered",
         [](PlayerManager& p) { p.BuyAlignment(3); },
         "/saveBuyAlignment.php",
         "<html>",
         8,
         {"saveBuyAlignment:1"}},
        {"emoji, not a number",
         [](PlayerManager& p) { p.BuyEmoji(20); },
         "/saveBuyEmoji.php",
         Enc("ok"),
         8,
         {"saveBuyEmoji:1"}},
        {"kit, any enciphered text is fine",
         [](PlayerManager& p) { p.BuyKit(4); },
         "/saveBuyKit.php",
         Enc("ok"),
         1,
         {}},
        {"kit, not enciphered",
         [](PlayerManager& p) { p.BuyKit(5); },
         "/saveBuyKit.php",
         "x",
         8,
         {"saveBuyKit:1"}},
        {"offer, never asked again",
         [](PlayerManager& p) { p.BuyOffer(2, "2030-01-01 00:00:00"); },
         "/buyOffer.php",
         "x",
         1,
         {}},
        {"next chest, no chest fields",
         [](PlayerManager& p) { p.GetNextChestType(); },
         "/getNextChest.php",
         Enc(R"({"coins":5})"),
         8,
         {"getNextChest:1"}},
    };
    for (const Case& c : cases) {
        std::string answer = c.answer;
        Serve([answer](const httplib::Request&, int) {
            return web_test::ScriptedServer::Reply{200, answer};
        });
        MakeOnlinePlayer();
        disconnections.clear();
        c.buy(*player);
        // Until the last answer was handled: a request asked again would be a call still on its way.
        ASSERT_TRUE(PumpUntil([&] { return Hits(c.path) >= c.hits && engine->RoutineCount() == 0; }))
            << c.what;
        // Two seconds on the frame clock, longer than a retry's wait, then until whatever those frames
        // sent has had its answer: a request asked again would be counted.
        for (int i = 0; i < 20; ++i) Frame(0.1);
        ASSERT_TRUE(PumpUntil([&] { return engine->RoutineCount() == 0; })) << c.what;
        EXPECT_EQ(Hits(c.path), c.hits) << c.what;
        EXPECT_EQ(disconnections, c.codes) << c.what;
        EndCase();
    }
}

TEST_F(PlayerManagerAnswersTest, GoodPurchaseAnswersAreAppliedAndOwnedItemsAreNotBoughtAgain) {
    auto alignHits = std::make_shared<std::atomic<int>>(0);
    Serve([alignHits](const httplib::Request& req, int) {
        if (req.path == "/saveBuyAlignment.php")
            return web_test::ScriptedServer::Reply{200, ++*alignHits == 1 ? "x" : Enc("41")};
        if (req.path == "/getNextChest.php")
            return web_test::ScriptedServer::Reply{
                200, Enc(R"({"next_chest_id":6,"next_chest_type":2,"coins":99999,"idplayers":1})")};
        return web_test::ScriptedServer::Reply{200, Enc("12")};
    });
    MakeOnlinePlayer();
    player->emojisManager.listEmojis = {EmojiPlayer{0}};
    player->coins = 10;

    player->BuyEmoji(0);  // owned: nothing is sent
    player->BuyEmoji(9);  // added at once
    EXPECT_TRUE(player->emojisManager.HasEmoji(9));
    player->BuyAlignment(3);
    player->GetNextChestType();
    ASSERT_TRUE(PumpUntil([&] {
        return player->alignmentsManager.listAlignments.size() == 1 && player->next_chest_id == 6 &&
               Hits("/saveBuyEmoji.php") == 1;
    }));
    EXPECT_EQ(player->alignmentsManager.listAlignments[0].id, 41);
    EXPECT_EQ(player->alignmentsManager.listAlignments[0].idAlignment, 3);
    EXPECT_EQ(Hits("/saveBuyAlignment.php"), 2u);  // the first answer was retried
    EXPECT_EQ(player->numTrysAlign.numTrys, 0);
    EXPECT_EQ(player->next_chest_type, 2);
    // Only the next chest's fields are taken from that answer.
    EXPECT_EQ(player->coins, 10);
    EXPECT_EQ(player->idplayers, 7);
    EXPECT_TRUE(disconnections.empty());
}

TEST_F(PlayerManagerAnswersTest, UnreadableLoadAnswersAreRetriedSevenTimes) {
    Serve([](const httplib::Request&, int) {
        return web_test::ScriptedServer::Reply{200, Enc("{not json")};
    });
    MakeOnlinePlayer();
    player->LoadUserInfo();
    ASSERT_TRUE(PumpUntil([&] { return !disconnections.empty(); }));
    EXPECT_EQ(Hits("/userInfo.php"), 8u);
    EXPECT_EQ(disconnections, (std::vector<std::string>{"userInfo:1"}));
    EXPECT_FALSE(player->isUserLoaded);
}

TEST_F(PlayerManagerAnswersTest, InactiveAccountStopsTheLoadWithAMessage) {
    Serve([](const httplib::Request&, int) {
        return web_test::ScriptedServer::Reply{200, Enc(R"({"idplayers":7,"isactive":0,"coins":3})")};
    });
    std::vector<std::string> shown;
    PlayerManager::hooks.showMessage = [&](const std::string& title, const std::string& text,
                                           const std::string& button, std::function<void()>) {
        shown = {title, text, button};
    };
    MakeOnlinePlayer();
    player->LoadUserInfo();
    ASSERT_TRUE(PumpUntil([&] { return !shown.empty(); }));
    EXPECT_EQ(shown, (std::vector<std::string>{"TiendaErrorTitulo", "PlayerNoActive", "ButtonOK"}));
    EXPECT_FALSE(player->isUserLoaded);
}

TEST_F(PlayerManagerAnswersTest, UnreadableSaveAnswerReloadsAndKeepsTheChangesPending) {
    std::atomic<int> saves{0};
    Serve([&saves](const httplib::Request& req, int) {
        if (req.path == "/saveUserInfo.php") {
            ++saves;
            return web_test::ScriptedServer::Reply{200, "garbage"};
        }
        return web_test::ScriptedServer::Reply{200, Enc(R"({"idplayers":7,"isactive":1,"coins":50})")};
    });
    MakeOnlinePlayer();
    player->LoadUserInfo();
    ASSERT_TRUE(PumpUntil([&] { return player->isUserLoaded; }));
    player->pCoins(80);
    player->SaveUser(true, {F::coins});
    ASSERT_TRUE(PumpUntil([&] { return !disconnections.empty(); }));
    EXPECT_EQ(saves.load(), 8);
    EXPECT_EQ(disconnections, (std::vector<std::string>{"saveUserInfo:1"}));
    // Each reload laid the unsent change back over the service's profile.
    EXPECT_EQ(player->pCoins(), 80);
    EXPECT_EQ(PoolValue("coins"), "80");
    // After giving up the ticks send nothing more: the change waits for the next change or start.
    for (int i = 0; i < 30; ++i) Frame(0.1);
    EXPECT_FALSE(player->IsSaving());
    EXPECT_EQ(PoolValue("coins"), "80");
    EXPECT_EQ(disconnections.size(), 1u);
}

namespace {

// Answers of "saveUserInfo.php" by hit number, and the pools the game sent, deciphered.
class SaveAnswersTest : public PlayerManagerAnswersTest {
  protected:
    static std::string SaveAnswer(int32_t code, const std::string& message) {
        const Json answer = {{"response", {{"code", code}, {"message", Enc(message)}}},
                             {"listRespCard", Json::array()},
                             {"offersManager", Json::object()}};
        return Enc(platform::DumpJson(answer));
    }
    void ServeSaves(std::function<std::string(int save)> saveAnswer, std::string profile) {
        Serve([this, saveAnswer, profile](const httplib::Request& req, int) {
            if (req.path != "/saveUserInfo.php") return web_test::ScriptedServer::Reply{200, Enc(profile)};
            auto plain = CryptManager::DecryptString(req.get_param_value("json"));
            std::lock_guard lock(poolsMutex);
            pools.push_back(plain ? platform::ParseJson(plain.Value()).Value() : Json());
            return web_test::ScriptedServer::Reply{200, saveAnswer(static_cast<int>(pools.size()))};
        });
    }
    size_t Saves() {
        std::lock_guard lock(poolsMutex);
        return pools.size();
    }
    std::vector<std::string> SentKeys(size_t save) {
        std::lock_guard lock(poolsMutex);
        std::vector<std::string> keys;
        for (const Json& pair : pools.at(save)["listFieldsValues"]) keys.push_back(pair["key"]);
        return keys;
    }

    std::mutex poolsMutex;
    std::vector<Json> pools;
};

}  // namespace

TEST_F(SaveAnswersTest, ProfileAnswerWithoutAProfileIsUnusableAndKeepsTheChangesPending) {
    struct Case {
        const char* what;
        int32_t code;
        std::string message;
    };
    const Case cases[] = {
        {"code 0, not JSON", 0, "{not json"},
        {"code 0, not an object", 0, "[7]"},
        {"code 0, no player id", 0, R"({"coins":5})"},
        {"code 0, a mistyped player id", 0, R"({"idplayers":"7","coins":5})"},
        {"code 2, not JSON", 2, "<html>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pools.clear();
        const std::string message = c.message;
        const int32_t code = c.code;
        ServeSaves([code, message](int) { return SaveAnswer(code, message); },
                   R"({"idplayers":7,"isactive":1,"coins":50})");
        disconnections.clear();
        MakeOnlinePlayer();
        player->LoadUserInfo();
        ASSERT_TRUE(PumpUntil([&] { return player->isUserLoaded; }));
        player->pCoins(80);
        player->SaveUser(true, {F::coins});
        ASSERT_TRUE(PumpUntil([&] { return !disconnections.empty(); }));
        EXPECT_EQ(Saves(), 8u);
        EXPECT_EQ(disconnections, (std::vector<std::string>{"saveUserInfo:1"}));
        // The first load and a reload after each of seven answers; the last reload and the last save go out
        // side by side, so the reload may still be on its way.
        ASSERT_TRUE(PumpUntil([&] { return Hits("/userInfo.php") >= 8 && engine->RoutineCount() == 0; }));
        EXPECT_EQ(Hits("/userInfo.php"), 8u);
        EXPECT_EQ(Saves(), 8u);
        EXPECT_EQ(disconnections.size(), 1u);
        EXPECT_EQ(player->pCoins(), 80);
        EXPECT_EQ(PoolValue("coins"), "80");
        EXPECT_EQ(player->idplayers, 7);
        EndCase();
    }
}

TEST_F(SaveAnswersTest, FirstUploadAnsweredWithoutTheNewIdIsSentAgainUntilTheIdArrives) {
    ServeSaves(
        [](int save) {
            if (save == 1) return SaveAnswer(2, R"({"idplayers":0,"coins":100})");
            return SaveAnswer(2, R"({"idplayers":31,"isactive":1,"coins":100})");
        },
        "{}");
    MakePlayer();
    player->LoadUserInfo();
    const std::string guid = player->guid;
    player->UploadFullPlayerInfo();
    ASSERT_TRUE(PumpUntil([&] { return player->IsSaving(); }));
    // No game time passes until the first answer is in, so the tick cannot send the upload again first.
    ASSERT_TRUE(PumpUntil([&] { return !player->IsSaving(); }, 0.0));
    EXPECT_EQ(Saves(), 1u);
    EXPECT_EQ(player->idplayers, 0);
    EXPECT_EQ(prefs->GetInt(PlayerManager::kKeyIdPlayer, -1), 0);
    EXPECT_EQ(PoolValue("guid"), guid);

    ASSERT_TRUE(PumpUntil([&] { return player->IsOnline() && !player->IsSaving(); }));
    EXPECT_EQ(Saves(), 2u);
    EXPECT_EQ(SentKeys(1).size(), 93u);  // the whole upload again, guid included
    EXPECT_EQ(player->idplayers, 31);
    EXPECT_EQ(prefs->GetInt(PlayerManager::kKeyIdPlayer, -1), 31);
    EXPECT_TRUE(disconnections.empty());
}

TEST_F(SaveAnswersTest, ForcedSaveQueuedDuringARefusedSaveSendsOnlyItsOwnChanges) {
    ServeSaves(
        [](int save) {
            if (save == 1) return SaveAnswer(1, "");
            return SaveAnswer(0, R"({"idplayers":7,"isactive":1,"coins":50,"gems":4})");
        },
        R"({"idplayers":7,"isactive":1,"coins":50,"gems":0})");
    MakeOnlinePlayer();
    player->LoadUserInfo();
    ASSERT_TRUE(PumpUntil([&] { return player->isUserLoaded; }));
    player->pCoins(999);
    player->pGems(2);
    player->SaveUser(true, {F::coins, F::gems});
    ASSERT_TRUE(PumpUntil([&] { return player->IsSaving(); }));
    player->pGems(4);
    player->SaveUserForce({F::gems});
    ASSERT_TRUE(PumpUntil([&] { return Saves() == 2 && !player->IsSaving(); }));
    EXPECT_EQ(reconnects, (std::vector<std::string>{"saveplayer_code"}));
    EXPECT_EQ(SentKeys(0), (std::vector<std::string>{"coins", "gems"}));
    EXPECT_EQ(SentKeys(1), (std::vector<std::string>{"gems"}));
    // The refused coins stay pending without the tick sending them; the gems the service took are gone.
    EXPECT_EQ(PoolValue("coins"), "999");
    EXPECT_EQ(PoolValue("gems"), "<none>");
    EXPECT_FALSE(player->doAutoSavePool);
    for (int i = 0; i < 30; ++i) Frame(0.1);
    EXPECT_EQ(Saves(), 2u);
}
