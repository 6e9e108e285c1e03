/*
 * Connects the game core, the result screen and the social menu to the shop's components by
 * filling their hook tables with lambdas. The "shop" entry of the start-up parts adds local SDKs
 * where none is installed and then the components that work with them. The other hooks find their
 * target through GameManager or a static instance at the time of the call, so they can be
 * installed before those objects exist. When the target is absent they answer false or an empty
 * string, or do nothing beyond a log line.
 */
#include "shop/InstallShopHooks.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/GameManager.h"
#include "core/ServiceHooks.h"
#include "core/StartupHooks.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/Settings.h"
#include "match/ResultScreenHooks.h"
#include "platform/DeviceInfo.h"
#include "platform/LocalAdSdk.h"
#include "platform/LocalGameServicesSdk.h"
#include "platform/LocalNotifications.h"
#include "platform/LocalStore.h"
#include "platform/Paths.h"
#include "platform/Preferences.h"
#include "shop/AdsDirector.h"
#include "shop/GameServicesManager.h"
#include "shop/MobileNotificationsManager.h"
#include "shop/NotificationsManager.h"
#include "shop/PanelConvertGemsDirector.h"
#include "shop/PanelPopup.h"
#include "shop/PermissionsManager.h"
#include "shop/PurchaseDirector.h"
#include "shop/PurchaseListener.h"
#include "shop/PurchaseManager.h"
#include "shop/RescuePurchase.h"
#include "shop/ScriptedOfferPurchase.h"
#include "social/SocialMenu.h"

namespace {

// The result screen's video popup: the match may run without the menu's objects, so it is built over the
// match screens the first time it is offered there.
engine::Ref<PanelPopup> resultPopup;
// The popup belongs to the scene objects of one run, so the reference must not outlast a process
// reset.
const bool kReset = engine::OnProcessReset([] { resultPopup = nullptr; });

// Above the result screen's own widgets.
constexpr int kResultPopupDepth = 100;

// Keeps at most one popup: it is reused while it hangs under the same parent. Under another parent
// the old object is destroyed and a new one is built, so a second match screen never gets the
// popup of the first.
PanelPopup* ResultPopup(engine::GameObject& parent) {
    PanelPopup* popup = resultPopup.get();
    if (popup && popup->gameObject()->parent() == &parent) return popup;
    if (popup) engine::GameObject::Destroy(popup->gameObject());
    popup = PanelPopup::Build(&parent, kResultPopupDepth);
    resultPopup = popup;
    return popup;
}

}  // namespace

void InstallShopHooks() {
    core::ServiceHooks& hooks = core::Services();
    // False while the game manager or its director does not exist yet, so the core can ask at any
    // time.
    hooks.isShowingAd = [] {
        GameManager* gm = GameManager::Instance();
        return gm && gm->adsDirector && gm->adsDirector->isShowingAd;
    };
    hooks.isPurchasing = [] {
        GameManager* gm = GameManager::Instance();
        return gm && gm->purchaseDirector && gm->purchaseDirector->isPurchasing;
    };
    hooks.gamesServicesConnected = [] {
        GameServicesManager* services = GameServicesManager::Instance();
        return services && services->connectionState == GameServicesManager::ConnectionStates::Connected;
    };
    hooks.gamesServicesUserName = [] {
        GameServicesManager* services = GameServicesManager::Instance();
        return services ? services->GetUserName() : std::string();
    };
    core::StartupHooks& startup = core::Startup();
    // Runs when the persistent object is built, not at installation. An SDK that is already
    // installed is kept; otherwise the local one is added ahead of the components that use it.
    // Without a running engine no SDK is added, but the components still are.
    startup.persistentParts["shop"] = [](engine::GameObject& persistent) {
        engine::Engine* running = engine::Engine::Current();
        // The device's store is the local one, selling the catalogue shipped in the game's data; its
        // unconfirmed payments are kept in the data folder.
        if (running && !platform::StoreSdk::Installed()) {
            const std::string catalogue = engine::Settings::Global().GetString(
                "storeCatalogue", std::string(KICKVALE_DATA_DIR) + "/store/catalogue.json");
            // If the data folder cannot be made, the state file falls back to its bare name, a
            // path relative to the working directory.
            auto folder = platform::DataFolder::Ensure();
            std::filesystem::path state = platform::LocalStore::kStateFile;
            if (folder) state = folder.Value() / platform::LocalStore::kStateFile;
            running->AddSystem<platform::LocalStore>(catalogue, state);
        }
        persistent.AddComponent<PurchaseManager>();
        persistent.AddComponent<PurchaseListener>();
        persistent.AddComponent<PurchaseDirector>();
        // The device's ad SDK is the local one: videos are always available and watched to the reward.
        if (running && !platform::AdSdk::Installed()) running->AddSystem<platform::LocalAdSdk>();
        // And the local game-services SDK: one account per device, whose sign-in succeeds.
        if (running && !platform::GameServicesSdk::Installed()) {
            auto* services = running->AddSystem<platform::LocalGameServicesSdk>();
            platform::LocalGameServicesSdk::Account account;
            // Derived from the device identifier, so the account id stays the same for as long as
            // that identifier does: "abc" gives "g-abc".
            account.id = "g-" + platform::DeviceInfo::UniqueIdentifier();
            services->SetAccount(account);
        }
        persistent.AddComponent<AdsDirector>();
        persistent.AddComponent<GameServicesManager>();
        // The device keeps scheduled reminders across the game's restarts.
        if (auto folder = platform::DataFolder::Ensure())
            platform::LocalNotifications::Current().KeepIn(folder.Value() / "notifications.json");
        // Added after KeepIn, so the service already has its file when this component registers
        // its channel in Start.
        persistent.AddComponent<MobileNotificationsManager>();
        persistent.AddComponent<PanelConvertGemsDirector>();
        persistent.AddComponent<RescuePurchase>();
        const std::string offer = engine::Settings::Global().GetString(ScriptedOfferPurchase::kSetting);
        // With the setting empty the component is not added at all. Otherwise the text goes
        // through atoi: "12" gives offer 12, and text that does not begin with a number gives 0.
        if (!offer.empty()) {
            auto* scripted = persistent.AddComponent<ScriptedOfferPurchase>();
            scripted->idOffer = std::atoi(offer.c_str());
        }
    };
    // The inbox's mail chests wait in the rescue list until each one's show has started.
    SocialMenu().rescueAddChests = [](int32_t idChest, int32_t amount) {
        GameManager* gm = GameManager::Instance();
        // Without a rescue component the chest is not recorded and the caller is not told.
        RescuePurchase* rescue = gm ? gm->rescuePurchase.get() : nullptr;
        if (!rescue) return;
        rescue->SaveListContent({{Structs::ShopContentType::Chest, idChest, amount}});
        // On the disk before the claim is reported.
        platform::Preferences::Current().Save();
    };
    // Takes one chest of the given type off the rescue list, the counterpart of rescueAddChests.
    // Only the first matching entry is touched.
    SocialMenu().rescueTakeChest = [](int32_t idChest) {
        GameManager* gm = GameManager::Instance();
        RescuePurchase* rescue = gm ? gm->rescuePurchase.get() : nullptr;
        if (!rescue) return;
        // The entry of that chest type, not simply the first one: older entries may still wait.
        rescue->ReadListContent();
        // A reference, not a copy: the change below must land in the component's own list, because
        // SaveListContent() without arguments is called to store it.
        std::vector<RescuePurchase::ShopContent>& list = rescue->currentListContent;
        auto entry = std::find_if(list.begin(), list.end(), [&](const RescuePurchase::ShopContent& c) {
            return c.contentType == Structs::ShopContentType::Chest && c.idType == idChest && c.amount > 0;
        });
        // Nothing of that type is waiting, so neither the list nor the preferences are written.
        if (entry == list.end()) return;
        // An amount of 3 becomes 2 and the entry stays; an amount of 1 becomes 0 and the entry is
        // removed. The iterator is not used after the erase.
        if (--entry->amount <= 0) list.erase(entry);
        rescue->SaveListContent();
        // Written out at once, so that a chest already shown does not wait in the list again after
        // a restart.
        platform::Preferences::Current().Save();
    };
    // May be called repeatedly: Init runs only while the store is not connected, and later calls
    // just load the analytics.
    startup.connectStore = [] {
        GameManager* gm = GameManager::Instance();
        PurchaseDirector* store = gm ? gm->purchaseDirector.get() : nullptr;
        if (!store) {
            engine::Log::Info("Shop hooks: there is no purchase director");
        } else if (store->IsConnected()) {
            store->LoadAnalytics();
        } else {
            store->Init();
        }
    };
    // The return value says only whether a manager was found; the outcome of the sign-in comes
    // through done. With no SDK, done(false) runs before this returns true. On a false return done
    // is never called.
    startup.gamesServicesLogin = [](std::function<void(bool)> done) {
        GameServicesManager* services = GameServicesManager::Instance();
        if (!services) return false;
        services->Login([done = std::move(done)](GameServicesManager::ConnectionStates state) {
            if (done) done(state == GameServicesManager::ConnectionStates::Connected);
        });
        return true;
    };
    startup.gamesServicesUserId = [] {
        GameServicesManager* services = GameServicesManager::Instance();
        return services ? services->GetUserId() : std::string();
    };
    // The id must be spelt exactly like one of the names in NotificationsManager; an unknown one
    // is logged and nothing is scheduled. The delay widens from seconds to milliseconds without
    // loss, 90 s becoming 90000 ms.
    startup.createNotification = [](const std::string& id, const std::string& title,
                                    const std::string& message, std::chrono::seconds delay) {
        if (auto which = NotificationsManager::FromName(id)) {
            NotificationsManager::CreateNotification(*which, title, message, delay);
        } else {
            engine::Log::Error("Shop hooks: there is no notification named " + id);
        }
    };
    hooks.addPermissionsManager = [] { return PermissionsManager::Create() != nullptr; };
    match::ResultScreen().showRecoverCups = [](engine::GameObject& parent, int32_t cups,
                                               std::function<void()> videoReward,
                                               std::function<void()> close) {
        // False tells the caller that no popup is shown. The two callbacks are moved only after
        // that test, so neither is run in that case.
        PanelPopup* popup = ResultPopup(parent);
        if (!popup) return false;
        popup->ShowRecoverCupsEndMatch(cups, std::move(videoReward), std::move(close));
        return true;
    };
}
