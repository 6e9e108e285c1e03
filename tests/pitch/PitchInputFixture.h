// The test pitch with what the aim input needs around it: tweens, the match's aim arrow, the bot
// controller (for the aim assist), a main camera, and optionally a player profile with its match counts.
#pragma once

#include <memory>
#include <string>

#include "bot/IABehaviour.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/tween/TweenSystem.h"
#include "pitch/ArrowCap.h"
#include "pitch/CapDirection.h"
#include "pitch/FXManager.h"
#include "platform/Preferences.h"
#include "tests/support/TestPitch.h"
#include "tutorial/TutorialGameDirector.h"

namespace pitch_test {

class PitchInputTest : public testing_support::TestPitch {
  protected:
    static constexpr int kPhaseStarted = 1;
    static constexpr int kPhaseUpdated = 2;
    static constexpr int kPhaseEnded = 3;

    void SetUp() override {
        TestPitch::SetUp();
        engine::GameObject* cameraObject = engine::GameObject::Create("MainCamera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(CapDirection::kCameraSizeNormal);
        scene->mainCamera = camera;
        arrow = ArrowCap::Create();
        scene->arrowCap = arrow;
        bot = scene->gameObject()->AddComponent<IABehaviour>();
        scene->iaController = bot;
        for (CapController* cap : AllCaps()) cap->capDirection->Setup();
    }
    void TearDown() override {
        TestPitch::TearDown();
        prefs.reset();
        folder.reset();
    }

    // A game manager with a profile that has completed `total` matches and won `wins`.
    void MakeProfile(int32_t total, int32_t wins) {
        folder = std::make_unique<testing_support::TempFolder>();
        prefs = std::make_unique<platform::Preferences>(folder->path() + "/prefs.db");
        platform::Preferences::SetCurrent(prefs.get());
        engine::GameObject* gmObject = engine::GameObject::Create("GameManagerTest");
        gm = gmObject->AddComponent<GameManager>();
        // An inactive holder: the profile never starts its save tick here.
        engine::GameObject* holder = engine::GameObject::Create("Profile", gmObject);
        holder->SetActive(false);
        profile = holder->AddComponent<PlayerManager>();
        profile->pStats_total_matches(total);
        profile->stats_matchs_wins = wins;
        gm->playerManager = profile;
        gm->gameDirector = director;
        gm->networkDirector = network;
    }

    // Runs the phases of an aim on a cap as the finger would: Started, one Updated per point, Ended.
    static void Aim(CapController* cap, engine::Vector2 start, engine::Vector2 end, bool release = true) {
        cap->capDirection->DoManagerDirection(kPhaseStarted, start, start, true);
        cap->capDirection->DoManagerDirection(kPhaseUpdated, start, end, true);
        if (release) cap->capDirection->DoManagerDirection(kPhaseEnded, start, end, true);
    }
    static engine::DragGesture Drag(CapController* cap, int phase, engine::Vector2 start,
                                    engine::Vector2 pos) {
        engine::DragGesture g;
        g.phase = static_cast<engine::GesturePhase>(phase);
        g.startPosition = start;
        g.position = pos;
        g.selection = cap->gameObject();
        return g;
    }
    // The middle of the screen: outside both edge bands.
    engine::Vector2 Middle() const {
        return {static_cast<float>(engine->screenWidth()) / 2.0f,
                static_cast<float>(engine->screenHeight()) / 2.0f};
    }
    float MaxForce() const {
        return static_cast<float>(data->gameplayStat.maxRangeShoot - data->gameplayStat.minRangeShoot);
    }

    engine::Camera* camera = nullptr;
    ArrowCap* arrow = nullptr;
    IABehaviour* bot = nullptr;
    GameManager* gm = nullptr;
    PlayerManager* profile = nullptr;
    std::unique_ptr<testing_support::TempFolder> folder;
    std::unique_ptr<platform::Preferences> prefs;
};

}  // namespace pitch_test
