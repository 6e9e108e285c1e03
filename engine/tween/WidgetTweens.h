// Fades and colour tweens of UI widgets (sprites, labels, textures) and panels. The tween targets the
// widget or panel component: it stops once that component is gone.
#pragma once

#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class UIWidget;
class UIPanel;

Tween DOFade(UIWidget* widget, float endAlpha, float duration);
Tween DOColor(UIWidget* widget, Color endColor, float duration);
Tween DOFade(UIPanel* panel, float endAlpha, float duration);

}  // namespace engine
