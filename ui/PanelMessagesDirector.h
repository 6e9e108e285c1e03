// Makes the game's message boxes: it picks the UI camera of the active scene, creates a box from its
// template under that camera and fills it. Every request makes a new box, the newest in front. The back
// key does not close message boxes.
//
// The game core's one-button messages (version, maintenance and profile errors, whose texts are keys)
// reach it through the hooks it installs when it starts.
#pragma once

#include <functional>
#include <string>

#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

class PanelMessages;

class PanelMessagesDirector : public engine::Component {
  public:
    // Layers of a box by scene: over the chest-opening show, in the menu or tutorial, in the loading scene.
    static constexpr int kLayerChest = 20;
    static constexpr int kLayerDefault = 8;
    static constexpr int kLayerLoading = 25;
    // A box over the chest-opening show sits in front of it.
    static constexpr float kChestBoxZ = 1000.0f;
    static constexpr int kChestBoxSortingOrder = 100;

    // The box template, a resource path.
    std::string boxTemplate = "UI/PanelMessages";

    // One blue button.
    void ShowMessage1Button(const std::string& title, const std::string& message, const std::string& button,
                            std::function<void()> onclick);
    void ShowMessage1Button(const std::string& title, const std::string& message, const std::string& button,
                            Structs::SpriteButtonColor buttonColor, std::function<void()> onclick);
    // Two blue buttons.
    void ShowMessage2Button(const std::string& title, const std::string& message, const std::string& button1,
                            const std::string& button2, std::function<void()> onclick1,
                            std::function<void()> onclick2);
    void ShowMessage2Button(const std::string& title, const std::string& message, const std::string& button1,
                            const std::string& button2, Structs::SpriteButtonColor buttonColor1,
                            Structs::SpriteButtonColor buttonColor2, std::function<void()> onclick1,
                            std::function<void()> onclick2);

    // Chooses the camera of the active scene and returns the layer of the box.
    int CheckCamera();

    // The box created last, and the camera chosen last.
    [[nodiscard]] PanelMessages* panelMessages() const { return panelMessages_.get(); }
    [[nodiscard]] engine::GameObject* currentCamera() const { return currentCamera_.get(); }

    void Start() override;
    void OnDestroy() override;

  private:
    // A new box from the template under the chosen camera, on the chosen layer; null when none can be made.
    PanelMessages* CreateBox();
    void InstallHooks();

    engine::Ref<PanelMessages> panelMessages_;
    engine::Ref<engine::GameObject> currentCamera_;
};
