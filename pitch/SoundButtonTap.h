// The tap sound of a menu button: when the button is tapped it posts "UI_Tap_" followed by the name of
// its tap kind ("UI_Tap_Close") on the button's object.
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/ui/UIEventListener.h"

enum class SoundTapType { Basic = 0, Empty = 1, Edit = 2, Apply = 3, Close = 4 };

class SoundButtonTap : public engine::Component, public engine::UIEventHandler {
  public:
    SoundTapType soundTapType = SoundTapType::Basic;

    // The member's name, as the event name carries it.
    [[nodiscard]] static std::string_view Name(SoundTapType type);
    [[nodiscard]] static std::string EventName(SoundTapType type);

    void OnClick() override;
};
