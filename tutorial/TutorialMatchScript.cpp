// The scripted first match's phases: what each shows (coach, hint hand, instruction box), what the scripted
// opponent does through the drag entry a finger uses, what the player may touch, which one-shot event ends
// the phase, and the retries of a missed shot.
#include <string>
#include <vector>

#include "cards/CardGame.h"
#include "cards/CharacterAlteredStates.h"
#include "cards/CharacterBase.h"
#include "cards/UICardGameManager.h"
#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIWidget.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/NetworkDirector.h"
#include "match/PanelGame.h"
#include "match/PlayerController.h"
#include "match/UIPlayer.h"
#include "pitch/BallController.h"
#include "pitch/CapController.h"
#include "pitch/CapDirection.h"
#include "pitch/CapDrag.h"
#include "pitch/CapEvents.h"
#include "pitch/CapParticles.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapReposition.h"
#include "pitch/CapStamina.h"
#include "pitch/ElementsCap.h"
#include "tutorial/DialogTutorial.h"
#include "tutorial/HandTutorial.h"
#include "tutorial/TutorialGameDirector.h"
#include "tutorial/TutorialMatchDirector.h"
#include "tutorial/TutorialMatchShots.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Phase = TutorialMatchDirector::Phase;
using Step = TutorialMatchDirector::Step;

// While the opponent aims, the script sends the updated phase with its drag vector; the ended
// phase, sent later with the same vector, lets the shot go.
constexpr int32_t kPhaseUpdated = 2;
constexpr int32_t kPhaseEnded = 3;
// Cap ids run from 0 to 4. Loops over them may meet a missing cap, since CapOf gives null for an
// id past the end of a side's list, so their bodies test the pointer.
constexpr int32_t kCaps = 5;
constexpr int32_t kCards = 4;
// The opponent's cap that shoots, the vectors it drags and the forces it shoots with.
constexpr int32_t kOpponentCap = 4;
using tutorial_match::kFirstOpponentDrag;
// The cap shoots away from the drag, as a finger pulls back to shoot: this vector points up and
// slightly right, so the shot goes down and slightly left.
constexpr Vector2 kSecondOpponentDrag{26.0f, 117.0f};
// A summon's drop target grows by this much.
constexpr float kDropGrowth = 2.0f;
// The sight lies this far in front of the aiming cap.
constexpr float kSightDistance = 12.0f;
constexpr const char* kSightPath = "Sight";

// May be null, so callers test the result before they change the turn or the game state.
GameDirector* Director(const TutorialMatchDirector& d) {
    return d.gameDirector.get();
}

DialogTutorial* Dialog(PanelGame* hud) {
    return hud && hud->dialogTutorial ? hud->dialogTutorial->GetComponent<DialogTutorial>() : nullptr;
}

// The match screen's set-up puts its hand away; the script's hints bring it back.
HandTutorial* Hand(PanelGame* hud) {
    // Looking the hand up has a side effect: an inactive hand object is switched on, even when the
    // caller is StopHand and wants it hidden.
    HandTutorial* hand = hud ? hud->handTutorial.get() : nullptr;
    if (hand && !hand->gameObject()->activeSelf()) hand->gameObject()->SetActive(true);
    return hand;
}

BallController* Ball() {
    // The scene and its ball are looked up anew on each call, so a routine that resumes after a
    // wait does not hold a ball pointer from before it.
    GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
    return scene ? scene->ball.get() : nullptr;
}

CapController* CapOf(const PlayerController* side, int32_t id) {
    // The id is the index into listCaps. A missing side, a negative id and an id past the end give
    // null, and so does an empty reference inside the list.
    if (!side || id < 0 || static_cast<size_t>(id) >= side->listCaps.size()) return nullptr;
    return side->listCaps[static_cast<size_t>(id)].get();
}

void CountMiss() {
    TutorialGameDirector::CountMiss();
}

// Drops z, because drags, cap moves and the sight's place are worked out in the pitch plane.
Vector2 Flat(Vector3 v) {
    return {v.x, v.y};
}

// Whether the cap takes a finger's drag. Where one circle is both the cap's body and its drag target, the
// cap's drag input is switched instead of the circle, so the cap keeps colliding.
void SetDraggable(CapController* cap, bool on) {
    if (!cap || !cap->capDirection || !cap->capDirection->capDrag) return;
    CapDrag* drag = cap->capDirection->capDrag;
    // Without a separate drag circle, or when that circle is the body itself, the else branch
    // switches the CapDrag component. Switching the body off there would let the ball and other
    // caps pass through this one.
    engine::CircleCollider2D* body = cap->capPhysics ? cap->capPhysics->collider : nullptr;
    if (drag->dragCollider && drag->dragCollider != body) {
        drag->dragCollider->SetEnabled(on);
    } else {
        drag->SetEnabled(on);
    }
}

}  // namespace

// ---- shared blocks ----

CapController* TutorialMatchDirector::CapP1(int32_t id) const {
    return CapOf(playerControlerP1.get(), id);
}

CapController* TutorialMatchDirector::CapP2(int32_t id) const {
    return CapOf(playerControlerP2.get(), id);
}

void TutorialMatchDirector::ShowCoach(const char* picture, const char* textKey) {
    DialogTutorial* dialog = Dialog(Hud());
    if (!dialog) return;
    // The callback runs when the player is done with the dialog, perhaps much later, so it holds a
    // reference that is tested at that moment instead of a bare this. Phases that end with
    // ShowCoach subscribe to no event: this callback is what moves them on.
    engine::Ref<TutorialMatchDirector> self(this);
    dialog->ShowDialog(picture, CorvathUtils::GetTextFromSmartLoc(textKey), [self] {
        if (self) self->NextPhase();
    });
}

void TutorialMatchDirector::HideCoach() {
    if (DialogTutorial* dialog = Dialog(Hud())) {
        // The test lets a phase call this at its start whether or not the phase before it showed
        // the coach.
        if (dialog->isShown()) dialog->HideDialog();
    }
}

void TutorialMatchDirector::StopHand() {
    if (HandTutorial* hand = Hand(Hud())) {
        // The tweens are stopped before the hand is hidden, so that a hint still in motion does
        // not carry on moving it.
        hand->KillAllTween();
        hand->HideHand();
    }
}

// Covers the player's side alone. It undoes the switching-off done by OnlyCapTakesCard, so that
// before a shot the player's five caps can be hit again.
void TutorialMatchDirector::AllPhysicsColliders(bool on) {
    for (int32_t i = 0; i < kCaps; ++i) {
        if (CapController* cap = CapP1(i); cap && cap->capPhysics) cap->capPhysics->ColliderEnabled(on);
    }
}

void TutorialMatchDirector::OnlyCapTakesCard(int32_t id) {
    for (int32_t i = 0; i < kCaps; ++i) {
        CapController* cap = CapP1(i);
        if (!cap || !cap->capPhysics) continue;
        cap->capPhysics->ColliderEnabled(i == id);
        if (i != id) continue;
        if (auto* circle = cap->gameObject()->GetComponent<engine::CircleCollider2D>()) {
            // The growth is added to the current radius, so a second call for the same cap would
            // add to it again: 10 becomes 12, then 14. The script calls this once for each of caps
            // 2, 1 and 4, and a missed shot goes back to the shot phase, after the summon, so the
            // growth does not pile up.
            circle->SetRadius(circle->radius() + kDropGrowth);
        }
    }
}

void TutorialMatchDirector::OnlyCapDraggable(int32_t id, bool defence) {
    for (int32_t i = 0; i < kCaps; ++i) {
        CapController* cap = CapP1(i);
        if (!cap) continue;
        // Done before the particles are looked at, so a cap without particles is still locked or
        // released.
        SetDraggable(cap, i == id);
        if (!cap->capParticles) continue;
        if (i != id) {
            cap->capParticles->StopAuras();
        } else if (defence) {
            cap->capParticles->DoDefensable();
        } else {
            cap->capParticles->DoPlayable();
        }
    }
}

void TutorialMatchDirector::CardCollider(int32_t slot, bool on) {
    PanelGame* hud = Hud();
    UICardGameManager* bar = hud ? hud->uiCardGameManager.get() : nullptr;
    // Slots count from 0. A slot the bar does not have is ignored, so FinishTutorial can walk all
    // four slots even on a shorter bar.
    if (!bar || slot < 0 || static_cast<size_t>(slot) >= bar->listCards.size()) return;
    CardGame* card = bar->listCards[static_cast<size_t>(slot)].get();
    if (!card) return;
    if (auto* box = card->gameObject()->GetComponent<engine::UIBoxCollider>()) box->SetEnabled(on);
}

void TutorialMatchDirector::ClearDefences() {
    // Both sides' lists are emptied, so no move left from an earlier turn is played together with
    // the scripted ones.
    if (playerControlerP1) playerControlerP1->listMoveDefenses = {};
    if (playerControlerP2) playerControlerP2->listMoveDefenses = {};
}

void TutorialMatchDirector::AimOpponent(int32_t gesturePhase, Vector2 dragVector) {
    CapController* cap = CapP2(kOpponentCap);
    if (!cap || !cap->capDirection) return;
    const Vector2 start = Flat(cap->gameObject()->position());
    // The drag begins at the cap's own centre, as a finger's would. With the cap at (10, 50), the
    // second drag vector ends at (36, 167). Callers set the cap's Force before they send the ended
    // phase.
    cap->capDirection->DoManagerDirection(gesturePhase, start, start + dragVector, true);
}

void TutorialMatchDirector::SetDefence(CapController* cap, Vector2 direction) {
    if (!cap) return;
    // The arrow shows the move on the cap, while the match itself gets it from the network
    // director under the cap's element id. Both take the same direction, so what the player sees
    // is what is played.
    if (cap->capParticles) cap->capParticles->DoArrowDefense(CapDirection::CalculateRotation(direction));
    if (NetworkDirector* network = NetworkDirector::Current())
        network->DoMoveDefense(cap->idElement, direction);
}

engine::Routine TutorialMatchDirector::FillElixir(float target) {
    // Adds one point every tenth of a second: from 5 to a target of 10 takes five steps, about
    // half a second. It stops at the first value not below the target, so 3.5 with a target of 5
    // is raised to 5.5. The setter must be able to reach the target, or the loop does not end. The
    // player is tested again after each wait.
    while (playerControlerP1 && playerControlerP1->currentElixir() < target) {
        playerControlerP1->currentElixir(playerControlerP1->currentElixir() + 1.0f);
        engine::AudioSystem::Post("UI_Exp_Count", gameObject());
        co_await engine::WaitForSeconds(0.1f);
    }
}

void TutorialMatchDirector::SavePitch(bool bothSides) {
    // Must run before the player can shoot, or a retry would put back a pitch already disturbed.
    // Without a ball, posBall keeps its former value.
    if (BallController* ball = Ball()) posBall = ball->gameObject()->position();
    listPositionP2 = tutorial_match::CapPositions(playerControlerP2.get());
    // The first shot leaves the player's list alone, because its retry puts those caps back
    // through Restart. The second shot needs both lists.
    if (bothSides) listPositionP1 = tutorial_match::CapPositions(playerControlerP1.get());
}

void TutorialMatchDirector::ScriptShotPhase() {
    if (GameDirector* director = Director(*this)) {
        // Both shot phases start from these same values, and a retry sets them again because it
        // runs the whole shot phase anew.
        director->numberCurrentTurn = 2;
        director->numberGlobalTurn = 2;
        director->gameState = Structs::GameState::StrategyPhase;
    }
}

// ---- phase 1: the coach greets, the arrows point at both badges ----

engine::Routine TutorialMatchDirector::ShowDialog1() {
    co_await engine::NextFrame();
    ShowCoach("TutorialCoach", "MatchTutorialDialog3");
    RecordStep(Step::MostrarConversacion_4);
    PanelGame* hud = Hud();
    if (!hud) co_return;
    if (hud->arrowTime) hud->arrowTime->SetActive(false);
    if (engine::GameObject* pair = hud->arrowTimePlayers.get()) {
        pair->SetActive(true);
        // Local positions are copied, so the arrows land on the badges as long as both hang under
        // parents with the same placement and scale.
        if (hud->arrowTimeP1 && hud->uiPlayer1)
            hud->arrowTimeP1->SetLocalPosition(hud->uiPlayer1->gameObject()->localPosition());
        if (hud->arrowTimeP2 && hud->uiPlayer2)
            hud->arrowTimeP2->SetLocalPosition(hud->uiPlayer2->gameObject()->localPosition());
        if (auto* widget = pair->GetComponent<engine::UIWidget>()) {
            // Set to zero first, so the fade starts from invisible whatever alpha the widget had.
            widget->alpha(0.0f);
            engine::DOFade(widget, 1.0f, 0.3f);
        }
    }
}

// ---- phase 2: the opponent's first shot ----

engine::Routine TutorialMatchDirector::ShowSummonShotTamsin() {
    RecordStep(Step::CerrarConversacion_4);
    HideCoach();
    if (PanelGame* hud = Hud(); hud && hud->arrowTimePlayers) hud->arrowTimePlayers->SetActive(false);
    co_await engine::WaitForSeconds(0.5f);
    AllPhysicsColliders(true);
    if (CapController* cap = CapP2(kOpponentCap); cap && cap->capPhysics) cap->capPhysics->Force = 40.0f;
    AimOpponent(kPhaseUpdated, kFirstOpponentDrag);
    // A lighter ball for this one shot, set before the release. ShowDialog2 puts the configured
    // mass back.
    if (BallController* ball = Ball()) ball->Mass(0.8f);
    co_await engine::WaitForSeconds(2.0f);
    AimOpponent(kPhaseEnded, kFirstOpponentDrag);
    // Subscribed after the release, so an end of turn during the aiming does not move the script
    // on. The next phase takes the handler off.
    EventsManager::OnEndTurn.Add(this, &TutorialMatchDirector::NextPhase);
}

// ---- phase 3: the player's turn, the elixir fills up ----

engine::Routine TutorialMatchDirector::ShowDialog2() {
    RecordStep(Step::MostrarConversacion_5);
    // The handler has to go before play continues, or a later end of turn would skip a phase.
    EventsManager::OnEndTurn.Remove(this, &TutorialMatchDirector::NextPhase);
    if (BallController* ball = Ball()) {
        if (const GameInfoManager* data = GameInfoManager::Instance())
            ball->Mass(data->gameplayStat.ballMass);
    }
    if (GameDirector* director = Director(*this)) {
        // Turn 1 is the player's and 2 the opponent's. The id is set before both BeginTurn calls,
        // the director's and the match screen's, so that they start the same side's turn.
        director->idTurn = 1;
        director->BeginTurn();
    }
    if (PanelGame* hud = Hud()) hud->BeginTurn();
    co_await engine::WaitForSeconds(0.5f);
    // Awaited, so the coach speaks once the elixir has finished filling.
    co_await FillElixir(10.0f);
    if (PanelGame* hud = Hud(); hud && hud->uiCardGameManager) {
        const auto& cards = hud->uiCardGameManager->listCards;
        // Starts at 1: the card in slot 0 keeps wiggling, since it is the one the next phase asks
        // the player to play.
        for (size_t i = 1; i < cards.size() && i < static_cast<size_t>(kCards); ++i) {
            if (cards[i]) cards[i]->StopWiggle();
        }
    }
    ShowCoach("TutorialEngi", "MatchTutorialDialog7");
}

// ---- phases 4 and 5: two cards onto two caps ----

engine::Routine TutorialMatchDirector::ShowSummonGordon() {
    HideCoach();
    RecordStep(Step::CerrarConversacion_5);
    co_await engine::WaitForSeconds(1.0f);
    if (HandTutorial* hand = Hand(Hud()))
        hand->SetHandDrag({-100.0f, -650.0f, 0.0f}, {170.0f, -350.0f, 0.0f}, true);
    // From here the first card can be picked up, and cap 2 is the one place that takes it. The
    // summon event ends the phase through SummonCard.
    CardCollider(0, true);
    OnlyCapTakesCard(2);
    EventsManager::OnSummon.Add(this, &TutorialMatchDirector::SummonCard);
}

engine::Routine TutorialMatchDirector::ShowSummonColm() {
    HideCoach();
    StopHand();
    co_await engine::WaitForSeconds(1.0f);
    if (HandTutorial* hand = Hand(Hud()))
        hand->SetHandDrag({115.0f, -650.0f, 0.0f}, {-70.0f, -140.0f, 0.0f}, true);
    // The first card is locked before the second is opened, so the player has one card to play at
    // a time.
    CardCollider(0, false);
    CardCollider(1, true);
    OnlyCapTakesCard(1);
    EventsManager::OnSummon.Add(this, &TutorialMatchDirector::SummonCard);
}

void TutorialMatchDirector::SummonCard(CapController*) {
    // Removed first, because the next summon phase subscribes the same handler again and one
    // summon must count once.
    EventsManager::OnSummon.Remove(this, &TutorialMatchDirector::SummonCard);
    PersistentDataObject* store = PersistentDataObject::instance;
    const auto current = store ? store->currentStep : Step::None;
    // The first card finds CerrarConversacion_5 and records Invocar_3; the second finds Invocar_3
    // and records Invocar_4. The third matches neither, and its step is recorded by ShowShotEngy.
    // Without a store nothing is recorded, but the script still moves on.
    if (current == Step::CerrarConversacion_5) {
        RecordStep(Step::Invocar_3);
    } else if (current == Step::Invocar_3) {
        RecordStep(Step::Invocar_4);
    }
    NextPhase();
}

// ---- phases 6 and 7: the first shot on goal and its retry ----

engine::Routine TutorialMatchDirector::ShowShotColm() {
    HideCoach();
    StopHand();
    ScriptShotPhase();
    CardCollider(1, false);
    // Saved ahead of the wait, while gestures are still off, so the saved pitch is the one the
    // player shoots from. A retry comes through here too and saves again.
    SavePitch(false);
    AllPhysicsColliders(true);
    co_await engine::WaitForSeconds(0.5f);
    if (HandTutorial* hand = Hand(Hud()))
        hand->SetHandDrag({-70.0f, -150.0f, 0.0f}, {-110.0f, -350.0f, 0.0f}, false);
    ShowInstruction(CorvathUtils::GetTextFromSmartLoc("TutorialChutaTitulo"),
                    CorvathUtils::GetTextFromSmartLoc("TutorialChutaTexto"), -500.0f);
    SetGestures(true);
    OnlyCapDraggable(1, false);
    // The subscription is on cap 1's own event, so another cap's shot does not end the phase.
    if (CapController* cap = CapP1(1); cap && cap->capEvents) {
        cap->capEvents->OnShot.Add(this, &TutorialMatchDirector::ShotColm);
    }
}

void TutorialMatchDirector::ShotColm() {
    // Taken off at once, since a retry subscribes again and a handler left behind would run twice
    // for one shot.
    if (CapController* cap = CapP1(1); cap && cap->capEvents)
        cap->capEvents->OnShot.Remove(this, &TutorialMatchDirector::ShotColm);
    PlayerShoots(1, tutorial_match::ShotWindow::First, Step::DisparoChapa_5);
}

void TutorialMatchDirector::PlayerShoots(int32_t capId, tutorial_match::ShotWindow window, Step step) {
    CapController* cap = CapP1(capId);
    // The direction is replaced inside the shot's own event, so the event has to be raised before
    // the launch reads shotDirection.
    if (cap) cap->shotDirection = tutorial_match::SnapShot(cap->shotDirection, window);
    StopHand();
    RecordStep(step);
    SetDraggable(cap, false);
    SetGestures(false);
    HideInstruction();
    // Neither shot phase looks at the result itself: this event starts the detecting phase, which
    // takes the handler off and decides between going on and a retry.
    EventsManager::OnFinishRepositionGoal.Add(this, &TutorialMatchDirector::NextPhase);
}

engine::Routine TutorialMatchDirector::DetectGoalColm() {
    co_await engine::NextFrame();
    EventsManager::OnFinishRepositionGoal.Remove(this, &TutorialMatchDirector::NextPhase);
    GameDirector* director = Director(*this);
    // With no director the shot counts as a miss. On a goal the turn passes to the opponent, and
    // the co_return keeps the routine out of the retry below.
    if (director && director->isGoal) {
        RecordStep(Step::Gol_4);
        director->idTurn = 2;
        director->BeginTurn();
        if (PanelGame* hud = Hud()) hud->BeginTurn();
        co_await engine::WaitForSeconds(2.0f);
        NextPhase();
        co_return;
    }
    // A miss: the pitch as it was before the shot, the player's caps on their start places.
    engine::Physics2D::SetSimulationMode(engine::SimulationMode2D::Script);
    // With the simulation in script mode physics does not step by itself, so caps and ball can be
    // moved across each other without collisions. Restart serves the player's side, whose
    // positions were not saved for this shot.
    if (playerControlerP1) playerControlerP1->Restart();
    for (int32_t i = 0; i < kCaps; ++i) {
        CapController* cap = CapP2(i);
        // A cap with no saved position stays where it is: with four positions in the list, cap 4
        // is skipped.
        if (!cap || static_cast<size_t>(i) >= listPositionP2.size() || !cap->capPhysics ||
            !cap->capPhysics->capReposition)
            continue;
        cap->capPhysics->capReposition->Reposition(cap, std::vector<Vector2>{Flat(listPositionP2[i])}, 0.0f,
                                                   1.0f, 2.0f, true, true);
    }
    if (BallController* ball = Ball(); ball && ball->capReposition) {
        ball->capReposition->Reposition(ball, std::vector<Vector2>{Flat(posBall)}, 0.0f, 1.0f, 2.0f);
    }
    if (GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr) {
        // The moves run over time. Physics, stamina and the repeated phase must wait until they
        // are over, or the retry would start on a half-restored pitch.
        co_await scene->WaitForReposition();
    }
    CapController* colm = CapP1(1);
    if (colm) {
        CharacterBase* model = colm->elements ? colm->elements->character.get() : nullptr;
        // Summons again just when the cap has no character or a different one, so a character
        // still in place is not summoned a second time.
        if (!model || model->idCharacter != 4) colm->SummonCharacter(4, 1);
    }
    // Physics steps by itself again; without this the repeated shot would move nothing.
    engine::Physics2D::SetSimulationMode(engine::SimulationMode2D::FixedUpdate);
    if (colm && colm->capStamina) colm->capStamina->FillStamina();
    for (int32_t i = 0; i < kCaps; ++i) {
        if (CapController* cap = CapP2(i); cap && cap->capStamina) cap->capStamina->FillStamina();
    }
    // The phase is set back by hand and ContinueTutorial starts it, because NextPhase would carry
    // the script forward instead of repeating the shot.
    phase = Phase::ShowShotColm;
    CountMiss();
    ContinueTutorial();
}

// ---- phases 8 to 12: the opponent summons and aims, the player defends, the opponent shoots ----

engine::Routine TutorialMatchDirector::ShowSummonShotRognar() {
    co_await engine::WaitForSeconds(2.0f);
    AllPhysicsColliders(true);
    CapController* cap = CapP2(kOpponentCap);
    if (cap) cap->SummonCharacter(14, 1);
    co_await engine::WaitForSeconds(1.5f);
    // Looked up again, since the cap may have changed during the wait.
    cap = CapP2(kOpponentCap);
    // The force while aiming. ShowDefense raises it to 100 just before the release.
    if (cap && cap->capPhysics) cap->capPhysics->Force = 50.0f;
    AimOpponent(kPhaseUpdated, kSecondOpponentDrag);
    // An existing sight is kept, so there is at most one on the pitch.
    if (!sightObject && cap) {
        GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
        engine::GameObject* parent = scene ? scene->gameObject() : nullptr;
        if (engine::GameObject* sight = engine::Resources::Instantiate(kSightPath, parent)) {
            // Minus the drag direction is the way the shot will go. The drag (26, 117) is about
            // 119.9 long, so its unit vector is near (0.22, 0.98) and the sight lies about (-2.6,
            // -11.7) from the cap.
            const Vector2 at =
                Flat(cap->gameObject()->position()) - kSecondOpponentDrag.normalized() * kSightDistance;
            sight->SetPosition({at.x, at.y, 0.0f});
            sightObject = sight;
        }
    }
    co_await engine::WaitForSeconds(1.0f);
    // Goes on without any player input. The opponent's aim stays held through the coach's talk and
    // both defence moves, until ShowDefense releases it.
    NextPhase();
}

engine::Routine TutorialMatchDirector::ShowDialog3() {
    co_await engine::WaitForSeconds(0.1f);
    ShowCoach("TutorialKeeper", "MatchTutorialDialog16");
}

engine::Routine TutorialMatchDirector::ShowPreDefense() {
    HideCoach();
    // Gestures have been off since the player's first shot, and the defence swipe needs them.
    SetGestures(true);
    RecordStep(Step::CerrarConversacion_6);
    co_await engine::WaitForSeconds(0.5f);
    // Cleared before cap 2 can be swiped, so the lists hold nothing but the moves of this defence.
    ClearDefences();
    if (HandTutorial* hand = Hand(Hud()))
        hand->SetHandSlide({190.0f, -240.0f, 0.0f}, {400.0f, -240.0f, 0.0f});
    ShowInstruction(CorvathUtils::GetTextFromSmartLoc("TutorialDefiendeTitulo"),
                    CorvathUtils::GetTextFromSmartLoc("TutorialDefiendeDescripcion"), 500.0f);
    OnlyCapDraggable(2, true);
    if (BallController* ball = Ball()) {
        // The collider is off while the bounciness changes, so it comes back with the new value. A
        // bounce factor above 1 sends the ball away faster than it arrived.
        ball->ColliderEnabled(false);
        ball->Bounciness(1.6f);
        ball->ColliderEnabled(true);
    }
    // The player's swipe on cap 2 ends the phase; the next one takes the handler off and sets the
    // move.
    if (CapController* cap = CapP1(2); cap && cap->capEvents) {
        cap->capEvents->OnDefensePrepared.Add(this, &TutorialMatchDirector::NextPhase);
    }
}

engine::Routine TutorialMatchDirector::ShowPreDefense3() {
    RecordStep(Step::Defensa_2);
    CapController* second = CapP1(2);
    // Removed before SetDefence below, so the script's own move cannot count as another swipe and
    // skip a phase.
    if (second && second->capEvents)
        second->capEvents->OnDefensePrepared.Remove(this, &TutorialMatchDirector::NextPhase);
    SetDraggable(second, false);
    StopHand();
    // Whatever the player swiped, the move is the script's.
    SetDefence(second, {1.4f, 0.0f});
    if (HandTutorial* hand = Hand(Hud())) hand->KillAllTween();
    co_await engine::WaitForSeconds(0.5f);
    if (HandTutorial* hand = Hand(Hud()))
        hand->SetHandSlide({400.0f, -150.0f, 0.0f}, {300.0f, -250.0f, 0.0f});
    // Moves the turn to defend from cap 2 to cap 3 and stops cap 2's aura.
    OnlyCapDraggable(3, true);
    if (CapController* cap = CapP1(3); cap && cap->capEvents) {
        cap->capEvents->OnDefensePrepared.Add(this, &TutorialMatchDirector::NextPhase);
    }
}

engine::Routine TutorialMatchDirector::ShowDefense() {
    RecordStep(Step::Defensa_3);
    HideInstruction();
    SetGestures(false);
    StopHand();
    CapController* third = CapP1(3);
    // Locked before its move is set, so a further swipe cannot replace the scripted one.
    SetDraggable(third, false);
    if (third && third->capEvents)
        third->capEvents->OnDefensePrepared.Remove(this, &TutorialMatchDirector::NextPhase);
    SetDefence(third, {-0.6f, -0.6f});
    co_await engine::WaitForSeconds(1.0f);
    if (CapController* cap = CapP2(kOpponentCap); cap && cap->capPhysics) cap->capPhysics->Force = 100.0f;
    // The same vector as in the aiming phase, so the shot goes where the sight showed it.
    AimOpponent(kPhaseEnded, kSecondOpponentDrag);
    if (sightObject) engine::GameObject::Destroy(sightObject.get());
    // The reference is cleared with the object, so a later aiming phase would create a new sight.
    sightObject = nullptr;
    EventsManager::OnEndTurn.Add(this, &TutorialMatchDirector::NextPhase);
}

// ---- phases 13 to 15: the third card, the second shot on goal and its retry ----

engine::Routine TutorialMatchDirector::ShowSummonEngy() {
    EventsManager::OnEndTurn.Remove(this, &TutorialMatchDirector::NextPhase);
    if (GameDirector* director = Director(*this)) {
        director->idTurn = 1;
        director->BeginTurn();
    }
    if (PanelGame* hud = Hud()) hud->BeginTurn();
    co_await engine::WaitForSeconds(0.1f);
    // Waits for the elixir before the third card is opened, so the player has it when the card can
    // be dragged.
    co_await FillElixir(5.0f);
    if (HandTutorial* hand = Hand(Hud()))
        hand->SetHandDrag({335.0f, -650.0f, 0.0f}, {540.0f, 20.0f, 0.0f}, true);
    CardCollider(2, true);
    OnlyCapTakesCard(4);
    EventsManager::OnSummon.Add(this, &TutorialMatchDirector::SummonCard);
}

engine::Routine TutorialMatchDirector::ShowShotEngy() {
    RecordStep(Step::Invocar_5);
    ClearDefences();
    StopHand();
    ScriptShotPhase();
    if (CapController* cap = CapP1(4); cap && cap->capPhysics) cap->capPhysics->ColliderEnabled(true);
    // Both sides are saved this time, because a miss puts the player's caps back from the list
    // instead of calling Restart.
    SavePitch(true);
    AllPhysicsColliders(true);
    co_await engine::WaitForSeconds(0.5f);
    if (HandTutorial* hand = Hand(Hud()))
        hand->SetHandDrag({550.0f, 30.0f, 0.0f}, {680.0f, -200.0f, 0.0f}, false);
    ShowInstruction(CorvathUtils::GetTextFromSmartLoc("TutorialChutaTitulo"),
                    CorvathUtils::GetTextFromSmartLoc("TutorialChutaTexto"), -500.0f);
    SetGestures(true);
    OnlyCapDraggable(4, false);
    if (CapController* cap = CapP1(4); cap && cap->capEvents) {
        cap->capEvents->OnShot.Add(this, &TutorialMatchDirector::ShotEngy);
    }
}

void TutorialMatchDirector::ShotEngy() {
    // The same one-shot pattern as ShotColm, for cap 4 and the second shot window.
    if (CapController* cap = CapP1(4); cap && cap->capEvents)
        cap->capEvents->OnShot.Remove(this, &TutorialMatchDirector::ShotEngy);
    PlayerShoots(4, tutorial_match::ShotWindow::Second, Step::DisparoChapa_6);
}

engine::Routine TutorialMatchDirector::DetectEngyGoal() {
    co_await engine::NextFrame();
    EventsManager::OnFinishRepositionGoal.Remove(this, &TutorialMatchDirector::NextPhase);
    GameDirector* director = Director(*this);
    if (director && director->isGoal) {
        RecordStep(Step::Gol_5);
        // On a goal the script goes straight to its last phase, with no turn change as after the
        // first goal.
        NextPhase();
        co_return;
    }
    // A miss: both sides and the ball back where they stood before the shot.
    engine::Physics2D::SetSimulationMode(engine::SimulationMode2D::Script);
    // Pairs each side with its own list, so one loop restores both. A missing side gives null caps
    // and is passed over.
    const std::pair<PlayerController*, const std::vector<Vector3>*> sides[] = {
        {playerControlerP1.get(), &listPositionP1}, {playerControlerP2.get(), &listPositionP2}};
    for (const auto& [side, positions] : sides) {
        for (int32_t i = 0; i < kCaps; ++i) {
            CapController* cap = CapOf(side, i);
            if (!cap || static_cast<size_t>(i) >= positions->size() || !cap->capPhysics ||
                !cap->capPhysics->capReposition)
                continue;
            cap->capPhysics->capReposition->Reposition(cap, std::vector<Vector2>{Flat((*positions)[i])}, 0.0f,
                                                       1.0f, 0.0f, true, true);
        }
    }
    if (BallController* ball = Ball(); ball && ball->capReposition) {
        ball->capReposition->Reposition(ball, std::vector<Vector2>{Flat(posBall)}, 0.0f, 1.0f, 0.0f);
    }
    if (GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr) {
        // The caps and the ball must have arrived before physics is switched back on, or they
        // could collide on their way.
        co_await scene->WaitForReposition();
    }
    engine::Physics2D::SetSimulationMode(engine::SimulationMode2D::FixedUpdate);
    CapController* engy = CapP1(4);
    if (engy) {
        CharacterBase* model = engy->elements ? engy->elements->character.get() : nullptr;
        // Effects left from the missed shot are removed before the stamina is filled, so the retry
        // starts from a plain state.
        if (model && model->characterAlteredState) model->characterAlteredState->RemoveAlteredStates(false);
        if (engy->capStamina) engy->capStamina->FillStamina();
        // Tested by card id, where the first retry tests the character's id. Nothing is summoned
        // when the cap still holds card 3.
        if (engy->characterStats.idCard != 3) engy->SummonCharacter(3, 1);
    }
    if (director) director->gameState = Structs::GameState::StrategyPhase;
    // Back to the shot phase, not the summon, so the player repeats the shot without playing the
    // card again.
    phase = Phase::ShowShotEngy;
    CountMiss();
    ContinueTutorial();
}

// ---- phase 16: the hand-over to the ordinary end of match ----

engine::Routine TutorialMatchDirector::FinishTutorial() {
    HideCoach();
    RecordStep(Step::PantallaVictoria_2);
    co_await engine::WaitForSeconds(1.0f);
    // The director's hub handlers go first; the component itself is switched off last, since switching it
    // off ends this routine.
    ListenToHub(false);
    // Undoes the script's locks on cards and caps and turns gestures on, so nothing stays blocked
    // for the ordinary end of match.
    for (int32_t slot = 0; slot < kCards; ++slot) CardCollider(slot, true);
    for (int32_t i = 0; i < kCaps; ++i) {
        SetDraggable(CapP1(i), true);
    }
    SetGestures(true);
    if (GameManager* gm = GameManager::Instance(); gm && gm->playerManager) {
        // Assigned, not added to, so the result does not depend on what the counter held before.
        gm->playerManager->goalschestcurrent = 2;
    }
    // Kept in a local before the component goes off. FinishGame still runs because no wait lies
    // between the two calls; a co_await after SetEnabled would not be resumed.
    GameDirector* director = Director(*this);
    SetEnabled(false);
    if (director) director->FinishGame();
}
