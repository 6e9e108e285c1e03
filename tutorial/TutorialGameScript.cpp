// The drill's script: what each phase shows, what the player must do, what decides the outcome, where the
// caps and the ball are put, what is reported and what comes next.
#include <utility>
#include <vector>

#include "cards/AbilityController.h"
#include "cards/AbilityVolley.h"
#include "cards/CharacterAnimator.h"
#include "cards/CharacterBase.h"
#include "core/CorvathUtils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "match/PanelGameoverTutorial.h"
#include "match/PlayerControllerTutorial.h"
#include "pitch/BackgroundController.h"
#include "pitch/BallController.h"
#include "pitch/CapControllerTutorial.h"
#include "pitch/CapDirection.h"
#include "pitch/CapEvents.h"
#include "pitch/CapParticles.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapReposition.h"
#include "pitch/CapStamina.h"
#include "pitch/ElementsCap.h"
#include "tutorial/CardGameTutorial.h"
#include "tutorial/DialogTutorial.h"
#include "tutorial/HandTutorial.h"
#include "tutorial/PanelGameTutorial.h"
#include "tutorial/TutorialGameDirector.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Step = TutorialGameDirector::Step;

// These strings are localisation keys, not display text; ShowInstructionKeys looks them up when
// the box is shown. The flick pair serves all four flick exercises, and the summon pair serves
// both summonings.
constexpr const char* kFlickTitle = "TutorialChutaTitulo";
constexpr const char* kFlickText = "TutorialChutaTexto";
constexpr const char* kSummonTitle = "TutorialSustituyeTitulo";
constexpr const char* kSummonText = "TutorialSustituyeTexto";
constexpr const char* kDefenceTitle = "TutorialDefiendeTitulo";
constexpr const char* kDefenceText = "TutorialDefiendeDescripcion";

// The drag phases the rival's scripted aim goes through.
constexpr int32_t kPhaseUpdated = 2;
constexpr int32_t kPhaseEnded = 3;
// The rival aims this far "behind" itself, so its arrow points at the player's goal.
constexpr float kRivalAimPull = 200.0f;

// Accepts a null screen and returns null when the screen or its hand is missing, so callers need
// one test and an exercise still opens without its hint.
HandTutorial* Hand(PanelGameTutorial* screen) {
    return screen ? screen->handTutorial.get() : nullptr;
}

DialogTutorial* Dialog(PanelGameTutorial* screen) {
    return screen ? screen->dialogTutorial.get() : nullptr;
}

// Returns null if the cap, its elements or the character is missing, so one test on the result
// covers the whole chain.
CharacterBase* Model(CapController* cap) {
    return cap && cap->elements ? cap->elements->character.get() : nullptr;
}

// Used after the player's first summoning and the rival's first one, so those shots are made
// without an ability. The second summonings skip it and keep theirs.
void ClearAbilities(CapController* cap) {
    CharacterBase* model = Model(cap);
    if (model && model->abilityController) model->abilityController->ClearAbilities();
}

// The growth adds to the present radius and nothing in this script takes it back. A radius of 3
// becomes 5 in the first summoning exercise and, if nothing resets it in between, 7 in the second.
// Retries come back at the flick, after the summoning, so they don't grow it again.
void GrowCollider(CapController* cap) {
    if (!cap) return;
    if (auto* circle = cap->gameObject()->GetComponent<engine::CircleCollider2D>()) {
        circle->SetRadius(circle->radius() + TutorialGameDirector::kColliderGrowth);
    }
}

}  // namespace

// ---- shared blocks ----

void TutorialGameDirector::ScriptPhysics() {
    // In Script mode 2D physics no longer steps by itself, so caps and ball can be run to their
    // places without the simulation interfering. Each use needs a later AutoPhysics, or the next
    // flick would not move anything.
    engine::Physics2D::SetSimulationMode(engine::SimulationMode2D::Script);
}

// Call this once the runs have had their time and before an exercise opens, because the flick and
// Settle both depend on physics stepping again.
void TutorialGameDirector::AutoPhysics() {
    engine::Physics2D::SetSimulationMode(engine::SimulationMode2D::FixedUpdate);
}

// Starts the run and leaves the waiting to the caller, which must allow for `time` itself before
// it turns physics back on. A cap without its physics or reposition part is skipped silently, and
// the script goes on without that run.
void TutorialGameDirector::RunCap(CapController* cap, std::vector<Vector2> points, float time, float speed) {
    if (!cap || !cap->capPhysics || !cap->capPhysics->capReposition) return;
    cap->capPhysics->capReposition->Reposition(cap, std::move(points), 0.0f, time, 0.0f, true, true);
    CharacterBase* model = Model(cap);
    // A speed of 0 means "leave the animator's factor as it is"; the retry of the last flick uses
    // this for the player's cap.
    if (speed > 0.0f && model && model->characterAnimator)
        model->characterAnimator->DoUpdateFactorSpeed(speed);
}

void TutorialGameDirector::RunBall(Vector2 at, float time) {
    if (!ball || !ball->capReposition) return;
    ball->capReposition->Reposition(ball.get(), at, 0.0f, time, 0.0f);
}

void TutorialGameDirector::ShowInstructionKeys(const char* title, const char* text, float y) {
    // Without a screen no text appears, but the caller goes on and opens its exercise. The y value
    // moves the box for each exercise.
    if (PanelGameTutorial* screen = panelGameTutorial.get()) {
        screen->ShowInstruction(CorvathUtils::GetTextFromSmartLoc(title),
                                CorvathUtils::GetTextFromSmartLoc(text), y);
    }
}

// A phase that ends with this call has no follow-up of its own: the script goes on only when the
// dialog runs the callback. Without a dialog nothing is shown and no callback is registered.
void TutorialGameDirector::ShowCoach(const char* picture, const char* text) {
    PanelGameTutorial* screen = panelGameTutorial.get();
    DialogTutorial* dialog = Dialog(screen);
    if (!dialog) return;
    // The callback runs later, so it holds a Ref and tests it at that moment instead of relying on
    // the raw pointer read here.
    engine::Ref<PanelGameTutorial> screenRef(screen);
    dialog->ShowDialog(picture, CorvathUtils::GetTextFromSmartLoc(text), [screenRef] {
        if (screenRef) screenRef->OnNextTutorialPhase();
    });
}

engine::Routine TutorialGameDirector::Settle(bool withRival) {
    // The shot is only just being made, so the speeds may still read zero from the rest before it.
    // Without this pause the wait could end at once and a flick be judged as a miss before
    // anything moved.
    co_await engine::WaitForSeconds(0.2f);
    auto moving = [this, withRival] {
        // Rest means a stored squared speed of exactly 0, not merely a small one. A missing cap or
        // ball counts as resting, so it can't hold up the script.
        if (capTutorial && capTutorial->capPhysics && capTutorial->capPhysics->lastSquareMagnitude != 0.0f)
            return true;
        if (ball && ball->lastSquareMagnitude != 0.0f) return true;
        // The rival is watched only after the defence exercise, where it is the one that shoots.
        return withRival && capTutorial2 && capTutorial2->capPhysics &&
               capTutorial2->capPhysics->lastSquareMagnitude != 0.0f;
    };
    while (moving()) co_await engine::NextFrame();
    // Cleared once everything rests, so each exercise has to set it again when it opens, retries
    // included.
    isShoting = false;
}

// The drag point lies 200 above the rival and the shot goes the opposite way. With the rival at
// (0, 4) the drag runs from (0, 4) to (0, 204), so the arrow points straight down at the player's
// side. The phase decides whether the aim is only refreshed or released.
void TutorialGameDirector::AimRivalDown(int32_t phase) {
    CapController* rival = capTutorial2.get();
    if (!rival || !rival->capDirection) return;
    const Vector3 p = rival->gameObject()->position();
    const Vector2 start(p.x, p.y);
    rival->capDirection->DoManagerDirection(phase, start, start + Vector2(0.0f, kRivalAimPull), true);
}

// Hooked to the start of a drag, so text and hand leave the view while the player aims. A
// cancelled drag brings back only the hand, through ShowHand1 or ShowHand2; the text box stays
// hidden until the exercise is opened again.
void TutorialGameDirector::HideInstructionOnBegin() {
    HideInstruction();
}

// ---- phase 0: the greeting ----

engine::Routine TutorialGameDirector::PhaseIntro() {
    RecordStep(Step::InicioTutorial);
    if (PanelGameTutorial* screen = panelGameTutorial.get()) {
        screen->Hide(true, 0.0f);
        screen->Show(0.0f);
    }
    co_await engine::WaitForSeconds(0.5f);
    ShowCoach("TutorialEngi", "TutorialBocadillo01");
}

// ---- phase 1: the first flick, with the aim-driving hint ----

engine::Routine TutorialGameDirector::PhaseShowAttack() {
    if (DialogTutorial* dialog = Dialog(panelGameTutorial.get())) dialog->HideDialog();
    RecordStep(Step::CerrarConversacion_1);
    if (backgroundController) backgroundController->OpenDoorLeft(0.5f);
    // Physics stays off for the whole entrance, in which the cap runs by way of (-10, -12) to its
    // flick position at (0, 8). The 3 second wait must outlast that run.
    ScriptPhysics();
    RunCap(capTutorial.get(), {{-10.0f, -12.0f}, {0.0f, 8.0f}}, 1.5f, 1.2f);
    co_await engine::WaitForSeconds(3.0f);
    AutoPhysics();
    if (backgroundController) backgroundController->CloseDoorLeft();
    ShowAttack();
}

// Opens one try and is also the way back after a miss. The loop is ShowAttack, ShotShowAttack,
// PhaseShowPostAttack and ShowAttack again until a goal is scored.
void TutorialGameDirector::ShowAttack() {
    ShowInstructionKeys(kFlickTitle, kFlickText, 0.0f);
    ShowHand1();
    if (CapControllerTutorial* cap = capTutorial.get()) {
        // Each Add here has its Remove in ShotShowAttack. Because a miss runs this method again, a
        // handler left behind would be added twice, and one flick would then start two judging
        // routines.
        cap->capEvents->OnShot.Add(this, &TutorialGameDirector::ShotShowAttack);
        cap->capEvents->OnCancelTrajectory.Add(this, &TutorialGameDirector::ShowHand1);
        cap->capEvents->OnBeginTrajectory.Add(this, &TutorialGameDirector::HideInstructionOnBegin);
        // The flick of the previous try may have used up stamina, so every try starts with a full
        // cap.
        cap->capStamina->FillStamina();
    }
    // Cleared before the flick is allowed, so a goal from an earlier try can't count for this one.
    isGoal_ = false;
    canShot = true;
    isShoting = true;
}

void TutorialGameDirector::ShowHand1() {
    if (HandTutorial* hand = Hand(panelGameTutorial.get())) {
        // The hand moves from y 460 down to 260, because the player pulls back to shoot forward:
        // the ball lies above the cap on the pitch.
        hand->SetHandDragExtraDrag({160.0f, 460.0f, 0.0f}, {160.0f, 260.0f, 0.0f}, capTutorial.get());
    }
}

void TutorialGameDirector::ShotShowAttack() {
    RecordStep(Step::DisparoChapa_1);
    if (CapControllerTutorial* cap = capTutorial.get()) {
        cap->capEvents->OnShot.Remove(this, &TutorialGameDirector::ShotShowAttack);
        cap->capEvents->OnCancelTrajectory.Remove(this, &TutorialGameDirector::ShowHand1);
        cap->capEvents->OnBeginTrajectory.Remove(this, &TutorialGameDirector::HideInstructionOnBegin);
    }
    // Closes the exercise at once, so the player gets a single flick per try and can't shoot again
    // while the ball is still rolling.
    canShot = false;
    HideInstruction();
    Start(PhaseShowPostAttack());
}

engine::Routine TutorialGameDirector::PhaseShowPostAttack() {
    co_await Settle(false);
    if (isGoal_) {
        RecordStep(Step::Gol_1);
        NextPhase();
        co_return;
    }
    // A miss puts the cap back at (0, 8) with the ball 6 units ahead at (0, 14), then opens the
    // same exercise again. The phase number doesn't change, so there is no limit on tries.
    CountMiss();
    ScriptPhysics();
    RunCap(capTutorial.get(), {{0.0f, 8.0f}}, 0.5f, 1.0f);
    RunBall({0.0f, 14.0f}, 0.2f);
    co_await engine::WaitForSeconds(0.2f);
    AutoPhysics();
    ShowAttack();
}

// ---- phase 2: the tired cap's flick ----

engine::Routine TutorialGameDirector::PhaseShowHardAttack() {
    // The cap goes to (0, -8) and the ball to (0, 7), 15 units apart instead of the 6 used in the
    // first flick's retry.
    ScriptPhysics();
    RunCap(capTutorial.get(), {{0.0f, -8.0f}}, 1.0f, 1.2f);
    RunBall({0.0f, 7.0f}, 1.0f);
    co_await engine::WaitForSeconds(1.0f);
    AutoPhysics();
    ShowHardAttack();
}

void TutorialGameDirector::ShowHardAttack() {
    CapControllerTutorial* cap = capTutorial.get();
    if (cap && cap->capParticles) cap->capParticles->DoPlayable();
    ShowInstructionKeys(kFlickTitle, kFlickText, 485.0f);
    if (HandTutorial* hand = Hand(panelGameTutorial.get())) {
        hand->SetHandDrag({160.0f, -65.0f, 0.0f}, {160.0f, -285.0f, 0.0f}, false);
    }
    if (cap) {
        // Only the shot is hooked here, so the text box and the hand stay while the player aims,
        // unlike in the first flick.
        cap->capEvents->OnShot.Add(this, &TutorialGameDirector::ShotShowHardAttack);
        // The stamina is deliberately not filled as it is for the other flicks: this exercise
        // needs the cap still tired from the flick before.
        cap->CheckNoStamina();
    }
    isGoal_ = false;
    canShot = true;
    isShoting = true;
}

void TutorialGameDirector::ShotShowHardAttack() {
    RecordStep(Step::DisparoChapa_2);
    if (CapControllerTutorial* cap = capTutorial.get()) {
        cap->capEvents->OnShot.Remove(this, &TutorialGameDirector::ShotShowHardAttack);
    }
    canShot = false;
    HideInstruction();
    Start(PhaseShowPostHardAttack());
}

engine::Routine TutorialGameDirector::PhaseShowPostHardAttack() {
    // The result is never read: no goal step is recorded and no miss counted. Both outcomes put
    // cap and ball back at (0, -8) and (0, 7), which is where the next flick starts.
    co_await Settle(false);
    // A goal by the tired cap goes on as a miss does: the drill never stops here.
    ScriptPhysics();
    RunCap(capTutorial.get(), {{0.0f, -8.0f}}, 0.5f, 1.0f);
    RunBall({0.0f, 7.0f}, 0.5f);
    co_await engine::WaitForSeconds(0.5f);
    AutoPhysics();
    NextPhase();
}

// ---- phase 3: the coach explains the tired cap ----

engine::Routine TutorialGameDirector::PhaseShowHardAttackDialog() {
    ShowCoach("TutorialIrish", "TutorialBocadillo02");
    // There is nothing to wait for, but without a coroutine keyword this body would be an ordinary
    // function that returns no routine.
    co_return;
}

// ---- phase 4: the first summoning, then its flick ----

engine::Routine TutorialGameDirector::PhaseShowColmCard() {
    RecordStep(Step::CerrarConversacion_2);
    PanelGameTutorial* screen = panelGameTutorial.get();
    if (DialogTutorial* dialog = Dialog(screen)) dialog->HideDialog();
    if (screen) screen->ShowContainerBottom();
    co_await engine::WaitForSeconds(0.5f);
    ShowColmCard();
}

// Opens the summoning only. canShot is still false from the tired flick, so the cap can't be
// flicked until the card has been dropped on it and ShowColmShot runs.
void TutorialGameDirector::ShowColmCard() {
    ShowInstructionKeys(kSummonTitle, kSummonText, 485.0f);
    if (HandTutorial* hand = Hand(panelGameTutorial.get())) {
        hand->SetHandDrag({-100.0f, -670.0f, 0.0f}, {160.0f, -60.0f, 0.0f}, true);
    }
    CapControllerTutorial* cap = capTutorial.get();
    if (cap) {
        if (cap->capParticles) cap->capParticles->DoSelectable();
        cap->capEvents->OnSummon.Add(this, &TutorialGameDirector::ShowColmSummon);
        GrowCollider(cap);
    }
    isGoal_ = false;
}

void TutorialGameDirector::ShowColmSummon() {
    RecordStep(Step::Invocar_1);
    CapControllerTutorial* cap = capTutorial.get();
    if (cap) {
        cap->capEvents->OnSummon.Remove(this, &TutorialGameDirector::ShowColmSummon);
        if (cap->capParticles) cap->capParticles->DoPlayable();
        // Takes away the new character's abilities, so this exercise stays a plain flick;
        // abilities are not introduced until later in the script.
        ClearAbilities(cap);
    }
    ShowColmShot();
}

// Reached from the summoning and from every miss. A retry therefore keeps the character already
// summoned and repeats only the flick, which is why the cap is marked playable here too.
void TutorialGameDirector::ShowColmShot() {
    CapControllerTutorial* cap = capTutorial.get();
    if (cap && cap->capParticles) cap->capParticles->DoPlayable();
    ShowInstructionKeys(kFlickTitle, kFlickText, 485.0f);
    ShowHand2();
    if (cap) {
        cap->capEvents->OnShot.Add(this, &TutorialGameDirector::ShotShowColm);
        cap->capEvents->OnCancelTrajectory.Add(this, &TutorialGameDirector::ShowHand2);
        cap->capEvents->OnBeginTrajectory.Add(this, &TutorialGameDirector::HideInstructionOnBegin);
        // Ends the tiredness left from the phase before, and restores what a missed try has used.
        cap->capStamina->FillStamina();
    }
    isGoal_ = false;
    canShot = true;
    isShoting = true;
}

void TutorialGameDirector::ShowHand2() {
    if (HandTutorial* hand = Hand(panelGameTutorial.get())) {
        hand->SetHandDragExtraDrag({160.0f, -65.0f, 0.0f}, {160.0f, -285.0f, 0.0f}, capTutorial.get());
    }
}

void TutorialGameDirector::ShotShowColm() {
    RecordStep(Step::DisparoChapa_3);
    CapControllerTutorial* cap = capTutorial.get();
    if (cap) {
        // The player's aim is adjusted with the window for the first character before the hooks
        // are dropped. The two flicks before the summoning leave the direction as the player drew
        // it.
        cap->shotDirection = CorrectAim(cap->shotDirection, AimWindow::A);
        cap->capEvents->OnShot.Remove(this, &TutorialGameDirector::ShotShowColm);
        cap->capEvents->OnCancelTrajectory.Remove(this, &TutorialGameDirector::ShowHand2);
        cap->capEvents->OnBeginTrajectory.Remove(this, &TutorialGameDirector::HideInstructionOnBegin);
    }
    canShot = false;
    HideInstruction();
    Start(PhaseShowPostColm());
}

engine::Routine TutorialGameDirector::PhaseShowPostColm() {
    co_await Settle(false);
    if (isGoal_) {
        RecordStep(Step::Gol_2);
        NextPhase();
        co_return;
    }
    // The retry uses the same layout as the end of the tired flick, so every try has the cap and
    // ball 15 units apart on the centre line.
    CountMiss();
    ScriptPhysics();
    RunCap(capTutorial.get(), {{0.0f, -8.0f}}, 0.5f, 1.0f);
    RunBall({0.0f, 7.0f}, 0.5f);
    co_await engine::WaitForSeconds(0.5f);
    AutoPhysics();
    ShowColmShot();
}

// ---- phase 5: the defence move ----

engine::Routine TutorialGameDirector::PhaseShowDefenseMove() {
    // Both kinds of move are closed before the first wait, because the staging takes several
    // seconds and the player must not act in the middle of it.
    isGoal_ = false;
    canShot = false;
    canDefense = false;
    co_await engine::WaitForSeconds(1.0f);
    if (backgroundController) backgroundController->OpenDoorRight(0.5f);
    ScriptPhysics();
    // The rival is placed at (40, 9) without a run, then enters by way of (13, 9) to (0, 4).
    // Placing it after the run had started would upset the path.
    if (capTutorial2 && capTutorial2->capPhysics) capTutorial2->capPhysics->Position({40.0f, 9.0f});
    RunCap(capTutorial.get(), {{-3.0f, -15.0f}}, 1.5f, 1.0f);
    RunCap(capTutorial2.get(), {{13.0f, 9.0f}, {0.0f, 4.0f}}, 1.0f, 1.2f);
    RunBall({0.0f, 0.0f}, 0.5f);
    // Longer than every run time passed above, so caps and ball have time to arrive before physics
    // is switched back on.
    co_await engine::WaitForSeconds(2.2f);
    AutoPhysics();
    if (capTutorial2 && capTutorial2->capDirection) {
        // Turns the rival to face down the pitch, towards the player's goal, after its sideways
        // entrance.
        capTutorial2->capDirection->UpdateLastRotation(Vector2(0.0f, -1.0f),
                                                       CapDirection::RotationSpeed::Fast);
    }
    co_await engine::WaitForSeconds(0.5f);
    if (capTutorial2) capTutorial2->SummonCharacter(kRivalFirstCharacter, 1);
    co_await engine::WaitForSeconds(1.0f);
    // A second after the summoning the rival loses its abilities, so the player defends against an
    // ordinary shot.
    ClearAbilities(capTutorial2.get());
    if (capTutorial2 && capTutorial2->capParticles) capTutorial2->capParticles->DoTurnEnemy();
    if (capTutorial && capTutorial->capParticles) capTutorial->capParticles->DoDefense();
    co_await engine::WaitForSeconds(1.0f);
    if (backgroundController) backgroundController->CloseDoorRight();
    ShowDefenseMove();
}

// Also the way back after a conceded goal, so everything the exercise needs is set again here:
// aura, text, hand, aim and sight.
void TutorialGameDirector::ShowDefenseMove() {
    if (capTutorial && capTutorial->capParticles) capTutorial->capParticles->DoDefense();
    ShowInstructionKeys(kDefenceTitle, kDefenceText, -150.0f);
    if (HandTutorial* hand = Hand(panelGameTutorial.get())) {
        hand->SetHandSlide({50.0f, -300.0f, 0.0f}, {200.0f, -300.0f, 0.0f});
    }
    // The aim is only updated, not ended, so the rival keeps threatening and doesn't shoot until
    // the player has made the defence move.
    AimRivalDown(kPhaseUpdated);
    if (sight) sight->SetActive(true);
    canDefense = true;
    isGoal_ = false;
    if (capTutorial)
        capTutorial->capEvents->OnDefensePrepared.Add(this, &TutorialGameDirector::DoDefenseShowDefense);
    isShoting = true;
}

void TutorialGameDirector::DoDefenseShowDefense() {
    canDefense = false;
    RecordStep(Step::Defensa_1);
    if (capTutorial) {
        capTutorial->capEvents->OnDefensePrepared.Remove(this, &TutorialGameDirector::DoDefenseShowDefense);
    }
    // The hook must be in place before the routine below starts, since that routine releases the
    // rival's aim and the resulting shot is what leads on to the judging.
    if (capTutorial2) capTutorial2->capEvents->OnShot.Add(this, &TutorialGameDirector::ShotShowDefense);
    HideInstruction();
    Start(PhaseDefensePostDoDefense());
}

engine::Routine TutorialGameDirector::PhaseDefensePostDoDefense() {
    co_await engine::WaitForSeconds(0.2f);
    // The aim is refreshed after 0.2 seconds and released 2 seconds later, so the shot comes about
    // 2.2 seconds after the player's defence move.
    AimRivalDown(kPhaseUpdated);
    co_await engine::WaitForSeconds(2.0f);
    AimRivalDown(kPhaseEnded);
    canShot = false;
    canDefense = false;
    if (PlayerControllerTutorial* me = playerControllerTutorial.get()) {
        // The prepared defence is carried out as the rival's aim is released, and the list is then
        // emptied so a retry starts with no moves left over.
        me->DoShotDefenses();
        me->listMoveDefenses = {};
    }
    if (capTutorial2 && capTutorial2->capParticles) capTutorial2->capParticles->StopAuras();
    if (sight) sight->SetActive(false);
}

void TutorialGameDirector::ShotShowDefense() {
    if (capTutorial2) capTutorial2->capEvents->OnShot.Remove(this, &TutorialGameDirector::ShotShowDefense);
    canShot = false;
    if (HandTutorial* hand = Hand(panelGameTutorial.get())) {
        hand->KillAllTween();
        hand->HideHand();
    }
    if (DialogTutorial* dialog = Dialog(panelGameTutorial.get())) dialog->HideDialog();
    Start(PhaseShowPostDefense());
}

engine::Routine TutorialGameDirector::PhaseShowPostDefense() {
    // The rival is the shooter here, so its cap must come to rest too before the result is read.
    co_await Settle(true);
    // The goal flag has the reverse meaning in this exercise: no goal means the defence held and
    // the script moves on, while a goal counts as a miss and repeats it.
    if (!isGoal_) {
        NextPhase();
        co_return;
    }
    CountMiss();
    ScriptPhysics();
    RunCap(capTutorial.get(), {{-3.0f, -15.0f}}, 0.5f, 0.7f);
    RunCap(capTutorial2.get(), {{0.0f, 4.0f}}, 1.0f, 1.0f);
    RunBall({0.0f, 0.0f}, 0.5f);
    co_await engine::WaitForSeconds(1.1f);
    AutoPhysics();
    if (CapControllerTutorial* rival = capTutorial2.get()) {
        // It is the rival that has spent stamina on the shot, so the rival is refilled for the
        // next one, and then turned to face the player's goal again after its run back.
        rival->capStamina->FillStamina();
        if (rival->capDirection) {
            rival->capDirection->UpdateLastRotation(Vector2(0.0f, -1.0f), CapDirection::RotationSpeed::Fast);
        }
    }
    ShowDefenseMove();
}

// ---- phase 6: the rival's character and the coach on abilities ----

engine::Routine TutorialGameDirector::PhaseShowAbilityInfo() {
    isGoal_ = false;
    canShot = false;
    canDefense = false;
    co_await engine::WaitForSeconds(1.0f);
    ScriptPhysics();
    // All three stand on the centre line: the player at y -10, the ball at -4 and the rival at 6,
    // directly in the way of a straight flick.
    RunCap(capTutorial.get(), {{0.0f, -10.0f}}, 1.0f, 1.0f);
    RunCap(capTutorial2.get(), {{0.0f, 6.0f}}, 1.0f, 1.2f);
    RunBall({0.0f, -4.0f}, 0.5f);
    co_await engine::WaitForSeconds(1.2f);
    AutoPhysics();
    if (capTutorial2 && capTutorial2->capDirection) {
        capTutorial2->capDirection->UpdateLastRotation(Vector2(0.0f, -1.0f),
                                                       CapDirection::RotationSpeed::Fast);
    }
    co_await engine::WaitForSeconds(0.5f);
    // This character keeps its abilities, unlike the one the rival summoned for the defence
    // exercise.
    if (capTutorial2) capTutorial2->SummonCharacter(kRivalSecondCharacter, 1);
    co_await engine::WaitForSeconds(1.0f);
    if (capTutorial2 && capTutorial2->capParticles) capTutorial2->capParticles->DoTurnEnemy();
    co_await engine::WaitForSeconds(1.0f);
    RecordStep(Step::AbrirConversacion_3);
    ShowCoach("TutorialChip", "TutorialBocadillo04");
}

// ---- phase 8: the second summoning, then the flick helped by its ability ----

engine::Routine TutorialGameDirector::PhaseShowAbilityInfoSummonChip() {
    RecordStep(Step::CerrarConversacion_3);
    canDefense = false;
    PanelGameTutorial* screen = panelGameTutorial.get();
    if (DialogTutorial* dialog = Dialog(screen)) dialog->HideDialog();
    ShowInstructionKeys(kSummonTitle, kSummonText, 480.0f);
    co_await engine::WaitForSeconds(0.5f);
    // The cap and the screen are read after the wait, not carried over it, because either could
    // have gone in that half second.
    CapControllerTutorial* cap = capTutorial.get();
    if (cap && cap->capParticles) cap->capParticles->DoSelectable();
    screen = panelGameTutorial.get();
    if (screen && screen->cardChip) screen->cardChip->Setup(kSecondCard, Structs::CardUIType::Game);
    if (HandTutorial* hand = Hand(screen))
        hand->SetHandDrag({-100.0f, -670.0f, 0.0f}, {160.0f, -145.0f, 0.0f}, true);
    if (cap) {
        cap->capEvents->OnSummon.Add(this, &TutorialGameDirector::ShowChipSummon);
        GrowCollider(cap);
    }
    isGoal_ = false;
    // The flick stays closed until the card is dropped on the cap; ShowChipSummon then goes on to
    // ShowChipShot, which opens it.
    canShot = false;
}

// The abilities are left in place here, unlike in ShowColmSummon, because the coming flick is
// meant to use one.
void TutorialGameDirector::ShowChipSummon() {
    RecordStep(Step::Invocar_2);
    CapControllerTutorial* cap = capTutorial.get();
    if (cap) {
        cap->capEvents->OnSummon.Remove(this, &TutorialGameDirector::ShowChipSummon);
        if (cap->capParticles) cap->capParticles->DoPlayable();
    }
    ShowChipShot();
}

void TutorialGameDirector::ShowChipShot() {
    CapControllerTutorial* cap = capTutorial.get();
    if (cap && cap->capParticles) cap->capParticles->DoPlayable();
    ShowInstructionKeys(kFlickTitle, kFlickText, 485.0f);
    if (HandTutorial* hand = Hand(panelGameTutorial.get())) {
        hand->SetHandDrag({160.0f, -145.0f, 0.0f}, {160.0f, -345.0f, 0.0f}, false);
    }
    if (cap) {
        cap->capEvents->OnShot.Add(this, &TutorialGameDirector::ShotShowChip);
        cap->capStamina->FillStamina();
    }
    isGoal_ = false;
    canShot = true;
    isShoting = true;
}

void TutorialGameDirector::ShotShowChip() {
    RecordStep(Step::DisparoChapa_4);
    CapControllerTutorial* cap = capTutorial.get();
    if (cap) {
        // Same step as in the first character's flick, but with the second character's aim window.
        cap->shotDirection = CorrectAim(cap->shotDirection, AimWindow::B);
        cap->capEvents->OnShot.Remove(this, &TutorialGameDirector::ShotShowChip);
    }
    canShot = false;
    HideInstruction();
    Start(PhaseShowPostChip());
}

engine::Routine TutorialGameDirector::PhaseShowPostChip() {
    co_await Settle(false);
    if (isGoal_) {
        RecordStep(Step::Gol_3);
        // The profile is saved before the one second pause and the hand-over, so leaving the game
        // during either doesn't cost the player the finished drill.
        SaveEndOfDrill();
        co_await engine::WaitForSeconds(1.0f);
        RecordStep(Step::FinParteTutorial_1);
        if (PanelGameoverTutorial* victory = panelGameover.get()) {
            // The script ends here without NextPhase. Without a victory screen only the error is
            // logged and nothing else takes the player to the menu.
            victory->ForceGoHome(this);
        } else {
            engine::Log::Error(
                "TutorialGameDirector: the drill has no victory screen to hand over to the menu");
        }
        co_return;
    }
    CountMiss();
    ScriptPhysics();
    CapControllerTutorial* cap = capTutorial.get();
    RunCap(cap, {{0.0f, -10.0f}}, 1.0f, 0.0f);
    // Held true for the whole run back and cleared only after automatic physics has been restored.
    if (cap && cap->capPhysics) cap->capPhysics->isHitBall = true;
    RunCap(capTutorial2.get(), {{0.0f, 6.0f}}, 1.0f, 0.7f);
    RunBall({0.0f, -4.0f}, 0.5f);
    co_await engine::WaitForSeconds(1.0f);
    AutoPhysics();
    cap = capTutorial.get();
    if (cap && cap->capPhysics) cap->capPhysics->isHitBall = false;
    if (CharacterBase* model = Model(cap);
        model && model->abilityController && !model->abilityController->listAbilities.empty()) {
        // A retry doesn't summon again, so the same ability object serves every try and has to be
        // reset before the next flick. Only the first ability is looked at, and one of another
        // kind gives a null cast and is left alone.
        if (auto* volley =
                dynamic_cast<AbilityVolley*>(model->abilityController->listAbilities.front().get())) {
            volley->ResetVolley();
        }
    }
    ShowChipShot();
}
