// The panels of the chest show for a card not owned before or a legendary card: the new character drops
// in, lands on its base and glows, then its "new" (or legendary) label shows; the new spell shows its text
// and confetti. The chest show closes both on its next tap.
#pragma once

#include "core/CardPlayer.h"
#include "core/PanelTransitions.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class PanelNewCharacter : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelNewCharacter";

    // The panel, created on first use under the menu's chest camera; null when it cannot be made.
    [[nodiscard]] static PanelNewCharacter* Instance();
    [[nodiscard]] static bool isValid();
    static void BuildTemplate(engine::GameObject& root);

    float glowFadeTime = 0.5f;
    engine::Ref<engine::GameObject> characterPos;
    CardPlayer cardPlayer;
    engine::Ref<engine::GameObject> character;
    engine::Ref<engine::GameObject> NewCharacterConfetti;
    engine::Ref<engine::GameObject> ModelBase;
    engine::Ref<engine::GameObject> newSigning;
    engine::Ref<engine::GameObject> legendaryLabel;
    engine::Ref<engine::GameObject> roundLight;
    engine::Ref<engine::GameObject> legendaryVFX;
    // Set by the chest show before Open.
    bool isLegendary = false;

    void Open(const CardPlayer& card);
    void Close();

  private:
    engine::Routine Entrance();
    engine::Routine Centring();
    engine::Routine Glow();
};

class PanelNewSpell : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelNewSpell";

    [[nodiscard]] static PanelNewSpell* Instance();
    [[nodiscard]] static bool isValid();
    static void BuildTemplate(engine::GameObject& root);

    engine::Ref<engine::GameObject> newSpellText;
    engine::Ref<engine::GameObject> newSpellConfettiVFX;

    void Open();
    void Close();
};
