// A fresh engine with the UI, tween and audio modules and a game manager (whose component runs the
// panels' scripted steps) for each test of the panel framework. Frames are 50 ms of game time.
#pragma once

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/PanelTransitions.h"
#include "core/UpdateManager.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "menu/MenuDirector.h"
#include "tests/support/GameCoreFixture.h"

namespace panels_test {

inline constexpr double kFrame = 0.05;

class PanelTest : public GameCoreTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        ui = engine->AddSystem<engine::UISystem>();
        engine->AddSystem<engine::TweenSystem>();
        audio = engine->AddSystem<engine::AudioSystem>();
        engine::GameObject* managerObject = engine::GameObject::Create("GameManager");
        gm = managerObject->AddComponent<GameManager>();
        managerObject->AddComponent<UpdateManager>();
    }
    // Steps whole frames until `seconds` of game time have passed since the test began.
    void RunTo(double seconds) {
        while (elapsed + kFrame / 2 < seconds) {
            Frame(kFrame);
            elapsed += kFrame;
        }
    }

    // A panel object with a UI panel under parent (or at the scene root) and a panel base of type T.
    template <class T = PanelTransitions>
    T* MakePanel(PanelTransitions::TypeTransitions type, float fadeTime = 0.3f,
                 engine::GameObject* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create("Panel", parent);
        auto* uiPanel = go->AddComponent<engine::UIPanel>();
        auto* p = go->AddComponent<T>();
        p->panel = uiPanel;
        p->type = type;
        p->FadeTime = fadeTime;
        return p;
    }

    double elapsed = 0.0;
    engine::UISystem* ui = nullptr;
    engine::AudioSystem* audio = nullptr;
    GameManager* gm = nullptr;
};

// The 360 x 640 portrait screen the golden images of the menu's screens are taken on.
inline engine::EngineConfig PortraitScreen() {
    engine::EngineConfig c;
    c.screenWidth = 360;
    c.screenHeight = 640;
    return c;
}

// A portrait UI root (1280 virtual pixels high) with the menu's UI camera, which a menu director names;
// returns the camera.
inline engine::GameObject* MakeMenuCamera() {
    engine::GameObject* rootGo = engine::GameObject::Create("UI Root");
    rootGo->AddComponent<engine::UIRoot>()->manualHeight = 1280;
    engine::GameObject* camera = engine::GameObject::Create("Camera", rootGo);
    camera->AddComponent<engine::UIPanel>();
    engine::GameObject::Create("MenuDirector")->AddComponent<MenuDirector>()->cameraUI = camera;
    return camera;
}

}  // namespace panels_test
