/*
 * Shows one bubble beside its target until a press or a tap on the target closes it. SetMessage
 * stores text, target and close mode, then runs Setup, where each step feeds the next: the text
 * sets the size, the target's screen position sets the side and pivot, these set the on-screen
 * correction, and the corrected position sets the pointer. The container is a child of the target
 * while shown and returns under this object on closing. While enabled, the bubble listens to the
 * frame tick, CloseBubble and, where the menu exists, page centring.
 */
#include "ui/BubbleInfo.h"

#include <algorithm>

#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/SplashDirector.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "menu/MenuDirector.h"
#include "menu/PanelMenu.h"
#include "menu/PanelScreens.h"
#include "tutorial/TutorialGameDirector.h"
#include "ui/BubbleInfoClose.h"
#include "ui/SceneUICamera.h"
#include "ui/UICenterOnChildMOD.h"

namespace {

// The pivot lies on the side that carries the pointer, so the bubble extends away from the target:
// with Top it hangs below the anchor point.
engine::UIPivot PivotFor(BubbleInfo::Pointers side) {
    switch (side) {
        case BubbleInfo::Pointers::up:
            return engine::UIPivot::Top;
        case BubbleInfo::Pointers::down:
            return engine::UIPivot::Bottom;
        case BubbleInfo::Pointers::left:
            return engine::UIPivot::Left;
        case BubbleInfo::Pointers::right:
            return engine::UIPivot::Right;
    }
    return engine::UIPivot::Top;
}

uint64_t PressCount() {
    engine::UISystem* ui = engine::UISystem::Get();
    // Without a UI system the count stays 0, so DoUpdate sees no change and closes nothing.
    return ui ? ui->pointerPressCount() : 0;
}

}  // namespace

BubbleInfo::BubbleInfo() {
    // OnPageCentred invokes Setup by this name, so the two strings must match.
    DefineOperation("Setup", [this] { Setup(); });
}

void BubbleInfo::Awake() {
    TakeSceneRoot();
    // The margin is measured once, before FitContainerToText changes any height. A template bubble
    // 120 high with a label 80 high gives 40.
    if (labInfo && bubble) textMargin_ = std::max(0, bubble->height() - labInfo->height());
}

// Runs once, from Awake. In any other scene, or when the owner is not there yet, uiRoot keeps its
// earlier value; if that is null, HalfScreen uses a factor of 1.
void BubbleInfo::TakeSceneRoot() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    const std::string name = scene ? scene->name() : std::string();
    GameManager* gm = GameManager::Instance();
    if (name == SceneUICamera::kMenuScene) {
        if (MenuDirector* menu = MenuDirector::Instance()) uiRoot = menu->rootMenu;
    } else if (name == SceneUICamera::kLoadingScene) {
        if (gm && gm->splashDirector) uiRoot = gm->splashDirector->mRoot;
    } else if (name == SceneUICamera::kTutorialScene) {
        if (gm && gm->tutorialGameDirector) uiRoot = gm->tutorialGameDirector->rootTutorial;
    }
}

void BubbleInfo::OnEnable() {
    isEnabled = true;
    EventsManager::OnUpdate.Add(this, &BubbleInfo::DoUpdate);
    CloseBubble.Add(this, &BubbleInfo::OnCloseBubble);
    MenuDirector* menu = MenuDirector::Instance();
    PanelMenu* panelMenu = menu ? menu->panelMenu.get() : nullptr;
    PanelScreens* screens = panelMenu ? panelMenu->panelScreens.get() : nullptr;
    // Remembered so that OnDisable unsubscribes from the same object even if the menu's panels
    // have changed by then.
    centring_ = screens ? screens->centerChild.get() : nullptr;
    if (centring_) centring_->onCenter.Add(this, &BubbleInfo::OnPageCentred);
}

void BubbleInfo::OnDisable() {
    isEnabled = false;
    EventsManager::OnUpdate.Remove(this, &BubbleInfo::DoUpdate);
    CloseBubble.Remove(this, &BubbleInfo::OnCloseBubble);
    if (centring_) centring_->onCenter.Remove(this, &BubbleInfo::OnPageCentred);
    centring_ = nullptr;
}

void BubbleInfo::SetMessage(const std::string& msg, engine::GameObject* newTarget, bool byTarget) {
    gameObject()->SetActive(true);
    textInfo = msg;
    target = newTarget;
    closeByTarget_ = byTarget;
    // Last, because Setup reads the text, target and close mode stored above.
    Setup();
}

void BubbleInfo::Setup() {
    if (!target || !bubbleContainer) return;
    if (labInfo) labInfo->text(textInfo);
    FitContainerToText();
    // The side must be known before the contents are activated, since only the pointer sprite of
    // that side is switched on.
    DecidePointer();
    SetContentsActive(true);
    // Cleared before placing, because PlaceContainer sets it again when the target is off screen.
    hide = false;
    if (PlaceContainer()) PlacePointer();
    // The check keeps a target that is shown again from getting a second marker.
    if (closeByTarget_ && !target->GetComponent<BubbleInfoClose>()) target->AddComponent<BubbleInfoClose>();
    // Presses up to now are counted as seen; otherwise the press that opened the bubble could
    // close it on the next tick.
    pressesSeen_ = PressCount();
    Show(0.0f);
}

void BubbleInfo::FitContainerToText() {
    // The bubble grows with its text: the label's printed height plus the template's margins.
    if (!labInfo || !bubble) return;
    labInfo->overflowMethod(engine::UILabel::Overflow::ResizeHeight);
    const int textHeight = static_cast<int>(std::ceil(labInfo->printedSize().y));
    // With a margin of 40, a text 130 high gives a bubble of 170, unless the sprite's minimum
    // height is larger.
    const int height = std::max(bubble->minHeight(), textHeight + textMargin_);
    bubbleContainer->height(height);
    bubble->height(height);
}

engine::Vector2 BubbleInfo::HalfScreen(const engine::UIRoot* root) {
    const engine::Engine* e = engine::Engine::Current();
    const int w = e ? e->screenWidth() : 0;
    const int h = e ? e->screenHeight() : 0;
    const float k = root ? root->pixelSizeAdjustment() : 1.0f;
    // Halved as integers before scaling, so a width of 1081 pixels counts as 540.
    return {k * static_cast<float>(w / 2), k * static_cast<float>(h / 2)};
}

BubbleInfo::Pointers BubbleInfo::PointerFor(float u, float v) {
    // The comparisons are strict, so exactly 0.6 or 0.4 belongs to the middle band, where u = 0.5
    // gives right: the bubble then sits left of the target.
    if (v > kUpperBand) return Pointers::up;
    if (v < kLowerBand) return Pointers::down;
    return u < 0.5f ? Pointers::left : Pointers::right;
}

void BubbleInfo::DecidePointer() {
    // The target is measured in this object's space, with the screen's centre taken as the origin.
    // With a half height of 960, a local y of 500 gives v = 1460 / 1920 = 0.76, so the pointer
    // goes up.
    const engine::Vector3 local = gameObject()->InverseTransformPoint(target->position());
    const engine::Vector2 half = HalfScreen(uiRoot.get());
    const float u = engine::Mathf::InverseLerp(-half.x, half.x, local.x);
    const float v = engine::Mathf::InverseLerp(-half.y, half.y, local.y);
    pointer = PointerFor(u, v);
    bubbleContainer->pivot(PivotFor(pointer));
    bubbleContainer->UpdateAnchors();
}

engine::UISprite* BubbleInfo::PointerSprite(Pointers side) const {
    switch (side) {
        case Pointers::up:
            return pointerUp.get();
        case Pointers::down:
            return pointerDown.get();
        case Pointers::left:
            return pointerLeft.get();
        case Pointers::right:
            return pointerRight.get();
    }
    return nullptr;
}

void BubbleInfo::SetContentsActive(bool active) {
    if (bubbleContainer) bubbleContainer->gameObject()->SetActive(active);
    if (bubble) bubble->gameObject()->SetActive(active);
    for (Pointers side : {Pointers::up, Pointers::down, Pointers::left, Pointers::right}) {
        if (engine::UISprite* s = PointerSprite(side)) s->gameObject()->SetActive(active && side == pointer);
    }
    // Past this point bubbleContainer is used unchecked; the only call with true is in Setup,
    // which has already tested it.
    if (!active) return;
    bubbleContainer->UpdateAnchors();
    if (bubble) bubble->UpdateAnchors();
    if (engine::UISprite* s = PointerSprite(pointer)) s->UpdateAnchors();
}

// Only the contents are switched off. This object stays enabled, so OnPageCentred is still
// subscribed and can run Setup again.
void BubbleInfo::ActiveHideProtocol() {
    SetContentsActive(false);
    hide = true;
}

engine::Vector2 BubbleInfo::KeepOnScreen(Pointers side, engine::Vector2 anchor, engine::Vector2 offset,
                                         engine::Vector2 size, engine::Vector2 half) {
    // The container's edges follow from the pivot: it lies on the pointer side and is centred
    // along the other axis. Example: side up, anchor (480, 300), offset (0, -50), size (400, 200)
    // and half (540, 960) put the right edge at 680, which is 140 too far, so the offset becomes
    // (-140, -50).
    const float x = anchor.x, y = anchor.y, w = size.x, h = size.y;
    const float right = side == Pointers::left ? x + w : side == Pointers::right ? x : x + w / 2;
    const float left = side == Pointers::left ? x : side == Pointers::right ? x - w : x - w / 2;
    const float top = side == Pointers::up ? y : side == Pointers::down ? y + h : y + h / 2;
    const float bottom = side == Pointers::up ? y - h : side == Pointers::down ? y : y - h / 2;
    if (right >= half.x && side != Pointers::right) offset.x -= right - half.x;
    // The sum is zero or negative here, so subtracting it moves the container right: a left edge
    // at -700 with a half width of 540 adds 160.
    if (left <= -half.x && side != Pointers::left) offset.x -= half.x + left;
    if (top >= half.y && side != Pointers::up) offset.y -= top - half.y;
    if (bottom <= -half.y && side != Pointers::down) offset.y -= half.y + bottom;
    return offset;
}

bool BubbleInfo::PlaceContainer() {
    engine::GameObject* container = bubbleContainer->gameObject();
    // As a child of the target the container follows it when a page scrolls, and its local
    // position is the offset from the target.
    container->SetParent(target.get(), true);
    engine::Vector3 p = container->localPosition();
    container->SetLocalPosition({p.x, p.y, kContainerZ});

    engine::Vector2 offset;
    // Depths are stacked above the target's own: container, background, pointer, then text. A
    // target without a widget has no known size, so depths stay unchanged and the offset starts at
    // zero.
    if (const auto* widget = target->GetComponent<engine::UIWidget>()) {
        const int depth = widget->depth();
        bubbleContainer->depth(depth + 10);
        if (bubble) bubble->depth(depth + 11);
        for (Pointers side : {Pointers::up, Pointers::down, Pointers::left, Pointers::right}) {
            if (engine::UISprite* s = PointerSprite(side)) s->depth(depth + 12);
        }
        if (labInfo) labInfo->depth(depth + 13);
        const float wt = static_cast<float>(widget->width()), ht = static_cast<float>(widget->height());
        // Moves from the target's centre to the edge the bubble faces; a target 100 high with the
        // pointer up gives an offset of -50 in y.
        switch (pointer) {
            case Pointers::up:
                offset.y -= ht / 2;
                break;
            case Pointers::down:
                offset.y += ht / 2;
                break;
            case Pointers::left:
                offset.x += wt / 2;
                break;
            case Pointers::right:
                offset.x -= wt / 2;
                break;
        }
    }

    // The target's place in its panel: its local position and its ancestors' up to the first panel.
    engine::Vector2 inPanel;
    for (const engine::GameObject* g = target.get(); g; g = g->parent()) {
        inPanel = inPanel + g->localPosition().xy();
        // Tested after the addition, so the panel's own position is included in the sum.
        if (g->GetComponent<engine::UIPanel>()) break;
    }
    const engine::Vector2 anchor = inPanel + offset;
    const engine::Vector2 half = HalfScreen(uiRoot.get());
    // The facing edge decides, not the target's centre. Returning here also tells Setup to skip
    // the pointer.
    if (anchor.x > half.x || anchor.x < -half.x || anchor.y > half.y || anchor.y < -half.y) {
        ActiveHideProtocol();
        return false;
    }
    offset = KeepOnScreen(pointer, anchor, offset, bubbleContainer->localSize(), half);
    container->SetLocalPosition({offset.x, offset.y, 0.0f});
    return true;
}

void BubbleInfo::PlacePointer() {
    engine::UISprite* sprite = PointerSprite(pointer);
    if (!sprite || !bubble) return;
    // The target is the container's parent, so it sits at the origin of the container's local space.
    const engine::Vector3 at = bubbleContainer->gameObject()->localPosition();
    const engine::Vector2 size = bubbleContainer->localSize();
    const bool alongX = pointer == Pointers::up || pointer == Pointers::down;
    const float centre = alongX ? at.x : at.y;
    const float extent = alongX ? size.x : size.y;
    // Finds where the target's origin falls along the container's side. In the KeepOnScreen
    // example the container's centre is at -140 and its side spans -340 to 60, so t = 0.85; on a
    // bubble 400 wide that is x = 140, back over the target. The clamp keeps the pointer off the
    // corners.
    const float t = std::clamp(engine::Mathf::InverseLerp(centre - extent / 2, centre + extent / 2, 0.0f),
                               kPointerMin, kPointerMax);
    const float wb = static_cast<float>(bubble->width()), hb = static_cast<float>(bubble->height());
    const float lx = engine::Mathf::Lerp(-wb / 2, wb / 2, t), ly = engine::Mathf::Lerp(-hb / 2, hb / 2, t);
    switch (pointer) {
        case Pointers::up:
            sprite->gameObject()->SetLocalPosition({lx, hb / 2, 0.0f});
            break;
        case Pointers::down:
            sprite->gameObject()->SetLocalPosition({lx, -hb / 2, 0.0f});
            break;
        case Pointers::left:
            sprite->gameObject()->SetLocalPosition({-wb / 2, ly, 0.0f});
            break;
        case Pointers::right:
            sprite->gameObject()->SetLocalPosition({wb / 2, ly, 0.0f});
            break;
    }
}

void BubbleInfo::ButtonClose() {
    if (bubbleContainer) {
        engine::GameObject* container = bubbleContainer->gameObject();
        // Taken back before hiding; left under the target, the container would share its fate and
        // be missing when the bubble is reused.
        container->SetParent(gameObject(), true);
        const engine::Vector3 p = container->localPosition();
        container->SetLocalPosition({p.x, p.y, kContainerZ});
    }
    SetContentsActive(false);
    Hide();
}

engine::Routine BubbleInfo::WaitShow() {
    if (bubbleContainer) bubbleContainer->gameObject()->SetParent(gameObject(), true);
    co_await engine::WaitForEndOfFrame();
    Show(0.0f);
}

void BubbleInfo::NotifyCloseBubble(int id) {
    if (!CloseBubble.empty()) CloseBubble.Raise(id);
}

void BubbleInfo::DoUpdate() {
    const uint64_t presses = PressCount();
    if (presses == pressesSeen_) return;
    // Recorded in both modes, and several presses between two ticks count as one change.
    pressesSeen_ = presses;
    if (!closeByTarget_) ButtonClose();
}

void BubbleInfo::OnCloseBubble(int id) {
    // The event reaches every enabled bubble, so each compares the identity with its own target.
    if (!target || target->GetInstanceID() != id) return;
    // The marker goes with the bubble, so later taps on the target raise no further close events.
    if (auto* marker = target->GetComponent<BubbleInfoClose>()) engine::GameObject::Destroy(marker);
    ButtonClose();
}

void BubbleInfo::OnPageCentred(engine::GameObject* /*page*/) {
    // Only a bubble hidden off screen is set up again, after a delay of half a second.
    if (hide) Invoke("Setup", kRetryDelay);
}
