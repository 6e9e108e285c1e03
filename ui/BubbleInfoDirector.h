// Makes and reuses the info bubbles: a bubble that is not in use is taken again, otherwise a new one is
// made from the template under the active scene's UI camera. Bubbles over the chest-opening show sit on
// its camera and layer, in front of it.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class BubbleInfo;

class BubbleInfoDirector : public engine::Component {
  public:
    static constexpr int kLayerChest = 20;
    static constexpr int kLayerDefault = 8;
    static constexpr float kChestBubbleZ = 1000.0f;
    static constexpr int kChestSortingOrder = 100;

    // The bubble template, a resource path.
    std::string bubbleTemplate = "UI/BubbleInfo";
    // Every bubble made so far, oldest first.
    std::vector<engine::Ref<BubbleInfo>> bubblePool;

    void ShowBubble(const std::string& msg, engine::GameObject* target, bool closeByTarget);
    // Chooses the camera of the active scene and returns the layer of a bubble.
    int CheckCamera();
    // The first pooled bubble not in use; null when every one is.
    BubbleInfo* GetFirstBubbleInfoAvilable();
    [[nodiscard]] engine::GameObject* currentCamera() const { return currentCamera_.get(); }

    // Registers itself as the game manager's bubble director.
    void Start() override;

  private:
    engine::Ref<engine::GameObject> currentCamera_;
};
