/*
 * Counts down on the shared update event while the component is enabled; enabling starts the count
 * afresh and disabling ends the subscription.
 */
#include "match/WaitingOpponent.h"

#include <cmath>
#include <string>

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"

void WaitingOpponent::OnEnable() {
    currentTime = kStartTime;
    if (labWait) labWait->text("");
    EventsManager::OnUpdate.Add(this, &WaitingOpponent::Tick);
}

void WaitingOpponent::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &WaitingOpponent::Tick);
}

void WaitingOpponent::Tick() {
    if (currentTime > 0.0f) {
        currentTime -= engine::Time::deltaTime();
        // Above 10 the label keeps the empty text from OnEnable; after that 9.98 is shown as 9.
        if (currentTime > kShownFrom) return;
    }
    if (currentTime <= 0.0f) currentTime = 0.0f;
    if (labWait) {
        labWait->text(CorvathUtils::GetTextFromSmartLoc("GameWaiting") + " " +
                      std::to_string(static_cast<int>(std::floor(currentTime))));
    }
}
