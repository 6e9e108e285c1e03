/*
 * Passes a drag's x and y on to panelTest when one is set.
 */
#include "ui/DragTestModel.h"

#include "ui/PanelTestModels.h"

void DragTestModel::OnDrag(engine::Vector2 delta) {
    if (panelTest) panelTest->OnDrag(delta.x, delta.y);
}
