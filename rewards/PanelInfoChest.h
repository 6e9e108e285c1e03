// The chest info popup: a chest's name, picture, coins and cards (with the rare, epic and legendary
// guarantees) from the chest table, and the unlock time or countdown. For a chest of one of the four slots
// it starts the unlock, sells the rest of the wait for gems, halves the wait once by a rewarded video and
// opens a Silver chest by a video; for a chest of the shop it sells the chest for its price; from the arena
// screens it only shows what a chest holds at a stadium or season division. The menu holds one popup, the
// arena screen another.
#pragma once

#include <chrono>
#include <cstdint>

#include "core/PanelTransitions.h"
#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "rewards/ChestsManager.h"

class ChestInfo;
class UILabelMOD;
class UISpriteMOD;

class PanelInfoChest : public PanelTransitions {
  public:
    using DateTime = std::chrono::system_clock::time_point;

    // The free chest's unlock time.
    static constexpr std::chrono::seconds kFreeUnlock{5};
    // buttonUnlock moves aside when the open-by-video button is shown.
    static constexpr float kUnlockAsideX = -120.0f;

    // The whole popup under parent, hidden, its panel at `depth`.
    static PanelInfoChest* Build(engine::GameObject* parent, int depth);
    // The menu's popup (the slots' and the shop's); null without a menu.
    [[nodiscard]] static PanelInfoChest* OfMenu();

    int32_t idSlot = 0;
    Structs::ChestState chestState = Structs::ChestState::Empty;
    Structs::ChestType chestType = Structs::ChestType::Free;
    DateTime timeToOpen{};
    int32_t arena = 0;
    int32_t chestAd = 0;
    bool isToOpen = false;
    int32_t gemsCost = 0;
    ChestsManager::Chest currentChest;
    bool fromArena = false;

    engine::Ref<UILabelMOD> labArena;
    engine::Ref<UILabelMOD> labChest;
    engine::Ref<UILabelMOD> labCoins;
    engine::Ref<UILabelMOD> labCards;
    engine::Ref<engine::GameObject> containerCards;
    engine::Ref<engine::GameObject> containerRareContains;
    engine::Ref<UILabelMOD> labAmountRares;
    engine::Ref<engine::GameObject> containerEpicContains;
    engine::Ref<UILabelMOD> labAmountEpics;
    engine::Ref<engine::GameObject> containerLegendaryContains;
    engine::Ref<UILabelMOD> labAmountLegendary;
    engine::Ref<engine::GameObject> containerInfoVideo;
    engine::Ref<UILabelMOD> labTimer;
    engine::Ref<UILabelMOD> labGems;
    engine::Ref<UILabelMOD> labBuyGems;
    engine::Ref<UILabelMOD> labHourToUnlock;
    engine::Ref<engine::GameObject> containerTimerButtonBuy;
    engine::Ref<engine::GameObject> containerTimer;
    engine::Ref<engine::GameObject> containerOtherChest;
    engine::Ref<engine::GameObject> buttonUnlock;
    engine::Ref<engine::GameObject> buttonUnlockVideo;
    engine::Ref<UISpriteMOD> buttonBuyShop;
    engine::Ref<engine::GameObject> clockTime;
    engine::Ref<UISpriteMOD> buttonVideo;
    engine::Ref<engine::GameObject> buttonOpenNow;
    engine::Ref<ChestInfo> chestInfo;

    // Slot mode: the chest of slot idSlot.
    void Setup(int32_t slot);
    // Shop mode: a chest of that type for the player's stadium, sold for gemsCost.
    void SetupFromShop(Structs::ChestType type, int32_t price);
    // Read-only: the chest at stadium id, or at season division id for the Season chest.
    void SetupFromArena(int32_t id, Structs::ChestType chest);
    // Buys the chest of a slot for its price without showing the popup.
    void PurchaseWithGemsDirectly(int32_t slot);

    void OnButtonUnlock();
    void OnButtonBuyGems();
    void OnBuyShop();
    // Halves the wait once by a rewarded video.
    void OnVideo();
    // Opens a Silver chest by a rewarded video.
    void OnVideoFullOpen();
    void OnClose();

    void UpdateGemsCost();
    void SetDesign();
    void ShowChestInfo();
    void OpenDirectly(bool withGems);

    // The unlock time before the unlock: the hours with "H", or "5S" for a Free chest.
    [[nodiscard]] static std::string HoursText(Structs::ChestType type, int32_t hours);

    void OnEnable() override;
    void OnDisable() override;

  private:
    // The slot record of the profile into the popup, and the chest row with the Magic chest's rule.
    void CopySlot(int32_t slot);
    [[nodiscard]] const ChestsManager::Chest* TableEntry(Structs::ChestType type) const;
    void SetSlotPrice();
    void UpdateMethod();
    void ScheduleUnlockNotification() const;
    void SetupSlotOfTab() const;
    void ShowNotice(const char* key) const;
    engine::Routine ClockRoutine();

    engine::RoutineHandle clock_;
};
