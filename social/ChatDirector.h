// The chat client (friends' status, private messages, club channels): the operations the game core needs,
// which say so when they cannot do their work without a connection to the chat service.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"

class ChatDirector : public engine::Component {
  public:
    // Registers itself in the game manager when it starts.
    void Start() override;

    // Starts connecting to the chat service; returns false while the chat service is not available.
    bool Connect();
    // Disconnects the chat client; nothing to do without one.
    void Disconnect();
    // Sets the online status; does nothing without a chat client.
    void ChangeStatus(int32_t status);
    // Sends a private message; returns false while the chat service is not available.
    bool SendPrivateMessage(const std::string& idplayer, const std::string& msg);

  private:
    bool hasClient_ = false;
};
