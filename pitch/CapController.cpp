/*
 * Carries one cap through set-up, turns, shots, summons and exhaustion, handing the work to the
 * components that Awake gathers. A shot runs from ShotWithDrag through DoShot to ShotAfterDelay,
 * where RaiseShotStart lets listeners change the vector before the body is pushed. Setup and
 * SummonCharacter both replace characterStats first and then set up the parts, so that order has
 * to be kept. PitchMatch::Current supplies the turn, the sides and the ownership on which the
 * auras and the shot messages depend.
 */
#include "pitch/CapController.h"

#include <cstdio>
#include <string>

#include "core/CardsManager.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "pitch/CapCharacter.h"
#include "pitch/CapDirection.h"
#include "pitch/CapEffects.h"
#include "pitch/CapEvents.h"
#include "pitch/CapParticles.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapStamina.h"
#include "pitch/CapUI.h"
#include "pitch/CharacterFixRotation.h"
#include "pitch/ElementsCap.h"
#include "pitch/PedestalBase.h"
#include "pitch/PitchMatch.h"
#include "pitch/PitchTemplates.h"
#include "pitch/PitchTutorial.h"

namespace {

using engine::Vector2;

// Null while the cap carries no model, as after ResetClose; callers then treat the cap as
// character 0 without altered states.
CapCharacter* ModelOf(const CapController* cap) {
    return cap->elements ? cap->elements->capCharacter.get() : nullptr;
}

}  // namespace

void CapController::Awake() {
    // The template sets the references; a cap built by hand finds its parts on its object.
    if (!elements) elements = GetComponent<ElementsCap>();
    if (!characterFixRotation) characterFixRotation = GetComponent<CharacterFixRotation>();
    if (!capPhysics) capPhysics = GetComponent<CapPhysics>();
    if (!capDirection) capDirection = GetComponent<CapDirection>();
    if (!capStamina) capStamina = GetComponent<CapStamina>();
    if (!capUI) capUI = GetComponent<CapUI>();
    if (!capParticles) capParticles = GetComponent<CapParticles>();
    if (!capEffects) capEffects = GetComponent<CapEffects>();
    // The modifiers have no lookup of their own here and come through capEffects, so this has to
    // follow the line that finds it.
    if (!capModifiers && capEffects) capEffects->BindTo(*this);
    if (!capEvents) capEvents = GetComponent<CapEvents>();
    if (!pedestal) pedestal = gameObject()->GetComponentInChildren<PedestalBase>(true);
    // Registers the name that SummonCharacter passes to Invoke; the two strings must stay equal or
    // the summon lock is not lifted by the timer.
    DefineOperation("OffIsSummoning", [this] { OffIsSummoning(); });
}

void CapController::OnEnable() {
    EventsManager::OnBeginTurn.Add(this, &CapController::BeginTurn);
    EventsManager::OnSelectCardGame.Add(this, &CapController::CardSelected);
}

void CapController::OnDisable() {
    EventsManager::OnBeginTurn.Remove(this, &CapController::BeginTurn);
    EventsManager::OnSelectCardGame.Remove(this, &CapController::CardSelected);
}

// A size other than Big or Medium gets 1.1, so a newly added size would count as small until it
// has a case here.
float CapController::GetRadiusCap(Structs::CapSize capSize) {
    switch (capSize) {
        case Structs::CapSize::Big:
            return 2.0f;
        case Structs::CapSize::Medium:
            return 1.5f;
        default:
            return 1.1f;
    }
}

// Without game data the factor is 0, which turns the scaled vector of a shot into zero.
float CapController::SizeFactor(Structs::CapSize capSize) {
    const GameInfoManager* data = GameInfoManager::Instance();
    if (!data) return 0.0f;
    switch (capSize) {
        case Structs::CapSize::Big:
            return data->gameplayStat.factorForceBig;
        case Structs::CapSize::Medium:
            return data->gameplayStat.factorForceMedium;
        default:
            return data->gameplayStat.factorForceSmall;
    }
}

bool CapController::HasAlteredState(Structs::AlteredStates state) const {
    CapCharacter* model = ModelOf(this);
    return model && model->HasAlteredState(state);
}

// A cap without a model may shoot, and HasAlteredState answers false for it, so both defaults
// leave a bare cap unrestricted.
bool CapController::CanShoot() const {
    CapCharacter* model = ModelOf(this);
    return !model || model->StatesLetShoot();
}

bool CapController::LocalSideInTurn() const {
    return PitchMatch::Current().isMyTurn();
}

// Starts the cap as character 0 at its side's level; with no side it gets level 1 and side number
// 0 in its name. An empty character table is logged and leaves the cap as it was.
void CapController::Setup(int32_t id, int32_t /*currentActions*/, PlayerController* side) {
    const GameInfoManager* data = GameInfoManager::Instance();
    if (!data || data->listCardCharacters.empty()) {
        engine::Log::Error("CapController.Setup: no character table in the game data");
        return;
    }
    idElement = id;
    PitchMatch& match = PitchMatch::Current();
    match.SetSide(playerController, side);
    const int32_t sideId = side ? match.IDPlayer(*side) : 0;
    gameObject()->SetName("Cap" + std::to_string(id) + "ControllerP" + std::to_string(sideId));
    if (side) gameObject()->SetLayer(match.SideObject(*side)->layer());
    // Cloned so that changes to this cap's stats leave the shared row of the table alone.
    characterStats = data->listCardCharacters[0].Clone();
    cardPlayer = CardPlayer(0, 0);
    cardPlayer.level = side ? match.level(*side) : 1;
    capParticles->Setup(this);
    elements->Setup(side && match.ItsMine(*side), this);
    CapCharacter* model = ModelOf(this);
    // The calculation receives characterStats, so it runs after the clone and before capUI->Setup
    // reads the size from it.
    const auto step = CardsManager().CalculateCharacterProgress(0, cardPlayer.level, characterStats);
    if (model && step) model->AddAbility(*step);
    capPhysics->Setup();
    capDirection->Setup();
    capStamina->Setup(this);
    capUI->Setup(this, side && match.ItsMine(*side), cardPlayer.level, characterStats.capSize);
    if (characterFixRotation) characterFixRotation->Setup();
    capEffects->Setup(this);
}

// Picks one aura from two questions: is the local player in turn, and is this cap's side in turn.
// On player 1's device with idTurn 2, a cap of side 2 gets DoTurnEnemy and a cap of side 1 that
// can shoot gets DoDefensable. In the local player's own turn an Exhausted cap shows no aura, even
// though CanShoot may still allow it to shoot.
void CapController::BeginTurn() {
    if (capParticles) {
        capParticles->DoDefense();
        const PitchMatch& match = PitchMatch::Current();
        const int32_t idTurn = match.HasDirector() ? match.idTurn() : 0;
        const bool localInTurn = match.isMyTurn();
        const bool sideInTurn = playerController && match.IDPlayer(*playerController) == idTurn;
        if (localInTurn && sideInTurn) {
            if (CanShoot() && !HasAlteredState(Structs::AlteredStates::Exhausted)) {
                capParticles->DoPlayable();
            } else {
                capParticles->StopAuras();
            }
        } else if (localInTurn) {
            capParticles->StopAuras();
        } else if (sideInTurn) {
            capParticles->DoTurnEnemy();
        } else if (CanShoot()) {
            capParticles->DoDefensable();
        } else {
            capParticles->StopAuras();
        }
    }
    // Done even for a cap without particles: a new turn lifts the summon lock, and old extra
    // forces must not travel with the next shot.
    isSummoning = false;
    listExtraForce.clear();
}

// Highlights the caps that the selected card can be played on. Deselecting gives the own side's
// caps their playable aura back and switches the opponent's auras off; an own cap that cannot
// shoot returns early and keeps what it shows.
void CapController::CardSelected(const GameInfoManager::CardStats* cardStat, bool selected) {
    if (!capParticles || !playerController) return;
    const GameInfoManager* data = GameInfoManager::Instance();
    const GameInfoManager::CardSpellStats* spell = nullptr;
    // The row is looked up for any card type whose idType is in range; isSpell below discards it
    // unless the card is an instant-action spell. Out of range, spell stays null and isSpell is
    // false.
    if (cardStat && data && cardStat->idType >= 0 &&
        cardStat->idType < static_cast<int32_t>(data->listCardSpells.size())) {
        spell = &data->listCardSpells[static_cast<size_t>(cardStat->idType)];
    }
    const bool isSpell = cardStat && cardStat->cardType == Structs::CardType::Spell && spell &&
                         spell->type == Structs::SpellType::InstantAction;
    bool test = false;
    if (PitchMatch::Current().ItsMine(*playerController)) {
        if (!CanShoot()) return;
        if (!selected) {
            capParticles->DoPlayable();
        } else if (cardStat && cardStat->cardType == Structs::CardType::Character) {
            capParticles->DoSelectable();
        } else if (isSpell &&
                   (spell->affect == Structs::Affect::Friends || spell->affect == Structs::Affect::Both)) {
            test = true;
        }
    } else {
        if (!selected) {
            capParticles->StopAuras();
        } else if (isSpell &&
                   (spell->affect == Structs::Affect::Enemy || spell->affect == Structs::Affect::Both)) {
            test = true;
        }
    }
    // Past this point isSpell has held, so spell is not null in the switch below.
    if (!test) return;
    CapCharacter* model = ModelOf(this);
    const int32_t idCharacter = model ? model->IdCharacter() : 0;
    bool pass = false;
    // The side already matches and now the kind of character decides. With character 5 on the cap
    // OnlyGeneral fails while OnlyCharacter and All pass; character 0 or a missing model passes
    // OnlyGeneral and All.
    switch (spell->affectCharacter) {
        case Structs::AffectCharacter::OnlyGeneral:
            pass = idCharacter == 0;
            break;
        case Structs::AffectCharacter::OnlyCharacter:
            pass = idCharacter > 0;
            break;
        case Structs::AffectCharacter::All:
            pass = true;
            break;
    }
    if (pass) capParticles->DoSelectable();
}

void CapController::ShotWithDrag(Vector2 v) {
    // Stored before OnPreShot is cast, so listeners can read this shot's vector. The steps below
    // use the parameter, so a listener that changes shootDirection does not change the shot.
    capDirection->shootDirection = v;
    capEvents->CastOnPreShot();
    PitchMatch& match = PitchMatch::Current();
    const bool localInTurn = LocalSideInTurn();
    // A shot of the remote opponent is not announced again from here. Bot shots are announced too,
    // but only a non-zero shot in the local turn marks the turn as used.
    if (localInTurn || match.vsIA()) {
        match.DoBeginShot(idElement, v, listExtraForce);
        if (localInTurn && !CapPhysics::IsZero(v)) match.SetHasShot();
    }
    capUI->UpdateUsingStamina(capStamina->currentTurns, false);
    if (match.OpenScene()) match.capWaitShot(characterStats.shotWaitTime);
    match.DoShot(true);
    DoShot(v);
}

void CapController::PostShootSound() {
    CapCharacter* model = ModelOf(this);
    char name[40];
    std::snprintf(name, sizeof(name), "Character%02d_Shoot", model ? model->IdCharacter() : 0);
    engine::AudioSystem::Post(name, gameObject());
}

// The sound plays at once, while the push on the body waits for the routine's wind-up.
void CapController::DoShot(Vector2 v) {
    PostShootSound();
    StartRoutine(ShotAfterDelay(v));
}

// shotDirection is how OnShot listeners rewrite the shot: it is filled before the cast and read
// back after it. OnShootCap and the aim input's start follow, so they run after any rewrite.
Vector2 CapController::RaiseShotStart(Vector2 v) {
    shotDirection = v;
    capEvents->CastOnShot();
    v = shotDirection;
    capEvents->CastOnShootCap(this);
    capDirection->BeginShot();
    return v;
}

engine::Routine CapController::ShotAfterDelay(Vector2 v) {
    // The wind-up counts 30 steps to the second: a shotWaitTime of 0.5 waits 15 fixed updates. The
    // real time therefore depends on the length of the fixed step, and 0 skips the wait.
    const int n = engine::Mathf::RoundToInt(characterStats.shotWaitTime * 30.0f);
    for (int i = 0; i < n; ++i) co_await engine::WaitForFixedUpdate();
    PitchMatch& match = PitchMatch::Current();
    const bool scene = match.OpenScene();
    // A zero vector costs no stamina and pushes nothing, yet the defences below still start, so a
    // turn without a shot releases them as well.
    if (!CapPhysics::IsZero(v)) {
        v = RaiseShotStart(v);
        // A weakened cap keeps at least half of its character's force, rounded down. With a force
        // of 101 the floor is 50, so a physics force of 30 shoots with 50, and one of 200 is cut
        // to 175.
        const float low = static_cast<float>(engine::Mathf::FloorToInt(characterStats.force * 0.5f));
        const float f = engine::Mathf::Clamp(capPhysics->Force, low, kMaxShotForce);
        v = v * f * SizeFactor(capPhysics->CapSize);
        // The ability replaces the push for one shot: the flag drops before the cast, and AddForce
        // is not called here. Particles and stamina follow as for a normal shot.
        if (abilityForceShot) {
            abilityForceShot = false;
            capEvents->CastOnAbilityForceShot(v);
        } else {
            // In the bot's turn of a non-tutorial match, a force from BotShotForce replaces v
            // completely, clamp and size factor included. An empty answer falls back to v.
            std::optional<Vector2> botForce;
            if (match.HasDirector() && match.vsIA() &&
                match.matchOpponentType() != Structs::MatchOpponentType::Tutorial && !match.isMyTurn() &&
                scene) {
                botForce = match.BotShotForce(this);
            }
            capPhysics->AddForce(botForce ? *botForce : v);
        }
        capParticles->DoShot();
        capStamina->UseStamina(capStamina->staminaTurn, Structs::StaminaUseType::Shoot);
        if (scene) match.capSeletedToShoot(this);
        if (playerController) match.StopPedestalParticles(*playerController);
    }
    // Both sides' defences wait until the shot's push has been given, so they start in the same
    // fixed step as the shot.
    if (scene) {
        if (PlayerController* me = match.playerMe()) match.DoShotDefenses(*me);
        if (PlayerController* opp = match.playerOpp()) match.DoShotDefenses(*opp);
    }
}

void CapController::SummonCharacter(int32_t idCharacter, int32_t level) {
    const GameInfoManager* data = GameInfoManager::Instance();
    if (!data || idCharacter < 0 || idCharacter >= static_cast<int32_t>(data->listCardCharacters.size())) {
        engine::Log::Error("CapController.SummonCharacter: unknown character " + std::to_string(idCharacter));
        return;
    }
    if (!engine::Resources::HasTemplate(PitchTemplates::CharacterPath(idCharacter))) {
        engine::Log::Error("CapController.SummonCharacter: no template for character " +
                           std::to_string(idCharacter));
        return;
    }
    // The checks that can refuse a summon stand above this line, because the cap changes from here
    // on. The flag blocks aiming in CapDirection::SetDragGesture until the timer or the next
    // BeginTurn clears it.
    isSummoning = true;
    const auto& row = data->listCardCharacters[static_cast<size_t>(idCharacter)];
    characterStats = row.Clone();
    cardPlayer = CardPlayer(row.idCard, 0);
    cardPlayer.level = level;
    // The model is fetched after this call, so that the ability step goes to the one the summon
    // leaves on the cap.
    elements->SummonCharacter(idCharacter, true);
    CapCharacter* model = ModelOf(this);
    const auto step = CardsManager().CalculateCharacterProgress(idCharacter, level, characterStats);
    if (model && step) model->AddAbility(*step);
    // The parts are reloaded for the new record before spells and abilities are applied; the other
    // way round, the reload could overwrite their changes.
    capPhysics->LoadCardStat();
    capStamina->Setup(this);
    const PitchMatch& match = PitchMatch::Current();
    capUI->Setup(this, playerController && match.ItsMine(*playerController), level, characterStats.capSize);
    capEffects->ApplySpells();
    capEffects->ApplyAbilities();
    // A summon by the local player in its own turn counts as a use of the character's card.
    if (!PitchTutorial::Current() && LocalSideInTurn() && playerController &&
        match.IDPlayer(*playerController) == match.idTurn()) {
        GameManager* gm = GameManager::Instance();
        if (gm && gm->playerManager) gm->playerManager->AddUsedToCharacter(idCharacter);
    }
    EventsManager::CastSummon(this);
    Invoke("OffIsSummoning", kSummonTime);
}

// A cap without stamina falls in two stages. A record with an idCard above 0 is replaced by
// character 0 at the side's level; a generic cap becomes Exhausted, loses force and gets an extra
// shot.
void CapController::CheckNoStamina() {
    if (capStamina->HasStamina()) return;
    engine::AudioSystem::Post("Game_HitPlayer", gameObject());
    if (characterStats.idCard > 0) {
        SummonCharacter(0, playerController ? PitchMatch::Current().level(*playerController) : 1);
        return;
    }
    // An already Exhausted cap stops here, so the force penalty is not taken a second time.
    if (HasAlteredState(Structs::AlteredStates::Exhausted)) return;
    if (CapCharacter* model = ModelOf(this)) {
        model->AddAlteredState(Structs::AlteredStates::Exhausted, kExhaustedTurns);
    }
    // Half of the record's force is taken from the current value: with a record of 100, a current
    // force of 120 becomes 70.
    capPhysics->Force -= characterStats.force * 0.5f;
    capStamina->UseExtraShot();
}

void CapController::ResetCap() {
    capPhysics->ResetCap();
    capDirection->ResetCap();
    capParticles->Stop();
    capUI->UpdateUsingStamina(capStamina->currentTurns, false);
    if (playerController)
        gameObject()->SetLayer(PitchMatch::Current().SideObject(*playerController)->layer());
    if (CapCharacter* model = ModelOf(this)) model->AnimateReset();
}

void CapController::Restart(Vector2 position) {
    capDirection->Restart();
    capPhysics->Restart(position, 0.0f);
    if (CapCharacter* model = ModelOf(this)) model->AnimateReset();
}

// The abilities are cleared while the model still exists, then its object is destroyed. Both
// references are dropped so that ModelOf answers null afterwards.
void CapController::ResetClose() {
    if (CapCharacter* model = ModelOf(this)) {
        model->Reset();
        engine::GameObject::Destroy(model->gameObject());
        elements->character.reset();
        elements->capCharacter.reset();
    }
    capPhysics->ResetClose();
}
