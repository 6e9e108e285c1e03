// The player's career screen. Only what the match tab calls exists so far.
#pragma once

#include "core/PanelTransitions.h"
#include "engine/Routine.h"

class PanelCareer : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelCareer";

    // The screen, made on first use under the match tab; null while its template does not exist.
    [[nodiscard]] static PanelCareer* Instance();
    [[nodiscard]] static bool isValid();

    // Fills the screen for the player (not built yet).
    void Setup();
    // Marks the career rewards the player has already reached (not built yet: it ends at once).
    static engine::Routine UpdateCompleteCareerRewards();

    void Awake() override;
    void OnDestroy() override;
};
