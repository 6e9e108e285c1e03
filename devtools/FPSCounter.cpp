/*
 * Counts updates from EventsManager::OnUpdate while enabled and turns them into a rate about once
 * per updateInterval, with GameManager pointing to the meter from Awake until OnDestroy.
 */
#include "devtools/FPSCounter.h"

#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "engine/Time.h"

void FPSCounter::Awake() {
    if (GameManager* gm = GameManager::Instance()) gm->fpsCounter = this;
}

void FPSCounter::Start() {
    lastInterval = engine::Time::realtimeSinceStartup();
    frames = 0;
}

void FPSCounter::OnEnable() {
    EventsManager::OnUpdate.Add(this, &FPSCounter::UpdateMethod);
}

void FPSCounter::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &FPSCounter::UpdateMethod);
}

void FPSCounter::OnDestroy() {
    GameManager* gm = GameManager::Instance();
    // Another meter may have taken the slot since, so only this one's own entry is cleared.
    if (gm && gm->fpsCounter == this) gm->fpsCounter = nullptr;
}

void FPSCounter::UpdateMethod() {
    ++frames;
    timeNow = engine::Time::realtimeSinceStartup();
    if (lastInterval + updateInterval < timeNow) {
        // Divides by the time that really passed, not by updateInterval: 26 frames in 0.52 seconds
        // give 50.
        fps = static_cast<float>(frames / (timeNow - lastInterval));
        frames = 0;
        lastInterval = timeNow;
    }
}
