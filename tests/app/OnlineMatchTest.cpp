// Two games play a whole online match: kickvale-webservice and kickvale-realtime run as their own
// processes, two headless kickvale processes press Play with autoplay, meet by random join, play to the
// final score and exit; their match reports agree with each other and with the authority's last report.
// The seed comes from KICKVALE_ONLINE_SEED when set (scripts/soak-online), else 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "platform/Json.h"
#include "platform/Numbers.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/OnlineServices.h"
#include "tests/support/TcpRelay.h"

namespace {

using testing_support::ChildProcess;
using Json = platform::Json;
using testing_support::PortOf;
using Clock = std::chrono::steady_clock;

// Starting the services and two games under the sanitizers, beside a full suite on a loaded machine, has
// taken over a minute.
constexpr auto kStartWait = std::chrono::seconds(180);
// A whole match (6 turns and two extended stages of 2 at most) at time scale 8 takes about a minute, and up
// to about 160 s under the sanitizers on a loaded machine; the bound leaves room for that.
constexpr auto kMatchWait = std::chrono::seconds(280);
constexpr const char* kTimeScale = "timeScale=8";

// A player past the tutorials with these wins and losses, and its id; 0 when refused. Past the first
// matches from 2 wins, past the bot rooms from 5 matches.
// Extra fields are added to the profile.
int64_t SeedPlayer(int webPort, const std::string& guid, const std::string& nick, int wins, int losses,
                   const std::vector<std::pair<std::string, std::string>>& extra = {}) {
    std::vector<std::pair<std::string, std::string>> fields = {
        {"guid", guid},
        {"nickname", nick},
        {"cups", "480"},
        // The stadium 480 cups reach, already reached once.
        {"stadium", "2"},
        {"max_stadium", "2"},
        {"stats_matchs_wins", std::to_string(wins)},
        {"stats_matchs_loses", std::to_string(losses)},
        {"tutorial_game", "0"},
        {"tutorial_menu", "0"}};
    fields.insert(fields.end(), extra.begin(), extra.end());
    return testing_support::SeedPlayer(webPort, fields);
}

std::optional<Json> ReadReport(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = platform::ParseJson(text.str());
    if (!parsed) return std::nullopt;
    return parsed.Value();
}

uint32_t Seed() {
    const char* text = std::getenv("KICKVALE_ONLINE_SEED");
    const auto seed = text ? platform::ParseInteger(text) : std::nullopt;
    return seed && *seed >= 0 ? static_cast<uint32_t>(*seed) : 1u;
}

class OnlineMatchTest : public testing::Test {
  protected:
    // The services, with the room service behind a relay the test owns, and two players past their first
    // matches (Ann with annMatches matches, 2 of them won; Bob with 3 wins in 10).
    void Start(const std::vector<std::string>& roomSettings = {}, int annMatches = 10) {
        std::vector<std::string> args{"--port", "0", "--set", kTimeScale};
        for (const auto& s : roomSettings) {
            args.push_back("--set");
            args.push_back(s);
        }
        rooms = std::make_unique<ChildProcess>(KICKVALE_REALTIME_BIN, args);
        auto roomsLine = rooms->WaitForText("kickvale-realtime: serving on", kStartWait);
        ASSERT_TRUE(roomsLine) << rooms->Output();
        roomsPort = PortOf(*roomsLine);
        relay = std::make_unique<testing_support::TcpRelay>(roomsPort);
        // Short matches: the service hands out game data of 6 normal and 2 extended turns (a data version of
        // its own, so the games load it instead of their built-in tables).
        std::ifstream shipped(std::string(KICKVALE_DATA_DIR) + "/gamedata/Info.json");
        std::stringstream text;
        text << shipped.rdbuf();
        auto data = platform::ParseJson(text.str());
        ASSERT_TRUE(data);
        data.Value()["gameplayStat"]["gameTurns"] = 6;
        data.Value()["gameplayStat"]["extendedTurns"] = 2;
        std::ofstream(folder.path() + "/Info.json") << platform::DumpJson(data.Value());
        web = std::make_unique<ChildProcess>(
            KICKVALE_WEBSERVICE_BIN,
            std::vector<std::string>{"--port", "0", "--db", folder.path() + "/web.db", "--set",
                                     "webservice.portPhoton=" + std::to_string(relay->port()), "--set",
                                     "webservice.gameData=" + folder.path() + "/Info.json", "--set",
                                     "webservice.versionData=900"});
        auto webLine = web->WaitForText("kickvale-webservice: serving on", kStartWait);
        ASSERT_TRUE(webLine) << web->Output();
        webPort = PortOf(*webLine);
        const uint32_t seed = Seed();
        annId = SeedPlayer(webPort, "GUIDANN" + std::to_string(seed), "Ann", 2, annMatches - 2, seedFields);
        bobId = SeedPlayer(webPort, "GUIDBOB" + std::to_string(seed), "Bob", 3, 7, seedFields);
        ASSERT_GT(annId, 0);
        ASSERT_GT(bobId, 0);
        ASSERT_TRUE(testing_support::DeviceOf(folder.path() + "/ann", annId));
        ASSERT_TRUE(testing_support::DeviceOf(folder.path() + "/bob", bobId));
    }

    std::unique_ptr<ChildProcess> Game(const std::string& name, uint32_t seed, bool exitAfterMatch = true) {
        std::vector<std::string> args{
            "--headless", "--play", "--verbose", "--autoplay", std::to_string(seed), "--match-report",
            Report(name), "--set", "dataFolder=" + folder.path() + "/" + name, "--set", kTimeScale, "--set",
            "gameVersionUrl=http://127.0.0.1:" + std::to_string(webPort) + "/gameInfoURL.php",
            // The chat goes straight to the service, so only the room connections pass the relay.
            "--set", "chatServer=127.0.0.1:" + std::to_string(roomsPort)};
        if (exitAfterMatch && exitAfterMatches) args.push_back("--exit-after-match");
        if (versusShots) args.insert(args.end(), {"--screenshot", Versus(name)});
        return std::make_unique<ChildProcess>(
            KICKVALE_GAME_BIN, args,
            std::vector<std::string>{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    }
    std::string Report(const std::string& name) const { return folder.path() + "/" + name + ".json"; }
    std::string Versus(const std::string& name) const { return folder.path() + "/" + name + "-versus.png"; }

    // The versus screen's stadium icon shows stadium 2's teal (a point of it clear of its number).
    void ExpectStadiumIcon(const std::string& name) {
        std::vector<uint8_t> rgba;
        int w = 0;
        int h = 0;
        ASSERT_TRUE(testing_support::LoadPng(Versus(name), rgba, w, h)) << name << ": no versus screenshot";
        // The icon's centre is 240 UI units left of the middle on the 720 x 1280 screen; 40 units down-left.
        const int x = static_cast<int>((360.0f - 240.0f - 40.0f) / 720.0f * static_cast<float>(w));
        const int y = static_cast<int>((640.0f - 10.0f + 40.0f) / 1280.0f * static_cast<float>(h));
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
        EXPECT_TRUE(p[0] < 90 && p[1] > 90 && p[2] > 90) << name << ": (" << int(p[0]) << ", " << int(p[1])
                                                         << ", " << int(p[2]) << ") at " << x << ", " << y;
    }

    // Waits for a line with text from `who` while reading what every other program writes (a program whose
    // output nobody reads stops once its pipe is full).
    bool Await(ChildProcess& who, const std::string& text, std::chrono::seconds wait) {
        const auto deadline = Clock::now() + wait;
        auto never = [](const std::string&) { return false; };
        while (Clock::now() < deadline) {
            if (who.WaitForText(text, std::chrono::milliseconds(10))) return true;
            for (ChildProcess* p : {rooms.get(), web.get(), annProcess, bobProcess}) {
                if (p && p != &who) (void)p->WaitForLine(never, std::chrono::milliseconds(10));
            }
        }
        return false;
    }

    // Ann opens the room and Bob joins it at once: Bob starts first and his room connection waits at the
    // relay until Ann's room exists (the authority gives a room left alone the bot after a short wait).
    void Meet(uint32_t seed, std::unique_ptr<ChildProcess>& ann, std::unique_ptr<ChildProcess>& bob) {
        relay->Park(true);
        bob = Game("bob", seed * 2 + 2);
        bobProcess = bob.get();
        const auto deadline = Clock::now() + kStartWait;
        while (relay->waiting() == 0 && Clock::now() < deadline) {
            (void)bob->WaitForLine([](const std::string&) { return false; }, std::chrono::milliseconds(20));
        }
        ASSERT_EQ(relay->waiting(), 1u) << bob->Output();
        relay->Park(false);
        ann = Game("ann", seed * 2 + 1);
        annProcess = ann.get();
        ASSERT_TRUE(Await(*rooms, "created in lobby 'kickvaleLobby'", kStartWait)) << ann->Output();
        relay->Release();
    }

    // Ann alone against the bot; once the pitch is set (a drop still on the versus screen only calls the
    // search off) her room connection is cut and the relay turns every new one away until Hold(false).
    void CutOffInABotMatch(std::unique_ptr<ChildProcess>& ann, bool exitAfterMatch) {
        ann = Game("ann", Seed() * 2 + 1, exitAfterMatch);
        annProcess = ann.get();
        ASSERT_TRUE(Await(*rooms, "the match starts against the bot", kStartWait))
            << rooms->Output() << ann->Output();
        ASSERT_TRUE(Await(*ann, "the pitch is set; ready", kStartWait)) << ann->Output();
        relay->Hold(true);
        relay->Cut(0);
    }

    // With KICKVALE_ONLINE_LOGS set, every program's output goes to a file in that folder.
    void KeepLogs(const std::vector<std::pair<std::string, ChildProcess*>>& programs) {
        const char* dir = std::getenv("KICKVALE_ONLINE_LOGS");
        if (!dir) return;
        for (const auto& [name, p] : programs) {
            std::ofstream(std::string(dir) + "/" + std::to_string(Seed()) + "-" + name + ".log")
                << p->Output();
        }
    }

    // Both reports agree with each other and with the authority's "match over" line; prints the line.
    void ExpectReportsAgree(uint32_t seed, Clock::time_point start) {
        const auto a = ReadReport(Report("ann"));
        const auto b = ReadReport(Report("bob"));
        ASSERT_TRUE(a && b);
        for (const char* key : {"p1Goals", "p2Goals", "globalTurns", "snapshot", "checksum"}) {
            EXPECT_EQ((*a)[key], (*b)[key]) << key;
        }
        EXPECT_NE((*a)["player"], (*b)["player"]) << rooms->Output();
        // "match over P1-P2 after N global turns, last turn state checksum C: why".
        const std::string out = rooms->Output();
        std::smatch m;
        ASSERT_TRUE(std::regex_search(
            out, m,
            std::regex(
                R"(match over (\d+)-(\d+) after (\d+) global turns, last turn state checksum ([^:]+):)")))
            << out;
        EXPECT_EQ(std::stoi(m[1]), (*a)["p1Goals"].get<int>());
        EXPECT_EQ(std::stoi(m[2]), (*a)["p2Goals"].get<int>());
        EXPECT_EQ(std::stoi(m[3]), (*a)["globalTurns"].get<int>());
        EXPECT_FLOAT_EQ(std::stof(m[4]), (*a)["checksum"].get<float>());
        size_t desyncs = 0;
        for (size_t at = out.find("desync"); at != std::string::npos; at = out.find("desync", at + 1))
            ++desyncs;
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::printf("online match seed %u: %s-%s after %s global turns, %zu desyncs, %.1f s\n", seed,
                    m[1].str().c_str(), m[2].str().c_str(), m[3].str().c_str(), desyncs, seconds);
    }

    // Reads what every program writes until both games exited or the wait is over; both must exit 0.
    void BothPlayToTheEnd(ChildProcess& ann, ChildProcess& bob) {
        const auto deadline = Clock::now() + kMatchWait;
        auto never = [](const std::string&) { return false; };
        std::optional<int> exitAnn;
        std::optional<int> exitBob;
        while (Clock::now() < deadline && (!exitAnn || !exitBob)) {
            for (ChildProcess* p : {&ann, &bob, rooms.get(), web.get()}) {
                (void)p->WaitForLine(never, std::chrono::milliseconds(20));
            }
            if (!exitAnn) exitAnn = ann.WaitExit(std::chrono::milliseconds(0));
            if (!exitBob) exitBob = bob.WaitExit(std::chrono::milliseconds(0));
        }
        KeepLogs({{"rooms", rooms.get()}, {"ann", &ann}, {"bob", &bob}});
        auto text = [](const std::optional<int>& e) {
            return e ? std::to_string(*e) : std::string("running");
        };
        ASSERT_TRUE(exitAnn && exitBob) << "ann: " << text(exitAnn) << ", bob: " << text(exitBob) << "\n"
                                        << rooms->Output() << "\n--- ann\n"
                                        << ann.Output() << "\n--- bob\n"
                                        << bob.Output();
        EXPECT_EQ(*exitAnn, 0) << ann.Output();
        EXPECT_EQ(*exitBob, 0) << bob.Output();
    }

    testing_support::TempFolder folder;
    std::unique_ptr<ChildProcess> rooms;
    std::unique_ptr<testing_support::TcpRelay> relay;
    std::unique_ptr<ChildProcess> web;
    ChildProcess* annProcess = nullptr;
    ChildProcess* bobProcess = nullptr;
    // The games write their versus screens' screenshots.
    bool versusShots = false;
    int webPort = 0;
    int roomsPort = 0;
    // The two players' ids, and fields their profiles are seeded with beyond the usual ones.
    int64_t annId = 0;
    int64_t bobId = 0;
    std::vector<std::pair<std::string, std::string>> seedFields;
    // False: the games stay up after their match (the test stops them).
    bool exitAfterMatches = true;
};

TEST_F(OnlineMatchTest, TwoGamesPlayAWholeMatchAndTheirReportsAgree) {
    Start();
    versusShots = true;
    const uint32_t seed = Seed();
    const auto start = Clock::now();
    std::unique_ptr<ChildProcess> ann;
    std::unique_ptr<ChildProcess> bob;
    ASSERT_NO_FATAL_FAILURE(Meet(seed, ann, bob));
    ASSERT_NO_FATAL_FAILURE(BothPlayToTheEnd(*ann, *bob));
    ExpectReportsAgree(seed, start);
    ExpectStadiumIcon("ann");
    ExpectStadiumIcon("bob");
    if (const char* keep = std::getenv("KICKVALE_ONLINE_LOGS")) {
        for (const char* name : {"ann", "bob"})
            std::filesystem::copy_file(Versus(name), std::string(keep) + "/" + name + "-versus.png",
                                       std::filesystem::copy_options::overwrite_existing);
    }
    // Each autoplay taps one emote of its panel; the other game shows it on the opponent's side.
    for (auto [from, to] : {std::pair{ann.get(), bob.get()}, std::pair{bob.get(), ann.get()}}) {
        std::smatch tapped;
        const std::string fromOut = from->Output();
        ASSERT_TRUE(std::regex_search(fromOut, tapped, std::regex(R"(autoplay: emote (\d+) tapped)")))
            << fromOut;
        EXPECT_NE(to->Output().find("the opponent's emote " + tapped[1].str() + " is shown"),
                  std::string::npos)
            << to->Output();
    }
}

// Two players of one league group play each other: once both have posted their goals, the table the
// service gives each of them holds the winner's goals.
TEST_F(OnlineMatchTest, BothPlayersOfALeagueGroupSeeTheWinnersGoalsInTheirTables) {
    seedFields = {{"level", "5"}};
    // The games stay up after the match: their goals are posted once the match's save is answered.
    exitAfterMatches = false;
    Start();
    auto table = [this](int64_t id) {
        httplib::Client client("127.0.0.1", webPort);
        client.set_read_timeout(kStartWait);
        const Json info = {{"idplayer", id}, {"locale", "XX"}, {"fullInfo", 4}};
        auto reply =
            client.Post("/userInfo.php",
                        httplib::Params{{"info", CryptManager::EncryptString(platform::DumpJson(info))}});
        auto plain = reply ? CryptManager::DecryptString(reply->body)
                           : platform::Result<std::string>(platform::Fail("no"));
        auto parsed =
            plain ? platform::ParseJson(plain.Value()) : platform::Result<Json>(platform::Fail("no"));
        return parsed ? parsed.Value() : Json();
    };
    const Json annBefore = table(annId);
    ASSERT_GT(annBefore.value("current_league_game", int64_t{-1}), 0);
    ASSERT_EQ(annBefore["current_league_game"], table(bobId)["current_league_game"]) << "one league group";
    // Seed 3's match has ended 1-0 here, so there is a winner's row to find (any seed must pass).
    const uint32_t seed = std::getenv("KICKVALE_ONLINE_SEED") ? Seed() : 3u;
    std::unique_ptr<ChildProcess> annGame;
    std::unique_ptr<ChildProcess> bobGame;
    ASSERT_NO_FATAL_FAILURE(Meet(seed, annGame, bobGame));
    // Both games' lines are read together, so neither's line is taken while waiting on the other.
    auto posted = [](const std::string& line) {
        return line.find("league goals posted") != std::string::npos;
    };
    auto never = [](const std::string&) { return false; };
    bool annPosted = false;
    bool bobPosted = false;
    const auto deadline = Clock::now() + kMatchWait;
    while (Clock::now() < deadline && !(annPosted && bobPosted)) {
        if (!annPosted) annPosted = annGame->WaitForLine(posted, std::chrono::milliseconds(10)).has_value();
        if (!bobPosted) bobPosted = bobGame->WaitForLine(posted, std::chrono::milliseconds(10)).has_value();
        for (ChildProcess* p : {rooms.get(), web.get()})
            (void)p->WaitForLine(never, std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(annPosted) << annGame->Output();
    ASSERT_TRUE(bobPosted) << bobGame->Output();
    // The authority's "match over P1-P2 ..." line gives the score; who had which side does not matter here.
    std::smatch m;
    const std::string out = rooms->Output();
    ASSERT_TRUE(std::regex_search(out, m, std::regex(R"(match over (\d+)-(\d+) after)"))) << out;
    const int high = std::max(std::stoi(m[1]), std::stoi(m[2]));
    const int low = std::min(std::stoi(m[1]), std::stoi(m[2]));
    for (int64_t viewer : {annId, bobId}) {
        SCOPED_TRACE(viewer);
        const Json rows = table(viewer)["leaguePositions"]["listPositions"];
        auto goalsOf = [&rows](int64_t id) {
            for (const Json& row : rows)
                if (row.value("idplayers", int64_t{0}) == id) return row.value("goals", -1);
            return -1;
        };
        const int annGoals = goalsOf(annId);
        const int bobGoals = goalsOf(bobId);
        EXPECT_EQ(std::max(annGoals, bobGoals), high) << rows.dump();
        EXPECT_EQ(std::min(annGoals, bobGoals), low) << rows.dump();
    }
    std::printf("league goals after the match: %d and %d\n", high, low);
}

TEST_F(OnlineMatchTest, ACutConnectionRejoinsItsSeatAndTheMatchEndsAlike) {
    Start();
    const uint32_t seed = Seed();
    const auto start = Clock::now();
    std::unique_ptr<ChildProcess> ann;
    std::unique_ptr<ChildProcess> bob;
    ASSERT_NO_FATAL_FAILURE(Meet(seed, ann, bob));
    // Ann's connection (the relay's first) is cut as her first flick flies, and comes back through the relay.
    ASSERT_TRUE(Await(*ann, "autoplay: a flick in global turn", kMatchWait)) << ann->Output();
    relay->Cut(0);
    ASSERT_NO_FATAL_FAILURE(BothPlayToTheEnd(*ann, *bob));
    const std::string annOut = ann->Output();
    EXPECT_NE(annOut.find("reconnecting to rejoin room"), std::string::npos) << annOut;
    EXPECT_NE(annOut.find("resumes the match"), std::string::npos) << annOut;
    EXPECT_NE(rooms->Output().find("player 1 is back"), std::string::npos) << rooms->Output();
    ExpectReportsAgree(seed, start);
}

TEST_F(OnlineMatchTest, AKilledGameLeavesTheOtherToPlayTheMatchToItsEnd) {
    Start();
    const uint32_t seed = Seed();
    std::unique_ptr<ChildProcess> ann;
    std::unique_ptr<ChildProcess> bob;
    ASSERT_NO_FATAL_FAILURE(Meet(seed, ann, bob));
    ASSERT_TRUE(Await(*bob, "autoplay: a flick in global turn", kMatchWait)) << bob->Output();
    bob->Kill();
    // The authority plays Bob's turns as time-outs; Ann gets the final score.
    const auto deadline = Clock::now() + kMatchWait;
    std::optional<int> exitAnn;
    while (!exitAnn && Clock::now() < deadline) {
        for (ChildProcess* p : {ann.get(), rooms.get(), web.get()}) {
            (void)p->WaitForLine([](const std::string&) { return false; }, std::chrono::milliseconds(20));
        }
        exitAnn = ann->WaitExit(std::chrono::milliseconds(0));
    }
    KeepLogs({{"rooms", rooms.get()}, {"ann", ann.get()}});
    ASSERT_TRUE(exitAnn) << rooms->Output() << ann->Output();
    EXPECT_EQ(*exitAnn, 0) << ann->Output();
    EXPECT_NE(rooms->Output().find("actor 2 left room"), std::string::npos) << rooms->Output();
    EXPECT_NE(rooms->Output().find("match over"), std::string::npos) << rooms->Output();
    const std::string annOut = ann->Output();
    EXPECT_NE(annOut.find("the opponent left the room"), std::string::npos) << annOut;
    EXPECT_NE(annOut.find("NetworkDirector: the final score"), std::string::npos) << annOut;
    const auto a = ReadReport(Report("ann"));
    ASSERT_TRUE(a);
    EXPECT_GE((*a)["globalTurns"].get<int>(), 4);
}

TEST_F(OnlineMatchTest, AKilledRoomServiceEndsBothGamesAndOnceBackItIsFoundAgain) {
    Start();
    const uint32_t seed = Seed();
    std::unique_ptr<ChildProcess> ann;
    std::unique_ptr<ChildProcess> bob;
    ASSERT_NO_FATAL_FAILURE(Meet(seed, ann, bob));
    ASSERT_TRUE(Await(*ann, "autoplay: a flick in global turn", kMatchWait)) << ann->Output();
    rooms->Kill();
    // Both games try to take their seats back, give up with the disconnection message and, run with
    // --exit-after-match, exit with a failure status instead of waiting on the message.
    const auto deadline = Clock::now() + kMatchWait;
    std::optional<int> exitAnn;
    std::optional<int> exitBob;
    while (Clock::now() < deadline && (!exitAnn || !exitBob)) {
        for (ChildProcess* p : {ann.get(), bob.get(), web.get()}) {
            (void)p->WaitForLine([](const std::string&) { return false; }, std::chrono::milliseconds(20));
        }
        if (!exitAnn) exitAnn = ann->WaitExit(std::chrono::milliseconds(0));
        if (!exitBob) exitBob = bob->WaitExit(std::chrono::milliseconds(0));
    }
    KeepLogs({{"ann", ann.get()}, {"bob", bob.get()}});
    ASSERT_TRUE(exitAnn && exitBob) << ann->Output() << "\n--- bob\n" << bob->Output();
    constexpr int kLostExitCode = 3;
    EXPECT_EQ(*exitAnn, kLostExitCode) << ann->Output();
    EXPECT_EQ(*exitBob, kLostExitCode) << bob->Output();
    for (ChildProcess* game : {ann.get(), bob.get()}) {
        const std::string out = game->Output();
        EXPECT_NE(out.find("reconnecting to rejoin room"), std::string::npos) << out;
        EXPECT_NE(out.find("the connection is lost for good [rejoin]"), std::string::npos) << out;
    }
    // The service back on its port: a new Play finds it.
    rooms = std::make_unique<ChildProcess>(
        KICKVALE_REALTIME_BIN,
        std::vector<std::string>{"--port", std::to_string(roomsPort), "--set", kTimeScale});
    ASSERT_TRUE(rooms->WaitForText("kickvale-realtime: serving on", kStartWait)) << rooms->Output();
    auto again = Game("ann", seed * 2 + 5);
    annProcess = again.get();
    bobProcess = nullptr;
    EXPECT_TRUE(Await(*rooms, "created in lobby 'kickvaleLobby'", kStartWait)) << again->Output();
    again->Stop();
}

TEST_F(OnlineMatchTest, ALostRoomServiceTakesAGameBackToTheMenuWhosePlayFindsTheServiceAgain) {
    // Ann plays the bot alone, run without --exit-after-match; the relay then turns every room connection
    // away, so she cannot rejoin.
    Start({}, 2);
    std::unique_ptr<ChildProcess> ann;
    ASSERT_NO_FATAL_FAILURE(CutOffInABotMatch(ann, false));
    ASSERT_TRUE(Await(*ann, "the connection is lost for good [rejoin]", kMatchWait)) << ann->Output();
    // The service is reachable again; autoplay answers the message, the game restarts to the menu and its
    // Play finds the service.
    relay->Hold(false);
    ASSERT_TRUE(Await(*ann, "autoplay: the disconnection message is answered", kStartWait)) << ann->Output();
    ASSERT_TRUE(Await(*ann, "\"1-Menu\" loaded", kStartWait)) << ann->Output();
    ASSERT_TRUE(Await(*ann, "kickvale --play: looking for a match", kStartWait)) << ann->Output();
    EXPECT_TRUE(Await(*ann, "NetworkDirector: joined room", kStartWait)) << ann->Output();
    EXPECT_FALSE(ann->WaitExit(std::chrono::milliseconds(0))) << ann->Output();
    ann->Stop();
}

TEST_F(OnlineMatchTest, ARejoinPastTheSeatLifetimeFindsTheMatchOver) {
    // Ann has played fewer matches than the bot rooms need: she plays the bot alone, in a room that keeps
    // her seat for 0.25 s and is removed 0.125 s after it empties (at time scale 8).
    Start({"realtime.maxPlayerTtlMs=2000", "realtime.maxEmptyRoomTtlMs=1000"}, 2);
    std::unique_ptr<ChildProcess> ann;
    ASSERT_NO_FATAL_FAILURE(CutOffInABotMatch(ann, true));
    ASSERT_TRUE(Await(*rooms, "removed", kStartWait)) << rooms->Output();
    relay->Hold(false);
    EXPECT_TRUE(Await(*ann, "the match is over", kStartWait)) << ann->Output();
    ann->Stop();
}

}  // namespace
