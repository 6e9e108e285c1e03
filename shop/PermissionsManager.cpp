#include "shop/PermissionsManager.h"

#include "core/FirebaseManager.h"
#include "core/GameManager.h"
#include "core/PersistentDataObject.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "shop/PanelPermissions.h"

namespace {

engine::UILabel* AddLabel(engine::GameObject* parent, const char* name, int w, int h, engine::Vector3 at,
                          int size, int depth) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLocalPosition(at);
    auto* label = go->AddComponent<engine::UILabel>();
    label->SetDimensions(w, h);
    label->fontSize(size);
    label->depth(depth);
    label->alignment(engine::UILabel::Alignment::Center);
    return label;
}

engine::UISprite* AddSprite(engine::GameObject* parent, const char* name, const char* sprite, int w, int h,
                            engine::Vector3 at, int depth, const char* atlas = "Common",
                            engine::UIBasicSprite::Type type = engine::UIBasicSprite::Type::Sliced) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLocalPosition(at);
    auto* s = go->AddComponent<engine::UISprite>();
    s->atlas(engine::UIResources::GetAtlas(atlas));
    s->spriteName(sprite);
    s->type(type);
    s->SetDimensions(w, h);
    s->depth(depth);
    return s;
}

}  // namespace

PermissionsManager* PermissionsManager::Create() {
    engine::GameObject* rootGo = engine::GameObject::Create("PermissionsManager");
    auto* root = rootGo->AddComponent<engine::UIRoot>();
    rootGo->AddComponent<engine::UIPanel>();
    AddSprite(rootGo, "ProgressBack", "BarBack", 820, 40, {0, -245, 0}, 1);
    engine::UISprite* fill = AddSprite(rootGo, "ProgressFill", "ProgressFill", 812, 32, {0, -245, 0}, 2,
                                       "Loading", engine::UIBasicSprite::Type::Filled);
    auto* bar = fill->gameObject()->AddComponent<engine::UIProgressBar>();
    bar->foregroundWidget = fill;
    engine::UILabel* percent = AddLabel(rootGo, "LabelProgress", 200, 36, {0, -245, 0}, 26, 3);

    engine::GameObject* panelGo = engine::GameObject::Create("PanelPermissions", rootGo);
    auto* uiPanel = panelGo->AddComponent<engine::UIPanel>();
    uiPanel->depth(10);
    AddSprite(panelGo, "Back", "Panel", 900, 460, {0, 0, 0}, 0);
    auto* panel = panelGo->AddComponent<PanelPermissions>();
    panel->panel = uiPanel;
    panel->labTitle = AddLabel(panelGo, "LabelTitle", 800, 60, {0, 170, 0}, 40, 1);
    panel->labInfo = AddLabel(panelGo, "LabelInfo", 800, 200, {0, 20, 0}, 26, 1);
    AddSprite(panelGo, "ButtonSettings", "Button", 320, 80, {-200, -160, 0}, 1);
    panel->labSettings = AddLabel(panelGo, "LabelSettings", 300, 60, {-200, -160, 0}, 26, 2);
    AddSprite(panelGo, "ButtonAccept", "ButtonGreen", 320, 80, {200, -160, 0}, 1);
    panel->labAccept = AddLabel(panelGo, "LabelAccept", 300, 60, {200, -160, 0}, 26, 2);

    auto* manager = rootGo->AddComponent<PermissionsManager>();
    manager->progress = bar;
    manager->labProgress = percent;
    manager->panelPermissions = panel;
    manager->mRoot = root;
    panel->permissionsManager = manager;
    return manager;
}

PermissionsManager::PermissionsManager() {
    DefineOperation("RequestPermission", [this] { RequestPermission(); });
}

void PermissionsManager::Start() {
    GameManager* gm = GameManager::Instance();
    if (gm) {
        gm->ActiveLanguage();
        gm->UpdateRatio();
        if (mRoot) {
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

void PermissionsManager::OnDestroy() {
    FirebaseManager::OnInit.Remove(this, &PermissionsManager::OnFirebaseInit);
}

bool PermissionsManager::InitSystems() {
    FirebaseManager* firebase = FirebaseManager::instance;
    if (!firebase) {
        engine::Log::Error("PermissionsManager.InitSystems: there is no analytics wrapper in the boot scene");
        return false;
    }
    if (started_) return true;
    started_ = true;
    FirebaseManager::OnInit.Add(this, &PermissionsManager::OnFirebaseInit);
    firebase->Init();
    return true;
}

void PermissionsManager::OnFirebaseInit(engine::Object* /*sender*/, bool /*completed*/) {
    if (PersistentDataObject* store = PersistentDataObject::instance) {
        store->InitParameters();
    } else {
        engine::Log::Error("PermissionsManager: there is no analytics parameter store to initialise");
    }
    StartRoutine(LoadNewScene());
}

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

void PermissionsManager::CheckPermissions() {
    StartRoutine(LoadNewScene());
}

void PermissionsManager::RequestPermission() {
    // Granted, denied or never to be asked again: the game goes on.
    StartRoutine(LoadNewScene());
}
