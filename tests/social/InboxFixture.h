// The menu against the local web service: the menu session of the menu tests, the service in this
// process with one player of its own, the version record pointing at it, the rescue list and a counting
// wait overlay. Mails are sent through the service's mail table and reach the profile as its answer
// carries them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CryptManager.h"
#include "core/GameVersionManager.h"
#include "core/MailsManager.h"
#include "platform/Json.h"
#include "platform/Paths.h"
#include "services/webservice/EmbeddedServer.h"
#include "services/webservice/MailStore.h"
#include "services/webservice/WebService.h"
#include "shop/RescuePurchase.h"
#include "tests/ui/MenuFixture.h"

namespace inbox_test {

class InboxTest : public menu_test::MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        platform::DataFolder::SetDataFolder(folder.path());
        webservice::ServiceConfig config;
        config.passphrase = CryptManager::password();
        config.gameDataFile = std::string(KICKVALE_DATA_DIR) + "/gamedata/Info.json";
        auto started = webservice::EmbeddedServer::Start(config);
        ASSERT_TRUE(started.Ok()) << started.Error();
        server = std::move(started).Value();
        // The shop's daily section is not due a renewal in these runs.
        auto id = server->service().store().CreatePlayer(
            platform::Json{{"guid", "GUIDINBOX001"}, {"auto_refresh_shop", "2099-01-01 00:00:00"}});
        ASSERT_TRUE(id.Ok());
        playerId = id.Value();
        player->idplayers = static_cast<int32_t>(playerId);
        version = gm->gameObject()->AddComponent<GameVersionManager>();
        version->urlWS = server->baseUrl();
        rescue = gm->gameObject()->AddComponent<RescuePurchase>();
        PlayerManager::hooks.showWaitOverlay = [this] { ++overlayShown; };
        PlayerManager::hooks.hideWaitOverlay = [this] { ++overlayHidden; };
        WebRequestDirector::SetHooks(
            {[] {}, [] {}, [this](const std::string& code) { disconnections.push_back(code); }});
        Frame(menu_test::kFrame);
    }
    void TearDown() override {
        MenuTest::TearDown();
        server.reset();
        platform::DataFolder::SetDataFolder({});
    }

    // A mail sent to the player by the service, and the profile's list as the service now answers it.
    int64_t Send(int32_t type, int32_t idType, int32_t amount, const std::string& title = "A gift") {
        webservice::MailStore::Mail mail;
        mail.idPlayer = playerId;
        mail.title = title;
        mail.text = "From the team";
        mail.type = type;
        mail.idType = idType;
        mail.amount = amount;
        auto id = server->service().mails().AddMail(mail);
        EXPECT_TRUE(id.Ok());
        ReceiveMails();
        return id.Ok() ? id.Value() : 0;
    }
    void ReceiveMails() {
        auto mails = server->service().mails().Unclaimed(playerId);
        ASSERT_TRUE(mails.Ok());
        ASSERT_TRUE(platform::Read(webservice::MailStore::ToProfileJson(mails.Value()), "listMails",
                                   player->mailsManager.listMails));
    }
    [[nodiscard]] size_t UnclaimedOnService() {
        auto mails = server->service().mails().Unclaimed(playerId);
        return mails.Ok() ? mails.Value().size() : 999;
    }
    std::vector<RescuePurchase::ShopContent> Rescued() {
        rescue->ReadListContent();
        return rescue->currentListContent;
    }

    std::unique_ptr<webservice::EmbeddedServer> server;
    int64_t playerId = 0;
    GameVersionManager* version = nullptr;
    RescuePurchase* rescue = nullptr;
    int overlayShown = 0;
    int overlayHidden = 0;
    std::vector<std::string> disconnections;
};

}  // namespace inbox_test
