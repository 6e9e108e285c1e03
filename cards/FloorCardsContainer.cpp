/*
 * Turns the card held over the pitch into a summon or a spell. Setup loads the card's values for
 * its level; CheckOverCap then maps the pointer to a world point and updates capAffected for a
 * character, or listCapsAffected_ for a spell. CanUseCard reads those targets, and DoSummon or
 * DoSpell plays the card and tells the network director. Spell targets travel as text, written by
 * GetElements and read back by GetListCaps inside CastSpell, while CastSpellIA goes straight to
 * NewSpell with a ready list of caps.
 */
#include "cards/FloorCardsContainer.h"

#include <algorithm>
#include <cctype>

#include "bot/SpellBaseIA.h"
#include "cards/CardGame.h"
#include "cards/SpellBase.h"
#include "cards/SpellsBank.h"
#include "cards/UICardGameManager.h"
#include "core/CardsManager.h"
#include "core/EventsManager.h"
#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/UISystem.h"
#include "match/GameScene.h"
#include "match/NetworkDirector.h"
#include "match/PlayerController.h"
#include "pitch/CapController.h"
#include "pitch/CapParticles.h"
#include "pitch/CapPhysics.h"

namespace {

// The layers of both sides' caps.
uint32_t CapLayers() {
    // Each side adds the bit of its layer: sides on layers 8 and 9, say, give 256 + 512 = 768.
    // Without a scene the mask stays 0 and selects no layer.
    uint32_t mask = 0;
    if (!GameScene::isValid()) return mask;
    for (const engine::Ref<PlayerController>& side : GameScene::Instance()->listPlayers) {
        if (side) mask |= 1u << side->gameObject()->layer();
    }
    return mask;
}

}  // namespace

void FloorCardsContainer::Setup(const GameInfoManager::CardStats& card, int32_t level) {
    cardStat = card;
    levelCard_ = level;
    gameObject()->SetActive(true);
    isActive = true;
    // Caps still highlighted for the previous card get their selectable look back before the list
    // forgets them.
    for (const auto& ref : listCapsAffected_) {
        if (CapController* cap = ref.get(); cap && cap->capParticles) cap->capParticles->DoSelectable();
    }
    listCapsAffected_.clear();
    const GameInfoManager* data = GameInfoManager::Instance();
    // A negative idType wraps to a huge index here; it is rejected below before the index is used.
    const auto index = static_cast<size_t>(card.idType);
    // Switched off before the early return, so the marker of an earlier spell cannot linger.
    if (engine::GameObject* marker = spellFullCourtFX.get()) marker->SetActive(false);
    if (!data || card.idType < 0) return;
    const CardsManager levels;
    if (card.cardType == Structs::CardType::Spell) {
        if (index < data->listCardSpells.size()) {
            // The level's progress is written into a clone, which keeps the shared table row free
            // of one card's level.
            cardSpell = data->listCardSpells[index].Clone();
            levels.CalculateSpellProgress(card.idType, level, cardSpell);
        }
        if (engine::GameObject* marker = spellFullCourtFX.get())
            marker->SetActive(cardSpell.target == Structs::SpellAmountTarget::FullCourt);
    } else if (index < data->listCardCharacters.size()) {
        cardCharacter = data->listCardCharacters[index].Clone();
        levels.CalculateCharacterProgress(card.idType, level, cardCharacter);
    }
}

void FloorCardsContainer::Deactive() {
    isActive = false;
    gameObject()->SetActive(false);
}

void FloorCardsContainer::CheckOverCap() {
    engine::Camera* camera = engine::Camera::main();
    engine::UISystem* ui = engine::UISystem::Get();
    if (!camera || !ui) return;
    const engine::Vector2 touch = ui->lastPointerPosition();
    const engine::Vector2 point = camera->ScreenToWorldPoint(engine::Vector3(touch.x, touch.y, 0.0f)).xy();
    if (cardStat.cardType == Structs::CardType::Spell) {
        CheckSpellAt(point);
    } else if (cardStat.cardType == Structs::CardType::Character) {
        CheckOverCapAt(point);
    }
}

// These spells need no cap under the pointer: CheckSpellAt collects none for them, and CanUseCard
// accepts their empty list.
bool FloorCardsContainer::TargetsAnywhere() const {
    return cardSpell.target == Structs::SpellAmountTarget::FullCourt ||
           cardSpell.type == Structs::SpellType::ForTurnsZone;
}

void FloorCardsContainer::CheckSpellAt(engine::Vector2 worldPoint) {
    posSpell_ = worldPoint;
    std::vector<CapController*> taken;
    SpellsBank* bank = SpellsBank::Instance();
    SpellBase* check = bank ? bank->Sample(cardStat.idType) : nullptr;
    // The sample spell supplies its own CheckPlayer rule below, so it first gets this card's
    // values at the current level.
    if (check) check->stats = cardSpell;
    // The effect radius is counted in small-cap radii: 2 with a small cap of radius 0.5 would
    // search 1.0 world units.
    const float r = cardSpell.radiusEffect * CapController::GetRadiusCap(Structs::CapSize::Small);
    for (engine::Collider2D* hit : engine::Physics2D::OverlapCircleAll(worldPoint, r, CapLayers())) {
        CapController* cap = hit ? hit->gameObject()->GetComponentInParent<CapController>() : nullptr;
        if (!cap || TargetsAnywhere()) continue;
        // A cap with several colliders can be hit more than once but is taken once.
        if (std::find(taken.begin(), taken.end(), cap) != taken.end()) continue;
        const bool mine = cap->playerController && cap->playerController->ItsMine();
        if (cardSpell.affect == Structs::Affect::Friends && !mine) continue;
        if (cardSpell.affect == Structs::Affect::Enemy && mine) continue;
        // Character 0 is the generic one and positive ids come from cards; a negative value fails
        // both restrictions below.
        const int32_t character = SpellBase::CharacterOf(cap);
        if (cardSpell.affectCharacter == Structs::AffectCharacter::OnlyGeneral && character != 0) continue;
        if (cardSpell.affectCharacter == Structs::AffectCharacter::OnlyCharacter && character <= 0) continue;
        if (check && !check->CheckPlayer(cap)) continue;
        taken.push_back(cap);
        // Unless the spell hits an area, the first cap to pass every test is the only target. The
        // order is that of the overlap query, so it need not be the nearest.
        if (cardSpell.target != Structs::SpellAmountTarget::Area) break;
    }
    // The old list is compared with the new one, so only caps that dropped out return to the
    // selectable look.
    for (const auto& ref : listCapsAffected_) {
        CapController* cap = ref.get();
        if (cap && cap->capParticles && std::find(taken.begin(), taken.end(), cap) == taken.end())
            cap->capParticles->DoSelectable();
    }
    listCapsAffected_.clear();
    for (CapController* cap : taken) {
        if (cap->capParticles) cap->capParticles->DoSumonable();
        listCapsAffected_.emplace_back(cap);
    }
}

void FloorCardsContainer::CheckOverCapAt(engine::Vector2 worldPoint) {
    engine::Collider2D* hit = engine::Physics2D::OverlapCircle(worldPoint, kSummonRadius, CapLayers());
    CapController* cap = hit && hit->gameObject()->CompareTag(Structs::TagPlayer)
                             ? hit->gameObject()->GetComponent<CapController>()
                             : nullptr;
    // Over an opponent's cap the earlier target stays; over empty ground cap is null, passes this
    // test and clears the target.
    if (cap && !(cap->playerController && cap->playerController->ItsMine())) return;
    SetTarget(cap);
}

void FloorCardsContainer::SetTarget(CapController* cap) {
    CapController* previous = capAffected.get();
    // The check can run repeatedly over one cap; returning here keeps its effects from being fired
    // again each time.
    if (previous == cap) return;
    if (previous && previous->capParticles) previous->capParticles->DoSelectable();
    capAffected = cap;
    if (cap && cap->capParticles) cap->capParticles->DoSumonable();
}

bool FloorCardsContainer::CanUseCard() {
    if (!isActive) return false;
    if (cardStat.cardType == Structs::CardType::Character) return capAffected.get() != nullptr;
    if (cardStat.cardType == Structs::CardType::Spell) return !listCapsAffected_.empty() || TargetsAnywhere();
    return false;
}

void FloorCardsContainer::DoSummon() {
    CapController* cap = capAffected.get();
    CardGame* selected = uicardGameManager ? uicardGameManager->cardSelected.get() : nullptr;
    if (!cap || !selected) {
        engine::Log::Warning("FloorCardsContainer.DoSummon: no target cap or no selected card");
        return;
    }
    // The character of the card (its row's idCard is the card's own id, not the character's).
    const int32_t idCharacter = cardStat.idType;
    // The cost is sent as a negative change: a card costing 4 sends -4. It is read before
    // UserCardSelected is told that the card was used.
    EventsManager::CastChangeElixir(-selected->Cost());
    cap->SummonCharacter(idCharacter, levelCard_);
    uicardGameManager->UserCardSelected();
    if (NetworkDirector* network = NetworkDirector::Current()) {
        network->DoSummonCharacter(cap->idElement, idCharacter, levelCard_);
    }
    // Cleared directly and not through SetTarget, which would play the selectable effect on the
    // cap just summoned on.
    capAffected = nullptr;
}

void FloorCardsContainer::DoSpell() {
    CardGame* selected = uicardGameManager ? uicardGameManager->cardSelected.get() : nullptr;
    if (!selected) {
        engine::Log::Warning("FloorCardsContainer.DoSpell: no selected card");
        return;
    }
    // Taken before the cast, because CastSpell clears listCapsAffected_ and refills it from this
    // text.
    const std::string targets = GetElements();
    const int32_t idSpell = selected->cardStat.idType;
    GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
    PlayerController* me = scene ? scene->playerMe.get() : nullptr;
    if (NetworkDirector* network = NetworkDirector::Current()) {
        network->DoCastSpell(idSpell, posSpell_, targets, levelCard_);
    }
    // Raised only around this call, so that CastSpell charges elixir and uses up the card for a
    // cast from the hand and for no other.
    castingFromHand_ = true;
    CastSpell(idSpell, posSpell_, me ? me->gameObject() : nullptr, true, targets, levelCard_);
    castingFromHand_ = false;
}

// Cap 3 of side 1 and cap 0 of side 2 give "1#3$2#0". Caps that are gone or have no side are left
// out, and no targets give an empty string, which GetListCaps reads as an empty list.
std::string FloorCardsContainer::GetElements() const {
    std::string out;
    for (const auto& ref : listCapsAffected_) {
        const CapController* cap = ref.get();
        const PlayerController* side = cap ? cap->playerController.get() : nullptr;
        if (!side) continue;
        if (!out.empty()) out += '$';
        out += std::to_string(side->IDPlayer) + "#" + std::to_string(cap->idElement);
    }
    return out;
}

namespace {

// A whole number of at most three digits.
std::optional<int32_t> SmallNumber(const std::string& text) {
    // At most three digits keeps the value within 999, so std::stoi cannot overflow; signs and
    // spaces are refused below.
    if (text.empty() || text.size() > 3) return std::nullopt;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    }
    return std::stoi(text);
}

}  // namespace

// Reads the whole text before resolving any cap. One bad entry, even the empty one after a
// trailing '$', gives nullopt, which differs from the empty list of a spell without targets. A
// well-formed entry that names no cap is only skipped.
std::optional<std::vector<CapController*>> FloorCardsContainer::GetListCaps(const std::string& targetCap) {
    std::vector<CapController*> caps;
    if (targetCap.empty()) return caps;
    std::vector<std::pair<int32_t, int32_t>> entries;
    size_t from = 0;
    while (true) {
        const size_t end = targetCap.find('$', from);
        const std::string entry =
            targetCap.substr(from, end == std::string::npos ? std::string::npos : end - from);
        const size_t hash = entry.find('#');
        const auto side = hash == std::string::npos ? std::nullopt : SmallNumber(entry.substr(0, hash));
        const auto cap = hash == std::string::npos ? std::nullopt : SmallNumber(entry.substr(hash + 1));
        if (!side || !cap) {
            engine::Log::Error("FloorCardsContainer: unreadable target string \"" + targetCap + "\"");
            return std::nullopt;
        }
        entries.emplace_back(*side, *cap);
        if (end == std::string::npos) break;
        from = end + 1;
    }
    const GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
    for (const auto& [side, index] : entries) {
        const PlayerController* team = nullptr;
        // Sides count from 1 and caps from 0: "2#0" is listPlayers[1] and its listCaps[0]. The
        // side is checked before 1 is taken off.
        if (scene && side >= 1 && side <= 2 && static_cast<size_t>(side) <= scene->listPlayers.size())
            team = scene->listPlayers[static_cast<size_t>(side - 1)].get();
        CapController* cap = team && static_cast<size_t>(index) < team->listCaps.size()
                                 ? team->listCaps[static_cast<size_t>(index)].get()
                                 : nullptr;
        if (!cap) {
            engine::Log::Warning("FloorCardsContainer: target " + std::to_string(side) + "#" +
                                 std::to_string(index) + " names no cap; skipped");
            continue;
        }
        if (std::find(caps.begin(), caps.end(), cap) == caps.end()) caps.push_back(cap);
    }
    return caps;
}

bool FloorCardsContainer::CastSpell(int32_t idSpell, engine::Vector2 position,
                                    engine::GameObject* parentSpell, bool itsMine,
                                    const std::string& targetCap, int32_t level) {
    const std::optional<std::vector<CapController*>> caps = GetListCaps(targetCap);
    // Unreadable targets cast nothing and leave the current target list as it was.
    if (!caps) return false;
    listCapsAffected_.clear();
    for (CapController* cap : *caps) listCapsAffected_.emplace_back(cap);
    bool ok = false;
    SpellBase* spell = NewSpell(idSpell, position, parentSpell, itsMine, *caps, level, ok);
    if (!spell) return false;
    if (spell->stats.type == Structs::SpellType::ForTurnsZone && GameScene::isValid()) {
        GameScene* scene = GameScene::Instance();
        PlayerController* side = itsMine ? scene->playerMe.get() : scene->playerOpp.get();
        // A zone spell lasts over turns, so it is listed with the side that cast it, unless Setup
        // has already finished it.
        if (side && !spell->IsFinished()) side->listSpells.emplace_back(spell);
        if (!itsMine) return ok;
    }
    CardGame* selected = uicardGameManager ? uicardGameManager->cardSelected.get() : nullptr;
    // Payment waits for a successful Setup, so a spell that fails costs no elixir and does not use
    // up the card.
    if (ok && itsMine && selected && castingFromHand_) {
        EventsManager::CastChangeElixir(-selected->Cost());
        uicardGameManager->UserCardSelected();
    }
    return ok;
}

// The result of Setup is dropped here: the spell is returned even when Setup reported failure, and
// null means only that none could be created. Elixir, the hand, the target list and the side's
// listSpells are left untouched.
SpellBase* FloorCardsContainer::CastSpellIA(int32_t idSpell, engine::Vector2 position,
                                            engine::GameObject* parentSpell, bool itsMine,
                                            const std::vector<CapController*>& listCaps, int32_t level) {
    bool ok = false;
    return NewSpell(idSpell, position, parentSpell, itsMine, listCaps, level, ok);
}

SpellBase* FloorCardsContainer::NewSpell(int32_t idSpell, engine::Vector2 position,
                                         engine::GameObject* parentSpell, bool itsMine,
                                         const std::vector<CapController*>& caps, int32_t level, bool& ok) {
    SpellsBank* bank = SpellsBank::Instance();
    SpellBase* spell = bank ? bank->Create(idSpell, parentSpell) : nullptr;
    if (!spell) {
        engine::Log::Error("FloorCardsContainer: no spell " + std::to_string(idSpell));
        return nullptr;
    }
    const GameInfoManager* data = GameInfoManager::Instance();
    // Without game data the card id passed on is 0. The result goes out through ok, apart from the
    // returned pointer.
    ok = spell->Setup(data ? data->GetIdCardFromIdSpell(idSpell) : 0, position, itsMine, caps, level);
    // Both CastSpell and CastSpellIA pass through here, so each created spell is mirrored,
    // whatever Setup returned.
    SpellBaseIA::MirrorSpell(spell, idSpell, caps);
    return spell;
}
