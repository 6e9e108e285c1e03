// The formation chooser of the deck screen: a swipe carousel of the owned formations, a preview of five
// cap markers that slide to the places of the formation shown, and its name and second name. The page
// that comes to rest at the centre is the selected deck's formation, saved at once; the carousel only
// chooses from a short while after its set-up, so centring on the deck's own formation saves nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class AlignmentScroll;
class PanelDeck;
class UICenterOnChildMOD;
class UILabelMOD;
namespace engine {
class UIGrid;
class UIScrollView;
}  // namespace engine

class ContainerAlignment : public engine::Component {
  public:
    // Seconds from the set-up to the moment the carousel starts choosing.
    static constexpr float kInitDelay = 0.2f;

    // Page k shows formation k of the game data.
    std::vector<engine::Ref<AlignmentScroll>> listAlignmentScroll;
    engine::Ref<UICenterOnChildMOD> centerAlign;
    // The five cap markers of the preview, cap 1 first.
    std::vector<engine::Ref<engine::GameObject>> listCapPos;
    engine::Ref<engine::UIGrid> grid;
    engine::Ref<engine::UIScrollView> scroll;
    // Formation coordinates to preview units, and the seconds of the markers' slide.
    float factorPos = 10.0f;
    float timeReposition = 0.3f;
    engine::Ref<UILabelMOD> labName;
    engine::Ref<UILabelMOD> labSurname;

    ContainerAlignment();

    // The deck screen's set-up: rebuilds the pages without choosing, then starts choosing kInitDelay later.
    void Setup();
    // Centres the carousel on deck idDeck's formation.
    void ChangeDeck(int32_t idDeck);
    void ActiveCaps(bool state);
    void InitAlign();
    // The carousel's centring: a page other than the formation shown becomes the selected deck's.
    void CenterOnAlign(engine::GameObject* centered);
    void RepositionCaps();
    // A formation was bought: its page appears and the carousel centres again on the deck's formation.
    void BuyAlignment(int32_t id);

    [[nodiscard]] int32_t shownAlignment() const { return idAlignment; }
    [[nodiscard]] bool canChangeNow() const { return canChange; }

    void OnEnable() override;
    void OnDisable() override;

    // The chooser under content (the deck screen's formation tab).
    static ContainerAlignment* BuildInto(engine::GameObject* content, PanelDeck* deck);

  private:
    void DetachCenter();
    // The index into the game data's formations of the formation deck idDeck wears.
    [[nodiscard]] int32_t DeckAlignment(int32_t idDeck) const;

    int32_t idDeck = 0;
    int32_t idAlignment = 0;
    bool canChange = false;
};
