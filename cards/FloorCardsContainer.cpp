#include "cards/FloorCardsContainer.h"

#include "cards/CardGame.h"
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

namespace {

// The layers of both sides' caps.
uint32_t CapLayers() {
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
    const GameInfoManager* data = GameInfoManager::Instance();
    const auto index = static_cast<size_t>(card.idType);
    if (!data || card.idType < 0) return;
    const CardsManager levels;
    if (card.cardType == Structs::CardType::Spell) {
        if (index < data->listCardSpells.size()) {
            cardSpell = data->listCardSpells[index].Clone();
            levels.CalculateSpellProgress(card.idType, level, cardSpell);
        }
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
    if (cardStat.cardType != Structs::CardType::Character) return;
    engine::Camera* camera = engine::Camera::main();
    engine::UISystem* ui = engine::UISystem::Get();
    if (!camera || !ui) return;
    const engine::Vector2 touch = ui->lastPointerPosition();
    CheckOverCapAt(camera->ScreenToWorldPoint(engine::Vector3(touch.x, touch.y, 0.0f)).xy());
}

void FloorCardsContainer::CheckOverCapAt(engine::Vector2 worldPoint) {
    engine::Collider2D* hit = engine::Physics2D::OverlapCircle(worldPoint, kSummonRadius, CapLayers());
    CapController* cap = hit && hit->gameObject()->CompareTag(Structs::TagPlayer)
                             ? hit->gameObject()->GetComponent<CapController>()
                             : nullptr;
    if (cap && !(cap->playerController && cap->playerController->ItsMine())) return;
    SetTarget(cap);
}

void FloorCardsContainer::SetTarget(CapController* cap) {
    CapController* previous = capAffected.get();
    if (previous == cap) return;
    if (previous && previous->capParticles) previous->capParticles->DoSelectable();
    capAffected = cap;
    if (cap && cap->capParticles) cap->capParticles->DoSumonable();
}

bool FloorCardsContainer::CanUseCard() {
    if (!isActive) return false;
    if (cardStat.cardType == Structs::CardType::Character) return capAffected.get() != nullptr;
    if (cardStat.cardType == Structs::CardType::Spell) {
        engine::Log::Warning("FloorCardsContainer: spell card " + std::to_string(cardStat.idCard) +
                             " refused: spells cannot be cast yet");
    }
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
    EventsManager::CastChangeElixir(-selected->Cost());
    cap->SummonCharacter(idCharacter, levelCard_);
    uicardGameManager->UserCardSelected();
    if (NetworkDirector* network = NetworkDirector::Current()) {
        network->DoSummonCharacter(cap->idElement, idCharacter, levelCard_);
    }
    capAffected = nullptr;
}

void FloorCardsContainer::DoSpell() {
    engine::Log::Warning("FloorCardsContainer.DoSpell: spells cannot be cast yet");
}
