// Small builders for the templates of screens and widgets made in code: an object with a game sprite or a
// game label placed under a parent.
#pragma once

#include <functional>
#include <string>

#include "core/TextTypes.h"
#include "engine/Math.h"
#include "ui/UIBasicSpriteMOD.h"

namespace engine {
class GameObject;
class UIAtlas;
class UILabel;
}  // namespace engine
class UISpriteMOD;
class UILabelMOD;

namespace ui_build {

// A sprite of `atlas` named `sprite`, w x h, on a new child called `name` at local position `at`.
UISpriteMOD* Sprite(engine::GameObject* parent, const std::string& name, engine::UIAtlas* atlas,
                    const std::string& sprite, int w, int h, int depth, engine::Vector3 at = {},
                    UIBasicSpriteMOD::Type type = UIBasicSpriteMOD::Type::Sliced);

// A label in the default font with an outline, w x h, centred text of `fontSize`.
UILabelMOD* Label(engine::GameObject* parent, const std::string& name, int w, int h, int fontSize, int depth,
                  engine::Vector3 at = {}, engine::Color color = engine::Color::white());

// Label() showing the localised text of `key`, following changes of language.
UILabelMOD* Caption(engine::GameObject* parent, const std::string& name, const std::string& key, int w, int h,
                    int fontSize, int depth, engine::Vector3 at = {},
                    engine::Color color = engine::Color::white());

// A plain label w x h at local position `at`, centred text of `size`, drawn in the text style `style`.
engine::UILabel* StyledLabel(engine::GameObject* parent, const char* name, engine::Vector3 at, int w, int h,
                             int size, int depth, TextTypes::TEXT_TYPES style);

// Makes the object's widget take taps (its rectangle) and run onTap.
void Tap(engine::GameObject* go, std::function<void()> onTap);

// A cover over the whole screen that dims what is below a popup and takes the taps meant for it.
engine::GameObject* DimCover(engine::GameObject* parent, float alpha = 0.6f);

}  // namespace ui_build
