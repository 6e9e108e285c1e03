// The rate-us popup: after enough won matches it asks whether the player likes the game. A player who
// likes it is invited to rate the game on its store page (and, once per profile, given 20 gems first); one
// who does not is offered to send a feedback mail. Once answered it stays away for the running version,
// and after "rate later" until another day of the month (device clock). The one instance is made on first
// use from "UI/PanelRateUs" under the menu panel.
#pragma once

#include <string>

#include "core/PanelTransitions.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class PanelRateUs : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelRateUs";
    static constexpr const char* kKeyVersion = "RATEUS_VERSION";
    static constexpr const char* kKeyCount = "COUNT_SHOW_RATEUS";
    static constexpr const char* kKeyLaterDay = "LastRateLaterDay";
    // The game's page on the platform's store, and the support mail address (settings).
    static constexpr const char* kStorePageSetting = "rateUsStorePageUrl";
    static constexpr const char* kSupportAddressSetting = "supportEmail";
    static constexpr int32_t kRewardGems = 20;
    static constexpr const char* kFeedbackSubject = "Support from Kickvale";
    static constexpr const char* kFeedbackBody = "Hello!!\r\n";
    static constexpr float kFeedbackHideDelay = 1.0f;

    engine::Ref<engine::GameObject> windowLike;
    engine::Ref<engine::GameObject> windowRate;
    engine::Ref<engine::GameObject> windowFeedback;
    engine::Ref<engine::GameObject> windowReward;
    engine::Ref<engine::GameObject> stars[5];

    // The popup, created on first use under the menu panel; null when it cannot be made.
    static PanelRateUs* Instance();
    // True once the popup has been created.
    static bool isValid();
    // The running version of the game (a setting).
    [[nodiscard]] static std::string RunningVersion();
    // Today's day of the month on the device clock, 1 to 31.
    [[nodiscard]] static int32_t Today();
    // "mailto:" + address + "?subject=" + the escaped subject + "&body=" + the escaped body.
    [[nodiscard]] static std::string FeedbackMailLink(const std::string& address);

    void Awake() override;
    // Applies the version and day rules first; every request that passes the version rule is counted.
    void Show(float delay) override;
    using PanelTransitions::Hide;

    void LikeYes();
    void LikeNo();
    void ButtonReward();
    void OnRateOk();
    void OnRateLater();
    void OnRateNo();
    void SendFeedback();
    void CloseFeedback();
    engine::Routine tweenStars();

  private:
    void ShowWindow(engine::GameObject* window, bool on);
    void RestoreScreen();

    std::string previousScreen;
};
