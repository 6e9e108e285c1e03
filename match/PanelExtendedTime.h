// The notice shown at the first turn of each extended-time stage with the elixir each turn of the stage
// now gives. It stands on its own object and shows or hides that object; the panel transitions are not
// built.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class UILabel;
}

class PanelExtendedTime : public engine::Component {
  public:
    static constexpr float kShownTime = 2.0f;

    engine::Ref<engine::UILabel> labElixir;

    // "+" and the elixir on the label, the sound "Game_Extratime", shown for kShownTime seconds.
    void ShowExtended(int32_t elixir);
    [[nodiscard]] bool isShowing() const;
    // At once when obligue, else after delay seconds.
    void Hide(bool obligue, float delay);

  private:
    engine::Routine HideAfter(float seconds);
};
