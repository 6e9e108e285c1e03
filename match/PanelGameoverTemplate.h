// The template "UI/PanelGameover": the result screen on the match's upright virtual screen (1080 x 1920
// units, origin in the middle), drawn from the "Match" atlas: the two player cards side by side with
// their goal markers, the score blocks, the winner and draw banners, the cups, chest and coins blocks, the
// home and multiplier buttons.
#pragma once

namespace engine {
class GameObject;
}
class PanelGameover;

struct PanelGameoverTemplate {
    static void Register();
    // A hidden result screen under parent, made from the template.
    static PanelGameover* Create(engine::GameObject* parent);
    static void Build(engine::GameObject& root);
    // The screen's content on root for the screen s (also a variant of it).
    static void Fill(engine::GameObject& root, PanelGameover* s);
};
