// The band along the owner's aim that the wind and break-rules abilities act through: a trigger area on
// the owner, turned to the aim, that keeps the "Player" caps inside it which pass the ability's side and
// character filters. The area follows the aim at all times; only its look is shown while the owner aims.
#pragma once

#include <vector>

#include "cards/AbilityBase.h"

class TriggerListener;
namespace engine {
class Collider2D;
}

class AbilityShotBand : public AbilityBase {
  public:
    // The band: an object under the ability holding the trigger area (a unit box reaching forward from
    // the owner, scaled to the band's width and length) and its relay.
    engine::Ref<engine::GameObject> preview;
    // The band's look, shown while the owner aims.
    engine::Ref<engine::GameObject> previewLook;
    TriggerListener* triggerListener = nullptr;
    std::vector<engine::Ref<CapController>> listCapsAffected;

    void UnsubscribeEvents() override;
    // Hides the band's look.
    void DisablePreview();
    [[nodiscard]] bool Holds(const CapController* cap) const;

  protected:
    // The band's size: width across the aim, length along it.
    void ScaleBand(float width, float length);
    // Turns the band to the world direction and shows its look; the owner is woken so the turned area
    // meets caps resting inside it.
    void ShowBand(engine::Vector2 direction);
    void SubscribeRelay();
    void UnsubscribeRelay();
    // The owner's aim as a unit vector in world terms (zero while it has none).
    [[nodiscard]] engine::Vector2 AimDirection() const;

  private:
    void OnBandIn(engine::Collider2D* other);
    void OnBandOut(engine::Collider2D* other);
    bool relaySubscribed_ = false;
};
