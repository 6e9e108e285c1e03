/*
 * Builds the result screen shown at the end of the drill, fills it with a fixed victory, and then
 * runs the hand-over from the drill scene to the menu scene. Create registers Build as the
 * template and instantiates it hidden. Setup fills in the content and shows the screen. GoHome and
 * ForceGoHome both end in StartLoading, which raises the overlay and starts LoadingScreen. That
 * routine passes its progress to the bar and the label through finalProgress, a percentage from 0
 * to 100.
 */
#include "match/PanelGameoverTutorial.h"

#include <cmath>

#include "core/CorvathUtils.h"
#include "core/GameManager.h"
#include "core/SplashDirector.h"
#include "core/StartupHooks.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIResources.h"
#include "match/MatchContext.h"
#include "match/PanelGameoverTemplate.h"
#include "ui/MenuWidgets.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

// The loading overlay's place above the victory, in the match's upright virtual screen.
constexpr int kLoadingDepth = 60;
// The track and the fill share this size and position, so a full bar covers its track exactly.
constexpr int kBarWidth = 812;
constexpr int kBarHeight = 32;

// Parts of the template may be unset; a null object is skipped.
void Activate(engine::GameObject* o, bool active) {
    if (o) o->SetActive(active);
}

}  // namespace

PanelGameoverTutorial* PanelGameoverTutorial::Create(engine::GameObject* parent) {
    // The template is registered on the first call only; later calls instantiate the registered
    // one.
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &Build);
    engine::GameObject* o = engine::Resources::Instantiate(kTemplatePath, parent);
    return o ? o->GetComponent<PanelGameoverTutorial>() : nullptr;
}

// Runs once per instance made from the template. The root is switched off first, so the screen
// stays hidden until Setup or ForceGoHome brings it up.
void PanelGameoverTutorial::Build(engine::GameObject& root) {
    root.SetActive(false);
    auto* uiPanel = root.AddComponent<engine::UIPanel>();
    auto* s = root.AddComponent<PanelGameoverTutorial>();
    s->panel = uiPanel;
    PanelGameoverTemplate::Fill(root, s);

    engine::UIPanel* loading = MenuWidgets::Panel(&root, "PanelLoading", kLoadingDepth);
    engine::GameObject* l = loading->gameObject();
    MenuWidgets::Blocker(l, 0.85f, 0);
    engine::UIAtlas* atlas = engine::UIResources::GetAtlas("Loading");
    // The track is the fill's own picture, tinted dark grey and placed one depth below it.
    UISpriteMOD* back = ui_build::Sprite(l, "ProgressBack", atlas, "ProgressFill", kBarWidth, kBarHeight, 1,
                                         {0.0f, -200.0f, 0.0f}, UIBasicSpriteMOD::Type::Simple);
    back->color(engine::Color(0.2f, 0.2f, 0.2f, 1.0f));
    UISpriteMOD* fill = ui_build::Sprite(l, "ProgressFill", atlas, "ProgressFill", kBarWidth, kBarHeight, 2,
                                         {0.0f, -200.0f, 0.0f}, UIBasicSpriteMOD::Type::Simple);
    auto* bar = fill->gameObject()->AddComponent<engine::UIProgressBar>();
    bar->foregroundWidget = fill;
    s->sliderProgress = bar;
    s->labProgress = ui_build::Label(l, "LabProgress", 300, 80, 56, 3, {0.0f, -120.0f, 0.0f});
    l->SetActive(false);
    s->panelLoading = loading;
}

// Rounds up, so a started load never reads as 0: 0 gives "0%", 41.2 gives "42%" and 100 gives
// "100%".
std::string PanelGameoverTutorial::ProgressText(float progress) {
    return std::to_string(static_cast<int>(std::ceil(progress))) + "%";
}

// Only the two light effects depend on the result. Score, coins, chest and goal markers are
// constants, so the slot number is ignored. Show comes last, once the content is in place.
void PanelGameoverTutorial::Setup(Structs::ResultMatch result, int32_t /*idSlot*/) {
    if (panelLoading) panelLoading->gameObject()->SetActive(false);
    for (engine::GameObject* crest : {crestMe.get(), crestOpp.get()})
        match::ShowDefaultCrest(crest, 70, 80, 15);
    if (labMe) labMe->text(CorvathUtils::GetTextFromSmartLoc("TutorialJugador"));
    if (labOpp) labOpp->text(CorvathUtils::GetTextFromSmartLoc("TutorialEntrenador"));
    if (labScoreMe) labScoreMe->text("3");
    if (labScoreOpp) labScoreOpp->text("0");
    for (const auto& score : playerScores) {
        if (score) score->alpha(1.0f);
    }
    for (int i = 0; i < 2; ++i) {
        if (engine::GameObject* card = containerPlayer[static_cast<size_t>(i)].get())
            card->SetLocalPosition({0.0f, kCardsY, 0.0f});
    }
    Activate(lightsMe.get(), result == Structs::ResultMatch::WinMe);
    Activate(lightsOpp.get(), result == Structs::ResultMatch::WinOpp);
    Activate(containerTrophies.get(), false);
    Activate(containerCoins.get(), true);
    if (labCoins) labCoins->text("+10");
    if (particleWinner && profileMeBack) particleWinner->SetPosition(profileMeBack->gameObject()->position());
    // The banner takes the x of the player's own container and keeps its own height; without a
    // container it sits at x 0.
    if (engine::GameObject* banner = winnerBanner.get()) {
        banner->SetActive(true);
        const float x = containerMe ? containerMe->localPosition().x : 0.0f;
        banner->SetLocalPosition({x, banner->localPosition().y, 0.0f});
    }
    Activate(particleWin.get(), true);
    if (labChestName) labChestName->text(CorvathUtils::GetTextFromSmartLoc("TiendaCaja00"));
    if (chestTexture) chestTexture->spriteName("ChestTexture_00");
    Activate(containerChest.get(), true);
    const engine::Color grey(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f);
    // Matches the 3 to 0 score: three white markers for the player, three dark ones for the
    // opponent. The size checks allow lists shorter than three.
    for (size_t k = 0; k < 3; ++k) {
        if (k < listBallsMe.size() && listBallsMe[k]) listBallsMe[k]->color(engine::Color::white());
        if (k < listBallsOpp.size() && listBallsOpp[k]) listBallsOpp[k]->color(grey);
    }
    if (buttonMenu) {
        buttonMenu->gameObject()->SetActive(true);
        buttonMenu->alpha(1.0f);
    }
    if (labButtonMenu) labButtonMenu->text(CorvathUtils::GetTextFromSmartLoc("GameOverHome"));
    StartHandTap();
    Show(0.0f);
}

void PanelGameoverTutorial::GoHome() {
    StopHand();
    StartLoading(this);
}

// May be called on a screen that was never set up or shown. The overlay is a child of the root, so
// the root must be active and its panel opaque for the overlay to be seen. A null mb makes this
// screen run the routine itself.
void PanelGameoverTutorial::ForceGoHome(engine::Component* mb) {
    gameObject()->SetActive(true);
    if (panel) panel->alpha(1.0f);
    isShowing = true;
    StopHand();
    StartLoading(mb ? mb : this);
}

void PanelGameoverTutorial::StartLoading(engine::Component* runner) {
    if (panelLoading) panelLoading->gameObject()->SetActive(true);
    runner->StartRoutine(LoadingScreen());
}

void PanelGameoverTutorial::UpdateProgress() {
    if (sliderProgress) sliderProgress->value(finalProgress / 100.0f);
    if (labProgress) labProgress->text(ProgressText(finalProgress));
}

// The routine may run on another component and outlive this screen, so after the first wait the
// members are reached only through self, which is tested again after each suspension.
engine::Routine PanelGameoverTutorial::LoadingScreen() {
    engine::Ref<PanelGameoverTutorial> self(this);
    finalProgress = 0.0f;
    UpdateProgress();
    co_await engine::WaitForSeconds(0.3f);
    const std::string menu = SplashDirector::kMenuScene;
    // Leaves before anything is loaded or unloaded, so the drill scene stays in place.
    if (!engine::SceneManager::HasScene(menu)) {
        engine::Log::Error("PanelGameoverTutorial: there is no menu scene to hand over to");
        co_return;
    }
    // Additive loading keeps the drill, and with it the overlay, alive while the menu comes in.
    std::shared_ptr<engine::AsyncOperation> load =
        engine::SceneManager::LoadSceneAsync(menu, engine::LoadSceneMode::Additive);
    // The load's 0 to 1 progress becomes a percentage: 0.5 sets finalProgress to 50 and the bar to
    // 0.5. From 0.9 on the display jumps to 100, and the loop further down waits for the load to
    // really finish.
    while (!load->isDone() && load->progress() < 0.9f) {
        if (self) {
            self->finalProgress = load->progress() * 100.0f;
            self->UpdateProgress();
        }
        co_await engine::NextFrame();
    }
    if (self) {
        self->finalProgress = 100.0f;
        self->UpdateProgress();
    }
    while (!load->isDone()) co_await engine::NextFrame();

    // The menu's directors store themselves in the game manager as the menu starts.
    const double waitUntil = engine::Time::realtimeSinceStartup() + kDirectorTimeout;
    // Either director is enough. The manager is fetched again on each call, because it may appear
    // or change between frames.
    auto registered = [] {
        GameManager* gm = GameManager::Instance();
        return gm && (gm->menuDirector || gm->tutorialMenuDirector);
    };
    while (!registered() && engine::Time::realtimeSinceStartup() < waitUntil) co_await engine::NextFrame();
    // Read after the last wait. Nothing suspends between here and the hooks, so gm is not null
    // once registered() holds.
    GameManager* gm = GameManager::Instance();
    if (engine::Scene* menuScene = engine::SceneManager::GetSceneByName(menu))
        engine::SceneManager::SetActiveScene(menuScene);
    if (!registered()) {
        engine::Log::Error("PanelGameoverTutorial: the menu registered no director within " +
                           std::to_string(static_cast<int>(kDirectorTimeout)) +
                           " s; the menu is left as it is");
    } else {
        core::StartupHooks& hooks = core::Startup();
        // The set-up hooks run before the Play press, which needs a menu that is ready. An unset
        // hook is skipped.
        if (gm->menuDirector && hooks.setupMenu) hooks.setupMenu();
        if (gm->tutorialMenuDirector && hooks.initTutorialMenu) hooks.initTutorialMenu();
        // The walkthrough presses Play itself: the first match starts while the drill goes.
        if (gm->tutorialMenuDirector && hooks.tapPlayMatch) hooks.tapPlayMatch();
    }
    // Comes last, after the menu is the active scene and its hooks have run. It also runs after a
    // director timeout, so the drill does not stay loaded beside the menu.
    if (engine::SceneManager::GetSceneByName(SplashDirector::kTutorialScene))
        engine::SceneManager::UnloadSceneAsync(SplashDirector::kTutorialScene);
}
