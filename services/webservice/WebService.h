// The local stand-in for the game's web service: answers every ".php" service of the game with the same
// form fields, enciphered answers and failure cases, keeping profiles in a ProfileStore.
//
// Malformed requests (a missing or mistyped field, a payload that does not decipher or parse) get HTTP
// 400 with a plain error text; an unknown player id 404; a change the player id may not make 403 (the
// save service answers its own code 1 instead, which the game handles). Nothing in a request reaches SQL
// except as a bound value.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include "platform/Json.h"

#include "platform/Result.h"
#include "services/webservice/PayloadCipher.h"
#include "services/webservice/ProfileStore.h"
#include "services/webservice/ServiceConfig.h"

namespace httplib {
class Server;
}

namespace webservice {

class WebService {
  public:
    // Form or query fields of one request.
    using Fields = std::multimap<std::string, std::string>;
    struct Answer {
        int status = 200;
        std::string body;
    };

    [[nodiscard]] static platform::Result<std::unique_ptr<WebService>> Create(ServiceConfig config);

    // Registers every service under "/<name>.php" (GET and POST both accepted).
    void Mount(httplib::Server& server);
    // Answers one request for a service named by its file name ("userInfo.php"); never throws.
    [[nodiscard]] Answer Handle(std::string_view service, const Fields& fields);

    // The base address handed out as urlWS when the config names none.
    void SetBaseUrl(std::string url);
    [[nodiscard]] std::string baseUrl() const;
    [[nodiscard]] const ServiceConfig& config() const { return config_; }
    [[nodiscard]] ProfileStore& store() { return *store_; }

    // "yyyy-MM-dd HH:mm:ss" of the server clock (UTC).
    [[nodiscard]] static std::string NowText();

  private:
    WebService(ServiceConfig config, std::unique_ptr<ProfileStore> store);

    Answer VersionInfo(const Fields& f);
    Answer Time();
    Answer CheckId(const Fields& f);
    Answer DisableId(const Fields& f);
    Answer UserInfo(const Fields& f);
    Answer SaveUserInfo(const Fields& f);
    Answer FinishLeague(const Fields& f);
    Answer FinishSeason(const Fields& f);
    Answer BuyItem(const Fields& f, std::string_view idField, std::string_view kind);
    Answer BuyOffer(const Fields& f);
    Answer NextChest(const Fields& f);
    Answer GameInfo();

    Answer Enciphered(std::string_view plain) const;
    platform::Result<platform::Json> DecodePayload(const Fields& f, const char* name) const;
    platform::Status ApplyField(platform::Json& profile, const std::string& key, const std::string& value);
    platform::Status SaveCards(int64_t idPlayer, platform::Json& profile, const platform::Json& cards,
                               platform::Json& respCards);
    platform::Json NewProfile(int64_t id);

    struct Grant {
        int64_t partner = 0;
        std::chrono::steady_clock::time_point until;
    };

    ServiceConfig config_;
    PayloadCipher cipher_;
    std::unique_ptr<ProfileStore> store_;
    mutable std::mutex baseMutex_;
    std::string baseUrl_;
    // Profiles that a conflict found by checkID allows to be disabled; guarded by the store lock.
    std::map<int64_t, Grant> disableGrants_;
    std::mutex gameDataMutex_;
    std::string gameDataText_;
    std::filesystem::file_time_type gameDataTime_{};
};

}  // namespace webservice
