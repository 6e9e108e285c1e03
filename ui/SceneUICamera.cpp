/*
 * Matches the active scene's name against three known scenes and writes the camera through the
 * reference only when the director that holds it exists. A caller can therefore be told Menu,
 * Loading or Tutorial while its reference still holds the camera chosen earlier. With no active
 * scene the result is Other and the reference is left alone.
 */
#include "ui/SceneUICamera.h"

#include <string>

#include "core/GameManager.h"
#include "core/SplashDirector.h"
#include "engine/Scene.h"
#include "menu/MenuDirector.h"
#include "rewards/PanelOpenChest.h"
#include "tutorial/TutorialGameDirector.h"

SceneUICamera::Kind SceneUICamera::Choose(engine::Ref<engine::GameObject>& camera) {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    const std::string name = scene ? scene->name() : std::string();
    GameManager* gm = GameManager::Instance();
    if (name == kMenuScene) {
        MenuDirector* menu = MenuDirector::Instance();
        PanelOpenChest* chest = PanelOpenChest::Instance();
        if (chest && chest->isShowing) {
            if (menu) camera = menu->cameraChest;
            return Kind::MenuChest;
        }
        if (menu) camera = menu->cameraUI;
        return Kind::Menu;
    }
    if (name == kLoadingScene) {
        if (gm && gm->splashDirector) camera = gm->splashDirector->cameraUI;
        return Kind::Loading;
    }
    if (name == kTutorialScene) {
        if (gm && gm->tutorialGameDirector) camera = gm->tutorialGameDirector->cameraUI;
        return Kind::Tutorial;
    }
    return Kind::Other;
}
