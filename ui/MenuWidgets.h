// Small builders of the menu's widgets, shared by the menu scene and the menu's templates: sprites of
// the menu's atlases, translated labels, buttons with their tap sound.
#pragma once

#include <string>

#include "core/TextTypes.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

class UILabelMOD;
class UISpriteMOD;
namespace engine {
class UIButton;
class UIPanel;
class UITexture;
}  // namespace engine

class MenuWidgets {
  public:
    MenuWidgets() = delete;

    // The atlas of the menu's own sprites (data/ui/Menu.atlas.json).
    static constexpr const char* kAtlas = "Menu";
    // The atlas of the message boxes' sprites, whose backs and buttons the popups share.
    static constexpr const char* kPanelsAtlas = "Panels";
    static constexpr const char* kCommonAtlas = "Common";

    // A sprite of the menu atlas (or of `atlas`), sliced when `sliced`.
    static UISpriteMOD* Sprite(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                               engine::Vector3 at, int width, int height, int depth, bool sliced = false,
                               const char* atlas = kAtlas);
    // A centred label; with a key it shows that key's text in the current language.
    static UILabelMOD* Label(engine::GameObject* parent, const std::string& name, engine::Vector3 at,
                             int width, int height, int fontSize, int depth, const std::string& key = {},
                             TextTypes::TEXT_TYPES style = TextTypes::TEXT_TYPES::BodyText);
    // A tappable sprite: a box collider, a toolkit button that tints it and the tap sound of `tap`
    // ("Basic", "Close", ...).
    static engine::UIButton* Button(UISpriteMOD* sprite, const std::string& tap = "Basic");
    // A full-screen dim cover that takes the taps meant for what lies below.
    static engine::UITexture* Blocker(engine::GameObject* parent, float alpha, int depth);
    // An object with a UI panel of that depth.
    static engine::UIPanel* Panel(engine::GameObject* parent, const std::string& name, int depth);
};
