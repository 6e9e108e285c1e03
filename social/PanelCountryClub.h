// The location picker of the club search and the club form: a scrolling list of the 203 locations, with
// the any-location row on top when opened from the search.
#pragma once

#include <vector>

#include "core/PanelTransitions.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class UIGrid;
class UIScrollView;
}  // namespace engine
class UbicationItem;

class PanelCountryClub : public PanelTransitions {
  public:
    engine::Ref<engine::UIGrid> gridFlags;
    engine::Ref<engine::UIScrollView> scrollFlags;
    engine::Ref<UbicationItem> ubicationAny;
    std::vector<engine::Ref<UbicationItem>> listUbications;

    // The picker with its rows under parent (the social page), hidden.
    static PanelCountryClub* Build(engine::GameObject* parent, int depth);

    void Setup(bool withAnywhere);
    void OnClose();
    // A new list of 203 rows from the row template under the grid (ids come with Setup).
    void ResetFlags();
    // Every location row gone from the grid, and an empty list.
    void ClearFlags();
};
