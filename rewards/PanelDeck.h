// The deck tab of the main menu, the page "ContainerDeck": its section tabs (deck cards, crest, kit), their
// contents and the screen's own scroll, with what the menu shell and the tabs use. Not built: the deck
// editor, the crest and kit editors.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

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

    // Selects the deck tab and deselects the crest and kit tabs.
    void Setup();
};
