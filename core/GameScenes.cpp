#include "core/GameScenes.h"

#include "core/AnalyticsManager.h"
#include "core/AntiSploitBackground.h"
#include "core/AssetBundleDirector.h"
#include "core/EventSenderPlus.h"
#include "core/FirebaseManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/GeoDataManager.h"
#include "core/ItCanOnlyBeOne.h"
#include "core/PersistentDataObject.h"
#include "core/PlayerManager.h"
#include "core/RecoverPlayerDirector.h"
#include "core/RemoteConfigDefault.h"
#include "core/ServiceHooks.h"
#include "core/SplashDirector.h"
#include "core/StartupHooks.h"
#include "core/UpdateManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace {

// How long the loading screen shows before the loading goes on.
constexpr float kTimeSplash = 0.2f;

engine::UISprite* AddSprite(engine::GameObject* parent, const char* name, const char* atlas,
                            const char* sprite, int w, int h, engine::Vector3 at, int depth,
                            engine::UIBasicSprite::Type type = engine::UIBasicSprite::Type::Simple) {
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

engine::UILabel* AddLabel(engine::GameObject* parent, const char* name, int w, int h, engine::Vector3 at,
                          int size, int depth) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLocalPosition(at);
    auto* label = go->AddComponent<engine::UILabel>();
    label->SetDimensions(w, h);
    label->fontSize(size);
    label->depth(depth);
    label->overflowMethod(engine::UILabel::Overflow::ShrinkContent);
    label->alignment(engine::UILabel::Alignment::Center);
    label->effectStyle(engine::UILabel::Effect::Outline);
    label->effectColor(engine::Color::FromBytes(10, 30, 15));
    return label;
}

// The loading screen: the pitch as background, the game's name over a ball between two caps, the tip,
// the progress bar with its percentage and the version.
void BuildLoadingScene(engine::Scene&) {
    engine::GameObject* rootGo = engine::GameObject::Create("SplashScreen");
    auto* root = rootGo->AddComponent<engine::UIRoot>();
    auto* panel = rootGo->AddComponent<engine::UIPanel>();

    // Quads inside the screen: the software renderer maps textures wrongly on ones that cross its edge.
    AddSprite(rootGo, "Background", "Common", "Pitch", 1280, 720, {0, 0, 0}, 0);
    AddSprite(rootGo, "CentreCircle", "Loading", "CentreCircle", 330, 330, {0, 35, 0}, 1);
    AddSprite(rootGo, "CentreInside", "Loading", "CentreInside", 318, 318, {0, 35, 0}, 2);
    AddSprite(rootGo, "CapHome", "Loading", "CapHome", 120, 120, {-190, 35, 0}, 3);
    AddSprite(rootGo, "CapAway", "Loading", "CapAway", 120, 120, {190, 35, 0}, 3);
    AddSprite(rootGo, "Ball", "Loading", "Ball", 70, 70, {0, 35, 0}, 3);
    engine::UILabel* title = AddLabel(rootGo, "Title", 900, 130, {0, 268, 0}, 110, 4);
    title->text("KICKVALE");
    title->color(engine::Color::FromBytes(255, 224, 90));
    title->effectDistance(engine::Vector2(3, 3));

    engine::UILabel* tip = AddLabel(rootGo, "LabelLoading", 1000, 80, {0, -172, 0}, 30, 4);
    AddSprite(rootGo, "ProgressBack", "Common", "BarBack", 820, 40, {0, -245, 0}, 4,
              engine::UIBasicSprite::Type::Sliced);
    engine::UISprite* fill = AddSprite(rootGo, "ProgressFill", "Loading", "ProgressFill", 812, 32,
                                       {0, -245, 0}, 5, engine::UIBasicSprite::Type::Filled);
    auto* bar = fill->gameObject()->AddComponent<engine::UIProgressBar>();
    bar->foregroundWidget = fill;
    bar->value(0.0f);
    engine::UILabel* percent = AddLabel(rootGo, "LabelProgress", 200, 36, {0, -245, 0}, 26, 6);
    percent->color(engine::Color::FromBytes(255, 255, 255));
    engine::UILabel* versionLabel = AddLabel(rootGo, "LabelVersion", 300, 30, {480, -325, 0}, 20, 4);
    versionLabel->text("v" + engine::Settings::Global().GetString(GameVersionManager::kGameVersionSetting,
                                                                  GameVersionManager::kDefaultGameVersion));

    auto* director = rootGo->AddComponent<SplashDirector>();
    director->panel = panel;
    director->panelLoading = panel;
    director->mRoot = root;
    director->cameraUI = rootGo;
    director->sliderProgress = bar;
    director->labProgress = percent;
    director->labLoading = tip;
    director->labVer = versionLabel;
    director->timeSplash = kTimeSplash;
}

}  // namespace

void RegisterGameScenes() {
    engine::SceneManager::RegisterScene(kBootScene, [](engine::Scene&) {
        engine::GameObject* manager = engine::GameObject::Create("GameManager");
        manager->AddComponent<ItCanOnlyBeOne>();
        manager->AddComponent<GameManager>();
        manager->AddComponent<UpdateManager>();
        manager->AddComponent<FirebaseManager>();
        manager->AddComponent<RemoteConfigDefault>();
        manager->AddComponent<EventSenderPlus>();
        manager->AddComponent<AnalyticsManager>();
        manager->AddComponent<PersistentDataObject>();
        manager->AddComponent<GameVersionManager>();
        manager->AddComponent<GeoDataManager>();
        manager->AddComponent<PlayerManager>();
        manager->AddComponent<GameInfoManager>();
        manager->AddComponent<RecoverPlayerDirector>();
        manager->AddComponent<AntiSploitBackground>();
        for (const auto& [folder, add] : core::Startup().persistentParts) {
            if (add) add(*manager);
        }
        engine::GameObject::Create("AssetBundleDirector")->AddComponent<AssetBundleDirector>();
        const auto& addPermissions = core::Services().addPermissionsManager;
        if (!addPermissions || !addPermissions())
            engine::Log::Error(
                "0-Permissions: the permissions manager is not available; the game does not start");
    });
    engine::SceneManager::RegisterScene(SplashDirector::kLoadingScene, &BuildLoadingScene);
}
