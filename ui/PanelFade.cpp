/*
 * Animates one panel's alpha to hide a change of the screen. DoFade takes twice its time plus
 * whatever the action needs, as the way back starts only after the action returns.
 */
#include "ui/PanelFade.h"

#include "core/CorvathUtils.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UISprite.h"

void PanelFade::Start() {
    if (engine::UIPanel* p = panel.get()) p->alpha(0.0f);
}

void PanelFade::DoFade(float time, std::function<void()> actionOnFade) {
    engine::UIPanel* p = panel.get();
    if (!p) return;
    // Starts from transparent even if the cover was partly visible.
    p->alpha(0.0f);
    engine::Ref<engine::UIPanel> cover(p);
    engine::DOFade(p, 1.0f, time).OnComplete([cover, time, action = std::move(actionOnFade)] {
        // An exception must not leave this callback, or the fade-out below would not start and the
        // screen would stay covered.
        try {
            if (action) action();
        } catch (const std::exception& e) {
            CorvathUtils::LogError(std::string("ERROR FADE: ") + e.what());
        }
        // The panel is looked up again because the action may have removed it, for example by
        // changing the scene.
        if (engine::UIPanel* q = cover.get()) engine::DOFade(q, 0.0f, time);
    });
}

void PanelFade::ForceFinishFade(float time) {
    CorvathUtils::Log("FORCE FADE");
    engine::UIPanel* p = panel.get();
    if (!p) return;
    p->alpha(1.0f);
    engine::DOFade(p, 0.0f, time);
}

PanelFade* PanelFade::Create(engine::GameObject* parent, int depth) {
    engine::GameObject* go = engine::Resources::Build(
        "PanelFade",
        [depth](engine::GameObject& root) {
            auto* cover = root.AddComponent<engine::UIPanel>();
            cover->depth(depth);
            cover->alpha(0.0f);
            auto* black = engine::GameObject::Create("Cover", &root)->AddComponent<engine::UITexture>();
            black->mainTexture(engine::UIResources::WhiteTexture());
            black->color(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
            black->SetAnchor(nullptr, 0.0f, 0, 0.0f, 0, 1.0f, 0, 1.0f, 0);
            root.AddComponent<PanelFade>()->panel = cover;
        },
        parent);
    // Null when the object could not be built, so callers have to check.
    return go ? go->GetComponent<PanelFade>() : nullptr;
}
