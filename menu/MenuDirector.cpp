/*
 * Ties the loaded menu to the rest of the game. Awake publishes the director as the current
 * instance and installs callbacks for the shop and social code; Setup later connects, reveals and
 * fills the panels. The callbacks capture nothing and look the director up at each call, so they
 * follow whichever menu is current and mostly do nothing when there is none. The scene builder has
 * to fill the director's panel fields before Setup runs, and a panel that is absent is skipped.
 */
#include "menu/MenuDirector.h"

#include "core/CorvathUtils.h"
#include "core/GameManager.h"
#include "core/PanelTransitions.h"
#include "core/PlayerManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Shader.h"
#include "engine/ui/UIRoot.h"
#include "match/GameDirector.h"
#include "menu/PanelMatch.h"
#include "menu/PanelMenu.h"
#include "menu/PanelScreens.h"
#include "menu/TopInfo.h"
#include "rewards/PanelInfoChest.h"
#include "rewards/PanelShowResources.h"
#include "rewards/RefreshDailyManager.h"
#include "shop/PanelShop.h"
#include "shop/ShopHooks.h"
#include "social/ChatDirector.h"
#include "social/PanelNews.h"
#include "social/SocialMenu.h"
#include "ui/PanelFade.h"
#include "ui/PanelInfoText.h"
#include "ui/UICenterOnChildMOD.h"

namespace {
engine::Ref<MenuDirector> instance;
// Exists for its initializer, which registers the reset; it drops the director so that nothing
// from before the reset is reached through Instance.
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });

constexpr float kFadeIn = 0.5f;
const engine::Vector4 kLightPosition{-0.1f, 0.6f, -1.0f, 1.0f};

// What the shop's buy flow asks of the menu, reached through the menu of the moment.
void InstallShopHooks() {
    // The hooks object is shared, so installing again with a new menu simply overwrites the former
    // callbacks.
    ShopHooks& hooks = ShopHooks::Get();
    // Takes a localization key and looks the text up, unlike the social notice below, which is
    // given finished text.
    hooks.showNotice = [](const std::string& key) {
        MenuDirector* menu = MenuDirector::Instance();
        if (menu && menu->panelInfoText)
            menu->panelInfoText->ShowText(CorvathUtils::GetTextFromSmartLoc(key));
    };
    hooks.updateCoins = [] {
        MenuDirector* menu = MenuDirector::Instance();
        if (menu && menu->topInfo) menu->topInfo->UpdateCoins();
    };
    hooks.updateGems = [] {
        MenuDirector* menu = MenuDirector::Instance();
        if (menu && menu->topInfo) menu->topInfo->UpdateGems();
    };
    hooks.onClickGems = [] {
        MenuDirector* menu = MenuDirector::Instance();
        if (menu && menu->topInfo) menu->topInfo->OnClickGems();
    };
    hooks.showResources = [](int32_t idType, Structs::ResourcesAnimated kind, int32_t amount,
                             engine::Vector3 from) {
        MenuDirector* menu = MenuDirector::Instance();
        if (menu && menu->panelShowResources)
            menu->panelShowResources->ShowResources(idType, kind, amount, from, true);
    };
    hooks.setupChestFromShop = [](Structs::ChestType type, int32_t gemsCost) {
        if (PanelInfoChest* panel = PanelInfoChest::OfMenu()) panel->SetupFromShop(type, gemsCost);
    };
    hooks.refreshDaily = [] {
        MenuDirector* menu = MenuDirector::Instance();
        // Each link of the chain from menu to shop page is tested, so a call that comes before the
        // pages exist is dropped.
        PanelScreens* screens = menu && menu->panelMenu ? menu->panelMenu->panelScreens.get() : nullptr;
        PanelShop* shop = screens ? screens->panelShop.get() : nullptr;
        if (shop && shop->refreshDailyManager) shop->refreshDailyManager->RefreshDaily();
    };
    // May return null, when no menu is loaded or it has no menu panel yet.
    hooks.popupParent = [] { return MenuDirector::PopupParent(); };
    hooks.continueChestSlots = [] {
        MenuDirector* menu = MenuDirector::Instance();
        PanelScreens* screens = menu && menu->panelMenu ? menu->panelMenu->panelScreens.get() : nullptr;
        if (PanelMatch* tab = screens ? screens->panelMatch.get() : nullptr) tab->CheckSlotToShowChest(false);
    };
}

void LogLoadingTime(const char* step) {
    // The time is counted from startup in real seconds, so two of these lines show how long the
    // steps between them took.
    engine::Log::Info(std::string("MenuDirector: ") + step + " at " +
                      std::to_string(engine::Time::realtimeSinceStartup()) + " s");
}
}  // namespace

MenuDirector* MenuDirector::Instance() {
    return instance.get();
}

void MenuDirector::Instance(MenuDirector* value) {
    instance = value;
}

engine::GameObject* MenuDirector::PopupParent() {
    MenuDirector* menu = Instance();
    return menu && menu->panelMenu ? menu->panelMenu->gameObject() : nullptr;
}

void MenuDirector::Awake() {
    LogLoadingTime("awake");
    GameManager* gm = GameManager::Instance();
    if (!gm) {
        // Leaves before the instance is set and the hooks are installed, so this director never
        // registers itself when there is no game manager.
        engine::SceneManager::LoadSceneAsync(kBootScene);
        return;
    }
    instance = this;
    InstallShopHooks();
    gm->ActiveLanguage();
    // Gives code that already holds the game manager a second way to the director, next to
    // Instance.
    gm->menuDirector = this;
    // The match director joins the game manager with the menu, after the loading routine has emptied the
    // hub, so its events stay subscribed and Play reaches a match (also the walkthrough's press of Play).
    if (!GameDirector::Current()) gm->gameObject()->AddComponent<GameDirector>();
    InstallSocialMenu();
    LogLoadingTime("registered");
}

void MenuDirector::InstallSocialMenu() {
    SocialMenu().showResources = [](int32_t idType, Structs::ResourcesAnimated kind, int32_t amount,
                                    engine::Vector3 from) {
        MenuDirector* menu = Instance();
        if (PanelShowResources* flyIn = menu ? menu->panelShowResources.get() : nullptr)
            flyIn->ShowResources(idType, kind, amount, from, true);
    };
    // The text is shown as it comes, at the origin. With no notice panel it goes to the log, so
    // the message is not lost.
    SocialMenu().showNotice = [](const std::string& text) {
        MenuDirector* menu = Instance();
        if (PanelInfoText* notice = menu ? menu->panelInfoText.get() : nullptr) {
            notice->ShowText(text, {0.0f, 0.0f, 0.0f});
        } else {
            engine::Log::Info("MenuDirector: no notice panel for \"" + text + "\"");
        }
    };
    SocialMenu().openMatchTab = [] {
        MenuDirector* menu = Instance();
        PanelScreens* screens = menu && menu->panelMenu ? menu->panelMenu->panelScreens.get() : nullptr;
        // Scrolling needs both the scroller and the page object; if either is absent the current
        // tab stays.
        if (!screens || !screens->centerChild) return;
        if (engine::GameObject* page = screens->PageOf(Structs::MainScreens::partidas))
            screens->centerChild->CenterOn(page);
    };
    SocialMenu().hideNewsBadge = [] {
        if (PanelMatch* tab = PanelMatch::Instance(); tab && tab->iconLastNews)
            tab->iconLastNews->SetActive(false);
    };
}

void MenuDirector::OnEnable() {
    // Paired with the removal in OnDisable, so a disabled director does not react to screen
    // changes. Both sides test for a running engine.
    if (engine::Engine* e = engine::Engine::Current()) e->screenChanged().Add(this, &MenuDirector::FitRoot);
}

void MenuDirector::OnDisable() {
    if (engine::Engine* e = engine::Engine::Current())
        e->screenChanged().Remove(this, &MenuDirector::FitRoot);
}

void MenuDirector::FitRoot() {
    GameManager* gm = GameManager::Instance();
    if (!rootMenu || !gm) return;
    // The two flags are opposites, so exactly one side decides the scale. Without a root or game
    // manager they keep their earlier values.
    rootMenu->fitWidth = !gm->isNormalRatio;
    rootMenu->fitHeight = gm->isNormalRatio;
}

// The order matters to what the player sees: the menu panel is hidden, the fade is started, and
// the panel is shown again before its contents are set up.
void MenuDirector::Setup() {
    GameManager* gm = GameManager::Instance();
    engine::Shader::SetGlobalVector("_LightPosition", kLightPosition);
    // Called directly because the subscription only reports later changes of the screen; the size
    // at start has to be applied here.
    FitRoot();
    if (panelMenu) panelMenu->Hide(true, 0.0f);
    if (gm && gm->chatDirector) gm->chatDirector->Connect();
    // Starts the fade with a length of 0.5 before the menu panel is shown.
    if (panelFade) panelFade->ForceFinishFade(kFadeIn);
    if (panelMenu) panelMenu->Show(0.0f);
    if (topInfo) topInfo->UpdateCurrencies();
    if (panelMenu) panelMenu->Setup();
    if (PanelNews* news = PanelNews::Instance()) news->Setup();
    engine::AudioSystem::Post(kMenuMusic, gameObject());
    if (gm && gm->playerManager) gm->playerManager->SetTeamPlayer();
    // Logged last, so its presence means that all the steps above have run.
    engine::Log::Info("MenuDirector: the menu is up");
}
