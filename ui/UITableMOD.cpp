/*
 * Supplies the table's own cell measuring, row start and child movement on top of the toolkit's
 * layout. Reposition records that a layout has finished, and PlaceChild reads that flag to choose
 * between a direct move and a spring.
 */
#include "ui/UITableMOD.h"

#include "engine/ui/SpringPosition.h"

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr float kSpringStrength = 15.0f;
}

void UITableMOD::Reposition() {
    engine::UITable::Reposition();
    // Set after the base layout, so the first one still places children directly.
    firstReposition = true;
}

engine::UIBounds UITableMOD::CellBounds(GameObject* child) const {
    if (standardBound) return engine::UITable::CellBounds(child);
    auto* w = child->GetComponent<engine::UIWidget>();
    engine::UIBounds b;
    if (!w) return b;
    float hw = w->width() * 0.5f, hh = w->height() * 0.5f;
    b.min = {-hw, -hh, 0.0f};
    b.max = {hw, hh, 0.0f};
    return b;
}

// With 4 columns, 2 children left, width 100 and padding 10, the row starts at 110 * 2 * 0.5 =
// 110.
float UITableMOD::RowStart(int remaining, float width) const {
    // The last row, when shorter than the others, starts half the missing cells in.
    if (remaining < columns) return (width + padding.x) * float(columns - remaining) * 0.5f;
    return 0.0f;
}

void UITableMOD::PlaceChild(GameObject* child, Vector3 position) {
    if (tweenMovement && firstReposition) {
        engine::SpringPosition* sp = engine::SpringPosition::Begin(child, position, kSpringStrength);
        sp->ignoreTimeScale = true;
        sp->updateScrollView = true;
        return;
    }
    child->SetLocalPosition(position);
}

void UITableMOD::ShiftChild(GameObject* child, Vector3 offset) {
    auto* sp = child->GetComponent<engine::SpringPosition>();
    // A running spring would overwrite a direct move, so its target is shifted instead.
    if (sp && sp->enabled()) {
        sp->SetEnabled(false);
        sp->target = sp->target + offset;
        sp->SetEnabled(true);
        return;
    }
    engine::UITable::ShiftChild(child, offset);
}
