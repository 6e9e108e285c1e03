/*
 * Keeps the daily offers in step between the player's profile, the shop items and the web service.
 * A due countdown or a manual renewal leads to _RefreshDaily, whose answer goes to
 * OnRefreshAnswer; that writes the profile and then redraws from it through RefreshDaily.
 * waitRefresh holds back the countdown while a request is out, and numTrys limits the repeats
 * after unusable answers. The wait overlay is raised by the callers of _RefreshDaily and lowered
 * once an answer has been stored.
 */
#include "rewards/RefreshDailyManager.h"

#include <chrono>

#include "core/AnalyticsManager.h"
#include "core/CorvathUtils.h"
#include "core/CryptManager.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/PersistentDataObject.h"
#include "core/PlayerManager.h"
#include "core/WebRequestDirector.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "menu/MenuDirector.h"
#include "protocol/ShopDialy.h"
#include "rewards/TimedRewards.h"
#include "shop/AdsDirector.h"
#include "shop/ShopBaseContent.h"
#include "ui/PanelInfoText.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using UserFields = PlayerManager::UserFields;

// The profile's members of offer N: id, amount, cost kind, bought flag.
struct OfferFields {
    // These are pointers to members, so one loop can read or write any offer as player->*f.id,
    // whichever profile it is given.
    int32_t PlayerManagerBase::*id;
    int32_t PlayerManagerBase::*amount;
    int32_t PlayerManagerBase::*cost;
    int32_t PlayerManagerBase::*used;
};
// Pastes the offer number into the member names: KV_OFFER_FIELDS_(3) yields shop_card3_id,
// shop_card3_amount, shop_card3_cost and shop_card3_used.
#define KV_OFFER_FIELDS_(n)                                                                  \
    OfferFields {                                                                            \
        &PlayerManagerBase::shop_card##n##_id, &PlayerManagerBase::shop_card##n##_amount,    \
            &PlayerManagerBase::shop_card##n##_cost, &PlayerManagerBase::shop_card##n##_used \
    }
// The row index is the offer number, shared by shopItems and by the offers in the service's
// answer, so the order must not change.
constexpr OfferFields kOfferFields[RefreshDailyManager::kOffers] = {
    KV_OFFER_FIELDS_(0), KV_OFFER_FIELDS_(1), KV_OFFER_FIELDS_(2), KV_OFFER_FIELDS_(3), KV_OFFER_FIELDS_(4),
    KV_OFFER_FIELDS_(5), KV_OFFER_FIELDS_(6), KV_OFFER_FIELDS_(7), KV_OFFER_FIELDS_(8)};
#undef KV_OFFER_FIELDS_

// Without a menu panel the unlocalised key goes to the log instead.
void ShowNotice(const std::string& key) {
    MenuDirector* menu = MenuDirector::Instance();
    if (menu && menu->panelInfoText) {
        menu->panelInfoText->ShowText(CorvathUtils::GetTextFromSmartLoc(key));
    } else {
        engine::Log::Info("RefreshDailyManager: " + key);
    }
}

void ShowWaitOverlay() {
    if (PlayerManager::hooks.showWaitOverlay) PlayerManager::hooks.showWaitOverlay();
}

void HideWaitOverlay() {
    if (PlayerManager::hooks.hideWaitOverlay) PlayerManager::hooks.hideWaitOverlay();
}

AdsDirector* Ads() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->adsDirector.get() : nullptr;
}

}  // namespace

// The argument is the number of manual renewals already made: after two the next costs 10, after
// four there is none and -1 comes back.
int32_t RefreshDailyManager::RefreshPrice(int32_t n) {
    switch (n) {
        case 0:
            return 0;
        case 1:
            return 5;
        case 2:
            return 10;
        case 3:
            return 20;
        default:
            return -1;
    }
}

PlayerManager* RefreshDailyManager::Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

// The countdown and the automatic request run just while the component is enabled. OnDisable must
// remove the same object and method pair that is added here.
void RefreshDailyManager::OnEnable() {
    EventsManager::OnUpdate.Add(this, &RefreshDailyManager::DoUpdate);
}

void RefreshDailyManager::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &RefreshDailyManager::DoUpdate);
}

void RefreshDailyManager::RefreshDaily() {
    PlayerManager* player = Player();
    if (!player) return;
    // Stops at the shorter of the two lists, so a section with fewer items than offers still
    // works.
    for (size_t n = 0; n < shopItems.size() && n < std::size(kOfferFields); ++n) {
        ShopBaseContent* item = shopItems[n].get();
        if (!item) continue;
        const OfferFields& f = kOfferFields[n];
        // The offer goes into the first content entry, which has to exist before it is indexed.
        if (item->listContent.empty()) item->listContent.emplace_back();
        item->listContent[0].idType = player->*f.id;
        item->listContent[0].amount = player->*f.amount;
        item->costType = static_cast<Structs::ShopCostType>(player->*f.cost);
        item->used = player->*f.used == 1;
    }
    for (const engine::Ref<ShopBaseContent>& item : shopItems)
        if (item) item->SetDesign();

    const int32_t n = player->amount_refresh_shop;
    gemsCostRefresh = RefreshPrice(n);
    if (labGemsRefresh && iconRefresh) {
        if (gemsCostRefresh < 1) {
            labGemsRefresh->text(CorvathUtils::GetTextFromSmartLoc("FreeText"));
            iconRefresh->spriteName("Spr_Video");
        } else {
            labGemsRefresh->text(std::to_string(gemsCostRefresh));
            iconRefresh->spriteName("Spr_Gem");
        }
    }
    // The number of renewals made picks the button: 0 yellow, 1 to 3 blue, 4 and up grey.
    if (n <= 0) {
        if (buttonRefreshShop) buttonRefreshShop->spriteName("Spr_ButtonYellowSmall");
        // The next renewal is paid by a video, so one is requested now, ahead of the press.
        if (AdsDirector* ads = Ads()) ads->PrepareRewardRequest(Structs::VideoType::refreshShop);
    } else if (n < kMaxRefreshes) {
        if (buttonRefreshShop) buttonRefreshShop->spriteName("Spr_ButtonBlueSmall");
    } else {
        // The price of -1 also passed the "below 1" test above and set the free text and video
        // icon, so this branch must come later to replace both.
        if (buttonRefreshShop) buttonRefreshShop->spriteName("Spr_ButtonGreySmall");
        if (labGemsRefresh) labGemsRefresh->text("--");
        if (iconRefresh) iconRefresh->spriteName("Spr_Gem");
    }
}

void RefreshDailyManager::DoUpdate() {
    // autoRefreshShop stays in the past until an answer arrives, so without this check every
    // update would send another request.
    if (waitRefresh) return;
    PlayerManager* player = Player();
    if (!player) return;
    const auto left = timed_rewards::TimeLeft(player->autoRefreshShop);
    if (left <= CorvathUtils::TimeSpan::zero()) {
        ShowWaitOverlay();
        _RefreshDaily();
    } else if (labTimeRefresh) {
        labTimeRefresh->text(CorvathUtils::FormatTime(left));
    }
}

void RefreshDailyManager::OnRefreshDaily() {
    PlayerManager* player = Player();
    if (!player) return;
    // The price is worked out again from the profile at the press, rather than taken from the
    // gemsCostRefresh drawn earlier.
    const int32_t price = RefreshPrice(player->amount_refresh_shop);
    if (price < 0) {
        ShowNotice("NoMoreRefresh");
    } else if (price == 0) {
        AdsDirector* ads = Ads();
        if (!ads) {
            engine::Log::Warning("RefreshDailyManager: no ads director for the renewal video");
            return;
        }
        // The callback runs after the video, when this component may be gone. The Ref lets it
        // notice that, and the profile is fetched afresh for the same reason.
        engine::Ref<RefreshDailyManager> self(this);
        ads->ShowAd(Structs::VideoType::refreshShop, [self] {
            PlayerManager* watcher = Player();
            if (!self || !watcher) return;
            self->Renew(*watcher, 0);
        });
    } else if (player->pGems() >= price) {
        Renew(*player, price);
    } else {
        ShowNotice("ShopNoGems");
    }
}

void RefreshDailyManager::Renew(PlayerManager& player, int32_t price) {
    // The price is staged before the event is raised, so it is in place when RefreshShop runs. A
    // video renewal stages 0.
    const auto analytics = [price] {
        PersistentDataObject::Stage(PersistentDataObject::INT_PARAMS::productCost, price);
        if (AnalyticsManager::instance) AnalyticsManager::instance->RefreshShop();
    };
    if (price > 0) {
        GoodsTransaction change;
        change.reason = "daily shop renewal";
        change.gems = -price;
        // The counter travels with the gem change in one transaction. Paying 5 gems at a count of
        // 1 makes it 2, so the next price is 10.
        change.alsoWrite = [](PlayerManager& p) { p.amount_refresh_shop += 1; };
        change.alsoSave = {UserFields::amount_refresh_shop};
        change.analytics = analytics;
        // Unless the payment was applied, no overlay appears and no new offers are requested.
        if (player.Apply(change) != GoodsResult::Applied) return;
    } else {
        // The renewal paid by a video changes no goods.
        player.amount_refresh_shop += 1;
        player.SaveUser(true, {UserFields::amount_refresh_shop});
        analytics();
    }
    ShowWaitOverlay();
    _RefreshDaily();
}

void RefreshDailyManager::_RefreshDaily() {
    PlayerManager* player = Player();
    if (!player) return;
    waitRefresh = true;
    // Counted before sending, so the first request makes it 1. Retries come through here too and
    // add to the same count.
    ++numTrys;
    platform::FormFields form{{"idplayers", std::to_string(player->idplayers)},
                              {"idstadium", std::to_string(player->pStadium())}};
    StartRoutine(WebRequestDirector::Invoke(PlayerManager::ServiceUrl(kService), std::move(form),
                                            WebRequestDirector::ERROR_TYPES::refreshDaily,
                                            [this](int, const std::string& text) { OnRefreshAnswer(text); }));
}

// The answer must decipher, parse and carry a readable renewal time. All three are checked before
// the first write, so an unusable answer leaves the old offers whole.
void RefreshDailyManager::OnRefreshAnswer(const std::string& text) {
    PlayerManager* player = Player();
    auto plain = CryptManager::DecryptString(text);
    platform::Result<protocol::ShopDialy> shop =
        plain ? protocol::ShopDialy::Parse(plain.Value()) : platform::Fail("the answer does not decipher");
    auto due = shop ? GameVersionManager::ParseTime(shop.Value().auto_refresh_shop) : std::nullopt;
    if (!player || !shop || !due) {
        engine::Log::Warning("RefreshDailyManager: unusable renewal answer (" +
                             (shop ? std::string("no profile") : shop.Error()) + ")");
        // Sends again until numTrys reaches kMaxContentTries; the overlay stays up meanwhile.
        // After that the reconnect message takes over.
        if (numTrys < WebRequestDirector::kMaxContentTries) {
            _RefreshDaily();
        } else {
            WebRequestDirector::ReconnectWithMessage(kDisconnectCode);
        }
        return;
    }
    player->auto_refresh_shop = shop.Value().auto_refresh_shop;
    // DoUpdate counts down to this parsed time; the text form beside it is kept in step.
    player->autoRefreshShop = *due;
    for (size_t n = 0; n < std::size(kOfferFields); ++n) {
        const protocol::ShopDialy::Offer& offer = shop.Value().offers[n];
        const OfferFields& f = kOfferFields[n];
        player->*f.id = offer.id;
        player->*f.amount = offer.amount;
        player->*f.cost = offer.cost;
        player->*f.used = offer.used;
    }
    // autoRefreshShop already holds the new time, so DoUpdate resumes counting towards that one.
    waitRefresh = false;
    numTrys = 0;
    // A virtual call: when the popup made the request, its override redraws the shop's section as
    // well.
    RefreshDaily();
    HideWaitOverlay();
    if (AdsDirector* ads = Ads()) ads->PrepareRewardRequest(Structs::VideoType::cardShop);
}
