/*
 * Connects start-up and matchmaking to the tutorial by filling hook structs with small functions.
 * Each function looks up its director or panel when it is called, not when it is installed, and
 * does nothing or returns false if it can't get one. For the scripted match the order is: find or
 * add the director, dress the match screen, enable the director, start it.
 */
#include "tutorial/InstallTutorialHooks.h"

#include <utility>

#include "core/GameManager.h"
#include "core/StartupHooks.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIWidget.h"
#include "match/PanelGame.h"
#include "match/ScriptedMatchHooks.h"
#include "tutorial/DialogTutorial.h"
#include "tutorial/PanelMenuTutorial.h"
#include "tutorial/TutorialGameDirector.h"
#include "tutorial/TutorialMatchDirector.h"
#include "tutorial/TutorialMatchShots.h"
#include "tutorial/TutorialMenuDirector.h"
#include "tutorial/TutorialScene.h"
#include "ui/UIBuild.h"
#include "ui/UISpriteMOD.h"

namespace {

// Depths over the match screen's own parts: the arrows, the instruction box's back, the coach dialog.
constexpr int kDepthArrows = 78;
constexpr int kDepthInstructionBack = 79;
constexpr int kDepthDialog = 90;
constexpr const char* kSightPath = "Sight";
constexpr const char* kMatchAtlas = "TutorialMatch";

// Reuses the current director and adds one to the GameManager's object only when there is none;
// null without a GameManager.
TutorialMatchDirector* EnsureDirector() {
    if (TutorialMatchDirector* director = TutorialMatchDirector::Current()) return director;
    GameManager* gm = GameManager::Instance();
    if (!gm) return nullptr;
    return gm->gameObject()->AddComponent<TutorialMatchDirector>();
}

void RegisterSight() {
    if (engine::Resources::HasTemplate(kSightPath)) return;
    engine::Resources::RegisterTemplate(kSightPath, [](engine::GameObject& root) {
        auto* sprite = root.AddComponent<engine::SpriteRenderer>();
        sprite->atlas = engine::UIResources::GetAtlas(TutorialScene::kAtlasName);
        sprite->spriteName = "Sight";
        sprite->size = engine::Vector2(5.0f, 5.0f);
        sprite->sortingOrder = 3;
    });
}

}  // namespace

void DressMatchScreenForTutorial(PanelGame* hud) {
    // Comes before the early return, so the sight's template is registered even without a screen.
    RegisterSight();
    // Already dressed means that the link holds an object with a DialogTutorial; a link to
    // anything else is replaced below.
    if (!hud || (hud->dialogTutorial && hud->dialogTutorial->GetComponent<DialogTutorial>())) return;
    engine::UIAtlas* atlas = engine::UIResources::GetAtlas(TutorialScene::kAtlasName);
    engine::GameObject* root = hud->gameObject();
    DialogTutorial* dialog = TutorialScene::BuildDialog(root);
    // The match's coaches and arrows have an atlas of their own.
    engine::UIAtlas* match = engine::UIResources::GetAtlas(kMatchAtlas);
    // ShowDialog sets only the picture's sprite name, so the atlas must be the one that holds the
    // match's coaches.
    if (dialog->charDialog) dialog->charDialog->atlas(match);
    // The shift is added to each widget's own depth, which keeps their order inside the dialog:
    // depths 1 and 3 become 91 and 93.
    for (auto* widget : dialog->gameObject()->GetComponentsInChildren<engine::UIWidget>()) {
        widget->depth(widget->depth() + kDepthDialog);
    }
    // ShowDialog doesn't activate this object, so it has to be switched on before the dialog can
    // be seen.
    dialog->gameObject()->SetActive(false);
    hud->dialogTutorial = dialog->gameObject();
    if (engine::GameObject* box = hud->containerInstruction.get()) {
        ui_build::Sprite(box, "Back", atlas, "InstructionBox", 900, 260, kDepthInstructionBack);
    }
    if (engine::GameObject* pair = hud->arrowTimePlayers.get()) {
        pair->AddComponent<engine::UIWidget>();
        // The badges stand at the screen's sides: each arrow points at its badge from inside the screen.
        const std::pair<engine::GameObject*, float> arrows[] = {{hud->arrowTimeP1.get(), 1.0f},
                                                                {hud->arrowTimeP2.get(), -1.0f}};
        // inward is the sign of the sideways offset: P1's arrow sits at x = 220 and P2's at x =
        // -220. A missing arrow is skipped.
        for (const auto& [arrow, inward] : arrows) {
            if (!arrow) continue;
            arrow->SetParent(pair);
            arrow->SetActive(true);
            ui_build::Sprite(arrow, "Arrow", match, "TutorialArrow", 90, 90, kDepthArrows,
                             engine::Vector3(inward * 220.0f, -150.0f, 0.0f), UIBasicSpriteMOD::Type::Simple);
        }
    }
}

void InstallTutorialHooks() {
    core::StartupHooks& startup = core::Startup();
    startup.initTutorialGame = [] {
        GameManager* gm = GameManager::Instance();
        if (TutorialGameDirector* director = gm ? gm->tutorialGameDirector.get() : nullptr) director->Init();
    };
    startup.initTutorialMenu = [] {
        if (TutorialMenuDirector* director = TutorialMenuDirector::Current()) director->InitTutorial();
    };
    // Only a walkthrough still running presses Play by itself: a finished one is never sent back to it.
    startup.tutorialMenuAtTapPlayMatch = [] {
        GameManager* gm = GameManager::Instance();
        const TutorialMenuDirector* director = TutorialMenuDirector::Current();
        return gm && gm->tutorialMenuActive && director &&
               director->tutorialMenuPhase() == Structs::TutorialMenuPhase::TapPlayMatch;
    };
    startup.tapPlayMatch = [] {
        if (PanelMenuTutorial* overlay = PanelMenuTutorial::Instance()) overlay->TapPlayMatch();
    };
    match::ScriptedMatchHooks& scripted = match::ScriptedMatch();
    scripted.startMatch = [] {
        TutorialMatchDirector* director = EnsureDirector();
        // False tells the caller that no scripted match was started.
        if (!director) return false;
        DressMatchScreenForTutorial(PanelGame::isValid() ? PanelGame::Instance() : nullptr);
        // disableTutorial may have switched this same director off earlier, so it is enabled again
        // before it starts.
        director->SetEnabled(true);
        director->StartMatch();
        return true;
    };
    scripted.opponentFormation = tutorial_match::kOpponentFormation;
    scripted.disableTutorial = [] {
        // Uses Current rather than EnsureDirector, so switching off never creates a director.
        TutorialMatchDirector* director = TutorialMatchDirector::Current();
        if (!director) return;
        director->SetEnabled(false);
        director->DisableTutorial();
    };
}
