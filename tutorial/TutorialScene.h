// The scene "2-Tutorial": the drill's pitch (the match's frame with its walls and two drill goal triggers),
// one drill cap a side and the ball, the stadium, the pitch camera, the drill's UI root on the match's
// upright virtual screen (1080 x 1920) with the drill screen, and the drill director.
#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class DialogTutorial;
class PanelGameTutorial;

class TutorialScene {
  public:
    TutorialScene() = delete;

    static constexpr const char* kSceneName = "2-Tutorial";
    static constexpr const char* kCapPath = "Tutorial/Cap";
    static constexpr const char* kAtlasName = "Tutorial";
    static constexpr int kVirtualWidth = 1080;
    static constexpr int kVirtualHeight = 1920;
    // The hand picture's fingertip lies this far from the hand's own position (the hints' positions are
    // where the hand is; the fingertip is what touches the pitch).
    static constexpr float kFingertipX = -160.0f;
    static constexpr float kFingertipY = -10.0f;

    // Registers the scene and the drill cap's template.
    static void Register();
    static void Build(engine::Scene& scene);
    // The drill screen under parent.
    static PanelGameTutorial* BuildScreen(engine::GameObject* parent);
    // The coach dialog under parent (the drill screen's and the match screen's), hidden.
    static DialogTutorial* BuildDialog(engine::GameObject* parent);
    // The drill cap: the pitch's cap with the drill's input, body, effects and shot.
    static void BuildCap(engine::GameObject& root);
};
