// The deck tab of the main menu, the page "ContainerDeck": the three decks and their buttons, the section
// tabs (deck cards, crest, kit) with their contents, and the screen's own scroll.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class ButtonDeck;
class ButtonSelectOptionTeam;
class ContainerAlignment;
class ContainerDeck;
class ContainerEmoji;
namespace engine {
class UIBoxCollider;
class UIScrollView;
}  // namespace engine

class PanelDeck : public engine::Component {
  public:
    std::vector<engine::Ref<ButtonDeck>> listButtonsDeck;
    engine::Ref<ButtonDeck> buttonDeckSelected;
    // The first tab (deck cards); the other two tabs.
    engine::Ref<ButtonSelectOptionTeam> buttonSelectDeck;
    engine::Ref<ButtonSelectOptionTeam> buttonSelectCrest;
    engine::Ref<ButtonSelectOptionTeam> buttonSelectKit;
    // The tab selected now (written by the tabs).
    engine::Ref<ButtonSelectOptionTeam> buttonSelectSelected;
    engine::Ref<ContainerAlignment> containerAlingment;
    engine::Ref<ContainerEmoji> containerEmoji;
    engine::Ref<ContainerDeck> containerDeck;
    // The collider that lets the screen's scroll take drags; the emoji and kit tabs switch it off.
    engine::Ref<engine::UIBoxCollider> colliderScroll;
    engine::Ref<engine::UIScrollView> scrollDeck;

    // Sets up the cards, emoji and formation containers, selects the deck tab, numbers the deck buttons,
    // selects the button of the chosen deck and resets the scroll 0.2 s later.
    void Setup();
    // Shows deck id in the three containers and dresses the team in that deck's kit.
    void SelectDeck(int32_t id);
    // Shows or hides the deck buttons (the change mode hides them).
    void ShowDeckButtons(bool show);
    // Shows or hides the section tabs and the deck buttons (the change modes of cards and emojis).
    void ShowOptions(bool show);

  private:
    engine::Routine ResetScrollLater();
};
