// The five main screens laid side by side in one paged scroll (shop, deck, match, social, events). The
// page centred by a drag or by a tab decides the current screen, the selected tab and the analytics
// screen name; when the movement ends, the screens left behind are reset.
#pragma once

#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class PanelDeck;
class PanelEvents;
class PanelMatch;
class PanelShop;
class PanelSocial;
class UICenterOnChildMOD;

class PanelScreens : public engine::Component {
  public:
    // The pages are told apart by the names of their objects.
    static constexpr const char* kShopPage = "ContainerShop";
    static constexpr const char* kDeckPage = "ContainerDeck";
    static constexpr const char* kMatchPage = "ContainerMatch";
    static constexpr const char* kSocialPage = "ContainerSocial";
    static constexpr const char* kEventsPage = "ContainerEvents";
    // The chat status set when the social page is centred: online.
    static constexpr int32_t kOnlineStatus = 2;

    engine::Ref<UICenterOnChildMOD> centerChild;
    engine::Ref<PanelShop> panelShop;
    engine::Ref<PanelDeck> panelDeck;
    engine::Ref<PanelMatch> panelMatch;
    engine::Ref<PanelSocial> panelSocial;
    engine::Ref<PanelEvents> panelEvents;

    // Sets the five screens up and starts on the match page.
    void Setup();
    [[nodiscard]] Structs::MainScreens GetCurrentPanel() const { return currentScreen; }
    void SetCurrentPanel(Structs::MainScreens screen) { currentScreen = screen; }
    // The page object of a screen; null when that screen is missing.
    [[nodiscard]] engine::GameObject* PageOf(Structs::MainScreens screen) const;
    [[nodiscard]] engine::GameObject* centeredPanel() const { return centeredPanel_.get(); }
    [[nodiscard]] engine::GameObject* centeredPanelLast() const { return centeredPanelLast_.get(); }

    // A page was centred.
    void OnCenter(engine::GameObject* page);
    // The centring movement ended.
    void OnFinished();

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Ref<engine::GameObject> centeredPanel_;
    engine::Ref<engine::GameObject> centeredPanelLast_;
    Structs::MainScreens currentScreen = Structs::MainScreens::partidas;
    engine::Ref<UICenterOnChildMOD> listening_;
};
