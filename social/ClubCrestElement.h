// One choice in a list of the crest editor: a background shape, pattern or sticker shown by its sprite,
// or a colour shown as a tinted swatch. Its id is its place in the list; a tap chooses it.
#pragma once

#include <cstdint>

#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/Object.h"

class PanelCrestClub;
class UISpriteMOD;

class ClubCrestElement : public engine::Component {
  public:
    int32_t id = 0;
    engine::Ref<UISpriteMOD> sprElement;
    engine::Ref<engine::GameObject> selected;
    Structs::ClubCrestElement typeElement = Structs::ClubCrestElement::Background;
    // The editor the element chooses for.
    engine::Ref<PanelCrestClub> panelCrest;

    void Setup();
    // Chooses this element (no sound, the list stays where it is).
    void OnClick();
};
