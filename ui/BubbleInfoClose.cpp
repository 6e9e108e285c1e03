/*
 * Turns a tap into a CloseBubble event carrying this object's instance identity.
 */
#include "ui/BubbleInfoClose.h"

#include "engine/GameObject.h"
#include "ui/BubbleInfo.h"

void BubbleInfoClose::OnClick() {
    BubbleInfo::NotifyCloseBubble(gameObject()->GetInstanceID());
}
