// The daily card offers inside a popup: the same section as the shop's, whose redraw also redraws the
// shop screen's own section so that both show the same offers.
#pragma once

#include "rewards/RefreshDailyManager.h"

class RefreshDailyPopupManager : public RefreshDailyManager {
  public:
    void RefreshDaily() override;
};
