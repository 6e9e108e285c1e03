/*
 * Builds a horizontal swipe row in code and fills it page by page. Build makes the back, a clipped
 * panel holding a scroll view and a grid, and the centre frame, then returns the pointers in a
 * plain value. AddPage hangs pages under that grid and reads the layout's cell height, so it needs
 * a carousel that came from Build.
 */
#include "rewards/CosmeticCarousel.h"

#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UIWidget.h"
#include "ui/UIBuild.h"
#include "ui/UICenterOnChildMOD.h"
#include "ui/UIDragScrollViewMOD.h"
#include "ui/UISpriteMOD.h"

CosmeticCarousel CosmeticCarousel::Build(engine::GameObject* root, const std::string& name, float y,
                                         int width, int height, float step, int depth) {
    CosmeticCarousel carousel;
    carousel.step = step;
    ui_build::Sprite(root, name + "Back", engine::UIResources::GetAtlas("Collection"), "CollectionBack",
                     width + 20, height, depth, {0.0f, y, 0.0f});
    engine::GameObject* row = engine::GameObject::Create(name, root);
    row->SetLocalPosition({0.0f, y, 0.0f});
    // The row's panel draws over the panel it lies in.
    auto* clip = row->AddComponent<engine::UIPanel>();
    // With no enclosing panel the row counts from depth 0 and gets 1; inside a panel of depth 60
    // it gets 61. The pages therefore also draw over the frame, which stays in the outer panel.
    engine::UIPanel* outer = root->GetComponentInParent<engine::UIPanel>();
    clip->depth((outer ? outer->depth() : 0) + 1);
    clip->clipping(engine::UIPanel::Clipping::SoftClip);
    clip->baseClipRegion({0.0f, 0.0f, float(width), float(height - 8)});
    carousel.view = row->AddComponent<engine::UIScrollView>();
    carousel.view->movement = engine::UIScrollView::Movement::Horizontal;
    carousel.view->dragEffect = engine::UIScrollView::DragEffect::None;
    // Left unrestricted because the first and last pages can reach the centre only with empty
    // space beside them.
    carousel.view->restrictWithinPanel = false;
    carousel.grid = engine::GameObject::Create("Grid", row);
    carousel.layout = carousel.grid->AddComponent<engine::UIGrid>();
    carousel.layout->cellWidth = step;
    carousel.layout->cellHeight = float(height);
    carousel.layout->hideInactive = true;
    carousel.center = carousel.grid->AddComponent<UICenterOnChildMOD>();
    // The frame at the centre marks the page chosen.
    const int frame = height - 16;
    ui_build::Sprite(root, name + "Center", engine::UIResources::GetAtlas("Crest"), "CrestListCenter", frame,
                     frame, depth + 3, {0.0f, y, 0.0f});
    return carousel;
}

engine::GameObject* CosmeticCarousel::AddPage(const std::string& name, int index) const {
    engine::GameObject* page = engine::GameObject::Create(name, grid);
    // Page 0 lies at the row's centre and later ones to its right: with a step of 200, index 2
    // sits at x = 400.
    page->SetLocalPosition({step * float(index), 0.0f, 0.0f});
    auto* widget = page->AddComponent<engine::UIWidget>();
    // A step of 200 and a row height of 160 give a page of 190 x 140, so neighbours stay 10 apart.
    widget->SetDimensions(int(step) - 10, int(layout->cellHeight) - 20);
    page->AddComponent<engine::UIBoxCollider>();
    page->AddComponent<UIDragScrollViewMOD>();
    return page;
}
