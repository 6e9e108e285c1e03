/*
 * Scrolls a texture by reading its rectangle, moving it and writing it back on each EventsManager
 * update. The subscription lasts only while the component is enabled, so OnEnable and OnDisable
 * must stay paired.
 */
#include "pitch/TilingBackground.h"

#include "core/EventsManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/UISprite.h"

void TilingBackground::Start() {
    const engine::GameObject* parent = gameObject()->parent();
    engine::Log::Info("TILING ENABLE ON: " + (parent ? parent->name() : std::string()));
}

void TilingBackground::OnEnable() {
    EventsManager::OnUpdate.Add(this, &TilingBackground::DoUpdate);
}

void TilingBackground::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &TilingBackground::DoUpdate);
}

void TilingBackground::DoUpdate() {
    if (!imageTexture) return;
    engine::Rect rect = imageTexture->uvRect();
    // Speeds are added per update without time scaling.
    rect.x += speedX;
    rect.y += speedY;
    if (rect.x > 1.0f) rect.x = 1.0f - rect.x;
    if (rect.y > 1.0f) rect.y = 1.0f - rect.y;
    imageTexture->uvRect(rect);
}
