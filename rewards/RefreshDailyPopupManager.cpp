#include "rewards/RefreshDailyPopupManager.h"

#include "shop/PanelShop.h"
#include "ui/MenuDirector.h"
#include "ui/PanelMenu.h"
#include "ui/PanelScreens.h"

void RefreshDailyPopupManager::RefreshDaily() {
    RefreshDailyManager::RefreshDaily();
    MenuDirector* menu = MenuDirector::Instance();
    PanelMenu* panelMenu = menu ? menu->panelMenu.get() : nullptr;
    PanelShop* shop =
        panelMenu && panelMenu->panelScreens ? panelMenu->panelScreens->panelShop.get() : nullptr;
    RefreshDailyManager* section = shop ? shop->refreshDailyManager.get() : nullptr;
    if (section && section != this) section->RefreshDaily();
}
