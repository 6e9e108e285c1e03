// Values every material reads by name, set once for all of them: global textures (the kit pattern and
// colour textures the characters are dressed with) and global vectors (the light's position). Setting a
// value changes every reader at once. They live with the running engine; without one nothing is kept.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Texture2D.h"
#include "engine/ui/Vector4.h"

namespace engine {

class Shader {
  public:
    Shader() = delete;

    // A null texture removes the value.
    static void SetGlobalTexture(const std::string& name, std::shared_ptr<const Texture2D> texture);
    // Null when the name has no texture.
    [[nodiscard]] static std::shared_ptr<const Texture2D> GetGlobalTexture(const std::string& name);
    static void SetGlobalVector(const std::string& name, Vector4 value);
    // (0, 0, 0, 0) when the name has no vector.
    [[nodiscard]] static Vector4 GetGlobalVector(const std::string& name);
};

}  // namespace engine
