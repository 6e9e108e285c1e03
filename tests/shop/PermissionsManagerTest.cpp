/*
 * Boots the game in a test up to its loading scene, with a local analytics SDK whose answers can
 * be held back. The fixture fixes the device id, adds the SDK, loads the interface resources and
 * registers the game's scenes; each test then registers its own builder for the loading scene
 * before it loads the boot scene and steps frames. The checks cover the usual readiness path, a
 * dependency check that does not answer, repeated readiness reports, and the permission panel with
 * its own way to the loading scene and its texts by device language.
 */
#include "shop/PermissionsManager.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIResources.h"
#include "shop/PanelPermissions.h"

#include <gtest/gtest.h>

#include <string>

#include "core/FirebaseManager.h"
#include "core/GameScenes.h"
#include "core/PersistentDataObject.h"
#include "core/RemoteConfigDefault.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "platform/LocalAnalyticsSdk.h"
#include "tests/support/GameCoreFixture.h"

namespace {

using Call = platform::LocalAnalyticsSdk::Call;
using Outcome = platform::LocalAnalyticsSdk::Outcome;

class BootSceneTest : public GameCoreTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        engine::Settings::Global().Set("deviceId", "DEVICE-1");
        platform::LocalAnalyticsSdk::Options options;
        options.remoteValuesFile = folder.path() + "/no_remote_values.json";
        sdk = engine->AddSystem<platform::LocalAnalyticsSdk>(options);
        engine::UIResources::LoadAll(std::string(KICKVALE_DATA_DIR) + "/ui");
        RegisterGameScenes();
    }

    // Loads the boot scene and steps real time until the loading scene is there (at most 12 s).
    bool BootUntilLoadingScene() {
        engine::SceneManager::LoadSceneAsync(kBootScene);
        for (int i = 0; i < 120; ++i) {
            Frame(0.1);
            if (engine::SceneManager::GetSceneByName("0-SplashScreen")) return true;
        }
        return false;
    }

    platform::LocalAnalyticsSdk* sdk = nullptr;
};

TEST_F(BootSceneTest, ReadinessInitialisesTheParameterStoreAndLoadsTheLoadingScene) {
    // An empty builder is enough: the test needs only a scene of that name to appear.
    engine::SceneManager::RegisterScene("0-SplashScreen", [](engine::Scene&) {});
    ASSERT_TRUE(BootUntilLoadingScene());
    ASSERT_NE(PersistentDataObject::instance, nullptr);
    EXPECT_TRUE(PersistentDataObject::instance->IsInitialized());
    EXPECT_EQ(sdk->CallCount(Call::CheckDependencies), 1);
    ASSERT_NE(FirebaseManager::instance, nullptr);
    EXPECT_TRUE(FirebaseManager::instance->IsInitiated());
    EXPECT_EQ(sdk->UserProperties().count("ram_device"), 1u);
    // The persistent object survives the hand-over; the permissions manager does not.
    EXPECT_NE(engine::GameObject::Find("GameManager"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("PermissionsManager"), nullptr);
}

TEST_F(BootSceneTest, ASilentDependencyCheckStillReachesTheLoadingScene) {
    engine::SceneManager::RegisterScene("0-SplashScreen", [](engine::Scene&) {});
    // The check does not answer, so the boot has to go on by itself within the 12 seconds.
    sdk->SetOutcome(Call::CheckDependencies, Outcome::Hang);
    engine::LogCapture log;
    ASSERT_TRUE(BootUntilLoadingScene());
    EXPECT_TRUE(PersistentDataObject::instance->IsInitialized());
    // The parameter store is ready while analytics is not: the game starts without the service.
    EXPECT_FALSE(FirebaseManager::instance->analyticsIsInited);
    // The fetch flag may be set a few frames after the scene appears; it has to be set even though
    // the service stayed silent.
    for (int i = 0; i < 10 && !RemoteConfigDefault::isFetchFinished; ++i) Frame();
    EXPECT_TRUE(RemoteConfigDefault::isFetchFinished);
}

TEST_F(BootSceneTest, TheBootSceneShowsNoProgressAndLoadsTheLoadingSceneOnce) {
    int loads = 0;
    engine::SceneManager::RegisterScene("0-SplashScreen", [&loads](engine::Scene&) { ++loads; });
    engine::SceneManager::LoadSceneAsync(kBootScene);
    Frame();
    auto* manager = engine::GameObject::Find("PermissionsManager")->GetComponent<PermissionsManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_FLOAT_EQ(manager->progress->value(), 0.0f);
    EXPECT_EQ(manager->labProgress->text(), "0%");
    EXPECT_FALSE(manager->panelPermissions->gameObject()->activeSelf()) << "the explanation stays hidden";
    // A second readiness report before the load completes asks for nothing more.
    FirebaseManager::OnInit.Raise(nullptr, true);
    // A report of failure counts like one of success here: neither may start another load.
    FirebaseManager::OnInit.Raise(nullptr, false);
    for (int i = 0; i < 120 && !engine::SceneManager::GetSceneByName("0-SplashScreen"); ++i) Frame(0.1);
    // Three more seconds, so that a second load started late would still be counted.
    Frames(30, 0.1);  // the service's own readiness report comes meanwhile
    EXPECT_EQ(loads, 1);
}

TEST_F(BootSceneTest, AcceptingTheExplanationGoesOnToTheLoadingScene) {
    engine::SceneManager::RegisterScene("0-SplashScreen", [](engine::Scene&) {});
    // With the check silent, the scene can come this soon only from the press.
    sdk->SetOutcome(Call::CheckDependencies, Outcome::Hang);  // the usual path waits meanwhile
    engine::SceneManager::LoadSceneAsync(kBootScene);
    Frame();
    auto* manager = engine::GameObject::Find("PermissionsManager")->GetComponent<PermissionsManager>();
    manager->panelPermissions->Show(0.0f);
    manager->panelPermissions->CheckPermision();
    EXPECT_FALSE(manager->panelPermissions->gameObject()->activeSelf());
    // Six frames end at 0.24 s, before the 0.3 s are over; five more reach 0.44 s, which covers
    // the delay and the frames the load takes.
    Frames(6, 0.04);  // 0.24 s
    EXPECT_EQ(engine::SceneManager::GetSceneByName("0-SplashScreen"), nullptr);
    Frames(5, 0.04);  // the request comes 0.3 s after the press
    EXPECT_NE(engine::SceneManager::GetSceneByName("0-SplashScreen"), nullptr);
}

// A device language name with the text code and the two labels the panel has to show for it.
struct PanelLanguageCase {
    const char* systemLanguage;
    const char* code;
    const char* title;
    const char* accept;
};

TEST_F(BootSceneTest, TheExplanationSpeaksTheDevicesLanguage) {
    engine::SceneManager::RegisterScene("0-SplashScreen", [](engine::Scene&) {});
    engine::SceneManager::LoadSceneAsync(kBootScene);
    Frame();
    auto* manager = engine::GameObject::Find("PermissionsManager")->GetComponent<PermissionsManager>();
    PanelPermissions* panel = manager->panelPermissions.get();
    // Catalan and Basque share the Spanish texts, and Dutch falls back to English.
    for (const PanelLanguageCase& c : {PanelLanguageCase{"Catalan", "es-ES", "Permisos", "Aceptar"},
                                       PanelLanguageCase{"Basque", "es-ES", "Permisos", "Aceptar"},
                                       PanelLanguageCase{"Portuguese", "pt-PT", "Permissões", "Aceitar"},
                                       PanelLanguageCase{"German", "de", "Berechtigungen", "Akzeptieren"},
                                       PanelLanguageCase{"Dutch", "en-US", "Permissions", "Accept"}}) {
        // Set before each Show on the same panel, so the language has to be read on every Show and
        // not once at creation.
        engine::Settings::Global().Set("systemLanguage", c.systemLanguage);
        panel->Show(0.0f);
        EXPECT_EQ(panel->language(), c.code) << c.systemLanguage;
        EXPECT_EQ(panel->labTitle->text(), c.title) << c.systemLanguage;
        EXPECT_EQ(panel->labAccept->text(), c.accept) << c.systemLanguage;
    }
}

}  // namespace
