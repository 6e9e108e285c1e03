// The match tab on the tiny chest game: the menu's UI (720 x 1280) with its notice, fly-in display and
// chest info popup, the tab's page with its four chest slots, the match director, the room client, the
// notification service and an ads director whose videos a test answers. The server clock is the version
// manager's, set by each test and moved only by the test.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/CryptManager.h"
#include "core/GameVersionManager.h"
#include "core/UpdateManager.h"
#include "match/GameDirector.h"
#include "match/NetworkDirector.h"
#include "match/PanelMatch.h"
#include "engine/ui/UILabel.h"
#include "platform/LocalNotifications.h"
#include "rewards/ChestSlot.h"
#include "rewards/PanelInfoChest.h"
#include "rewards/PanelShowResources.h"
#include "shop/AdsDirector.h"
#include "shop/MobileNotificationsManager.h"
#include "tests/rewards/RewardsFixture.h"
#include "ui/AndroidBack.h"
#include "ui/MenuDirector.h"
#include "ui/PanelInfoText.h"

namespace match_tab_test {

using State = Structs::ChestState;
using Type = Structs::ChestType;
using DateTime = std::chrono::system_clock::time_point;
using namespace std::chrono_literals;

// 2026-03-02 10:00:00 UTC.
inline DateTime Noon() {
    return std::chrono::sys_days{std::chrono::year{2026} / 3 / 2} + 10h;
}

class MatchTabTest : public rewards_test::RewardsTest {
  protected:
    void SetUp() override {
        RewardsTest::SetUp();
        MakeMenuUi(720, 1280);
        version->currentTime = Noon();
        // Unlock hours by chest type, Free .. Legendary.
        const int hours[] = {0, 3, 8, 0, 12, 12, 24, 0, 24};
        ChestsManager::ChestData contents;
        contents.gold = {true, 40, 60};
        contents.cards.commons.amount = 6;
        contents.cards.rares.amount = 2;
        SetAllChests(contents);
        for (int t = 0; t < 9; ++t) chests->chests[static_cast<size_t>(t)].hours = hours[t];

        auto* managers = gameManager->gameObject();
        managers->AddComponent<UpdateManager>();
        director = managers->AddComponent<GameDirector>();
        network = managers->AddComponent<NetworkDirector>();
        managers->AddComponent<MobileNotificationsManager>();
        managers->AddComponent<AndroidBack>();
        ads = managers->AddComponent<AdsDirector>();
        ads->rewardedVideo = [this](Structs::VideoType type, std::function<void(bool)> done) {
            videos.push_back(type);
            pendingVideos.push_back(std::move(done));
        };

        auto* menuGo = engine::GameObject::Create("Menu", uiRoot);
        menu = menuGo->AddComponent<MenuDirector>();
        engine::GameObject* camera = engine::GameObject::Create("CameraUI", uiRoot);
        menu->cameraUI = camera;
        menu->cameraChest = engine::GameObject::Create("CameraChest", uiRoot);
        menu->panelInfoText = PanelInfoText::Create(camera, 60);
        menu->panelShowResources = PanelShowResources::Build(camera, 50);
        infoChest = PanelInfoChest::Build(camera, 40);
        PanelInfoChest::OfMenu(infoChest);

        engine::GameObject* page = engine::GameObject::Create("ContainerMatch", camera);
        tab = page->AddComponent<PanelMatch>();
        PanelMatch::BuildPage(page, tab);
        Frame();
    }

    ChestSlot& Slot(int32_t i) { return *tab->listChestSlots[static_cast<size_t>(i)]; }

    // Puts a chest into slot i of the profile.
    void PutChest(int32_t i, State state, Type type, DateTime time = {}, int32_t ad = 1, int32_t arena = 0) {
        PlayerManager::ChestSlotFields fields = player->ChestSlotAt(i);
        *fields.state = static_cast<int32_t>(state);
        *fields.type = static_cast<int32_t>(type);
        *fields.arena = arena;
        *fields.ad = ad;
        player->SetChestSlotTime(i, time);
    }

    void SetNow(DateTime now) { version->currentTime = now; }
    void Advance(std::chrono::seconds by) { version->currentTime += by; }

    // The pooled save fields, by key.
    [[nodiscard]] bool Pooled(const std::string& key) const { return PoolValue(key) != "<none>"; }

    [[nodiscard]] const platform::LocalNotification* Pending(const std::string& title = "Kickvale") const {
        for (const platform::LocalNotification& n : platform::LocalNotifications::Current().pending())
            if (n.title == title) return &n;
        return nullptr;
    }

    // Answers the oldest video still waiting.
    void AnswerVideo(bool rewarded) {
        ASSERT_FALSE(pendingVideos.empty());
        auto done = std::move(pendingVideos.front());
        pendingVideos.erase(pendingVideos.begin());
        done(rewarded);
    }

    [[nodiscard]] bool Shown(const engine::Ref<engine::GameObject>& go) const { return go && go->activeSelf(); }

    // The profile as last written to the device (a save of a profile without a player id).
    [[nodiscard]] platform::Json StoredProfile() const {
        auto plain = CryptManager::DecryptString(prefs->GetString(PlayerManager::kKeyPlayerData));
        if (!plain) return {};
        auto parsed = platform::ParseJson(plain.Value());
        return parsed ? parsed.Value() : platform::Json{};
    }

    [[nodiscard]] std::string NoticeText() const {
        engine::UILabel* label = menu->panelInfoText ? menu->panelInfoText->labText.get() : nullptr;
        return label ? label->text() : std::string();
    }

    MenuDirector* menu = nullptr;
    PanelMatch* tab = nullptr;
    PanelInfoChest* infoChest = nullptr;
    GameDirector* director = nullptr;
    NetworkDirector* network = nullptr;
    AdsDirector* ads = nullptr;
    std::vector<Structs::VideoType> videos;
    std::vector<std::function<void(bool)>> pendingVideos;
};

}  // namespace match_tab_test
