#include "engine/ui/Shader.h"

#include <map>

#include "engine/ProcessReset.h"

namespace engine {

namespace {

struct Globals {
    std::map<std::string, std::shared_ptr<const Texture2D>> textures;
    std::map<std::string, Vector4> vectors;
};

Globals& TheGlobals() {
    static Globals globals;
    return globals;
}

const bool kReset = OnProcessReset([] { TheGlobals() = {}; });

}  // namespace

void Shader::SetGlobalTexture(const std::string& name, std::shared_ptr<const Texture2D> texture) {
    if (texture) {
        TheGlobals().textures[name] = std::move(texture);
    } else {
        TheGlobals().textures.erase(name);
    }
}

std::shared_ptr<const Texture2D> Shader::GetGlobalTexture(const std::string& name) {
    const auto& textures = TheGlobals().textures;
    const auto it = textures.find(name);
    return it == textures.end() ? nullptr : it->second;
}

void Shader::SetGlobalVector(const std::string& name, Vector4 value) {
    TheGlobals().vectors[name] = value;
}

Vector4 Shader::GetGlobalVector(const std::string& name) {
    const auto& vectors = TheGlobals().vectors;
    const auto it = vectors.find(name);
    return it == vectors.end() ? Vector4() : it->second;
}

}  // namespace engine
