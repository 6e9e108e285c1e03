// The menu panel: the five main screens in one paged scroll, the bottom tab bar, the chest information
// popup and the effect played where experience is gained. Popups made on first use go under it.
#pragma once

#include "core/PanelTransitions.h"
#include "engine/Object.h"

class BottomButtons;
class PanelInfoChest;
class PanelScreens;
namespace engine {
class ParticleSystem;
}

class PanelMenu : public PanelTransitions {
  public:
    engine::Ref<PanelScreens> panelScreens;
    engine::Ref<BottomButtons> bottomButtons;
    engine::Ref<PanelInfoChest> panelInfoChest;
    engine::Ref<engine::ParticleSystem> fxExpUp;

    // Closes the popups left open, selects the match tab and sets up the screens and the tab bar.
    void Setup();
    // The settings button: sets the settings panel up and shows it.
    void OnSettings();
    // The news button: shows the news panel.
    void OnButtonNews();
};
