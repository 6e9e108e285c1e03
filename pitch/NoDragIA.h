// A corner zone of the bot's hidden pitch: the real corner rule applied to the ball twin.
#pragma once

#include "engine/Component.h"
#include "engine/physics/CollisionListener.h"

class NoDragIA : public engine::Component, public engine::CollisionListener {
  public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    [[nodiscard]] float dragBall() const { return dragBall_; }

  private:
    float dragBall_ = 0.0f;
};
