/*
 * Shifts a widget's top and bottom anchors by the safe area's insets each time it is enabled,
 * starting from the offsets saved in Awake.
 */
#include "core/ContainerFixRatio.h"

#include <exception>

#include "core/CorvathUtils.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

ContainerFixRatio::ContainerFixRatio() {
    // Invoke in OnEnable finds the method by this text, so the two names must match.
    DefineOperation("RespositionScroll", [this] { RespositionScroll(); });
}

void ContainerFixRatio::Awake() {
    rect_ = GetComponent<engine::UIWidget>();
    if (rect_) {
        topAbsolute_ = rect_->topAnchor.absolute;
        bottomAbsolute_ = rect_->bottomAnchor.absolute;
    }
}

void ContainerFixRatio::OnEnable() {
    try {
        engine::Engine* e = engine::Engine::Current();
        if (!rect_ || !e) return;
        const engine::Rect safe = e->safeArea();
        const int32_t screenHeight = e->screenHeight();
        // Zero or negative: with a screen height of 2400 and a safe area at y 60, 2240 high, it is
        // 2240 + 60 - 2400 = -100, while the bottom correction is 60.
        const int32_t topCorrection =
            static_cast<int32_t>(safe.height) + static_cast<int32_t>(safe.y) - screenHeight;
        const int32_t bottomCorrection = static_cast<int32_t>(safe.y);
        if (changeTop) {
            rect_->topAnchor.absolute =
                topAbsolute_ + (anchorType == AnchorType::Bottom ? bottomCorrection : topCorrection);
        }
        if (changeBottom) {
            rect_->bottomAnchor.absolute =
                bottomAbsolute_ + (anchorType == AnchorType::Top ? topCorrection : bottomCorrection);
        }
        rect_->UpdateAnchors();
        if (withRepositionScroll) Invoke("RespositionScroll", 0.1f);
    } catch (const std::exception& ex) {
        CorvathUtils::LogError(std::string("ContainerFixRatio.OnEnable: ") + ex.what());
    }
}

void ContainerFixRatio::RespositionScroll() {
    // The container holds no scroll view, so there is nothing to reset.
}
