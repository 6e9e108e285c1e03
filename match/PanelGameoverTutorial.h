// The drill's variant of the result screen: a fixed victory (3 to 0, "+10" coins, the free chest) and the
// loading overlay through which the drill hands the player to the menu: the menu loads on top of the
// drill, its directors set themselves up, the walkthrough presses Play for the first match and the drill
// is unloaded.
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "match/PanelGameover.h"

namespace engine {
class UIPanel;
class UIProgressBar;
}  // namespace engine

class PanelGameoverTutorial : public PanelGameover {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelGameoverTutorial";
    // The load waits this long (real time) for the menu's directors.
    static constexpr float kDirectorTimeout = 30.0f;

    engine::Ref<engine::UIPanel> panelLoading;
    engine::Ref<engine::UIProgressBar> sliderProgress;
    engine::Ref<engine::UILabel> labProgress;
    float finalProgress = 0.0f;

    // A hidden screen under parent, made from its template.
    static PanelGameoverTutorial* Create(engine::GameObject* parent);
    // The label of a progress: the whole number at or above it, then "%".
    [[nodiscard]] static std::string ProgressText(float progress);

    void Setup(Structs::ResultMatch result, int32_t idSlot) override;
    void GoHome() override;
    void Open() override {}
    // The hand-over at once, without the victory, its routine run on mb.
    void ForceGoHome(engine::Component* mb);
    void UpdateProgress();
    engine::Routine LoadingScreen();

  protected:
    void ResetScreen() override {}

  private:
    static void Build(engine::GameObject& root);
    void StartLoading(engine::Component* runner);
};
