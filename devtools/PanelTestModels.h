// The developers' viewer of the character models: steps through the character templates, plays their
// animations and turns the model by drags. The models stand on the top-down pitch view; the two camera
// views of the viewer (from the front, from above) are the same view here, so changing the camera only
// flips its flag.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class CharacterAnimator;

class PanelTestModels : public engine::Component {
  public:
    int32_t rotationModel = 0;
    // The model holder, and the character templates to step through.
    engine::Ref<engine::GameObject> geo;
    std::vector<std::string> listCharacters;
    engine::Ref<engine::GameObject> character;
    int32_t id = 0;
    bool isRunning = false;
    bool isCameraStandard = true;
    float currentRot = 0.0f;
    bool isBlue = true;

    void Start() override;

    void OnComein();
    void OnComeout();
    void OnHit();
    void OnIdle2();
    void OnIdle3();
    void OnCharge();
    void OnRun();
    void OnPrior();
    void OnNext();
    void OnChangeCamera();
    void OnChangeColor();
    void SetColor() {}
    // A drag on the viewer turns the model by -0.2 degrees per unit across.
    void OnDrag(float dx, float dy);

  private:
    void LoadCharacter(int32_t index);
    void SetCamera();
    [[nodiscard]] CharacterAnimator* Animator() const;
};
