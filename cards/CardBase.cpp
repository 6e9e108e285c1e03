/*
 * Turns a card record into a drawn card: SetStats fills the widget's copies, then Setup draws
 * picture, frame and cost from them. The rows are cloned before level progress is worked in, so
 * the shared tables keep their values. Widget references may be empty, and the step that needs one
 * is then skipped.
 */
#include "cards/CardBase.h"

#include <string>

#include "core/CardsManager.h"
#include "engine/ui/UIWidget.h"
#include "match/GameDirector.h"
#include "ui/UICenterOnClickMOD.h"
#include "ui/UIDragScrollViewMOD.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

std::string CardBase::PictureName(int32_t idCard) {
    return "Card" + std::to_string(idCard);
}

std::string CardBase::GreyPictureName(int32_t idCard) {
    return PictureName(idCard) + "Bn";
}

std::string CardBase::FrameName(Structs::CardRarity rarity) {
    return "Spr_Card" + Structs::ToString(rarity);
}

void CardBase::isSelected(bool value) {
    isSelected_ = value;
    SetWidgetLayer();
}

void CardBase::Setup(const CardPlayer& record, Structs::CardUIType type) {
    idCard = record.idCard;
    cardUIType = type;
    // Has to come before the frame and the cost, which read cardStat.
    SetStats(record);
    if (UISpriteMOD* picture = card.get()) picture->spriteName(PictureName(idCard));
    if (UISpriteMOD* frame = backCardRarity.get()) frame->spriteName(FrameName(cardStat.cardRarity));
    if (engine::UIWidget* root = widgetCard.get()) root->depth(kWidgetDepth);
    // Runs after the root's depth is set, so a root that is also in itemsToLayer ends with its
    // layer depth.
    isSelected(false);
    // The slot's raise is only added to the label; cardStat.costElixir stays without it.
    if (UILabelMOD* cost = labCost.get()) cost->text(std::to_string(cardStat.costElixir + extraElixir));

    // A stadium's reward list scrolls when the card is dragged instead of centring on it.
    engine::GameObject* root = widgetCard ? widgetCard->gameObject() : gameObject();
    if (type == Structs::CardUIType::Stadium && root) {
        if (auto* drag = root->GetComponent<UIDragScrollViewMOD>()) engine::GameObject::Destroy(drag);
        if (auto* centre = root->GetComponent<UICenterOnClickMOD>()) engine::GameObject::Destroy(centre);
        if (!root->GetComponent<engine::UIDragScrollView>()) root->AddComponent<engine::UIDragScrollView>();
    }
}

void CardBase::SetStats(const CardPlayer& record) {
    cardPlayer = record;
    const GameInfoManager* data = GameInfoManager::Instance();
    const GameInfoManager::CardStats* row = data ? data->GetCardByID(record.idCard) : nullptr;
    cardStat = row ? row->Clone() : GameInfoManager::CardStats{};
    // An unknown card keeps default stats and no level progress.
    if (!data || !row) return;
    cardStat.costElixir = MatchCost(*row);
    const CardsManager levels;
    const auto index = static_cast<size_t>(cardStat.idType);
    // idType is the position in the table of the card's own type. Only the matching copy is
    // refreshed and the other keeps its old content, so check cardType before reading either.
    if (cardStat.cardType == Structs::CardType::Spell && cardStat.idType >= 0 &&
        index < data->listCardSpells.size()) {
        cardSpellStat = data->listCardSpells[index].Clone();
        levels.CalculateSpellProgress(cardStat.idType, record.level, cardSpellStat);
    } else if (cardStat.cardType == Structs::CardType::Character && cardStat.idType >= 0 &&
               index < data->listCardCharacters.size()) {
        cardCharacterStat = data->listCardCharacters[index].Clone();
        levels.CalculateCharacterProgress(cardStat.idType, record.level, cardCharacterStat);
    }
}

int32_t CardBase::MatchCost(const GameInfoManager::CardStats& row) {
    if (const GameDirector* director = GameDirector::Current()) {
        // An override replaces the cost outright: a row cost of 4 with an override of 2 gives 2.
        if (auto it = director->cardCostOverrides.find(row.idCard); it != director->cardCostOverrides.end())
            return it->second;
    }
    return row.costElixir;
}

void CardBase::SetWidgetLayer() {
    const int base = isSelected_ ? initLayerSelected : initLayerNormal;
    int k = 0;
    for (const engine::Ref<engine::UIWidget>& item : itemsToLayer) {
        if (engine::UIWidget* widget = item.get()) widget->depth(base + k);
        // Also advances past an empty entry, so the others keep their depths: base 20 with the
        // second of three missing gives 20 and 22.
        ++k;
    }
}
