// Keeps the character model upright on its turning cap and turns it toward the aim: the model's holder
// cancels the body's own turn, the model takes the facing the aim input hands over, and the cap's
// particles and world display are turned to match. The pitch is seen from above, so the model's turn
// about its upright axis is a turn in the screen plane here.
#pragma once

#include "engine/Component.h"

class CapController;

class CharacterFixRotation : public engine::Component {
  public:
    CapController* cap = nullptr;
    // The cap body's own turn, in degrees.
    float internalRotation = 0.0f;
    // The facing from the aim input, in degrees relative to the body (0 faces down the screen).
    float externalRotation = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Setup() {}
    void UpdateInternalRotation(float rot);
    void UpdateExternalRotation(float rot);

  private:
    void DoUpdate();
    void ApplyRotation();
};
