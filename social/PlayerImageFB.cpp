/*
 * Puts one account's picture on a list of sprites, from the cached file if there is one, else
 * through a request to the social director. GetUpdateImage picks the account, GetImage finds its
 * picture, and UpdateImage shows it and sets the flag that makes later GetImage calls return at
 * once. A login event runs GetImage again only while the component is enabled.
 */
#include "social/PlayerImageFB.h"

#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "engine/ui/UISprite.h"
#include "social/FacebookDirector.h"

void PlayerImageFB::OnEnable() {
    EventsManager::OnFacebookConnected.Add(this, &PlayerImageFB::GetImage);
}

void PlayerImageFB::OnDisable() {
    EventsManager::OnFacebookConnected.Remove(this, &PlayerImageFB::GetImage);
}

void PlayerImageFB::GetUpdateImage(const std::string& facebookAccount) {
    if (imageLoaded_ && facebookAccount == facebookAccount_) return;
    // Cleared before GetImage, which would otherwise return at once and leave the new account on
    // the placeholder.
    imageLoaded_ = false;
    for (const auto& sprite : listTextures) {
        if (sprite) sprite->spriteName(kPlaceholder);
    }
    facebookAccount_ = facebookAccount;
    GetImage();
}

void PlayerImageFB::GetImage() {
    if (imageLoaded_ || facebookAccount_.empty()) return;
    // The cached file shows whatever the login; ids that are not digits name no file and ask nothing.
    if (auto cached = FacebookDirector::ReadCachedPicture(facebookAccount_)) {
        UpdateImage(std::move(cached));
        return;
    }
    GameManager* gm = GameManager::Instance();
    FacebookDirector* social = gm ? gm->facebookDirector.get() : nullptr;
    if (!social) return;
    engine::Ref<PlayerImageFB> self(this);
    const std::string asked = facebookAccount_;
    // A null picture changes nothing, so the flag stays false and the next login event asks again.
    social->GetImagePlayer(asked, [self, asked](FacebookDirector::Picture picture) {
        // A row given another account meanwhile keeps the one it shows now.
        if (self && picture && self->facebookAccount_ == asked) self->UpdateImage(std::move(picture));
    });
}

void PlayerImageFB::UpdateImage(std::shared_ptr<engine::Texture2D> image) {
    imageFB = std::move(image);
    for (const auto& sprite : listTextures) {
        if (sprite) sprite->SetTexture(imageFB);
    }
    imageLoaded_ = true;
}
