// A chest button of an arena page: it opens the chest info read-only for the page's stadium.
#pragma once

#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/Object.h"

class PanelInfoArena;

class ChestInfoButton : public engine::Component {
  public:
    Structs::ChestType chest = Structs::ChestType::Free;

    // The arena page is looked up on this object, then on each parent below the root.
    void Awake() override;
    // Nothing without an arena page.
    void ShowInfo();

  private:
    engine::Ref<PanelInfoArena> page_;
};
