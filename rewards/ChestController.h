// The chest model of the opening show (one template per chest type): drives the model's animator through
// its phases and holds the point where the cards leave the chest. The model's animation reports back
// through ChestAnimator when a card is to come out and when the model has gone out.
#pragma once

#include <cstdint>
#include <string>

#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

class ChestModelAnimator;
class ShowParticles;
class PanelOpenChest;

class ChestController : public engine::Component {
  public:
    enum class ChestPhase : int32_t { Wait = 0, IdleClose = 1, IdleOpen = 2, Out = 3 };

    // "ChestToOpen/ChestOpen_" followed by the chest type as two digits.
    [[nodiscard]] static std::string TemplatePath(Structs::ChestType type);
    // The box colour of a chest type's placeholder models (grey for a number outside the types).
    [[nodiscard]] static engine::Color BodyColor(Structs::ChestType type);
    // Registers the placeholder model of every chest type (those not registered yet).
    static void RegisterTemplates();

    engine::Ref<ChestModelAnimator> animator;
    engine::Ref<engine::GameObject> initCard;
    engine::Ref<engine::GameObject> positionCardsLeft;
    engine::Ref<ShowParticles> particlesClose;
    engine::Ref<ShowParticles> particlesOpen;
    engine::Ref<ShowParticles> particlesGlow;
    engine::Ref<PanelOpenChest> panelChest;
    ChestPhase phase = ChestPhase::Wait;

    void Setup(PanelOpenChest* panel);
    // Wait -> IdleClose; IdleClose opens the chest ("DoOpen"); IdleOpen plays the tap ("DoTap").
    void DoNext();
    void DoComeIn();
    void DoOpen();
    void DoTap();
    void DoOut();
    // Out, and the model plays its way out ("DoOut").
    void DoGoOut();
    // A card is to come out: the screen's ShowCard.
    void DoShowCard();
    void DoDestroy();
};
