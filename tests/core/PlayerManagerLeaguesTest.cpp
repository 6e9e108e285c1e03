// The own profile's league refresh, end of league and end of season, and another player's profile for
// the profile screen: the requests they send, how their answers are applied and their unusable answers.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "core/LeagueHooks.h"
#include "core/PlayerManagerFacebook.h"
#include "tests/core/ProfileFixture.h"
#include "tests/core/WebTestSupport.h"
#include "tests/support/Gate.h"

using profile_test::Json;
using profile_test::ProfileTest;

namespace {

std::string Enc(const std::string& plain) {
    return CryptManager::EncryptString(plain);
}

// One request as the scripted service saw it: its path and its deciphered "info" payload.
struct Sent {
    std::string path;
    Json info;
};

// The own profile (player 7) against a scripted service whose answers a test sets per request, with the
// profile's hooks on the rankings screen, the wait overlay and the match tab recorded.
class LeagueCallsTest : public ProfileTest {
  protected:
    using Reply = web_test::ScriptedServer::Reply;
    using Script = std::function<Reply(const Sent&, int hit)>;

    void SetUp() override {
        ProfileTest::SetUp();
        PlayerManager::hooks.refreshLeagueRank = [this] { ++rankRefreshes; };
        PlayerManager::hooks.showWaitOverlay = [this] { ++overlayShown; };
        PlayerManager::hooks.hideWaitOverlay = [this] { ++overlayHidden; };
        PlayerManager::hooks.checkFinishLeague = [this] {
            ++finishChecks;
            return false;
        };
        EventsManager::OnChangePlayerLeague.Add(this, &LeagueCallsTest::OnLeagueChange);
    }
    void TearDown() override {
        ProfileTest::TearDown();
        held.Open();
        heldNext.Open();
        scripted.reset();
    }
    void OnLeagueChange() { ++leagueChanges; }

    void Serve(Script script) {
        sentAtServe = WebRequestDirector::RequestsSent();
        scripted =
            std::make_unique<web_test::ScriptedServer>([this, script](const httplib::Request& req, int) {
                Sent sent{req.path, Json()};
                if (auto plain = CryptManager::DecryptString(req.get_param_value("info"))) {
                    if (auto parsed = platform::ParseJson(plain.Value())) sent.info = parsed.Value();
                }
                int hit = 0;
                {
                    std::lock_guard lock(mutex);
                    requests.push_back(sent);
                    hit = static_cast<int>(requests.size());
                }
                return script(sent, hit);
            });
        baseUrl = scripted->Url("");
    }
    // The same answer to every request.
    void ServeAlways(std::string answer) {
        Serve([answer](const Sent&, int) { return Reply{200, answer}; });
    }
    // Player 7 at `level`, online, with the profile as `profile` describes it.
    void MakeOnlinePlayer(int32_t level, const std::string& profile = "{}") {
        prefs->SetInt(PlayerManager::kKeyIdPlayer, 7);
        MakePlayer();
        ASSERT_TRUE(player->LoadUser(profile, true).Ok());
        player->idplayers = 7;
        player->isactive = 1;
        player->pLevel(level);
    }
    size_t RequestCount() {
        std::lock_guard lock(mutex);
        return requests.size();
    }
    std::vector<Sent> Requests() {
        std::lock_guard lock(mutex);
        return requests;
    }
    // Until the scripted service has seen every request the web path sent since the service started; false
    // when the hang guard runs out first.
    bool ServiceSawAllSent() {
        const auto deadline = std::chrono::steady_clock::now() + testing_support::kHangGuard;
        while (RequestCount() != static_cast<size_t>(WebRequestDirector::RequestsSent() - sentAtServe)) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Two seconds on the frame clock, longer than a retry's wait, then until the service has seen whatever
    // those frames sent: a request sent again would be counted.
    void Linger() {
        for (int i = 0; i < 20; ++i) Frame(0.1);
        ASSERT_TRUE(ServiceSawAllSent());
    }

    // Answers a script holds back wait here until the test opens them.
    testing_support::Gate held;
    testing_support::Gate heldNext;
    std::unique_ptr<web_test::ScriptedServer> scripted;
    std::mutex mutex;
    std::vector<Sent> requests;
    // What the web path had sent when the scripted service started.
    int sentAtServe = 0;
    int rankRefreshes = 0;
    int overlayShown = 0;
    int overlayHidden = 0;
    int finishChecks = 0;
    int leagueChanges = 0;
};

// A profile answer of player 7 in league group `group`.
std::string GroupAnswer(int64_t group, int32_t goals = 0) {
    Json p = {
        {"idplayers", 7},
        {"isactive", 1},
        {"current_league", 2},
        {"current_league_game", group},
        {"leaguePositions",
         {{"idLeagues", 2},
          {"listPositions", Json::array({Json{{"position", 1}, {"idplayers", 9}, {"goals", goals + 5}},
                                         Json{{"position", 2}, {"idplayers", 7}, {"goals", goals}}})}}}};
    return Enc(platform::DumpJson(p));
}

}  // namespace

TEST_F(LeagueCallsTest, RefreshSendsTheLeagueRequestAndRaisesTheChangeOnlyForANewGroup) {
    struct Case {
        const char* what;
        int32_t level;
        int64_t groupBefore;
        int64_t groupAnswered;
        size_t requests;
        int changes;
    } cases[] = {
        {"level 1 sends nothing", 1, -1, 50, 0, 0},
        {"level 2 sends nothing", 2, -1, 50, 0, 0},
        {"level 3 joins its first group", 3, -1, 50, 1, 1},
        {"the same group again", 5, 50, 50, 1, 0},
        {"a new group", 5, 50, 51, 1, 1},
    };
    for (const Case& c : cases) {
        const std::string answer = GroupAnswer(c.groupAnswered, 3);
        ServeAlways(answer);
        MakeOnlinePlayer(c.level, R"({"current_league_game":)" + std::to_string(c.groupBefore) +
                                      R"(,"leaguePositions":{"currentPositionID":0,"lastPositionID":0}})");
        player->leaguePositions.currentPositionID = 1;
        player->SaveUser(false,
                         {PlayerManager::UserFields::coins});  // a pending change the answer must not drop
        leagueChanges = rankRefreshes = 0;

        player->GetOnlyLeagues(false);
        if (c.requests > 0) {
            // The row the player had before the refresh is kept for the position-change arrow.
            EXPECT_EQ(player->leaguePositions.lastPositionID, 1) << c.what;
            ASSERT_TRUE(PumpUntil([&] { return player->numTrysLoad.numTrys == 0 && rankRefreshes == 1; }))
                << c.what;
            const Sent sent = Requests().at(0);
            EXPECT_EQ(sent.path, "/userInfo.php");
            EXPECT_EQ(sent.info, Json::parse(R"({"idplayer":7,"locale":"XX","fullInfo":4})")) << c.what;
            EXPECT_EQ(player->current_league_game, c.groupAnswered) << c.what;
            EXPECT_EQ(player->leaguePositions.currentPositionID, 1) << c.what;
            EXPECT_EQ(player->leaguePositions.listPositions.at(1).goals, 3) << c.what;
            EXPECT_EQ(PoolKeys(), std::vector<std::string>{"coins"}) << c.what;
        }
        Linger();
        EXPECT_EQ(RequestCount(), c.requests) << c.what;
        EXPECT_EQ(leagueChanges, c.changes) << c.what;
        if (c.requests == 0) EXPECT_EQ(player->leaguePositions.lastPositionID, 0) << c.what;
        // Without the finish check the overlay and the match tab are left alone.
        EXPECT_EQ(overlayHidden + finishChecks, 0) << c.what;
        EXPECT_TRUE(disconnections.empty()) << c.what;

        engine::GameObject::Destroy(player->gameObject());
        Frame();
        scripted.reset();
        requests.clear();
    }
}

TEST_F(LeagueCallsTest, RefreshWithTheFinishCheckHidesTheOverlayAndChecksAfterAnUnreadableFirstAnswer) {
    const std::string good = GroupAnswer(50);
    Serve([good](const Sent&, int hit) { return Reply{200, hit == 1 ? Enc("{broken") : good}; });
    MakeOnlinePlayer(4, R"({"current_league_game":50})");

    player->GetOnlyLeagues(true);
    ASSERT_TRUE(PumpUntil([&] { return finishChecks > 0; }));
    Linger();
    EXPECT_EQ(RequestCount(), 2u);
    EXPECT_EQ(Requests().at(1).info["fullInfo"], 4);
    EXPECT_EQ(overlayHidden, 1);
    EXPECT_EQ(finishChecks, 1);
    EXPECT_EQ(rankRefreshes, 1);
    EXPECT_EQ(player->numTrysLoad.numTrys, 0);
    EXPECT_EQ(leagueChanges, 0);
    EXPECT_TRUE(disconnections.empty());
}

TEST_F(LeagueCallsTest, TheEighthUnusableAnswerEndsEachCallWithItsOwnCode) {
    struct Case {
        const char* what;
        std::function<void(PlayerManager&)> call;
        std::string answer;
        const char* path;
        const char* code;
    } cases[] = {
        {"refresh, not JSON", [](PlayerManager& p) { p.GetOnlyLeagues(false); }, Enc("{broken"),
         "/userInfo.php", "userInfo:2"},
        {"refresh with the finish check, not enciphered", [](PlayerManager& p) { p.GetOnlyLeagues(true); },
         "<html>", "/userInfo.php", "userInfo:2"},
        {"end of league, not an object", [](PlayerManager& p) { p.FinishLeague(); }, Enc("[1]"),
         "/userFinishLeague.php", "userFinishLeague:1"},
        {"end of season, not enciphered", [](PlayerManager& p) { p.FinishSeason(); }, "x",
         "/userFinishSeason.php", "userFinishSeason:1"},
    };
    for (const Case& c : cases) {
        ServeAlways(c.answer);
        MakeOnlinePlayer(5);
        disconnections.clear();
        c.call(*player);
        ASSERT_TRUE(PumpUntil([&] { return !disconnections.empty(); })) << c.what;
        Linger();
        EXPECT_EQ(RequestCount(), 8u) << c.what;
        for (const Sent& sent : Requests()) EXPECT_EQ(sent.path, c.path) << c.what;
        EXPECT_EQ(disconnections, std::vector<std::string>{c.code}) << c.what;
        EXPECT_EQ(rankRefreshes + overlayHidden + finishChecks + leagueChanges, 0) << c.what;

        engine::GameObject::Destroy(player->gameObject());
        Frame();
        scripted.reset();
        requests.clear();
    }
}

TEST_F(LeagueCallsTest, EndOfLeagueSendsThePlayersPlaceOrFortyWithoutARow) {
    struct Case {
        const char* what;
        const char* table;
        int32_t currentPositionID;
        int32_t position;
        // The row index kept as the last one: the index the player had, except that a last index of -1
        // takes the player's row of the answer (index 1).
        int32_t lastPositionID;
    } cases[] = {
        {"the player's row", R"([{"position":1,"idplayers":9},{"position":2,"idplayers":7}])", 1, 2, 1},
        {"a row index past the table", R"([{"position":1,"idplayers":9}])", 3, 40, 3},
        {"a negative row index", R"([{"position":1,"idplayers":9}])", -1, 40, 1},
        {"no table", "[]", 0, 40, 0},
    };
    for (const Case& c : cases) {
        Serve([](const Sent&, int) { return Reply{200, GroupAnswer(-1)}; });
        MakeOnlinePlayer(6,
                         std::string(R"({"current_league":3,"current_league_game":50,"leaguePositions":)") +
                             R"({"idLeagues":3,"lastPositionID":0,"listPositions":)" + c.table + "}}");
        player->leaguePositions.currentPositionID = c.currentPositionID;
        leagueChanges = rankRefreshes = overlayHidden = 0;

        player->FinishLeague();
        ASSERT_TRUE(PumpUntil([&] { return leagueChanges > 0; })) << c.what;
        EXPECT_EQ(player->leaguePositions.lastPositionID, c.lastPositionID) << c.what;
        Linger();
        ASSERT_EQ(RequestCount(), 1u) << c.what;
        EXPECT_EQ(Requests()[0].path, "/userFinishLeague.php");
        EXPECT_EQ(Requests()[0].info, Json::parse(R"({"idplayer":7,"idleagues":3,"position":)" +
                                                  std::to_string(c.position) + "}"))
            << c.what;
        EXPECT_EQ(player->current_league_game, -1) << c.what;
        EXPECT_EQ(leagueChanges, 1) << c.what;
        EXPECT_EQ(rankRefreshes, 1) << c.what;
        EXPECT_EQ(overlayHidden, 1) << c.what;
        EXPECT_EQ(player->numTrysLoad.numTrys, 0) << c.what;

        engine::GameObject::Destroy(player->gameObject());
        Frame();
        scripted.reset();
        requests.clear();
    }
}

TEST_F(LeagueCallsTest, EndOfSeasonAppliesTheAnswerOverThePendingChanges) {
    Serve([](const Sent&, int hit) {
        if (hit == 1) return Reply{200, Enc("not json")};
        return Reply{200,
                     Enc(R"({"idplayers":7,"current_season":4,"season_finish_date":"2031-02-03 04:05:06",)"
                         R"("cups":999,"max_cups_season":1500})")};
    });
    MakeOnlinePlayer(9, R"({"current_season":3,"current_division":0})");
    player->pCups(1500);
    player->SaveUser(false, {PlayerManager::UserFields::cups});

    player->FinishSeason();
    ASSERT_TRUE(PumpUntil([&] { return player->current_season == 4; }));
    Linger();
    ASSERT_EQ(RequestCount(), 2u);
    EXPECT_EQ(Requests()[1].path, "/userFinishSeason.php");
    EXPECT_EQ(Requests()[1].info, Json::parse(R"({"idplayer":7})"));
    EXPECT_EQ(GameVersionManager::FormatTime(player->seasonFinishDate), "2031-02-03 04:05:06");
    // The cups saved but not yet confirmed are newer than the answer.
    EXPECT_EQ(player->pCups(), 1500);
    EXPECT_EQ(PoolValue("cups"), "1500");
    EXPECT_EQ(player->max_cups_season, 1500);
    EXPECT_EQ(player->numTrysLoad.numTrys, 0);
    EXPECT_EQ(leagueChanges, 0);
    EXPECT_TRUE(disconnections.empty());
}

// A league answer the service made before a save would undo that save's changes, so a league call and a
// save are never on their way at once: the call waits for a save's answer, and saves wait for its answer.
TEST_F(LeagueCallsTest, ALeagueCallAndASaveAreNeverOnTheirWayAtOnce) {
    // The first save's answer and the league answer are held until the test opens them, while the frames
    // that would send the other request run; the log says when each request came and when its answer went.
    std::mutex logMutex;
    std::vector<std::string> log;
    auto logged = [&] {
        std::lock_guard lock(logMutex);
        return log;
    };
    Serve([&](const Sent& sent, int hit) {
        {
            std::lock_guard lock(logMutex);
            log.push_back("in " + sent.path);
        }
        if (hit == 1) held.Wait();
        if (sent.path == "/userInfo.php") heldNext.Wait();
        {
            std::lock_guard lock(logMutex);
            log.push_back("out " + sent.path);
        }
        if (sent.path == "/saveUserInfo.php") {
            Json message = {{"idplayers", 7}, {"level", 3}};
            Json answer = {{"response", {{"code", 0}, {"message", Enc(platform::DumpJson(message))}}},
                           {"listRespCard", Json::array()}};
            return Reply{200, Enc(platform::DumpJson(answer))};
        }
        return Reply{200, GroupAnswer(50)};
    });
    MakeOnlinePlayer(2, R"({"current_league_game":50})");
    // A level-up saved at once, then the refresh the level-up asks for.
    player->pLevel(3);
    player->SaveUserForce({PlayerManager::UserFields::level});
    ASSERT_TRUE(player->IsSaving());
    player->GetOnlyLeagues(false);
    ASSERT_TRUE(PumpUntil([&] { return !logged().empty(); }));
    // Frames that would send the refresh, and every request they sent reaches the service while the save's
    // answer is held.
    Frames(30);
    ASSERT_TRUE(ServiceSawAllSent());
    ASSERT_EQ(logged(), std::vector<std::string>{"in /saveUserInfo.php"}) << "the refresh waits for the save";
    held.Open();
    ASSERT_TRUE(PumpUntil([&] { return logged().size() >= 3; }));
    // While the refresh is on its way, a change is queued and the pooled save's tick comes.
    player->pCoins(77);
    player->SaveUser(true, {PlayerManager::UserFields::coins});
    Frames(45);
    ASSERT_TRUE(ServiceSawAllSent());
    ASSERT_EQ(logged(),
              (std::vector<std::string>{"in /saveUserInfo.php", "out /saveUserInfo.php", "in /userInfo.php"}))
        << "the save waits for the refresh";
    heldNext.Open();
    ASSERT_TRUE(PumpUntil(
        [&] { return logged().size() == 6 && !player->IsSaving() && player->poolSaveData->IsEmpty(); }));
    EXPECT_EQ(logged(), (std::vector<std::string>{"in /saveUserInfo.php", "out /saveUserInfo.php",
                                                  "in /userInfo.php", "out /userInfo.php",
                                                  "in /saveUserInfo.php", "out /saveUserInfo.php"}));
    EXPECT_EQ(player->pLevel(), 3);
    EXPECT_EQ(rankRefreshes, 1);
}

TEST_F(LeagueCallsTest, SeasonFinishedNeedsTheFirstDivisionsCupsAndAPastEnd) {
    MakePlayer();
    auto* version = GameManager::Instance()->gameVersionManager.get();
    version->currentTime = *GameVersionManager::ParseTime("2030-06-01 12:00:00");
    struct Case {
        const char* what;
        std::vector<int32_t> divisions;
        int32_t maxCupsSeason;
        const char* finish;
        bool finished;
    } cases[] = {
        {"at the threshold, ended a second ago", {2000, 2500}, 2000, "2030-06-01 11:59:59", true},
        {"ends right now", {2000, 2500}, 2400, "2030-06-01 12:00:00", false},
        {"one cup short", {2000, 2500}, 1999, "2030-05-01 00:00:00", false},
        {"no season table", {}, 5000, "2030-05-01 00:00:00", false},
    };
    for (const Case& c : cases) {
        core::Leagues().divisionCups = [d = c.divisions] { return d; };
        player->max_cups_season = c.maxCupsSeason;
        player->seasonFinishDate = *GameVersionManager::ParseTime(c.finish);
        EXPECT_EQ(player->SeasonFinished(), c.finished) << c.what;
    }
}

// ---------------------------------------------------------------- another player's profile

namespace {

class OtherProfileTest : public LeagueCallsTest {
  protected:
    void SetUp() override {
        LeagueCallsTest::SetUp();
        PlayerManager::hooks.showPlayerProfile = [this](bool isFromClub, PlayerManagerBase& shown) {
            opened.push_back({isFromClub, &shown, shown.nickname});
        };
    }
    // A row of a list with its profile record.
    PlayerManagerFacebook* MakeRow() {
        return engine::GameObject::Create("Row")->AddComponent<PlayerManagerFacebook>();
    }

    struct Opened {
        bool isFromClub;
        PlayerManagerBase* record;
        std::string nickname;
    };
    std::vector<Opened> opened;
};

}  // namespace

TEST_F(OtherProfileTest, TheScreenOpensOnlyAfterTheAnswerAndATapLoadsAgain) {
    // Each answer waits until the test has seen the screen still closed.
    Serve([this](const Sent& sent, int) {
        if (sent.info["idplayer"] == 12) {
            held.Wait();
            return Reply{200, Enc(R"({"idplayers":12,"nickname":"Ana","cups":300,"level":4})")};
        }
        heldNext.Wait();
        return Reply{200, Enc(R"({"idplayers":13,"nickname":"Bea"})")};
    });
    MakePlayer();
    PlayerManagerFacebook* row = MakeRow();

    row->ShowProfile(12, false);
    EXPECT_EQ(overlayShown, 1);
    EXPECT_FALSE(row->isUserLoaded);
    ASSERT_TRUE(PumpUntil([&] { return RequestCount() == 1; }));
    Frame();
    EXPECT_TRUE(opened.empty());
    held.Open();
    ASSERT_TRUE(PumpUntil([&] { return !opened.empty(); }));
    EXPECT_EQ(Requests().at(0).path, "/userInfo.php");
    EXPECT_EQ(Requests().at(0).info, Json::parse(R"({"idplayer":12,"locale":"XX","fullInfo":3})"));
    EXPECT_EQ(overlayHidden, 1);
    EXPECT_FALSE(opened[0].isFromClub);
    EXPECT_EQ(opened[0].record, row);
    EXPECT_EQ(opened[0].nickname, "Ana");
    EXPECT_EQ(row->numTrysLoad.numTrys, 0);

    // Tapping the row again loads again; the screen waits for the new answer.
    row->ShowProfile(13, true);
    EXPECT_FALSE(row->isUserLoaded);
    ASSERT_TRUE(PumpUntil([&] { return RequestCount() == 2; }));
    Frame();
    EXPECT_EQ(opened.size(), 1u);
    heldNext.Open();
    ASSERT_TRUE(PumpUntil([&] { return opened.size() == 2; }));
    EXPECT_TRUE(opened[1].isFromClub);
    EXPECT_EQ(opened[1].nickname, "Bea");
    // A key missing from the answer keeps the value of the player shown before.
    EXPECT_EQ(row->cups, 300);
    EXPECT_EQ(row->idplayers, 13);
    EXPECT_EQ(overlayShown, 2);
    EXPECT_EQ(overlayHidden, 2);
    Linger();
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(RequestCount(), 2u);
    // Nothing of the own profile changed.
    EXPECT_NE(player->nickname, "Bea");
    EXPECT_TRUE(disconnections.empty());
}

TEST_F(OtherProfileTest, ASecondTapBeforeTheAnswerOpensTheScreenOnceWithTheNewerPlayer) {
    // The first player's answer comes late: once the second's was shown.
    Serve([this](const Sent& sent, int) {
        if (sent.info["idplayer"] == 12) {
            held.Wait();
            return Reply{200, Enc(R"({"idplayers":12,"nickname":"Ana"})")};
        }
        return Reply{200, Enc(R"({"idplayers":13,"nickname":"Bea"})")};
    });
    MakePlayer();
    PlayerManagerFacebook* row = MakeRow();
    row->ShowProfile(12, false);
    row->ShowProfile(13, false);
    ASSERT_TRUE(PumpUntil([&] { return RequestCount() == 2 && !opened.empty(); }));
    held.Open();
    // Until the late answer was handled: its call's routine ends once its callback ran.
    ASSERT_TRUE(PumpUntil([&] { return engine->RoutineCount() == 0; }));
    Linger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].nickname, "Bea");
    EXPECT_EQ(row->nickname, "Bea");
    EXPECT_EQ(row->idplayers, 13);
    EXPECT_EQ(row->numTrysLoad.numTrys, 0);
}

TEST_F(OtherProfileTest, UnusableAnswersCountPerRowAndTheEighthDisconnects) {
    // Player 20's answers never decipher; player 21's first two are not JSON, then good.
    auto hits21 = std::make_shared<std::atomic<int>>(0);
    Serve([hits21](const Sent& sent, int) {
        if (sent.info["idplayer"] == 20) return Reply{200, "<html>"};
        if (++*hits21 <= 2) return Reply{200, Enc("{")};
        return Reply{200, Enc(R"({"idplayers":21,"nickname":"Cid"})")};
    });
    MakePlayer();
    PlayerManagerFacebook* bad = MakeRow();
    PlayerManagerFacebook* good = MakeRow();

    bad->ShowProfile(20, false);
    good->ShowProfile(21, true);
    ASSERT_TRUE(PumpUntil([&] { return !disconnections.empty() && !opened.empty(); }));
    Linger();
    EXPECT_EQ(disconnections, std::vector<std::string>{"userInfo:1"});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].record, good);
    EXPECT_EQ(good->numTrysLoad.numTrys, 0);
    EXPECT_EQ(bad->numTrysLoad.numTrys, 8);
    EXPECT_FALSE(bad->isUserLoaded);
    EXPECT_EQ(RequestCount(), 8u + 3u);
}

TEST_F(OtherProfileTest, ARowGoneBeforeItsAnswerReleasesTheOverlay) {
    Serve([](const Sent&, int) { return Reply{200, Enc(R"({"idplayers":30,"nickname":"Dee"})")}; });
    MakePlayer();
    PlayerManagerFacebook* row = MakeRow();
    row->ShowProfile(30, false);
    engine::GameObject::Destroy(row->gameObject());
    ASSERT_TRUE(PumpUntil([&] { return overlayHidden == 1 && RequestCount() == 1; }));
    Linger();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(overlayHidden, 1);
}

// ---------------------------------------------------------------- against the local web service

namespace {

class LeaguesServiceTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        StartService();
        PlayerManager::hooks.refreshLeagueRank = [this] { ++rankRefreshes; };
        EventsManager::OnChangePlayerLeague.Add(this, &LeaguesServiceTest::OnLeagueChange);
    }
    void OnLeagueChange() { ++leagueChanges; }
    // A fresh device's profile uploaded to the service, then at `level`.
    void OnlinePlayerAt(int32_t level) {
        MakePlayer();
        player->LoadUserInfo();
        player->UploadFullPlayerInfo();
        ASSERT_TRUE(PumpUntil([&] { return player->IsOnline() && !player->IsSaving(); }));
        player->pLevel(level);
        player->SaveUser(true, {PlayerManager::UserFields::level});
        ASSERT_TRUE(
            PumpUntil([&] { return Stored(player->idplayers)["level"] == level && !player->IsSaving(); }));
    }
    // Refreshes the league part and waits for the answer.
    void Refresh() {
        const int before = rankRefreshes;
        player->GetOnlyLeagues(false);
        ASSERT_TRUE(PumpUntil([&] { return rankRefreshes > before; }));
    }

    int rankRefreshes = 0;
    int leagueChanges = 0;
};

}  // namespace

TEST_F(LeaguesServiceTest, TheRefreshJoinsAGroupFromLevelThreeAndRaisesTheChangeOnlyForANewGroup) {
    OnlinePlayerAt(2);
    const int sentBefore = WebRequestDirector::RequestsSent();
    player->GetOnlyLeagues(false);
    // Below level 3 nothing is sent, not even two seconds later on the frame clock.
    for (int i = 0; i < 20; ++i) Frame(0.1);
    EXPECT_EQ(WebRequestDirector::RequestsSent(), sentBefore);
    EXPECT_EQ(rankRefreshes, 0);
    EXPECT_EQ(player->current_league_game, -1);
    EXPECT_EQ(Stored(player->idplayers)["current_league_game"], -1);

    // Reaching level 3 refreshes at once, before the pooled save of the level has gone out.
    player->pLevel(3);
    player->SaveUser(true, {PlayerManager::UserFields::level});
    Refresh();
    const int64_t group = player->current_league_game;
    EXPECT_GT(group, 0);
    EXPECT_EQ(leagueChanges, 1);
    EXPECT_EQ(player->leaguePositions.idLeagues, 0);
    ASSERT_EQ(player->leaguePositions.listPositions.size(), 1u);
    EXPECT_EQ(player->leaguePositions.currentPositionID, 0);
    EXPECT_EQ(player->leaguePositions.GetCurrentLeaguePosition().idplayers, player->idplayers);
    EXPECT_TRUE(player->leaguePositions.finishDateTime.has_value());

    Refresh();
    EXPECT_EQ(player->current_league_game, group);
    EXPECT_EQ(leagueChanges, 1);
    EXPECT_TRUE(disconnections.empty());
}

TEST_F(LeaguesServiceTest, TheEndOfALeagueWithoutARowGoesOnInTheNextGroupAtTheServicesPlace) {
    OnlinePlayerAt(4);
    Refresh();
    const int64_t group = player->current_league_game;
    const int before = leagueChanges;
    // The group's window has closed.
    ASSERT_TRUE(
        server->service().store().SetLeagueWindow(group, "1999-12-25 00:00:00", "2000-01-01 00:00:00").Ok());
    // The player's own row is not in the table the device holds.
    player->leaguePositions.listPositions.clear();
    player->FinishLeague();
    ASSERT_TRUE(PumpUntil([&] { return leagueChanges > before; }));
    EXPECT_NE(player->current_league_game, group);
    auto lock = server->service().store().Lock();
    auto finished = server->service().store().LoadLeagueGroup(group);
    ASSERT_TRUE(finished.has_value());
    ASSERT_EQ(finished->members.size(), 1u);
    // The device reports place 40; the service keeps the place of its own table.
    EXPECT_EQ(finished->members[0].position, 1);
}

TEST_F(LeaguesServiceTest, TheEndOfASeasonAppliesTheProfileTheServiceReturns) {
    OnlinePlayerAt(9);
    player->pDivision(0);
    player->current_season = 0;
    player->max_cups_season = 2200;
    player->SaveUser(true,
                     {PlayerManager::UserFields::current_division, PlayerManager::UserFields::current_season,
                      PlayerManager::UserFields::max_cups_season});
    ASSERT_TRUE(PumpUntil([&] { return !player->IsSaving() && player->poolSaveData->IsEmpty(); }));

    player->FinishSeason();
    ASSERT_TRUE(PumpUntil([&] { return player->current_season > 0; }));
    const Json stored = Stored(player->idplayers);
    EXPECT_EQ(stored["current_season"], player->current_season);
    EXPECT_EQ(player->season_finish_date, stored["season_finish_date"]);
    EXPECT_GT(player->seasonFinishDate, std::chrono::system_clock::now());
    EXPECT_EQ(player->numTrysLoad.numTrys, 0);
    EXPECT_TRUE(disconnections.empty());
}
