// One of the deck screen's three deck buttons: choosing it makes its deck the one that plays (saved with
// the profile) and moves, scales and tints the button between its chosen and idle looks.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class PanelDeck;
class UILabelMOD;
class UISpriteMOD;

class ButtonDeck : public engine::Component {
  public:
    engine::Ref<UILabelMOD> labNum;
    engine::Ref<UISpriteMOD> arrow;
    engine::Ref<UISpriteMOD> back;
    engine::Ref<PanelDeck> panelDeck;

    // The idle and the chosen looks (set on the template).
    float disablePositionY = 0.0f;
    float disableScaleCrest = 1.0f;
    engine::Vector3 disablePositionLabel;
    float disablePositionArrow = 0.0f;
    float disableScaleArrow = 1.0f;
    int disableSizeLabel = 30;
    engine::Color colorDisable = engine::Color::white();
    float enablePositionY = 0.0f;
    float enableScaleCrest = 1.0f;
    engine::Vector3 enablePositionLabel;
    float enablePositionArrow = 0.0f;
    float enableScaleArrow = 1.0f;
    int enableSizeLabel = 30;
    engine::Color colorEnable = engine::Color::white();

    int32_t idDeck = 0;

    // Takes its deck number (0..2) and shows it counted from 1.
    void Setup(int32_t id);
    // Makes its deck the chosen one, unless it is already.
    void OnClick();
    // Selects the button and shows its deck; with nameScreen the analytics screen becomes its deck's.
    void Select(bool nameScreen = true);
    void Deselect();
};
