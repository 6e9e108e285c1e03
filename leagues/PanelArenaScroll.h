// The arena ladder screen opened from the match tab's stadium icon, with its own chest info popup, as far as
// the match tab and the arena pages call it; until its template is registered there is no instance.
#pragma once

#include "core/PanelTransitions.h"
#include "engine/Object.h"

class PanelInfoChest;

class PanelArenaScroll : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelArenaScroll";

    // The screen, made on first use under the match tab; null while its template does not exist.
    [[nodiscard]] static PanelArenaScroll* Instance();
    [[nodiscard]] static bool isValid();

    engine::Ref<PanelInfoChest> panelInfoChest;
    bool isSetted = false;

    // Sets every row up once; the ladder has no rows.
    void Setup();

    void Awake() override;
    void OnDestroy() override;
};
