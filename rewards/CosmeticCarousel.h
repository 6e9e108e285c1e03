// The swipe carousels of the deck's cosmetics (formations, kit patterns, kit colours): a clipped row whose
// pages are laid out side by side and centred by a drag, with a frame marking the page at the centre.
#pragma once

#include <string>

#include "engine/GameObject.h"

class UICenterOnChildMOD;
namespace engine {
class UIGrid;
class UIScrollView;
}  // namespace engine

struct CosmeticCarousel {
    // Pages are made children of grid, one cell apart.
    engine::GameObject* grid = nullptr;
    engine::UIGrid* layout = nullptr;
    engine::UIScrollView* view = nullptr;
    UICenterOnChildMOD* center = nullptr;
    float step = 0.0f;

    // A row of width x height centred at y under root, pages `step` apart; its back and frame are drawn at
    // depth in root's panel, the pages in a panel of the row's own just above that one.
    static CosmeticCarousel Build(engine::GameObject* root, const std::string& name, float y, int width,
                                  int height, float step, int depth);
    // A page object at position index of the row, taking the drags that move the row.
    [[nodiscard]] engine::GameObject* AddPage(const std::string& name, int index) const;
};
