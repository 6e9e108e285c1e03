// A fresh web service over an in-memory store for each test, game data of 41 cards (ids 0 to 40), and
// helpers that speak the game's requests: enciphered payloads, save pools, first uploads, profile loads.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Json.h"
#include "protocol/PayloadCipher.h"
#include "services/webservice/WebService.h"
#include "tests/support/EngineFixture.h"

namespace service_fixture {

using Json = platform::Json;
using FieldList = std::vector<std::pair<std::string, std::string>>;

inline const protocol::PayloadCipher& Cipher() {
    static const protocol::PayloadCipher cipher("Kv3nPitch7Q");
    return cipher;
}
inline std::string Enc(const Json& j) {
    return Cipher().Encrypt(platform::DumpJson(j));
}
inline std::string Enc(const std::string& s) {
    return Cipher().Encrypt(s);
}

inline Json Pool(int64_t id, const FieldList& fields, Json cards = Json::array()) {
    Json list = Json::array();
    for (const auto& [k, v] : fields) list.push_back({{"key", k}, {"value", v}});
    return {{"idplayers", id}, {"listFieldsValues", list}, {"listSaveCards", std::move(cards)}};
}

class ServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gameData = folder.path() + "/Info.json";
        Json cards = Json::array();
        for (int id = 0; id <= 40; ++id)
            cards.push_back({{"idCard", id}, {"cardName", id == 0 ? "Basic" : "Card"}});
        std::ofstream(gameData) << platform::DumpJson(
            Json{{"listCards", cards}, {"gameplayStat", Json::object()}});
        service = Make({});
    }

    webservice::ServiceConfig Config(const std::function<void(webservice::ServiceConfig&)>& tweak) {
        webservice::ServiceConfig config;
        config.passphrase = "Kv3nPitch7Q";
        config.gameDataFile = gameData;
        config.chestDataFile = std::string(KICKVALE_DATA_DIR) + "/gamedata/Chests.json";
        config.leagueDataFile = std::string(KICKVALE_DATA_DIR) + "/gamedata/Leagues.json";
        config.seasonDataFile = std::string(KICKVALE_DATA_DIR) + "/gamedata/Seasons.json";
        config.publicBaseUrl = "http://127.0.0.1:1/";
        if (tweak) tweak(config);
        return config;
    }
    std::unique_ptr<webservice::WebService> Make(
        const std::function<void(webservice::ServiceConfig&)>& tweak) {
        auto s = webservice::WebService::Create(Config(tweak));
        EXPECT_TRUE(s.Ok()) << s.Error();
        return s.Ok() ? std::move(s).Value() : nullptr;
    }

    // Deciphers an answer; fails the test when it is not a deciphering 200.
    std::string Plain(const webservice::Answer& a) {
        EXPECT_EQ(a.status, 200) << a.body;
        auto p = Cipher().Decrypt(a.body);
        EXPECT_TRUE(p.Ok()) << a.body;
        return p.Ok() ? p.Value() : "";
    }
    Json PlainJson(const webservice::Answer& a) {
        auto j = platform::ParseJson(Plain(a));
        EXPECT_TRUE(j.Ok());
        return j.Ok() ? j.Value() : Json();
    }

    webservice::Answer Save(const Json& pool) {
        return service->Handle("saveUserInfo.php", {{"json", Enc(pool)}});
    }
    // The save answer's code and deciphered profile.
    std::pair<int, Json> SaveResult(const Json& pool) {
        Json answer = PlainJson(Save(pool));
        if (!answer.contains("response")) return {-1, Json()};
        int code = answer["response"]["code"].get<int>();
        auto message = Cipher().Decrypt(answer["response"]["message"].get<std::string>());
        EXPECT_TRUE(message.Ok());
        auto profile = platform::ParseJson(message.Ok() ? message.Value() : "");
        return {code, profile.Ok() ? profile.Value() : Json()};
    }
    int64_t NewPlayer(const std::string& guid, FieldList more = {}) {
        more.insert(more.begin(), {"guid", guid});
        auto [code, profile] = SaveResult(Pool(0, more));
        EXPECT_EQ(code, 2);
        return profile.value("idplayers", int64_t{0});
    }
    Json Profile(int64_t id, int fullInfo = 1) {
        return PlainJson(service->Handle(
            "userInfo.php",
            {{"info", Enc(Json{{"idplayer", id}, {"locale", "XX"}, {"fullInfo", fullInfo}})}}));
    }

    testing_support::TempFolder folder;
    std::string gameData;
    std::unique_ptr<webservice::WebService> service;
};

}  // namespace service_fixture
