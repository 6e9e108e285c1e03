/*
 * Drives the menu walkthrough as a chain of numbered phases. InitTutorial takes the phase from the
 * profile, pulls it back to a checkpoint and sets up the overlay; after that NextPhase steps it
 * forward, writes it to the profile and, on request, calls ShowTutorialPhase for the matching
 * hint. Showing FinishTutorial runs Finish, which switches the walkthrough off. The game manager,
 * profile and overlay are looked up afresh when needed and may be absent, in which case their part
 * of the step is skipped.
 */
#include "tutorial/TutorialMenuDirector.h"

#include <algorithm>
#include <string>

#include "core/AnalyticsManager.h"
#include "core/CorvathUtils.h"
#include "core/GameManager.h"
#include "core/PersistentDataObject.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "social/PanelNick.h"
#include "tutorial/DialogTutorial.h"
#include "tutorial/HandTutorial.h"
#include "tutorial/MenuTutorialLinks.h"
#include "tutorial/PanelMenuTutorial.h"
#include "tutorial/TutorialGameDirector.h"

namespace {

using Phase = TutorialMenuDirector::Phase;
using F = PlayerManager::UserFields;

// Upper bound of both clamps, so FinishTutorial must stay the highest phase value.
constexpr int32_t kLastPhase = static_cast<int32_t>(Phase::FinishTutorial);

PlayerManager* Profile() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

PanelMenuTutorial* Overlay() {
    return PanelMenuTutorial::Instance();
}

// The hotspot whose hint a phase shows, or -1 for the phases that wait for the game.
int HotspotOf(Phase phase) {
    // The numbers go unchanged to SetTapHand, so they must agree with the overlay's hotspot
    // numbering. They are not consecutive: TapShowDeck gives 3 and TapCardPortero 8.
    switch (phase) {
        case Phase::TapFreeChest2:
            return 0;
        case Phase::TapUnlockFreeChest2:
            return 1;
        case Phase::TapOpenFreeChest2:
            return 2;
        case Phase::TapShowDeck:
            return 3;
        case Phase::TapCardPortero:
            return 8;
        case Phase::TapUpgradeCardPortero:
            return 9;
        case Phase::TapUpgradePortero:
            return 10;
        case Phase::TapCloseUpgradePortero:
            return 11;
        case Phase::TapShowMain:
            return 12;
        default:
            return -1;
    }
}

}  // namespace

void TutorialMenuDirector::tutorialMenuPhase(Phase value) {
    tutorialMenuPhaseR = static_cast<Phase>(std::clamp(static_cast<int32_t>(value), 0, kLastPhase));
}

TutorialMenuDirector* TutorialMenuDirector::Current() {
    if (GameManager* gm = GameManager::Instance()) {
        if (gm->tutorialMenuDirector) return gm->tutorialMenuDirector.get();
    }
    return current_;
}

// Clamps first, then maps a span of phases to the one it restarts from: a stored 9 resumes at
// TapShowDeck, while a stored -3 becomes 0 and resumes at TapPlayMatch. The limits are plain
// numbers, so adding or moving a phase in the enum means changing them too.
Phase TutorialMenuDirector::Checkpoint(int32_t stored) {
    const int32_t phase = std::clamp(stored, 0, kLastPhase);
    if (phase <= 1) return Phase::TapPlayMatch;
    if (phase <= 4) return Phase::TapFreeChest2;
    if (phase == 5) return Phase::TapOpenFreeChest2;
    if (phase <= 12) return Phase::TapShowDeck;
    if (phase <= 15) return Phase::WaitChangeProfile;
    return Phase::FinishTutorial;
}

void TutorialMenuDirector::Awake() {
    current_ = this;
    if (GameManager* gm = GameManager::Instance()) gm->tutorialMenuDirector = this;
}

void TutorialMenuDirector::OnDestroy() {
    // A newer director may already have taken current_ in its Awake; clearing without this test
    // would lose it.
    if (current_ == this) current_ = nullptr;
}

void TutorialMenuDirector::InitTutorial() {
    PlayerManager* profile = Profile();
    // Without a profile the director's own phase field is the starting point.
    const int32_t stored = profile ? profile->tutorial_menu_phase : static_cast<int32_t>(tutorialMenuPhaseR);
    tutorialMenuPhase(Checkpoint(stored));
    const auto phase = static_cast<int32_t>(tutorialMenuPhaseR);
    engine::Log::Info("TutorialMenuDirector: stored phase " + std::to_string(stored) + ", resumed at phase " +
                      std::to_string(phase));
    // The comparison uses the raw stored value, so an out-of-range number is rewritten as well as
    // a phase moved to its checkpoint; an unchanged phase causes no save.
    if (profile && phase != profile->tutorial_menu_phase) {
        const bool finished = tutorialMenuPhaseR == Phase::FinishTutorial;
        profile->tutorial_menu_phase = phase;
        profile->tutorial_menu = finished ? 0 : 1;
        // Only a finished walkthrough switches it off here; a run that left it for a later start (--play,
        // a practice match) keeps it off, so it never presses Play beside that run.
        GameManager* gm = GameManager::Instance();
        if (gm && finished) gm->tutorialMenuActive = false;
        profile->SaveUser(true, {F::tutorial_menu_phase, F::tutorial_menu});
    }
    Setup();
}

void TutorialMenuDirector::Setup() {
    if (PanelMenuTutorial* overlay = Overlay()) overlay->Setup();
}

void TutorialMenuDirector::NextPhase(bool withSave, bool withShow) {
    // From WaitChangeProfile on, a step goes straight to FinishTutorial whatever values lie
    // between, and FinishTutorial stays where it is. The profile object gets the new phase even
    // without withSave, which only decides whether SaveUser is called.
    tutorialMenuPhase(tutorialMenuPhaseR >= Phase::WaitChangeProfile
                          ? Phase::FinishTutorial
                          : static_cast<Phase>(static_cast<int32_t>(tutorialMenuPhaseR) + 1));
    if (PlayerManager* profile = Profile()) {
        profile->tutorial_menu_phase = static_cast<int32_t>(tutorialMenuPhaseR);
        if (withSave) profile->SaveUser(true, {F::tutorial_menu_phase});
    }
    if (withShow) ShowTutorialPhase();
}

void TutorialMenuDirector::ShowTutorialPhase() {
    GameManager* gm = GameManager::Instance();
    PanelMenuTutorial* overlay = Overlay();
    switch (tutorialMenuPhaseR) {
        case Phase::TapPlayMatch:
            // Back here without a match (the matchmaking screen gave up): Play is pointed out again, so
            // the blocked menu is never left without a hint.
            if (overlay && gm && gm->tutorialMenuActive)
                overlay->SetTapHand(PanelMenuTutorial::kHotspotPlay, 0.0f);
            break;
        case Phase::ShowDialogUpdateCards:
            TutorialGameDirector::RecordStep(PersistentDataObject::FTUE_STEP_NAME::TocaInventario_1);
            if (overlay && overlay->dialogTutorial) {
                overlay->DisableTaps();
                if (overlay->fullCollider) overlay->fullCollider->SetActive(true);
                // The overlay may be gone by the time the dialog closes, so the callback holds a
                // Ref and tests it.
                engine::Ref<PanelMenuTutorial> ref(overlay);
                overlay->dialogTutorial->ShowDialog(PanelMenuTutorial::kCoachPicture,
                                                    CorvathUtils::GetTextFromSmartLoc("TutorialBocadillo05"),
                                                    [ref] {
                                                        if (ref) ref->TapCloseDialogShowDeck();
                                                    });
            }
            break;
        case Phase::WaitChangeProfile:
            if (PanelNick* nick = PanelNick::Instance()) nick->ShowForWalkthrough();
            break;
        case Phase::FinishTutorial:
            Finish();
            break;
        default:
            // Phases without a hotspot give -1 and leave the overlay untouched.
            if (const int hotspot = HotspotOf(tutorialMenuPhaseR); overlay && hotspot >= 0)
                overlay->SetTapHand(hotspot,
                                    tutorialMenuPhaseR == Phase::TapOpenFreeChest2 ? kOpenChestDelay : 0.0f);
            break;
    }
}

void TutorialMenuDirector::LeaveMatch() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->tutorialMenuActive) return;
    // Coming back in another phase leaves that phase alone. The step is neither saved nor shown
    // here; the Setup below runs once the phase has changed.
    if (tutorialMenuPhaseR == Phase::WaitGoMenu) {
        TutorialGameDirector::RecordStep(PersistentDataObject::FTUE_STEP_NAME::CierraPantallaVictoria_2);
        NextPhase(false, false);
    }
    if (tutorialMenuPhaseR != Phase::FinishTutorial) Setup();
}

void TutorialMenuDirector::Finish() {
    PanelMenuTutorial* overlay = Overlay();
    if (overlay) overlay->SetupFinish();
    if (GameManager* gm = GameManager::Instance()) gm->tutorialMenuActive = false;
    PlayerManager* profile = Profile();
    if (profile) {
        profile->tutorial_menu = 0;
        // This save names only the tutorial_menu flag; saving the phase is left to NextPhase's
        // withSave.
        profile->SaveUser(true, {F::tutorial_menu});
    }
    if (AnalyticsManager* analytics = AnalyticsManager::instance) analytics->ForceFinishFtue();
    // Five wins still get the hand on Play, six do not. A missing profile also takes the second
    // branch, which stops the match tab hand's tweens before hiding it.
    if (profile && profile->pStats_matchs_wins() <= kHintPlayWins) {
        if (overlay) overlay->SetTapHandPlayMatch(PanelMenuTutorial::kHotspotFinish);
    } else if (MenuTutorial().matchTabHand) {
        if (HandTutorial* hand = MenuTutorial().matchTabHand()) {
            hand->KillAllTween();
            hand->gameObject()->SetActive(false);
        }
    }
}

engine::Routine TutorialMenuDirector::WaitForNextPhase(float t, bool withSave) {
    // The routine runs on the caller's component and may outlive this director.
    engine::Ref<TutorialMenuDirector> self(this);
    co_await engine::WaitForSeconds(t);
    // If the director was destroyed during the wait, the step is dropped.
    if (self) self->NextPhase(withSave, true);
}
