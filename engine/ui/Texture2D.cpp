/*
 * Keeps an RGBA byte buffer with a unique id and a version that tells holders of copies when to
 * refresh. Resize and Clear raise the version themselves, but the pixel setters do not, so code
 * that draws pixel by pixel calls MarkChanged when done. A destroyed texture leaves its id in a
 * guarded list, which TakeReleased hands over and empties.
 */
#include "engine/ui/Texture2D.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <utility>

namespace engine {

namespace {
// Atomic so textures made on different threads get distinct ids; counting starts at 1, so 0 is not
// handed out first.
std::atomic<uint64_t> nextTextureId{1};

// Textures may die on any thread that drops the last reference, so the list of released ids is
// guarded. It is kept only once someone has asked for it, and never destroyed, so textures that die
// at exit still find it.
std::mutex releasedMutex;
// Read and written under releasedMutex. Until it is set, no ids are stored, so the list can't grow
// when nobody collects it.
bool releasedWanted = false;
std::vector<uint64_t>& Released() {
    static auto* ids = new std::vector<uint64_t>();
    return *ids;
}

// Clamps, then rounds to nearest: 0.5 becomes 127.5 and so 128.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
}
}  // namespace

// Sides are raised to at least 1, so there is always a pixel to address. The buffer is sized from
// the clamped members, which are declared, and so initialised, before pixels_.
Texture2D::Texture2D(std::string name, int width, int height)
    : name_(std::move(name)),
      width_(std::max(1, width)),
      height_(std::max(1, height)),
      id_(nextTextureId++),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0) {}

Texture2D::Texture2D(std::string name, int width, int height, std::span<const uint8_t> rgba)
    : Texture2D(std::move(name), width, height) {
    // Copies the shorter of the two lengths: surplus input is ignored and missing bytes stay zero.
    std::copy_n(rgba.begin(), std::min(rgba.size(), pixels_.size()), pixels_.begin());
}

Texture2D::~Texture2D() {
    std::lock_guard lock(releasedMutex);
    if (releasedWanted) Released().push_back(id_);
}

std::vector<uint64_t> Texture2D::TakeReleased() {
    std::lock_guard lock(releasedMutex);
    releasedWanted = true;
    return std::exchange(Released(), {});
}

void Texture2D::Resize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    std::vector<uint8_t> next(static_cast<size_t>(width) * height * 4, 0);
    // Rows are copied one at a time because their offsets change with the width: going from 4 to 8
    // pixels wide, row 1 moves from byte 16 to byte 32.
    for (int y = 0; y < std::min(height, height_); ++y) {
        std::copy_n(&pixels_[static_cast<size_t>(y) * width_ * 4], std::min(width, width_) * 4,
                    &next[static_cast<size_t>(y) * width * 4]);
    }
    pixels_ = std::move(next);
    width_ = width;
    height_ = height;
    MarkChanged();
}

void Texture2D::Clear(Color color) {
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = ToByte(color.r);
        pixels_[i + 1] = ToByte(color.g);
        pixels_[i + 2] = ToByte(color.b);
        pixels_[i + 3] = ToByte(color.a);
    }
    MarkChanged();
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

// Blends with straight, not premultiplied, alpha. White at coverage 0.5 over opaque black gives
// alpha 1 and grey 0.5, stored as 128; over a transparent pixel the source colour stays unchanged
// with alpha 0.5.
void Texture2D::BlendPixel(int x, int y, Color color, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Color dst = GetPixel(x, y);
    float sa = Mathf::Clamp01(color.a * coverage);
    float outA = sa + dst.a * (1.0f - sa);
    // Guards the division by outA in mix.
    if (outA <= 0.0f) {
        SetPixel(x, y, Color::clear());
        return;
    }
    auto mix = [&](float s, float d) { return (s * sa + d * dst.a * (1.0f - sa)) / outA; };
    SetPixel(x, y, Color(mix(color.r, dst.r), mix(color.g, dst.g), mix(color.b, dst.b), outA));
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

}  // namespace engine
