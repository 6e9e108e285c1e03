// The social page of the menu as the menu scene makes it (the tab controller, the club chat, the friends
// view and the club panels) under a portrait UI root, with the game manager, the club calls, the back-key
// list and the English texts; the local web service when a test starts it.
#pragma once

#include <string>

#include "core/EventsManager.h"
#include "core/UpdateManager.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UISystem.h"
#include "social/ClubCalls.h"
#include "social/PanelClubInfo.h"
#include "social/PanelCountryClub.h"
#include "social/PanelSocial.h"
#include "social/PanelSocialClub.h"
#include "social/PanelSocialClubCup.h"
#include "social/PanelSocialCreateClub.h"
#include "social/PanelSocialFriends.h"
#include "social/PanelSocialSearch.h"
#include "tests/core/PanelFixture.h"
#include "tests/core/ProfileFixture.h"
#include "ui/AndroidBack.h"

namespace club_panels_test {

class ClubPanelsTest : public profile_test::ProfileTest {
  protected:
    engine::EngineConfig Config() override { return panels_test::PortraitScreen(); }
    void SetUp() override {
        ProfileTest::SetUp();
        engine->AddSystem<engine::UISystem>();
        engine->AddSystem<engine::TweenSystem>();
        engine::UIResources::LoadAll(std::string(KICKVALE_DATA_DIR) + "/ui");
        PanelClubInfo::hooks = PanelClubInfo::DefaultHooks();
        PanelSocialCreateClub::hooks = PanelSocialCreateClub::DefaultHooks();
    }
    void TearDown() override {
        PanelClubInfo::hooks = PanelClubInfo::DefaultHooks();
        PanelSocialCreateClub::hooks = PanelSocialCreateClub::DefaultHooks();
        ClubCalls::hooks = ClubCalls::DefaultHooks();
        ProfileTest::TearDown();
    }

    // The persistent objects and the social page; the player is in club `club` (-1: none).
    void MakePage(int32_t club = -1, Structs::ClubRoles role = Structs::ClubRoles::None) {
        MakePlayer();
        prefs->SetString(GameManager::kKeyCurrentLanguage, "en");
        GameManager* gm = GameManager::Instance();
        gm->ActiveLanguage();
        gm->gameObject()->AddComponent<AndroidBack>();
        gm->gameObject()->AddComponent<UpdateManager>();
        calls = gm->gameObject()->AddComponent<ClubCalls>();
        player->idplayers = 10;
        player->nickname = "Ann";
        player->level = 5;
        player->current_club = club;
        player->currentClubRole(role);
        player->clubManager.club.idclubs = club;
        player->clubManager.club.name = "Lions";
        player->clubManager.club.members = 3;
        engine::GameObject* camera = panels_test::MakeMenuCamera();
        engine::GameObject* page = engine::GameObject::Create("ContainerSocial", camera);
        social = page->AddComponent<PanelSocial>();
        social->panelSocialFriends =
            engine::GameObject::Create("PanelSocialFriends", page)->AddComponent<PanelSocialFriends>();
        social->panelSocialClub = PanelSocialClub::Build(page, 4);
        PanelSocial::BuildClubPanels(page, social, 22);
        // The menu's start applies the language to every caption made before.
        EventsManager::CastChangeLanguage();
        Frame();
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += panels_test::kFrame) Frame(panels_test::kFrame);
    }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& r) {
        return Shown(r.get());
    }

    ClubCalls* calls = nullptr;
    PanelSocial* social = nullptr;
};

}  // namespace club_panels_test
