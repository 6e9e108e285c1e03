// The join-request bubble of the club chat: a player outside the club asks to join; any member accepts
// (the web service enrols the player, and the chat hears of it) or rejects (the request is withdrawn on
// every member's chat).
#pragma once

#include <cstdint>
#include <string>

#include "core/ClubManager.h"
#include "engine/Object.h"
#include "engine/ui/UILabel.h"
#include "social/ClubChatBubble.h"

class ClubChatPetition : public ClubChatBubble {
  public:
    RequestChatRequest request;
    std::string nick;
    engine::Ref<engine::UILabel> labInfo;
    // Posts made to "joinClub.php" by this bubble.
    int32_t numTrysAdd = 0;

    static constexpr int32_t kMaxTries = 8;

    // A bubble with its text and its two buttons, under parent.
    static ClubChatPetition* Make(engine::GameObject* parent);

    void Setup(const RequestChatRequest& request);
    void Accept();
    void Reject();

  private:
    void PostJoin();
};
