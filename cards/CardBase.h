// The base of every card widget (the match hand's card, the menu card, the tutorial's card): turns the
// player's record of a card into the card's stats at its level, on copies the widget owns, and draws the
// card face, the rarity frame and the cost.
#pragma once

#include <cstdint>
#include <vector>

#include "core/CardPlayer.h"
#include "core/GameInfoManager.h"
#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class UIWidget;
}
class UISpriteMOD;
class UILabelMOD;

class CardBase : public engine::Component {
  public:
    // The mirror card copies the last character played.
    static constexpr int32_t kMirrorCard = GameInfoManager::kMirrorCard;
    // Depth of the card's root widget after a set-up.
    static constexpr int kWidgetDepth = 8;

    // "Card" + id: the card's picture; with "Bn" appended its grey version.
    [[nodiscard]] static std::string PictureName(int32_t idCard);
    [[nodiscard]] static std::string GreyPictureName(int32_t idCard);
    // "Spr_Card" + the rarity's name: the rarity frame.
    [[nodiscard]] static std::string FrameName(Structs::CardRarity rarity);

    int32_t idCard = 0;
    Structs::CardUIType cardUIType = Structs::CardUIType::Game;
    engine::Ref<engine::UIWidget> widgetCard;
    engine::Ref<UISpriteMOD> backCardRarity;
    engine::Ref<UISpriteMOD> card;
    engine::Ref<UILabelMOD> labCost;
    engine::Ref<engine::GameObject> containerCost;
    // Widgets that get consecutive depths from initLayerNormal, or initLayerSelected when selected.
    std::vector<engine::Ref<engine::UIWidget>> itemsToLayer;
    int initLayerNormal = 0;
    int initLayerSelected = 0;
    CardPlayer cardPlayer;
    // The widget's own copies: the card's row, and its character or spell stats at the card's level.
    GameInfoManager::CardStats cardStat;
    GameInfoManager::CardCharacterStats cardCharacterStat;
    GameInfoManager::CardSpellStats cardSpellStat;
    // The cost raise of the card's slot in the match hand.
    int32_t extraElixir = 0;

    [[nodiscard]] bool isSelected() const { return isSelected_; }
    void isSelected(bool value);

    // Draws the card of the record for a context.
    virtual void Setup(const CardPlayer& record, Structs::CardUIType type);
    // Takes the record and makes the stat copies at its level.
    void SetStats(const CardPlayer& record);
    // A card's elixir cost in the running match: its row's, or the cost changed for this match.
    [[nodiscard]] static int32_t MatchCost(const GameInfoManager::CardStats& row);
    void SetWidgetLayer();

  protected:
    // The mirror card: the mirrored card (0 for none) and its level.
    int32_t idCardMirror = 0;
    int32_t levelCardMirror = 0;

  private:
    bool isSelected_ = false;
};
