// The player profile screen as it is shown: the profile part, then either the player's club with its
// crest (opened from a friend or ranking row) or the member's rank with the promote and kick-or-demote
// buttons the rank rules allow (opened from the club member list). One instance,
// made on first use from "UI/PanelProfileClub" under the menu's UI camera.
#pragma once

#include "core/PlayerBasicInfo.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "social/PanelProfile.h"

class CrestCustomizer;

class PanelProfileClub : public PanelProfile {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelProfileClub";

    // The club block of a profile opened from outside the club list, and the rank block of a member.
    engine::Ref<engine::GameObject> containerClubs;
    engine::Ref<engine::UILabel> labClubName;
    engine::Ref<engine::GameObject> containerButtons;
    engine::Ref<engine::UILabel> labRole;
    engine::Ref<CrestCustomizer> crestCustomizer;
    engine::Ref<engine::UISprite> buttonPromote;
    engine::Ref<engine::UISprite> buttonKickDemote;
    engine::Ref<engine::UILabel> labKickDemote;
    engine::Ref<PlayerManagerBase> player;
    bool canPromote = false;
    bool canKick = false;
    bool canDemote = false;

    // The screen, made on first use; null when it cannot be made.
    static PanelProfileClub* Instance();
    // Whether the screen has been made.
    [[nodiscard]] static bool isValid();
    // Fills and shows the screen; isPlayerClub: opened from the club member list.
    void Setup(bool isPlayerClub, PlayerManagerBase& profile);
    using PanelProfile::Setup;
    // The rank actions (the wait overlay and the service calls come with the club calls); a change shows
    // once the service confirms it.
    void Promote();
    void Kick();

    void Awake() override;
    // Registers the template (a no-op once it is registered).
    static void RegisterTemplate();

  private:
    // The member shown, as the club calls take it.
    [[nodiscard]] PlayerBasicInfo Member() const;
};
