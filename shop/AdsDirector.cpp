/*
 * Plays rewarded videos and runs the caller's callback when one earned its reward. ShowAd stores
 * the callback and waits a limited time for a video; the SDK's close and reward notices then only
 * set flags, which DoUpdate turns into a rewarded or a skipped ending. NoVideo is the ending for a
 * wait that ran out or a show that failed. OnEnable must have added the listener before a video is
 * shown, or no notice arrives to end it.
 */
#include "shop/AdsDirector.h"

#include "core/AnalyticsManager.h"
#include "core/CorvathUtils.h"
#include "core/GameManager.h"
#include "core/PanelTransitions.h"
#include "core/PersistentDataObject.h"
#include "core/StartupHooks.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "menu/MenuDirector.h"
#include "platform/AdSdk.h"

namespace {
// Both are seconds of unscaled time, so they keep running while the game's time scale is 0.
constexpr float kWaitForVideo = 5.0f;
constexpr float kRewardAfterClose = 1.0f;
}  // namespace

void AdsDirector::Start() {
    if (GameManager* gm = GameManager::Instance()) gm->adsDirector = this;
    if (platform::AdSdk* sdk = platform::AdSdk::Installed()) {
        sdk->ValidateIntegration();
        sdk->Init(engine::Settings::Global().GetString("adsAppKey", "5f3c9a1e"));
        sdk->ShouldTrackNetworkState(true);
    }
    isShowingAd = false;
}

void AdsDirector::OnEnable() {
    platform::AdSdk* sdk = platform::AdSdk::Installed();
    // A listener of 0 means none is registered; the test keeps a repeated enable from adding a
    // second set of notices.
    if (!sdk || listener != 0) return;
    engine::Ref<AdsDirector> self(this);
    platform::AdNotices notices;
    notices.showFailed = [self](int code, const std::string& description) {
        engine::Log::Info("AdsDirector: show failed (" + std::to_string(code) + ") " + description);
        if (self && self->videoInFlight) self->NoVideo();
    };
    notices.opened = [] { engine::Log::Info("AdsDirector: video opened"); };
    notices.clicked = [](const std::string& placement) {
        engine::Log::Info("AdsDirector: video clicked in " + placement);
    };
    notices.closed = [self] {
        if (self) self->OnClosed();
    };
    notices.rewarded = [self](const std::string&) {
        if (self) self->OnRewarded();
    };
    listener = sdk->AddListener(std::move(notices));
}

void AdsDirector::OnDisable() {
    if (listener == 0) return;
    if (platform::AdSdk* sdk = platform::AdSdk::Installed()) sdk->RemoveListener(listener);
    listener = 0;
}

void AdsDirector::ShowAd(Structs::VideoType type, std::function<void()> onReward) {
    finishCallback = std::move(onReward);
    // Flags of an earlier video are not carried over: a late reward of it must not pay this one.
    adsFinished = false;
    adRewarded = false;
    adSkipped = false;
    waitSkipRoutine.reset();
    videoInFlight = false;
    if (GameManager* gm = GameManager::Instance()) gm->TurnOffAudio();
    ShowOverlay(type);
    adType = type;
    waiting = 0.0f;
    // Tried at once instead of on the next DoUpdate, so a video that is ready starts without
    // delay.
    ContinueWaiting();
}

void AdsDirector::ContinueWaiting() {
    platform::AdSdk* sdk = platform::AdSdk::Installed();
    const bool available = sdk && sdk->IsRewardedVideoAvailable();
    // Needs waiting to hold a value. With frames of 0.25 s, twenty calls bring it to 5.0 and the
    // twenty-first gives up.
    if (!available && *waiting < kWaitForVideo) {
        *waiting += engine::Time::unscaledDeltaTime();
        return;
    }
    waiting.reset();
    StageAnalytics(adType);
    if (available) {
        isShowingAd = true;
        // Set before the SDK is called, because OnClosed and OnRewarded ignore notices while it is
        // false, including one sent from inside the call.
        videoInFlight = true;
        sdk->ShowRewardedVideo(Placement(adType));
    } else {
        NoVideo();
    }
}

void AdsDirector::NoVideo() {
    // Cleared first, so a later close or reward notice for this video is ignored.
    videoInFlight = false;
    waiting.reset();
    StageAnalytics(adType);
    RecordAdView(0);
    if (GameManager* gm = GameManager::Instance()) gm->SetAudio();
    HideOverlays();
    core::ShowMessage1Button(CorvathUtils::GetTextFromSmartLoc("NoAdsTitle"),
                             CorvathUtils::GetTextFromSmartLoc("NoAdsText"),
                             CorvathUtils::GetTextFromSmartLoc("ButtonOK"), nullptr);
}

void AdsDirector::OnClosed() {
    if (!videoInFlight) return;
    adsFinished = true;
    // The reward notice may come before or after the close. If it has not come yet, a countdown
    // starts, which OnRewarded cancels and DoUpdate otherwise turns into a skip.
    if (!adRewarded) waitSkipRoutine = kRewardAfterClose;
}

void AdsDirector::OnRewarded() {
    if (!videoInFlight) {
        engine::Log::Info("AdsDirector: a reward notice with no video on; ignored");
        return;
    }
    // Only noted here; DoUpdate pays once the close notice has come too.
    adRewarded = true;
    waitSkipRoutine.reset();
}

void AdsDirector::DoUpdate() {
    if (waiting) ContinueWaiting();
    if (waitSkipRoutine) {
        *waitSkipRoutine -= engine::Time::unscaledDeltaTime();
        if (*waitSkipRoutine <= 0.0f) {
            waitSkipRoutine.reset();
            if (!adRewarded) adSkipped = true;
        }
    }
    if (!adsFinished) return;
    if (isShowingAd) {
        // Once per video, on the first frame after the close.
        isShowingAd = false;
        if (GameManager* gm = GameManager::Instance()) gm->SetAudio();
        HideOverlays();
    }
    if (adRewarded) {
        adRewarded = false;
        adSkipped = false;
        adsFinished = false;
        videoInFlight = false;
        waitSkipRoutine.reset();
        // The flags are cleared and the callback moved out before it runs, so a callback that
        // calls ShowAd again does not have its new state wiped here.
        auto callback = std::move(finishCallback);
        finishCallback = nullptr;
        if (callback) callback();
        StageAnalytics(adType);
        RecordAdView(1);
    } else if (adSkipped) {
        adSkipped = false;
        adsFinished = false;
        videoInFlight = false;
        finishCallback = nullptr;
        StageAnalytics(adType);
        RecordAdView(-1);
    }
}

void AdsDirector::PrepareRewardRequest(Structs::VideoType type) {
    engine::Log::Info("AdsDirector: video offered for " + Structs::ToString(type));
}

void AdsDirector::StageAnalytics(Structs::VideoType type) {
    PersistentDataObject* store = PersistentDataObject::instance;
    if (!store) return;
    store->SetString(PersistentDataObject::STRING_PARAMS::customADType, "REWARDED");
    store->SetString(PersistentDataObject::STRING_PARAMS::customADName, Placement(type));
    using V = Structs::VideoType;
    // These two types write no screen, so customADScreen keeps what it held.
    if (type == V::recoverCups || type == V::openSilver) return;
    store->SetString(PersistentDataObject::STRING_PARAMS::customADScreen,
                     type == V::cardShop || type == V::refreshShop ? "tienda" : "partidas");
}

// The result is 1 for a reward, 0 when no video could be shown and -1 for a video closed without a
// reward.
void AdsDirector::RecordAdView(int32_t result) {
    if (AnalyticsManager* analytics = AnalyticsManager::instance) analytics->AdView(result);
}

void AdsDirector::ShowOverlay(Structs::VideoType type) {
    MenuDirector* menu = MenuDirector::Instance();
    if (!menu) return;
    auto& overlay = type == Structs::VideoType::changeCard ? menu->panelWaitAdsChest : menu->panelWaitAdsMenu;
    if (overlay) overlay->Show(0.0f);
}

void AdsDirector::HideOverlays() {
    MenuDirector* menu = MenuDirector::Instance();
    if (!menu) return;
    // Hides both without asking for the type, so no overlay stays up if adType changed since it
    // was shown.
    if (menu->panelWaitAdsMenu) menu->panelWaitAdsMenu->Hide();
    if (menu->panelWaitAdsChest) menu->panelWaitAdsChest->Hide();
}
