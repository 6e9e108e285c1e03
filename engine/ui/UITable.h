// Lays out the children of its object in a grid of cells sized by their contents: columns as wide as
// their widest cell, rows as high as their tallest. Lays out once when it starts and again late in a
// frame after repositionNow is set.
#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBounds.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class UITable : public Component {
  public:
    enum class Direction { Down = 0, Up = 1 };
    enum class Sorting { None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4 };

    UITable() { EnableTicks(kTickLateUpdate); }

    int columns = 0;
    Direction direction = Direction::Down;
    Sorting sorting = Sorting::None;
    UIPivot pivot = UIPivot::TopLeft;
    UIPivot cellAlignment = UIPivot::TopLeft;
    bool hideInactive = true;
    bool keepWithinPanel = false;
    Vector2 padding;
    std::function<void()> onReposition;
    // "a before b" for Custom sorting.
    std::function<bool(GameObject*, GameObject*)> onCustomSort;

    void repositionNow(bool value);
    [[nodiscard]] std::vector<GameObject*> GetChildList();
    virtual void Reposition();

    void Start() override;
    void LateUpdate() override;

  protected:
    virtual void Sort(std::vector<GameObject*>& list);
    virtual void Init();
    // Places the children (cell measuring and placing).
    virtual void RepositionVariableSize(const std::vector<GameObject*>& children);
    // The box a child takes, relative to the child, before its scale: the bounds of its widgets.
    [[nodiscard]] virtual UIBounds CellBounds(GameObject* child) const;
    // Where a row's first cell starts; remaining counts the children not yet placed, width is the
    // width of the last column placed.
    [[nodiscard]] virtual float RowStart(int remaining, float width) const;
    // Puts a child at its cell's position.
    virtual void PlaceChild(GameObject* child, Vector3 position);
    // Moves a placed child by offset (the table's pivot).
    virtual void ShiftChild(GameObject* child, Vector3 offset);

    UIPanel* mPanel = nullptr;
    bool mInitDone = false;
    bool mReposition = false;
};

// Lays out the children in fixed-size cells, maxPerLine to a line (0: one line).
class UIGrid : public Component {
  public:
    enum class Arrangement { Horizontal = 0, Vertical = 1 };

    UIGrid() { EnableTicks(kTickLateUpdate); }

    Arrangement arrangement = Arrangement::Horizontal;
    UITable::Sorting sorting = UITable::Sorting::None;
    UIPivot pivot = UIPivot::TopLeft;
    int maxPerLine = 0;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    bool hideInactive = true;
    bool keepWithinPanel = false;
    std::function<void()> onReposition;
    std::function<bool(GameObject*, GameObject*)> onCustomSort;

    void repositionNow(bool value);
    [[nodiscard]] std::vector<GameObject*> GetChildList();
    virtual void Reposition();

    void Start() override;
    void LateUpdate() override;

  private:
    bool mReposition = false;
};

namespace detail {
void SortChildren(std::vector<GameObject*>& list, UITable::Sorting sorting,
                  const std::function<bool(GameObject*, GameObject*)>& custom);
}

}  // namespace engine
