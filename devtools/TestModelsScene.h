// The scene "TestModels": the developers' model viewer, with every character template, a drag surface
// that turns the model and a row of buttons for its animations. Reached with --scene TestModels and from
// the developer buttons of a debug run.
#pragma once

namespace engine {
class Scene;
}

class TestModelsScene {
  public:
    TestModelsScene() = delete;

    static constexpr const char* kSceneName = "TestModels";

    static void Register();
    static void Build(engine::Scene& scene);
};
