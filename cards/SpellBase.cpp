/*
 * Carries a spell from its cast to the removal of its object. Setup levels a copy of the stats,
 * turns the side round for an opponent's cast, asks Init whether the spell goes on, then starts
 * its effects and, for an instant spell, one delayed routine per target. The turn count, the last
 * instant routine, the end of the match and a missing target lead to FinishSpell, which finished_
 * lets run once. The object outlives that by kDestroyDelay, so a finished spell can still be met
 * and has to be tested for.
 */
#include "cards/SpellBase.h"

#include <cstdio>
#include <string>

#include "core/CardsManager.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "match/GameScene.h"
#include "match/PlayerController.h"
#include "pitch/CapController.h"
#include "pitch/FXManager.h"
#include "pitch/FXSettings.h"
#include "pitch/FX_TYPE.h"

namespace {

using SpellType = Structs::SpellType;

engine::ParticleSystem* ChildParticles(FXSettings* fx, const char* name) {
    if (!fx) return nullptr;
    for (engine::GameObject* child : fx->gameObject()->children()) {
        // The search covers direct children and stops at the first one of that name, whatever its
        // GetComponent gives.
        if (child->name() == name) return child->GetComponent<engine::ParticleSystem>();
    }
    return nullptr;
}

}  // namespace

void SpellBase::OnEnable() {
    EventsManager::OnEndTurn.Add(this, &SpellBase::EndTurn);
}

void SpellBase::OnDisable() {
    EventsManager::OnEndTurn.Remove(this, &SpellBase::EndTurn);
}

void SpellBase::OnDestroy() {
    // Init makes this subscription and FinishSpell normally drops it; the flag covers a spell
    // destroyed without having finished.
    if (endMatchSubscribed_) EventsManager::OnEndMatch.Remove(this, &SpellBase::OnEndMatch);
    endMatchSubscribed_ = false;
}

int32_t SpellBase::CharacterOf(const CapController* cap) {
    return cap ? cap->characterStats.idCard : 0;
}

bool SpellBase::CheckAffect(const CapController* cap) const {
    const PlayerController* side = cap ? cap->playerController.get() : nullptr;
    if (!side) return false;
    const bool mine = side->ItsMine();
    // Setup has already swapped affect for an opponent's cast. Their spell for Friends is held as
    // Enemy here, so it passes for the opponent's caps and fails for the local ones; Both passes
    // for either side.
    if (mine) return stats.affect != Structs::Affect::Enemy;
    return stats.affect != Structs::Affect::Friends;
}

bool SpellBase::CheckAffectCharacter(const CapController* cap) const {
    // A null cap counts as carrying no character: it passes OnlyGeneral and fails OnlyCharacter.
    const int32_t id = CharacterOf(cap);
    switch (stats.affectCharacter) {
        case Structs::AffectCharacter::OnlyCharacter:
            return id > 0;
        case Structs::AffectCharacter::OnlyGeneral:
            return id == 0;
        default:
            return true;
    }
}

bool SpellBase::CheckPlayer(const CapController* cap) const {
    if (!cap) return false;
    return !(stats.effectType == Structs::EffectType::Harmful &&
             cap->HasAlteredState(Structs::AlteredStates::Sacred));
}

void SpellBase::ApplyEffect(CapController* cap) {
    if (CheckAffect(cap)) ActiveEffect(cap);
}

void SpellBase::RemoveEffect(CapController* cap) {
    if (CheckAffect(cap)) DeactiveEffect(cap);
}

bool SpellBase::ForceUpdateDuration(int32_t turnsLeft) {
    const bool changed = durationTurns != turnsLeft;
    // Setting the count ends nothing by itself; that is left to EndTurn and FinishSpell.
    durationTurns = turnsLeft;
    return changed;
}

bool SpellBase::Setup(int32_t idCard, engine::Vector2 position, bool mine,
                      const std::vector<CapController*>& caps, int32_t castLevel) {
    level = castLevel;
    itsMine = mine;
    const GameInfoManager* data = GameInfoManager::Instance();
    const GameInfoManager::CardStats* card = data ? data->GetCardByID(idCard) : nullptr;
    // idType is the row's index in listCardSpells. The sign is tested before the cast, since -1 as
    // size_t would be a huge number.
    if (card && card->idType >= 0 && static_cast<size_t>(card->idType) < data->listCardSpells.size()) {
        // Levelling changes the clone, so the shared row keeps its base values for the next cast.
        stats = data->listCardSpells[static_cast<size_t>(card->idType)].Clone();
        CardsManager().CalculateSpellProgress(card->idType, castLevel, stats);
    } else {
        engine::Log::Error("SpellBase.Setup: card " + std::to_string(idCard) +
                           " is no spell of the game data");
    }
    cardPlayer = CardPlayer(idCard, 0);
    durationTurns = stats.turns;
    gameObject()->SetPosition(engine::Vector3(position.x, position.y, 0.0f));
    listCapsAffected.clear();
    for (CapController* cap : caps) listCapsAffected.emplace_back(cap);
    if (colliderCircle) colliderCircle->SetRadius(stats.radiusEffect);
    // Has to come before Init, because an override may choose its caps by affect, as SpellStats
    // does.
    if (!itsMine) {
        if (stats.affect == Structs::Affect::Friends) {
            stats.affect = Structs::Affect::Enemy;
        } else if (stats.affect == Structs::Affect::Enemy) {
            stats.affect = Structs::Affect::Friends;
        }
    }
    const bool ok = Init();

    FXManager* fx = FXManager::Instance();
    if (stats.type == SpellType::ForTurnsZone && fxAreaType != FX_TYPE::FX_NONE) {
        if (ok && fx) {
            FXSettings* area = fx->Play(fxAreaType, gameObject()->position());
            if (area) {
                const float r = stats.radiusEffect;
                area->gameObject()->SetLocalScale(engine::Vector3(r, r, r));
                engine::ParticleSystem* player = ChildParticles(area, "Player");
                engine::ParticleSystem* rival = ChildParticles(area, "Rival");
                if (player) player->SetEmissionEnabled(itsMine);
                if (rival) rival->SetEmissionEnabled(!itsMine);
                particlesPlayer = player;
                particlesRival = rival;
            }
            fxAreaParticle = area;
        }
    } else if (fxUniqueType != FX_TYPE::FX_NONE && ok && fx) {
        listFXUniqueParticle.clear();
        for (size_t i = 0; i < listCapsAffected.size(); ++i) {
            // Without an Area target only the first entry gets the effect: of three caps, the
            // second and third are skipped.
            if (i > 0 && stats.target != Structs::SpellAmountTarget::Area) break;
            CapController* cap = listCapsAffected[i].get();
            if (!cap) continue;
            FXSettings* effect = fx->Play(fxUniqueType, cap->gameObject()->position());
            if (!effect) continue;
            engine::Vector3 p = effect->gameObject()->localPosition();
            p.z = moveZDepth;
            effect->gameObject()->SetLocalPosition(p);
            listFXUniqueParticle.emplace_back(effect);
        }
    }
    if (ok && stats.type == SpellType::InstantAction) {
        // Set before the routines start and counted per entry, living cap or not, because each
        // routine counts down once even if its cap has gone.
        pendingInstants_ = static_cast<int32_t>(listCapsAffected.size());
        for (const auto& cap : listCapsAffected) StartRoutine(InstantActionDelay(kInstantDelay, cap));
    }
    if (ok) {
        char name[16];
        // Two digits at least: card 9 posts "Spell09".
        std::snprintf(name, sizeof name, "Spell%02d", static_cast<int>(stats.idCard));
        engine::AudioSystem::Post(name, gameObject());
        PostSetupOK();
    }
    return ok;
}

bool SpellBase::Init() {
    if (!endMatchSubscribed_) {
        EventsManager::OnEndMatch.Add(this, &SpellBase::OnEndMatch);
        endMatchSubscribed_ = true;
    }
    // A zone or a full-pitch spell may start with no target, as caps can come later or be found by
    // side. Another spell with an empty list ends at once, and Setup then plays nothing.
    const bool goesOn = stats.type == SpellType::ForTurnsZone || !listCapsAffected.empty() ||
                        stats.target == Structs::SpellAmountTarget::FullCourt;
    if (!goesOn) FinishSpell();
    return goesOn;
}

void SpellBase::OnEndMatch() {
    FinishSpell();
}

void SpellBase::EndTurn() {
    if (finished_) return;
    --durationTurns;
    // A spell of 2 turns ends at the second end of turn. An instant spell counts down too, but its
    // end comes from its routines.
    if (stats.type != SpellType::InstantAction && durationTurns == 0) FinishSpell();
}

engine::Routine SpellBase::InstantActionDelay(float timeDelay, engine::Ref<CapController> cap) {
    co_await engine::WaitForSeconds(timeDelay);
    // The cap is looked up after the wait, since it may have gone or the spell may have ended in
    // the meantime.
    if (CapController* target = cap.get(); target && !finished_) {
        // A failing action is logged here so that the countdown below still runs; otherwise one
        // bad cap would keep the spell on the pitch.
        try {
            InstantAction(target);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("SpellBase.InstantAction: ") + e.what());
        }
    }
    co_await engine::WaitForSeconds(kInstantEnd);
    // With three targets the count goes 3, 2, 1, 0, and the routine that reaches 0 ends the spell.
    if (--pendingInstants_ <= 0) FinishSpell();
}

void SpellBase::FinishSpell() {
    if (finished_) return;
    // Set before the event below, so a listener that tries to end the spell again returns at once.
    finished_ = true;
    FXManager* fx = FXManager::Existing();
    if (stats.type == SpellType::ForTurnsZone) {
        if (FXSettings* area = fxAreaParticle.get(); area && fx) fx->StopAtEnd(area);
        if (stats.target == Structs::SpellAmountTarget::Area && colliderCircle)
            colliderCircle->SetEnabled(false);
    }
    StartRoutine(DestroyLater());
    EventsManager::CastRemoveSpell(this);
    if (endMatchSubscribed_) EventsManager::OnEndMatch.Remove(this, &SpellBase::OnEndMatch);
    endMatchSubscribed_ = false;
    if (GameScene::isValid()) {
        GameScene* scene = GameScene::Instance();
        PlayerController* side = itsMine ? scene->playerMe.get() : scene->playerOpp.get();
        if (side) {
            auto& list = side->listSpells;
            for (auto it = list.begin(); it != list.end();) {
                // Entries whose spell object no longer exists are dropped in the same pass. The
                // iterator moves on only when nothing was erased.
                it = (it->get() == this || !*it) ? list.erase(it) : it + 1;
            }
        }
    }
}

engine::Routine SpellBase::DestroyLater() {
    co_await engine::WaitForSeconds(kDestroyDelay);
    engine::GameObject::Destroy(gameObject());
}

std::vector<CapController*> SpellBase::TeamCaps(bool mine) {
    std::vector<CapController*> out;
    if (!GameScene::isValid()) return out;
    GameScene* scene = GameScene::Instance();
    PlayerController* side = mine ? scene->playerMe.get() : scene->playerOpp.get();
    if (!side) return out;
    // Gone caps are left out, so callers get no null entries; with no scene or side the list is
    // empty.
    for (const auto& cap : side->listCaps) {
        if (cap) out.push_back(cap.get());
    }
    return out;
}

FXSettings* SpellBase::PlayOn(FX_TYPE type, CapController* cap, float scale) {
    FXManager* manager = FXManager::Instance();
    if (!manager || !cap || type == FX_TYPE::FX_NONE) return nullptr;
    FXSettings* fx = manager->PlayOneShot(type, cap->gameObject()->position());
    if (!fx) return nullptr;
    // As a child the effect follows the cap. The scale is set after the parenting, so it is the
    // final one, relative to the cap.
    fx->gameObject()->SetParent(cap->gameObject(), true);
    fx->gameObject()->SetLocalScale(engine::Vector3(scale, scale, scale));
    return fx;
}
