// One card of the chest show: the card that flies out of the chest and is described, and each card of
// the result grid. It shows a reward (coins, gems or a card stack) with its picture, rarity back, amount
// and a 3D back in the rarity's colour while it flies; a result card can be made changeable and tapped to
// be changed for another card.
#pragma once

#include <array>
#include <string>

#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/UIEventListener.h"
#include "rewards/RewardChest.h"

namespace engine {
class UIWidget;
}
class UISpriteMOD;
class UILabelMOD;
class ShowParticles;

class CardChest : public engine::Component, public engine::UIEventHandler {
  public:
    static constexpr const char* kTemplatePath = "UI/CardChest";
    static constexpr const char* kLegendaryTemplatePath = "UI/CardChestLegendary";
    // The group id of every card tween of the show.
    static constexpr const char* kTweenId = "TweenCards";

    engine::Ref<engine::UIWidget> widget;
    // The holder that turns: everything drawn of the card is under it.
    engine::Ref<engine::GameObject> turn;
    engine::Ref<UISpriteMOD> back;
    engine::Ref<UISpriteMOD> cardItem;
    engine::Ref<UISpriteMOD> cardWhite;
    engine::Ref<UILabelMOD> labAmount;
    // The card's back, shown while it flies; its picture by rarity.
    engine::Ref<UISpriteMOD> geoBackCard;
    std::array<std::string, 4> cardBackTextures{"CardBackCommon", "CardBackRare", "CardBackEpic",
                                                "CardBackLegendary"};
    // The reward shown: an entry of the show's list, so that a change reaches it.
    RewardChest* reward = nullptr;
    std::array<engine::Ref<ShowParticles>, 4> listParticlesRarity;
    engine::Ref<ShowParticles> fxChangeCard;
    engine::Ref<ShowParticles> fxHideCard;
    engine::Ref<ShowParticles> fxNewCard;
    bool canChange = false;

    void Setup(RewardChest* shown, bool showGeoBack);
    // The amount label fades in and grows to its size.
    void ShowAmount();
    // Slides the card out of the screen to the left.
    void Hide();
    // A tap on a result card: the change card, when the show allows it.
    void OnClick() override;

    // The card's turn, in degrees about the screen's x, y and z axes: the card is drawn squeezed by the
    // cosine of the first two and turned by the third; its back shows while it faces away.
    [[nodiscard]] engine::Vector3 rotation() const { return rotation_; }
    void rotation(engine::Vector3 degrees);

    [[nodiscard]] Structs::CardRarity rarity() const { return rarity_; }

    // Builds the templates of the normal and the legendary card.
    static void BuildTemplate(engine::GameObject& root, bool legendary);
    static CardChest* Create(bool legendary, engine::GameObject* parent);

  private:
    engine::Vector3 rotation_;
    Structs::CardRarity rarity_ = Structs::CardRarity::Common;
    bool showGeoBack_ = false;
};
