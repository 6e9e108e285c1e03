// Pieces the club screens build alike: a clipped list that scrolls up and down with a grid ordering its
// rows by name, a text input on a field, and the one-button message of the menus.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {
class UIGrid;
class UIInput;
class UIScrollView;
}  // namespace engine

namespace club_widgets {

struct List {
    engine::UIScrollView* scroll = nullptr;
    engine::UIGrid* grid = nullptr;
};

// A list of rows cellWidth x cellHeight under parent, its top edge at `top`, `height` high and `width` wide,
// on a UI panel of that depth.
List VerticalList(engine::GameObject* parent, const std::string& name, int depth, float top, int width,
                  float height, int cellWidth, int cellHeight);

// A one-line text input (markup shown as typed) on a field w x h, at most `limit` characters.
engine::UIInput* Input(engine::GameObject* parent, const std::string& name, engine::Vector3 at, int width,
                       int height, int limit);

// The menus' message with the title "MessageTitle", the text of that key and an OK button.
void ShowMessage(const std::string& text);

}  // namespace club_widgets
