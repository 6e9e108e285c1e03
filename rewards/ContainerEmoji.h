// The deck screen's appearance section: the selected deck's eight emojis, the collection of the other
// emojis and the collection of kits, each with its found count, and the button of the kit editor. A tap
// on an owned emoji outside the deck starts the change mode, in which the next tap on a deck slot puts
// that emoji there.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class EmojiItem;
class KitItem;
class PanelDeck;
class UILabelMOD;
namespace engine {
class UIGrid;
}  // namespace engine

class ContainerEmoji : public engine::Component {
  public:
    // The wobble of the deck slots in change mode: +-5 degrees, 0.2 s a swing, after 0.1..0.2 s.
    static constexpr float kWobbleDegrees = 5.0f;
    static constexpr float kWobbleTime = 0.2f;

    // The menu's floating notice ("NotObtained"); set by the menu.
    static inline std::function<void(const std::string& key)> showNotice;

    std::vector<engine::Ref<EmojiItem>> listDeckEmojis;
    std::vector<engine::Ref<KitItem>> listDeckKits;
    engine::Ref<UILabelMOD> labFoundedEmojis;
    engine::Ref<UILabelMOD> labFoundedKits;
    std::vector<engine::Ref<EmojiItem>> listEmojis;
    engine::Ref<engine::UIGrid> tableEmojis;
    engine::Ref<engine::UIGrid> tableKits;
    engine::Ref<engine::GameObject> collectionEmoji;
    engine::Ref<engine::GameObject> collectionKit;
    engine::Ref<engine::GameObject> changeEmojiContainer;
    engine::Ref<EmojiItem> emojiItemChange;
    int32_t idEmojiSelected = -1;
    bool isModeChange = false;

    void Setup();
    void ChangeDeck(int32_t id);
    void OpenEditKit();
    void RefreshEmojiTable();
    void RefreshKitTable();
    void RefreshFounded();
    void DeselectAllKits();
    void ActiveChangeEmoji(int32_t id);
    void ActiveCollection();
    void BuyEmoji(int32_t id);
    void BuyKit(int32_t id);
    void OnReset() {}

    // "InventaryFound" owned / all, the text of a found count.
    [[nodiscard]] static std::string FoundText(int32_t owned, int32_t all);
    // Where the kit editor is made: the deck screen.
    [[nodiscard]] engine::GameObject* editorParent() const;

    void OnEnable() override;
    void OnDisable() override;

    // The section under content (the deck screen's crest tab).
    static ContainerEmoji* BuildInto(engine::GameObject* content, PanelDeck* deck);

  private:
    void RefreshKitFounded();

    engine::Ref<PanelDeck> panelDeck;
};
