/*
 * Shows one chest's contents, price and waiting time, and carries out the ways of opening it:
 * waiting, paying gems or watching a video. The set-up methods fill the popup's own copy of the
 * chest from a profile slot, the shop or an arena, and SetDesign then turns that copy into labels
 * and buttons. While a chest counts down, UpdateMethod refreshes time and price until it is due.
 * Button handlers compare the copy with the profile before they open or charge for a slot's chest,
 * because the profile can change while the popup is up or a video plays.
 */
#include "rewards/PanelInfoChest.h"

#include <cstdio>

#include "core/AnalyticsManager.h"
#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/LeagueHooks.h"
#include "core/PersistentDataObject.h"
#include "core/PlayerManager.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/tween/TransformTweens.h"
#include "menu/MenuDirector.h"
#include "menu/PanelMatch.h"
#include "menu/PanelMenu.h"
#include "rewards/ChestInfo.h"
#include "rewards/ChestSlot.h"
#include "rewards/PanelOpenChest.h"
#include "shop/AdsDirector.h"
#include "shop/NotificationsManager.h"
#include "ui/AndroidBack.h"
#include "ui/PanelInfoText.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using State = Structs::ChestState;
using Type = Structs::ChestType;
using Clock = std::chrono::system_clock;
// The time halving works on: ticks of 100 ns.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;

PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

void Text(const engine::Ref<UILabelMOD>& label, const std::string& text) {
    if (UILabelMOD* lab = label.get()) lab->text(text);
}

// Signed: the result is zero or negative once the moment has passed, which is how UpdateMethod
// sees that the countdown is over.
CorvathUtils::TimeSpan Left(PanelInfoChest::DateTime until) {
    return std::chrono::duration_cast<CorvathUtils::TimeSpan>(until - PlayerManager::ServerNow());
}

// Pads to two digits for localisation keys, so chest type 3 gives "03" and the key "TiendaCaja03".
std::string TwoDigits(int32_t value) {
    char text[16];
    std::snprintf(text, sizeof(text), "%02d", value);
    return text;
}

bool ExactlyTwoWins() {
    PlayerManager* player = Player();
    return player && player->pStats_matchs_wins() == 2;
}

// The slot's state in the profile.
State StoredState(int32_t slot) {
    // Without a player the answer is Empty, so callers that want a Locked or Opening chest refuse
    // to act.
    PlayerManager* player = Player();
    return player ? static_cast<State>(*player->ChestSlotAt(slot).state) : State::Empty;
}

void CheckAllBadges() {
    if (PanelMatch* tab = PanelMatch::Instance()) {
        for (const engine::Ref<ChestSlot>& slot : tab->listChestSlots)
            if (slot) slot->CheckTapToUnlock();
    }
}

// The game manager's ads director; null, with a line in the log, when there is none.
AdsDirector* Ads() {
    GameManager* gm = GameManager::Instance();
    AdsDirector* ads = gm ? gm->adsDirector.get() : nullptr;
    if (!ads) engine::Log::Warning("PanelInfoChest: no ads director; no video");
    return ads;
}

}  // namespace

PanelInfoChest* PanelInfoChest::OfMenu() {
    MenuDirector* menu = MenuDirector::Instance();
    PanelMenu* panel = menu ? menu->panelMenu.get() : nullptr;
    return panel ? panel->panelInfoChest.get() : nullptr;
}

// The per-frame handler is registered while the panel is enabled and taken off in OnDisable; both
// calls must name the same method, or a disabled panel would go on being updated.
void PanelInfoChest::OnEnable() {
    EventsManager::OnUpdate.Add(this, &PanelInfoChest::UpdateMethod);
}

void PanelInfoChest::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &PanelInfoChest::UpdateMethod);
}

std::string PanelInfoChest::HoursText(Type type, int32_t hours) {
    // A Free chest is timed by kFreeUnlock and not by its table hours, so its text is fixed;
    // another type with 3 hours reads "3H".
    if (type == Type::Free) return "5S";
    return std::to_string(hours) + "H";
}

// The type's number is the row index. A negative type becomes a huge size_t and fails the same
// bound check. The pointer leads into the manager's own table, so callers copy the row before
// keeping it.
const ChestsManager::Chest* PanelInfoChest::TableEntry(Type type) const {
    ChestsManager* chests = ChestsManager::Instance();
    const auto index = static_cast<size_t>(type);
    if (!chests || index >= chests->chests.size()) {
        engine::Log::Warning("PanelInfoChest: no chest table row for type " +
                             std::to_string(static_cast<int>(type)));
        return nullptr;
    }
    return &chests->chests[index];
}

void PanelInfoChest::CopySlot(int32_t slot) {
    idSlot = slot;
    // Without a player the state, type, time, arena and video count keep their earlier values, and
    // the row below is looked up for the earlier type.
    if (PlayerManager* player = Player()) {
        PlayerManager::ChestSlotFields fields = player->ChestSlotAt(slot);
        chestState = static_cast<State>(*fields.state);
        chestType = static_cast<Type>(*fields.type);
        timeToOpen = *fields.timeParsed;
        arena = *fields.arena;
        chestAd = *fields.ad;
    }
    const ChestsManager::Chest* row = TableEntry(chestType);
    // A copy of the row is needed because the hours may be set to 0 just below, and that must not
    // reach the shared table. A missing row gives a default chest.
    currentChest = row ? row->Clone() : ChestsManager::Chest{};
    // The walkthrough's Magic chest (exactly two wins) opens at once and costs nothing.
    if (ExactlyTwoWins() && chestType == Type::Magic) currentChest.hours = 0;
}

// A locked chest is priced on its whole waiting time, so 3 hours are passed as 180; otherwise the
// price follows the time still left. CopySlot must have run first, since state, hours and end time
// come from it.
void PanelInfoChest::SetSlotPrice() {
    if (chestState == State::Locked) {
        gemsCost = CorvathUtils::CalculateGemCost(currentChest.hours * 60);
        Text(labGems, std::to_string(gemsCost));
    } else {
        UpdateGemsCost();
    }
}

void PanelInfoChest::Setup(int32_t slot) {
    // The panel is shown before SetDesign because the clock routine is started only when the
    // object is active in the hierarchy.
    Show(0.0f);
    fromArena = false;
    CopySlot(slot);
    SetDesign();
    ShowChestInfo();
    SetSlotPrice();
    // Registers the same object and method that OnClose removes, so the action does not outlive
    // the popup.
    if (AndroidBack* back = AndroidBack::Instance()) back->AddAction(this, &PanelInfoChest::OnClose);
}

void PanelInfoChest::SetupFromShop(Type type, int32_t price) {
    Show(0.0f);
    fromArena = false;
    chestState = State::ToBuy;
    chestType = type;
    timeToOpen = PlayerManager::ServerNow();
    // Set before SetDesign, which prints gemsCost on the buy label. The ToBuy state above makes
    // SetDesign show the shop button and hide the unlocking ones.
    gemsCost = price;
    PlayerManager* player = Player();
    arena = player ? player->pStadium() : 0;
    const ChestsManager::Chest* row = TableEntry(type);
    currentChest = row ? *row : ChestsManager::Chest{};
    SetDesign();
    ShowChestInfo();
    // Only the button's look depends on this; OnBuyShop checks the gems again when pressed. A
    // missing player counts as short of gems.
    const bool shortOfGems = !player || player->pGems() < gemsCost;
    if (UISpriteMOD* button = buttonBuyShop.get())
        button->spriteName(shortOfGems ? "Spr_ButtonGreySmall" : "Spr_ButtonGreen");
}

void PanelInfoChest::SetupFromArena(int32_t id, Type chest) {
    Show(0.0f);
    chestType = chest;
    arena = id;
    const ChestsManager::Chest* row = TableEntry(chest);
    currentChest = row ? *row : ChestsManager::Chest{};
    // Must be set before SetDesign, which then stops after the contents and leaves prices, timers
    // and buttons alone.
    fromArena = true;
    SetDesign();
    if (chest == Type::Season) {
        // Divisions are numbered downwards as the id rises: with 10 cups, id 0 reads 10 and id 9
        // reads 1. Either branch replaces the stadium text SetDesign has just written, so it has
        // to come after that call.
        const auto divisions = static_cast<int32_t>(core::DivisionCups().size());
        Text(labArena, CorvathUtils::GetTextFromSmartLoc("SeasonsDivisionTitle") + " " +
                           std::to_string(divisions - id));
    } else {
        const GameInfoManager* data = GameInfoManager::Instance();
        // The sign is tested before the cast, as a negative id would turn into a large index. An
        // unknown stadium leaves the label empty.
        const bool known = data && id >= 0 && static_cast<size_t>(id) < data->listStadiums.size();
        Text(labArena, known ? data->listStadiums[static_cast<size_t>(id)].name : std::string());
    }
    ShowChestInfo();
}

// Runs the same preparation as Setup but without showing the panel, then acts as if the gem button
// were pressed. SetSlotPrice has to come before that, because OnButtonBuyGems charges whatever
// gemsCost holds.
void PanelInfoChest::PurchaseWithGemsDirectly(int32_t slot) {
    fromArena = false;
    CopySlot(slot);
    SetDesign();
    ShowChestInfo();
    SetSlotPrice();
    OnButtonBuyGems();
}

void PanelInfoChest::UpdateGemsCost() {
    gemsCost = CorvathUtils::CalculateGemCost(Left(timeToOpen));
    Text(labGems, std::to_string(gemsCost));
}

void PanelInfoChest::ShowChestInfo() {
    if (ChestInfo* info = chestInfo.get()) info->Show(static_cast<int>(chestType));
}

void PanelInfoChest::SetDesign() {
    // Worked out afresh on each call, so a changed timeToOpen must be stored before SetDesign
    // runs, as the halving video does.
    isToOpen = PlayerManager::ServerNow() >= timeToOpen;
    Text(labArena, CorvathUtils::GetTextFromSmartLoc("EstadioNumber") + " " + std::to_string(arena));
    Text(labChest,
         CorvathUtils::GetTextFromSmartLoc("TiendaCaja" + TwoDigits(static_cast<int32_t>(chestType))));

    ChestsManager::ChestData contents;
    // Arena is an index into the row's list. With 5 entries, 0 to 4 pick their own, while 7 or a
    // negative number falls back to the last; an empty list leaves default contents.
    if (arena >= 0 && static_cast<size_t>(arena) < currentChest.arenas.size()) {
        contents = currentChest.arenas[static_cast<size_t>(arena)];
    } else if (!currentChest.arenas.empty()) {
        engine::Log::Warning("PanelInfoChest: no arena " + std::to_string(arena) +
                             " in the chest row; the last is shown");
        contents = currentChest.arenas.back();
    }
    const ChestsManager::Item& gold = contents.gold;
    // A fixed amount is shown once: 50 and 50 give "50", while 50 and 80 give "50-80".
    Text(labCoins, gold.min == gold.max ? std::to_string(gold.min)
                                        : std::to_string(gold.min) + "-" + std::to_string(gold.max));
    const ChestsManager::CardsItem& cards = contents.cards;
    const int32_t total =
        cards.commons.amount + cards.rares.amount + cards.epics.amount + cards.legendary.amount;
    Text(labCards, ExactlyTwoWins() && chestType == Type::Free ? "x2" : "x" + std::to_string(total));
    SetShown(containerCards.get(),
             cards.rares.amount > 0 || cards.epics.amount > 0 || cards.legendary.amount > 0);
    SetShown(containerRareContains.get(), cards.rares.amount > 0);
    Text(labAmountRares, "x" + std::to_string(cards.rares.amount));
    SetShown(containerEpicContains.get(), cards.epics.amount > 0);
    Text(labAmountEpics, "x" + std::to_string(cards.epics.amount));
    SetShown(containerLegendaryContains.get(), cards.legendary.amount > 0);
    Text(labAmountLegendary, "x" + std::to_string(cards.legendary.amount));
    if (fromArena) return;

    Text(labHourToUnlock, HoursText(chestType, currentChest.hours));
    Text(labBuyGems, std::to_string(gemsCost));
    PlayerManager* player = Player();
    // Another chest already counting down blocks a locked one: it then gets the gem button and the
    // other-chest notice in place of the unlock button.
    const bool other = player && player->HasChestSlotOpening();
    const bool locked = chestState == State::Locked;
    const bool opening = chestState == State::Opening;
    const bool counting = opening && !isToOpen;
    // Unlocking is offered in two cases: the countdown has ended, or the chest is locked and no
    // slot is opening. A locked Silver chest with nothing else opening therefore gets both the
    // plain and the video button.
    const bool canUnlock = (opening && isToOpen) || (locked && !other);
    const bool byVideo = chestType == Type::Silver && canUnlock;
    SetShown(containerTimerButtonBuy.get(), (locked && other) || counting);
    SetShown(containerTimer.get(), counting);
    SetShown(containerOtherChest.get(), locked && other);
    SetShown(containerInfoVideo.get(), opening);
    SetShown(buttonUnlock.get(), canUnlock);
    SetShown(buttonUnlockVideo.get(), byVideo);
    SetShown(buttonBuyShop ? buttonBuyShop->gameObject() : nullptr, chestState == State::ToBuy);
    if (engine::GameObject* unlock = buttonUnlock.get()) {
        engine::Vector3 at = unlock->localPosition();
        // The plain button moves aside only when the video button stands next to it; otherwise it
        // returns to the middle, undoing the shift left by an earlier chest.
        unlock->SetLocalPosition({byVideo ? kUnlockAsideX : 0.0f, at.y, 0.0f});
    }
    if (counting && gameObject()->activeInHierarchy()) {
        // SetDesign can run again during a countdown, for instance after a halving video, so the
        // former routine is stopped first; otherwise two would turn the same clock.
        StopRoutine(clock_);
        clock_ = StartRoutine(ClockRoutine());
    }
    const bool videoLeft = opening && chestAd > 0;
    if (UISpriteMOD* video = buttonVideo.get())
        video->spriteName(videoLeft ? "Spr_ButtonYellowSmall" : "Spr_ButtonGreySmall");
    // The video is requested ahead of the press, and only if this chest still has one to use.
    if (videoLeft) {
        GameManager* gm = GameManager::Instance();
        if (gm && gm->adsDirector) gm->adsDirector->PrepareRewardRequest(Structs::VideoType::reduceTime);
    }
}

engine::Routine PanelInfoChest::ClockRoutine() {
    while (gameObject()->activeInHierarchy()) {
        co_await engine::WaitForSeconds(1.0f);
        if (engine::GameObject* clock = clockTime.get())
            engine::DOLocalRotate(clock, clock->localRotation() - 45.0f, 0.2f).SetEase(engine::Ease::OutBack);
    }
}

void PanelInfoChest::UpdateMethod() {
    if (chestState != State::Opening || isToOpen) return;
    const CorvathUtils::TimeSpan t = Left(timeToOpen);
    if (t <= CorvathUtils::TimeSpan::zero()) {
        // Set before closing, so that any further update returns at the first test. The chest is
        // not opened here; it stays in its slot until the unlock button is pressed.
        isToOpen = true;
        OnClose();
        return;
    }
    UpdateGemsCost();
    const std::string left = CorvathUtils::FormatTime(t);
    Text(labTimer, left);
    Text(labHourToUnlock, left);
}

// The delay is measured from now to timeToOpen, so callers store the new end time before calling
// this.
void PanelInfoChest::ScheduleUnlockNotification() const {
    NotificationsManager::CreateNotification(
        NotificationsManager::NOTIFICATION_IDS::CHEST_UNLOCKED, NotificationsManager::kTitle,
        NotificationsManager::LocalizedText("NOTIFICATION_CHEST_UNLOCKED"),
        std::chrono::duration_cast<std::chrono::milliseconds>(timeToOpen - PlayerManager::ServerNow()));
}

void PanelInfoChest::SetupSlotOfTab() const {
    if (PanelMatch* tab = PanelMatch::Instance()) tab->SetupChest(idSlot, true);
}

void PanelInfoChest::ShowNotice(const char* key) const {
    MenuDirector* menu = MenuDirector::Instance();
    if (PanelInfoText* notice = menu ? menu->panelInfoText.get() : nullptr) {
        notice->ShowText(CorvathUtils::GetTextFromSmartLoc(key), {0.0f, 0.0f, 0.0f});
    } else {
        engine::Log::Warning(std::string("PanelInfoChest: no notice panel for ") + key);
    }
}

// Serves two separate presses. On a locked chest it starts the countdown and closes; on one whose
// time is up it opens the chest. Even a chest with 0 hours needs both, the second being possible
// at once.
void PanelInfoChest::OnButtonUnlock() {
    PlayerManager* player = Player();
    if (chestState == State::Locked) {
        chestState = State::Opening;
        const bool freeType = player && *player->ChestSlotAt(idSlot).type == static_cast<int32_t>(Type::Free);
        const DateTime now = PlayerManager::ServerNow();
        // A 3-hour chest unlocked at 12:00 is due at 15:00, by server time. The Free type is read
        // from the profile, not from the popup's copy.
        timeToOpen = freeType ? now + kFreeUnlock : now + std::chrono::hours(currentChest.hours);
        const std::string left = CorvathUtils::FormatTime(Left(timeToOpen));
        Text(labTimer, left);
        Text(labHourToUnlock, left);
        // With no hours to wait there is nothing to announce, as with the walkthrough's Magic
        // chest.
        if (currentChest.hours > 0) ScheduleUnlockNotification();
        if (player) {
            player->SetChestSlotTime(idSlot, timeToOpen);
            PlayerManager::ChestSlotFields fields = player->ChestSlotAt(idSlot);
            *fields.state = static_cast<int32_t>(State::Opening);
            *fields.arena = arena;
            using Part = PlayerManager::ChestSlotPart;
            player->SaveUser(true, {PlayerManager::ChestSlotField(idSlot, Part::state),
                                    PlayerManager::ChestSlotField(idSlot, Part::time),
                                    PlayerManager::ChestSlotField(idSlot, Part::arena)});
        }
        // Comes after the profile has been written, so the tab is set up with the slot already
        // counting down.
        SetupSlotOfTab();
        OnClose();
        return;
    }
    // The popup's copy, the server time and the profile must all agree; if one does not, the press
    // merely closes the popup.
    if (chestState == State::Opening && PlayerManager::ServerNow() >= timeToOpen &&
        StoredState(idSlot) == State::Opening) {
        // The popup's copy empties too, so a second press cannot open the chest again.
        chestState = State::Empty;
        ChestSlot::OpenChestOfSlot(idSlot, chestType, arena, false);
        SetupSlotOfTab();
    }
    OnClose();
}

void PanelInfoChest::OnButtonBuyGems() {
    PlayerManager* player = Player();
    if (!player) return;
    // Only a chest still in its slot is sold, so a second press cannot charge twice.
    if ((chestState != State::Locked && chestState != State::Opening) || StoredState(idSlot) != chestState)
        return;
    // The price is the one last worked out by SetSlotPrice or the countdown. Having exactly that
    // many gems is enough.
    if (player->pGems() < gemsCost) {
        ShowNotice("ShopNoGems");
        return;
    }
    GoodsTransaction change;
    change.reason = "chest opened with gems";
    change.gems = -gemsCost;
    // The callback takes its own copy of the price, so it needs nothing from the panel when it
    // runs.
    const int32_t cost = gemsCost;
    change.analytics = [cost] {
        if (PersistentDataObject* store = PersistentDataObject::instance)
            store->SetInt(PersistentDataObject::INT_PARAMS::productCost, cost);
    };
    // Payment comes before opening. If the transaction is not applied, the chest stays in its slot
    // and the popup stays open.
    if (player->Apply(change) != GoodsResult::Applied) return;
    OpenDirectly(true);
}

// Opens the slot's chest whatever its countdown says, so callers must already have checked the
// slot and paid or earned the opening. Slot, type and arena come from the popup's copy, which has
// to be current. The badges of the other slots are rechecked because an opened chest no longer
// blocks them.
void PanelInfoChest::OpenDirectly(bool withGems) {
    chestState = State::Empty;
    ChestSlot::OpenChestOfSlot(idSlot, chestType, arena, withGems);
    SetupSlotOfTab();
    CheckAllBadges();
    OnClose();
}

void PanelInfoChest::OnBuyShop() {
    PlayerManager* player = Player();
    // ToBuy is the guard against buying twice: it turns Empty after a successful payment, so
    // another press returns here. A failed payment leaves it, and the purchase can be tried again.
    if (!player || chestState != State::ToBuy) return;
    if (player->pGems() < gemsCost) {
        ShowNotice("ShopNoGems");
        return;
    }
    GoodsTransaction change;
    change.reason = "chest bought";
    change.gems = -gemsCost;
    if (player->Apply(change) != GoodsResult::Applied) return;
    chestState = State::Empty;
    if (PanelOpenChest* show = PanelOpenChest::Instance()) show->ShowChest(chestType, arena, false);
    if (AnalyticsManager::instance) AnalyticsManager::instance->BuyChest();
    OnClose();
}

void PanelInfoChest::OnVideo() {
    if (chestAd <= 0) {
        ShowNotice("OnlyOneAd");
        return;
    }
    AdsDirector* ads = Ads();
    if (!ads) return;
    engine::Ref<PanelInfoChest> self(this);
    // The slot is remembered from the moment of the press, since the popup may be set up for
    // another chest before the video ends.
    const int32_t slot = idSlot;
    ads->ShowAd(Structs::VideoType::reduceTime, [self, slot] {
        PanelInfoChest* popup = self.get();
        PlayerManager* player = Player();
        if (!popup || !player) return;
        // The reward lands on the slot as the profile holds it now, not on the copy taken at set-up: the
        // chest may have been opened, bought or halved meanwhile.
        PlayerManager::ChestSlotFields fields = player->ChestSlotAt(slot);
        const DateTime now = PlayerManager::ServerNow();
        if (*fields.state != static_cast<int32_t>(State::Opening) || *fields.ad <= 0 ||
            *fields.timeParsed <= now) {
            engine::Log::Warning(
                "PanelInfoChest: the halving video's slot no longer counts down; nothing changes");
            return;
        }
        // Halving uses whole ticks: 3 hours left become 1 hour 30 minutes, and an odd count such
        // as 7 ticks becomes 3. The result is added to now, not to the old end time.
        const Ticks left = std::chrono::duration_cast<Ticks>(*fields.timeParsed - now);
        const DateTime halved = now + std::chrono::duration_cast<Clock::duration>(Ticks(left.count() / 2));
        // Brings the popup back to the rewarded slot, whatever it showed meanwhile, so the redraw,
        // notification and tab update below all concern the same chest.
        popup->idSlot = slot;
        popup->chestState = State::Opening;
        popup->chestType = static_cast<Type>(*fields.type);
        popup->arena = *fields.arena;
        popup->timeToOpen = halved;
        popup->chestAd = *fields.ad - 1;
        if (UILabelMOD* timer = popup->labTimer.get())
            engine::DOPunchScale(timer->gameObject(), {0.3f, 0.3f, 0.3f}, 0.8f, 8, 1.0f);
        if (engine::GameObject* button = popup->buttonOpenNow.get())
            engine::DOPunchScale(button, {0.3f, 0.3f, 0.3f}, 0.8f, 8, 1.0f);
        player->SetChestSlotTime(slot, halved);
        *fields.ad = popup->chestAd;
        using Part = PlayerManager::ChestSlotPart;
        player->SaveUser(true, {PlayerManager::ChestSlotField(slot, Part::time),
                                PlayerManager::ChestSlotField(slot, Part::ad)});
        // Needs the halved time and the reduced video count in place, as it restarts the clock and
        // turns the video button grey when no video is left.
        popup->SetDesign();
        popup->ScheduleUnlockNotification();
        popup->SetupSlotOfTab();
        engine::AudioSystem::Post("UI_TimeChest_Reduct", popup->gameObject());
    });
}

void PanelInfoChest::OnVideoFullOpen() {
    AdsDirector* ads = Ads();
    if (!ads) return;
    engine::Ref<PanelInfoChest> self(this);
    const int32_t slot = idSlot;
    ads->ShowAd(Structs::VideoType::openSilver, [self, slot] {
        PanelInfoChest* popup = self.get();
        if (!popup) return;
        // As with the halving video, the slot is read again: a chest opened meanwhile is not opened twice.
        const State stored = StoredState(slot);
        // Both waiting states qualify, so the video opens even a chest whose countdown never
        // began. Empty, which is also the answer without a player, stops here.
        if (stored != State::Locked && stored != State::Opening) {
            engine::Log::Warning("PanelInfoChest: the video's chest has left its slot; nothing is opened");
            return;
        }
        // Refreshes type and arena from the profile, because OpenDirectly opens what the popup's
        // copy describes and that may by now be another slot's chest.
        popup->CopySlot(slot);
        popup->OpenDirectly(false);
    });
}

void PanelInfoChest::OnClose() {
    if (AndroidBack* back = AndroidBack::Instance()) back->RemoveAction(this, &PanelInfoChest::OnClose);
    Hide();
}
