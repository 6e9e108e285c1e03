/*
 * Gives the single spells their work on top of SpellBase: drag zones, stamina changes, stat buffs
 * and the copied character. Lasting changes are taken back by the amount that was added, with
 * buffed_ and holding_ remembering which caps carry one. The FinishSpell overrides test IsFinished
 * before they call the base, because the base sets that flag and a later test would skip their own
 * clean-up. EndTurn in the stamina spells works the other way round: it acts first and lets the
 * base count down last.
 */
#include "cards/SpellFamily.h"

#include <cmath>

#include "cards/CharacterAnimator.h"
#include "cards/CharacterBase.h"
#include "cards/UICardGameManager.h"
#include "core/CardsManager.h"
#include "core/GameInfoManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "match/GameScene.h"
#include "match/NetworkDirector.h"
#include "match/PanelGame.h"
#include "match/PlayerController.h"
#include "match/UIPlayer.h"
#include "pitch/CapController.h"
#include "cards/CapModifiers.h"
#include "pitch/CapParticles.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapStamina.h"
#include "pitch/ElementsCap.h"
#include "pitch/FXManager.h"
#include "pitch/FXSettings.h"
#include "pitch/FX_TYPE.h"

namespace {

CharacterBase* ModelOf(const CapController* cap) {
    return cap && cap->elements ? cap->elements->character.get() : nullptr;
}

void DoHit(const CapController* cap) {
    CharacterBase* model = ModelOf(cap);
    if (model && model->characterAnimator) model->characterAnimator->DoHit();
}

float BaseDrag(const CapController* cap) {
    return cap ? cap->characterStats.drag : 0.0f;
}

void StopCrowd(std::vector<engine::Ref<FXSettings>>& crowd) {
    FXManager* manager = FXManager::Existing();
    for (const auto& ref : crowd) {
        if (FXSettings* fx = ref.get(); fx && manager) manager->StopAtEnd(fx);
    }
    // Emptied even when there is no manager, so a second stop finds nothing to do.
    crowd.clear();
}

void PlayCrowd(std::vector<engine::Ref<FXSettings>>& crowd, FX_TYPE type) {
    if (FXManager* manager = FXManager::Instance()) {
        if (FXSettings* fx = manager->Play(type)) crowd.emplace_back(fx);
    }
}

}  // namespace

// ---- drag zones ----

void SpellDrag::ActiveEffect(CapController* cap) {
    // The change is a share of the character's base drag, not of the current drag, so overlapping
    // zones can leave in any order. With base drag 2 and amount 0.5, entering adds 1 and leaving
    // takes 1 away, as long as the cap's characterStats stay the same.
    if (cap && cap->capPhysics) cap->capPhysics->Drag(cap->capPhysics->Drag() + stats.amount * BaseDrag(cap));
}

void SpellDrag::DeactiveEffect(CapController* cap) {
    if (cap && cap->capPhysics) cap->capPhysics->Drag(cap->capPhysics->Drag() - stats.amount * BaseDrag(cap));
}

void SpellIce::ActiveEffect(CapController* cap) {
    // The signs are those of SpellDrag reversed: with base drag 2 and amount 0.5 the cap loses 1
    // while inside.
    if (cap && cap->capPhysics) cap->capPhysics->Drag(cap->capPhysics->Drag() - stats.amount * BaseDrag(cap));
}

void SpellIce::DeactiveEffect(CapController* cap) {
    if (cap && cap->capPhysics) cap->capPhysics->Drag(cap->capPhysics->Drag() + stats.amount * BaseDrag(cap));
}

// ---- stamina ----

void SpellStamina::ChangeStamina(const std::vector<CapController*>& caps) {
    for (CapController* cap : caps) {
        // A harmful spell passes over a Sacred cap entirely, with neither effect nor hit
        // animation.
        if (!cap || !cap->capStamina || !CheckPlayer(cap)) continue;
        if (stats.amount >= 0.0f) {
            cap->capStamina->AddStamina(stats.amount, Structs::StaminaUseType::Heal);
        } else {
            // The amount goes in with its minus sign, not as a positive cost.
            cap->capStamina->UseStamina(stats.amount, Structs::StaminaUseType::Hit);
            cap->CheckNoStamina();
        }
        // The effect is as wide as the cap: a radius of 0.5 gives a scale of 1.
        PlayOn(fxUniqueType, cap, 2.0f * CapController::GetRadiusCap(cap->characterStats.capSize));
        if (stats.amount < 0.0f) DoHit(cap);
    }
}

engine::Routine SpellStamina::ShowZone(float seconds) {
    FXSettings* area = fxAreaParticle.get();
    if (area) area->StartEmission();
    co_await engine::WaitForSeconds(seconds);
    // The reference is read again after the wait, because the area effect may have been removed
    // while the routine slept.
    if (FXSettings* still = fxAreaParticle.get()) still->StopEmission();
}

void SpellStamina::EndTurn() {
    if (IsFinished()) return;
    if (stats.type == Structs::SpellType::ForTurnsZone) {
        if (stats.target == Structs::SpellAmountTarget::FullCourt) {
            StartRoutine(ShowZone(kZoneShowTime));
            // Only Friends and Enemy name a team; a full-pitch zone of Both changes nobody's stamina.
            if (stats.affect == Structs::Affect::Friends) ChangeStamina(TeamCaps(true));
            if (stats.affect == Structs::Affect::Enemy) ChangeStamina(TeamCaps(false));
        } else {
            // ChangeStamina gets its own list of the caps inside, so it does not loop over
            // listCapsAffected while it changes them.
            std::vector<CapController*> inside;
            for (const auto& ref : listCapsAffected) {
                if (ref) inside.push_back(ref.get());
            }
            ChangeStamina(inside);
        }
    }
    // Called last so that the final turn counts too: a zone of 3 turns changes stamina three
    // times, then ends.
    SpellBase::EndTurn();
}

void SpellStamina::InstantAction(CapController* cap) {
    if (!cap || !cap->capStamina || !CheckPlayer(cap)) return;
    // Remembered before the stamina changes, since the cap may no longer carry this character
    // afterwards; the hit animation plays only if it still does.
    const int32_t character = CharacterOf(cap);
    if (stats.amount >= 0.0f) {
        cap->capStamina->AddStamina(stats.amount, Structs::StaminaUseType::Heal);
    } else {
        cap->capStamina->UseStamina(stats.amount, Structs::StaminaUseType::Hit);
        cap->CheckNoStamina();
    }
    if (stats.amount < 0.0f && CharacterOf(cap) == character && character > 0) DoHit(cap);
    if (stats.amountUpgrades > 0 && cap->capPhysics) {
        PlayOn(FX_TYPE::FX_ABILITY_BATTLECRY, cap, 1.0f);
        // The buff is a share of the character's own resistance: 10 with an amount2 of 0.5 gives
        // 5.
        float amount = cap->characterStats.resistencePlayer * stats.amount2;
        cap->capPhysics->AddStatAmount(buffStat, amount);
        if (cap->capParticles) cap->capParticles->AddFXActive(fxCap);
        if (cap->capModifiers) cap->capModifiers->AddSpell(this);
        // Keeps the resistance from going below zero. If 5 is taken from 3, it stands at -2, so
        // the recorded amount becomes -3 and the end of the spell gives back 3, not 5.
        if (cap->capPhysics->ResistencePlayer < 0.0f) {
            // What the floor took is not given back at the end.
            if (buffStat == Structs::Stats::Resistence) amount -= cap->capPhysics->ResistencePlayer;
            cap->capPhysics->ResistencePlayer = 0.0f;
        }
        buffed_.push_back({cap, amount});
    }
    cap->CheckNoStamina();
}

void SpellStamina::FinishSpell() {
    if (IsFinished()) return;
    SpellBase::FinishSpell();
    for (const Buff& b : buffed_) {
        CapController* cap = b.cap.get();
        // A cap that has gone since the action needs nothing taken back.
        if (!cap) continue;
        if (cap->capPhysics) cap->capPhysics->AddStatAmount(buffStat, -b.amount);
        if (cap->capParticles) cap->capParticles->RemoveFXActive(fxCap);
        if (cap->capModifiers) cap->capModifiers->RemoveSpell(this);
    }
    buffed_.clear();
}

// ---- sandstorm ----

void SpellSandstorm::PostSetupOK() {
    StartRoutine(ShowZone(0.0f + kZoneShowTime));
    // A storm on both sides spares nobody, so no badge is lit. One set to Friends hits the local
    // caps and lights the opponent's badge.
    if (stats.affect == Structs::Affect::Both || !GameScene::isValid()) return;
    GameScene* scene = GameScene::Instance();
    // The badge of the side whose caps are spared.
    PlayerController* spared =
        stats.affect == Structs::Affect::Friends ? scene->playerOpp.get() : scene->playerMe.get();
    UIPlayer* badge = spared ? spared->uiPlayer.get() : nullptr;
    engine::ParticleSystem* sand = badge ? badge->sandstorm.get() : nullptr;
    if (!sand) return;
    sand->gameObject()->SetActive(true);
    sand->Play();
    // Kept so that FinishSpell stops this very system without choosing the side again.
    particlesActived = sand;
}

void SpellSandstorm::EndTurn() {
    if (IsFinished()) return;
    SpellStamina::EndTurn();
    // The call above may just have ended the spell; its object stands for kDestroyDelay more, so
    // the sound still has a source.
    engine::AudioSystem::Post("Spell09_Twister", gameObject());
}

void SpellSandstorm::FinishSpell() {
    if (IsFinished()) return;
    SpellStamina::FinishSpell();
    if (engine::ParticleSystem* sand = particlesActived.get()) {
        sand->Stop();
        sand->gameObject()->SetActive(false);
    }
    particlesActived.reset();
}

// ---- stat spells ----

void SpellStats::Buff(CapController* cap, float sign) {
    if (cap && cap->capPhysics) cap->capPhysics->AddStatAmount(buffStat, sign * stats.amount);
    // holding_ is the record of who carries the buff. Adding and taking back both go through here,
    // so that record follows the stat.
    if (sign > 0.0f) {
        holding_.insert(cap);
    } else {
        holding_.erase(cap);
    }
}

bool SpellStats::Init() {
    ActivateFX();
    // The base judges the caps given at the cast; only after that are they replaced by the whole
    // teams that affect names.
    if (!SpellBase::Init()) return false;
    listCapsAffected.clear();
    if (stats.affect != Structs::Affect::Enemy) {
        for (CapController* cap : TeamCaps(true)) listCapsAffected.emplace_back(cap);
    }
    if (stats.affect != Structs::Affect::Friends) {
        for (CapController* cap : TeamCaps(false)) listCapsAffected.emplace_back(cap);
    }
    for (const auto& ref : listCapsAffected) {
        CapController* cap = ref.get();
        if (!cap) continue;
        // Comes before AddSpell, so an ApplyEffect on this cap finds the buff held and does not
        // add it twice.
        Buff(cap, 1.0f);
        PlayOn(FX_TYPE::FX_ABILITY_BATTLECRY, cap, 1.0f);
        if (cap->capParticles) cap->capParticles->AddFXActive(fxCap);
        if (cap->capModifiers) cap->capModifiers->AddSpell(this);
    }
    return true;
}

// The buff is added only where it does not stand already, and taken back where it stands, so a stat spell
// that takes over from a newer one on a cap, or ends, leaves each buff counted once.
void SpellStats::ApplyEffect(CapController* cap) {
    SpellBase::ApplyEffect(cap);
    if (cap && !Holds(cap)) Buff(cap, 1.0f);
}

void SpellStats::DeactiveEffect(CapController* cap) {
    if (cap && Holds(cap)) Buff(cap, -1.0f);
}

void SpellStats::StatsReloaded(CapController* cap) {
    // Freshly loaded stats no longer contain the buff, so it is only forgotten, not subtracted.
    // The next ApplyEffect adds it again.
    holding_.erase(cap);
}

void SpellStats::FinishSpell() {
    if (IsFinished()) return;
    SpellBase::FinishSpell();
    DeactivateFX();
    for (const auto& ref : listCapsAffected) {
        CapController* cap = ref.get();
        if (!cap) continue;
        // A cap whose buff DeactiveEffect has already taken back is skipped. Where it is taken
        // back here, a later DeactiveEffect finds nothing held.
        if (Holds(cap)) Buff(cap, -1.0f);
        if (cap->capParticles) cap->capParticles->RemoveFXActive(fxCap);
        if (cap->capModifiers) cap->capModifiers->RemoveSpell(this);
    }
}

void SpellOvation::ActivateFX() {
    if (stats.affect != Structs::Affect::Enemy) PlayCrowd(crowd_, FX_TYPE::FX_SPELL_CONFETTI_BLUE);
    if (stats.affect != Structs::Affect::Friends) PlayCrowd(crowd_, FX_TYPE::FX_SPELL_CONFETTI_RED);
}

void SpellOvation::DeactivateFX() {
    StopCrowd(crowd_);
}

void SpellVuvuzelas::ActivateFX() {
    // The tests are the reverse of SpellOvation's: a spell against the opponent plays blue, one
    // against the local side plays red, and Both plays the two.
    if (stats.affect != Structs::Affect::Friends) PlayCrowd(crowd_, FX_TYPE::FX_SPELL_VUVUZELA_BLUE);
    if (stats.affect != Structs::Affect::Enemy) PlayCrowd(crowd_, FX_TYPE::FX_SPELL_VUVUZELA_RED);
}

void SpellVuvuzelas::DeactivateFX() {
    StopCrowd(crowd_);
}

// ---- mirror ----

void SpellMirror::InstantAction(CapController* cap) {
    // The other device gets the copied character as a summon from the caster's device.
    if (!cap || !itsMine) return;
    int32_t idCard = copiedCard;
    int32_t cardLevel = copiedLevel;
    // A copiedCard set beforehand wins, with its own level. At 0 the last card used from the bar
    // is copied, at the level the mirror allows for it.
    if (idCard == 0) {
        PanelGame* hud = PanelGame::Instance();
        UICardGameManager* bar = hud ? hud->uiCardGameManager.get() : nullptr;
        idCard = bar ? bar->idLastCardUsed : 0;
        cardLevel = CardsManager().GetLevelCardWithMirror(idCard);
    }
    const GameInfoManager* data = GameInfoManager::Instance();
    const GameInfoManager::CardStats* card = data ? data->GetCardByID(idCard) : nullptr;
    // Card id 0 means nothing has been played yet, and a spell card cannot be summoned; both leave
    // the cap as it is.
    if (!card || card->cardType != Structs::CardType::Character || idCard == 0) {
        engine::Log::Warning("SpellMirror: no character card to copy");
        return;
    }
    cap->SummonCharacter(card->idType, cardLevel);
    if (NetworkDirector* network = NetworkDirector::Current()) {
        // Sends the same row and level as the local summon, with the cap's idElement to name the
        // target.
        network->DoSummonCharacter(cap->idElement, card->idType, cardLevel);
    }
}
