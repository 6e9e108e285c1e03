// Named shader values of one renderer (colours, floats, vectors and textures by name), set on it as a block.
// A value never set reads as its default. The window's few effects read some of them by name (see
// SpriteRenderer).
#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/Math.h"
#include "engine/ui/Vector4.h"

namespace engine {

class MaterialPropertyBlock {
  public:
    void SetColor(const std::string& name, Color value) { colors_[name] = value; }
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    void SetVector(const std::string& name, Vector4 value) { vectors_[name] = value; }
    void SetTexture(const std::string& name, std::string texture) { textures_[name] = std::move(texture); }
    [[nodiscard]] Vector4 GetVector(const std::string& name, Vector4 fallback = {}) const {
        auto it = vectors_.find(name);
        return it != vectors_.end() ? it->second : fallback;
    }
    [[nodiscard]] std::string GetTexture(const std::string& name) const {
        auto it = textures_.find(name);
        return it != textures_.end() ? it->second : std::string();
    }
    [[nodiscard]] Color GetColor(const std::string& name, Color fallback = Color(0, 0, 0, 0)) const {
        auto it = colors_.find(name);
        return it != colors_.end() ? it->second : fallback;
    }
    [[nodiscard]] float GetFloat(const std::string& name, float fallback = 0.0f) const {
        auto it = floats_.find(name);
        return it != floats_.end() ? it->second : fallback;
    }
    [[nodiscard]] bool HasColor(const std::string& name) const { return colors_.count(name) != 0; }
    [[nodiscard]] bool HasFloat(const std::string& name) const { return floats_.count(name) != 0; }
    [[nodiscard]] bool isEmpty() const {
        return colors_.empty() && floats_.empty() && vectors_.empty() && textures_.empty();
    }
    void Clear() {
        colors_.clear();
        floats_.clear();
        vectors_.clear();
        textures_.clear();
    }

  private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, std::string> textures_;
};

}  // namespace engine
