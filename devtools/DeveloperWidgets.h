// The few widgets the developer panels are made of: a panel background, a label and a button with its
// caption. Their texts are developers' English, not looked up.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {
class UILabel;
}

namespace developer_widgets {

void AddBackground(engine::GameObject& root, int width, int height);
engine::UILabel* AddLabel(engine::GameObject& parent, const char* name, engine::Vector3 position, int width,
                          int size);
// A sliced sprite of the panels' atlas with a box collider, a UIButton and a centred caption.
engine::GameObject* AddButton(engine::GameObject& parent, const char* name, engine::Vector3 position,
                              int width, int height, const char* sprite, const std::string& caption);

}  // namespace developer_widgets
