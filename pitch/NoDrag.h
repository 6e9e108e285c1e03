// A corner zone of the pitch: a slow ball entering it rolls on with less drag.
#pragma once

#include "engine/Component.h"
#include "engine/physics/CollisionListener.h"

class NoDrag : public engine::Component, public engine::CollisionListener {
  public:
    // At most this squared speed on entry lowers the drag.
    static constexpr float kMaxEntrySqr = 200.0f;
    static constexpr float kDragFactor = 0.65f;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    [[nodiscard]] float dragBall() const { return dragBall_; }

  private:
    float dragBall_ = 0.0f;
};
