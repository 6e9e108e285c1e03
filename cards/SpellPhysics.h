// A spell that is a zone on the pitch: the caps inside its trigger circle that pass the side and
// character tests get its effect while they are inside. Of the zones of one spell type over a cap only
// the newest acts; the older acts again once the newer one leaves or ends.
#pragma once

#include "cards/SpellBase.h"
#include "engine/physics/CollisionListener.h"

class SpellPhysics : public SpellBase, public engine::CollisionListener {
  public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    // A cap entering or leaving the zone (what the trigger reports).
    void CapEntered(CapController* cap);
    void CapLeft(CapController* cap);
};
