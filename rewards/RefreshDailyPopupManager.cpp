/*
 * Redraws the popup's own offers, then the shop screen's section, since both show the same
 * profile.
 */
#include "rewards/RefreshDailyPopupManager.h"

#include "menu/MenuDirector.h"
#include "menu/PanelMenu.h"
#include "menu/PanelScreens.h"
#include "shop/PanelShop.h"

void RefreshDailyPopupManager::RefreshDaily() {
    RefreshDailyManager::RefreshDaily();
    MenuDirector* menu = MenuDirector::Instance();
    PanelMenu* panelMenu = menu ? menu->panelMenu.get() : nullptr;
    PanelShop* shop =
        panelMenu && panelMenu->panelScreens ? panelMenu->panelScreens->panelShop.get() : nullptr;
    RefreshDailyManager* section = shop ? shop->refreshDailyManager.get() : nullptr;
    // Without the comparison with this, the call would recurse endlessly if the shop's section
    // were this object.
    if (section && section != this) section->RefreshDaily();
}
