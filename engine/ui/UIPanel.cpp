/*
 * Answers geometric questions about a panel: which region it shows, whether a point lies inside,
 * and how far content must move to stay within it. The other region methods build on
 * finalClipRegion, a centre and size in the panel's local space, so clipped and unclipped panels
 * share the same code. ConstrainTargetToBounds measures a target in that space, gets a correction
 * from CalculateConstrainOffset and converts it to the target's parent space before moving it.
 */
#include "engine/ui/UIPanel.h"

#include "engine/GameObject.h"
#include "engine/ui/SpringPosition.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"

namespace engine {

float UIPanel::finalAlpha() const {
    float a = mAlpha;
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    if (p) {
        // The search starts at the parent object, so it cannot find this panel again; alphas
        // multiply up the chain, 0.5 under 0.8 giving 0.4.
        if (auto* parentPanel = p->GetComponentInParent<UIPanel>()) a *= parentPanel->finalAlpha();
    }
    return a;
}

UIRoot* UIPanel::root() const {
    return gameObject() ? gameObject()->GetComponentInParent<UIRoot>() : nullptr;
}

Vector4 UIPanel::finalClipRegion() const {
    if (mClipping == Clipping::None) {
        UIRoot* r = root();
        Vector2 size = r ? r->virtualSize() : Vector2(1280, 720);
        // The screen, expressed in this panel's local space (the root sits at the screen centre).
        Vector3 c(0, 0);
        if (r && gameObject()) c = gameObject()->InverseTransformPoint(r->gameObject()->position());
        return {c.x, c.y, size.x, size.y};
    }
    return {mClipRange.x + mClipOffset.x, mClipRange.y + mClipOffset.y, mClipRange.z, mClipRange.w};
}

Vector2 UIPanel::GetViewSize() const {
    Vector4 r = finalClipRegion();
    return {r.z, r.w};
}

std::array<Vector3, 4> UIPanel::localCorners() const {
    Vector4 r = finalClipRegion();
    // x and y are the centre, hence the half sizes. IsVisible relies on corner 0 being the minimum
    // and corner 2 the maximum.
    float x0 = r.x - r.z * 0.5f, y0 = r.y - r.w * 0.5f, x1 = x0 + r.z, y1 = y0 + r.w;
    return {Vector3(x0, y0), Vector3(x0, y1), Vector3(x1, y1), Vector3(x1, y0)};
}

std::array<Vector3, 4> UIPanel::worldCorners() const {
    auto c = localCorners();
    if (gameObject()) {
        for (auto& v : c) v = gameObject()->TransformPoint(v);
    }
    return c;
}

bool UIPanel::IsVisible(Vector3 worldPos) const {
    if (!hasClipping() || !gameObject()) return true;
    // Comparing in local space keeps the test valid for a moved or scaled panel.
    Vector3 l = gameObject()->InverseTransformPoint(worldPos);
    auto c = localCorners();
    return l.x >= c[0].x && l.x <= c[2].x && l.y >= c[0].y && l.y <= c[2].y;
}

Vector3 UIPanel::CalculateConstrainOffset(Vector2 min, Vector2 max) const {
    Vector4 r = finalClipRegion();
    Vector2 soft = hasClipping() ? mClipSoftness : Vector2();
    Vector2 areaMin(r.x - r.z * 0.5f + soft.x, r.y - r.w * 0.5f + soft.y);
    Vector2 areaMax(r.x + r.z * 0.5f - soft.x, r.y + r.w * 0.5f - soft.y);
    // Returns the shift for one axis. In an area from -100 to 100, content from 50 to 130 moves by
    // -30, while oversized content from -150 to 80 moves by 20 to close the gap.
    auto axis = [](float lo, float hi, float aLo, float aHi, bool topFirst) {
        if (hi - lo > aHi - aLo) {
            // Larger than the area: no gap may show at either edge (top or left edge first).
            if (topFirst) {
                if (hi < aHi) return aHi - hi;
                if (lo > aLo) return aLo - lo;
            } else {
                if (lo > aLo) return aLo - lo;
                if (hi < aHi) return aHi - hi;
            }
            return 0.0f;
        }
        if (lo < aLo) return aLo - lo;
        if (hi > aHi) return aHi - hi;
        return 0.0f;
    };
    return {axis(min.x, max.x, areaMin.x, areaMax.x, false), axis(min.y, max.y, areaMin.y, areaMax.y, true),
            0.0f};
}

bool UIPanel::ConstrainTargetToBounds(GameObject* target, bool immediate) {
    if (!target || !gameObject()) return false;
    UIBounds b = UIMath::CalculateRelativeWidgetBounds(gameObject(), target);
    Vector3 offset = CalculateConstrainOffset(b.min.xy(), b.max.xy());
    if (offset.sqrMagnitude() <= 0.0f) return false;
    // The offset is a direction, so the transformed origin is subtracted to cancel the panel's
    // position; the parent conversion below does likewise.
    Vector3 world = gameObject()->TransformPoint(offset) - gameObject()->TransformPoint(Vector3());
    GameObject* parent = target->parent();
    Vector3 localDelta =
        parent ? parent->InverseTransformPoint(world) - parent->InverseTransformPoint(Vector3()) : world;
    Vector3 goal = target->localPosition() + localDelta;
    if (immediate) {
        target->SetLocalPosition(goal);
    } else {
        SpringPosition* sp = SpringPosition::Begin(target, goal, 13.0f);
        sp->ignoreTimeScale = true;
    }
    // True means a correction was needed; with the spring, the target may not have arrived yet.
    return true;
}

// Filters the system's whole widget list on each call, keeping draw order; the result is empty
// when there is no UISystem.
std::vector<UIWidget*> UIPanel::widgets() const {
    std::vector<UIWidget*> out;
    if (UISystem* ui = UISystem::Get()) {
        for (UIWidget* w : ui->WidgetsInDrawOrder()) {
            if (w->panel() == this) out.push_back(w);
        }
    }
    return out;
}

}  // namespace engine
