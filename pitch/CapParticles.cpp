/*
 * Shows a cap's state through particle systems built in code and through pooled effects borrowed
 * from FXManager. The auras for turn, selection and summoning exclude one another: each Do method
 * for them first calls StopAuras, then ShowAura scales and starts its own. The defence arrow and
 * the walk and shoot particles run apart from that switch. Lasting effects are counted per type in
 * fxActives, so several sources can share one visible effect. Setup must run when the cap gets its
 * controller, since the turn tests and the sizes read from it.
 */
#include "pitch/CapParticles.h"

#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "pitch/CapCharacter.h"
#include "pitch/CapController.h"
#include "pitch/ElementsCap.h"
#include "pitch/FXManager.h"
#include "pitch/PitchMatch.h"

namespace {

using engine::Color;

// Builds either a steady aura (10 particles a second, no speed) or, when not looping, a single
// burst of 10 that flies outward. The object is left inactive, so whoever plays the system must
// activate it first.
engine::ParticleSystem* MakeAura(engine::GameObject* parent, const char* name, Color color, bool looping) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* ps = object->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = looping;
    ps->startLifetime = 0.8f;
    ps->startSpeed = looping ? 0.0f : 2.0f;
    ps->startSize = 0.3f;
    ps->shapeRadius = 0.5f;
    ps->rateOverTime = looping ? 10.0f : 0.0f;
    ps->startColor = color;
    ps->colorOverLifeEnd = Color(1.0f, 1.0f, 1.0f, 0.0f);
    if (!looping) {
        ps->duration = 0.2f;
        ps->bursts.push_back({0.0f, 10});
    }
    object->SetActive(false);
    return ps;
}

// Accepts null, so callers can pass systems that were never created.
void Hide(engine::ParticleSystem* ps) {
    if (!ps) return;
    ps->Stop();
    ps->gameObject()->SetActive(false);
}

// Returns null when the cap, its elements or the model is absent, so callers need one test only.
CapCharacter* ModelOf(const CapController* cap) {
    return cap && cap->elements ? cap->elements->capCharacter.get() : nullptr;
}

}  // namespace

// Creates only what has not been assigned already, so systems set beforehand are kept.
void CapParticles::Awake() {
    engine::GameObject* root = gameObject();
    if (!fxParent) fxParent = engine::GameObject::Create("FXParent", root);
    if (!particlesShoot) particlesShoot = MakeAura(root, "Shoot", Color(1.0f, 1.0f, 1.0f), false);
    if (!particlesWalk) particlesWalk = MakeAura(root, "Walk", Color(0.9f, 0.9f, 0.8f, 0.6f), true);
    if (!particlesPlayable) particlesPlayable = MakeAura(root, "Playable", Color(0.3f, 1.0f, 0.4f), true);
    if (!particlesDefensable)
        particlesDefensable = MakeAura(root, "Defensable", Color(0.3f, 0.6f, 1.0f), true);
    if (!particlesSelectable)
        particlesSelectable = MakeAura(root, "Selectable", Color(1.0f, 0.9f, 0.2f), true);
    if (!particlesSumonable) particlesSumonable = MakeAura(root, "Sumonable", Color(0.9f, 0.4f, 1.0f), true);
    if (!particlesAttackMax) particlesAttackMax = MakeAura(root, "AttackMax", Color(1.0f, 0.6f, 0.1f), true);
    if (!particlesTurnEnemy)
        particlesTurnEnemy = MakeAura(root, "TurnEnemy", Color(1.0f, 0.3f, 0.3f, 0.6f), true);
    if (!particlesArrowDefense)
        particlesArrowDefense = MakeAura(root, "ArrowDefense", Color(0.4f, 0.8f, 1.0f), true);
    // DoShot only calls Play on these two and never activates them, so their objects have to be
    // active from the start.
    for (engine::ParticleSystem* ps : {particlesShoot, particlesWalk}) ps->gameObject()->SetActive(true);
}

// The planned defence arrow is removed at the end of a turn or match; both handlers are taken off
// again in OnDisable.
void CapParticles::OnEnable() {
    EventsManager::OnEndTurn.Add(this, &CapParticles::DoDefense);
    EventsManager::OnEndMatch.Add(this, &CapParticles::DoDefense);
    StartRoutine(FlashRoutine());
}

void CapParticles::OnDisable() {
    EventsManager::OnEndTurn.Remove(this, &CapParticles::DoDefense);
    EventsManager::OnEndMatch.Remove(this, &CapParticles::DoDefense);
}

void CapParticles::OnDestroy() {
    fxActives.clear();
}

engine::Routine CapParticles::FlashRoutine() {
    while (true) {
        // The wait comes before the flag test, so the loop pauses on every pass even while
        // flashing is off.
        co_await engine::WaitForSeconds(kFlashPeriod);
        if (!hasFlash_) continue;
        if (CapCharacter* model = ModelOf(capController))
            model->DoFlash(Structs::StaminaUseType::Hit, kFlashSpeed);
    }
}

// Twice the cap's radius, which cancels the shape radius of 0.5 set in MakeAura: a cap radius of
// 1.2 gives a scale of 2.4, and 2.4 * 0.5 is 1.2 again. Without a controller the small size is
// used.
float CapParticles::AuraScale() const {
    return 2.0f * CapController::GetRadiusCap(capController ? capController->characterStats.capSize
                                                            : Structs::CapSize::Small);
}

// Readies the particles for a new controller: lasting effects go back first, then everything
// playing is stopped.
void CapParticles::Setup(CapController* cap) {
    capController = cap;
    ReleaseAllActives();
    fxActives.clear();
    const PitchMatch& match = PitchMatch::Current();
    // Half a turn for a networked player whose ID is not 1; offline the angle stays 0 whatever the
    // ID.
    const float turn = match.HasNetwork() && match.myPlayerID() != 1 ? 180.0f : 0.0f;
    for (engine::ParticleSystem* ps :
         {particlesAttackMax, particlesSelectable, particlesPlayable, particlesSumonable}) {
        if (ps) ps->gameObject()->SetLocalRotation(turn);
    }
    Stop();
    StopAuras();
}

void CapParticles::Stop() {
    if (particlesWalk) particlesWalk->Stop();
    if (particlesShoot) particlesShoot->Stop();
}

// Leaves the defence arrow alone, so a planned move stays visible when the aura changes; DoDefense
// is what hides it.
void CapParticles::StopAuras() {
    for (engine::ParticleSystem* ps : {particlesPlayable, particlesDefensable, particlesSelectable,
                                       particlesSumonable, particlesTurnEnemy}) {
        Hide(ps);
    }
    aura = Aura::None;
    DoAttackMax(false);
    hasFlash_ = false;
}

// The aura is recorded even when its system is null, so the field tells the state asked for, not
// what is visible.
void CapParticles::ShowAura(engine::ParticleSystem* ps, Aura which) {
    aura = which;
    if (!ps) return;
    const float s = AuraScale();
    ps->gameObject()->SetLocalScale(engine::Vector3(s, s, s));
    ps->gameObject()->SetActive(true);
    ps->Play();
}

// Clears the old aura before testing, so a cap that fails a test ends up with none. It lights up
// in the strategy phase of the local player's turn, if the cap's side holds that turn and the cap
// can shoot.
void CapParticles::DoPlayable() {
    StopAuras();
    const PitchMatch& match = PitchMatch::Current();
    if (!match.HasDirector() || !capController || match.gameState() != Structs::GameState::StrategyPhase)
        return;
    PlayerController* side = capController->playerController.get();
    if (!match.isMyTurn() || !side || match.IDPlayer(*side) != match.idTurn() || !capController->CanShoot())
        return;
    ShowAura(particlesPlayable, Aura::Playable);
}

// The mirror of DoPlayable: it needs the opponent's turn and a cap whose side does not hold it.
// With idTurn 2 and the local player as 1, the caps of side 1 light up.
void CapParticles::DoDefensable() {
    StopAuras();
    const PitchMatch& match = PitchMatch::Current();
    if (!match.HasDirector() || !capController || match.gameState() != Structs::GameState::StrategyPhase)
        return;
    PlayerController* side = capController->playerController.get();
    if (match.isMyTurn() || !side || match.IDPlayer(*side) == match.idTurn() || !capController->CanShoot())
        return;
    ShowAura(particlesDefensable, Aura::Defensable);
}

void CapParticles::DoSelectable() {
    StopAuras();
    ShowAura(particlesSelectable, Aura::Selectable);
}

void CapParticles::DoSumonable() {
    StopAuras();
    ShowAura(particlesSumonable, Aura::Sumonable);
    // Must follow StopAuras, which resets the flag; FlashRoutine then flashes the model until the
    // next StopAuras.
    hasFlash_ = true;
}

void CapParticles::DoTurnEnemy() {
    StopAuras();
    ShowAura(particlesTurnEnemy, Aura::TurnEnemy);
}

// The angle is in degrees, as CalculateRotation returns it. The flag is set even without a
// particle system.
void CapParticles::DoArrowDefense(float angle) {
    defenseArrow = true;
    if (!particlesArrowDefense) return;
    UpdateDefenseArrow();
    particlesArrowDefense->gameObject()->SetActive(true);
    particlesArrowDefense->gameObject()->SetRotation(angle);
    particlesArrowDefense->Play();
}

// Only rescales, without restarting the particles, so it can be used while the arrow is showing.
void CapParticles::UpdateDefenseArrow() {
    if (!particlesArrowDefense) return;
    const float s = AuraScale();
    particlesArrowDefense->gameObject()->SetLocalScale(engine::Vector3(s, s, s));
}

void CapParticles::DoDefense() {
    defenseArrow = false;
    Hide(particlesArrowDefense);
}

void CapParticles::DoShot() {
    ++shots;
    if (particlesWalk) particlesWalk->Play();
    if (particlesShoot) particlesShoot->Play();
}

// Acts only on a change, so repeated calls with the same value do not restart the effect.
void CapParticles::DoAttackMax(bool active) {
    if (!particlesAttackMax) return;
    if (active && !particlesAttackMax->isPlaying()) {
        particlesAttackMax->gameObject()->SetActive(true);
        particlesAttackMax->Play();
    } else if (!active && particlesAttackMax->isPlaying()) {
        particlesAttackMax->Stop();
    }
}

void CapParticles::DoSummon() {
    FXManager* manager = FXManager::Instance();
    if (!manager || !capController) return;
    // Small is the default, kept for any size other than Medium or Big.
    FX_TYPE type = FX_TYPE::FX_SMALL_ENTRANCE;
    if (capController->characterStats.capSize == Structs::CapSize::Medium) type = FX_TYPE::FX_MEDIUM_ENTRANCE;
    if (capController->characterStats.capSize == Structs::CapSize::Big) type = FX_TYPE::FX_BIG_ENTRANCE;
    manager->PlayOneShot(type, gameObject()->position());
}

// Picks the aura afresh, and ShowAura rescales it on the way. The size comes from characterStats,
// not from the argument, so the stats must be up to date before the call.
void CapParticles::ChangePedestalParticlesScale(Structs::CapSize /*capSize*/) {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->tutorialGameActive) return;
    const PitchMatch& match = PitchMatch::Current();
    PlayerController* side = capController ? capController->playerController.get() : nullptr;
    if (match.HasDirector() && side && match.IDPlayer(*side) == match.idTurn()) {
        DoPlayable();
    } else {
        DoDefensable();
    }
}

// The list works as a counter: a repeated type adds the same pointer again instead of starting a
// second effect. After two adds it holds {fx, fx}, and two removals are needed to end the effect.
void CapParticles::AddFXActive(FX_TYPE type) {
    auto it = fxActives.find(type);
    if (it != fxActives.end() && !it->second.empty()) {
        it->second.push_back(it->second.front());
        return;
    }
    FXManager* manager = FXManager::Instance();
    if (!manager) return;
    engine::GameObject* at =
        capController && capController->elements ? capController->elements->gameObject() : gameObject();
    FXSettings* fx = manager->Play(type, at->position());
    if (!fx) return;
    fx->gameObject()->SetParent(fxParent ? fxParent : gameObject(), true);
    const float s = AuraScale();
    fx->gameObject()->SetLocalScale(engine::Vector3(s, s, s));
    fxActives[type] = {fx};
}

void CapParticles::RemoveFXActive(FX_TYPE type) {
    auto it = fxActives.find(type);
    if (it == fxActives.end() || it->second.empty()) return;
    FXSettings* fx = it->second.back();
    it->second.pop_back();
    if (!it->second.empty()) return;
    // The entry goes once its last pointer is popped, before the manager is looked up, so the
    // count stays right even if there is no manager.
    fxActives.erase(it);
    FXManager* manager = FXManager::Existing();
    if (!manager) return;
    // Moved off the cap before stopping, so the effect can play out under the manager.
    fx->gameObject()->SetParent(manager->gameObject(), true);
    manager->StopAtEnd(fx);
}

// Hands the lasting effects back to their pools (a new setup). A cap that is destroyed takes them with it;
// the pools then drop them.
void CapParticles::ReleaseAllActives() {
    FXManager* manager = FXManager::Existing();
    const bool managerAlive = manager && !manager->gameObject()->IsDestroyed();
    for (auto& [type, list] : fxActives) {
        if (list.empty() || !managerAlive) continue;
        // All entries of a list are the same effect, so stopping the front one once covers every
        // count.
        FXSettings* fx = list.front();
        if (fx->gameObject()->IsDestroyed()) continue;
        fx->gameObject()->SetParent(manager->gameObject(), true);
        manager->Stop(fx);
    }
    fxActives.clear();
}
