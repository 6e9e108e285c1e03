// The local stand-in for the game's web service: answers every ".php" service of the game with the same
// form fields, enciphered answers and failure cases, keeping profiles in a ProfileStore. This class routes
// a request to the service of its file name; the services live by topic (VersionServices,
// ProfileServices, LeagueServices, ShopServices, ClubServices), and HttpServer carries them over HTTP.
//
// It authenticates no one: the game's requests carry no credentials, so whoever reaches the port can read
// and change any profile. It listens on loopback only.
//
// Malformed requests (a missing or mistyped field, a payload that does not decipher or parse) get HTTP
// 400 with a plain error text; an unknown player id 404; a change the player id may not make 403 (the
// save service answers its own code 1 instead, which the game handles). Nothing in a request reaches SQL
// except as a bound value.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Result.h"
#include "services/webservice/ClubServices.h"
#include "services/webservice/FriendServices.h"
#include "services/webservice/InboxServices.h"
#include "services/webservice/LeagueServices.h"
#include "services/webservice/ProfileServices.h"
#include "services/webservice/ProfileStore.h"
#include "services/webservice/RankingServices.h"
#include "services/webservice/ServiceConfig.h"
#include "services/webservice/ServiceContext.h"
#include "services/webservice/ServiceRequest.h"
#include "services/webservice/ServiceTable.h"
#include "services/webservice/ShopServices.h"
#include "services/webservice/VersionServices.h"

namespace webservice {

class WebService {
  public:
    using Fields = webservice::Fields;
    using Answer = webservice::Answer;

    // Fails without a passphrase, with an unreadable passphrase file, or when the store cannot open.
    [[nodiscard]] static platform::Result<std::unique_ptr<WebService>> Create(ServiceConfig config);

    // Answers one request for a service named by its file name ("userInfo.php"); never throws.
    [[nodiscard]] Answer Handle(std::string_view service, const Fields& fields);
    [[nodiscard]] bool Knows(std::string_view service) const { return table_.contains(service); }
    // A content pack by name ("characters"), served as it is.
    [[nodiscard]] Answer ContentPack(std::string_view name) { return versions_.ContentPack(name); }
    // A news picture by file name ("New3.png").
    [[nodiscard]] Answer NewsPicture(std::string_view name) const { return inbox_.NewsPicture(name); }
    [[nodiscard]] MailStore& mails() { return inbox_.mails(); }

    // The base address handed out as urlWS when the config names none.
    void SetBaseUrl(std::string url) { context_.SetBaseUrl(std::move(url)); }
    [[nodiscard]] std::string baseUrl() const { return context_.baseUrl(); }
    [[nodiscard]] const ServiceConfig& config() const { return context_.config(); }
    [[nodiscard]] ProfileStore& store() { return context_.store(); }
    [[nodiscard]] ClubStore& clubs() { return clubs_.clubs(); }

    // "yyyy-MM-dd HH:mm:ss" of the server clock (UTC).
    [[nodiscard]] static std::string NowText() { return ServiceContext::NowText(); }

  private:
    WebService(ServiceConfig config, std::string_view passphrase, std::unique_ptr<ProfileStore> store);

    ServiceContext context_;
    VersionServices versions_;
    ProfileServices profiles_;
    LeagueServices leagues_;
    ShopServices shop_;
    ClubServices clubs_;
    RankingServices rankings_;
    FriendServices friends_;
    InboxServices inbox_;
    ServiceTable table_;
};

}  // namespace webservice
