// The end-of-league popup, opened by the match tab's chain once the player's league has finished, with what
// the chain calls; until its template is registered there is no instance and the chain goes on without it.
#pragma once

#include "core/PanelTransitions.h"
#include "core/Structs.h"

class PanelFinishLeague : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelFinishLeague";

    // The popup, made on first use under the menu panel; null while its template does not exist.
    [[nodiscard]] static PanelFinishLeague* Instance();

    Structs::FinishLeague finishLeagueType = Structs::FinishLeague::Nothing;

    // Keeps the kind of the league's end and logs that the popup has no contents; nothing is shown.
    void ShowFinish(Structs::FinishLeague kind);

    void Awake() override;
    void OnDestroy() override;
};
