/*
 * Fills in the extended-time notice, sets off its particles and sound, and leaves the timed hiding
 * to the base class; Create builds it hidden, to be reused for each stage.
 */
#include "match/PanelExtendedTime.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/audio/AudioSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "match/MatchContext.h"

void PanelExtendedTime::ShowExtended(int32_t elixir) {
    // The sign is always a plus: 4 reads "+4".
    if (labElixir) labElixir->text("+" + std::to_string(elixir));
    if (particles) particles->Play();
    engine::AudioSystem::Post("Game_Extratime", gameObject());
    // The first value is how long the notice stays, the second the wait before it appears, here
    // none.
    ShowWithHide(kShownTime, 0.0f);
}

PanelExtendedTime* PanelExtendedTime::Create(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::Create("PanelExtendedTime", parent);
    auto* notice = root->AddComponent<PanelExtendedTime>();
    notice->panel = root->AddComponent<engine::UIPanel>();
    notice->panel->depth(35);
    engine::GameObject* label = engine::GameObject::Create("LabElixir", root);
    notice->labElixir = label->AddComponent<engine::UILabel>();
    notice->labElixir->fontSize(96);
    notice->particles =
        match::ScreenBurst(root, "Particles", 24, 300.0f, 24.0f, engine::Color(0.85f, 0.35f, 1.0f, 1.0f));
    root->SetActive(false);
    return notice;
}
