/*
 * Lays out the children of a game object: UITable in rows and columns sized to their content,
 * UIGrid in cells of one fixed size. In both, Reposition takes the child list, sets local
 * positions, shifts them for the pivot, optionally keeps the result within the panel and finally
 * calls onReposition. Both lay out in Start and then disable themselves; repositionNow sets a flag
 * and enables them again, so that the next LateUpdate does the work once.
 */
#include "engine/ui/UITable.h"

#include <algorithm>

#include "engine/ui/UIBounds.h"
#include "engine/ui/UIScrollView.h"

namespace engine {

namespace detail {
// The sorts are stable, so children that compare equal keep their hierarchy order. Custom without
// a function leaves the list as it is.
void SortChildren(std::vector<GameObject*>& list, UITable::Sorting sorting,
                  const std::function<bool(GameObject*, GameObject*)>& custom) {
    using S = UITable::Sorting;
    switch (sorting) {
        case S::None:
            break;
        case S::Alphabetic:
            std::stable_sort(list.begin(), list.end(),
                             [](GameObject* a, GameObject* b) { return a->name() < b->name(); });
            break;
        case S::Horizontal:
            std::stable_sort(list.begin(), list.end(), [](GameObject* a, GameObject* b) {
                return a->localPosition().x < b->localPosition().x;
            });
            break;
        case S::Vertical:
            std::stable_sort(list.begin(), list.end(), [](GameObject* a, GameObject* b) {
                // Larger y comes first, which lists the children from top to bottom.
                return a->localPosition().y > b->localPosition().y;
            });
            break;
        case S::Custom:
            if (custom) std::stable_sort(list.begin(), list.end(), custom);
            break;
    }
}

std::vector<GameObject*> Children(GameObject* go, bool hideInactive) {
    std::vector<GameObject*> out;
    for (GameObject* c : go->children()) {
        // Tests the child's own flag, so children still count while a parent of the whole layout
        // is inactive.
        if (!hideInactive || c->activeSelf()) out.push_back(c);
    }
    return out;
}

void KeepWithinPanel(GameObject* go) {
    UIPanel* panel = go->GetComponentInParent<UIPanel>();
    if (!panel) return;
    panel->ConstrainTargetToBounds(go, true);
    // The scroll bars are updated after the move, so they reflect the final position.
    if (auto* sv = panel->gameObject()->GetComponent<UIScrollView>()) sv->UpdateScrollbars(true);
}
}  // namespace detail

void UITable::repositionNow(bool value) {
    // False does nothing; it does not cancel a request already made.
    if (value) {
        mReposition = true;
        SetEnabled(true);
    }
}

std::vector<GameObject*> UITable::GetChildList() {
    auto list = detail::Children(gameObject(), hideInactive);
    // Custom sorting without a function goes to Sort, which orders by name, whereas SortChildren
    // would leave the list unsorted.
    if (sorting == Sorting::Custom && !onCustomSort) {
        Sort(list);
    } else if (sorting != Sorting::None) {
        detail::SortChildren(list, sorting, onCustomSort);
    }
    return list;
}

void UITable::Sort(std::vector<GameObject*>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](GameObject* a, GameObject* b) { return a->name() < b->name(); });
}

void UITable::Init() {
    mInitDone = true;
    // Looked up once; Reposition uses it only to tell whether there is a panel.
    mPanel = gameObject()->GetComponentInParent<UIPanel>();
}

void UITable::Start() {
    Init();
    Reposition();
    SetEnabled(false);
}

void UITable::LateUpdate() {
    if (mReposition) Reposition();
    SetEnabled(false);
}

// Takes two passes, since no child can be placed before the widest of its column and the tallest
// of its row are known.
void UITable::RepositionVariableSize(const std::vector<GameObject*>& children) {
    int n = static_cast<int>(children.size());
    int cols = columns > 0 ? columns : n;
    // With 3 columns, 7 children give 3 rows. Six also give 3, the last one staying empty. Without
    // a column limit everything goes in one row.
    int rows = columns > 0 ? n / columns + 1 : 1;
    std::vector<UIBounds> cells(static_cast<size_t>(cols) * rows), colBox(cols), rowBox(rows);
    int x = 0, y = 0;
    for (GameObject* child : children) {
        UIBounds b = CellBounds(child);
        Vector3 s = child->localScale();
        // The bounds are measured in the child's own space; its scale brings them to the size they
        // have in the table.
        b.min = Vector3::Scale(b.min, s);
        b.max = Vector3::Scale(b.max, s);
        cells[static_cast<size_t>(y) * cols + x] = b;
        colBox[x].Encapsulate(b);
        rowBox[y].Encapsulate(b);
        if (++x >= cols && columns > 0) {
            x = 0;
            ++y;
        }
    }
    Vector2 align = GetPivotOffset(cellAlignment);
    float xOff = 0.0f, yOff = 0.0f;
    x = y = 0;
    int placed = 0;
    for (GameObject* child : children) {
        const UIBounds& b = cells[static_cast<size_t>(y) * cols + x];
        const UIBounds& c = colBox[x];
        const UIBounds& r = rowBox[y];
        Vector3 pos = child->localPosition();
        // Subtracting b.min.x puts the child's left edge, not its origin, at the cell's start. A
        // child 40 wide around its origin, centred in a column of 100 with padding 5, lands at 0 +
        // 20 + 30 + 5 = 55, the middle of 5..105.
        pos.x = xOff - b.min.x - Mathf::Lerp(0.0f, b.size().x - c.size().x, align.x) + padding.x;
        if (direction == Direction::Down) {
            // Rows grow downwards from the top edge. At align.y = 1 the child touches the top of
            // its row; at 0, a child 20 high in a row of 50 moves down by 30.
            pos.y = -yOff - b.max.y + Mathf::Lerp(b.size().y - r.size().y, 0.0f, align.y) - padding.y;
        } else {
            pos.y = yOff - b.min.y - Mathf::Lerp(0.0f, b.size().y - r.size().y, align.y) + padding.y;
        }
        PlaceChild(child, pos);
        ++placed;
        // Padding lies on both sides of a cell, hence twice.
        xOff += c.size().x + padding.x * 2.0f;
        if (++x >= cols && columns > 0) {
            x = 0;
            ++y;
            xOff = RowStart(n - placed, c.size().x);
            yOff += r.size().y + padding.y * 2.0f;
        }
    }
}

UIBounds UITable::CellBounds(GameObject* child) const {
    return UIMath::CalculateRelativeWidgetBounds(child, child, !hideInactive);
}

// Offset at which each row after the first begins; zero lines it up with the first.
float UITable::RowStart(int, float) const {
    return 0.0f;
}

void UITable::PlaceChild(GameObject* child, Vector3 position) {
    child->SetLocalPosition(position);
}

void UITable::ShiftChild(GameObject* child, Vector3 offset) {
    child->SetLocalPosition(child->localPosition() + offset);
}

void UITable::Reposition() {
    // Reposition can be called before Start, so the panel is looked up here if need be.
    if (!mInitDone && gameObject()->activeInHierarchy()) Init();
    mReposition = false;
    auto list = GetChildList();
    if (!list.empty()) {
        RepositionVariableSize(list);
        if (pivot != UIPivot::TopLeft) {
            Vector2 po = GetPivotOffset(pivot);
            // Measured after placing, as the size is known only then. For a centre pivot and 200
            // by 100, fx is 100 and fy is -50, so the children move by (-100, 50).
            UIBounds t = UIMath::CalculateRelativeWidgetBounds(gameObject(), gameObject());
            float fx = Mathf::Lerp(0.0f, t.size().x, po.x), fy = Mathf::Lerp(-t.size().y, 0.0f, po.y);
            for (GameObject* c : list) ShiftChild(c, Vector3(-fx, -fy, 0.0f));
        }
    }
    if (keepWithinPanel && mPanel) detail::KeepWithinPanel(gameObject());
    if (onReposition) onReposition();
}

void UIGrid::repositionNow(bool value) {
    if (value) {
        mReposition = true;
        SetEnabled(true);
    }
}

std::vector<GameObject*> UIGrid::GetChildList() {
    auto list = detail::Children(gameObject(), hideInactive);
    detail::SortChildren(list, sorting, onCustomSort);
    return list;
}

void UIGrid::Start() {
    Reposition();
    SetEnabled(false);
}

void UIGrid::LateUpdate() {
    if (mReposition) Reposition();
    SetEnabled(false);
}

void UIGrid::Reposition() {
    mReposition = false;
    auto list = GetChildList();
    int x = 0, y = 0, maxX = 0, maxY = 0;
    for (GameObject* c : list) {
        Vector3 pos = c->localPosition();
        // Here x counts along a line and y counts lines; Vertical swaps their axes. With 3 per
        // line and cells of 100 by 50, the sixth child has x = 2, y = 1: (200, -50) when
        // Horizontal, (100, -100) when Vertical.
        pos.x = arrangement == Arrangement::Horizontal ? cellWidth * x : cellWidth * y;
        pos.y = arrangement == Arrangement::Horizontal ? -cellHeight * y : -cellHeight * x;
        c->SetLocalPosition(pos);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        // A limit of 0 never wraps. The maxima are taken before this, so a full last line does not
        // count an empty one after it.
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
    if (pivot != UIPivot::TopLeft && !list.empty()) {
        Vector2 po = GetPivotOffset(pivot);
        // The largest indices span the distance between the first and last cell origins, not the
        // outer edges: three columns of 100 give 200, so a centre pivot shifts by 100.
        float w = (arrangement == Arrangement::Horizontal ? maxX : maxY) * cellWidth;
        float h = (arrangement == Arrangement::Horizontal ? maxY : maxX) * cellHeight;
        float fx = Mathf::Lerp(0.0f, w, po.x), fy = Mathf::Lerp(-h, 0.0f, po.y);
        for (GameObject* c : list) c->SetLocalPosition(c->localPosition() - Vector3(fx, fy, 0.0f));
    }
    if (keepWithinPanel) detail::KeepWithinPanel(gameObject());
    if (onReposition) onReposition();
}

}  // namespace engine
