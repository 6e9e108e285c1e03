// The nickname and flag editor. Only what the profile screen calls exists so far.
#pragma once

#include "core/PanelTransitions.h"

class PanelNick : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelNick";

    // The editor; null while its template does not exist.
    [[nodiscard]] static PanelNick* Instance();
};
