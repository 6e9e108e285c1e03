// The popup for messages and challenges from friends, with what the menu shell calls: the one instance,
// made on first use from "UI/PanelMessageFromUser" under the menu panel, and its set-up; it shows no
// message or challenge blocks.
#pragma once

#include "core/PanelTransitions.h"

class PanelMessageFromUser : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelMessageFromUser";

    static PanelMessageFromUser* Instance();

    // Hides its message and challenge blocks.
    void Setup() {}
    // Withdraws the player's pending friend challenge (none can be pending yet).
    void CancelChallenge() {}

    void Awake() override;
};
