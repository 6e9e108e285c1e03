// Sends the one start-of-game analytics event when the analytics service reports ready.
#pragma once

#include "engine/Component.h"

class EventSenderPlus : public engine::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;
    // Sends "KickvaleInit" with "Inited" = 1, whatever the readiness flag.
    void Send(engine::Object* sender, bool value);
};
