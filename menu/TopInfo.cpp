/*
 * Shows the coin and gem amounts and turns clicks on them into jumps to the matching shop section.
 * A currency event leads to UpdateCurrencies, which reads the player and passes each amount to
 * ShowCoins or ShowGems; these write the label and punch its container. The fake updates enter at
 * that last step with the caller's number, which stays until the next real update replaces it.
 */
#include "menu/TopInfo.h"

#include <string>

#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UILabel.h"
#include "menu/BottomButtons.h"
#include "menu/ButtonMainBottom.h"
#include "menu/MenuDirector.h"
#include "menu/PanelMenu.h"
#include "menu/PanelScreens.h"
#include "shop/PanelShop.h"
#include "tutorial/TutorialMenuDirector.h"
#include "ui/UICenterOnChildMOD.h"

namespace {

PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

// The walkthrough is over (or was never started here).
bool WalkthroughDone() {
    TutorialMenuDirector* tutorial = TutorialMenuDirector::Current();
    return !tutorial || tutorial->tutorialMenuPhaseR == Structs::TutorialMenuPhase::FinishTutorial;
}

}  // namespace

void TopInfo::OnEnable() {
    EventsManager::OnChangePlayerCurrencies.Add(this, &TopInfo::UpdateCurrencies);
}

void TopInfo::OnDisable() {
    EventsManager::OnChangePlayerCurrencies.Remove(this, &TopInfo::UpdateCurrencies);
}

// The event does not say which amount changed, so both labels are rewritten and both containers
// punched.
void TopInfo::UpdateCurrencies() {
    if (!Player()) return;
    UpdateCoins();
    UpdateGems();
}

void TopInfo::UpdateCoins() {
    if (PlayerManager* player = Player()) ShowCoins(player->pCoins());
}

void TopInfo::UpdateGems() {
    if (PlayerManager* player = Player()) ShowGems(player->pGems());
}

void TopInfo::FakeUpdateCoins(int32_t amount) {
    ShowCoins(amount);
}

void TopInfo::FakeUpdateGems(int32_t amount) {
    ShowGems(amount);
}

void TopInfo::ShowCoins(int32_t amount) {
    if (labCoins) labCoins->text(std::to_string(amount));
    TweenResource(containerCoins.get(), coinsPunch_);
}

void TopInfo::ShowGems(int32_t amount) {
    if (labGems) labGems->text(std::to_string(amount));
    TweenResource(containerGems.get(), gemsPunch_);
}

// The caller passes the tween that belongs to the container, so a coin punch in progress does not
// hold back a gem punch.
void TopInfo::TweenResource(engine::GameObject* container, engine::Tween& running) {
    if (!container) return;
    // A new punch has to start from a scale of one, or a leftover size would become its resting
    // size.
    container->SetLocalScale({1.0f, 1.0f, 1.0f});
    // Amounts arriving faster than kPunchTime change the label but do not stack punches; the one
    // in progress plays out.
    if (running.IsPlaying()) return;
    running = engine::DOPunchScale(container, {kPunch, kPunch, kPunch}, kPunchTime, 0, 1.0f);
}

void TopInfo::OnClickGems() {
    OpenShopAt(true);
}

void TopInfo::OnClickGold() {
    OpenShopAt(false);
}

void TopInfo::OpenShopAt(bool gems) {
    if (!WalkthroughDone()) return;
    MenuDirector* menu = MenuDirector::Instance();
    PanelMenu* panelMenu = menu ? menu->panelMenu.get() : nullptr;
    if (!panelMenu) return;
    // The shop tab is clicked before the section is centred. If the shop or the section is
    // missing, the click still takes effect and only the centring is dropped.
    if (BottomButtons* bar = panelMenu->bottomButtons.get(); bar && bar->buttonShop)
        bar->buttonShop->OnClick();
    PanelShop* shop = panelMenu->panelScreens ? panelMenu->panelScreens->panelShop.get() : nullptr;
    if (!shop || !shop->centerOnChild) return;
    if (engine::GameObject* section = (gems ? shop->containerGems : shop->containerCoins).get())
        shop->centerOnChild->CenterOn(section);
}
