/*
 * Derives one scale, virtual units per screen pixel, from the window size and the fit flags, and
 * uses it for the virtual size and both directions of the screen conversion. Nothing is cached, so
 * a new window size or manual size counts from the next call. Enabling and disabling the root adds
 * it to and removes it from the UISystem, which also answers HitTest.
 */
#include "engine/ui/UIRoot.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
// Each side is at least 1, which keeps the divisions by it below defined.
Vector2 ScreenSize() {
    Engine* e = Engine::Current();
    return e ? Vector2(float(std::max(1, e->screenWidth())), float(std::max(1, e->screenHeight())))
             : Vector2(1280, 720);
}
}  // namespace

int UIRoot::activeHeight() const {
    Vector2 screen = ScreenSize();
    float aspect = screen.x / screen.y;
    float manualAspect = float(manualWidth) / float(std::max(1, manualHeight));
    // For a manual 1280x720 in an 800x800 window, aspect 1 is below 1.78, so the height becomes
    // 1280 / 1 = 1280 and the full width fits.
    if (fitWidth && fitHeight) {
        // Whichever side is tighter decides, so the whole manual rectangle is visible.
        return aspect < manualAspect ? Mathf::RoundToInt(manualWidth / aspect) : manualHeight;
    }
    if (fitWidth) return Mathf::RoundToInt(manualWidth / aspect);
    if (fitHeight) return manualHeight;
    return static_cast<int>(screen.y);
}

float UIRoot::pixelSizeAdjustment() const {
    return float(activeHeight()) / ScreenSize().y;
}

Vector2 UIRoot::virtualSize() const {
    Vector2 screen = ScreenSize();
    float k = pixelSizeAdjustment();
    return {screen.x * k, screen.y * k};
}

Vector2 UIRoot::ScreenToUI(Vector2 screen) const {
    Vector2 size = ScreenSize();
    float k = pixelSizeAdjustment();
    return {(screen.x - size.x * 0.5f) * k, (screen.y - size.y * 0.5f) * k};
}

Vector2 UIRoot::UIToScreen(Vector3 local) const {
    Vector2 size = ScreenSize();
    float k = pixelSizeAdjustment();
    return {local.x / k + size.x * 0.5f, local.y / k + size.y * 0.5f};
}

GameObject* UIRoot::HitTest(Vector2 screenPos) {
    UISystem* ui = UISystem::Get();
    return ui ? ui->HitTest(screenPos) : nullptr;
}

void UIRoot::OnEnable() {
    if (UISystem* ui = UISystem::Get()) ui->AddRoot(this);
}

void UIRoot::OnDisable() {
    Engine* e = Engine::Current();
    if (UISystem* ui = e ? e->GetSystem<UISystem>() : nullptr) ui->RemoveRoot(this);
}

}  // namespace engine
