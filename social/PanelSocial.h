// The social tab of the main menu, the page "ContainerSocial": the tab controller. A player in a club sees
// the tabs Club, Friends, club cup and Search; a player in no club sees Create, Friends and Search. Each
// tab shows its panel and hides the others: the club chat, the friends view, the club cup, the club search
// and the club form (create, or the settings of the own club while isModifyClub). The club info panel and
// the location picker open over the tabs.
#pragma once

#include "core/ClubManager.h"
#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class UISprite;
}
class PanelClubInfo;
class PanelCountryClub;
class PanelSocialClub;
class PanelSocialClubCup;
class PanelSocialCreateClub;
class PanelSocialFriends;
class PanelSocialSearch;

class PanelSocial : public engine::Component {
  public:
    static constexpr const char* kTabOn = "TabOn";
    static constexpr const char* kTabOff = "TabOff";

    engine::Ref<engine::GameObject> containerTabClub;
    engine::Ref<engine::GameObject> containerTabNoClub;
    engine::Ref<engine::UISprite> buttonClub;
    engine::Ref<engine::UISprite> buttonClubFriends;
    engine::Ref<engine::UISprite> buttonClubCup;
    engine::Ref<engine::UISprite> buttonClubSearch;
    engine::Ref<engine::UISprite> buttonNoClubCreate;
    engine::Ref<engine::UISprite> buttonNoClubFriends;
    engine::Ref<engine::UISprite> buttonNoClubSearch;

    engine::Ref<PanelSocialFriends> panelSocialFriends;
    engine::Ref<PanelSocialClub> panelSocialClub;
    engine::Ref<PanelSocialCreateClub> panelSocialCreateClub;
    engine::Ref<PanelSocialClubCup> panelSocialClubCup;
    engine::Ref<PanelSocialSearch> panelSocialSearch;
    engine::Ref<PanelClubInfo> panelClubInfo;
    engine::Ref<PanelCountryClub> panelCountryClub;

    Structs::SocialTabs socialTabSelected = Structs::SocialTabs::Club;
    // The club tab shows the club's settings form in place of the chat.
    bool isModifyClub = false;

    // The two tab sets, the club cup, search, form, info panel and location picker under the social page
    // (the club chat and the friends view are made before); the panels start hidden.
    static void BuildClubPanels(engine::GameObject* page, PanelSocial* social, int depth);
    // The menu's; null without a menu.
    [[nodiscard]] static PanelSocial* Instance();

    void Awake() override;
    void OnDestroy() override;

    // Sets up the friends view, then the tabs.
    void Setup();
    // The tab set of the player's membership on its first tab: Club in a club, Friends otherwise.
    void SetupClub();

    void OnSelectTabClub();
    void OnSelectTabFriend();
    void OnSelectTabCreate();
    void OnSelectTabSearch();
    void OnSelectTabClubCup();
    void SetDesignTabs();

    // The club info panel's settings button: the form on the club in place of the chat.
    void ModifyClub(const Club& club);
    // The form's Cancel, or a saved change: the chat again.
    void CancelModify();

  private:
    void ShowFriends(bool show);
};
