/*
 * Carries one share of a resource burst to its counter. Generate clones a template icon for the
 * pool, Setup gives the clone its share and kind, and ApplyAmount books the share on arrival. The
 * icons of a burst add to one running value passed by reference, so the counter climbs icon by
 * icon.
 */
#include "rewards/ShowResourceItem.h"

#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "menu/MenuDirector.h"
#include "menu/PanelMatch.h"
#include "menu/TopInfo.h"
#include "rewards/GoalChest.h"
#include "rewards/PanelShowResources.h"
#include "ui/UISpriteMOD.h"

namespace {

// The currency bar shows the running value of coins or gems with a punch.
void ShowCurrency(Structs::ResourcesAnimated kind, int32_t value) {
    // Without a menu or its bar nothing is shown, but the caller's running value has already
    // grown.
    MenuDirector* menu = MenuDirector::Instance();
    TopInfo* bar = menu ? menu->topInfo.get() : nullptr;
    if (!bar) return;
    if (kind == Structs::ResourcesAnimated::Coins) {
        bar->FakeUpdateCoins(value);
    } else {
        bar->FakeUpdateGems(value);
    }
}

}  // namespace

CorvathPool::IPooleableObject* ShowResourceItem::Generate() {
    engine::GameObject* parent = gameObject()->parent();
    if (MenuDirector* menu = MenuDirector::Instance()) {
        if (PanelShowResources* panel = menu->panelShowResources.get()) parent = panel->gameObject();
    }
    engine::GameObject* go = engine::GameObject::Create(gameObject()->name(), parent);
    // Stays inactive until whoever takes it from the pool shows it.
    go->SetActive(false);
    go->SetLayer(gameObject()->layer());
    go->SetLocalScale(gameObject()->localScale());
    auto* copy = go->AddComponent<ShowResourceItem>();
    // The share is not copied: it stays 0 until Setup, so an icon that skips Setup would add
    // nothing.
    copy->resourceType = resourceType;
    if (UISpriteMOD* sprite = spriteAnim.get()) {
        auto* icon = go->AddComponent<UISpriteMOD>();
        icon->atlas(sprite->atlas());
        icon->spriteName(sprite->spriteName());
        icon->type(sprite->type());
        icon->SetDimensions(sprite->width(), sprite->height());
        icon->depth(sprite->depth());
        icon->color(sprite->color());
        copy->spriteAnim = icon;
    }
    return copy;
}

void ShowResourceItem::DestroyObject() {
    engine::GameObject::Destroy(gameObject());
}

void ShowResourceItem::Setup(int32_t amount, Structs::ResourcesAnimated type) {
    amountValue = amount;
    resourceType = type;
}

void ShowResourceItem::ApplyAmount(int32_t& value) {
    using Kind = Structs::ResourcesAnimated;
    // Added before the display so that the bar shows the new total: a value of 100 and a share of
    // 25 show 125.
    value += amountValue;
    GameManager* gm = GameManager::Instance();
    PlayerManager* player = gm ? gm->playerManager.get() : nullptr;
    switch (resourceType) {
        case Kind::Coins:
        case Kind::Gems:
            ShowCurrency(resourceType, value);
            break;
        case Kind::Exp:
            // Experience grows by the share alone, not by the running value, which already holds
            // the earlier icons' shares.
            if (player) player->exp += amountValue;
            if (PlayerManager::hooks.updateExp) PlayerManager::hooks.updateExp();
            break;
        case Kind::Goals:
            if (PanelMatch* tab = PanelMatch::Instance()) {
                if (GoalChest* goals = tab->goalChest.get()) {
                    // One arrival is one goal on the chest, whatever amount the icon carries.
                    goals->AddGoal();
                    goals->TweenButton();
                }
            }
            break;
        default:
            break;
    }
}
