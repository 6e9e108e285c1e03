// Helpers of the tests that run kickvale-webservice and kickvale-realtime as their own processes: the port
// a service prints, a free loopback port, a player made in the web service, a club put into its store, and a
// device folder that already knows its player.
// Header-only.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/CryptManager.h"
#include "platform/Json.h"
#include "platform/Numbers.h"
#include "platform/Preferences.h"
#include "services/webservice/ClubStore.h"
#include "services/webservice/ProfileStore.h"
#include "tests/support/HangGuard.h"

namespace testing_support {

// The number after the last ':' of a line ("... serving on 127.0.0.1:4242"), or 0.
inline int PortOf(const std::string& line) {
    std::string tail = line.substr(line.rfind(':') + 1);
    while (!tail.empty() && (tail.back() == '/' || tail.back() == '\r')) tail.pop_back();
    return static_cast<int>(platform::ParseInteger(tail).value_or(0));
}

// A player the web service stores with these profile fields, and its id; 0 when the service refuses.
inline int64_t SeedPlayer(int webPort, const std::vector<std::pair<std::string, std::string>>& profile) {
    using Json = platform::Json;
    Json fields = Json::array();
    for (const auto& [key, value] : profile) fields.push_back({{"key", key}, {"value", value}});
    const Json pool = {{"idplayers", 0}, {"listFieldsValues", fields}, {"listSaveCards", Json::array()}};
    httplib::Client web("127.0.0.1", webPort);
    web.set_read_timeout(kHangGuard);
    auto reply = web.Post("/saveUserInfo.php",
                          httplib::Params{{"json", CryptManager::EncryptString(platform::DumpJson(pool))}});
    if (!reply || reply->status != 200) return 0;
    auto answer = CryptManager::DecryptString(reply->body);
    if (!answer) return 0;
    auto parsed = platform::ParseJson(answer.Value());
    if (!parsed) return 0;
    auto stored = CryptManager::DecryptString(parsed.Value()["response"]["message"].get<std::string>());
    if (!stored) return 0;
    auto json = platform::ParseJson(stored.Value());
    return json ? json.Value().value("idplayers", int64_t{0}) : 0;
}

// A loopback port free a moment ago, for a service that must be named before it starts.
inline int FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t size = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
    ::close(fd);
    return ntohs(a.sin_port);
}

// A club with these members (id, role, nickname), in the web service's tables at `db` (the service not
// running) and in the members' profiles, with its record when `record` is an object.
inline ::testing::AssertionResult SeedClub(const std::string& db, int64_t idClub, const std::string& name,
                                           const std::vector<std::tuple<int64_t, int, std::string>>& members,
                                           const platform::Json& record = {}) {
    auto store = webservice::ProfileStore::Open(db);
    if (!store.Ok()) return ::testing::AssertionFailure() << store.Error();
    webservice::ClubStore clubs(*store.Value());
    if (!clubs.CreateClub(idClub, name, 0, 0).Ok()) return ::testing::AssertionFailure() << "no club";
    for (const auto& [id, role, nick] : members) {
        if (!clubs.SetMember(idClub, id, role, nick).Ok())
            return ::testing::AssertionFailure() << "no member";
        auto player = store.Value()->LoadPlayer(id);
        if (!player) return ::testing::AssertionFailure() << "no player " << id;
        player->profile["current_club"] = idClub;
        player->profile["current_club_role"] = role;
        if (record.is_object()) player->profile["clubManager"]["club"] = record;
        if (!store.Value()->SavePlayer(id, player->profile).Ok())
            return ::testing::AssertionFailure() << "no save";
    }
    return ::testing::AssertionSuccess();
}

// A device folder whose preference store already knows its player id.
inline bool DeviceOf(const std::string& folder, int64_t id) {
    std::filesystem::create_directories(folder);
    platform::Preferences prefs(folder + "/prefs.db");
    prefs.SetInt("IDPLAYER", static_cast<int32_t>(id));
    return prefs.Save();
}

}  // namespace testing_support
