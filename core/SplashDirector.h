// The director of the loading scene "0-SplashScreen", a panel: a progress bar, a percentage and a tip, and
// the start-up routine of the game. In a fixed order it asks the version service, signs in to games services
// when wanted, clears the event hub, looks up the country, connects the store, waits for the remote
// configuration, loads the profile, friends and news, the content packs, starts the social network, loads
// the data tables, schedules the return reminders, then loads "1-Menu" (or "2-Tutorial" while the drill is
// still to be played) on top of the loading scene and removes the loading scene. The same routine runs
// after every reconnection, which loads "0-SplashScreen" again while the game manager lives on.
#pragma once

#include <cstdint>
#include <string>

#include "core/PanelTransitions.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class UIPanel;
class UIRoot;
class UIProgressBar;
class UILabel;
}  // namespace engine

class SplashDirector : public PanelTransitions {
  public:
    static constexpr const char* kLoadingScene = "0-SplashScreen";
    static constexpr const char* kMenuScene = "1-Menu";
    static constexpr const char* kTutorialScene = "2-Tutorial";
    static constexpr const char* kKeyVersionData = "VERSION_DATA";
    // Bounded waits for answers that another subsystem owes the routine (real seconds).
    static constexpr float kSignInTimeout = 30.0f;
    static constexpr float kDirectorTimeout = 10.0f;
    // The progress animation: the share of the distance covered each frame, and the speed cap.
    static constexpr float kProgressEase = 0.05f;
    static constexpr float kProgressPerSecond = 70.0f;

    // Account ids found at sign-in, to be written into the profile once it is loaded.
    static inline std::string googleAccount;
    static inline std::string iOSAccount;
    // The engine's real time when the splash wait began.
    static inline float InitTime = 0.0f;

    // ---- fields, in the game's order ----
    engine::Ref<engine::UIPanel> panelLoading;
    engine::Ref<engine::UIRoot> mRoot;
    engine::Ref<engine::GameObject> cameraUI;
    engine::Ref<engine::UIProgressBar> sliderProgress;
    engine::Ref<engine::UILabel> labProgress;
    engine::Ref<engine::UILabel> labLoading;
    engine::Ref<engine::UILabel> labVer;
    float timeSplash = 0.0f;
    float currentProgress = 0.0f;
    float finalProgress = 0.0f;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The start-up routine: a list of steps, each with its progress value, its call, what it waits for
    // and its time-out, run in order. Runs on the game manager and ends early when its director is gone
    // (a reconnection replaced the loading scene).
    static engine::Routine BeginLoading(engine::Ref<SplashDirector> self);
    // The progress animation, every frame.
    void DoUpdate();
    // Shows currentProgress on the bar and as a whole percentage rounded up.
    void UpdateProgress();
    using PanelTransitions::Hide;
    static void ShowLoadingTime(const std::string& label);

  private:
    void SetFinal(float value);
    void FitRoot();
    void ShowRandomTip();
    // The games-services sign-in answer of the sign-in step.
    void OnSignIn(bool connected);
};
