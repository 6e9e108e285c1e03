// The nickname and flag editor, as the profile screen calls it; it does not open.
#pragma once

#include "core/PanelTransitions.h"

class PanelNick : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelNick";

    // The editor; null while its template does not exist.
    [[nodiscard]] static PanelNick* Instance();
};
