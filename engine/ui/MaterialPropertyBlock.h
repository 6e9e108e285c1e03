// Named shader values of one renderer (colours and floats), set on it as a block. A value never set reads
// as its default. The window's few effects read some of them by name (see SpriteRenderer).
#pragma once

#include <map>
#include <string>

#include "engine/Math.h"

namespace engine {

class MaterialPropertyBlock {
  public:
    void SetColor(const std::string& name, Color value) { colors_[name] = value; }
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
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
    [[nodiscard]] bool isEmpty() const { return colors_.empty() && floats_.empty(); }
    void Clear() {
        colors_.clear();
        floats_.clear();
    }

  private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
};

}  // namespace engine
