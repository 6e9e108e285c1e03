// One page of the deck screen's formation carousel: the picture of one formation, shown only while the
// player owns it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

class UISpriteMOD;

class AlignmentScroll : public engine::Component {
  public:
    int32_t idAlignment = 0;
    engine::Ref<UISpriteMOD> spriteAlignment;

    // "Align" followed by the id in plain decimal.
    [[nodiscard]] static std::string SpriteName(int32_t idAlignment);

    // The picture of the page's formation; the page is active only when the formation is owned.
    void Setup();
};
