// One of the match tab's four chest slots: a copy of the slot record of the profile, drawn as Empty,
// Locked, counting down or ready. One chest counts down at a time; a Locked slot shows a badge inviting a
// tap only while no chest counts down. A tap opens the chest info popup, opens a ready chest, or buys a
// chest whose last seconds are running. Every time is read on the game's copy of the server clock.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

class ShowParticles;
class UILabelMOD;
class UISpriteMOD;
class HandTutorial;

class ChestSlot : public engine::Component {
  public:
    using DateTime = std::chrono::system_clock::time_point;

    // Below this wait a tap buys the chest at once (for 1 gem) instead of opening the popup.
    static constexpr std::chrono::seconds kBuyAtOnce{5};
    // The bobbing of a counting-down chest: up this far in a second, and back.
    static constexpr float kBobHeight = 40.0f;

    // The slot widget for slot `slot`, under parent at `at`, its widgets from `depth` on.
    static ChestSlot* Build(engine::GameObject* parent, int32_t slot, engine::Vector3 at, int depth);
    // Registers the placeholder slot model of every chest type (those not registered yet).
    static void RegisterTemplates();

    int32_t idSlot = 0;
    Structs::ChestState chestState = Structs::ChestState::Empty;
    Structs::ChestType chestType = Structs::ChestType::Free;
    DateTime timeToOpen{};
    int32_t arena = 0;
    int32_t chestAd = 0;
    bool isToOpen = false;
    int32_t gemsCost = 0;

    engine::Ref<engine::GameObject> chest;
    engine::Ref<engine::GameObject> chestGeo;
    engine::Ref<UISpriteMOD> background;
    engine::Ref<UILabelMOD> labEmpty;
    engine::Ref<UILabelMOD> labLock;
    engine::Ref<UILabelMOD> labWait;
    engine::Ref<UILabelMOD> labOpen;
    engine::Ref<UILabelMOD> labOpenForGems;
    engine::Ref<engine::GameObject> timeElements;
    engine::Ref<UILabelMOD> labTimeLeft;
    engine::Ref<engine::GameObject> iconVideo;
    engine::Ref<engine::GameObject> chestLight;
    engine::Ref<ShowParticles> particleOpen;
    engine::Ref<ShowParticles> particleOpening;
    engine::Ref<engine::GameObject> containerTapUnlock;
    engine::Ref<HandTutorial> handTutorial;
    engine::Ref<ShowParticles> fxDestroyChest;

    // Copies slot idSlot of the profile, hides the hint hand and redraws.
    void Setup(int32_t slot);
    // Shows the slot Empty while keeping the profile's chest type; with createGeo, makes the model when
    // there is none (a chest about to fly in).
    void SetupOnlyGeo(int32_t slot, bool createGeo);
    void SetDesign();
    void UpdateGemsCost();
    // The badge: on a Locked slot while no slot counts down.
    void CheckTapToUnlock();
    void OnClick();
    // Empties slot idSlot of the profile (only its state field is saved), cancels the unlock reminder and
    // starts the opening show of that chest.
    static void OpenChestOfSlot(int32_t slot, Structs::ChestType type, int32_t arena, bool withGems);
    // The buy-now control: a Locked chest, or one still counting down, is bought through the chest info
    // popup without showing it.
    void PurchaseChestWithGems();
    // Makes the model of the slot's chest type under chestGeo when there is none; true when one exists.
    bool CreateGeo();
    void DestroyGeo();

    void OnEnable() override;
    void OnDisable() override;

  private:
    void UpdateMethod();
    void StartBobbing();
    void StopBobbing();
    void SetBadge(bool shown);

    engine::Sequence bob_;
    engine::Tween badgeBounce_;
    float badgeHome_ = 0.0f;
    bool badgeHomeKnown_ = false;
};
