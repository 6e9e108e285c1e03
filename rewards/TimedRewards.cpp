/*
 * Measures time against the server clock and sets up the glow that marks a ready widget.
 * AddGlowBar creates the sprite invisible, and SetGlow later starts or stops the effect it
 * returns.
 */
#include "rewards/TimedRewards.h"

#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "pitch/FXBarFull.h"
#include "ui/UIBuild.h"
#include "ui/UISpriteMOD.h"

namespace timed_rewards {

CorvathUtils::TimeSpan TimeLeft(std::chrono::system_clock::time_point moment) {
    return std::chrono::duration_cast<CorvathUtils::TimeSpan>(moment - PlayerManager::ServerNow());
}

void SetGlow(FXBarFull* glow, bool playing) {
    if (!glow) return;
    if (playing) {
        glow->Play();
    } else {
        glow->Stop();
    }
}

FXBarFull* AddGlowBar(engine::GameObject* widget, engine::UIAtlas* atlas, const std::string& sprite,
                      int width, float y) {
    UISpriteMOD* glow =
        ui_build::Sprite(widget, "Glow", atlas, sprite, 30, 18, 6, {0, y, 0}, UIBasicSpriteMOD::Type::Simple);
    glow->alpha(0.0f);
    auto* fx = widget->AddComponent<FXBarFull>();
    fx->sprite = glow;
    fx->size = {60, 18};
    // The run stops 20 short of each edge: a width of 200 gives -80 to 80.
    fx->posInit = -width / 2.0f + 20.0f;
    fx->posEnd = width / 2.0f - 20.0f;
    return fx;
}

}  // namespace timed_rewards
