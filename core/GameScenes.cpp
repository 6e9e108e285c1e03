/*
 * Hands the scene manager two builders, one for the boot scene and one for the loading screen;
 * registering creates no objects, since each builder runs when its scene is loaded. The boot
 * builder puts the managers on one object, lets the start-up hooks add their parts, creates the
 * art loader and calls the permissions hook last, so everything exists before the game can start.
 * The loading builder lays out the widgets in code and then passes them to the SplashDirector,
 * which finds none of them by itself here.
 */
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
#include "core/ScreenParts.h"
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
#include "engine/ui/UIRoot.h"

namespace {

// How long the loading screen shows before the loading goes on.
constexpr float kTimeSplash = 0.2f;

// The loading screen: the pitch as background, the game's name over a ball between two caps, the tip,
// the progress bar with its percentage and the version.
void BuildLoadingScene(engine::Scene&) {
    engine::GameObject* rootGo = engine::GameObject::Create("SplashScreen");
    auto* root = rootGo->AddComponent<engine::UIRoot>();
    root->manualWidth = ScreenParts::kScreenWidth;
    root->manualHeight = ScreenParts::kScreenHeight;
    auto* panel = rootGo->AddComponent<engine::UIPanel>();

    // Quads inside the screen: the software renderer maps textures wrongly on ones that cross its edge.
    ScreenParts::Sprite(rootGo, "Background", "Common", "Pitch", ScreenParts::kScreenWidth,
                        ScreenParts::kScreenHeight, {0, 0, 0}, 0);
    // The inner sprite is 12 units smaller and one depth higher than the outer one, so a rim of
    // (330 - 318) / 2 = 6 units of the outer sprite stays uncovered.
    ScreenParts::Sprite(rootGo, "CentreCircle", "Loading", "CentreCircle", 330, 330, {0, 35, 0}, 1);
    ScreenParts::Sprite(rootGo, "CentreInside", "Loading", "CentreInside", 318, 318, {0, 35, 0}, 2);
    // Caps and ball can share depth 3 because they do not overlap: a cap centred at 190 and 120
    // wide begins at 130, while the ball ends at 35.
    ScreenParts::Sprite(rootGo, "CapHome", "Loading", "CapHome", 120, 120, {-190, 35, 0}, 3);
    ScreenParts::Sprite(rootGo, "CapAway", "Loading", "CapAway", 120, 120, {190, 35, 0}, 3);
    ScreenParts::Sprite(rootGo, "Ball", "Loading", "Ball", 70, 70, {0, 35, 0}, 3);
    engine::UILabel* title = ScreenParts::Label(rootGo, "Title", 680, 130, {0, 330, 0}, 110, 4);
    title->text("KICKVALE");
    title->color(engine::Color::FromBytes(255, 224, 90));
    title->effectDistance(engine::Vector2(3, 3));

    engine::UILabel* tip = ScreenParts::Label(rootGo, "LabelLoading", 640, 110, {0, -250, 0}, 30, 4);
    const ScreenParts::ProgressBar progress = ScreenParts::LoadingBar(rootGo, 4);
    engine::UILabel* versionLabel =
        ScreenParts::Label(rootGo, "LabelVersion", 200, 30, {240, -600, 0}, 20, 4);
    // Uses the same setting and default as the request in GameVersionManager::LoadGameVersion, so
    // the screen shows the version the service is asked about, "v1.0.0" when none is set.
    versionLabel->text("v" + engine::Settings::Global().GetString(GameVersionManager::kGameVersionSetting,
                                                                  GameVersionManager::kDefaultGameVersion));

    // The fields are filled after AddComponent returns, so code that runs inside AddComponent
    // still sees them unset.
    auto* director = rootGo->AddComponent<SplashDirector>();
    // One panel fills both roles, so a change made through either field affects the whole loading
    // screen.
    director->panel = panel;
    director->panelLoading = panel;
    director->mRoot = root;
    director->cameraUI = rootGo;
    director->sliderProgress = progress.bar;
    director->labProgress = progress.label;
    director->labLoading = tip;
    director->labVer = versionLabel;
    director->timeSplash = kTimeSplash;
}

}  // namespace

void RegisterGameScenes() {
    engine::SceneManager::RegisterScene(kBootScene, [](engine::Scene&) {
        engine::GameObject* manager = engine::GameObject::Create("GameManager");
        manager->AddComponent<ItCanOnlyBeOne>();
        // The managers below store themselves in GameManager::Instance() in their Start and
        // silently skip that step when it is null, so the game manager has to be there first.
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
        // Each part receives the object with all the components above already attached; entries
        // without a function are skipped.
        for (const auto& [folder, add] : core::Startup().persistentParts) {
            if (add) add(*manager);
        }
        engine::GameObject::Create("AssetBundleDirector")->AddComponent<AssetBundleDirector>();
        // An unset hook and a hook that returns false end the same way: an error in the log, with
        // the scene left standing.
        const auto& addPermissions = core::Services().addPermissionsManager;
        if (!addPermissions || !addPermissions())
            engine::Log::Error(
                "0-Permissions: the permissions manager is not available; the game does not start");
    });
    engine::SceneManager::RegisterScene(SplashDirector::kLoadingScene, &BuildLoadingScene);
}
