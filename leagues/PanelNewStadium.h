// The popup of a stadium reached for the first time (below the seasons), opened by the match tab's
// chain, with what the chain calls; until its template is registered there is no instance and the chain
// goes on without it.
#pragma once

#include "core/PanelTransitions.h"

class PanelNewStadium : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelNewStadium";

    // The popup, made on first use under the menu panel; null while its template does not exist.
    [[nodiscard]] static PanelNewStadium* Instance();

    // Logs that the popup is empty; nothing is shown.
    void Open();
    // Hides the popup and lets the match tab's chain go on.
    void Close();

    void Awake() override;
    void OnDestroy() override;
};
