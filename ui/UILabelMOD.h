// The game's label: its outline is thicker than the toolkit's (the eight directions plus copies below
// the text, so the bottom edge reads heavier) and its effect copies take the colours of the text they
// copy. A label without a usable font draws nothing.
#pragma once

#include "engine/ui/UILabel.h"

class UILabelMOD : public engine::UILabel {
  public:
    void OnFill(engine::UIVerts& verts, engine::UIUVs& uvs, engine::UICols& cols) override;
    // Turns vertices start..end-1 into one effect copy moved by (x, y) and appends unmoved copies of them.
    // A fully opaque vertex takes its own colour times the effect colour; any other takes the effect
    // colour with the effect alpha counted twice.
    void ApplyShadow(engine::UIVerts& verts, engine::UIUVs& uvs, engine::UICols& cols, int start, int end,
                     float x, float y) override;
};
