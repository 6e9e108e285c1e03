/*
 * Passes each drag's two components on to panelTest, and drops the drag when none is set.
 */
#include "devtools/DragTestModel.h"

#include "devtools/PanelTestModels.h"

void DragTestModel::OnDrag(engine::Vector2 delta) {
    if (panelTest) panelTest->OnDrag(delta.x, delta.y);
}
