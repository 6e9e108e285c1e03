// The world display that travels with a cap: the level badge on the owner's colour, one bar widget per
// stamina bar, the preview of the stamina a shot would spend while the cap charges, and floating numbers
// rising from the cap when its stamina changes, coloured by the reason and shown 0.5 s apart.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"

class ActionStamina;
class CapController;
class WorldLabel;
namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

class CapUI : public engine::Component {
  public:
    static constexpr int kMaxBars = 4;
    static constexpr float kFirstMessageDelay = 0.1f;
    static constexpr float kMessageSpacing = 0.5f;
    static constexpr float kMessageLife = 3.0f;

    struct StaminaMessage {
        std::string text;
        Structs::StaminaUseType useType;
    };

    // Template of a floating number (inactive; copied for each number).
    WorldLabel* labStaminaTemplate = nullptr;
    engine::GameObject* parentUI = nullptr;
    engine::SpriteRenderer* backLevel = nullptr;
    WorldLabel* labLevel = nullptr;
    std::vector<ActionStamina*> listActions;
    std::string levelMine = "LevelMine";
    std::string levelOpp = "LevelOpp";
    std::string backStaminaPlayer = "StaminaBack";
    std::string backStaminaOpp = "StaminaBack";
    std::string currentStaminaPlayer = "StaminaFillMine";
    std::string currentStaminaOpp = "StaminaFillOpp";
    float posXSmall = 0.0f;
    float posXMedium = -0.65f;
    float posXBig = -1.3f;
    float posXEnormous = -1.95f;
    float posYSmall = -2.0f;
    float posYMedium = -2.4f;
    float posYBig = -2.9f;
    float posZUI = 0.0f;
    // Floating numbers waiting to be shown.
    std::deque<StaminaMessage> staminaMessages;
    // The same queue under the name the controller's tests read.
    std::deque<StaminaMessage>& messages = staminaMessages;

    CapUI() = default;
    CapUI(const CapUI&) = delete;
    CapUI& operator=(const CapUI&) = delete;

    // Builds the display's parts (badge, four bar widgets, the number template) when they are missing.
    void Awake() override;

    void Setup(CapController* cap, bool isMine, int32_t level, Structs::CapSize capSize);
    void ResetActions();
    // Draws bar `turn` (counted from 1) with `stamina`.
    void UpdateStamina(int32_t turn, float stamina);
    // The charge preview on bar `turn`, on or off.
    void UpdateUsingStamina(int32_t turn, bool activate);
    void AddStaminaMessage(const std::string& msg, Structs::StaminaUseType type);
    static engine::Color GetColorStaminaUseType(Structs::StaminaUseType type);
    [[nodiscard]] engine::Vector3 GetPosUI(int32_t turns) const;

    // The numbers shown so far, oldest first (their objects live kMessageLife seconds).
    [[nodiscard]] const std::vector<engine::Ref<WorldLabel>>& shownLabels() const { return shownLabels_; }

  private:
    engine::Routine MessageRoutine();
    void ShowLabelStamina(const std::string& msg, Structs::StaminaUseType type);
    void BuildParts();

    Structs::CapSize capSize_ = Structs::CapSize::Small;
    engine::Sequence seqLabStamina_;
    CapController* capController_ = nullptr;
    std::vector<engine::Ref<WorldLabel>> shownLabels_;
};
