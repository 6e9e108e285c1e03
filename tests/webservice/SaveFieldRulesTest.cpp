#include "services/webservice/SaveFieldRules.h"

#include <gtest/gtest.h>

#include "core/CryptManager.h"
#include "platform/Json.h"
#include "services/webservice/WebService.h"
#include "tests/support/EngineFixture.h"

namespace {

using Json = platform::Json;
const char* kPass = "Kv3nPitch7Q";

Json Plain(const webservice::WebService::Answer& a) {
    auto p = CryptManager::DecryptString(a.body, kPass);
    EXPECT_TRUE(p.Ok()) << a.body;
    auto j = platform::ParseJson(p.Ok() ? p.Value() : "");
    return j.Ok() ? j.Value() : Json();
}

}  // namespace

TEST(SaveFieldRules, OnlyNumberedProfileFieldsAndSoundBalancesAreWritten) {
    struct Case {
        const char* key;
        bool savable;
    } cases[] = {
        {"coins", true},        {"nickname", true},           {"rate_reward", true},  {"idplayers", false},
        {"isactive", false},    {"reserved", false},          {"deck0_slot0", false}, {"cardsManager", false},
        {"noSuchField", false}, {"current_league_game", true}};
    for (const Case& c : cases) EXPECT_EQ(webservice::IsSavableField(c.key), c.savable) << c.key;
    EXPECT_FALSE(webservice::CheckFieldValue("coins", "-5").Ok());
    EXPECT_FALSE(webservice::CheckFieldValue("gems", "-1").Ok());
    EXPECT_TRUE(webservice::CheckFieldValue("cups", "-5").Ok());
    EXPECT_TRUE(webservice::CheckFieldValue("coins", "0").Ok());

    // Through the save service: refused fields are skipped, the rest of the pool is applied.
    testing_support::TempFolder folder;
    webservice::ServiceConfig config;
    config.passphrase = kPass;
    config.gameDataFile = folder.path() + "/none.json";
    auto service = webservice::WebService::Create(config);
    ASSERT_TRUE(service.Ok());
    auto save = [&](int64_t id, std::vector<std::pair<std::string, std::string>> fields) {
        Json list = Json::array();
        for (auto& [k, v] : fields) list.push_back({{"key", k}, {"value", v}});
        Json pool = {{"idplayers", id}, {"listFieldsValues", list}, {"listSaveCards", Json::array()}};
        Json answer = Plain(service.Value()->Handle(
            "saveUserInfo.php", {{"json", CryptManager::EncryptString(platform::DumpJson(pool), kPass)}}));
        auto message = CryptManager::DecryptString(answer["response"]["message"].get<std::string>(), kPass);
        return platform::ParseJson(message.Value()).Value();
    };
    Json created = save(0, {{"guid", "ABCDEF123456"}, {"coins", "100"}});
    const int64_t id = created["idplayers"].get<int64_t>();
    Json profile = save(id, {{"coins", "-5"}, {"noSuchField", "1"}, {"gems", "3"}, {"cups", "-7"}});
    EXPECT_EQ(profile["coins"], 100);
    EXPECT_FALSE(profile.contains("noSuchField"));
    EXPECT_EQ(profile["gems"], 3);
    EXPECT_EQ(profile["cups"], -7);
}
