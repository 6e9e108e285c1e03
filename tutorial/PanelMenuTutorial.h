// The overlay laid over the menu during the walkthrough: a full-screen collider that takes every tap, the
// hint hand tapping one spot, a spotlight on it, and the one hotspot there that can be tapped. Each
// hotspot's handler reports its progress step, does on the menu what the hint showed and advances the
// walkthrough. It also carries the walkthrough's coach dialog and the press of Play for the first match.
#pragma once

#include <cstdint>
#include <vector>

#include "core/PanelTransitions.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class UIWidget;
}  // namespace engine
class DialogTutorial;
class HandTutorial;

class PanelMenuTutorial : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelMenuTutorial";
    static constexpr const char* kCoachPicture = "TutorialEngi";
    static constexpr int kDepth = 47;
    // Hotspot 13 is a position only (the match tab's hand on finishing); 14 is Play, shown when the
    // walkthrough is back at its first phase without a match.
    static constexpr int kHotspotFinish = 13;
    static constexpr int kHotspotPlay = 14;
    static constexpr int kHotspots = 15;

    engine::Ref<engine::GameObject> fullCollider;
    engine::Ref<engine::UIWidget> tutorialCircle;
    // What the spotlight is placed by; taken from the overlay's parent when unset.
    engine::Ref<engine::GameObject> UICamera;
    engine::Ref<DialogTutorial> dialogTutorial;
    std::vector<engine::Ref<engine::GameObject>> listPosTapFreeChest;
    std::vector<engine::Ref<engine::GameObject>> listTaps;
    engine::Ref<HandTutorial> handTutorial;

    // The overlay, made on first use under the menu panel's parent; null when it cannot be made.
    [[nodiscard]] static PanelMenuTutorial* Instance();
    [[nodiscard]] static bool isValid();
    static void Register();

    void Awake() override;
    void OnDestroy() override;

    void Setup();
    void SetupFinish();
    void DisableTaps();
    // The hint of a phase: the hand taps hotspot id after `delay`, the spot lights up and only it takes a
    // tap.
    void SetTapHand(int id, float delay);
    // The home match tab's own hand at hotspot position id; the menu is released.
    void SetTapHandPlayMatch(int id);

    // The handlers of the hotspots (first deck card family and fifth deck card family) and of the dialog.
    void TapFreeChest();
    void TapUnlockFreeChest();
    void TapOpenFreeChest();
    void TapShowDeck();
    void TapCloseDialogShowDeck();
    void TapCardPortero();
    void TapUpgradeCardPortero();
    void TapUpgradePortero();
    void TapCloseUpgradePortero();
    void TapCardVarnholt();
    void TapUpgradeCardVarnholt();
    void TapUpgradeVarnholt();
    void TapCloseUpgradeVarnholt();
    void TapShowMain();
    // Presses Play for the first match (called by code; hotspot 14 after a match that did not start).
    void TapPlayMatch();

    // The hotspot that takes a tap now, or -1.
    [[nodiscard]] int activeHotspot() const;
    [[nodiscard]] float circleScale() const { return circleScale_; }

  private:
    static void Build(engine::GameObject& root);
    // What every tap handler but the dialog's does after its step: hotspots off, hand and spotlight away.
    void CommonTap();
    void ShowCircle(engine::GameObject* at);
    void HideCircle();
    void SetCircleScale(float scale);
    void Advance(float seconds, bool withSave);

    float circleScale_ = 0.01f;
    engine::Tween circleMove_;
    engine::Tween circleScaleTween_;
};
