/*
 * Runs the free chest's cycle: a wait counts down, the chest becomes ready, and a tap opens it and
 * starts the next wait. The player's freeChestDateTime decides the state, and isToOpen mirrors it
 * for the drawing and the tap. Setup reads it first, DoUpdate turns the flag on when the time runs
 * out, and OnClick turns it off. SetDesign must follow each change of the flag.
 */
#include "rewards/FreeChest.h"

#include <chrono>

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/PlayerManager.h"
#include "engine/Log.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIWidget.h"
#include "pitch/FXBarFull.h"
#include "rewards/PanelOpenChest.h"
#include "rewards/TimedRewards.h"
#include "shop/NotificationsManager.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

}  // namespace

void FreeChest::OnEnable() {
    // Subscribed only while enabled. Time passed while disabled is not lost, because the countdown
    // is worked out from the stored date and not added up.
    EventsManager::OnUpdate.Add(this, &FreeChest::DoUpdate);
}

void FreeChest::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &FreeChest::DoUpdate);
}

void FreeChest::Setup() {
    PlayerManager* player = Player();
    if (!player) return;
    // The due moment itself already counts as ready, which matches the test for zero time left in
    // DoUpdate.
    isToOpen = PlayerManager::ServerNow() >= player->freeChestDateTime;
    SetDesign();
}

void FreeChest::SetDesign() {
    if (labOpen) labOpen->SetActive(isToOpen);
    if (timeElements) timeElements->SetActive(!isToOpen);
    if (background) background->spriteName(isToOpen ? "Spr_BaseOpenChest" : "Spr_BaseChestGrey");
    if (chest1) chest1->spriteName(isToOpen ? "FreeChest1On" : "FreeChest1OFF");
    if (chest2) chest2->spriteName(isToOpen ? "FreeChest2On" : "FreeChest2OFF");
    timed_rewards::SetGlow(fxBarFull.get(), isToOpen);
}

void FreeChest::DoUpdate() {
    // A ready chest has nothing to count, so the sprites are redrawn once at the change and not on
    // each update.
    if (isToOpen) return;
    PlayerManager* player = Player();
    if (!player) return;
    const auto left = timed_rewards::TimeLeft(player->freeChestDateTime);
    if (left <= CorvathUtils::TimeSpan::zero()) {
        isToOpen = true;
        SetDesign();
    } else if (labTimeChest) {
        labTimeChest->text(CorvathUtils::FormatTime(left));
    }
}

void FreeChest::OnClick() {
    PlayerManager* player = Player();
    if (!isToOpen || !player) return;
    // The new wait runs from the tap, not from the old due time, so a chest opened late still
    // brings a full wait.
    player->freeChestDateTime = PlayerManager::ServerNow() + kWait;
    // The date is kept twice, as a time for the countdown and as text for the save, so both must
    // change together.
    player->freechesttime = GameVersionManager::FormatTime(player->freeChestDateTime);
    player->SaveUser(true, {PlayerManager::UserFields::freechesttime});
    // Cleared before the chest show starts, so another tap stops at the check above.
    isToOpen = false;
    SetDesign();
    if (PanelOpenChest* show = PanelOpenChest::Instance()) {
        show->ShowChest(Structs::ChestType::Free, player->pStadium(), false);
    } else {
        engine::Log::Error("FreeChest: no chest show for the free chest");
    }
    const auto left =
        std::chrono::floor<std::chrono::seconds>(timed_rewards::TimeLeft(player->freeChestDateTime));
    NotificationsManager::CreateNotification(
        NotificationsManager::NOTIFICATION_IDS::FREE_CHEST, NotificationsManager::kTitle,
        NotificationsManager::LocalizedText("NOTIFICATION_FREE_CHEST"), left);
}

// Builds the tile with its grey sprites but does not read the player; Setup does that and gives
// the tile its real state.
FreeChest* FreeChest::Create(engine::GameObject* parent) {
    using SpriteType = UIBasicSpriteMOD::Type;
    engine::UIAtlas* atlas = engine::UIResources::GetAtlas("TimedChests");
    auto* go = engine::GameObject::Create("FreeChest", parent);
    auto* chest = go->AddComponent<FreeChest>();
    auto* widget = go->AddComponent<engine::UIWidget>();
    widget->SetDimensions(300, 150);
    chest->widget = widget;
    chest->background = ui_build::Sprite(go, "Background", atlas, "Spr_BaseChestGrey", 300, 150, 2);
    chest->chest1 =
        ui_build::Sprite(go, "Chest1", atlas, "FreeChest1OFF", 84, 70, 4, {-80, 6, 0}, SpriteType::Simple);
    chest->chest2 =
        ui_build::Sprite(go, "Chest2", atlas, "FreeChest2OFF", 84, 30, 5, {-80, 46, 0}, SpriteType::Simple);
    UILabelMOD* title = ui_build::Label(go, "Title", 170, 40, 26, 4, {55, 38, 0});
    title->text(CorvathUtils::GetTextFromSmartLoc("MainMenuFreeChest"));
    UILabelMOD* open =
        ui_build::Label(go, "Open", 170, 44, 30, 4, {55, -22, 0}, engine::Color::FromBytes(255, 226, 90));
    open->text(CorvathUtils::GetTextFromSmartLoc("MainMenuOpen"));
    chest->labOpen = open->gameObject();
    auto* time = engine::GameObject::Create("Time", go);
    // The countdown takes the same spot as the open label. SetDesign shows one and hides the
    // other, so they do not overlap.
    time->SetLocalPosition({55, -22, 0});
    chest->timeElements = time;
    chest->labTimeChest = ui_build::Label(time, "LabTime", 170, 40, 26, 4);
    chest->fxBarFull = timed_rewards::AddGlowBar(go, atlas, "ChestGlowBar", 300, -62.0f);
    go->AddComponent<engine::UIBoxCollider>();
    // The click handler tests this reference, so a tap after the chest is destroyed is ignored.
    engine::Ref<FreeChest> self(chest);
    engine::UIEventListener::Get(go)->onClick = [self](engine::GameObject*) {
        if (self) self->OnClick();
    };
    return chest;
}
