// The end-of-season popup, opened by the match tab's chain once the season has ended, with what the chain
// and the resource fly-in reach; until its template is registered there is no instance and the chain goes
// on without it.
#pragma once

#include "core/PanelTransitions.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class PanelFinishSeason : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/Divisions/PanelFinishSeason";

    // The popup, made on first use under the menu panel; null while its template does not exist.
    [[nodiscard]] static PanelFinishSeason* Instance();
    [[nodiscard]] static bool isValid();

    // Where the cups of the season fly to.
    engine::Ref<engine::GameObject> containerChest;

    // Logs that the popup is empty; nothing is shown.
    void ShowFinish();

    void Awake() override;
    void OnDestroy() override;
};
