/*
 * Runs the boot scene: it builds the loading bar and the permissions panel, starts analytics and
 * then moves on to the loading scene. Create wires the objects together, Start prepares them and
 * calls InitSystems, and the OnInit event leads through OnFirebaseInit to LoadNewScene. The
 * permission methods end in the same routine, so loading_ guards against a second load.
 */
#include "shop/PermissionsManager.h"

#include "core/FirebaseManager.h"
#include "core/GameManager.h"
#include "core/PersistentDataObject.h"
#include "core/ScreenParts.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "shop/PanelPermissions.h"

namespace {

constexpr engine::UIBasicSprite::Type Sliced = engine::UIBasicSprite::Type::Sliced;

void Clickable(engine::UISprite* sprite, PanelPermissions* panel, void (PanelPermissions::*press)()) {
    sprite->gameObject()->AddComponent<engine::UIBoxCollider>();
    sprite->gameObject()->AddComponent<engine::UIButton>()->onClick.Add(panel, press);
}

}  // namespace

PermissionsManager* PermissionsManager::Create() {
    engine::GameObject* rootGo = engine::GameObject::Create("PermissionsManager");
    auto* root = rootGo->AddComponent<engine::UIRoot>();
    root->manualWidth = ScreenParts::kScreenWidth;
    root->manualHeight = ScreenParts::kScreenHeight;
    rootGo->AddComponent<engine::UIPanel>();
    const ScreenParts::ProgressBar progressBar = ScreenParts::LoadingBar(rootGo, 1);

    engine::GameObject* panelGo = engine::GameObject::Create("PanelPermissions", rootGo);
    auto* uiPanel = panelGo->AddComponent<engine::UIPanel>();
    uiPanel->depth(10);
    ScreenParts::Sprite(panelGo, "Back", "Common", "Panel", 680, 580, {0, 0, 0}, 0, Sliced);
    auto* panel = panelGo->AddComponent<PanelPermissions>();
    panel->panel = uiPanel;
    panel->labTitle = ScreenParts::Label(panelGo, "LabelTitle", 620, 60, {0, 215, 0}, 40, 1, false);
    panel->labInfo = ScreenParts::Label(panelGo, "LabelInfo", 620, 260, {0, 30, 0}, 26, 1, false);
    Clickable(ScreenParts::Sprite(panelGo, "ButtonSettings", "Common", "Button", 290, 80, {-155, -205, 0}, 1,
                                  Sliced),
              panel, &PanelPermissions::GoSettings);
    // The label is a sibling of the button's sprite, not its child, so both positions have to be
    // changed together.
    panel->labSettings = ScreenParts::Label(panelGo, "LabelSettings", 270, 60, {-155, -205, 0}, 26, 2, false);
    Clickable(ScreenParts::Sprite(panelGo, "ButtonAccept", "Common", "ButtonGreen", 290, 80, {155, -205, 0},
                                  1, Sliced),
              panel, &PanelPermissions::CheckPermision);
    panel->labAccept = ScreenParts::Label(panelGo, "LabelAccept", 270, 60, {155, -205, 0}, 26, 2, false);

    auto* manager = rootGo->AddComponent<PermissionsManager>();
    manager->progress = progressBar.bar;
    manager->labProgress = progressBar.label;
    manager->panelPermissions = panel;
    manager->mRoot = root;
    panel->permissionsManager = manager;
    return manager;
}

PermissionsManager::PermissionsManager() {
    // Registered under a string, so renaming the method does not change the name it is requested
    // by.
    DefineOperation("RequestPermission", [this] { RequestPermission(); });
}

void PermissionsManager::Start() {
    GameManager* gm = GameManager::Instance();
    if (gm) {
        gm->ActiveLanguage();
        gm->UpdateRatio();
        if (mRoot) {
            // Exactly one of the two is set, which makes the root fit either the width or the
            // height. UpdateRatio has to run first, as isNormalRatio is read here.
            mRoot->fitWidth = !gm->isNormalRatio;
            mRoot->fitHeight = gm->isNormalRatio;
        }
    }
    if (panelPermissions) panelPermissions->FillTranslates();
    if (progress) progress->value(0.0f);
    if (labProgress) labProgress->text("0%");
    if (panelPermissions) panelPermissions->Hide(true, 0.0f);
    InitSystems();
}

// OnInit is static and outlives this object, so a handler left in it would point at a destroyed
// manager.
void PermissionsManager::OnDestroy() {
    FirebaseManager::OnInit.Remove(this, &PermissionsManager::OnFirebaseInit);
}

// Returns false only when there is no analytics wrapper, and leaves started_ unset then, so a
// later call can try again. Once started, further calls return true without adding the handler
// twice.
bool PermissionsManager::InitSystems() {
    FirebaseManager* firebase = FirebaseManager::instance;
    if (!firebase) {
        engine::Log::Error("PermissionsManager.InitSystems: there is no analytics wrapper in the boot scene");
        return false;
    }
    if (started_) return true;
    started_ = true;
    // Added before Init, so the event is not missed if Init raises it at once.
    FirebaseManager::OnInit.Add(this, &PermissionsManager::OnFirebaseInit);
    firebase->Init();
    return true;
}

// The completed flag is ignored on purpose of flow: failed analytics, or a missing parameter
// store, must not keep the player in the boot scene.
void PermissionsManager::OnFirebaseInit(engine::Object* /*sender*/, bool /*completed*/) {
    if (PersistentDataObject* store = PersistentDataObject::instance) {
        store->InitParameters();
    } else {
        engine::Log::Error("PermissionsManager: there is no analytics parameter store to initialise");
    }
    StartRoutine(LoadNewScene());
}

// An unregistered scene leaves loading_ false, so a later request can try again. The flag is set
// before the load begins and before the first wait, so a routine started meanwhile ends at once.
engine::Routine PermissionsManager::LoadNewScene() {
    if (loading_) co_return;
    if (!engine::SceneManager::HasScene(kLoadingScene)) {
        engine::Log::Warning(std::string("PermissionsManager: the loading scene \"") + kLoadingScene +
                             "\" is not registered; the boot scene stays");
        co_return;
    }
    loading_ = true;
    // The load replaces this scene, and this routine with it.
    std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(kLoadingScene);
    while (!load->isDone() && load->progress() < 0.9f) co_await engine::NextFrame();
}

// Asks for nothing itself and goes straight on to the loading scene; repeated calls are absorbed
// by loading_.
void PermissionsManager::CheckPermissions() {
    StartRoutine(LoadNewScene());
}

void PermissionsManager::RequestPermission() {
    // Granted, denied or never to be asked again: the game goes on.
    StartRoutine(LoadNewScene());
}
