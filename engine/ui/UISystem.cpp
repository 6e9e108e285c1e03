/*
 * Runs the frame and the pointer of the UI. Update refreshes the active widgets of the registered
 * roots, LateUpdate then rebuilds their geometry, and CollectDrawCalls turns that geometry into
 * textured batches in window pixels, cutting quads at the soft edges of the nearest clipping
 * panel. Pointer calls look up their target with HitTest, which ranks by root, panel and depth,
 * and send events through Notify. The hovered, pressed and selected objects are kept as Ref and
 * read through get(), since a handler may destroy them. Typed text and keys pile up until
 * EndOfFrame clears them.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/ui/KeyInput.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace engine {

namespace {

// Collected afresh on each call, so a disabled widget or root drops out of updating and drawing
// without being unregistered. A root without a game object gives an empty list.
std::vector<UIWidget*> WidgetsOf(UIRoot* root) {
    std::vector<UIWidget*> out;
    if (!root->gameObject() || !root->isActiveAndEnabled()) return out;
    for (UIWidget* w : root->gameObject()->GetComponentsInChildren<UIWidget>()) {
        if (w->isActiveAndEnabled()) out.push_back(w);
    }
    return out;
}

// Depth used for hit testing an object: its widget's, else the highest of the widgets under it.
int RaycastDepth(GameObject* go) {
    if (auto* w = go->GetComponent<UIWidget>()) return w->depth();
    int best = 0;
    // Lets the first widget set the value even when its depth is negative: depths -5 and -3 give
    // -3, where a plain maximum starting at 0 would give 0.
    bool any = false;
    for (UIWidget* w : go->GetComponentsInChildren<UIWidget>()) {
        best = any ? std::max(best, w->depth()) : w->depth();
        any = true;
    }
    return best;
}

// Walks from the object up to the top of the hierarchy; one panel that hides the point is enough
// to reject it, so nested panels all have to show it.
bool VisibleInPanels(GameObject* go, Vector3 world) {
    for (GameObject* g = go; g; g = g->parent()) {
        if (auto* p = g->GetComponent<UIPanel>(); p && !p->IsVisible(world)) return false;
    }
    return true;
}

// Cuts a quad (bottom-left, top-left, top-right, bottom-right) to a clipping panel's region and
// splits it at the softness bands, so vertex alphas fade linearly towards the soft edges. Quads that
// are not axis-aligned in the panel's space are kept whole (the window's clip rectangle cuts them).
template <class ToWindow>
void ClipQuad(GameObject* owner, UIPanel* panel, const Vector3* v, const Vector2* uv, const Color* col,
              const ToWindow& toWindow, UIDrawCall& dc) {
    GameObject* pgo = panel->gameObject();
    Vector3 p[4];
    // All cutting happens in the panel's own space, where its region is an axis-aligned rectangle
    // even if the panel is moved, scaled or rotated.
    for (int k = 0; k < 4; ++k) p[k] = pgo->InverseTransformPoint(owner->TransformPoint(v[k]));
    auto emitWhole = [&] {
        for (int k = 0; k < 4; ++k) {
            dc.positions.push_back(toWindow(owner->TransformPoint(v[k])));
            dc.uvs.push_back(uv[k]);
            dc.colors.push_back(col[k]);
        }
    };
    const float eps = 1e-3f;
    bool aligned = std::fabs(p[0].x - p[1].x) < eps && std::fabs(p[2].x - p[3].x) < eps &&
                   std::fabs(p[0].y - p[3].y) < eps && std::fabs(p[1].y - p[2].y) < eps;
    float x0 = p[0].x, x1 = p[2].x, y0 = p[0].y, y1 = p[2].y;
    // A quad with no width or height is also kept whole, because the interpolation below divides
    // by both spans.
    if (!aligned || std::fabs(x1 - x0) < eps || std::fabs(y1 - y0) < eps) {
        emitWhole();
        return;
    }
    auto c = panel->localCorners();
    Vector2 soft = panel->clipSoftness();
    float cx0 = c[0].x, cx1 = c[2].x, cy0 = c[0].y, cy1 = c[2].y;
    // Cut lines inside the quad's span along one axis.
    auto cuts = [](float a, float b, float lo, float hi, float softness) {
        std::vector<float> out;
        // The min and max make this work for mirrored quads, whose first corner has the larger
        // coordinate. A quad from 0 to 100 in a panel from 20 to 200 with softness 10 gives 20, 30
        // and 100; the line at 190 falls outside the quad.
        float from = std::max(std::min(a, b), lo), to = std::min(std::max(a, b), hi);
        if (to <= from) return out;
        out.push_back(from);
        for (float line : {lo + softness, hi - softness}) {
            if (softness > 0.0f && line > from && line < to) out.push_back(line);
        }
        out.push_back(to);
        // Softness above half the panel's size puts lo + softness past hi - softness, so the lines
        // are not necessarily found in ascending order.
        std::sort(out.begin(), out.end());
        return out;
    };
    std::vector<float> xs = cuts(x0, x1, cx0, cx1, soft.x), ys = cuts(y0, y1, cy0, cy1, soft.y);
    // An axis without a span means the quad lies wholly outside the region, and nothing is
    // emitted.
    if (xs.size() < 2 || ys.size() < 2) return;
    auto fade = [](float t, float lo, float hi, float softness) {
        // The alpha factor is 0 on the region's edge and 1 from the softness distance inwards.
        // With lo at 20 and softness 10, a vertex at 20 gets 0 and one at 30 gets 1, and the blend
        // between them makes the ramp.
        return softness > 0.0f ? Mathf::Clamp01(std::min(t - lo, hi - t) / softness) : 1.0f;
    };
    // Bilinear interpolation over the original quad at panel position (x, y).
    auto at = [&](float x, float y, Vector2& outUV, Color& outCol) {
        // The differences keep their sign, so a mirrored quad still maps to 0..1 and its picture
        // stays mirrored although the pieces are emitted from low to high coordinates.
        float tx = (x - x0) / (x1 - x0), ty = (y - y0) / (y1 - y0);
        Vector2 bottom = uv[0] + (uv[3] - uv[0]) * tx, top = uv[1] + (uv[2] - uv[1]) * tx;
        outUV = bottom + (top - bottom) * ty;
        auto lerp = [](Color a, Color b, float t) {
            return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                         a.a + (b.a - a.a) * t);
        };
        outCol = lerp(lerp(col[0], col[3], tx), lerp(col[1], col[2], tx), ty);
        // The smaller fade wins instead of the product, so a corner is no fainter than the weaker
        // of its two edges.
        outCol.a *= std::min(fade(x, cx0, cx1, soft.x), fade(y, cy0, cy1, soft.y));
    };
    // Each axis has at most four cut positions, so one quad becomes at most nine pieces. Each
    // piece repeats the input's corner order, which keeps the draw call at four vertices a quad.
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        for (size_t j = 0; j + 1 < ys.size(); ++j) {
            const float qx[4] = {xs[i], xs[i], xs[i + 1], xs[i + 1]};
            const float qy[4] = {ys[j], ys[j + 1], ys[j + 1], ys[j]};
            for (int k = 0; k < 4; ++k) {
                Vector2 u;
                Color cc;
                at(qx[k], qy[k], u, cc);
                dc.positions.push_back(toWindow(pgo->TransformPoint(Vector3(qx[k], qy[k], 0.0f))));
                dc.uvs.push_back(u);
                dc.colors.push_back(cc);
            }
        }
    }
}

}  // namespace

UISystem* UISystem::Get() {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    if (auto* s = e->GetSystem<UISystem>()) return s;
    return e->AddSystem<UISystem>();
}

// A root listed twice would be updated and drawn twice. The position in this list is also the
// first key of drawing and hit testing, so later roots lie on top.
void UISystem::AddRoot(UIRoot* root) {
    if (std::find(roots_.begin(), roots_.end(), root) == roots_.end()) roots_.push_back(root);
}

void UISystem::RemoveRoot(UIRoot* root) {
    std::erase(roots_, root);
}

std::vector<UIWidget*> UISystem::WidgetsInDrawOrder() const {
    struct Entry {
        int rootIndex, sortingOrder, panelDepth, panelIndex, depth, order;
        UIWidget* widget;
    };
    std::vector<Entry> entries;
    int order = 0;
    for (size_t r = 0; r < roots_.size(); ++r) {
        std::vector<UIPanel*> panels;
        for (UIWidget* w : WidgetsOf(roots_[r])) {
            UIPanel* p = w->panel();
            auto it = std::find(panels.begin(), panels.end(), p);
            // Numbers the panels of a root in the order they are first met. This keeps panels with
            // equal sorting order and depth from mixing: a widget of depth 5 in the first still
            // draws before one of depth 1 in the second.
            int pi = static_cast<int>(it - panels.begin());
            if (it == panels.end()) panels.push_back(p);
            entries.push_back(
                {int(r), p ? p->sortingOrder() : 0, p ? p->depth() : 0, pi, w->depth(), order++, w});
        }
    }
    // The running order is unique, so no two entries compare equal and the unstable sort still
    // gives the same result every time.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.rootIndex, a.sortingOrder, a.panelDepth, a.panelIndex, a.depth, a.order) <
               std::tie(b.rootIndex, b.sortingOrder, b.panelDepth, b.panelIndex, b.depth, b.order);
    });
    std::vector<UIWidget*> out;
    out.reserve(entries.size());
    for (const auto& e : entries) out.push_back(e.widget);
    return out;
}

void UISystem::Update(float) {
    // Walks a copy, so a root added or removed by a widget's update does not invalidate the loop.
    auto roots = roots_;
    for (UIRoot* r : roots) {
        for (UIWidget* w : WidgetsOf(r)) w->UpdateWidget();
    }
}

void UISystem::LateUpdate(float) {
    // The count is taken before the pass; a different value afterwards shows that a page grew
    // during it, and only then are the labels visited a second time.
    const int growths = UIFont::PageGrowths();
    for (UIRoot* r : roots_) {
        for (UIWidget* w : WidgetsOf(r)) w->UpdateGeometry();
    }
    // A label filled later in the pass may have grown a glyph page that one filled earlier uses.
    if (UIFont::PageGrowths() == growths) return;
    for (UIRoot* r : roots_) {
        for (UIWidget* w : WidgetsOf(r)) {
            if (auto* label = dynamic_cast<UILabel*>(w)) label->RefreshIfPageMoved();
        }
    }
}

void UISystem::Refresh() {
    Update(0.0f);
    LateUpdate(0.0f);
}

// Text and keys therefore last for one frame: whoever reads them has to do so before this call.
void UISystem::EndOfFrame() {
    typed_.clear();
    keys_.clear();
    KeyInput::EndFrame();
}

// Appends to the list without clearing it, so the first widget may join a batch the caller left at
// the end.
void UISystem::CollectDrawCalls(std::vector<UIDrawCall>& out, int screenWidth, int screenHeight) {
    for (UIWidget* w : WidgetsInDrawOrder()) {
        w->UpdateGeometry();
        const UIGeometry& g = w->geometry();
        if (g.verts.empty()) continue;
        UIRoot* root = w->root();
        if (!root) continue;
        GameObject* rootGo = root->gameObject();
        float k = root->pixelSizeAdjustment();
        auto toWindow = [&](Vector3 world) {
            Vector3 l = rootGo->InverseTransformPoint(world);
            // The root's origin is the centre of the window and y is turned downwards. With k = 2
            // in an 800 by 600 window, the root position (100, 50) becomes (450, 275).
            return Vector2(l.x / k + screenWidth * 0.5f, screenHeight * 0.5f - l.y / k);
        };
        // Clip rectangle: the intersection of every clipping panel above the widget.
        bool clipped = false;
        Rect clip;
        UIPanel* softPanel = nullptr;
        for (GameObject* p = w->gameObject(); p; p = p->parent()) {
            auto* panel = p->GetComponent<UIPanel>();
            if (!panel || !panel->hasClipping()) continue;
            // The first clipping panel met on the way up is the nearest one. Only its soft edges
            // are applied to the vertices; the panels further out act through the clip rectangle
            // alone.
            if (!softPanel) softPanel = panel;
            auto c = panel->worldCorners();
            // Two opposite corners are enough for the rectangle; the min and fabs below make their
            // order irrelevant.
            Vector2 a = toWindow(c[1]), b = toWindow(c[3]);
            Rect r(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
            if (!clipped) {
                clip = r;
                clipped = true;
            } else {
                float x0 = std::max(clip.x, r.x), y0 = std::max(clip.y, r.y);
                float x1 = std::min(clip.xMax(), r.xMax()), y1 = std::min(clip.yMax(), r.yMax());
                // Panels that do not overlap would give a negative size: 0..100 and 150..200 meet
                // in x0 = 150 and x1 = 100, which becomes width 0.
                clip = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
            }
        }
        const Texture2D* tex = w->mainTexture();
        // A widget without a texture shows its vertex colours unchanged on white.
        if (!tex) tex = UIResources::WhiteTexture();
        // Only the last batch is considered for joining. Reusing an earlier one with the same
        // texture would draw this widget beneath those in between.
        if (out.empty() || out.back().texture != tex || out.back().clipped != clipped ||
            (clipped && !(out.back().clip == clip))) {
            out.push_back({});
            out.back().texture = tex;
            out.back().clipped = clipped;
            out.back().clip = clip;
        }
        UIDrawCall& dc = out.back();
        // An incomplete group at the end is skipped: ten vertices give two quads.
        for (size_t q = 0; q + 3 < g.verts.size(); q += 4) {
            const Vector3* v = &g.verts[q];
            Vector2 uv[4];
            Color col[4];
            for (int k = 0; k < 4; ++k) {
                // Shorter uv or colour lists are filled up with a zero uv and white instead of
                // being read past their end.
                uv[k] = q + k < g.uvs.size() ? g.uvs[q + k] : Vector2();
                col[k] = q + k < g.cols.size() ? g.cols[q + k] : Color::white();
            }
            if (softPanel) {
                ClipQuad(w->gameObject(), softPanel, v, uv, col, toWindow, dc);
                continue;
            }
            for (int k = 0; k < 4; ++k) {
                dc.positions.push_back(toWindow(w->gameObject()->TransformPoint(v[k])));
                dc.uvs.push_back(uv[k]);
                dc.colors.push_back(col[k]);
            }
        }
    }
}

GameObject* UISystem::HitTest(Vector2 screenPos) const {
    if (!inputEnabled) return nullptr;
    GameObject* best = nullptr;
    std::tuple<int, int, int, int, int> bestKey{-1, 0, 0, 0, 0};
    for (size_t r = 0; r < roots_.size(); ++r) {
        UIRoot* root = roots_[r];
        if (!root->isActiveAndEnabled()) continue;
        Vector2 ui = root->ScreenToUI(screenPos);
        // The point is taken on the root's z = 0 plane and brought to world space, which the
        // collider and panel tests expect.
        Vector3 world = root->gameObject()->TransformPoint(Vector3(ui.x, ui.y, 0));
        int order = 0;
        for (UIBoxCollider* c : root->gameObject()->GetComponentsInChildren<UIBoxCollider>()) {
            // Counts skipped colliders too, so the number reflects the place in the hierarchy. On
            // an otherwise equal key the later collider wins.
            ++order;
            if (!c->isActiveAndEnabled() || !c->Contains(world)) continue;
            GameObject* go = c->gameObject();
            if (!VisibleInPanels(go, world)) continue;
            UIPanel* p = go->GetComponentInParent<UIPanel>();
            std::tuple<int, int, int, int, int> key{int(r), p ? p->sortingOrder() : 0, p ? p->depth() : 0,
                                                    RaycastDepth(go), order};
            if (!best || key > bestKey) {
                best = go;
                bestKey = key;
            }
        }
    }
    return best;
}

// The new selection is stored before either event goes out, so handlers asking for the selected
// object see the new one. Null clears the selection.
void UISystem::SetSelected(GameObject* go) {
    GameObject* old = selected_.get();
    if (old == go) return;
    selected_ = go;
    if (old) Notify(old, [](UIEventHandler& h) { h.OnSelect(false); });
    if (go) Notify(go, [](UIEventHandler& h) { h.OnSelect(true); });
}

void UISystem::PointerDown(Vector2 screenPos) {
    lastPointer_ = screenPos;
    pressPos_ = screenPos;
    pointerDown_ = true;
    ++pressCount_;
    dragging_ = false;
    GameObject* hit = HitTest(screenPos);
    // A press may come without a move before it, so hover is brought up to date first; handlers
    // see hover, then press, then select.
    if (hit != hovered_.get()) {
        if (GameObject* old = hovered_.get()) Notify(old, [](UIEventHandler& h) { h.OnHover(false); });
        hovered_ = hit;
        if (hit) Notify(hit, [](UIEventHandler& h) { h.OnHover(true); });
    }
    pressed_ = hit;
    if (hit) Notify(hit, [](UIEventHandler& h) { h.OnPress(true); });
    // A press on empty space passes null here and so deselects.
    SetSelected(hit);
}

void UISystem::PointerMove(Vector2 screenPos) {
    Vector2 delta = screenPos - lastPointer_;
    lastPointer_ = screenPos;
    // Hover changes only while the pointer is up; during a press the events stay with the pressed
    // object.
    if (!pointerDown_) {
        GameObject* hit = HitTest(screenPos);
        if (hit != hovered_.get()) {
            if (GameObject* old = hovered_.get()) Notify(old, [](UIEventHandler& h) { h.OnHover(false); });
            hovered_ = hit;
            if (hit) Notify(hit, [](UIEventHandler& h) { h.OnHover(true); });
        }
        return;
    }
    GameObject* pressed = pressed_.get();
    if (!pressed || !inputEnabled) return;
    if (!dragging_) {
        if ((screenPos - pressPos_).magnitude() < dragThreshold) return;
        dragging_ = true;
        // The first drag carries the whole way from the press, so the threshold distance is not
        // lost. With a threshold of 4, moves of 3 and 2 pixels along one line send nothing, then
        // 5.
        delta = screenPos - pressPos_;
        Notify(pressed, [](UIEventHandler& h) { h.OnDragStart(); });
        // Read again because the drag start handler may have destroyed the object.
        pressed = pressed_.get();
        if (!pressed) return;
    }
    UIRoot* root = pressed->GetComponentInParent<UIRoot>();
    float k = root ? root->pixelSizeAdjustment() : 1.0f;
    // Converts screen pixels to the root's units: at k = 2, 5 pixels become 10 units.
    Vector2 uiDelta = delta * k;
    Notify(pressed, [uiDelta](UIEventHandler& h) { h.OnDrag(uiDelta); });
}

void UISystem::PointerUp(Vector2 screenPos) {
    lastPointer_ = screenPos;
    pointerDown_ = false;
    GameObject* pressed = pressed_.get();
    // Cleared before the events, so handlers of the release already find no pressed object and no
    // drag.
    pressed_ = nullptr;
    if (!pressed) return;
    bool wasDragging = dragging_;
    dragging_ = false;
    // The drag end and the release are sent even when input was switched off during the press, so
    // the object is not left pressed. Only the click needs input on, no drag, and the release over
    // the same object.
    if (wasDragging) Notify(pressed, [](UIEventHandler& h) { h.OnDragEnd(); });
    Notify(pressed, [](UIEventHandler& h) { h.OnPress(false); });
    if (!wasDragging && inputEnabled && HitTest(screenPos) == pressed) {
        Notify(pressed, [](UIEventHandler& h) { h.OnClick(); });
    }
}

void UISystem::TypeText(const std::string& utf8) {
    typed_ += utf8;
}
void UISystem::PressKey(UIKey key) {
    keys_.push_back(key);
}
bool UISystem::KeyDown(UIKey key) const {
    return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

}  // namespace engine
