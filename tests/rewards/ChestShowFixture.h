// The chest show on the tiny game: the menu's UI with its chest camera, the ads director whose videos a
// test decides, a chest table whose every type gives the same contents, and helpers that run the show on
// the manual clock the way a player taps through it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/EventsManager.h"
#include "engine/audio/AudioSystem.h"
#include "menu/MenuDirector.h"
#include "rewards/ChestController.h"
#include "rewards/ChestModelAnimator.h"
#include "rewards/PanelOpenChest.h"
#include "shop/AdsDirector.h"
#include "tests/support/RewardsFixture.h"
#include "tests/support/ScriptedAds.h"

namespace rewards_test {

class ChestShowTest : public RewardsTest {
  protected:
    static constexpr double kFrame = 1.0 / 30.0;

    void SetUp() override {
        RewardsTest::SetUp();
        MakeMenuUi(1080, 1920);
        auto* menuGo = engine::GameObject::Create("Menu", uiRoot);
        menu = menuGo->AddComponent<MenuDirector>();
        menu->cameraChest = engine::GameObject::Create("CameraChest", uiRoot);
        adSdk = engine->AddSystem<testing_support::ScriptedAds>();
        ads = gameManager->gameObject()->AddComponent<AdsDirector>();
        adSdk->onShow = [this](Structs::VideoType type, std::function<void(bool)> done) {
            videos.push_back(type);
            done(videoRewarded);
        };
        EventsManager::OnFinishOpenChest.Add(this, "finished", [this] { ++finished; });
        Frame();
    }

    PanelOpenChest* Show(Structs::ChestType type, int32_t arena = 0) {
        PanelOpenChest* show = PanelOpenChest::Instance();
        EXPECT_NE(show, nullptr);
        show->ShowChest(type, arena, false);
        return show;
    }

    // Frames until cond holds, at most `seconds` of game time.
    bool RunUntil(const std::function<bool()>& cond, double seconds = 10.0) {
        for (double t = 0.0; t < seconds; t += kFrame) {
            if (cond()) return true;
            Frame(kFrame);
        }
        return cond();
    }
    void Run(double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame) Frame(kFrame);
    }

    // Taps through every card (at the moments a waiting player would) until the result grid is up.
    void TapToTheGrid(PanelOpenChest* show) {
        ASSERT_TRUE(RunUntil([&] {
            if (show->chestOpenState() == Structs::ChestOpenState::FinishShowingCard && show->canTap)
                show->OnNext();
            return show->chestOpenState() == Structs::ChestOpenState::FinishChest;
        }));
    }

    [[nodiscard]] std::vector<std::string> Sounds() const {
        auto* audio = engine->GetSystem<engine::AudioSystem>();
        return audio && audio->recorder() ? audio->recorder()->PostedNames() : std::vector<std::string>{};
    }
    [[nodiscard]] std::vector<std::string> Triggers(PanelOpenChest* show) const {
        return show->chest && show->chest->animator ? show->chest->animator->triggers()
                                                    : std::vector<std::string>{};
    }

    MenuDirector* menu = nullptr;
    AdsDirector* ads = nullptr;
    testing_support::ScriptedAds* adSdk = nullptr;
    std::vector<Structs::VideoType> videos;
    bool videoRewarded = true;
    int finished = 0;
};

}  // namespace rewards_test
