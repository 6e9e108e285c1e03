/*
 * Apply fills only empty atlas slots, so it can run again over the same tree; without a root or a
 * loaded atlas it changes nothing.
 */
#include "pitch/PitchSprites.h"

#include "engine/GameObject.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UIResources.h"

engine::UIAtlas* PitchSprites::Atlas() {
    return engine::UIResources::GetAtlas(kAtlasName);
}

void PitchSprites::Apply(engine::GameObject* root) {
    engine::UIAtlas* atlas = Atlas();
    if (!root || !atlas) return;
    for (engine::SpriteRenderer* sprite : root->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        if (!sprite->atlas && atlas->GetSprite(sprite->spriteName)) sprite->atlas = atlas;
    }
}
