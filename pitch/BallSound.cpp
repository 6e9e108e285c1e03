/*
 * Ties the cue to the hub's update and goal events while the component is enabled, with each Add
 * undone by a matching Remove.
 */
#include "pitch/BallSound.h"

#include "core/EventsManager.h"

void BallSound::OnEnable() {
    EventsManager::OnUpdate.Add(this, &BallSound::DoUpdate);
    EventsManager::OnDoGoal.Add(this, &BallSound::StopPlaying);
}

void BallSound::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &BallSound::DoUpdate);
    EventsManager::OnDoGoal.Remove(this, &BallSound::StopPlaying);
}

void BallSound::StopPlaying(bool /*isMeGoal*/) {
    StopAllRoutines();
    playing = false;
}
