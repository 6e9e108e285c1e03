#include "match/PanelExtendedTime.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/audio/AudioSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"

void PanelExtendedTime::ShowExtended(int32_t elixir) {
    if (labElixir) labElixir->text("+" + std::to_string(elixir));
    if (particles) particles->Play();
    engine::AudioSystem::Post("Game_Extratime", gameObject());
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
    engine::GameObject* burst = engine::GameObject::Create("Particles", root);
    auto* ps = burst->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = false;
    ps->duration = 0.3f;
    ps->rateOverTime = 0.0f;
    ps->bursts.push_back({0.0f, 24});
    ps->startLifetime = 0.8f;
    ps->startSpeed = 300.0f;
    ps->startSize = 24.0f;
    ps->startColor = engine::Color(0.85f, 0.35f, 1.0f, 1.0f);
    ps->colorOverLifeEnd = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    ps->worldSpace = false;
    notice->particles = ps;
    root->SetActive(false);
    return notice;
}
