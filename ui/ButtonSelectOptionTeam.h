// One section tab of the deck screen (deck cards, crest, kit, emoji): selecting it shows its content,
// hides the tab selected before, switches what the section needs (the card collection, the formation's
// caps, the scroll's collider) and names the analytics screen after the section.
#pragma once

#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/UIEventListener.h"

namespace engine {
class UIPanel;
}

class ButtonSelectOptionTeam : public engine::Component, public engine::UIEventHandler {
  public:
    Structs::ButtonSelectDeck typeButton = Structs::ButtonSelectDeck::cartas_mazo;
    // Shown while the tab is not selected.
    engine::Ref<engine::GameObject> tabDeselect;
    // The tab's content.
    engine::Ref<engine::UIPanel> container;
    // The content's object is switched on and off too, not only its alpha.
    bool isDeck = false;

    void Select() { Select(true); }
    // nameScreen false: the deck screen is put back on this tab without naming it as the screen the
    // player looks at (the menu's set-up and the reset of a screen left behind).
    void Select(bool nameScreen);
    void Deselect();
    void OnClick() override { Select(); }
};
