/*
 * Starts a practice match from the menu and asks before leaving one. InitMatch prepares the
 * director, the menu tab and the matchmaking panel, then connects through the network director;
 * ExitMatch opens a two-button box whose answer leads to ExitYes or ExitNot. The object registers
 * itself with the game manager for as long as it lives.
 */
#include "match/PracticeMode.h"

#include "core/CorvathUtils.h"
#include "core/GameManager.h"
#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "match/GameDirector.h"
#include "match/NetworkDirector.h"
#include "match/PanelMatchmaking.h"
#include "menu/BottomButtons.h"
#include "menu/ButtonMainBottom.h"
#include "menu/MenuDirector.h"
#include "menu/PanelMenu.h"
#include "social/PanelMessageFromUser.h"
#include "ui/PanelInfoText.h"
#include "ui/PanelMessagesDirector.h"

void PracticeMode::Start() {
    if (GameManager* gm = GameManager::Instance()) gm->practiceMode = this;
}

void PracticeMode::OnDestroy() {
    GameManager* gm = GameManager::Instance();
    // The entry is cleared only if it still points here, so destroying an old object does not
    // remove a newer one that has taken its place.
    if (gm && gm->practiceMode.get() == this) gm->practiceMode.reset();
}

void PracticeMode::InitMatch() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // Tested before anything is changed, so a refused start leaves the director's match type and
    // state as they were.
    if (gm->isInMaintenance) {
        const std::string text = CorvathUtils::GetTextFromSmartLoc("AdviseGameOff");
        MenuDirector* menu = gm->menuDirector.get();
        if (menu && menu->panelInfoText)
            menu->panelInfoText->ShowText(text);
        else
            engine::Log::Info("PracticeMode: " + text);
        return;
    }
    GameDirector* director = GameDirector::Current();
    if (director) director->matchOpponentType = Structs::MatchOpponentType::Practice;
    if (PanelMessageFromUser* messages = PanelMessageFromUser::Instance()) messages->CancelChallenge();
    MenuDirector* menu = gm->menuDirector.get();
    PanelMenu* tabs = menu ? menu->panelMenu.get() : nullptr;
    BottomButtons* bar = tabs ? tabs->bottomButtons.get() : nullptr;
    // A gap anywhere in this chain skips only the tab click; the matchmaking panel and the
    // connection still follow.
    if (ButtonMainBottom* match = bar ? bar->buttonMatch.get() : nullptr) match->OnClick();
    if (director) director->gameState = Structs::GameState::Matchmaking;
    if (PanelMatchmaking* matchmaking = PanelMatchmaking::Instance()) matchmaking->Show(0.0f);
    // Connecting comes last, once the match type, state and panel are set.
    if (NetworkDirector* network = NetworkDirector::Current()) network->Connect();
}

void PracticeMode::ExitMatch() {
    GameManager* gm = GameManager::Instance();
    PanelMessagesDirector* boxes = gm ? gm->panelMessagesDirector.get() : nullptr;
    if (!boxes) {
        engine::Log::Warning("PracticeMode: no message boxes to ask whether to leave");
        return;
    }
    // The box may be answered after this object is destroyed. Both callbacks therefore hold a
    // reference they can test, where a bare this could dangle.
    engine::Ref<PracticeMode> self(this);
    boxes->ShowMessage2Button(
        CorvathUtils::GetTextFromSmartLoc("TrainingTitle"), CorvathUtils::GetTextFromSmartLoc("TrainingText"),
        CorvathUtils::GetTextFromSmartLoc("MessageButton"), CorvathUtils::GetTextFromSmartLoc("ButtonCancel"),
        Structs::SpriteButtonColor::Spr_ButtonBlue, Structs::SpriteButtonColor::Spr_Button_Red,
        [self] {
            if (self) self->ExitYes();
        },
        [self] {
            if (self) self->ExitNot();
        });
}

void PracticeMode::ExitYes() {
    if (NetworkDirector* network = NetworkDirector::Current()) network->ExitPracticeMode();
}
