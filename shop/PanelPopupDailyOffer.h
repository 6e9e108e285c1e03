// The popup of the daily card shop, held by the match tab, shown when no special offer is due: its own
// copy of the nine daily slots.
#pragma once

#include "core/PanelTransitions.h"

class RefreshDailyManager;

class PanelPopupDailyOffer : public PanelTransitions {
  public:
    engine::Ref<RefreshDailyManager> refreshDailyManager;
    // Set by hand: the panel shows itself on the next frame.
    bool show = false;

    void ShowPopup();
    void OnClose();

    void OnEnable() override;
    void OnDisable() override;
    void DoUpdate();

    static PanelPopupDailyOffer* Build(engine::GameObject* parent, int depth);
};
