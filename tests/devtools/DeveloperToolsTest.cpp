// The developer panels and tools: the button switch, the cheat service, the cups editor, the model
// viewer, the frame-rate meter, the screenshot key and the safe-area readout. None of them may change the
// player's profile.
#include <gtest/gtest.h>

#include "cards/CharacterAnimator.h"
#include "core/PlayerManager.h"
#include "devtools/DeveloperTools.h"
#include "devtools/FPSCounter.h"
#include "devtools/HackCupsPanel.h"
#include "devtools/HackSettings.h"
#include "devtools/HackTool.h"
#include "devtools/HiResScreenShots.h"
#include "devtools/PanelTestModels.h"
#include "devtools/TestNotch.h"
#include "engine/Resources.h"
#include "engine/ui/KeyInput.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "menu/MenuDirector.h"
#include "platform/Preferences.h"
#include "shop/PanelBrimletAd.h"
#include "tests/core/PanelFixture.h"
#include "tests/support/GoldenImage.h"
#include "ui/AndroidBack.h"

namespace panels_test {
namespace {

// Puts the Android back handler and the player manager on the game manager's object, then runs a
// frame so that both have had their first run before a test body starts. PanelTest::SetUp has to
// come first because it supplies gm.
class DeveloperToolsTest : public PanelTest {
  protected:
    void SetUp() override {
        PanelTest::SetUp();
        gm->gameObject()->AddComponent<AndroidBack>();
        player = gm->gameObject()->AddComponent<PlayerManager>();
        Frame(kFrame);
    }
    // Borrowed: the component belongs to gm's object and must not be deleted here.
    PlayerManager* player = nullptr;
};

// The buttons start active, so the two false checks after one frame show that the component itself
// hid them, without a call from the test.
TEST_F(DeveloperToolsTest, TheSwitchHidesTheButtonsWhenItFirstRunsAndShowsThemOnDemand) {
    engine::GameObject* a = engine::GameObject::Create("ButtonCups");
    engine::GameObject* b = engine::GameObject::Create("ButtonModels");
    auto* hack = engine::GameObject::Create("Hack")->AddComponent<HackSettings>();
    // The null entry sits between two real ones, so a loop that stopped at it would leave b
    // visible.
    hack->hackButtons = {a, nullptr, b};
    Frame(kFrame);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    engine::GameObject::Destroy(b);
    // Destroy takes effect at the end of a frame. Without this frame b would still be alive when
    // Show walks the list, and b must not be used after it.
    Frame(kFrame);
    hack->Show();  // an entry destroyed meanwhile is skipped
    EXPECT_TRUE(a->activeSelf());
}

// Compares the player's whole JSON before and after the three grant calls, so a change to a field
// the test does not name is caught too.
TEST_F(DeveloperToolsTest, CheatServiceGrantsNothingAndReadsOwnedCards) {
    auto* tool = engine::GameObject::Create("HackTool")->AddComponent<HackTool>();
    EXPECT_EQ(HackTool::instance, tool);
    // The second number decides ownership here: card 3 with 2 counts as unlocked, card 4 with 0
    // does not, and card 9 further down is missing from the list altogether.
    player->cardsManager.listCards = {CardPlayer(3, 2), CardPlayer(4, 0)};
    player->pCups(250);
    // Taken after the cards and cups are set up, so that any difference later can come only from
    // the tool's calls.
    const platform::Json before = player->ToJson();
    tool->AddCards(7, 10);
    tool->AddCups(500);
    tool->UnlockAllCards();
    EXPECT_EQ(player->ToJson(), before);
    EXPECT_EQ(player->pCups(), 250);
    // A pool that was never made and a pool that is empty both mean that no change is waiting
    // there.
    EXPECT_TRUE(!player->poolSaveData || player->poolSaveData->IsEmpty());

    struct Case {
        int32_t card;
        bool unlocked;
    } cases[] = {{3, true}, {4, false}, {9, false}};
    for (const Case& c : cases) EXPECT_EQ(tool->CheckCardIsUnlocked(c.card), c.unlocked) << c.card;
}

// Runs each typed text through a fresh editor: open, type, apply, close, destroy. An accepted text
// closes the panel and a refused one leaves it open, but the player's 250 cups stay in both cases.
TEST_F(DeveloperToolsTest, CupsEditorShowsTheCupsAndClosesOnAWholeNumberWithoutApplyingIt) {
    HackCupsPanel::RegisterTemplate();
    player->pCups(250);
    // Spaces around the number and a leading sign are accepted. A letter among the digits, an
    // empty text and 99999999999, which does not fit in 32 bits, are refused.
    struct Case {
        const char* typed;
        bool closes;
    } cases[] = {
        {" 42 ", true}, {"+7", true}, {"-3", true}, {"4a2", false}, {"", false}, {"99999999999", false},
    };
    for (const Case& c : cases) {
        engine::GameObject* go = engine::Resources::Instantiate(HackCupsPanel::kTemplatePath);
        auto* editor = go->GetComponent<HackCupsPanel>();
        editor->Show(0.0f);
        // Gives the opening time to finish before the state is read.
        RunTo(elapsed + 0.3);
        EXPECT_TRUE(editor->isShowing) << c.typed;
        EXPECT_EQ(editor->input->value(), "250") << c.typed;
        EXPECT_TRUE(editor->buttonSave->activeSelf());
        // An open panel holds exactly one back action. This also proves that the round before left
        // none behind, and it is an ASSERT because the later counts mean nothing without it.
        ASSERT_EQ(AndroidBack::Instance()->listActions.size(), 1u) << c.typed;

        editor->input->value(c.typed);
        editor->OnApply();
        RunTo(elapsed + 0.5);
        EXPECT_EQ(editor->isShowing, !c.closes) << c.typed;
        // The back action goes together with the panel: 0 once it has closed, still 1 while a
        // refused text keeps it open.
        EXPECT_EQ(AndroidBack::Instance()->listActions.size(), c.closes ? 0u : 1u) << c.typed;
        EXPECT_EQ(player->pCups(), 250) << c.typed;
        EXPECT_TRUE(!player->poolSaveData || player->poolSaveData->IsEmpty()) << c.typed;
        // Needed for the refused texts, whose panel is still open and still holds its back action.
        // After an accepted text the panel is already closed and this is a second close.
        editor->OnClose();
        engine::GameObject::Destroy(go);
        // Lets the destruction take place before the next round creates its own editor.
        RunTo(elapsed + 0.1);
    }
}

// The model templates; a copy is named after the last part of its path ("Model2").
void BuildModel(engine::GameObject& root) {
    // The animator is the one part the viewer test needs from a model, as it reads the triggers,
    // floats and bools back from it.
    root.AddComponent<CharacterAnimator>();
}

// Follows one viewer through its first model, three changes of model, a drag and the animation
// buttons. The order matters, because the triggers checked at the end have piled up on the model
// that the last step left in place.
TEST_F(DeveloperToolsTest, ModelViewerWrapsTurnsByDragsAndPlaysTheAnimations) {
    for (const char* path : {"Test/Model0", "Test/Model1", "Test/Model2"})
        engine::Resources::RegisterTemplate(path, &BuildModel);
    engine::GameObject* geo = engine::GameObject::Create("Geo");
    auto* viewer = engine::GameObject::Create("Viewer")->AddComponent<PanelTestModels>();
    viewer->geo = geo;
    viewer->listCharacters = {"Test/Model0", "Test/Model1", "Test/Model2"};
    Frame(kFrame);
    ASSERT_TRUE(viewer->character);
    EXPECT_EQ(viewer->character->parent(), geo);
    EXPECT_EQ(viewer->character->localRotation(), 180.0f);
    // Looks the animator up on every call, since each change of model replaces the object and a
    // stored pointer would dangle.
    auto animator = [&] { return viewer->character->GetComponent<CharacterAnimator>(); };
    EXPECT_EQ(animator()->triggers(), std::vector<std::string>{"doComeIn"});
    EXPECT_EQ(animator()->GetFloat("factorSpeed"), 1.0f);

    // The viewer starts at index 0 of three models. OnPrior wraps from 0 to 2, the first OnNext
    // wraps from 2 back to 0, and the second goes on to 1.
    struct Step {
        void (PanelTestModels::*press)();
        int32_t id;
    } steps[] = {
        {&PanelTestModels::OnPrior, 2}, {&PanelTestModels::OnNext, 0}, {&PanelTestModels::OnNext, 1}};
    for (const Step& s : steps) {
        // A weak reference, so it can be asked after the frame whether the old model still exists.
        engine::Ref<engine::GameObject> shown = viewer->character;
        (viewer->*s.press)();
        // The old model goes at the end of the frame. Checked earlier, it could still be alive and
        // geo could still have two children.
        Frame(kFrame);
        EXPECT_EQ(viewer->id, s.id);
        EXPECT_FALSE(shown);  // the model shown before is gone
        ASSERT_TRUE(viewer->character);
        EXPECT_EQ(viewer->character->name(), "Model" + std::to_string(s.id));
        EXPECT_EQ(geo->children().size(), 1u);
    }

    viewer->OnDrag(10.0f, 4.0f);
    // The model came in at 180 degrees and this drag leaves it at 178. The stored angle and the
    // model's own rotation must agree.
    EXPECT_FLOAT_EQ(viewer->currentRot, 178.0f);
    EXPECT_FLOAT_EQ(viewer->character->localRotation(), 178.0f);

    viewer->OnIdle2();
    viewer->OnIdle3();
    viewer->OnHit();
    viewer->OnRun();
    EXPECT_TRUE(viewer->isRunning);
    EXPECT_TRUE(animator()->GetBool("isRun"));
    // Charging ends the run: isRunning and the animator's isRun both fall back to false, while
    // isCharge is raised.
    viewer->OnCharge();
    EXPECT_FALSE(viewer->isRunning);
    EXPECT_FALSE(animator()->GetBool("isRun"));
    EXPECT_TRUE(animator()->GetBool("isCharge"));
    // Idle, hit and entrance are one-shot triggers and appear in the order pressed. Run and charge
    // are bools, so they leave nothing in this list.
    EXPECT_EQ(animator()->triggers(), (std::vector<std::string>{"doComeIn", "doIdle2", "doIdle3", "doHit"}));
    viewer->OnChangeCamera();
    viewer->OnChangeColor();
    EXPECT_FALSE(viewer->isCameraStandard);
    EXPECT_FALSE(viewer->isBlue);
}

TEST_F(DeveloperToolsTest, FrameRateMeterMeasuresEachIntervalOfRealTime) {
    auto* meter = engine::GameObject::Create("FPS")->AddComponent<FPSCounter>();
    // The meter has registered itself with the game manager by the time AddComponent returns,
    // before any frame has run.
    EXPECT_EQ(gm->fpsCounter.get(), meter);
    // 30 frames in 0.6 s of real time: the frame of its first run (which starts the interval and counts
    // itself), 28 short ones, then one long one past the 0.5 s interval.
    for (int i = 0; i < 29; ++i) Frame(0.01);
    // The interval is still open, so no rate has been worked out: the 28 frames after the first
    // add up to only 0.28 s.
    EXPECT_EQ(meter->fps, 0.0f);
    EXPECT_EQ(meter->frames, 29);
    // 0.28 + 0.32 = 0.60 s passes the limit, which gives 30 / 0.6 = 50 frames per second, and the
    // frame count starts again from 0.
    Frame(0.32);
    EXPECT_NEAR(meter->fps, 50.0f, 0.01f);
    EXPECT_EQ(meter->frames, 0);
}

TEST_F(DeveloperToolsTest, ScreenshotKeyNamesTheFileByTheLocalTime) {
    auto* shots = engine::GameObject::Create("Shots")->AddComponent<HiResScreenShots>();
    shots->directory = "/tmp/shots";
    // std::tm counts years from 1900 and months from 0, so tm_mon 2 is March and prints as 03.
    // Single digits are padded to two, which keeps the length of the name constant.
    std::tm at{};
    at.tm_year = 2024 - 1900;
    at.tm_mon = 2;
    at.tm_mday = 7;
    at.tm_hour = 14;
    at.tm_min = 5;
    at.tm_sec = 9;
    EXPECT_EQ(shots->ScreenShotName(at), "/tmp/shots/screen2024-03-07_14-05-09.png");

    Frame(kFrame);
    // A frame without the key must leave no request.
    EXPECT_EQ(engine::ScreenCapture::TakeRequest(), "");
    engine::KeyInput::Press("k");
    Frame(kFrame);
    const std::string requested = engine::ScreenCapture::TakeRequest();
    // rfind with position 0 tests for a prefix. The name holds the real time of the key press, so
    // only its start and its length can be compared.
    EXPECT_EQ(requested.rfind("/tmp/shots/screen", 0), 0u) << requested;
    EXPECT_EQ(requested.size(), std::string("/tmp/shots/screen2024-03-07_14-05-09.png").size()) << requested;
}

TEST_F(DeveloperToolsTest, SafeAreaReadoutWritesTheAreaInShortNumbers) {
    // Whole numbers lose their decimals (720.0 becomes 720) while 34.5 keeps its half.
    EXPECT_EQ(TestNotch::Describe({0.0f, 34.5f, 720.0f, 1245.5f}), "Safe Area X:0 Y: 34.5 W: 720 H: 1245.5");
    auto* label = engine::GameObject::Create("Label")->AddComponent<engine::UILabel>();
    auto* notch = label->gameObject()->AddComponent<TestNotch>();
    // The label and the safe area are both set before the first frame, which is when the readout
    // is expected to write its text.
    notch->labInfo = label;
    engine->SetSafeArea({10.0f, 0.0f, 700.0f, 1280.0f});
    Frame(kFrame);
    EXPECT_EQ(label->text(), "Safe Area X:10 Y: 0 W: 700 H: 1280");
}

// The menu's UI camera on a portrait root with a stand-in menu behind it.
class DeveloperMenuTest : public DeveloperToolsTest {
  protected:
    // The base fixture builds the engine from this, so the portrait screen is in place before
    // SetUp goes on.
    engine::EngineConfig Config() override { return PortraitScreen(); }
    void SetUp() override {
        DeveloperToolsTest::SetUp();
        // The atlases have to be loaded before the pitch sprite below asks for "Common".
        engine::UIResources::LoadAll(std::string(KICKVALE_DATA_DIR) + "/ui");
        camera = MakeMenuCamera();
        // The camera's one child until tools are added, which the count in the test without the
        // debug flag relies on.
        auto* pitch = engine::GameObject::Create("Pitch", camera)->AddComponent<engine::UISprite>();
        pitch->atlas(engine::UIResources::GetAtlas("Common"));
        pitch->spriteName("Pitch");
        pitch->SetDimensions(720, 1280);
        Frame(kFrame);
    }
    // Raises the button's event directly instead of sending a touch, so position and visibility
    // play no part. It looks at direct children only, and an unknown name does nothing, so callers
    // must check the effect.
    static void Click(engine::GameObject* tools, const char* button) {
        for (engine::GameObject* child : tools->children())
            if (child->name() == button) child->GetComponent<engine::UIButton>()->onClick.Raise();
    }
    // Returns null when no direct child has the name.
    static engine::GameObject* Child(engine::GameObject* tools, const char* name) {
        for (engine::GameObject* child : tools->children())
            if (child->name() == name) return child;
        return nullptr;
    }
    engine::GameObject* camera = nullptr;
};

TEST_F(DeveloperMenuTest, WithoutTheDebugFlagTheMenuGetsNoTools) {
    gm->DebugGame = false;
    EXPECT_EQ(DeveloperTools::AddToMenu(camera), nullptr);
    EXPECT_EQ(camera->children().size(), 1u);
    EXPECT_EQ(gm->fpsCounter.get(), nullptr);
    // The instance is static, so null here also requires that tools made by earlier tests in this
    // process have cleared it when they died.
    EXPECT_EQ(HackTool::instance, nullptr);
}

TEST_F(DeveloperMenuTest, InADebugRunTheSwitchShowsTheButtonsAndTheCupsEditorChangesNothing) {
    // Must be set before AddToMenu, which decides by this flag whether to build anything.
    gm->DebugGame = true;
    player->pCups(640);
    engine::GameObject* tools = DeveloperTools::AddToMenu(camera);
    ASSERT_NE(tools, nullptr);
    // The switch hides the buttons on its first run, so the check that ButtonCups is hidden needs
    // these frames.
    RunTo(elapsed + 0.1);
    EXPECT_NE(gm->fpsCounter.get(), nullptr);
    EXPECT_NE(HackTool::instance, nullptr);
    engine::GameObject* cups = Child(tools, "ButtonCups");
    ASSERT_NE(cups, nullptr);
    EXPECT_FALSE(cups->activeSelf());
    Click(tools, "ButtonDev");
    EXPECT_TRUE(cups->activeSelf());
    EXPECT_TRUE(Child(tools, "SafeArea")->activeSelf());

    Click(tools, "ButtonCups");
    RunTo(elapsed + 0.4);
    HackCupsPanel* editor = DeveloperTools::CupsPanel();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isShowing);
    // The editor hangs from the camera and not from the tools object whose button opened it.
    EXPECT_EQ(editor->gameObject()->parent(), camera);
    EXPECT_EQ(editor->input->value(), "640");
    editor->input->value("9000");
    editor->OnApply();
    RunTo(elapsed + 0.4);
    EXPECT_FALSE(editor->isShowing);
    EXPECT_EQ(player->pCups(), 640);
    EXPECT_TRUE(!player->poolSaveData || player->poolSaveData->IsEmpty());
}

TEST_F(DeveloperMenuTest, ThePromoButtonOpensTheCrossPromotionAtOnce) {
    gm->DebugGame = true;
    engine::GameObject* tools = DeveloperTools::AddToMenu(camera);
    ASSERT_NE(tools, nullptr);
    RunTo(elapsed + 0.1);
    Click(tools, "ButtonDev");
    Click(tools, "ButtonPromo");
    RunTo(elapsed + 0.4);
    ASSERT_TRUE(PanelBrimletAd::isValid());
    EXPECT_TRUE(PanelBrimletAd::Instance()->isShowing);
    // The fallback is 0, so a key that was never written passes as well as a stored 0.
    EXPECT_EQ(platform::Preferences::Current().GetInt(PanelBrimletAd::kKeyCount, 0), 0)
        << "the developer's opening is no request";
}

// The switch opened and the cups editor over the stand-in menu. To regenerate after an intended change:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/ui_tests
//   --gtest_filter='*DeveloperGolden*'
TEST_F(DeveloperMenuTest, DeveloperGoldenImage) {
    gm->DebugGame = true;
    player->pCups(640);
    engine::GameObject* tools = DeveloperTools::AddToMenu(camera);
    ASSERT_NE(tools, nullptr);
    RunTo(elapsed + 0.1);
    Click(tools, "ButtonDev");
    Click(tools, "ButtonCups");
    RunTo(elapsed + 0.4);
    // Replaces the 640 the editor opened with, so the picture shows a typed value, and the frame
    // after it lets the label catch up.
    DeveloperTools::CupsPanel()->input->value("9000");
    Frame(kFrame);
    // Compared at 360 by 640, half the pitch's 720 by 1280 in each direction. The run times above
    // are fixed so that the panel is caught at the same moment in every run.
    testing_support::ExpectScreenMatchesGolden(
        *engine, 360, 640, std::string(KICKVALE_TEST_DIR) + "/ui/golden/developer_cups.png");
}

}  // namespace
}  // namespace panels_test
