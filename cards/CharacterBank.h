// The character templates indexed by character id (their resource paths), kept across scene loads. The
// first bank to wake is the one; any later bank removes its own object at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"

class CharacterBank : public engine::Component {
  public:
    std::vector<std::string> listCharacters;

    static CharacterBank* instance() { return instance_; }

    void Awake() override;
    void OnDestroy() override;

    // The template of character id; empty for an id the bank does not hold.
    [[nodiscard]] std::string GetCharacter(int32_t id) const;

  private:
    static inline CharacterBank* instance_ = nullptr;
    static const bool resetRegistered_;
};
