/*
 * Moves the credits while the object is enabled: Awake notes where the scroll starts, the update
 * handler raises it, and Setup rewinds it.
 */
#include "ui/PanelCredits.h"

#include "core/EventsManager.h"
#include "engine/GameObject.h"
#include "engine/ui/UIScrollView.h"

void PanelCredits::Awake() {
    if (scroll) start_ = scroll->gameObject()->localPosition();
}

void PanelCredits::OnEnable() {
    EventsManager::OnUpdate.Add(this, &PanelCredits::DoUpdate);
}

void PanelCredits::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &PanelCredits::DoUpdate);
}

void PanelCredits::Setup() {
    Show(0.0f);
    if (!scroll) return;
    // Back to where the scroll began, its clip moving with it.
    scroll->DisableSpring();
    // Momentum left from a drag would carry the scroll away from its start again.
    scroll->currentMomentum({});
    scroll->MoveRelative(start_ - scroll->gameObject()->localPosition());
}

void PanelCredits::DoUpdate() {
    // Tested before the move, so the last step may pass limitMove by less than speed.
    if (scroll && scroll->gameObject()->localPosition().y < limitMove)
        scroll->MoveRelative({0.0f, speed, 0.0f});
}
