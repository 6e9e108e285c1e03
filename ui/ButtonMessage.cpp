/*
 * Reaches the friends view link by link from the menu's director, so a tap while one of those
 * panels is absent does nothing.
 */
#include "ui/ButtonMessage.h"

#include "core/GameManager.h"
#include "engine/Log.h"
#include "menu/MenuDirector.h"
#include "menu/PanelMenu.h"
#include "menu/PanelScreens.h"
#include "social/ChatDirector.h"
#include "social/FriendItem.h"
#include "social/PanelMessageFriends.h"
#include "social/PanelSocial.h"
#include "social/PanelSocialFriends.h"

void ButtonMessage::OnClick() {
    MenuDirector* menu = MenuDirector::Instance();
    PanelMenu* panelMenu = menu ? menu->panelMenu.get() : nullptr;
    PanelScreens* screens = panelMenu ? panelMenu->panelScreens.get() : nullptr;
    PanelSocial* social = screens ? screens->panelSocial.get() : nullptr;
    PanelSocialFriends* friends = social ? social->panelSocialFriends.get() : nullptr;
    if (!friends) return;
    // The popup closes before the friend and the chat are checked, so it goes away even when
    // nothing can be sent.
    if (friends->panelMessageFriends) friends->panelMessageFriends->OnClose();
    const FriendItem* chosen = friends->friendItemSelected.get();
    GameManager* gm = GameManager::Instance();
    if (!chosen || !gm || !gm->chatDirector) {
        engine::Log::Warning("ButtonMessage: no friend or no chat client for the quick message");
        return;
    }
    // The receiver is named by the player id as decimal text; an idMessage of 3 goes out as
    // "#1#3".
    gm->chatDirector->SendPrivateMessage(std::to_string(chosen->playerBasic.idPlayer),
                                         MessageText(idMessage));
}
