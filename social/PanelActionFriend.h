// The small pop-up beside a friend row of the friends tab, with its two actions: a canned message and a
// challenge. It opens at the row's height with a punch of its scale.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

class FriendItem;

class PanelActionFriend : public engine::Component {
  public:
    static constexpr float kPunch = 0.5f;
    static constexpr float kPunchSeconds = 0.2f;
    static constexpr int kPunchVibrato = 4;

    engine::Ref<engine::GameObject> container;
    // The pop-up's local x, and its local y offset from the row.
    float posX = 0.0f;
    float amountPosY = 0.0f;

    // Opens the pop-up with the container at world height posY.
    void DoShow(float posY);
    void DoHide();
    void Setup(FriendItem* friendItem);

  private:
    engine::Ref<FriendItem> friendItem_;
};
