/*
 * Takes the goals chest through collecting, opening and resting, with the player profile as the
 * lasting state and the widget as its picture. Setup copies the profile's goal count into
 * goalsShowed, and AddGoal raises that copy as goals arrive. SetDesign draws from both and sets
 * canOpen, which decides what a tap does. Opening stores a deadline that DoUpdate counts down;
 * when it passes, or when ActiveFromVideo ends the rest early, goalschestavailable rises and the
 * chest collects again.
 */
#include "rewards/GoalChest.h"

#include <chrono>
#include <string>

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/PlayerManager.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIWidget.h"
#include "menu/MenuDirector.h"
#include "pitch/FXBarFull.h"
#include "rewards/PanelOpenChest.h"
#include "rewards/ShowParticles.h"
#include "rewards/TimedRewards.h"
#include "shop/AdsDirector.h"
#include "shop/NotificationsManager.h"
#include "shop/PanelPopup.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using UserFields = PlayerManager::UserFields;

PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

AdsDirector* Ads() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->adsDirector.get() : nullptr;
}

// Without game info the target is 0, so AddGoalFromMatch takes a count of 0 for full and counts
// nothing.
int32_t ChestGoals() {
    const GameInfoManager* data = GameInfoManager::Instance();
    return data ? data->gameplayStat.chestGoals : 0;
}

// Where the timer sits while the chest rests: left of the video button, or alone on the right.
constexpr engine::Vector3 kTimeWithVideo{-125.0f, -12.0f, 0.0f};
constexpr engine::Vector3 kTimeAlone{105.0f, -12.0f, 0.0f};

}  // namespace

// Changes the profile alone; goalsShowed follows later through Setup or AddGoal. With a target of
// 10, a count of 9 becomes 10 and the result is true; the next goal finds 10 >= 10 and is refused.
bool GoalChest::AddGoalFromMatch(PlayerManager& player) {
    if (player.pStats_matchs_wins() <= 1 || player.goalschestavailable <= 0 ||
        player.goalschestcurrent >= ChestGoals())
        return false;
    player.goalschestcurrent += 1;
    return true;
}

void GoalChest::OnEnable() {
    // The rest is stored as a point in time, not as a remaining count, so it goes on while the
    // widget is disabled and the first update after enabling catches up.
    EventsManager::OnUpdate.Add(this, &GoalChest::DoUpdate);
    timed_rewards::SetGlow(fxBarFull.get(), canOpen);
}

void GoalChest::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &GoalChest::DoUpdate);
}

// OnDisable leaves the two OnFinishOpenChest handlers in place, so the end of a show still reaches
// a disabled widget. They have to go here, or the event would call into a destroyed one.
void GoalChest::OnDestroy() {
    EventsManager::OnUpdate.Remove(this, &GoalChest::DoUpdate);
    EventsManager::OnFinishOpenChest.Remove(this, &GoalChest::SetCanRefresh);
    EventsManager::OnFinishOpenChest.Remove(this, &GoalChest::ShowPopupVideo);
    punch_.Kill();
}

void GoalChest::Setup() {
    PlayerManager* player = Player();
    if (!player) return;
    goalsShowed = player->goalschestcurrent;
    SetDesign();
    // DoUpdate returns at once while this is true, so it must be cleared for the countdown of a
    // resting chest to run.
    isToOpen = false;
}

// Draws one of two faces: resting when goalschestavailable is 0 or less, collecting otherwise.
// Each face switches off the parts that belong to the other, so this can be called again after any
// change of state.
void GoalChest::SetDesign() {
    PlayerManager* player = Player();
    if (!player) return;
    const int32_t target = ChestGoals();
    if (player->goalschestavailable <= 0) {
        if (goalsElements) goalsElements->SetActive(false);
        if (labOpen) labOpen->SetActive(false);
        if (chestIcon) chestIcon->spriteName("GoalChestOFF");
        if (timeContainer) timeContainer->SetActive(true);
        const bool refill = player->refresh_goal_chest > 0;
        if (refill) {
            // The request goes out as the resting face is drawn, ahead of the tap or popup that
            // may show the video.
            if (AdsDirector* ads = Ads()) ads->PrepareRewardRequest(Structs::VideoType::refreshGoalSafe);
        }
        if (timeContainer) timeContainer->SetLocalPosition(refill ? kTimeWithVideo : kTimeAlone);
        if (background) background->spriteName(refill ? "Spr_BaseOpenChest" : "Spr_BaseChestGrey");
        if (containerVideoElements) containerVideoElements->SetActive(refill);
        canOpen = false;
        timed_rewards::SetGlow(fxBarFull.get(), false);
        return;
    }
    if (timeContainer) timeContainer->SetActive(false);
    if (containerVideoElements) containerVideoElements->SetActive(false);
    if (chestIcon) chestIcon->spriteName("GoalChestON");
    // The shown goals decide, not the profile's count: with 10 of 10 in the profile but 8 arrived,
    // the label reads "8/10" and a tap opens nothing until AddGoal has run twice more.
    const bool full = goalsShowed >= target;
    if (labOpen) labOpen->SetActive(full);
    if (background) background->spriteName(full ? "Spr_BaseOpenChest" : "Spr_BaseChestGrey");
    if (goalsElements) goalsElements->SetActive(!full);
    canOpen = full;
    if (!full) {
        if (labGoals) labGoals->text(std::to_string(goalsShowed) + "/" + std::to_string(target));
        // The loop stops at the target or at the last marker, whichever comes first. Marker i is
        // stored at index i - 1, so 3 shown goals light indexes 0 to 2.
        for (int32_t i = 1; i <= target && static_cast<size_t>(i) <= listGoals.size(); ++i) {
            if (engine::GameObject* marker = listGoals[static_cast<size_t>(i - 1)].get())
                marker->SetActive(goalsShowed >= i);
        }
    }
    timed_rewards::SetGlow(fxBarFull.get(), full);
}

void GoalChest::DoUpdate() {
    PlayerManager* player = Player();
    if (!player || player->goalschestavailable > 0 || isToOpen) return;
    const auto left = timed_rewards::TimeLeft(player->goalsChestDateTime);
    isToOpen = left <= CorvathUtils::TimeSpan::zero();
    if (!isToOpen) {
        if (labTimeChest) labTimeChest->text(CorvathUtils::FormatTime(left));
        return;
    }
    // The counter has to rise before SetDesign, which would otherwise draw the resting face again.
    // From the next frame on, the check at the top ends the method early.
    player->goalschestavailable += 1;
    player->SaveUser(true, {UserFields::goalschestavailable});
    SetDesign();
}

void GoalChest::AddGoal() {
    ++goalsShowed;
    SetDesign();
}

void GoalChest::TweenButton() {
    engine::GameObject* go = gameObject();
    // When goals arrive closer together than the 0.1 s punch, the old one is ended and the scale
    // put back, so that the sizes do not add up.
    go->SetLocalScale(engine::Vector3::one());
    punch_.Kill();
    punch_ = engine::DOPunchScale(go, engine::Vector3(0.1f, 0.1f, 0.1f), 0.1f, 0, 1.0f);
}

void GoalChest::OnClick() {
    PlayerManager* player = Player();
    if (!player) return;
    if (canOpen) {
        canRefresh = false;
        // The deadline is kept twice: as a time point for the countdown and as text in
        // goalschesttime, the field that is saved. Both have to change together.
        player->goalsChestDateTime = PlayerManager::ServerNow() + kRest;
        player->goalschesttime = GameVersionManager::FormatTime(player->goalsChestDateTime);
        isToOpen = false;
        // The target is subtracted rather than the count cleared: 10 goals against a target of 10
        // leave 0, and goals above the target would carry over.
        player->goalschestcurrent -= ChestGoals();
        player->goalschestavailable -= 1;
        player->SaveUser(true, {UserFields::goalschesttime, UserFields::goalschestcurrent,
                                UserFields::goalschestavailable});
        // This must follow the profile changes, because Setup reads them. With goalschestavailable
        // down from 1 to 0 it draws the resting face and clears canOpen, so a second tap cannot
        // open the chest again.
        Setup();
        if (PanelOpenChest* show = PanelOpenChest::Instance()) {
            show->ShowChest(Structs::ChestType::Goals, player->pStadium(), false);
        } else {
            engine::Log::Error("GoalChest: no chest show for the goals chest");
        }
        EventsManager::OnFinishOpenChest.Add(this, &GoalChest::SetCanRefresh);
        // Once the show of the chest it gave has ended, the video popup may offer the refill.
        EventsManager::OnFinishOpenChest.Add(this, &GoalChest::ShowPopupVideo);
        // The reminder takes whole seconds, rounded down: 43199.8 s left becomes 43199 s.
        const auto left =
            std::chrono::floor<std::chrono::seconds>(timed_rewards::TimeLeft(player->goalsChestDateTime));
        NotificationsManager::CreateNotification(
            NotificationsManager::NOTIFICATION_IDS::GOAL_CHEST, NotificationsManager::kTitle,
            NotificationsManager::LocalizedText("NOTIFICATION_GOAL_CHEST"), left);
    } else if (canRefresh && player->goalschestavailable <= 0 && player->refresh_goal_chest > 0) {
        // The tap itself changes nothing in the profile; the refill is spent in ActiveFromVideo,
        // when the ad's callback runs. That can be long after this method has returned, so the
        // callback tests its reference first.
        AdsDirector* ads = Ads();
        if (!ads) {
            engine::Log::Warning("GoalChest: no ads director for the refill video");
            return;
        }
        engine::Ref<GoalChest> self(this);
        ads->ShowAd(Structs::VideoType::refreshGoalSafe, [self] {
            if (self) self->ActiveFromVideo();
        });
    }
}

void GoalChest::SetCanRefresh() {
    // The handler takes itself off, matching the one Add per opening; otherwise it would also
    // answer the shows of later chests.
    EventsManager::OnFinishOpenChest.Remove(this, &GoalChest::SetCanRefresh);
    canRefresh = true;
}

void GoalChest::ActiveFromVideo() {
    PlayerManager* player = Player();
    if (!player) return;
    engine::AudioSystem::Post("Chest_Refresh", gameObject());
    player->refresh_goal_chest -= 1;
    if (fxChestRecharge) fxChestRecharge->Play();
    // Moving the deadline to now ends the rest in the saved data too, while goalschestavailable
    // goes from 0 to 1 and one refill is spent.
    player->goalsChestDateTime = PlayerManager::ServerNow();
    player->goalschesttime = GameVersionManager::FormatTime(player->goalsChestDateTime);
    player->goalschestavailable += 1;
    player->SaveUser(
        true, {UserFields::goalschesttime, UserFields::refresh_goal_chest, UserFields::goalschestavailable});
    // The redraw waits 0.5 s, so the new face appears while the 0.8 s recharge effect is still
    // playing. Until then canOpen keeps its old value.
    StartRoutine(RedrawLater(0.5f));
    NotificationsManager::CancelNotification(NotificationsManager::NOTIFICATION_IDS::GOAL_CHEST);
}

void GoalChest::ShowPopupVideo() {
    // Removed ahead of all the returns below, so one opening leads to at most one offer, even when
    // the roll or the profile turns it down.
    EventsManager::OnFinishOpenChest.Remove(this, &GoalChest::ShowPopupVideo);
    PlayerManager* player = Player();
    const GameInfoManager* data = GameInfoManager::Instance();
    if (!player || !data) return;
    // The roll starts at 1, so a setting of 0 never offers the refill; a setting of 30 lets rolls
    // of 1 to 30 through.
    if (CorvathUtils::RandomRange(1, 101) > data->gameplayStat.popupGoalChest) return;
    if (player->goalschestavailable > 0 || player->refresh_goal_chest <= 0) return;
    MenuDirector* menu = MenuDirector::Instance();
    PanelPopup* popup = menu ? dynamic_cast<PanelPopup*>(menu->panelPopup.get()) : nullptr;
    if (!popup) {
        PanelPopup::NotShown(nullptr);
        return;
    }
    engine::Ref<GoalChest> self(this);
    popup->ShowGoalChest(
        [self] {
            if (self) self->ActiveFromVideo();
        },
        nullptr);
}

engine::Routine GoalChest::RedrawLater(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    SetDesign();
}

GoalChest* GoalChest::Create(engine::GameObject* parent) {
    using SpriteType = UIBasicSpriteMOD::Type;
    engine::UIAtlas* atlas = engine::UIResources::GetAtlas("TimedChests");
    const engine::Color yellow = engine::Color::FromBytes(255, 226, 90);
    auto* go = engine::GameObject::Create("GoalChest", parent);
    auto* chest = go->AddComponent<GoalChest>();
    auto* widget = go->AddComponent<engine::UIWidget>();
    widget->SetDimensions(300, 150);
    chest->widget = widget;
    chest->background = ui_build::Sprite(go, "Background", atlas, "Spr_BaseChestGrey", 300, 150, 2);
    chest->chestIcon =
        ui_build::Sprite(go, "ChestIcon", atlas, "GoalChestON", 90, 80, 4, {-90, 10, 0}, SpriteType::Simple);
    UILabelMOD* title = ui_build::Label(go, "Title", 170, 40, 26, 4, {55, 38, 0});
    title->text(CorvathUtils::GetTextFromSmartLoc("MainMenuGoalChest"));
    UILabelMOD* open = ui_build::Label(go, "Open", 170, 44, 30, 4, {55, -22, 0}, yellow);
    open->text(CorvathUtils::GetTextFromSmartLoc("MainMenuOpen"));
    chest->labOpen = open->gameObject();

    auto* goals = engine::GameObject::Create("Goals", go);
    chest->goalsElements = goals;
    chest->labGoals = ui_build::Label(goals, "LabGoals", 120, 36, 26, 5, {55, -4, 0});
    // Ten lit markers lie on ten unlit slots at the same places, from x = -10 to x = 116 in steps
    // of 14. SetDesign switches just the lit ones, and the slot shows where one is off.
    constexpr int kMarkers = 10;
    for (int i = 0; i < kMarkers; ++i) {
        const float x = -10.0f + 14.0f * static_cast<float>(i);
        ui_build::Sprite(goals, "Slot" + std::to_string(i + 1), atlas, "GoalMarkerOff", 12, 12, 4,
                         {x, -44, 0}, SpriteType::Simple);
        UISpriteMOD* marker = ui_build::Sprite(goals, "Goal" + std::to_string(i + 1), atlas, "GoalMarkerOn",
                                               12, 12, 5, {x, -44, 0}, SpriteType::Simple);
        chest->listGoals.emplace_back(marker->gameObject());
    }

    auto* time = engine::GameObject::Create("Time", go);
    time->SetLocalPosition(kTimeAlone);
    chest->timeContainer = time;
    chest->labTimeChest = ui_build::Label(time, "LabTime", 150, 40, 26, 5);
    auto* video = engine::GameObject::Create("Video", go);
    video->SetLocalPosition({80, -30, 0});
    chest->containerVideoElements = video;
    ui_build::Sprite(video, "Button", atlas, "Spr_ButtonVideoSmall", 110, 56, 5);
    ui_build::Sprite(video, "Icon", atlas, "Spr_Video", 40, 32, 6, {}, SpriteType::Simple);

    chest->fxBarFull = timed_rewards::AddGlowBar(go, atlas, "ChestGlowBar", 300, -62.0f);
    UISpriteMOD* recharge = ui_build::Sprite(go, "Recharge", atlas, "ChestRecharge", 200, 200, 7,
                                             {-90, 10, 0}, SpriteType::Simple);
    // Transparent until ActiveFromVideo plays the effect, so the idle widget does not show it.
    recharge->alpha(0.0f);
    auto* particles = recharge->gameObject()->AddComponent<ShowParticles>();
    particles->sprite = recharge;
    particles->duration = 0.8f;
    chest->fxChestRecharge = particles;

    go->AddComponent<engine::UIBoxCollider>();
    engine::Ref<GoalChest> self(chest);
    engine::UIEventListener::Get(go)->onClick = [self](engine::GameObject*) {
        if (self) self->OnClick();
    };
    return chest;
}
