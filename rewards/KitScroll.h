// The kit editor's carousel pages: a pattern page (shown only when the kit is owned) and a colour page
// (the three colours of one set of the kit colour table).
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

class UISpriteMOD;

class KitScroll : public engine::Component {
  public:
    int32_t idKit = 0;
    engine::Ref<UISpriteMOD> kitSprite;

    void Setup(int32_t id);
};

class ColorKitItem : public engine::Component {
  public:
    int32_t idColor = 0;
    engine::Ref<UISpriteMOD> color1;
    engine::Ref<UISpriteMOD> color2;
    engine::Ref<UISpriteMOD> color3;

    void Setup(int32_t id);
    // The three swatches tinted with colour set id of the kit colour table (white outside it).
    static void Tint(UISpriteMOD* first, UISpriteMOD* second, UISpriteMOD* third, int32_t id);
};
