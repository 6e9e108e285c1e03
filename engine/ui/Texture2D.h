// A picture in memory (8-bit RGBA, rows from the top) that widgets and sprites draw from: atlas pages
// drawn from recipes, glyph pages of fonts, placeholders and pictures made at run time (downloaded or
// read from files). The window uploads it, re-uploads it whenever its version changes and frees its copy
// once the texture is gone.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Texture2D {
  public:
    Texture2D(std::string name, int width, int height);
    // A copy of width x height RGBA pixels; missing pixels (a short span) stay transparent.
    Texture2D(std::string name, int width, int height, std::span<const uint8_t> rgba);
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;
    ~Texture2D();

    // Ids of the textures destroyed since the last call, for whoever keeps copies of them (the window);
    // ids are kept from the first call on.
    [[nodiscard]] static std::vector<uint64_t> TakeReleased();

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] uint64_t id() const { return id_; }
    [[nodiscard]] uint64_t version() const { return version_; }
    [[nodiscard]] const uint8_t* data() const { return pixels_.data(); }
    [[nodiscard]] uint8_t* data() { return pixels_.data(); }

    // Grows or shrinks the picture keeping the overlapping pixels; new pixels are transparent.
    void Resize(int width, int height);
    void Clear(Color color = Color::clear());
    void SetPixel(int x, int y, Color color);
    // Source-over blending of color (with coverage 0..1) onto the pixel.
    void BlendPixel(int x, int y, Color color, float coverage = 1.0f);
    [[nodiscard]] Color GetPixel(int x, int y) const;
    void MarkChanged() { ++version_; }

  private:
    std::string name_;
    int width_;
    int height_;
    uint64_t id_;
    uint64_t version_ = 1;
    std::vector<uint8_t> pixels_;
};

// What a widget draws with: a main texture (materials carry no shaders here).
struct UIMaterial {
    std::string name;
    Texture2D* mainTexture = nullptr;
};

}  // namespace engine
