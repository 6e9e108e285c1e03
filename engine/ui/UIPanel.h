// A panel draws the widgets under it: its alpha multiplies into theirs, its depth orders it among
// panels, and it may clip them to a rectangle with soft edges (scroll views move the panel's object
// and shift the clip offset the other way, so the clip stays put on screen).
#pragma once

#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/UIBounds.h"
#include "engine/ui/Vector4.h"

namespace engine {

class UIWidget;
class UIRoot;

class UIPanel : public Component {
  public:
    enum class Clipping { None = 0, SoftClip = 3, ConstrainButDontClip = 4 };

    [[nodiscard]] float alpha() const { return mAlpha; }
    void alpha(float value) { mAlpha = Mathf::Clamp01(value); }
    // Own alpha times every parent panel's.
    [[nodiscard]] float finalAlpha() const;
    [[nodiscard]] int depth() const { return mDepth; }
    void depth(int value) { mDepth = value; }
    // Orders panels of one root before their depth does: a higher sorting order draws over every lower one.
    [[nodiscard]] int sortingOrder() const { return mSortingOrder; }
    void sortingOrder(int value) { mSortingOrder = value; }

    [[nodiscard]] Clipping clipping() const { return mClipping; }
    void clipping(Clipping value) { mClipping = value; }
    [[nodiscard]] bool hasClipping() const { return mClipping == Clipping::SoftClip; }
    // (centre x, centre y, width, height) in the panel's local space, before the clip offset.
    [[nodiscard]] Vector4 baseClipRegion() const { return mClipRange; }
    void baseClipRegion(Vector4 value) { mClipRange = value; }
    [[nodiscard]] Vector2 clipOffset() const { return mClipOffset; }
    void clipOffset(Vector2 value) { mClipOffset = value; }
    [[nodiscard]] Vector2 clipSoftness() const { return mClipSoftness; }
    void clipSoftness(Vector2 value) { mClipSoftness = value; }
    // The region actually shown: the base region moved by the clip offset; the screen without clipping.
    [[nodiscard]] Vector4 finalClipRegion() const;
    [[nodiscard]] Vector2 GetViewSize() const;
    // Corners of the shown region (bottom-left, top-left, top-right, bottom-right).
    [[nodiscard]] std::array<Vector3, 4> localCorners() const;
    [[nodiscard]] std::array<Vector3, 4> worldCorners() const;
    [[nodiscard]] bool IsVisible(Vector3 worldPos) const;

    // How far content with these local bounds must move to sit inside the shown region.
    [[nodiscard]] Vector3 CalculateConstrainOffset(Vector2 min, Vector2 max) const;
    // Moves target (a child of this panel) inside the shown region; springs unless immediate.
    bool ConstrainTargetToBounds(GameObject* target, bool immediate);

    // The widgets this panel draws, in drawing order (depth, then hierarchy order).
    [[nodiscard]] std::vector<UIWidget*> widgets() const;
    [[nodiscard]] UIRoot* root() const;

  private:
    float mAlpha = 1.0f;
    int mDepth = 0;
    int mSortingOrder = 0;
    Clipping mClipping = Clipping::None;
    Vector4 mClipRange{0, 0, 300, 200};
    Vector2 mClipOffset;
    Vector2 mClipSoftness{4, 4};
};

}  // namespace engine
