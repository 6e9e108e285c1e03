/*
 * Carries what the abilities share: event wiring, the choice of targets, filters, and helpers for
 * effects and delays. Setup copies the ability's data and subscribes; an event then reaches its
 * handler, which looks for its trigger in listTriggers and calls CheckTarget. That picks and
 * filters the caps and hands them through ActOn to DoAction, which a member overrides. EndAbility
 * sets finished_ to stop further actions, and subscriptions_ counts the subscriptions still to be
 * undone.
 */
#include "cards/AbilityBase.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "cards/CharacterAlteredStates.h"
#include "cards/CharacterAnimator.h"
#include "cards/CharacterBase.h"
#include "core/EventsManager.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/NetworkDirector.h"
#include "match/PlayerController.h"
#include "pitch/CapController.h"
#include "pitch/CapEvents.h"
#include "pitch/CapPhysics.h"
#include "pitch/ElementsCap.h"
#include "pitch/FXManager.h"
#include "pitch/FXSettings.h"

using Trigger = Structs::AbilityTrigger;

// ---- set-up and wiring ----

void AbilityBase::Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) {
    // Must be set before SubscribeEvents below, which finds the owner's events through it.
    capController = cap;
    idAbility = progression.idType;
    // Appended, not assigned, so after a second set-up the first entry is still the first trigger.
    // AbilityBallCarried reads its mode from that entry.
    listTriggers.push_back(progression.triggerAbility);
    target = progression.targetAbility;
    affect = progression.affectAbility;
    affectChar = progression.affectCharacter;
    effectType = progression.effectType;
    amount = progression.amount;
    radius = progression.areaRadius;
    abilityLevel = progression.abilityLevel;
    amountActions = 0;
    // The ability's visuals face the local player's view.
    NetworkDirector* network = NetworkDirector::Current();
    // Player 2 gets a half turn; with no network director the rotation is 0.
    gameObject()->SetLocalRotation(network && network->myPlayerID == 2 ? 180.0f : 0.0f);
    // A virtual call, so a member's override runs here and may read the fields set above, as
    // AbilityBallCarried does with listTriggers. Moving it up would let it see them unset.
    SubscribeEvents();
    // Counted per set-up, so that EndAbility or OnDestroy can unsubscribe the same number of
    // times.
    ++subscriptions_;
}

void AbilityBase::SubscribeEvents() {
    // Without an owner or its events the ability still gets the turn events below.
    if (CapController* owner = capController.get(); owner && owner->capEvents) {
        CapEvents* events = owner->capEvents;
        events->OnSummon.Add(this, &AbilityBase::OnSummon);
        events->OnHitPlayer.Add(this, &AbilityBase::OnHitPlayer);
        events->OnHitPlayerDefense.Add(this, &AbilityBase::OnHitPlayerDefense);
        events->OnHitBall.Add(this, &AbilityBase::OnHitBall);
        events->OnHitBallDefense.Add(this, &AbilityBase::OnHitBallDefense);
        events->OnBallHitPlayer.Add(this, &AbilityBase::OnBallHitPlayer);
        events->OnReceiveHitPlayer.Add(this, &AbilityBase::OnReceiveHit);
        events->OnChangeActions.Add(this, &AbilityBase::OnChangeActions);
        events->OnMeGoal.Add(this, &AbilityBase::OnMeGoal);
        events->OnTeamGoal.Add(this, &AbilityBase::OnTeamGoal);
        events->OnTeamReceiveGoal.Add(this, &AbilityBase::OnTeamReceiveGoal);
        events->OnTrajectory.Add(this, &AbilityBase::OnTrajectory);
        events->OnDead.Add(this, &AbilityBase::OnDead);
        events->OnHitOtherPlayer.Add(this, &AbilityBase::OnHitOtherPlayer);
        events->OnShootCap.Add(this, &AbilityBase::OnShootCap);
        events->OnPlayerCollision.Add(this, &AbilityBase::OnPlayerCollision);
    }
    // These events belong to no cap and outlive the ability, so they would call a destroyed object
    // if UnsubscribeEvents did not remove them.
    EventsManager::OnBeginTurn.Add(this, &AbilityBase::OnBeginTurn);
    EventsManager::OnEndTurn.Add(this, &AbilityBase::OnEndTurn);
    EventsManager::OnAllCapsStopped.Add(this, &AbilityBase::OnAllCapsStopped);
}

void AbilityBase::UnsubscribeEvents() {
    if (CapController* owner = capController.get(); owner && owner->capEvents) {
        // Mirrors SubscribeEvents entry by entry; an event added there needs its removal here as
        // well.
        CapEvents* events = owner->capEvents;
        events->OnSummon.Remove(this, &AbilityBase::OnSummon);
        events->OnHitPlayer.Remove(this, &AbilityBase::OnHitPlayer);
        events->OnHitPlayerDefense.Remove(this, &AbilityBase::OnHitPlayerDefense);
        events->OnHitBall.Remove(this, &AbilityBase::OnHitBall);
        events->OnHitBallDefense.Remove(this, &AbilityBase::OnHitBallDefense);
        events->OnBallHitPlayer.Remove(this, &AbilityBase::OnBallHitPlayer);
        events->OnReceiveHitPlayer.Remove(this, &AbilityBase::OnReceiveHit);
        events->OnChangeActions.Remove(this, &AbilityBase::OnChangeActions);
        events->OnMeGoal.Remove(this, &AbilityBase::OnMeGoal);
        events->OnTeamGoal.Remove(this, &AbilityBase::OnTeamGoal);
        events->OnTeamReceiveGoal.Remove(this, &AbilityBase::OnTeamReceiveGoal);
        events->OnTrajectory.Remove(this, &AbilityBase::OnTrajectory);
        events->OnDead.Remove(this, &AbilityBase::OnDead);
        events->OnHitOtherPlayer.Remove(this, &AbilityBase::OnHitOtherPlayer);
        events->OnShootCap.Remove(this, &AbilityBase::OnShootCap);
        events->OnPlayerCollision.Remove(this, &AbilityBase::OnPlayerCollision);
    }
    EventsManager::OnBeginTurn.Remove(this, &AbilityBase::OnBeginTurn);
    EventsManager::OnEndTurn.Remove(this, &AbilityBase::OnEndTurn);
    EventsManager::OnAllCapsStopped.Remove(this, &AbilityBase::OnAllCapsStopped);
}

void AbilityBase::EndAbility() {
    // Makes a second call do nothing, so FinishAbility runs at most once through here.
    if (finished_) return;
    // Runs while finished_ is still false and the events are still connected, so a member can
    // clean up from its working state.
    FinishAbility();
    finished_ = true;
    // One pass for each set-up still counted, which leaves subscriptions_ at 0 for OnDestroy.
    for (; subscriptions_ > 0; --subscriptions_) UnsubscribeEvents();
}

void AbilityBase::OnDestroy() {
    // Covers an ability destroyed without EndAbility. After EndAbility the count is 0 and nothing
    // happens; FinishAbility is not called from here.
    for (; subscriptions_ > 0; --subscriptions_) UnsubscribeEvents();
}

void AbilityBase::DoAction(CapController* /*cap*/) {
    // Only counts. An override that does not call this has to raise amountActions itself, since
    // ForceActionAmount relies on it.
    ++amountActions;
}

void AbilityBase::ForceActionAmount(int32_t newAmountActions) {
    CapController* owner = capController.get();
    if (!owner) return;
    // Counted first: a member whose guard holds does not count its action.
    const int32_t missing = newAmountActions - amountActions;
    // Catches up to a wanted count: with 1 action done and 3 wanted, DoAction runs twice. A count
    // already reached gives 0 or less and runs nothing, so actions are never taken back. The calls
    // go straight to the owner, past CheckTarget and its filters.
    for (int32_t i = 0; i < missing; ++i) DoAction(owner);
}

CapController* AbilityBase::Owner() const {
    return capController.get();
}

// ---- triggers ----

bool AbilityBase::HasTrigger(Trigger trigger) const {
    // One match is enough; a trigger listed twice still gives one action per event.
    return std::find(listTriggers.begin(), listTriggers.end(), trigger) != listTriggers.end();
}

void AbilityBase::OnSummon() {
    // The entrance that completes a creation during a snapshot is that creation's action: skipped once.
    if (disableForSync) {
        disableForSync = false;
        return;
    }
    // Events that name no other cap, such as this one, pass the owner itself as the starting cap.
    if (HasTrigger(Trigger::OnSummon)) CheckTarget(capController.get());
}

void AbilityBase::OnDead() {
    if (HasTrigger(Trigger::OnDead)) CheckTarget(capController.get());
}

void AbilityBase::OnHitPlayer(CapController* cap) {
    // The other cap is passed on as it is. If it is null, CheckTarget does nothing for Unique,
    // Area, Nearest and TeamNearest, but still acts for Myself, MyselfArea and Team, which do not
    // use it.
    if (HasTrigger(Trigger::OnHitPlayer)) CheckTarget(cap);
}

void AbilityBase::OnHitPlayerDefense(CapController* cap) {
    if (HasTrigger(Trigger::OnHitPlayerDefense)) CheckTarget(cap);
}

void AbilityBase::OnHitBall() {
    if (HasTrigger(Trigger::OnHitBall)) CheckTarget(capController.get());
}

void AbilityBase::OnHitBallDefense() {
    if (HasTrigger(Trigger::OnHitBallDefense)) CheckTarget(capController.get());
}

void AbilityBase::OnBallHitPlayer(CapController* cap) {
    if (HasTrigger(Trigger::OnBallHitPlayer)) CheckTarget(cap);
}

void AbilityBase::OnReceiveHit(CapController* cap) {
    if (HasTrigger(Trigger::OnReceiveHitPlayer)) CheckTarget(cap);
}

void AbilityBase::OnChangeActions() {
    if (HasTrigger(Trigger::OnChangeActions)) CheckTarget(capController.get());
}

void AbilityBase::OnMeGoal() {
    if (HasTrigger(Trigger::OnMeGoal)) CheckTarget(capController.get());
}

void AbilityBase::OnTeamGoal() {
    if (HasTrigger(Trigger::OnTeamGoal)) CheckTarget(capController.get());
}

void AbilityBase::OnTeamReceiveGoal() {
    if (HasTrigger(Trigger::OnTeamReceiveGoal)) CheckTarget(capController.get());
}

void AbilityBase::OnTrajectory(CapController* cap) {
    // An event without a cap falls back to the owner, so the targets that need a starting cap
    // still work.
    if (HasTrigger(Trigger::OnTrajectory)) CheckTarget(cap ? cap : capController.get());
}

void AbilityBase::OnBeginTurn() {
    if (HasTrigger(Trigger::OnBeginTurn)) CheckTarget(capController.get());
}

void AbilityBase::OnEndTurn() {
    if (HasTrigger(Trigger::OnEndTurn)) CheckTarget(capController.get());
}

void AbilityBase::OnHitOtherPlayer(CapController* cap) {
    if (HasTrigger(Trigger::OnHitOtherPlayer)) CheckTarget(cap);
}

void AbilityBase::OnAllCapsStopped() {
    if (HasTrigger(Trigger::OnAllCapsStopped)) CheckTarget(capController.get());
}

void AbilityBase::OnShootCap(CapController* cap) {
    // The same fallback to the owner as in OnTrajectory.
    if (HasTrigger(Trigger::OnShootCap)) CheckTarget(cap ? cap : capController.get());
}

void AbilityBase::OnPlayerCollision(CapController* cap) {
    if (HasTrigger(Trigger::OnPlayerCollision)) CheckTarget(cap);
}

// ---- targeting ----

void AbilityBase::ActOn(CapController* cap) {
    // The one gate between targeting and action: while disableForSync is set nothing acts, until
    // OnSummon clears it.
    if (!disableForSync && cap) DoAction(cap);
}

std::vector<CapController*> AbilityBase::OwnSideCaps() const {
    std::vector<CapController*> caps;
    const CapController* owner = capController.get();
    if (!owner || !owner->playerController) return caps;
    for (const auto& ref : owner->playerController->listCaps) {
        // Skips entries whose cap is gone, so callers get no null pointers.
        if (ref) caps.push_back(ref.get());
    }
    return caps;
}

std::vector<CapController*> AbilityBase::OtherSideCaps() const {
    std::vector<CapController*> caps;
    const CapController* owner = capController.get();
    GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
    if (!owner || !scene) return caps;
    for (const auto& side : scene->listPlayers) {
        // Sides are told apart by their player object, so every listed side but the owner's adds
        // its caps.
        if (!side || side.get() == owner->playerController.get()) continue;
        for (const auto& ref : side->listCaps) {
            if (ref) caps.push_back(ref.get());
        }
    }
    return caps;
}

void AbilityBase::CheckTarget(CapController* targetCap) {
    CapController* owner = capController.get();
    // Events can still arrive while an ability is ending; from here on a finished one ignores
    // them.
    if (finished_ || !owner) return;
    using Target = Structs::AbilityTarget;
    switch (target) {
        case Target::Myself:
        // Handled like Myself, without filters. The radius plays no part here.
        case Target::MyselfArea:
            ActOn(owner);
            return;
        case Target::Unique:
            // The target goes first and the owner second. The order matters for CheckEffectType,
            // which looks for the Sacred state on its first argument.
            if (targetCap && CheckAffect(targetCap, owner) && CheckAffectCharacter(targetCap) &&
                CheckEffectType(targetCap, owner)) {
                ActOn(targetCap);
            }
            return;
        case Target::Area: {
            // The circle is centred on the cap that came with the event, which need not be the
            // owner.
            if (!targetCap || !targetCap->capPhysics) return;
            // One bit for each of the two cap layers, so colliders on other layers are not
            // returned.
            const uint32_t mask = (1u << kLayerCaps1) | (1u << kLayerCaps2);
            const std::vector<engine::Collider2D*> hits =
                engine::Physics2D::OverlapCircleAll(targetCap->capPhysics->Position(), radius, mask);
            // References: an action may remove caps or colliders.
            std::vector<engine::Ref<CapController>> found;
            for (engine::Collider2D* hit : hits) {
                engine::GameObject* object = hit ? hit->gameObject() : nullptr;
                if (!object || !object->CompareTag(Structs::TagPlayer)) continue;
                auto* cap = object->GetComponentInParent<CapController>();
                // The cap at the centre is left out, so an area action reaches its neighbours but
                // not itself.
                if (cap && cap != targetCap) found.emplace_back(cap);
            }
            for (const auto& ref : found) {
                CapController* cap = ref.get();
                if (cap && CheckAffect(cap, owner) && CheckAffectCharacter(cap) &&
                    CheckEffectType(cap, owner)) {
                    ActOn(cap);
                }
            }
            return;
        }
        case Target::Team: {
            auto actOnAll = [&](const std::vector<CapController*>& caps) {
                // Held as references for the same reason as in the area case: acting on one cap
                // may remove another.
                std::vector<engine::Ref<CapController>> refs(caps.begin(), caps.end());
                for (const auto& ref : refs) {
                    CapController* cap = ref.get();
                    if (cap && CheckAffectCharacter(cap) && CheckEffectType(cap, owner)) ActOn(cap);
                }
            };
            // Friends visits the owner's side only, Enemy the other side only, and Both visits the
            // two with the owner's side first.
            if (affect != Structs::Affect::Enemy) actOnAll(OwnSideCaps());
            if (affect != Structs::Affect::Friends) actOnAll(OtherSideCaps());
            return;
        }
        case Target::Nearest:
        case Target::TeamNearest: {
            // The distances need a centre, so without a cap there is no nearest one.
            if (!targetCap) return;
            struct Candidate {
                engine::Ref<CapController> cap;
                float distance;
            };
            std::vector<Candidate> candidates;
            const engine::Vector3 centre = targetCap->gameObject()->position();
            auto collect = [&](const std::vector<CapController*>& caps) {
                for (CapController* cap : caps) {
                    // The centre cap is at distance 0 and would always win, so it is left out.
                    // CheckEffectType also repeats the side test.
                    if (cap == targetCap || !CheckAffectCharacter(cap) || !CheckEffectType(cap, owner))
                        continue;
                    candidates.push_back(
                        {cap, engine::Vector3::Distance(centre, cap->gameObject()->position())});
                }
            };
            if (affect != Structs::Affect::Enemy) collect(OwnSideCaps());
            if (affect != Structs::Affect::Friends) collect(OtherSideCaps());
            if (target == Target::Nearest) {
                const Candidate* nearest = nullptr;
                for (const Candidate& c : candidates) {
                    // Strictly smaller, so a tie keeps the cap collected first: with distances 4,
                    // 2 and 2 the second one is chosen. With Both, the owner's side therefore wins
                    // ties.
                    if (!nearest || c.distance < nearest->distance) nearest = &c;
                }
                if (nearest) ActOn(nearest->cap.get());
                return;
            }
            // Stable, so caps at equal distance keep the order in which they were collected and
            // the sequence does not vary between runs.
            std::stable_sort(candidates.begin(), candidates.end(),
                             [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
            // Each candidate is acted on, from near to far: distances 3, 1 and 2 are visited as 1,
            // 2, 3. One removed by an earlier action reads as null, which ActOn skips.
            for (const Candidate& c : candidates) ActOn(c.cap.get());
            return;
        }
    }
}

// ---- filters ----

bool AbilityBase::CheckAffect(const CapController* cap1, const CapController* cap2) const {
    // A missing cap fails even with Both, so callers may use the caps once this has passed.
    if (!cap1 || !cap2) return false;
    // Only equality is tested, so the two arguments can be swapped freely.
    const bool sameSide = cap1->playerController.get() == cap2->playerController.get();
    switch (affect) {
        case Structs::Affect::Friends:
            return sameSide;
        case Structs::Affect::Enemy:
            return !sameSide;
        case Structs::Affect::Both:
            return true;
    }
    return false;
}

bool AbilityBase::CheckAffectCharacter(const CapController* cap2) const {
    // A cap without a character gives 0 here and so counts as holding the base character.
    const int32_t id = CharacterId(cap2);
    switch (affectChar) {
        case Structs::AffectCharacter::All:
            return true;
        case Structs::AffectCharacter::OnlyGeneral:
            return id == 0;
        case Structs::AffectCharacter::OnlyCharacter:
            // Leaves out the base character (0) and the ids listed in kChickens, which count
            // neither as general nor as character.
            return id >= 1 &&
                   std::find(std::begin(kChickens), std::end(kChickens), id) == std::end(kChickens);
    }
    return false;
}

bool AbilityBase::CheckEffectType(const CapController* cap1, const CapController* cap2) const {
    // Also the null check for cap1, which is dereferenced just below.
    if (!CheckAffect(cap1, cap2)) return false;
    // Only a harmful effect is stopped by the Sacred state; other effect types pass once the side
    // fits.
    return effectType != Structs::EffectType::Harmful ||
           !cap1->HasAlteredState(Structs::AlteredStates::Sacred);
}

// ---- helpers ----

CharacterBase* AbilityBase::CharacterOf(const CapController* cap) {
    // Both links may be missing, and the helpers below build on the null this gives.
    return cap && cap->elements ? cap->elements->character.get() : nullptr;
}

CharacterAlteredStates* AbilityBase::StatesOf(const CapController* cap) {
    CharacterBase* character = CharacterOf(cap);
    return character ? character->characterAlteredState : nullptr;
}

CharacterAnimator* AbilityBase::AnimatorOf(const CapController* cap) {
    CharacterBase* character = CharacterOf(cap);
    return character ? character->characterAnimator : nullptr;
}

int32_t AbilityBase::CharacterId(const CapController* cap) {
    CharacterBase* character = CharacterOf(cap);
    // 0 stands both for the base character and for no character, so a caller cannot tell the two
    // apart by this value.
    return character ? character->idCharacter : 0;
}

bool AbilityBase::IsSyncing() {
    NetworkDirector* network = NetworkDirector::Current();
    return network && network->isSyncing;
}

bool AbilityBase::SideHasTurn(const CapController* cap) {
    const GameDirector* director = GameDirector::Current();
    // False when there is no director or no player, so outside a match no side has the turn.
    return director && cap && cap->playerController && cap->playerController->IDPlayer == director->idTurn;
}

bool AbilityBase::LocalHasTurn() {
    const GameDirector* director = GameDirector::Current();
    return director && director->isMyTurn();
}

float AbilityBase::EffectValue() const {
    const CapController* owner = capController.get();
    // Read from the owner at each call, so a change of the stat during the match takes effect at
    // once; without an owner the value is 0.
    return owner && owner->capPhysics ? owner->capPhysics->AbilityEffect : 0.0f;
}

int32_t AbilityBase::RoundedAmount() const {
    // In the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
    // AbilityAddElixir drops the fraction instead.
    return static_cast<int32_t>(std::nearbyint(amount));
}

engine::RoutineHandle AbilityBase::After(float seconds, std::function<void()> fn) {
    return StartRoutine(AfterRoutine(seconds, std::move(fn)));
}

// The function is taken by value so that it lives in the coroutine's frame; a reference would
// dangle once After has returned.
engine::Routine AbilityBase::AfterRoutine(float seconds, std::function<void()> fn) {
    co_await engine::WaitForSeconds(seconds);
    // An ability that ended during the wait skips the call, so a delayed step cannot act after
    // EndAbility.
    if (!finished_ && fn) fn();
}

engine::Vector3 AbilityBase::PositionOf(const CapController* cap) {
    return cap ? cap->gameObject()->position() : engine::Vector3();
}

FXSettings* AbilityBase::PlayOneShot(FX_TYPE type, engine::Vector3 position) {
    FXManager* manager = FXManager::Instance();
    // Null without a manager, so the result must be checked before use; Attach and Scale accept
    // null.
    return manager ? manager->PlayOneShot(type, position) : nullptr;
}

FXSettings* AbilityBase::Play(FX_TYPE type, engine::Vector3 position) {
    FXManager* manager = FXManager::Instance();
    return manager ? manager->Play(type, position) : nullptr;
}

FXSettings* AbilityBase::PlayOneShotOn(FX_TYPE type, CapController* cap, float scale) {
    if (!cap) return nullptr;
    FXSettings* fx = PlayOneShot(type, PositionOf(cap));
    Attach(fx, cap->gameObject());
    // Comes after the parenting, because the scale set here is local to the cap the effect now
    // hangs on.
    Scale(fx, scale);
    return fx;
}

void AbilityBase::Attach(FXSettings* fx, engine::GameObject* parent) {
    // With true the effect keeps its place in the world, so it does not jump when it gets a
    // parent.
    if (fx && parent) fx->gameObject()->SetParent(parent, true);
}

void AbilityBase::Scale(FXSettings* fx, float scale) {
    if (fx) fx->gameObject()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void AbilityBase::StopHeld(engine::Ref<FXSettings>& fx) {
    FXSettings* effect = fx.get();
    // The holder's reference is cleared before anything can return, so it does not keep an effect
    // that was given up, even when there is no manager.
    fx.reset();
    FXManager* manager = FXManager::Existing();
    if (!effect || !manager) return;
    // Taken off the cap or ball first, so the effect does not vanish or move with it while it is
    // being stopped.
    effect->gameObject()->SetParent(manager->gameObject(), true);
    manager->Stop(effect);
}

void AbilityBase::StopHeldDelayed(engine::Ref<FXSettings>& fx, float seconds) {
    FXSettings* effect = fx.get();
    fx.reset();
    FXManager* manager = FXManager::Existing();
    if (!effect || !manager) return;
    // The same hand-over as in StopHeld. The effect stays where it was in the world for the given
    // seconds instead of following its former parent.
    effect->gameObject()->SetParent(manager->gameObject(), true);
    manager->StopDelayed(effect, seconds);
}

void AbilityBase::StopHeldAtEnd(engine::Ref<FXSettings>& fx) {
    FXSettings* effect = fx.get();
    fx.reset();
    FXManager* manager = FXManager::Existing();
    if (!effect || !manager) return;
    // Handed to the manager before the stop, so the effect can play to its end even if its former
    // parent is destroyed.
    effect->gameObject()->SetParent(manager->gameObject(), true);
    manager->StopAtEnd(effect);
}
