/*
 * Runs the daily calendar on two stored counters, days discovered and days claimed, which differ
 * by one while a day waits and are equal otherwise. CheckReward raises the first on a new server
 * date, SetDesign turns both into slot looks, and a slot's tap comes back through ClaimReward,
 * which raises the second and then grants the goods. Cards and coins are applied to the player at
 * once and shown by the menu's fly-in, while chests run as a routine. The counters must be written
 * and saved before anything is granted.
 */
#include "rewards/DailyRewardManager.h"

#include <string>

#include "core/AnalyticsManager.h"
#include "core/CorvathUtils.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/Resources.h"
#include "menu/MenuDirector.h"
#include "platform/Preferences.h"
#include "rewards/DailyRewardSlot.h"
#include "rewards/PanelOpenChest.h"
#include "rewards/PanelShowResources.h"
#include "shop/NotificationsManager.h"

namespace {

using Rarity = Structs::CardRarity;

engine::Ref<DailyRewardManager> instance;
// Initialising this constant registers the hook that empties the static reference on a process
// reset, so a later Instance call does not start from the old panel.
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });

platform::Preferences& Prefs() {
    return platform::Preferences::Current();
}

PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

// The menu's fly-in, with the screen centre the day's reward flies from.
PanelShowResources* FlyIn(engine::Vector3& from) {
    // The position is written only when there is a menu. Callers read it only after a non-null
    // return, so they never use it unset.
    MenuDirector* menu = MenuDirector::Instance();
    if (!menu) return nullptr;
    from = menu->cameraUI ? menu->cameraUI->position() : engine::Vector3{};
    return menu->panelShowResources.get();
}

// The fly-in's burst row of the coin days.
constexpr int32_t kCoinsBurstRow = 2;

}  // namespace

void BuildDailyRewardTemplate(engine::GameObject& root);

DailyRewardManager* DailyRewardManager::Instance() {
    if (instance) return instance.get();
    // The builder is registered here, just before the first creation, and only if the path has no
    // template yet.
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &BuildDailyRewardTemplate);
    MenuDirector* menu = MenuDirector::Instance();
    return CreateOnFirstUse(instance, kTemplatePath, menu ? menu->cameraUI.get() : nullptr);
}

bool DailyRewardManager::isValid() {
    return static_cast<bool>(instance);
}

void DailyRewardManager::Awake() {
    // The first panel to wake becomes the shared one; a later one does not replace it.
    if (!instance) instance = this;
}

void DailyRewardManager::OnDestroy() {
    // Only the registered panel clears the reference, so destroying a duplicate leaves the live
    // one reachable.
    if (instance.get() == this) instance = nullptr;
}

// ---- the stored counters ----

int32_t DailyRewardManager::currentRewardDiscover() const {
    // A missing key reads as 0, so a new player has 0 discovered and 0 claimed. The two are equal,
    // which lets CheckReward open day 1.
    return Prefs().GetInt(kKeyDiscover, 0);
}
void DailyRewardManager::currentRewardDiscover(int32_t value) {
    // The setters only write the value. CheckReward and ClaimReward call Save once after their
    // group of writes, so a new caller has to save as well.
    Prefs().SetInt(kKeyDiscover, value);
}
int32_t DailyRewardManager::currentRewardClaimed() const {
    return Prefs().GetInt(kKeyClaimed, 0);
}
void DailyRewardManager::currentRewardClaimed(int32_t value) {
    Prefs().SetInt(kKeyClaimed, value);
}
int32_t DailyRewardManager::lastDayDiscover() const {
    return Prefs().GetInt(kKeyLastDayDiscover, 0);
}
void DailyRewardManager::lastDayDiscover(int32_t value) {
    Prefs().SetInt(kKeyLastDayDiscover, value);
}
int32_t DailyRewardManager::lastDayClaimed() const {
    return Prefs().GetInt(kKeyLastDayClaimed, 0);
}
void DailyRewardManager::lastDayClaimed(int32_t value) {
    Prefs().SetInt(kKeyLastDayClaimed, value);
}
int32_t DailyRewardManager::firstHour() const {
    return Prefs().GetInt(kKeyFirstHour, 0);
}
void DailyRewardManager::firstHour(int32_t value) {
    Prefs().SetInt(kKeyFirstHour, value);
}
int32_t DailyRewardManager::firstMins() const {
    return Prefs().GetInt(kKeyFirstMins, 0);
}
void DailyRewardManager::firstMins(int32_t value) {
    Prefs().SetInt(kKeyFirstMins, value);
}

DailyRewardManager::DateTime DailyRewardManager::currentTime() {
    return PlayerManager::ServerNow();
}

int32_t DailyRewardManager::currentDay() {
    return CorvathUtils::DateToInt(std::chrono::time_point_cast<std::chrono::milliseconds>(currentTime()));
}

// ---- the calendar ----

void DailyRewardManager::CheckReward() {
    const int32_t today = currentDay();
    int32_t discovered = currentRewardDiscover();
    const int32_t last = lastDayDiscover();
    // Dates as yyyyMMdd grow with time, so a plain comparison tells a later day, and a clock set
    // back discovers nothing. Unequal counters mean a day still waits, and it blocks the next one.
    // With 3 discovered and 3 claimed, coming back after five days opens day 4 only.
    if ((last == 0 || last < today) && currentRewardClaimed() == discovered) {
        lastDayDiscover(today);
        ++discovered;
        // After day 7 the count would be 8, so it wraps to 1. Claimed must drop from 7 to 0 with
        // it, or day 1 would look already claimed.
        if (discovered > kDays) {
            discovered = 1;
            currentRewardClaimed(0);
        }
        currentRewardDiscover(discovered);
        // Taken only on day 1, so the reminders of the whole cycle keep the same time of day.
        if (discovered == 1) {
            const DateTime now = currentTime();
            // Subtracting midnight leaves the time of day: 18:30:45 is stored as hour 18 and
            // minute 30, and the seconds are dropped.
            const std::chrono::hh_mm_ss time(now - std::chrono::floor<std::chrono::days>(now));
            firstHour(static_cast<int32_t>(time.hours().count()));
            firstMins(static_cast<int32_t>(time.minutes().count()));
        }
        // A discovery survives the game being closed at once.
        Prefs().Save();
    }
    // Tested on every call and not just after a discovery, so a day closed without a claim is
    // offered again.
    if (currentRewardClaimed() < currentRewardDiscover()) {
        SetDesign();
        Show(0.0f);
    }
}

void DailyRewardManager::OpenPanel() {
    SetDesign();
    Show(0.0f);
}

void DailyRewardManager::SetDesign() {
    const int32_t discovered = currentRewardDiscover();
    const int32_t claimed = currentRewardClaimed();
    for (const engine::Ref<DailyRewardSlot>& ref : slots) {
        DailyRewardSlot* slot = ref.get();
        if (!slot) continue;
        // Slot ids start at 0 while the counter starts at 1. With 3 discovered and 2 claimed,
        // slots 0 and 1 show as claimed, slot 2 can be claimed and slots 3 to 6 are later days.
        // Once 3 are claimed, slot 2 joins the claimed ones.
        if (slot->id < discovered) {
            if (discovered == slot->id + 1 && claimed < discovered) {
                slot->SetClaiming();
            } else {
                slot->SetClaimed();
            }
        } else {
            slot->SetClaimOtherDay();
        }
    }
}

void DailyRewardManager::ClaimReward(int32_t id) {
    const int32_t discovered = currentRewardDiscover();
    // Only the day waiting to be claimed: a second tap (or a call for another day) grants nothing.
    if (id != discovered - 1 || currentRewardClaimed() >= discovered) {
        engine::Log::Warning("DailyRewardManager: day " + std::to_string(id + 1) + " is not claimable");
        return;
    }
    // The reminder depends on the clock and the stored hour and minute, not on the claim counters,
    // so it can be set before they change.
    CreateNotification();
    lastDayClaimed(currentDay());
    currentRewardClaimed(discovered);
    // The claim is stored before the reward is granted, so a crash cannot grant the day twice.
    Prefs().Save();
    GetReward(id);
    Hide();
}

void DailyRewardManager::GetReward(int32_t id) {
    // The ids are slot ids, so case 0 is day 1. The calendar template writes these amounts as
    // fixed texts of its own; a change here needs the same change there.
    switch (id) {
        case 0:
            GetCards(Rarity::Common, 40);
            break;
        case 1:
            OpenChest(Structs::ChestType::Silver);
            break;
        case 2:
            GetCoins(400);
            break;
        case 3:
            GetCards(Rarity::Rare, 7);
            break;
        case 4:
            OpenChest(Structs::ChestType::Gold);
            break;
        case 5:
            GetCoins(900);
            break;
        case 6:
            GetCards(Rarity::Epic, 1);
            break;
        default:
            engine::Log::Error("DailyRewardManager: no reward for slot " + std::to_string(id));
            break;
    }
}

int32_t DailyRewardManager::PickCard(Rarity rarity) {
    PlayerManager* player = Player();
    if (!player) return 0;
    // This loop only asks whether the player owns a card of the rarity. The first match hands the
    // draw to GetRandomCard; without one, the draw falls to the cards open at the player's
    // stadium.
    for (const CardPlayer& card : player->cardsManager.listCards) {
        if (card.idCard >= 1 && CardsManager::RarityOf(card.idCard) == rarity)
            return player->cardsManager.GetRandomCard(rarity);
    }
    const GameInfoManager* data = GameInfoManager::Instance();
    if (!data) return 0;
    const std::vector<int32_t> open = data->GetCardsIdsByRarity(rarity, player->pStadium());
    // Leaving on an empty list keeps the random index below within bounds.
    if (open.empty()) return 0;
    return open[static_cast<size_t>(CorvathUtils::RandomRange(0, static_cast<int32_t>(open.size())))];
}

void DailyRewardManager::GetCards(Rarity rarity, int32_t amount) {
    PlayerManager* player = Player();
    const int32_t card = PickCard(rarity);
    // Card ids start at 1, so the 0 from PickCard means that no card was found.
    if (!player || card < 1) {
        engine::Log::Warning("DailyRewardManager: no card of rarity " +
                             std::to_string(static_cast<int32_t>(rarity)) +
                             " to give; the day gives nothing");
        return;
    }
    player->Apply({.reason = "daily reward cards", .cards = {{card, amount}}});
    engine::Vector3 from;
    if (PanelShowResources* flyIn = FlyIn(from))
        flyIn->ShowResources(card, PanelShowResources::Kind::Cards, amount, from, true);
}

void DailyRewardManager::GetCoins(int32_t amount) {
    PlayerManager* player = Player();
    if (!player) return;
    GoodsTransaction change;
    change.reason = "daily reward coins";
    change.coins = amount;
    player->Apply(change);
    // Analytics is optional: the coins are applied before this test and do not depend on it.
    if (AnalyticsManager::instance)
        AnalyticsManager::instance->EarnGoldCurrency(static_cast<float>(amount),
                                                     "DAILYREWARD_" + std::to_string(currentDay()));
    engine::Vector3 from;
    if (PanelShowResources* flyIn = FlyIn(from))
        flyIn->ShowResources(kCoinsBurstRow, PanelShowResources::Kind::Coins, amount, from, true);
}

void DailyRewardManager::OpenChest(Structs::ChestType chestType) {
    // On the game manager: the panel hides (and stops its own routines) right after the claim.
    GameManager* gm = GameManager::Instance();
    // Without a game manager the panel itself runs the routine.
    engine::Component* host = gm ? static_cast<engine::Component*>(gm) : this;
    host->StartRoutine(OpenChestRoutine(chestType));
}

// The routine is static and takes the chest type by value, so it holds nothing of the panel that
// started it.
engine::Routine DailyRewardManager::OpenChestRoutine(Structs::ChestType chestType) {
    PlayerManager* player = Player();
    PanelOpenChest* show = PanelOpenChest::Instance();
    if (!show) {
        engine::Log::Error("DailyRewardManager: no chest show for the day's chest");
        co_return;
    }
    show->ShowChest(chestType, player ? player->pStadium() : 0, false);
    // The reference is tested again on each frame, so the wait also ends if the chest show is
    // destroyed before it reaches FinishResume.
    engine::Ref<PanelOpenChest> shown(show);
    while (shown && shown->chestOpenState() != Structs::ChestOpenState::FinishResume)
        co_await engine::NextFrame();
    co_await engine::WaitForSeconds(1.0f);
}

std::chrono::seconds DailyRewardManager::ReminderDelay() const {
    const DateTime now = currentTime();
    // Midnight of the server's current day plus the stored time plus one day. With 18:30 stored
    // and a claim at 23:00, the reminder is due in 19.5 hours, or 70200 seconds. Adding the full
    // day keeps the due time after now, even when the stored time has already passed today.
    const DateTime due = std::chrono::floor<std::chrono::days>(now) + std::chrono::hours(firstHour()) +
                         std::chrono::minutes(firstMins()) + std::chrono::hours(24);
    return std::chrono::duration_cast<std::chrono::seconds>(due - now);
}

void DailyRewardManager::CreateNotification() {
    NotificationsManager::CreateNotification(
        NotificationsManager::NOTIFICATION_IDS::DAILY_REWARD, NotificationsManager::kTitle,
        NotificationsManager::LocalizedText("NOTIFICATION_DAILY_REWARDS"), ReminderDelay());
}
