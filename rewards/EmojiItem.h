// One emoji of the deck screen's appearance section: a slot of the selected deck (idSlot 0..7), an entry
// of the collection or the preview of the emoji being placed. It is lit when owned and black otherwise.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

class ContainerEmoji;
class UISpriteMOD;

class EmojiItem : public engine::Component {
  public:
    // The deck slot of a slot entry; -1 for the other entries.
    int32_t idSlot = -1;
    engine::Ref<UISpriteMOD> emoji;
    int32_t idEmoji = 0;
    bool hasEmoji = false;
    engine::Ref<ContainerEmoji> container;

    // "Emoji" followed by the emoji id with three digits.
    [[nodiscard]] static std::string SpriteName(int32_t idEmoji);

    void Setup(int32_t id);
    void SetState(bool active);
    void OnClick();
    void BuyEmoji(int32_t id);

    void OnEnable() override;
    void OnDisable() override;
};
