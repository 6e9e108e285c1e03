/*
 * Keeps the current screen, the selected tab and the analytics screen in step with the page
 * centred in the scroll. Work is split between two events of the centring component: OnCenter
 * reacts as soon as a new page is centred, and OnFinished resets the other pages once the movement
 * ends. They share centeredPanel_, the newest page, and centeredPanelLast_, the page at the last
 * handled finish. Setup points both at the match page, so centring that page first changes
 * nothing.
 */
#include "menu/PanelScreens.h"

#include <string>

#include "cards/CardItem.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "menu/BottomButtons.h"
#include "menu/ButtonMainBottom.h"
#include "menu/PanelMatch.h"
#include "menu/PanelMenu.h"
#include "rewards/ContainerDeck.h"
#include "rewards/PanelDeck.h"
#include "shop/AdsDirector.h"
#include "shop/PanelShop.h"
#include "shop/ShopBaseContent.h"
#include "social/ChatDirector.h"
#include "social/PanelEvents.h"
#include "social/PanelSocial.h"
#include "ui/AnalyticsScreens.h"
#include "ui/BubbleInfo.h"
#include "ui/ButtonSelectOptionTeam.h"
#include "ui/UICenterOnChildMOD.h"

namespace {

// The tab bar is reached through the PanelMenu above this component. Without such a parent the
// result is null, and OnCenter still does its other work but selects no tab.
BottomButtons* TabBar(const engine::Component* screens) {
    const auto* menu = screens->gameObject()->GetComponentInParent<PanelMenu>();
    return menu ? menu->bottomButtons.get() : nullptr;
}

void SelectTab(ButtonMainBottom* tab) {
    if (tab) tab->Select();
}

}  // namespace

void PanelScreens::OnEnable() {
    // The component subscribed to is remembered, so OnDisable unsubscribes from that same one even
    // if centerChild is reassigned in between.
    listening_ = centerChild;
    if (!listening_) return;
    listening_->onCenter.Add(this, &PanelScreens::OnCenter);
    listening_->onFinished.Add(this, &PanelScreens::OnFinished);
}

void PanelScreens::OnDisable() {
    if (!listening_) return;
    listening_->onCenter.Remove(this, &PanelScreens::OnCenter);
    listening_->onFinished.Remove(this, &PanelScreens::OnFinished);
    // Once cleared, a second OnDisable without an OnEnable has nothing to remove.
    listening_ = nullptr;
}

void PanelScreens::Setup() {
    if (panelShop) panelShop->Setup();
    if (panelDeck) panelDeck->Setup();
    if (panelMatch) panelMatch->Setup();
    if (panelSocial) panelSocial->Setup();
    if (panelEvents) panelEvents->Setup();
    // The starting page is recorded after the panels are set up. If the match panel is missing,
    // both references become null, and the first page centred is then treated as a change.
    engine::GameObject* match = PageOf(Structs::MainScreens::partidas);
    centeredPanel_ = match;
    centeredPanelLast_ = match;
    currentScreen = Structs::MainScreens::partidas;
}

engine::GameObject* PanelScreens::PageOf(Structs::MainScreens screen) const {
    // A missing panel, or a value outside the five cases, leaves this null and so gives a null
    // page.
    const engine::Component* page = nullptr;
    switch (screen) {
        case Structs::MainScreens::tienda:
            page = panelShop.get();
            break;
        case Structs::MainScreens::cartas:
            page = panelDeck.get();
            break;
        case Structs::MainScreens::partidas:
            page = panelMatch.get();
            break;
        case Structs::MainScreens::chat:
            page = panelSocial.get();
            break;
        case Structs::MainScreens::eventos:
            page = panelEvents.get();
            break;
    }
    return page ? page->gameObject() : nullptr;
}

void PanelScreens::OnCenter(engine::GameObject* page) {
    if (!page || page == centeredPanel_.get()) return;
    // Recorded before any side effect, so a repeated call for the same page stops at the check
    // above and neither logs the screen nor selects the tab twice.
    centeredPanel_ = page;
    BottomButtons* tabs = TabBar(this);
    GameManager* gm = GameManager::Instance();
    const std::string& name = page->name();
    if (name == kShopPage) {
        currentScreen = Structs::MainScreens::tienda;
        AnalyticsScreens::SetScreen(SCREENS::tienda);
        if (tabs) SelectTab(tabs->buttonShop.get());
        // A missing shop, an empty item list and a null first item all count as used. The reward
        // video is therefore prepared only when a first item exists and has not been used.
        const bool firstItemUsed = !panelShop || panelShop->shopItems.empty() ||
                                   !panelShop->shopItems.front() || panelShop->shopItems.front()->used;
        if (!firstItemUsed && gm && gm->adsDirector)
            gm->adsDirector->PrepareRewardRequest(Structs::VideoType::cardShop);
        EventsManager::CastPurchaseConnected();
        if (tabs && tabs->buttonShop)
            BubbleInfo::NotifyCloseBubble(tabs->buttonShop->gameObject()->GetInstanceID());
    } else if (name == kDeckPage) {
        currentScreen = Structs::MainScreens::cartas;
        AnalyticsScreens::SetScreen(SCREENS::cartas);
        if (tabs) SelectTab(tabs->buttonDeck.get());
    } else if (name == kMatchPage) {
        currentScreen = Structs::MainScreens::partidas;
        AnalyticsScreens::SetScreen(SCREENS::partidas);
        if (tabs) SelectTab(tabs->buttonMatch.get());
    } else if (name == kSocialPage) {
        currentScreen = Structs::MainScreens::chat;
        // The same page is called chat in MainScreens but club in the analytics enumeration.
        AnalyticsScreens::SetScreen(SCREENS::club);
        if (tabs) SelectTab(tabs->buttonSocial.get());
        if (gm && gm->chatDirector) gm->chatDirector->ChangeStatus(kOnlineStatus);
    } else if (name == kEventsPage) {
        currentScreen = Structs::MainScreens::eventos;
        AnalyticsScreens::SetScreen(SCREENS::eventos);
        if (tabs) SelectTab(tabs->buttonEvents.get());
        if (panelMatch) panelMatch->SetChangePositionIcon(PanelMatch::Directions::none);
    }
    // A card stays selected only while the deck page is centred. This runs as soon as another page
    // is centred, without waiting for the movement to end.
    if (name != kDeckPage && panelDeck && panelDeck->containerDeck) {
        if (CardItem* card = panelDeck->containerDeck->cardItemSelected()) card->UnSelectCard();
    }
}

void PanelScreens::OnFinished() {
    // Dragging from the deck towards the shop and back before the movement ends leaves both
    // references on the deck, so no page is reset.
    if (centeredPanel_ == centeredPanelLast_) return;
    const std::string name = centeredPanel_ ? centeredPanel_->name() : std::string();
    if (name != kDeckPage && panelDeck && panelDeck->buttonSelectDeck)
        panelDeck->buttonSelectDeck->Select(false);
    // Each reset covers every page but the centred one, not just the page left. Ending on the shop
    // after the deck, for instance, clears the deck option and sets the club up again, but does
    // not reposition the shop.
    if (name != kShopPage && panelShop) panelShop->Repositions();
    if (name != kSocialPage && panelSocial) panelSocial->SetupClub();
    centeredPanelLast_ = centeredPanel_;
}
