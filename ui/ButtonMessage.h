// A quick-message button of the friends view: closes the message popup and sends the chosen friend the
// private chat message "#1#" followed by the message's number.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/ui/UIEventListener.h"

class ButtonMessage : public engine::Component, public engine::UIEventHandler {
  public:
    int32_t idMessage = 0;

    [[nodiscard]] static std::string MessageText(int32_t idMessage) {
        return "#1#" + std::to_string(idMessage);
    }

    void OnClick() override;
};
