// One emote button of the match screen's emote panel: it shows one emoji of the player's deck. A press
// always tells the bot; unmuted it shows the emote in the local bubble and sends it to the opponent,
// muted it only says so. Every button and its icon are grey while emotes are muted.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class UISpriteMOD;

class ButtonExpression : public engine::Component {
  public:
    static constexpr engine::Color kMutedColor{0.5f, 0.5f, 0.5f, 1.0f};

    // The floating notice of the screens ("InfoMute"); set by the menu.
    static inline std::function<void(const std::string& key)> showNotice;

    int32_t idEmoji = 0;
    engine::Ref<UISpriteMOD> icon;

    // The sprite of an emote id: "Emoji" followed by the id with three digits.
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
