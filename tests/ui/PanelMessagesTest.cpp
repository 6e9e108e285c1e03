/*
 * Drives message boxes through a real director in small scenes built for the test: the camera and
 * layer a box lands on, the look of its buttons, the effect of a press, and the way localization
 * keys become its texts. The builders given to the scene manager run on loading, and Load lets
 * frames pass until the scene is there. A show call makes a new box and panelMessages() gives the
 * latest, so a test that needs an earlier box keeps its own pointer.
 */
#include "ui/PanelMessagesDirector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EasyLocalizationDataBase.h"
#include "core/GameVersionManager.h"
#include "core/PlayerManager.h"
#include "core/SplashDirector.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "match/NetworkDirector.h"
#include "menu/MenuDirector.h"
#include "rewards/PanelOpenChest.h"
#include "tests/core/PanelFixture.h"
#include "tutorial/TutorialGameDirector.h"
#include "ui/PanelMessages.h"

namespace panels_test {
namespace {

using Color = Structs::SpriteButtonColor;

// Each scene has a UI root with its camera objects, named after their director.
engine::GameObject* MakeRoot() {
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UIRoot>();
    return root;
}

// The builders run when a scene is loaded, not here. Only the menu has a separate chest camera;
// "Other" has a root but no director, so it offers no camera to choose.
void RegisterScenes() {
    engine::SceneManager::RegisterScene("1-Menu", [](engine::Scene&) {
        engine::GameObject* root = MakeRoot();
        auto* menu = engine::GameObject::Create("MenuDirector")->AddComponent<MenuDirector>();
        menu->cameraUI = engine::GameObject::Create("MenuCameraUI", root);
        menu->cameraChest = engine::GameObject::Create("MenuCameraChest", root);
    });
    engine::SceneManager::RegisterScene("0-SplashScreen", [](engine::Scene&) {
        engine::GameObject* root = MakeRoot();
        auto* splash = engine::GameObject::Create("SplashDirector")->AddComponent<SplashDirector>();
        splash->cameraUI = engine::GameObject::Create("SplashCameraUI", root);
    });
    engine::SceneManager::RegisterScene("2-Tutorial", [](engine::Scene&) {
        engine::GameObject* root = MakeRoot();
        auto* tutorial =
            engine::GameObject::Create("TutorialGameDirector")->AddComponent<TutorialGameDirector>();
        tutorial->cameraUI = engine::GameObject::Create("TutorialCameraUI", root);
    });
    engine::SceneManager::RegisterScene("Other", [](engine::Scene&) { MakeRoot(); });
}

// The director sits on the game manager's object rather than in a scene, so one director serves
// all the scenes a test loads.
class PanelMessagesTest : public PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        RegisterScenes();
        // Boxes take their button sprites from these atlases, so they are loaded before the first
        // box is shown.
        engine::UIResources::LoadAll(std::string(KICKVALE_DATA_DIR) + "/ui");
        director = gm->gameObject()->AddComponent<PanelMessagesDirector>();
        Frame(kFrame);
    }
    void Load(const std::string& scene, engine::LoadSceneMode mode = engine::LoadSceneMode::Single) {
        engine::SceneManager::LoadSceneAsync(scene, mode);
        // Loading is asynchronous, so frames have to pass before the scene's objects exist. An
        // additive load leaves the earlier scene in place, and the new one has to be made active
        // explicitly.
        Frames(2, kFrame);
        if (mode == engine::LoadSceneMode::Additive) {
            engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(scene));
        }
    }
    PanelMessages* ShowOne(std::function<void()> onclick = nullptr) {
        director->ShowMessage1Button("Title", "Message", "OK", std::move(onclick));
        return director->panelMessages();
    }
    static std::string Sprite(const engine::Ref<engine::UISprite>& s) { return s->spriteName(); }
    static bool Active(const engine::Ref<engine::UISprite>& s) { return s->gameObject()->activeSelf(); }

    PanelMessagesDirector* director = nullptr;
};

TEST_F(PanelMessagesTest, ABoxGoesUnderTheCameraAndOnTheLayerOfItsScene) {
    // The order of the rows matters, since state carries over. The second row stays in the menu
    // loaded by the first and only closes the chest show. The last adds its scene to the tutorial,
    // whose camera object therefore still exists and is kept, along with its layer 8.
    const struct {
        const char* what;
        const char* scene;
        bool additive;
        bool chestShowing;
        const char* camera;
        int layer;
        float z;
        int sortingOrder;
    } cases[] = {
        {"menu with the chest show open", "1-Menu", false, true, "MenuCameraChest", 20, 1000.0f, 100},
        {"menu after the chest show closed", "1-Menu", false, false, "MenuCameraUI", 8, 0.0f, 0},
        {"loading scene", "0-SplashScreen", false, false, "SplashCameraUI", 25, 0.0f, 0},
        {"tutorial scene", "2-Tutorial", false, false, "TutorialCameraUI", 8, 0.0f, 0},
        {"any other scene keeps the camera chosen last", "Other", true, false, "TutorialCameraUI", 8, 0.0f,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Loads only when the row names another scene; a reload between the first two rows would
        // no longer test closing the chest show within one menu.
        if (!engine::SceneManager::GetActiveScene() ||
            engine::SceneManager::GetActiveScene()->name() != c.scene) {
            Load(c.scene, c.additive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
        }
        if (c.chestShowing) {
            PanelOpenChest::Instance()->Show(0.0f);
        } else if (PanelOpenChest::isValid()) {
            PanelOpenChest::Instance()->Hide(true, 0.0f);
        }
        PanelMessages* box = ShowOne();
        ASSERT_NE(box, nullptr);
        engine::GameObject* go = box->gameObject();
        ASSERT_NE(go->parent(), nullptr);
        EXPECT_EQ(go->parent()->name(), c.camera);
        EXPECT_EQ(director->currentCamera(), go->parent());
        EXPECT_EQ(go->layer(), c.layer);
        EXPECT_EQ(go->localPosition().z, c.z);
        EXPECT_EQ(box->panel->sortingOrder(), c.sortingOrder);
        EXPECT_TRUE(box->isShowing);
    }
}

TEST_F(PanelMessagesTest, BeforeAnyCameraWasChosenABoxStillShowsUnderAUIRoot) {
    Load("Other");
    // Capturing has to begin before the box is shown, as the message is logged while the box is
    // being given its parent.
    engine::LogCapture log;
    PanelMessages* box = ShowOne();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->gameObject()->parent()->name(), "UI Root");
    EXPECT_TRUE(log.Contains("no UI camera"));
}

TEST_F(PanelMessagesTest, ButtonsTakeTheirColoursAndOnlyTheVariantsButtonsShow) {
    Load("1-Menu");
    // The calls without a colour give blue buttons; the overloads with one use the sprite that has
    // the same name as the enum value.
    director->ShowMessage1Button("T", "M", "OK", nullptr);
    PanelMessages* one = director->panelMessages();
    EXPECT_EQ(one->labTitle->text(), "T");
    EXPECT_EQ(one->labMessage->text(), "M");
    EXPECT_EQ(one->labButton->text(), "OK");
    EXPECT_TRUE(Active(one->button));
    EXPECT_FALSE(Active(one->button1));
    EXPECT_FALSE(Active(one->button2));
    EXPECT_EQ(Sprite(one->button), "Spr_ButtonBlue");

    director->ShowMessage1Button("T", "M", "OK", Color::Spr_ButtonOrange, nullptr);
    EXPECT_EQ(Sprite(director->panelMessages()->button), "Spr_ButtonOrange");

    director->ShowMessage2Button("T", "M", "Yes", "No", nullptr, nullptr);
    PanelMessages* two = director->panelMessages();
    EXPECT_FALSE(Active(two->button));
    EXPECT_TRUE(Active(two->button1));
    EXPECT_TRUE(Active(two->button2));
    EXPECT_EQ(Sprite(two->button1), "Spr_ButtonBlue");
    EXPECT_EQ(Sprite(two->button2), "Spr_ButtonBlue");
    EXPECT_EQ(two->labButton1->text(), "Yes");
    EXPECT_EQ(two->labButton2->text(), "No");

    // Colours go in the order of the button texts: green to Yes on button1, red to No on button2.
    director->ShowMessage2Button("T", "M", "Yes", "No", Color::Spr_ButtonGreen, Color::Spr_Button_Red,
                                 nullptr, nullptr);
    EXPECT_EQ(Sprite(director->panelMessages()->button1), "Spr_ButtonGreen");
    EXPECT_EQ(Sprite(director->panelMessages()->button2), "Spr_Button_Red");
}

TEST_F(PanelMessagesTest, APressRunsItsCallbackThenClosesOnlyItsOwnBox) {
    Load("1-Menu");
    std::vector<std::string> pressed;
    bool showingDuringCallback = false;
    // Two boxes are open at once, each with its own callbacks: pressing one must neither run the
    // other's callback nor hide the other box.
    director->ShowMessage2Button(
        "First", "", "A", "B",
        [&] {
            pressed.push_back("A");
            showingDuringCallback = director->panelMessages()->isShowing;
        },
        [&] { pressed.push_back("B"); });
    PanelMessages* first = director->panelMessages();
    PanelMessages* second = ShowOne();
    ASSERT_NE(first, second);
    EXPECT_GT(second->gameObject()->GetSiblingIndex(), first->gameObject()->GetSiblingIndex())
        << "the newest box is drawn in front";
    RunTo(elapsed + 0.5);

    // Called directly rather than through the pointer, since the first box lies behind the second
    // by now.
    first->Button1();
    EXPECT_EQ(pressed, std::vector<std::string>{"A"});
    EXPECT_TRUE(showingDuringCallback) << "the callback runs before the hide";
    RunTo(elapsed + 0.5);
    // The closed box is switched off but not destroyed at this point, so its pointer can still be
    // read.
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_FALSE(first->isShowing);
    EXPECT_TRUE(second->gameObject()->activeSelf());

    second->ButtonOK();  // no callback: it only closes
    RunTo(elapsed + 0.5);
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_EQ(pressed, std::vector<std::string>{"A"});
}

TEST_F(PanelMessagesTest, AClickOnTheButtonPressesIt) {
    Load("1-Menu");
    int presses = 0;
    PanelMessages* box = ShowOne([&] { ++presses; });
    RunTo(elapsed + 0.5);
    engine::UIRoot* root = box->gameObject()->GetComponentInParent<engine::UIRoot>();
    // The button's world position is taken into the root's own space and from there to screen
    // coordinates, which the pointer calls work in. Down and up at one point make a click.
    const engine::Vector2 at =
        root->UIToScreen(root->gameObject()->InverseTransformPoint(box->button->gameObject()->position()));
    ui->PointerDown(at);
    ui->PointerUp(at);
    EXPECT_EQ(presses, 1);
    RunTo(elapsed + 0.5);
    EXPECT_FALSE(box->gameObject()->activeSelf());
}

TEST_F(PanelMessagesTest, TheCoresMessagesShowTheirTextsInTheCurrentLanguage) {
    Load("0-SplashScreen");
    // Both messages are given as localization keys and turned into text for the box, so the
    // language has to be set first. One goes in through GameVersionManager, the other through
    // PlayerManager's hooks, and both must end at this same director.
    EasyLocalizationDataBase::Instance()->ChangeLanguage("en");
    bool restarted = false;
    GameVersionManager::showMessage(
        {"VersionMaintenance", "VersionMaintenanceMsg", "ButtonOK", [&] { restarted = true; }});
    PanelMessages* box = director->panelMessages();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->labTitle->text(), "Under maintenance");
    EXPECT_EQ(box->labButton->text(), "OK");
    box->ButtonOK();
    EXPECT_TRUE(restarted);

    EasyLocalizationDataBase::Instance()->ChangeLanguage("es");
    PlayerManager::hooks.showMessage("TiendaErrorTitulo", "PlayerNoActive", "ButtonOK", nullptr);
    EXPECT_EQ(director->panelMessages()->labTitle->text(), "¡Vaya!");
    EXPECT_EQ(director->panelMessages()->labButton->text(), "Aceptar");
}

TEST_F(PanelMessagesTest, TheDisconnectionMessageNamesItsCode) {
    Load("1-Menu");
    EasyLocalizationDataBase::Instance()->ChangeLanguage("en");
    auto* network = engine::GameObject::Create("NetworkDirector")->AddComponent<NetworkDirector>();
    // The code is not translated: it is added in brackets after the translated text and a blank
    // line, so "getRanking" ends up as " [getRanking]".
    network->ReconnectWithMessage("getRanking");
    PanelMessages* box = director->panelMessages();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->labTitle->text(), "Connection lost");
    EXPECT_EQ(box->labMessage->text(),
              "We lost the connection to the server. Tap OK to get back into the game.\n\n [getRanking]");
    box->ButtonOK();
    // The button starts an asynchronous load of the splash scene, so the active scene can only be
    // checked some frames later.
    Frames(3, kFrame);
    ASSERT_NE(engine::SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "0-SplashScreen")
        << "the button restarts the game";
}

}  // namespace
}  // namespace panels_test
