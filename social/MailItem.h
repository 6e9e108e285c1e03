// One row of the inbox: the mail's title and body, its reward's picture and amount, and the claim button
// that grants the reward once, reports the claim and lets the row shrink away.
#pragma once

#include <cstdint>
#include <vector>

#include "core/MailsManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class UIBoxCollider;
}
class UILabelMOD;
class UISpriteMOD;
class PanelMails;

class MailItem : public engine::Component {
  public:
    static constexpr float kScaleOutSeconds = 0.4f;
    static constexpr float kDestroyDelay = 0.1f;
    // The wait before the first chest and between a chest's summary and the next chest.
    static constexpr float kFirstChestDelay = 0.1f;
    static constexpr float kNextChestDelay = 1.0f;

    engine::Ref<UILabelMOD> labTitle;
    engine::Ref<UILabelMOD> labText;
    engine::Ref<UILabelMOD> labAmount;
    engine::Ref<engine::UIBoxCollider> colliderButton;
    // One picture group per reward type, in the order of Structs::RewardMailType.
    std::vector<engine::Ref<engine::GameObject>> listRewards;
    engine::Ref<UISpriteMOD> alignment;
    engine::Ref<UISpriteMOD> card;
    engine::Ref<UISpriteMOD> rarityCard;
    engine::Ref<UISpriteMOD> chest;
    engine::Ref<UISpriteMOD> emoji;
    engine::Ref<UISpriteMOD> kit;
    // The inbox that repositions its grid once the row has gone.
    engine::Ref<PanelMails> panelMails;

    // A row with its widgets under parent, hidden until set up.
    static MailItem* Create(engine::GameObject* parent);

    void Setup(const MailPlayer& mailPlayer);
    // The claim button.
    void Claim();
    [[nodiscard]] const MailPlayer& mail() const { return mailPlayer; }

    // Opens amount chests of a type one after another under the wait overlay; runs on the game manager so
    // it goes on after the inbox closes. Each chest leaves the rescue list once its show has started.
    static engine::Routine OpenChests(int32_t idChest, int32_t amount);

  private:
    MailPlayer mailPlayer;
};
