/*
 * Owns one texture page and its sprite records, and finds records by name.
 */
#include "engine/ui/UIAtlas.h"

namespace engine {

UIAtlas::UIAtlas(std::string name) : name_(std::move(name)) {
    material_.name = name_;
}

void UIAtlas::SetTexture(std::unique_ptr<Texture2D> texture) {
    texture_ = std::move(texture);
    // The material holds a raw pointer to the owned page, so it must be renewed with each
    // replacement or it would dangle.
    material_.mainTexture = texture_.get();
}

// A linear search in which the first of duplicate names wins. The pointer leads into the sprite
// vector, so adding or removing records can invalidate it.
UISpriteData* UIAtlas::GetSprite(const std::string& name) {
    if (name.empty()) return nullptr;
    for (auto& s : sprites_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

std::vector<std::string> UIAtlas::GetListOfSprites() const {
    std::vector<std::string> names;
    names.reserve(sprites_.size());
    for (const auto& s : sprites_) names.push_back(s.name);
    return names;
}

}  // namespace engine
