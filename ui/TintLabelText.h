// Colours a game label's text letter by letter, from cyan at the first letter to white at the last,
// once when enabled and again after every change of language.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class UILabelMOD;

class TintLabelText : public engine::Component {
  public:
    engine::Ref<UILabelMOD> label;
    // The current text has been tinted.
    bool changed = false;

    // The text with every character but white space wrapped in colour markup: the character at index i
    // of a text of length L (in characters) gets red (i + 1) / L x 255, green and blue full.
    [[nodiscard]] static std::string Tint(const std::string& text);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnChangeLanguage();
    engine::Routine TintRoutine();
};
