// Small builders of the start-up screens' widgets: a sprite of a named atlas, a centred label, and the
// loading progress bar with its percentage, which the boot scene and the loading scene show alike.
#pragma once

#include "engine/Math.h"
#include "engine/ui/UIBasicSprite.h"

namespace engine {
class GameObject;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine

class ScreenParts {
  public:
    ScreenParts() = delete;

    struct ProgressBar {
        engine::UIProgressBar* bar = nullptr;
        engine::UILabel* label = nullptr;
    };

    static engine::UISprite* Sprite(engine::GameObject* parent, const char* name, const char* atlas,
                                    const char* sprite, int w, int h, engine::Vector3 at, int depth,
                                    engine::UIBasicSprite::Type type = engine::UIBasicSprite::Type::Simple);
    // With `outlined`, the label has the screens' dark outline.
    static engine::UILabel* Label(engine::GameObject* parent, const char* name, int w, int h,
                                  engine::Vector3 at, int size, int depth, bool outlined = true);
    // The start-up screens' virtual screen: a phone held upright, as the menus are laid out.
    static constexpr int kScreenWidth = 720;
    static constexpr int kScreenHeight = 1280;

    // The bar near the bottom of the screen, empty, on depths depth to depth + 2.
    static ProgressBar LoadingBar(engine::GameObject* parent, int depth);
};
