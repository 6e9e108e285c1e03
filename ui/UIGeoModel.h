// Drag-to-turn of a model shown in a menu panel: the panel puts its model under the pivot geoRot and sets
// the pivot's starting angle; a horizontal drag on the component's widget turns the pivot about its
// vertical axis, half a degree per UI unit (a drag to the right lowers the angle), and a vertical one does
// nothing. The menus are flat, so the turn is drawn as the pivot's width: its x scale follows the cosine
// of the angle (narrow side-on, mirrored from behind).
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/UIEventListener.h"

class UIGeoModel : public engine::Component, public engine::UIEventHandler {
  public:
    // Degrees of turn per UI unit dragged across.
    static constexpr float kDegreesPerUnit = -0.5f;

    engine::Ref<engine::GameObject> geoRot;

    // The pivot's local angle about its vertical axis, in degrees.
    [[nodiscard]] float angleY() const { return angleY_; }
    void SetAngleY(float degrees);

    // The drag of this frame in UI units: the toolkit has already scaled the screen pixels by the UI
    // root's pixel-size adjustment.
    void OnDrag(engine::Vector2 delta) override;

  private:
    float angleY_ = 0.0f;
};
