// Helpers of the tests that run kickvale-webservice and kickvale-realtime as their own processes: the port
// a service prints, a player made in the web service, and a device folder that already knows its player.
// Header-only.
#pragma once

#include <httplib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/CryptManager.h"
#include "platform/Json.h"
#include "platform/Numbers.h"
#include "platform/Preferences.h"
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

// A device folder whose preference store already knows its player id.
inline bool DeviceOf(const std::string& folder, int64_t id) {
    std::filesystem::create_directories(folder);
    platform::Preferences prefs(folder + "/prefs.db");
    prefs.SetInt("IDPLAYER", static_cast<int32_t>(id));
    return prefs.Save();
}

}  // namespace testing_support
