/*
 * Hands out bubbles from a pool that grows on demand. ShowBubble picks the layer from the current
 * camera, reuses a disabled bubble or instantiates the template, and lets SetMessage enable and
 * place it.
 */
#include "ui/BubbleInfoDirector.h"

#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/UIPanel.h"
#include "ui/BubbleInfo.h"
#include "ui/SceneUICamera.h"

void BubbleInfoDirector::Start() {
    // Until this has run, callers that go through GameManager find no director.
    if (GameManager* gm = GameManager::Instance()) gm->bubbleInfoDirector = this;
}

int BubbleInfoDirector::CheckCamera() {
    return SceneUICamera::Choose(currentCamera_) == SceneUICamera::Kind::MenuChest ? kLayerChest
                                                                                   : kLayerDefault;
}

BubbleInfo* BubbleInfoDirector::GetFirstBubbleInfoAvilable() {
    for (const auto& bubble : bubblePool) {
        // isEnabled is cleared by the bubble's OnDisable, so one still closing is not reused;
        // empty references are skipped.
        if (bubble && !bubble->isEnabled) return bubble.get();
    }
    return nullptr;
}

void BubbleInfoDirector::ShowBubble(const std::string& msg, engine::GameObject* target, bool closeByTarget) {
    if (!target) return;
    const int layer = CheckCamera();
    BubbleInfo* bubble = GetFirstBubbleInfoAvilable();
    if (!bubble) {
        engine::GameObject* go = engine::Resources::Instantiate(bubbleTemplate, currentCamera_.get());
        bubble = go ? go->GetComponent<BubbleInfo>() : nullptr;
        if (!bubble) {
            engine::Log::Error("BubbleInfoDirector: the template \"" + bubbleTemplate + "\" makes no bubble");
            // A copy without the component is destroyed and never enters the pool, so each failed
            // request tries again.
            if (go) engine::GameObject::Destroy(go);
            return;
        }
        bubblePool.emplace_back(bubble);
    }
    engine::GameObject* go = bubble->gameObject();
    go->SetLayer(layer);
    // Chest bubbles also need their own z and sorting order, set before the bubble is placed.
    if (layer == kLayerChest) {
        go->SetLocalPosition({0.0f, 0.0f, kChestBubbleZ});
        if (engine::UIPanel* p = bubble->panel.get()) p->sortingOrder(kChestSortingOrder);
    }
    bubble->SetMessage(msg, target, closeByTarget);
}
