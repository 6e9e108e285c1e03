// The canned-message picker of the friends tab: the chosen friend's name above the message buttons
// (ButtonMessage), each sending its message and closing the picker.
#pragma once

#include "core/PanelTransitions.h"
#include "engine/Object.h"
#include "engine/ui/UILabel.h"

class PanelMessageFriends : public PanelTransitions {
  public:
    // The message buttons' numbers; each shows the text "ChatMessage" + its number.
    static constexpr int kMessages = 4;

    engine::Ref<engine::UILabel> labPlayerName;

    void OnClose() { Hide(); }
};
