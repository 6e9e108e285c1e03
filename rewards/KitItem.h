// One kit of the deck screen's kit collection: the kit's pattern icon (lit when owned, black otherwise),
// the colour swatch and a mark when it is the selected deck's kit, and, once tapped, its use and edit
// buttons. It follows the kit-bought and kit-change events while enabled.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class ContainerEmoji;
class UISpriteMOD;

class KitItem : public engine::Component {
  public:
    engine::Ref<UISpriteMOD> spriteKit;
    // Shown while the entry is selected; holds the use and edit buttons.
    engine::Ref<engine::GameObject> backSelected;
    // Shown when this is the deck's kit.
    engine::Ref<engine::GameObject> backDeckSelected;
    engine::Ref<engine::GameObject> colors;
    engine::Ref<UISpriteMOD> color1;
    engine::Ref<UISpriteMOD> color2;
    engine::Ref<UISpriteMOD> color3;
    // The collection the entry belongs to (deselects its other entries).
    engine::Ref<ContainerEmoji> collection;

    // "IconKit" followed by the kit id with two digits.
    [[nodiscard]] static std::string SpriteName(int32_t idKit);

    void Setup(int32_t id);
    void SetDesign();
    void Deselect();
    void OnClick();
    void OnUse();
    void OnEdit();
    void BuyKit(int32_t id);
    void ChangeKit(int32_t id, int32_t color);

    [[nodiscard]] int32_t kit() const { return idKit; }
    [[nodiscard]] int32_t color() const { return idColor; }
    [[nodiscard]] bool selected() const { return isSelected; }
    [[nodiscard]] bool deckKit() const { return isKitDeckSelected; }
    [[nodiscard]] bool owned() const { return owner; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    int32_t idKit = 0;
    int32_t idColor = 0;
    bool isSelected = false;
    bool isKitDeckSelected = false;
    bool owner = false;
};
