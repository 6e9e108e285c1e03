// The player profile screen as it is shown: the profile part, then either the player's club (opened
// from a friend or ranking row) or the member's rank (opened from the club member list). One instance,
// made on first use from "UI/PanelProfileClub" under the menu's UI camera.
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "social/PanelProfile.h"

class PanelProfileClub : public PanelProfile {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelProfileClub";

    // The club block of a profile opened from outside the club list, and the rank block of a member.
    engine::Ref<engine::GameObject> containerClubs;
    engine::Ref<engine::UILabel> labClubName;
    engine::Ref<engine::GameObject> containerButtons;
    engine::Ref<engine::UILabel> labRole;
    engine::Ref<PlayerManagerBase> player;
    bool canPromote = false;
    bool canKick = false;
    bool canDemote = false;

    // The screen, made on first use; null when it cannot be made.
    static PanelProfileClub* Instance();
    // Fills and shows the screen; isPlayerClub: opened from the club member list.
    void Setup(bool isPlayerClub, PlayerManagerBase& profile);
    using PanelProfile::Setup;

    void Awake() override;
    // Registers the template (a no-op once it is registered).
    static void RegisterTemplate();
};
