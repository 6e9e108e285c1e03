// One emote button of the match screen's emote panel: it shows one emoji of the player's deck; a press
// sends the emote to the opponent, shows it in the local bubble and tells the bot. Every button is grey
// while emotes are muted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class UISpriteMOD;

class ButtonExpression : public engine::Component {
  public:
    static constexpr engine::Color kMutedColor{0.5f, 0.5f, 0.5f, 1.0f};

    int32_t idEmoji = 0;
    engine::Ref<UISpriteMOD> icon;

    // The sprite of an emote id.
    [[nodiscard]] static std::string SpriteName(int32_t idEmoji);

    void Awake() override;
    void OnDestroy() override;

    void Setup(int32_t newIdEmoji);
    void OnClick();
    // Every emote button recolours itself: grey while emotes are muted, white otherwise.
    static void DoChangeColor();
    void ChangeColor();

  private:
    static inline std::vector<ButtonExpression*> buttons_;
};
