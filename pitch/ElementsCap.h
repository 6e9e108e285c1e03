// Holds the character model standing on a cap and replaces it on a summon.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

class CapCharacter;
class CapController;
class CharacterBase;
namespace engine {
class GameObject;
}

class ElementsCap : public engine::Component {
  public:
    // The model is created under this object.
    engine::GameObject* geoTransform = nullptr;
    // The character on the model (the cards' class), and the pitch's view of it; both null without one.
    engine::Ref<CharacterBase> character;
    engine::Ref<CapCharacter> capCharacter;

    // Stores both values and puts the generic model on the cap without the summon effect.
    void Setup(bool itsMine, CapController* capController);
    // Replaces the model by character idChar's. False (and the cap unchanged) when its template is missing.
    bool SummonCharacter(int32_t idChar, bool withFX);

  private:
    bool itsMine_ = false;
    CapController* capController_ = nullptr;
};
