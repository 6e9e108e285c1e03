// The social tab of the main menu, the page "ContainerSocial", with what the menu shell calls: its set-up,
// the club view's set-up and the friends view. The club view is the club chat while the player is in a
// club, the friends view while he is in none; the search view is empty.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

class PanelSocialClub;
class PanelSocialFriends;

class PanelSocial : public engine::Component {
  public:
    engine::Ref<PanelSocialFriends> panelSocialFriends;
    engine::Ref<PanelSocialClub> panelSocialClub;

    // Sets up the friends view, then the club view.
    void Setup();
    // The club chat set up and shown while the player is in a club, the friends otherwise.
    void SetupClub();
};
