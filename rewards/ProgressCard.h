// The bar under a menu card: the cards gathered toward the card's next level, coloured by whether they are
// enough, with its arrow and the glow of a full bar; at the card's last level a full bar in the rarity's
// colour and "/MAX".
#pragma once

#include <cstdint>

#include "core/CardPlayer.h"
#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class UIAtlas;
class UIProgressBar;
}  // namespace engine
class UISpriteMOD;
class UILabelMOD;
class FXBarFull;

class ProgressCard : public engine::Component {
  public:
    // A bar 150 units wide under parent at `at` (its object "Progress"): back, blue front and count label.
    static ProgressCard* Build(engine::GameObject* parent, engine::UIAtlas* atlas, engine::Vector3 at,
                               int height, int labelHeight, int fontSize);
    // The last level of each rarity, which needs no more cards.
    [[nodiscard]] static int32_t MaxLevel(Structs::CardRarity rarity);
    // The bar's foreground at the last level: "Spr_BarGrey", "Spr_BarRed", "Spr_BarPurple", "Spr_BarGreen".
    [[nodiscard]] static const char* MaxBarSprite(Structs::CardRarity rarity);

    // The arrow and its up-and-down move (a looping tween the template starts).
    engine::Ref<UISpriteMOD> spriteArrowUp;
    engine::Tween arrowTween;
    engine::Ref<engine::UIProgressBar> progressCard;
    engine::Ref<UILabelMOD> labProgressCard;
    engine::Ref<UISpriteMOD> progressForeground;
    engine::Ref<FXBarFull> fxBarFull;
    int32_t amountCards = 0;
    int32_t needCards = 0;

    void Setup(const CardPlayer& cardPlayer, Structs::CardUIType type);
    // Shows or hides the bar.
    void ActiveProgress(bool active);
    // Label current + " / " + needCards, and the bar's value; for the level-up show.
    void UpdateTextExternaly(int32_t current);
    void UpdateBarExternaly(float value);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void ArrowMoving(bool on);
    // The glow runs while the count reaches a need above 0.
    [[nodiscard]] bool GlowDue() const { return needCards > 0 && amountCards >= needCards; }
};
