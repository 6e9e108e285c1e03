// Quits the game when the back key (Escape) goes down, in whatever scene it is placed.
#pragma once

#include "engine/Component.h"

class QuitOnEscapeOrBack : public engine::Component {
  public:
    QuitOnEscapeOrBack();
    void Update() override;
};
