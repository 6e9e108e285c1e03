// The social tab of the main menu, the page "ContainerSocial", with what the menu shell calls: its set-up,
// the club view's set-up and the friends view. The club, friends and search views are empty.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

class PanelSocialFriends;

class PanelSocial : public engine::Component {
  public:
    engine::Ref<PanelSocialFriends> panelSocialFriends;

    // Sets up the friends view, then the club view.
    void Setup();
    void SetupClub() {}
};
