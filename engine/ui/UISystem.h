// The UI module of the engine: keeps widgets' anchors and geometry up to date, builds the draw list
// for the window, and turns the one pointer into events (press, release, click, drag, hover) on the
// topmost widget with a collider. Created on demand by the first UI root.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Texture2D.h"

namespace engine {

class UIRoot;
class UIWidget;
class UIPanel;

// A batch of quads with one texture, in window pixels (origin top-left, y down).
struct UIDrawCall {
    const Texture2D* texture = nullptr;
    std::vector<Vector2> positions;
    std::vector<Vector2> uvs;  // v = 0 at the bottom of the texture
    std::vector<Color> colors;
    bool clipped = false;
    Rect clip;  // window pixels
};

enum class UIKey { Backspace, Return, Escape };

class UISystem : public EngineSystem {
  public:
    // The UI system of the current engine, added when it has none; null without an engine.
    static UISystem* Get();

    void Update(float dt) override;
    void LateUpdate(float dt) override;
    void EndOfFrame() override;

    void AddRoot(UIRoot* root);
    void RemoveRoot(UIRoot* root);
    [[nodiscard]] const std::vector<UIRoot*>& roots() const { return roots_; }

    // Every visible widget of every root in drawing order (panel sorting order and depth, widget depth,
    // hierarchy order).
    [[nodiscard]] std::vector<UIWidget*> WidgetsInDrawOrder() const;
    // Refreshes anchors and geometry now (the frame loop does it in Update/LateUpdate).
    void Refresh();
    void CollectDrawCalls(std::vector<UIDrawCall>& out, int screenWidth, int screenHeight);

    // Global input switch: while off, the pointer hits nothing and no event is sent.
    bool inputEnabled = true;
    // Screen pixels the pointer must travel before a press becomes a drag (no click after that).
    float dragThreshold = 4.0f;

    // Pointer, in screen pixels (origin bottom-left, y up).
    [[nodiscard]] GameObject* HitTest(Vector2 screenPos) const;
    void PointerDown(Vector2 screenPos);
    void PointerMove(Vector2 screenPos);
    void PointerUp(Vector2 screenPos);
    [[nodiscard]] Vector2 lastPointerPosition() const { return lastPointer_; }
    [[nodiscard]] GameObject* hoveredObject() const { return hovered_.get(); }
    [[nodiscard]] GameObject* pressedObject() const { return pressed_.get(); }
    [[nodiscard]] GameObject* selectedObject() const { return selected_.get(); }
    void SetSelected(GameObject* go);
    [[nodiscard]] bool isDragging() const { return dragging_; }
    // Counts the presses of the pointer: a caller that keeps the count sees whether one came since.
    [[nodiscard]] uint64_t pointerPressCount() const { return pressCount_; }

    // Typed text and editing keys go to the selected object (text inputs).
    void TypeText(const std::string& utf8);
    void PressKey(UIKey key);
    [[nodiscard]] const std::string& typedText() const { return typed_; }
    [[nodiscard]] bool KeyDown(UIKey key) const;

    // Sends an event to every enabled handler component of the object.
    template <class F>
    static void Notify(GameObject* go, F&& call);

  private:
    std::vector<UIRoot*> roots_;
    Ref<GameObject> hovered_;
    Ref<GameObject> pressed_;
    Ref<GameObject> selected_;
    Vector2 pressPos_;
    Vector2 lastPointer_;
    bool pointerDown_ = false;
    bool dragging_ = false;
    uint64_t pressCount_ = 0;
    std::string typed_;
    std::vector<UIKey> keys_;
};

}  // namespace engine

#include "engine/ui/UIEventListener.h"

namespace engine {
template <class F>
void UISystem::Notify(GameObject* go, F&& call) {
    if (!go) return;
    Ref<GameObject> alive(go);
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->components()) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        Component* c = ref.get();
        if (!alive || !c || !c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<UIEventHandler*>(c)) call(*h);
    }
}
}  // namespace engine
