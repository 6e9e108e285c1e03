#include "services/webservice/DemoProfile.h"

#include <string>

#include "platform/Json.h"
#include "protocol/PayloadCipher.h"
#include "services/webservice/WebService.h"

namespace webservice {

namespace {

// The service's cipher, read from its configuration as the service reads it.
platform::Result<std::string> Passphrase(const ServiceConfig& config) {
    if (!config.passphraseFile.empty()) return protocol::ReadPassphraseFile(config.passphraseFile);
    if (config.passphrase.empty()) return platform::Fail("the web service has no passphrase");
    return config.passphrase;
}

}  // namespace

platform::Result<int64_t> DemoProfile::Ensure(WebService& service) {
    using Json = platform::Json;
    auto passphrase = Passphrase(service.config());
    if (!passphrase) return platform::Fail(passphrase.Error());
    const protocol::PayloadCipher cipher(passphrase.Value());
    // A first upload, as a device makes it: the service makes the player or finds the one with this guid.
    const std::pair<const char*, std::string> fields[] = {
        {"guid", kGuid},
        {"nickname", kNickname},
        {"cups", std::to_string(kCups)},
        // The stadium its cups reach, already reached once.
        {"stadium", std::to_string(kStadium)},
        {"max_stadium", std::to_string(kStadium)},
        {"stats_matchs_wins", std::to_string(kWins)},
        {"stats_matchs_loses", std::to_string(kLosses)},
        {"tutorial_game", "0"},
        {"tutorial_menu", "0"},
        // The free chest ready, and a Silver and a Gold chest locked in the first two slots.
        {"freechesttime", "2024-01-01 00:00:00"},
        {"chest_slot0_state", "1"},
        {"chest_slot0_type", "1"},
        {"chest_slot1_state", "1"},
        {"chest_slot1_type", "2"},
    };
    Json values = Json::array();
    for (const auto& [key, value] : fields) values.push_back({{"key", key}, {"value", value}});
    const Json pool = {{"idplayers", 0}, {"listFieldsValues", values}, {"listSaveCards", Json::array()}};
    const Answer answer =
        service.Handle("saveUserInfo.php", {{"json", cipher.Encrypt(platform::DumpJson(pool))}});
    if (answer.status != 200) return platform::Fail("the demo profile was refused: " + answer.body);
    auto plain = cipher.Decrypt(answer.body);
    if (!plain) return platform::Fail("the demo profile's answer does not decipher");
    auto reply = platform::ParseJson(plain.Value());
    if (!reply || !reply.Value().is_object() || !reply.Value()["response"].is_object())
        return platform::Fail("the demo profile's answer is malformed");
    const Json& response = reply.Value()["response"];
    const auto message = response.value("message", std::string());
    auto stored = cipher.Decrypt(message);
    if (!stored) return platform::Fail("the demo profile's record does not decipher");
    auto profile = platform::ParseJson(stored.Value());
    if (!profile || !profile.Value().is_object())
        return platform::Fail("the demo profile's record is malformed");
    const int64_t id = profile.Value().value("idplayers", int64_t{0});
    if (id <= 0)
        return platform::Fail("the demo profile was not made (code " +
                              std::to_string(response.value("code", -1)) + ")");
    return id;
}

}  // namespace webservice
