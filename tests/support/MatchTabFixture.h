// The match tab on the tiny chest game: the menu scene "1-Menu" loaded (not yet set up) with its match tab,
// chest info popup, notice and fly-in display, the match director, the room client, the notification
// service and an ads director whose videos a test answers. The server clock is the version
// manager's, set by each test and moved only by the test.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/CryptManager.h"
#include "core/GameVersionManager.h"
#include "core/PersistentDataObject.h"
#include "core/UpdateManager.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIResources.h"
#include "engine/window/EngineModules.h"
#include "match/GameDirector.h"
#include "match/NetworkDirector.h"
#include "menu/MenuDirector.h"
#include "menu/MenuScene.h"
#include "menu/PanelMatch.h"
#include "menu/PanelMenu.h"
#include "menu/PanelScreens.h"
#include "platform/LocalNotifications.h"
#include "rewards/ChestSlot.h"
#include "rewards/PanelInfoChest.h"
#include "rewards/PanelShowResources.h"
#include "shop/AdsDirector.h"
#include "shop/MobileNotificationsManager.h"
#include "tests/support/RewardsFixture.h"
#include "tests/support/ScriptedAds.h"
#include "ui/AndroidBack.h"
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
    static constexpr double kFrame = 1.0 / 30.0;

    // The menu's upright screen: 540 x 960 pixels for its 720 x 1280 units.
    engine::EngineConfig Config() override {
        engine::EngineConfig c;
        c.screenWidth = 540;
        c.screenHeight = 960;
        return c;
    }
    // A test that draws has a headless window.
    virtual bool Draws() const { return false; }

    void SetUp() override {
        RewardsTest::SetUp();
        engine::WindowOptions window;
        window.headless = true;
        engine::InstallEngineModules(*engine, Draws() ? &window : nullptr);
        engine::UIResources::LoadAll(std::string(KICKVALE_DATA_DIR) + "/ui");
        engine::AudioSystem::Current()->LoadBanks(std::string(KICKVALE_DATA_DIR) + "/audio");
        version->currentTime = Noon();
        // The shop's daily section renews itself only when a test makes it due.
        player->autoRefreshShop = Noon() + std::chrono::hours(24);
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
        store = managers->AddComponent<PersistentDataObject>();
        director = managers->AddComponent<GameDirector>();
        network = managers->AddComponent<NetworkDirector>();
        managers->AddComponent<MobileNotificationsManager>();
        managers->AddComponent<AndroidBack>();
        adSdk = engine->AddSystem<testing_support::ScriptedAds>();
        ads = managers->AddComponent<AdsDirector>();
        adSdk->onShow = [this](Structs::VideoType type, std::function<void(bool)> done) {
            videos.push_back(type);
            pendingVideos.push_back(std::move(done));
        };
        Frame();
        store->InitParameters();

        // The menu scene, loaded as the loading routine loads it; tests set it up when their profile is
        // ready.
        RegisterMenuScene();
        engine::SceneManager::LoadSceneAsync(kMenuScene);
        for (int i = 0; i < 3; ++i) Frame();
        menu = MenuDirector::Instance();
        ASSERT_NE(menu, nullptr);
        tab = menu->panelMenu->panelScreens->panelMatch.get();
        infoChest = menu->panelMenu->panelInfoChest.get();
        ASSERT_NE(tab, nullptr);
        ASSERT_NE(infoChest, nullptr);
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
        Frame();  // the ads director ends a closed video at the next frame
    }

    [[nodiscard]] bool Shown(const engine::Ref<engine::GameObject>& go) const {
        return go && go->activeSelf();
    }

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

    PersistentDataObject* store = nullptr;
    MenuDirector* menu = nullptr;
    PanelMatch* tab = nullptr;
    PanelInfoChest* infoChest = nullptr;
    GameDirector* director = nullptr;
    NetworkDirector* network = nullptr;
    AdsDirector* ads = nullptr;
    testing_support::ScriptedAds* adSdk = nullptr;
    std::vector<Structs::VideoType> videos;
    std::vector<std::function<void(bool)>> pendingVideos;
};

}  // namespace match_tab_test
