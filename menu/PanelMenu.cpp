/*
 * Resets the menu to its starting state and opens the settings and news panels from their buttons.
 * Setup hides leftover popups first, then prepares the match tab, the screens, the tab bar and the
 * messages in that order, and skips each part that is absent.
 */
#include "menu/PanelMenu.h"

#include "menu/BottomButtons.h"
#include "menu/ButtonMainBottom.h"
#include "menu/PanelScreens.h"
#include "rewards/PanelInfoChest.h"
#include "rewards/PanelOpenChest.h"
#include "shop/PanelConfirm.h"
#include "shop/PanelRateUs.h"
#include "social/PanelMessageFromUser.h"
#include "social/PanelNews.h"
#include "ui/PanelSettings.h"

void PanelMenu::Setup() {
    if (PanelOpenChest::isValid()) PanelOpenChest::Instance()->Hide(true, 0.0f);
    if (panelInfoChest) panelInfoChest->Hide(true, 0.0f);
    if (PanelRateUs::isValid()) PanelRateUs::Instance()->Hide(true, 0.0f);
    if (PanelConfirm::isValid()) PanelConfirm::Instance()->Hide(true, 0.0f);
    // The tab is selected here because PanelScreens::Setup marks the match page as already
    // centred, so PanelScreens::OnCenter returns early for that page and would not select it.
    if (bottomButtons && bottomButtons->buttonMatch) bottomButtons->buttonMatch->Select();
    if (panelScreens) panelScreens->Setup();
    if (bottomButtons) bottomButtons->Setup();
    if (PanelMessageFromUser* messages = PanelMessageFromUser::Instance()) messages->Setup();
}

void PanelMenu::OnSettings() {
    if (PanelSettings* settings = PanelSettings::Instance()) {
        settings->Setup();
        settings->Show(0.0f);
    }
}

void PanelMenu::OnButtonNews() {
    if (PanelNews* news = PanelNews::Instance()) news->Show(0.0f);
}
