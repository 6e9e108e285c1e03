// The game's table: the toolkit's table with three additions. A cell may be measured by the child's
// own widget size instead of everything under it (standardBound false); after the first layout the
// children may spring to their new places (tweenMovement); and an incomplete last row is centred.
#pragma once

#include "engine/ui/UITable.h"

class UITableMOD : public engine::UITable {
  public:
    bool tweenMovement = false;
    // true: a cell is the bounds of every widget under the child; false: the child's own widget size,
    // centred on the child's origin (every child then carries a widget).
    bool standardBound = true;
    // At least one layout has been done (later ones spring when tweenMovement is on).
    bool firstReposition = false;

    void Reposition() override;

  protected:
    [[nodiscard]] engine::UIBounds CellBounds(engine::GameObject* child) const override;
    [[nodiscard]] float RowStart(int remaining, float width) const override;
    void PlaceChild(engine::GameObject* child, engine::Vector3 position) override;
    void ShiftChild(engine::GameObject* child, engine::Vector3 offset) override;
};
