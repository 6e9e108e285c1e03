#include "match/PanelExtendedTime.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/UILabel.h"

void PanelExtendedTime::ShowExtended(int32_t elixir) {
    if (labElixir) labElixir->text("+" + std::to_string(elixir));
    engine::AudioSystem::Post("Game_Extratime", gameObject());
    gameObject()->SetActive(true);
    StopAllRoutines();
    StartRoutine(HideAfter(kShownTime));
}

bool PanelExtendedTime::isShowing() const {
    return gameObject()->activeSelf();
}

void PanelExtendedTime::Hide(bool obligue, float delay) {
    StopAllRoutines();
    if (obligue || delay <= 0.0f) {
        gameObject()->SetActive(false);
        return;
    }
    StartRoutine(HideAfter(delay));
}

engine::Routine PanelExtendedTime::HideAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    gameObject()->SetActive(false);
}
