// The social-network login: the state the game core reads, and operations that say so when they cannot do
// their work: no social network is connected.
#pragma once

#include <string>

#include "engine/Component.h"

class FacebookDirector : public engine::Component {
  public:
    // Whether the social-network login is active.
    bool isLoggedIn = false;
    // A login is under way; the game manager does not restart on return from the background meanwhile.
    bool isLogging = false;
    // The sprite of the player's picture; empty until one is loaded (the social network is not connected
    // here, so none is).
    std::string imageFB;

    [[nodiscard]] bool isInitialized() const { return false; }

    // Registers itself in the game manager when it starts.
    void Start() override;

    // Return false while the social SDK is not available.
    bool Init();
    // The SDK's on-initialised handling.
    void OnInitComplete();
    bool Login();
    bool Logout();
};
