/*
 * Restarts the picture's entrance from zero scale at each Show, first killing the kept tweens so
 * that an earlier run cannot go on writing the same scale and height.
 */
#include "rewards/ChestInfo.h"

#include <cstdio>

#include "engine/tween/TransformTweens.h"
#include "ui/UISpriteMOD.h"

void ChestInfo::Show(int idChest) {
    for (engine::Tween& tween : tweens_) tween.Kill();
    tweens_.clear();
    if (engine::GameObject* shade = shadow.get()) {
        shade->SetLocalScale({0.0f, 0.0f, 0.0f});
        tweens_.push_back(engine::DOScale(shade, 1.0f, 0.6f));
    }
    UISpriteMOD* picture = textureChest.get();
    if (!picture) return;
    char name[32];
    std::snprintf(name, sizeof(name), "ChestTexture_%02d", idChest);
    picture->spriteName(name);
    engine::GameObject* go = picture->gameObject();
    go->SetLocalScale({0.0f, 0.0f, 0.0f});
    go->SetLocalPosition({0.0f, fromPos, 0.0f});
    tweens_.push_back(engine::DOScale(go, 1.0f, 0.4f));
    // Two Yoyo loops make one trip up and one back, 0.8 s in all, ending at fromPos.
    tweens_.push_back(engine::DOLocalMoveY(go, toPos, 0.4f)
                          .SetEase(engine::Ease::InOutBack)
                          .SetLoops(2, engine::LoopType::Yoyo));
}
