/*
 * Asks the player for a verdict on the game and leads them to the store page or to a feedback
 * mail, depending on the answer. Build puts four windows under one root and ties their buttons to
 * PanelRateUs methods, which move the player on by switching one window off and the next one on.
 * Show decides from stored preferences whether to appear at all, and the answer handlers write the
 * version and day it compares, so both sides must use the same keys. The reward step depends on
 * rate_reward in the player's profile instead.
 */
#include "shop/PanelRateUs.h"

#include <ctime>

#include "core/CorvathUtils.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/PersistentDataObject.h"
#include "core/PlayerGoods.h"
#include "core/PlayerManager.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "platform/Preferences.h"
#include "platform/UrlOpener.h"
#include "shop/ShopHooks.h"
#include "shop/ShopPopupParts.h"
#include "ui/AnalyticsScreens.h"
#include "ui/UIBuild.h"

namespace {

engine::Ref<PanelRateUs> instance;
// Runs at static initialisation; the bool is there only to make the registration happen. After a
// reset the next Instance call makes a new popup.
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });

using Style = TextTypes::TEXT_TYPES;

// Collider and UIButton sit on the sprite's own object. The handler is a member pointer bound to
// popup, so the component has to exist before any window gets its buttons.
void Button(engine::GameObject* parent, const char* name, const char* key, const char* sprite,
            engine::Vector3 at, PanelRateUs* popup, void (PanelRateUs::*onClick)()) {
    engine::UISprite* button = shop_popup::Sprite(parent, name, sprite, at, 230, 90, 3);
    button->gameObject()->AddComponent<engine::UIBoxCollider>();
    button->gameObject()->AddComponent<engine::UIButton>()->onClick.Add(popup, onClick);
    ui_build::Caption(button->gameObject(), "Label", key, 210, 80, 30, 5);
}

// One window of the popup: its back, a title and a message, shown one at a time.
engine::GameObject* Window(engine::GameObject& root, const char* name, const char* title, const char* text) {
    auto* window = engine::GameObject::Create(name, &root);
    shop_popup::Sprite(window, "Background", "Spr_ConfirmBack", {}, 580, 560, 1);
    ui_build::Caption(window, "Title", title, 520, 60, 40, 5, {0.0f, 220.0f, 0.0f},
                      engine::Color::FromBytes(255, 214, 90));
    ui_build::Caption(window, "Text", text, 500, 120, 30, 5, {0.0f, -20.0f, 0.0f});
    return window;
}

// Template builder registered by Instance. PanelRateUs is added before the windows because Button
// needs it as the click target, and each window is kept in a field so the handlers can switch it.
// The root ends inactive, so a new popup stays hidden until shown.
void Build(engine::GameObject& root) {
    auto* panel = root.AddComponent<engine::UIPanel>();
    panel->depth(95);
    auto* popup = root.AddComponent<PanelRateUs>();
    popup->panel = panel;
    popup->type = PanelTransitions::TypeTransitions::Fade;
    popup->FadeTime = 0.2f;
    shop_popup::DimCover(root);

    engine::GameObject* like = Window(root, "WindowLike", "RateUsTitle", "RateUsLikeText");
    // Places the stars 80 apart around the middle: i = 0 gives x = -160, i = 2 gives 0, i = 4
    // gives 160. The count must match stars[5], which tweenStars addresses by the same indexes.
    for (int i = 0; i < 5; ++i) {
        const std::string name = "Star" + std::to_string(i + 1);
        popup->stars[i] =
            shop_popup::Sprite(like, name.c_str(), "Spr_Star",
                               {-160.0f + 80.0f * static_cast<float>(i), 120.0f, 0.0f}, 70, 70, 4)
                ->gameObject();
    }
    Button(like, "ButtonNo", "RateUsNo", "Spr_ButtonRed", {-130.0f, -200.0f, 0.0f}, popup,
           &PanelRateUs::LikeNo);
    Button(like, "ButtonYes", "RateUsYes", "Spr_ButtonGreen", {130.0f, -200.0f, 0.0f}, popup,
           &PanelRateUs::LikeYes);
    popup->windowLike = like;

    engine::GameObject* rate = Window(root, "WindowRate", "RateUsTitle", "RateUsRateText");
    Button(rate, "ButtonOk", "RateUsRateNow", "Spr_ButtonGreen", {0.0f, -100.0f, 0.0f}, popup,
           &PanelRateUs::OnRateOk);
    Button(rate, "ButtonLater", "RateUsLater", "Spr_ButtonBlue", {-130.0f, -210.0f, 0.0f}, popup,
           &PanelRateUs::OnRateLater);
    Button(rate, "ButtonNo", "RateUsNever", "Spr_ButtonRed", {130.0f, -210.0f, 0.0f}, popup,
           &PanelRateUs::OnRateNo);
    popup->windowRate = rate;

    engine::GameObject* feedback =
        Window(root, "WindowFeedback", "RateUsFeedbackTitle", "RateUsFeedbackText");
    Button(feedback, "ButtonSend", "RateUsSend", "Spr_ButtonGreen", {130.0f, -200.0f, 0.0f}, popup,
           &PanelRateUs::SendFeedback);
    Button(feedback, "ButtonClose", "RateUsClose", "Spr_ButtonRed", {-130.0f, -200.0f, 0.0f}, popup,
           &PanelRateUs::CloseFeedback);
    popup->windowFeedback = feedback;

    engine::GameObject* reward = Window(root, "WindowReward", "RateUsTitle", "RateUsRewardText");
    shop_popup::Sprite(reward, "Gems", "Spr_Gem", {0.0f, 100.0f, 0.0f}, 110, 110, 4);
    ui_build::StyledLabel(reward, "Amount", {0.0f, 30.0f, 0.0f}, 200, 50, 36, 5, Style::Header1)
        ->text("x" + std::to_string(PanelRateUs::kRewardGems));
    Button(reward, "ButtonReward", "RateUsClaim", "Spr_ButtonGreen", {0.0f, -200.0f, 0.0f}, popup,
           &PanelRateUs::ButtonReward);
    popup->windowReward = reward;
    root.SetActive(false);
}

PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

// Gives an empty name while the analytics store is absent or not initialised. Show keeps the
// result for RestoreScreen.
std::string CurrentScreen() {
    const PersistentDataObject* store = PersistentDataObject::instance;
    if (!store || !store->IsInitialized()) return {};
    return store->GetString(PersistentDataObject::STRING_PARAMS::commonScreen);
}

}  // namespace

PanelRateUs* PanelRateUs::Instance() {
    if (instance) return instance.get();
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &Build);
    return CreateOnFirstUse(instance, kTemplatePath, ShopHooks::PopupParent());
}

bool PanelRateUs::isValid() {
    return static_cast<bool>(instance);
}

std::string PanelRateUs::RunningVersion() {
    return engine::Settings::Global().GetString(GameVersionManager::kGameVersionSetting,
                                                GameVersionManager::kDefaultGameVersion);
}

int32_t PanelRateUs::Today() {
    const std::time_t now = std::chrono::system_clock::to_time_t(GameManager::Now());
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_mday;
}

// Both texts are escaped because the subject holds spaces and the body a line break, which cannot
// stand raw in a link.
std::string PanelRateUs::FeedbackMailLink(const std::string& address) {
    return "mailto:" + address + "?subject=" + CorvathUtils::MyEscapeURL(kFeedbackSubject) +
           "&body=" + CorvathUtils::MyEscapeURL(kFeedbackBody);
}

void PanelRateUs::Awake() {
    if (!instance) instance = this;
}

void PanelRateUs::Show(float delay) {
    platform::Preferences& prefs = platform::Preferences::Current();
    if (prefs.GetString(kKeyVersion) == RunningVersion()) return;
    const int32_t today = Today();
    const int32_t count = prefs.GetInt(kKeyCount, 0);
    const int32_t lastDay = prefs.GetInt(kKeyLaterDay, today);
    // The first request shows the popup, as 0 + 1 < 2. Later ones need a stored day that differs
    // from today: after "later" on the 14th, another request on the 14th is only counted, while
    // one on the 15th shows. With no day stored, lastDay falls back to today and the popup stays
    // closed.
    if (count + 1 < 2 || lastDay != today) {
        PanelTransitions::Show(delay);
        ShowWindow(windowLike.get(), true);
        ShowWindow(windowRate.get(), false);
        ShowWindow(windowFeedback.get(), false);
        ShowWindow(windowReward.get(), false);
        // Read before the screen is set to rate_us, so that RestoreScreen gets the screen the
        // player came from.
        previousScreen = CurrentScreen();
        AnalyticsScreens::SetScreen(SCREENS::rate_us);
    }
    prefs.SetInt(kKeyCount, count + 1);
}

// A nonzero rate_reward means this profile has had its gems, so the reward window is skipped.
// Without a player the reward window is chosen as well, and ButtonReward then handles the missing
// profile.
void PanelRateUs::LikeYes() {
    const PlayerManager* player = Player();
    const bool rewarded = player && player->rate_reward != 0;
    ShowWindow(rewarded ? windowRate.get() : windowReward.get(), true);
    ShowWindow(windowLike.get(), false);
    StartRoutine(tweenStars());
}

// Star 0 jumps at 0 s, stars 1 and 2 at 0.2 s, stars 3 and 4 at 0.4 s; the last wait brings the
// routine to 3.0 s in all.
engine::Routine PanelRateUs::tweenStars() {
    auto punch = [this](int i) {
        if (engine::GameObject* star = stars[i].get())
            engine::DOPunchScale(star, {0.5f, 0.5f, 0.5f}, 0.3f, 0, 1.0f);
    };
    punch(0);
    co_await engine::WaitForSeconds(0.2f);
    punch(1);
    punch(2);
    co_await engine::WaitForSeconds(0.2f);
    punch(3);
    punch(4);
    co_await engine::WaitForSeconds(2.6f);
}

// The windows change before the profile is looked up, so the player still reaches the rating
// window when there is no profile to pay.
void PanelRateUs::ButtonReward() {
    ShowWindow(windowRate.get(), true);
    ShowWindow(windowReward.get(), false);
    PlayerManager* player = Player();
    if (!player) {
        engine::Log::Warning("PanelRateUs.ButtonReward: no profile to give the gems to");
        return;
    }
    GoodsTransaction change;
    change.reason = "rate us";
    change.gems = kRewardGems;
    // Marks the profile in the same transaction that adds the gems; LikeYes reads this mark to
    // avoid offering them twice.
    change.alsoWrite = [](PlayerManager& profile) { profile.rate_reward = 1; };
    change.alsoSave = {protocol::UserFields::rate_reward};
    change.raiseChange = false;
    player->Apply(change);
    if (ShopHooks::Get().showResources) {
        const engine::Vector3 from = windowReward ? windowReward->position() : engine::Vector3{};
        ShopHooks::Get().showResources(0, Structs::ResourcesAnimated::Gems, kRewardGems, from);
    }
}

// The version is stored on this tap and not after the mail, so closing the feedback window unsent
// still counts as an answer.
void PanelRateUs::LikeNo() {
    ShowWindow(windowFeedback.get(), true);
    ShowWindow(windowLike.get(), false);
    platform::Preferences::Current().SetString(kKeyVersion, RunningVersion());
}

void PanelRateUs::SendFeedback() {
    platform::UrlOpener::Open(FeedbackMailLink(engine::Settings::Global().GetString(kSupportAddressSetting)));
    Hide(false, kFeedbackHideDelay);
}

void PanelRateUs::CloseFeedback() {
    ShowWindow(windowFeedback.get(), false);
    Hide();
}

void PanelRateUs::OnRateOk() {
    RestoreScreen();
    platform::Preferences::Current().SetString(kKeyVersion, RunningVersion());
    Hide();
    platform::UrlOpener::Open(engine::Settings::Global().GetString(kStorePageSetting));
}

void PanelRateUs::OnRateLater() {
    RestoreScreen();
    platform::Preferences& prefs = platform::Preferences::Current();
    prefs.SetString(kKeyVersion, "");
    // Show compares this day with the current one, which holds further requests back for the rest
    // of today.
    prefs.SetInt(kKeyLaterDay, Today());
    Hide();
}

void PanelRateUs::OnRateNo() {
    RestoreScreen();
    platform::Preferences::Current().SetString(kKeyVersion, RunningVersion());
    Hide();
}

void PanelRateUs::ShowWindow(engine::GameObject* window, bool on) {
    if (window) window->SetActive(on);
}

void PanelRateUs::RestoreScreen() {
    AnalyticsScreens::SetScreen(previousScreen);
}
