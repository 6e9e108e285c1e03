/*
 * Holds a widget's size, colour and placement, and rebuilds its geometry only when needed. Setters
 * compare before they store and mark the widget changed; UpdateGeometry later refills if the mark
 * is set or the final alpha has moved. UpdateWidget runs before that, resolving anchors into a
 * position and size so that the fill uses the new rectangle. Geometry is in local space around the
 * pivot, so moving the object alone needs no refill.
 */
#include "engine/ui/UIWidget.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

namespace engine {

// The y fraction counts upwards from the bottom edge. Multiplied by the size and negated, the
// offset gives the bottom-left corner relative to the object's position.
Vector2 GetPivotOffset(UIPivot pivot) {
    switch (pivot) {
        case UIPivot::TopLeft:
            return {0.0f, 1.0f};
        case UIPivot::Top:
            return {0.5f, 1.0f};
        case UIPivot::TopRight:
            return {1.0f, 1.0f};
        case UIPivot::Left:
            return {0.0f, 0.5f};
        case UIPivot::Center:
            return {0.5f, 0.5f};
        case UIPivot::Right:
            return {1.0f, 0.5f};
        case UIPivot::BottomLeft:
            return {0.0f, 0.0f};
        case UIPivot::Bottom:
            return {0.5f, 0.0f};
        case UIPivot::BottomRight:
            return {1.0f, 0.0f};
    }
    return {0.5f, 0.5f};
}

void UIWidget::width(int value) {
    // Clamped before the comparison, so repeated requests below the minimum cause no further
    // refills.
    value = std::max(value, minWidth());
    if (value != mWidth) {
        mWidth = value;
        MarkAsChanged();
    }
}

void UIWidget::height(int value) {
    value = std::max(value, minHeight());
    if (value != mHeight) {
        mHeight = value;
        MarkAsChanged();
    }
}

void UIWidget::SetDimensions(int w, int h) {
    width(w);
    height(h);
}

// The object's position stays put, so the rectangle shifts around it: at width 100, going from
// Left to Right moves it from 0..100 to -100..0.
void UIWidget::pivot(UIPivot value) {
    if (value != mPivot) {
        mPivot = value;
        MarkAsChanged();
    }
}

void UIWidget::depth(int value) {
    // Does not mark the widget changed, so a new depth alone causes no refill.
    mDepth = value;
}

void UIWidget::color(Color value) {
    if (value != mColor) {
        mColor = value;
        MarkAsChanged();
    }
}

void UIWidget::alpha(float value) {
    Color c = mColor;
    c.a = value;
    color(c);
}

// The walk stops at the first ancestor with a widget or panel, whose own finalAlpha brings in what
// lies above it. With widgets only, 0.5 under 0.5 under 1 gives 0.25.
float UIWidget::finalAlpha() const {
    float a = mColor.a;
    for (GameObject* g = gameObject() ? gameObject()->parent() : nullptr; g; g = g->parent()) {
        if (auto* w = g->GetComponent<UIWidget>()) return a * w->finalAlpha();
        if (auto* p = g->GetComponent<UIPanel>()) return a * p->finalAlpha();
    }
    if (gameObject()) {
        if (auto* p = gameObject()->GetComponent<UIPanel>()) return a * p->finalAlpha();
    }
    return a;
}

void UIWidget::drawRegion(Vector4 value) {
    if (value != mDrawRegion) {
        mDrawRegion = value;
        MarkAsChanged();
    }
}

// Interpolates inside the full rectangle: at width 100 with a Center pivot, a region from 0.25 to
// 0.75 across gives x from -25 to 25.
Vector4 UIWidget::drawingDimensions() const {
    Vector2 po = pivotOffset();
    float x0 = -po.x * mWidth, y0 = -po.y * mHeight;
    float x1 = x0 + mWidth, y1 = y0 + mHeight;
    return {Mathf::LerpUnclamped(x0, x1, mDrawRegion.x), Mathf::LerpUnclamped(y0, y1, mDrawRegion.y),
            Mathf::LerpUnclamped(x0, x1, mDrawRegion.z), Mathf::LerpUnclamped(y0, y1, mDrawRegion.w)};
}

void UIWidget::material(UIMaterial* value) {
    if (value != mMaterial) {
        RemoveFromPanel();
        mMaterial = value;
        MarkAsChanged();
    }
}

void UIWidget::mainTexture(Texture2D*) {
    throw std::logic_error("UIWidget: this widget's texture cannot be set");
}

void UIWidget::MakePixelPerfect() {
    if (!gameObject()) return;
    Vector3 p = gameObject()->localPosition();
    p.x = Mathf::Round(p.x);
    p.y = Mathf::Round(p.y);
    gameObject()->SetLocalPosition(p);
    Vector3 s = gameObject()->localScale();
    // Keeping the signs preserves a mirrored widget while its scale goes back to 1 in size.
    gameObject()->SetLocalScale({Mathf::Sign(s.x), Mathf::Sign(s.y), 1.0f});
}

void UIWidget::OnFill(UIVerts&, UIUVs&, UICols&) {}

void UIWidget::MarkAsChanged() {
    mChanged = true;
}

UIPanel* UIWidget::panel() const {
    return gameObject() ? gameObject()->GetComponentInParent<UIPanel>() : nullptr;
}

void UIWidget::RemoveFromPanel() {
    mChanged = true;
}

UIRoot* UIWidget::root() const {
    return gameObject() ? gameObject()->GetComponentInParent<UIRoot>() : nullptr;
}

std::array<Vector3, 4> UIWidget::localCorners() const {
    Vector2 po = pivotOffset();
    float x0 = -po.x * mWidth, y0 = -po.y * mHeight, x1 = x0 + mWidth, y1 = y0 + mHeight;
    return {Vector3(x0, y0), Vector3(x0, y1), Vector3(x1, y1), Vector3(x1, y0)};
}

std::array<Vector3, 4> UIWidget::worldCorners() const {
    auto c = localCorners();
    if (gameObject()) {
        for (auto& v : c) v = gameObject()->TransformPoint(v);
    }
    return c;
}

void UIWidget::SetAnchor(GameObject* target, float left, int leftAbs, float bottom, int bottomAbs,
                         float right, int rightAbs, float top, int topAbs) {
    leftAnchor.Set(target, left, leftAbs);
    bottomAnchor.Set(target, bottom, bottomAbs);
    rightAnchor.Set(target, right, rightAbs);
    topAnchor.Set(target, top, topAbs);
}

// Works in the root's space, because targets and this widget's parent may each have their own
// scale and offset. It takes the current edges, replaces the anchored ones, then converts the
// resulting pivot point back to the parent's space.
void UIWidget::UpdateAnchors() {
    if (!isAnchored() || !gameObject()) return;
    UIRoot* r = root();
    GameObject* rootGo = r ? r->gameObject() : nullptr;
    // Target rectangle (xMin, yMin, xMax, yMax) in the root's space.
    auto targetRect = [&](const UIAnchor& a) -> Vector4 {
        GameObject* t = a.target.get();
        if (!t) {
            // The screen is a rectangle centred on the root's origin; without a root, 1280 by 720
            // gives x from -640 to 640.
            Vector2 s = r ? r->virtualSize() : Vector2(1280, 720);
            return {-s.x * 0.5f, -s.y * 0.5f, s.x * 0.5f, s.y * 0.5f};
        }
        std::array<Vector3, 4> corners;
        if (auto* w = t->GetComponent<UIWidget>()) {
            corners = w->worldCorners();
        } else if (auto* p = t->GetComponent<UIPanel>()) {
            corners = p->worldCorners();
        } else {
            Vector3 pos = t->position();
            // A target without a widget or panel counts as a rectangle of no size, so relative has
            // no effect and only absolute shifts the side.
            corners = {pos, pos, pos, pos};
        }
        // Starts inside out so that the first corner replaces every bound. Taking minima and
        // maxima gives an upright box even for a rotated target.
        Vector4 out{1e30f, 1e30f, -1e30f, -1e30f};
        for (auto c : corners) {
            Vector3 l = rootGo ? rootGo->InverseTransformPoint(c) : c;
            out = {std::min(out.x, l.x), std::min(out.y, l.y), std::max(out.z, l.x), std::max(out.w, l.y)};
        }
        return out;
    };
    GameObject* parent = gameObject()->parent();
    auto toRoot = [&](Vector3 local) {
        Vector3 world = parent ? parent->TransformPoint(local) : local;
        return rootGo ? rootGo->InverseTransformPoint(world) : world;
    };
    auto toParent = [&](Vector3 rootSpace) {
        Vector3 world = rootGo ? rootGo->TransformPoint(rootSpace) : rootSpace;
        return parent ? parent->InverseTransformPoint(world) : world;
    };
    // Current edges in the root's space.
    Vector2 po = pivotOffset();
    Vector3 origin = toRoot(gameObject()->localPosition());
    float l = origin.x - po.x * mWidth, b = origin.y - po.y * mHeight;
    float rr = l + mWidth, t = b + mHeight;
    // For a target spanning -640 to 640, relative 1 and absolute -20 put the side at 620.
    auto side = [&](const UIAnchor& a, bool horizontal) {
        Vector4 rect = targetRect(a);
        float lo = horizontal ? rect.x : rect.y, hi = horizontal ? rect.z : rect.w;
        return Mathf::LerpUnclamped(lo, hi, a.relative) + a.absolute;
    };
    float nl = leftAnchor.enabled ? side(leftAnchor, true) : l;
    float nr = rightAnchor.enabled ? side(rightAnchor, true) : rr;
    float nb = bottomAnchor.enabled ? side(bottomAnchor, false) : b;
    float nt = topAnchor.enabled ? side(topAnchor, false) : t;
    // With one side of an axis anchored, the opposite side follows at the current size, so the
    // widget moves instead of stretching. With neither, both edges stay as they were.
    if (leftAnchor.enabled && !rightAnchor.enabled) nr = nl + mWidth;
    if (rightAnchor.enabled && !leftAnchor.enabled) nl = nr - mWidth;
    if (bottomAnchor.enabled && !topAnchor.enabled) nt = nb + mHeight;
    if (topAnchor.enabled && !bottomAnchor.enabled) nb = nt - mHeight;
    int w = std::max(minWidth(), Mathf::RoundToInt(nr - nl));
    int h = std::max(minHeight(), Mathf::RoundToInt(nt - nb));
    // Uses the rounded and clamped size, so the left and bottom edges land exactly and any
    // difference falls on the right and top.
    Vector3 pos = toParent(Vector3(nl + po.x * w, nb + po.y * h, origin.z));
    if (pos != gameObject()->localPosition()) gameObject()->SetLocalPosition(pos);
    if (w != mWidth || h != mHeight) {
        // Writes the fields directly, since the minimum is already applied and one mark covers
        // both dimensions.
        mWidth = w;
        mHeight = h;
        MarkAsChanged();
    }
}

bool UIWidget::UpdateGeometry() {
    float a = finalAlpha();
    // An ancestor's alpha can change without marking this widget, so the product is compared here
    // at each call. The initial -1 differs from any normal alpha.
    if (a != mLastAlpha) {
        mLastAlpha = a;
        mChanged = true;
    }
    if (!mChanged) return false;
    // OnFill appends, so the old quads must go first or they would pile up.
    mGeometry.Clear();
    OnFill(mGeometry.verts, mGeometry.uvs, mGeometry.cols);
    // Cleared after the fill: a fill that looks its sprite up again must not ask for another fill.
    mChanged = false;
    ++mFillCount;
    return true;
}

void UIWidget::UpdateWidget() {
    UpdateAnchors();
    OnUpdate();
}

void UIWidget::OnEnable() {
    // OnInit runs at the first enabling only, while the mark below forces a refill each time.
    if (!mInitDone) {
        mInitDone = true;
        OnInit();
    }
    mChanged = true;
}

void UIWidget::OnDisable() {
    RemoveFromPanel();
}

}  // namespace engine
