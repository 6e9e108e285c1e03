/*
 * Stores textures and vectors by name in a state object of the current engine. Setters and getters
 * fetch that state anew on each call, so nothing outlives the engine through this code; without an
 * engine, sets are dropped and reads give null or a zero vector.
 */
#include "engine/ui/Shader.h"

#include <map>

#include "engine/Engine.h"

namespace engine {

namespace {

struct Globals {
    // Shared ownership keeps a texture alive while it is set here, and a reader's copy stays valid
    // after the name is replaced.
    std::map<std::string, std::shared_ptr<const Texture2D>> textures;
    std::map<std::string, Vector4> vectors;
};

// Each engine has its own globals; without an engine there are none to set or read.
Globals* TheGlobals() {
    return Engine::CurrentState<Globals>();
}

}  // namespace

void Shader::SetGlobalTexture(const std::string& name, std::shared_ptr<const Texture2D> texture) {
    Globals* globals = TheGlobals();
    if (!globals) return;
    if (texture) {
        globals->textures[name] = std::move(texture);
    } else {
        // Erasing rather than storing null keeps the map free of null entries.
        globals->textures.erase(name);
    }
}

std::shared_ptr<const Texture2D> Shader::GetGlobalTexture(const std::string& name) {
    const Globals* globals = TheGlobals();
    if (!globals) return nullptr;
    const auto it = globals->textures.find(name);
    return it == globals->textures.end() ? nullptr : it->second;
}

void Shader::SetGlobalVector(const std::string& name, Vector4 value) {
    if (Globals* globals = TheGlobals()) globals->vectors[name] = value;
}

Vector4 Shader::GetGlobalVector(const std::string& name) {
    const Globals* globals = TheGlobals();
    if (!globals) return {};
    const auto it = globals->vectors.find(name);
    return it == globals->vectors.end() ? Vector4() : it->second;
}

}  // namespace engine
