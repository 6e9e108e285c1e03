/*
 * Drives the social page: it builds two rows of tabs, one for a player in a club and one for a
 * player in none, and swaps the panels under them. SetupClub picks the row from the profile and
 * then runs a tab handler, which records the selected tab, recolours the rows, shows its own panel
 * and hides the others. Awake also fills the global ClubCalls hooks, through which club code
 * reaches these panels without knowing them, and OnDestroy empties them again. The flag
 * isModifyClub is shared state: while it is set, the Club tab stands for the settings form instead
 * of the chat.
 */
#include "social/PanelSocial.h"

#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "social/ClubCalls.h"
#include "social/PanelClubInfo.h"
#include "social/PanelCountryClub.h"
#include "social/PanelProfileClub.h"
#include "social/PanelSocialClub.h"
#include "social/PanelSocialClubCup.h"
#include "social/PanelSocialCreateClub.h"
#include "social/PanelSocialFriends.h"
#include "social/PanelSocialSearch.h"
#include "ui/MenuWidgets.h"
#include "ui/UISpriteMOD.h"

namespace {

using Tabs = Structs::SocialTabs;

// Set by Awake and cleared by OnDestroy if it still names the object being destroyed, so callers
// of Instance must expect null.
PanelSocial* instance = nullptr;

// The tab row takes the place of the page's title, above the club chat's header.
constexpr float kTabsY = 462.0f;
constexpr int kTabHeight = 56;
// The club chat moves down under the tab row; the tabs' own panels move up towards it.
constexpr float kChatShift = -25.0f;
constexpr float kPanelsShift = 90.0f;
constexpr const char* kAtlas = "Club";

// Panels are held in Refs that may be empty, so both helpers take null and do nothing; the tab
// handlers rely on that instead of testing each panel.
void ShowPanel(PanelTransitions* panel) {
    if (panel) panel->Show(0.0f);
}

// The plain hide of a panel on screen; one already hidden is left alone.
void HidePanel(PanelTransitions* panel, bool forced = false) {
    if (!panel || !panel->gameObject()->activeSelf()) return;
    if (forced) {
        // The first argument asks for an instant hide. The tab handlers use it for the club info
        // panel, which lies over the tabs and would otherwise still be on screen while the next
        // panel comes in.
        panel->Hide(true, 0.0f);
    } else {
        panel->Hide();
    }
}

// One tab of a set: its sprite, its caption and the handler its tap runs.
engine::UISprite* Tab(engine::GameObject* set, const char* name, const char* key, float x, int width,
                      PanelSocial* social, void (PanelSocial::*handler)()) {
    using W = MenuWidgets;
    UISpriteMOD* tab =
        W::Sprite(set, name, PanelSocial::kTabOff, {x, 0.0f, 0.0f}, width, kTabHeight, 4, true, kAtlas);
    // The caption is 14 narrower and 12 lower than its sprite: a tab 156 wide and 56 high gets a
    // label of 142 by 44.
    W::Label(tab->gameObject(), "Label", {0.0f, 2.0f, 0.0f}, width - 14, kTabHeight - 12, 28, 5, key,
             TextTypes::TEXT_TYPES::ButtonGreen);
    // The member pointer is captured and called on social, so one helper serves both rows; the
    // tab's name is the key under which the handler is stored.
    W::Button(tab)->onClick.Add(social, name, [social, handler] { (social->*handler)(); });
    return tab;
}

}  // namespace

// Runs once the chat exists, since the chat is only shifted here and not made; without it the
// shift is skipped. The depths rise from the cup to the location picker (0, 1, 3, 6, 9 above the
// given one), which puts the info panel and the picker over the tab panels.
void PanelSocial::BuildClubPanels(engine::GameObject* page, PanelSocial* social, int depth) {
    if (engine::GameObject* title = page->FindChild("Title")) title->SetActive(false);
    if (social->panelSocialClub)
        social->panelSocialClub->gameObject()->SetLocalPosition({0.0f, kChatShift, 0.0f});
    // Four tabs of width 156 stand 164 apart, so the gaps are 8 wide and the row reaches from -324
    // to 324.
    engine::GameObject* club = engine::GameObject::Create("ContainerTabClub", page);
    club->SetLocalPosition({0.0f, kTabsY, 0.0f});
    social->buttonClub =
        Tab(club, "ButtonClub", "SocialTabClub", -246.0f, 156, social, &PanelSocial::OnSelectTabClub);
    social->buttonClubFriends = Tab(club, "ButtonClubFriends", "SocialTabFriends", -82.0f, 156, social,
                                    &PanelSocial::OnSelectTabFriend);
    social->buttonClubCup =
        Tab(club, "ButtonClubCup", "SocialTabClubCup", 82.0f, 156, social, &PanelSocial::OnSelectTabClubCup);
    social->buttonClubSearch = Tab(club, "ButtonClubSearch", "SocialTabSearch", 246.0f, 156, social,
                                   &PanelSocial::OnSelectTabSearch);
    social->containerTabClub = club;

    // Three wider tabs fill about the same space: 206 wide at steps of 216 leaves gaps of 10 and
    // reaches from -319 to 319. Both rows share one position, so SetupClub must keep just one of
    // them active.
    engine::GameObject* noClub = engine::GameObject::Create("ContainerTabNoClub", page);
    noClub->SetLocalPosition({0.0f, kTabsY, 0.0f});
    social->buttonNoClubCreate = Tab(noClub, "ButtonNoClubCreate", "SocialTabCreate", -216.0f, 206, social,
                                     &PanelSocial::OnSelectTabCreate);
    social->buttonNoClubFriends = Tab(noClub, "ButtonNoClubFriends", "SocialTabFriends", 0.0f, 206, social,
                                      &PanelSocial::OnSelectTabFriend);
    social->buttonNoClubSearch = Tab(noClub, "ButtonNoClubSearch", "SocialTabSearch", 216.0f, 206, social,
                                     &PanelSocial::OnSelectTabSearch);
    social->containerTabNoClub = noClub;

    social->panelSocialClubCup = PanelSocialClubCup::Build(page, depth);
    social->panelSocialSearch = PanelSocialSearch::Build(page, depth + 1);
    social->panelSocialSearch->gameObject()->SetLocalPosition({0.0f, kPanelsShift, 0.0f});
    social->panelSocialCreateClub = PanelSocialCreateClub::Build(page, depth + 3);
    social->panelSocialCreateClub->gameObject()->SetLocalPosition({0.0f, kPanelsShift, 0.0f});
    social->panelClubInfo = PanelClubInfo::Build(page, depth + 6);
    social->panelCountryClub = PanelCountryClub::Build(page, depth + 9);
}

PanelSocial* PanelSocial::Instance() {
    return instance;
}

// The hooks look up Instance when they are called and capture nothing, so a call that comes after
// this page is gone finds null and does nothing. There is one global set of hooks, so the latest
// page to wake owns it.
void PanelSocial::Awake() {
    instance = this;
    ClubCalls::Hooks& calls = ClubCalls::hooks;
    calls.showClubPlayers = [](const std::vector<PlayerBasicInfo>& players) {
        PanelSocial* social = Instance();
        if (social && social->panelClubInfo) social->panelClubInfo->RefreshPlayers(players);
    };
    calls.hideClubInfo = [] {
        PanelSocial* social = Instance();
        if (social) HidePanel(social->panelClubInfo.get());
    };
    calls.showSearch = [](const std::vector<Club>& clubs) {
        PanelSocial* social = Instance();
        if (social && social->panelSocialSearch) social->panelSocialSearch->ShowClubs(clubs);
    };
    calls.clearSearch = [] {
        PanelSocial* social = Instance();
        if (social && social->panelSocialSearch) social->panelSocialSearch->ClearSearch();
    };
    calls.clearChat = [] {
        PanelSocial* social = Instance();
        if (social && social->panelSocialClub) social->panelSocialClub->ClearChat();
    };
    calls.cancelModify = [] {
        if (PanelSocial* social = Instance()) social->CancelModify();
    };
    // The member profile has its own singleton, so this hook asks that one and needs no social
    // page.
    calls.closeMemberProfile = [] {
        if (PanelProfileClub::isValid()) PanelProfileClub::Instance()->OnClose();
    };
    calls.updateOnlineUsers = [] {
        PanelSocial* social = Instance();
        if (social && social->panelSocialClub) social->panelSocialClub->UpdateOnlineUsers();
    };
}

// If another page has woken in the meantime, the instance and the hooks are that page's, and
// clearing them here would cut it off.
void PanelSocial::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    ClubCalls::Hooks& calls = ClubCalls::hooks;
    calls.showClubPlayers = nullptr;
    calls.hideClubInfo = nullptr;
    calls.showSearch = nullptr;
    calls.clearSearch = nullptr;
    calls.clearChat = nullptr;
    calls.cancelModify = nullptr;
    calls.closeMemberProfile = nullptr;
    calls.updateOnlineUsers = nullptr;
}

void PanelSocial::Setup() {
    if (PanelSocialFriends* friends = panelSocialFriends.get()) friends->Setup();
    SetupClub();
}

// A current_club of 0 or more counts as being in a club; a negative one, or a missing profile,
// gives the row without a club.
void PanelSocial::SetupClub() {
    GameManager* gm = GameManager::Instance();
    PlayerManager* profile = gm ? gm->playerManager.get() : nullptr;
    const bool inClub = profile && profile->current_club >= 0;
    if (containerTabClub) containerTabClub->SetActive(inClub);
    if (containerTabNoClub) containerTabNoClub->SetActive(!inClub);
    if (engine::GameObject* emblem = gameObject()->FindChild("Emblem")) emblem->SetActive(false);
    // The preset tab only makes the handler's already-selected test fail, so the handler always runs.
    if (!inClub) {
        socialTabSelected = Tabs::Club;
        OnSelectTabFriend();
        return;
    }
    // The chat reads the club from the profile before it is shown, so its header does not appear
    // with the data of an earlier club.
    if (panelSocialClub) panelSocialClub->Setup();
    socialTabSelected = Tabs::Friends;
    OnSelectTabClub();
}

void PanelSocial::ShowFriends(bool show) {
    PanelSocialFriends* friends = panelSocialFriends.get();
    if (!friends) return;
    if (show) {
        friends->Show();
    } else {
        friends->Hide();
    }
}

// A second tap on the selected tab does nothing. With isModifyClub set, the form takes the chat's
// place, so going to Friends and back returns to the unfinished settings. The club info panel is
// left as it is here, unlike in the other handlers.
void PanelSocial::OnSelectTabClub() {
    if (socialTabSelected == Tabs::Club) return;
    socialTabSelected = Tabs::Club;
    SetDesignTabs();
    if (isModifyClub) {
        ShowPanel(panelSocialCreateClub.get());
        HidePanel(panelSocialClub.get());
    } else {
        ShowPanel(panelSocialClub.get());
        HidePanel(panelSocialCreateClub.get());
    }
    HidePanel(panelSocialClubCup.get());
    HidePanel(panelSocialSearch.get());
    ShowFriends(false);
}

// Serves the Friends tab of both rows, so it hides the panels of both, whichever row is on screen.
void PanelSocial::OnSelectTabFriend() {
    if (socialTabSelected == Tabs::Friends) return;
    socialTabSelected = Tabs::Friends;
    SetDesignTabs();
    ShowFriends(true);
    HidePanel(panelSocialClub.get());
    HidePanel(panelSocialCreateClub.get());
    HidePanel(panelSocialClubCup.get());
    HidePanel(panelSocialSearch.get());
    HidePanel(panelClubInfo.get(), true);
}

// Shows the same form panel that the Club tab shows during a change of settings.
void PanelSocial::OnSelectTabCreate() {
    if (socialTabSelected == Tabs::CreateClub) return;
    socialTabSelected = Tabs::CreateClub;
    SetDesignTabs();
    ShowPanel(panelSocialCreateClub.get());
    HidePanel(panelSocialClub.get());
    ShowFriends(false);
    HidePanel(panelSocialClubCup.get());
    HidePanel(panelSocialSearch.get());
    HidePanel(panelClubInfo.get(), true);
}

void PanelSocial::OnSelectTabSearch() {
    if (socialTabSelected == Tabs::Search) return;
    socialTabSelected = Tabs::Search;
    SetDesignTabs();
    ShowPanel(panelSocialSearch.get());
    HidePanel(panelSocialClub.get());
    ShowFriends(false);
    HidePanel(panelSocialCreateClub.get());
    HidePanel(panelSocialClubCup.get());
    HidePanel(panelClubInfo.get(), true);
}

void PanelSocial::OnSelectTabClubCup() {
    if (socialTabSelected == Tabs::CupClub) return;
    socialTabSelected = Tabs::CupClub;
    SetDesignTabs();
    ShowPanel(panelSocialClubCup.get());
    HidePanel(panelSocialClub.get());
    ShowFriends(false);
    HidePanel(panelSocialCreateClub.get());
    HidePanel(panelSocialSearch.get());
    HidePanel(panelClubInfo.get(), true);
}

// Works in two passes, all tabs off and then the selected ones on, so no earlier selection has to
// be remembered. The matching tabs of both rows are lit together; that does no harm because one
// row is inactive.
void PanelSocial::SetDesignTabs() {
    const engine::Ref<engine::UISprite>* all[] = {
        &buttonClub,         &buttonClubFriends,   &buttonClubCup,     &buttonClubSearch,
        &buttonNoClubCreate, &buttonNoClubFriends, &buttonNoClubSearch};
    for (const auto* tab : all)
        if (*tab) (*tab)->spriteName(kTabOff);
    auto on = [](const engine::Ref<engine::UISprite>& tab) {
        if (tab) tab->spriteName(kTabOn);
    };
    switch (socialTabSelected) {
        case Tabs::Club:
            on(buttonClub);
            on(buttonNoClubCreate);
            break;
        case Tabs::Friends:
            on(buttonNoClubFriends);
            on(buttonClubFriends);
            break;
        case Tabs::Search:
            on(buttonClubSearch);
            on(buttonNoClubSearch);
            break;
        case Tabs::CupClub:
            on(buttonClubCup);
            break;
        case Tabs::CreateClub:
            on(buttonNoClubCreate);
            break;
    }
}

// The form is filled before the flag is set; from then on the Club tab leads to the form until
// CancelModify clears the flag.
void PanelSocial::ModifyClub(const Club& club) {
    if (panelSocialClub) panelSocialClub->Close();
    if (panelSocialCreateClub) panelSocialCreateClub->SetupClub(club);
    isModifyClub = true;
}

// Setup reads the club from the profile again, so a saved change reaches the header. The chat is
// shown directly because OnSelectTabClub returns at once while Club is the selected tab.
void PanelSocial::CancelModify() {
    isModifyClub = false;
    if (panelSocialClub) {
        panelSocialClub->Setup();
        panelSocialClub->Show(0.0f);
    }
    HidePanel(panelSocialCreateClub.get());
}
