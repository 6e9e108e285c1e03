/*
 * Opens the pop-up at a given height with a punch of its scale, and hides it.
 */
#include "social/PanelActionFriend.h"

#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "social/FriendItem.h"

void PanelActionFriend::DoShow(float posY) {
    gameObject()->SetActive(true);
    engine::GameObject* box = container.get();
    if (!box) return;
    box->SetLocalScale({1.0f, 1.0f, 1.0f});
    const engine::Vector3 world = box->position();
    box->SetPosition({world.x, posY, 0.0f});
    // Read after the world height is set, because amountPosY is added to the local height that
    // results from it.
    const engine::Vector3 local = box->localPosition();
    box->SetLocalPosition({posX, local.y + amountPosY, 0.0f});
    engine::DOPunchScale(box, {kPunch, kPunch, kPunch}, kPunchSeconds, kPunchVibrato, 1.0f);
}

void PanelActionFriend::DoHide() {
    gameObject()->SetActive(false);
}

void PanelActionFriend::Setup(FriendItem* friendItem) {
    friendItem_ = friendItem;
}
