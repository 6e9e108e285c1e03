// The popup for messages and challenges from friends, with what the menu shell and the chat client call:
// the one instance, made on first use from "UI/PanelMessageFromUser" under the menu panel, and its
// set-up. A notice names its friend through the friend's row in the friends tab; with no rows listed it
// shows no message or challenge blocks.
#pragma once

#include <cstdint>

#include "core/PanelTransitions.h"

class PanelMessageFromUser : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelMessageFromUser";

    static PanelMessageFromUser* Instance();

    // Hides its message and challenge blocks.
    void Setup() {}
    // Withdraws the player's pending friend challenge (none can be pending yet).
    void CancelChallenge() {}
    // Whether the friends list (FriendsManager.friends) has that player.
    [[nodiscard]] static bool FindFriend(int32_t idplayer);
    // The canned message idmessage ("#1"), or a challenge received ("#2"), from the friend of that row.
    void ShowChatMessage(int32_t idplayer, int32_t idmessage);
    void ShowChallengeReceive(int32_t idplayer);
    // Slides the notice out after delay seconds; while no face is shown there is nothing to move.
    void DoHideMove(float /*delay*/) {}

    void Awake() override;
};
