// A player's social-network picture on one or more sprites of a row or panel: the cached file first,
// else asked of the network (which also fills the cache); the placeholder "ImageNoFB" until it arrives.
// While enabled it asks again when the login state changes, so a picture that could not come before a
// login comes after it.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Texture2D.h"

namespace engine {
class UISprite;
}

class PlayerImageFB : public engine::Component {
  public:
    static constexpr const char* kPlaceholder = "ImageNoFB";

    // Every sprite shows the same picture.
    std::vector<engine::Ref<engine::UISprite>> listTextures;
    // The picture last put on the sprites.
    std::shared_ptr<engine::Texture2D> imageFB;

    // Shows that account's picture; the same account with its picture on keeps it without a flash.
    void GetUpdateImage(const std::string& facebookAccount);
    void GetImage();
    void UpdateImage(std::shared_ptr<engine::Texture2D> image);

    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] const std::string& facebookAccount() const { return facebookAccount_; }
    [[nodiscard]] bool imageLoaded() const { return imageLoaded_; }

  private:
    std::string facebookAccount_;
    bool imageLoaded_ = false;
};
