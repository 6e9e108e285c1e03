/*
 * Setup copies a slot's record from the profile into the widget, and SetDesign redraws everything
 * from that copy and the server clock. While a chest counts down, UpdateMethod refreshes time and
 * price at each update event and asks for a redraw when the wait ends. OnClick then picks the
 * popup, the opening show or the purchase. The slots depend on one another through the profile: a
 * countdown that starts or ends changes the badges of the others, so these paths go through
 * CheckAllBadges.
 */
#include "rewards/ChestSlot.h"

#include <cstdio>

#include "core/AssetBundleDirector.h"
#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIResources.h"
#include "menu/PanelMatch.h"
#include "rewards/ChestController.h"
#include "rewards/PanelInfoChest.h"
#include "rewards/PanelOpenChest.h"
#include "rewards/ShowParticles.h"
#include "shop/NotificationsManager.h"
#include "tutorial/HandTutorial.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using State = Structs::ChestState;

PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

void Show(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

template <class T>
void Show(const engine::Ref<T>& widget, bool shown) {
    if (T* w = widget.get()) w->gameObject()->SetActive(shown);
}

void Play(const engine::Ref<ShowParticles>& fx, bool on) {
    if (ShowParticles* p = fx.get()) on ? p->Play() : p->Stop();
}

// Zero or negative once the moment has passed, which UpdateMethod takes as ready.
CorvathUtils::TimeSpan Left(ChestSlot::DateTime until) {
    return std::chrono::duration_cast<CorvathUtils::TimeSpan>(until - PlayerManager::ServerNow());
}

// Every slot of the match tab re-applies its badge rule.
void CheckAllBadges() {
    if (PanelMatch* tab = PanelMatch::Instance()) {
        for (const engine::Ref<ChestSlot>& slot : tab->listChestSlots)
            if (slot) slot->CheckTapToUnlock();
    }
}

// The unlock reminder belongs to the one chest counting down: a chest that is ready, opened or bought while
// another slot counts down leaves that chest's reminder pending.
void CancelUnlockReminder(int32_t ownSlot) {
    if (PlayerManager* player = Player()) {
        const ChestSlot::DateTime now = PlayerManager::ServerNow();
        for (int32_t s = 0; s < PlayerManager::kChestSlots; ++s) {
            if (s == ownSlot) continue;
            const PlayerManager::ChestSlotFields other = player->ChestSlotAt(s);
            // An Opening record counts only while its time lies ahead: one due in 10 s keeps the
            // reminder and ends the search, one due 10 s ago is passed over.
            if (*other.state == static_cast<int32_t>(State::Opening) && !(*other.timeParsed < now)) return;
        }
    }
    NotificationsManager::CancelNotification(NotificationsManager::NOTIFICATION_IDS::CHEST_UNLOCKED);
}

}  // namespace

void ChestSlot::RegisterTemplates() {
    for (int type = 0; type < 9; ++type) {
        const auto kind = static_cast<Structs::ChestType>(type);
        char path[40];
        std::snprintf(path, sizeof(path), "ChestSlots/ChestSlot_%02d", type);
        if (engine::Resources::HasTemplate(path)) continue;
        // The type is captured by copy because the builder outlives this pass of the loop.
        engine::Resources::RegisterTemplate(path, [kind](engine::GameObject& root) {
            // A small box with a lid and a lock in the type's colour, under a holder that turns.
            engine::UIAtlas* atlas = engine::UIResources::GetAtlas("Chests");
            const engine::Color tint = ChestController::BodyColor(kind);
            engine::GameObject* turn = engine::GameObject::Create("Turn", &root);
            ui_build::Sprite(turn, "Box", atlas, "ChestBox", 112, 70, 12, {0, -14, 0})->color(tint);
            ui_build::Sprite(turn, "Lid", atlas, "ChestLid", 120, 38, 13, {0, 28, 0})->color(tint);
            ui_build::Sprite(turn, "Lock", atlas, "ChestLock", 22, 26, 14, {0, 6, 0},
                             UIBasicSpriteMOD::Type::Simple);
        });
    }
}

void ChestSlot::OnEnable() {
    // Only an enabled slot gets updates. The wait is measured against the clock rather than
    // counted down, so time spent disabled is not lost.
    EventsManager::OnUpdate.Add(this, &ChestSlot::UpdateMethod);
}

void ChestSlot::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &ChestSlot::UpdateMethod);
}

void ChestSlot::Setup(int32_t slot) {
    idSlot = slot;
    if (PlayerManager* player = Player()) {
        PlayerManager::ChestSlotFields fields = player->ChestSlotAt(slot);
        chestState = static_cast<State>(*fields.state);
        chestType = static_cast<Structs::ChestType>(*fields.type);
        timeToOpen = *fields.timeParsed;
        arena = *fields.arena;
        chestAd = *fields.ad;
    }
    if (HandTutorial* hand = handTutorial.get()) {
        hand->KillAllTween();
        hand->gameObject()->SetActive(false);
    }
    SetDesign();
}

void ChestSlot::SetupOnlyGeo(int32_t slot, bool createGeo) {
    idSlot = slot;
    if (PlayerManager* player = Player())
        chestType = static_cast<Structs::ChestType>(*player->ChestSlotAt(slot).type);
    chestState = State::Empty;
    // Empty is set on the widget only; the profile is not written. The redraw has to come before
    // CreateGeo, because its Empty branch destroys the model.
    SetDesign();
    if (createGeo) CreateGeo();
}

bool ChestSlot::CreateGeo() {
    // An existing model is kept without a look at its type; another type appears only after
    // DestroyGeo, which the Empty redraw calls.
    if (chest) return true;
    engine::GameObject* parent = chestGeo ? chestGeo.get() : gameObject();
    RegisterTemplates();
    auto path = AssetBundleDirector::LoadChestSlot(static_cast<int32_t>(chestType));
    if (!path) return false;
    chest = engine::Resources::Instantiate(*path, parent);
    return static_cast<bool>(chest);
}

void ChestSlot::DestroyGeo() {
    StopBobbing();
    if (engine::GameObject* model = chest.get()) {
        // Ends the tweens on the model first, so none goes on moving an object that is being
        // destroyed.
        engine::DOKill(model);
        engine::GameObject::Destroy(model);
    }
    chest = nullptr;
}

void ChestSlot::UpdateGemsCost() {
    gemsCost = CorvathUtils::CalculateGemCost(Left(timeToOpen));
    if (UILabelMOD* lab = labOpenForGems.get()) lab->text(std::to_string(gemsCost));
}

void ChestSlot::SetDesign() {
    // Starts with the state's parts switched off, so that a branch below only has to turn on its
    // own. The ready flag is also cleared here and set again from the clock.
    isToOpen = false;
    Show(chestLight.get(), false);
    Show(labLock, false);
    Show(labWait, false);
    Show(labOpen, false);
    SetBadge(false);
    Play(particleOpen, false);
    Play(particleOpening, false);
    UpdateGemsCost();
    // Reads gemsCost, so the price must be worked out first. With chestAd 1, a countdown costing 3
    // gems shows the mark and one costing 1 gem does not.
    Show(iconVideo.get(), chestState == State::Opening && chestAd > 0 && gemsCost > 1);

    if (chestState == State::Empty) {
        Show(labEmpty, true);
        Show(timeElements.get(), false);
        if (UISpriteMOD* back = background.get()) back->spriteName("chestBase_lock");
        DestroyGeo();
        return;
    }
    CreateGeo();
    Show(labEmpty, false);
    if (chestState == State::Locked) {
        Show(labLock, true);
        Show(timeElements.get(), false);
        if (UISpriteMOD* back = background.get()) back->spriteName("chestBase_blue");
        StopBobbing();
        CheckTapToUnlock();
        return;
    }
    // A ready chest has no state of its own: it stays Opening and the clock decides. The exact
    // moment counts as ready, matching the zero test in UpdateMethod.
    if (PlayerManager::ServerNow() >= timeToOpen) {
        isToOpen = true;
        Play(particleOpen, true);
        Show(labOpen, true);
        Show(timeElements.get(), false);
        if (UISpriteMOD* back = background.get()) back->spriteName("chestBase_green");
        Show(chestLight.get(), true);
        StopBobbing();
        CancelUnlockReminder(idSlot);
        // A ready chest no longer blocks the unlock of another.
        CheckAllBadges();
        return;
    }
    Play(particleOpening, true);
    Show(labWait, true);
    UpdateGemsCost();
    Show(timeElements.get(), true);
    if (UILabelMOD* lab = labTimeLeft.get()) lab->text(CorvathUtils::FormatTime(Left(timeToOpen)));
    if (UISpriteMOD* back = background.get()) back->spriteName("chestBase_yellow");
    StartBobbing();
    // A running countdown takes the tap invitation away from the Locked slots, so their badges are
    // checked again.
    CheckAllBadges();
}

void ChestSlot::StartBobbing() {
    engine::GameObject* model = chest.get();
    if (!model) return;
    bob_.Kill();
    // An earlier bob may have been killed halfway up; starting from 0 gives the new one its full
    // path.
    model->SetLocalPosition({0.0f, 0.0f, 0.0f});
    bob_ = engine::Tweens::Sequence();
    bob_.Append(engine::DOLocalMoveY(model, kBobHeight, 1.0f).SetEase(engine::Ease::InOutSine));
    bob_.Append(engine::DOLocalMoveY(model, 0.0f, 1.0f).SetEase(engine::Ease::InOutSine));
    // One round rises to 40 in a second and sinks to 0 in the next, so it restarts without a jump.
    bob_.SetLoops(-1, engine::LoopType::Restart);
    bob_.SetTarget(model);
}

void ChestSlot::StopBobbing() {
    bob_.Kill();
}

void ChestSlot::UpdateMethod() {
    if (chestState != State::Opening || isToOpen) return;
    const CorvathUtils::TimeSpan t = Left(timeToOpen);
    if (t <= CorvathUtils::TimeSpan::zero()) {
        isToOpen = true;
        // SetDesign sets isToOpen again from the clock, and the guard at the top then ends the
        // ticking, so the ready look is drawn once.
        SetDesign();
        return;
    }
    if (UILabelMOD* lab = labTimeLeft.get()) lab->text(CorvathUtils::FormatTime(t));
    UpdateGemsCost();
}

void ChestSlot::CheckTapToUnlock() {
    PlayerManager* player = Player();
    SetBadge(chestState == State::Locked && player && !player->HasChestSlotOpening());
}

void ChestSlot::SetBadge(bool shown) {
    engine::GameObject* badge = containerTapUnlock.get();
    if (!badge) return;
    // The resting height is read once, before any bounce. Read again later, it could catch the
    // badge in mid-bounce and the badge would drift upwards.
    if (!badgeHomeKnown_) {
        badgeHome_ = badge->localPosition().y;
        badgeHomeKnown_ = true;
    }
    badgeBounce_.Kill();
    badge->SetActive(shown);
    if (!shown) return;
    engine::Vector3 at = badge->localPosition();
    at.y = badgeHome_;
    badge->SetLocalPosition(at);
    badgeBounce_ = engine::DOLocalMoveY(badge, badgeHome_ + 8.0f, 0.45f)
                       .SetEase(engine::Ease::InOutSine)
                       .SetLoops(-1, engine::LoopType::Yoyo);
}

// Works on the profile alone, so redrawing the widget is left to the caller. The slot is emptied
// and handed to SaveUser before the show starts, so its record no longer offers the chest while
// the cards come out.
void ChestSlot::OpenChestOfSlot(int32_t slot, Structs::ChestType type, int32_t arena, bool withGems) {
    if (PlayerManager* player = Player()) {
        *player->ChestSlotAt(slot).state = static_cast<int32_t>(State::Empty);
        player->SaveUser(true, {PlayerManager::ChestSlotField(slot, PlayerManager::ChestSlotPart::state)});
    }
    CancelUnlockReminder(slot);
    if (PanelOpenChest* show = PanelOpenChest::Instance()) show->ShowChest(type, arena, withGems);
}

void ChestSlot::OnClick() {
    switch (chestState) {
        case State::Empty:
        case State::ToBuy:
            return;
        case State::Locked:
            if (PanelInfoChest* info = PanelInfoChest::OfMenu()) info->Setup(idSlot);
            return;
        case State::Opening:
            break;
    }
    // The clock is asked as well, since a tap can arrive before UpdateMethod has noticed the end
    // of the wait.
    if (isToOpen || PlayerManager::ServerNow() >= timeToOpen) {
        // OpenChestOfSlot does not touch this widget's copy; without this line the redraw below
        // would show the chest as ready again.
        chestState = State::Empty;
        OpenChestOfSlot(idSlot, chestType, arena, false);
        SetDesign();
        CheckAllBadges();
        return;
    }
    // With 4 s left the tap buys; with exactly 5 s it opens the popup.
    if (Left(timeToOpen) < kBuyAtOnce) {
        PurchaseChestWithGems();
        return;
    }
    if (PanelInfoChest* info = PanelInfoChest::OfMenu()) info->Setup(idSlot);
}

void ChestSlot::PurchaseChestWithGems() {
    // A chest whose wait is over is refused here, so no gems are spent on one that OnClick opens
    // without them.
    const bool counting = chestState == State::Opening && PlayerManager::ServerNow() < timeToOpen;
    if (chestState != State::Locked && !counting) return;
    if (PanelInfoChest* info = PanelInfoChest::OfMenu()) info->PurchaseWithGemsDirectly(idSlot);
}
