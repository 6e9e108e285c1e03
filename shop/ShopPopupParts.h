// The pieces the shop's popups are built of: a label in a text style, a sprite of the shop's atlas, and the
// dim cover over the screen that also takes the taps meant for what lies below.
#pragma once

#include <cstdint>
#include <string>

#include "core/TextTypes.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

namespace shop_popup {

engine::UILabel* Label(engine::GameObject* parent, const char* name, engine::Vector3 at, int w, int h,
                       int size, int depth, TextTypes::TEXT_TYPES style);
// A sliced sprite of the "Shop" atlas.
engine::UISprite* Sprite(engine::GameObject* parent, const char* name, const std::string& sprite,
                         engine::Vector3 at, int w, int h, int depth);
void DimCover(engine::GameObject& root);

}  // namespace shop_popup

class UISpriteMOD;

namespace shop_art {

// Shows the sprite of that name from whichever of the shop's atlases holds it (shop, cards, chests and
// collections, match tab); a name none holds keeps the shop atlas, which draws its placeholder.
void Set(UISpriteMOD* sprite, const std::string& name);
// n written with at least `width` digits.
[[nodiscard]] std::string Digits(int32_t n, int width);

}  // namespace shop_art
