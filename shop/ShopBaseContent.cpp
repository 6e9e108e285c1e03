/*
 * Turns a tap on a shop item into a payment and then a grant. OnClick leads, directly or through
 * the confirm panel, to OnBuyItem, which takes coins or gems itself or hands a money purchase to
 * the director; CompleteBuyShop is where a paid money purchase enters the grant. The paths meet in
 * StartGrant, whose routine ProcedToBuy writes the rescue list, grants the contents one by one and
 * finally saves. The member fields gathers the profile fields touched on the way, so it must be
 * reset before a purchase and saved after it. SetDesign also looks for paid purchases left over
 * from earlier and sends them back into the same path.
 */
#include "shop/ShopBaseContent.h"

#include <limits>

#include "core/AnalyticsManager.h"
#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/PersistentDataObject.h"
#include "core/StartupHooks.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/UIResources.h"
#include "platform/Preferences.h"
#include "rewards/PanelOpenChest.h"
#include "shop/OffersManager.h"
#include "shop/PanelConfirm.h"
#include "shop/PanelPopupOffer.h"
#include "shop/PanelPopupOfferMultiple.h"
#include "shop/PanelShop.h"
#include "shop/PurchaseDirector.h"
#include "shop/PurchaseManager.h"
#include "shop/RescuePurchase.h"
#include "shop/ShopHooks.h"
#include "shop/ShopOfferItem.h"
#include "shop/ShopOfferMultipleItem.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using Content = Structs::ShopContentType;
using Cost = Structs::ShopCostType;
using Section = Structs::ShopOffers;
using Kind = Structs::ResourcesAnimated;
using Stats = PersistentDataObject;
using UserFields = PlayerManager::UserFields;
// Position 0 is a valid place in the rescue list, so the largest size_t stands for "not on the
// list".
constexpr size_t kNotRescued = std::numeric_limits<size_t>::max();

GameManager* Manager() {
    return GameManager::Instance();
}

PlayerManager* Player() {
    GameManager* gm = Manager();
    return gm ? gm->playerManager.get() : nullptr;
}

RescuePurchase* Rescue() {
    GameManager* gm = Manager();
    return gm ? gm->rescuePurchase.get() : nullptr;
}

PurchaseDirector* Director() {
    GameManager* gm = Manager();
    return gm ? gm->purchaseDirector.get() : nullptr;
}

void Notice(const std::string& key) {
    if (ShopHooks::Get().showNotice) {
        ShopHooks::Get().showNotice(key);
    } else {
        engine::Log::Info("ShopBaseContent: " + key);
    }
}

// Calling an empty std::function throws, so a hook that nobody set is skipped here.
void Run(const std::function<void()>& hook) {
    if (hook) hook();
}

void ShowWait() {
    Run(PlayerManager::hooks.showWaitOverlay);
}

void HideWait() {
    Run(PlayerManager::hooks.hideWaitOverlay);
}

// Display only: GrantContent records the goods before it calls this, so a hook that is not set
// costs the player nothing.
void FlyIn(int32_t idType, Kind kind, int32_t amount, engine::Vector3 from) {
    if (ShopHooks::Get().showResources) ShopHooks::Get().showResources(idType, kind, amount, from);
}

}  // namespace

// An unknown card still overwrites the staged values, with an empty name and rarity and "_" as
// productName, so nothing of an earlier card stays behind.
void ShopBaseContent::StageCard(const ShopContent& content) {
    const GameInfoManager* data = GameInfoManager::Instance();
    const GameInfoManager::CardStats* card = data ? data->GetCardByID(content.idType) : nullptr;
    const std::string name = card ? card->cardName : "";
    const std::string rarity = card ? Structs::ToString(card->cardRarity) : "";
    Stats::Stage(Stats::STRING_PARAMS::itemName, name);
    Stats::Stage(Stats::STRING_PARAMS::itemRarity, rarity);
    Stats::Stage(Stats::STRING_PARAMS::productName, name + "_" + rarity);
    Stats::Stage(Stats::INT_PARAMS::productAmount, content.amount);
}

void ShopBaseContent::Start() {
    UpdatePriceText();
}

// Start may fill the label before the store is connected; this subscription replaces the fallback
// text with the real price once the connection is there. OnDisable must undo it, or the event
// would go on calling a disabled item.
void ShopBaseContent::OnEnable() {
    EventsManager::OnPurchaseConnected.Add(this, &ShopBaseContent::UpdatePriceText);
}

void ShopBaseContent::OnDisable() {
    EventsManager::OnPurchaseConnected.Remove(this, &ShopBaseContent::UpdatePriceText);
}

// For money the label shows the store's own price text, or the "ShopBuy" text while the store is
// not connected or does not know the product. That price is not in a game currency, so the icon is
// hidden. Video items keep whatever label and icon they have.
void ShopBaseContent::UpdatePriceText() {
    if (costType == Cost::Video) return;
    if (costType == Cost::Money) {
        GameManager* gm = Manager();
        PurchaseManager* store = PurchaseManager::instance();
        const platform::StoreProduct* product = nullptr;
        if (gm && store && store->isConected) {
            auto it = gm->productsBuy.find(purchaseItemID);
            if (it != gm->productsBuy.end()) product = store->GetProduct(it->second);
        }
        if (labCost)
            labCost->text(product ? product->localizedPriceString
                                  : CorvathUtils::GetTextFromSmartLoc("ShopBuy"));
        if (costIcon) costIcon->gameObject()->SetActive(false);
        return;
    }
    if (labCost) labCost->text(std::to_string(costAmount));
    if (costIcon) {
        costIcon->gameObject()->SetActive(!used);
        costIcon->spriteName(costType == Cost::Coins ? "Spr_Coin" : "Spr_Gem");
    }
}

// Creates the label and icon that UpdatePriceText fills later. Positions count from the button's
// centre: for a width of 200, left is -100, the icon sits at x = -69 and the label is 140 wide.
// The width must stay above 60 for the label to have any room.
UISpriteMOD* ShopBaseContent::BuildPriceButton(engine::GameObject* parent, engine::Vector3 at, int width) {
    engine::UIAtlas* atlas = engine::UIResources::GetAtlas("Shop");
    UISpriteMOD* button = ui_build::Sprite(parent, "ButtonPrice", atlas, "Spr_ButtonGreen", width, 54, 4, at);
    const float left = -static_cast<float>(width) / 2.0f;
    costIcon = ui_build::Sprite(button->gameObject(), "IconCost", atlas, "Spr_Coin", 36, 36, 5,
                                {left + 31.0f, 2, 0}, UIBasicSpriteMOD::Type::Simple);
    labCost = ui_build::Label(button->gameObject(), "LabCost", width - 60, 44, 26, 6, {18, 2, 0});
    return button;
}

void ShopBaseContent::OnClick() {
    if (!used) {
        if (offerType == Section::Coins || offerType == Section::Daily) {
            PanelConfirm* confirm = PanelConfirm::Instance();
            // The panel may outlive this item, so its callbacks hold a Ref and do nothing once the
            // item is gone.
            engine::Ref<ShopBaseContent> self(this);
            const ShopContent first = listContent.empty() ? ShopContent{} : listContent.front();
            if (confirm) {
                // The two callbacks differ in who charges: the first goes through ClickBuy, which
                // takes the payment, while the second goes to GetProduct, which grants without
                // taking anything. Without a panel the purchase goes straight to ClickBuy below.
                confirm->Setup(
                    first, costType, costAmount,
                    [self] {
                        if (self) self->ClickBuy();
                    },
                    [self] {
                        if (self) self->GetProduct();
                    });
                return;
            }
        }
        ClickBuy();
        return;
    }
    if (offerType == Section::Offers) {
        Notice("OfferBought");
    } else if (offerType == Section::Daily) {
        // A Daily item whose first content is an Alignment with a negative idType stands for an
        // empty slot, so it gets a different notice from one that was bought.
        const bool noneLeft = !listContent.empty() && listContent.front().contentType == Content::Alignment &&
                              listContent.front().idType < 0;
        Notice(noneLeft ? "TiendaAlineaciones" : "ItemBought");
    }
}

// A refused payment leaves fields empty, so nothing is saved. After a coin or gem payment the new
// balance is saved here, without waiting for the end of a grant that may span many frames.
void ShopBaseContent::ClickBuy() {
    if (used) return;
    fields.clear();
    OnBuyItem();
    PlayerManager* player = Player();
    if (player && !fields.empty()) player->SaveUser(true, fields);
    if (offerType == Section::Daily) Run(ShopHooks::Get().refreshDaily);
}

// Takes the payment and starts the grant only when that succeeded. Chests skip the payment step,
// and Video costs nothing here. Money does not start the grant at all: the director receives this
// item, and the grant waits for CompleteBuyShop.
void ShopBaseContent::OnBuyItem() {
    Stats::Stage(Stats::STRING_PARAMS::productName, purchaseItemID);
    Stats::Stage(Stats::INT_PARAMS::productCost, costAmount);
    buyCompleted = false;
    fields.clear();
    if (offerType == Section::Chests) {
        StartGrant();
        return;
    }
    PlayerManager* player = Player();
    switch (costType) {
        case Cost::Coins:
            // A balance equal to the price is enough: at a cost of 100, 100 coins pass and 99
            // bring up the notice.
            if (!player || player->pCoins() < costAmount) {
                Notice("ShopNoCoins");
                return;
            }
            // The check above is not the last word: unless Apply reports Applied, no field is
            // marked and no grant starts, so goods are not handed out for coins that were not
            // taken.
            if (player->Apply({.reason = "shop purchase", .coins = -costAmount}) != GoodsResult::Applied)
                return;
            fields.push_back(UserFields::coins);
            Run(ShopHooks::Get().updateCoins);
            StartGrant();
            break;
        case Cost::Gems:
            if (!player || player->pGems() < costAmount) {
                Notice("ShopNoGems");
                return;
            }
            if (player->Apply({.reason = "shop purchase", .gems = -costAmount}) != GoodsResult::Applied)
                return;
            fields.push_back(UserFields::gems);
            Run(ShopHooks::Get().updateGems);
            Stats::Stage(Stats::INT_PARAMS::realCurrencyAmount, costAmount);
            StartGrant();
            break;
        case Cost::Money:
            // The wait overlay stays up while the director works on the payment. Without a
            // director nothing would follow, so it is hidden again at once.
            ShowWait();
            if (PurchaseDirector* director = Director()) {
                director->PurchaseItem(purchaseItemID, this);
            } else {
                HideWait();
                PurchaseDirector::ShowFailMessage();
            }
            break;
        case Cost::Video:
            StartGrant();
            break;
    }
}

// Takes no price and does not look at costType, so it marks both balances for saving and refreshes
// both displays before the grant.
void ShopBaseContent::GetProduct() {
    if (PanelConfirm::isValid()) PanelConfirm::Instance()->OnClose();
    fields = {UserFields::coins, UserFields::gems};
    Run(ShopHooks::Get().updateCoins);
    Run(ShopHooks::Get().updateGems);
    StartGrant();
}

// Assigns fields instead of adding to it, which drops anything left from before; the grant then
// appends its own entries. The sales counter rises by one per purchase, however many contents it
// holds.
void ShopBaseContent::CompleteBuyShop() {
    fields = {UserFields::sales};
    if (PlayerManager* player = Player())
        player->Apply({.reason = "store purchase",
                       .alsoWrite = [](PlayerManager& p) { p.sales += 1; },
                       .alsoSave = {UserFields::sales}});
    StartGrant();
}

void ShopBaseContent::StartGrant() {
    StartRoutine(ProcedToBuy());
}

// Grants one entry and takes it off the rescue list when rescued is true. Coins, gems and cards go
// through Apply, which carries the removal along; the other types call their own service first and
// remove the entry at the end. single selects the analytics event of that one type, since a
// purchase with several contents has no single type to report.
void ShopBaseContent::GrantContent(const ShopContent& content, bool single, bool offer, size_t rescueAt,
                                   bool rescued) {
    PlayerManager* player = Player();
    // Returning here leaves the rescue entry in place, so a rescued content can still be granted
    // later.
    if (!player) return;
    const GameInfoManager* data = GameInfoManager::Instance();
    AnalyticsManager* analytics = AnalyticsManager::instance;
    const engine::Vector3 here = gameObject()->position();
    const engine::Vector3 from = offer ? engine::Vector3::zero() : here;
    RescuePurchase* rescue = rescued ? Rescue() : nullptr;
    // The rescue entry goes in the same store write as the goods, so a stop grants it neither twice nor
    // never.
    auto takeOff = [rescue, rescueAt, content](PlayerManager&) {
        // Without a rescue this does nothing, so purchases that were not put on the list can use
        // the same Apply calls.
        if (rescue) rescue->RemoveItemAt(rescueAt, content);
    };
    switch (content.contentType) {
        case Content::Card: {
            player->Apply(
                {.reason = "shop cards", .cards = {{content.idType, content.amount}}, .alsoWrite = takeOff});
            StageCard(content);
            if (single && analytics) analytics->BuyCard(costType);
            FlyIn(content.idType, Kind::Cards, content.amount, from);
            return;
        }
        case Content::Coins:
            player->Apply({.reason = "shop coins", .coins = content.amount, .alsoWrite = takeOff});
            fields.push_back(UserFields::coins);
            Stats::Stage(Stats::STRING_PARAMS::productName, purchaseItemID);
            Stats::Stage(Stats::INT_PARAMS::productAmount, content.amount);
            if (single && analytics) analytics->BuyGold();
            FlyIn(idShowResourceAmount, Kind::Coins, content.amount, from);
            engine::AudioSystem::Post("UI_Coin_Buy", gameObject());
            return;
        case Content::Gems:
            player->Apply({.reason = "shop gems", .gems = content.amount, .alsoWrite = takeOff});
            fields.push_back(UserFields::gems);
            Stats::Stage(Stats::STRING_PARAMS::productName, purchaseItemID);
            Stats::Stage(Stats::INT_PARAMS::productAmount, content.amount);
            if (single && analytics)
                analytics->EarnGemsCurrency(static_cast<float>(content.amount), "IAP_" + purchaseItemID);
            FlyIn(idShowResourceAmount, Kind::Gems, content.amount, from);
            engine::AudioSystem::Post("UI_Gems_Buy", gameObject());
            return;
        default:
            break;
    }
    // Formations, emojis and kits are recorded by their own services.
    if (content.contentType == Content::Alignment) {
        player->BuyAlignment(content.idType);
        EventsManager::CastBuyAlignment(content.idType);
        if (data)
            for (const GameInfoManager::AlignmentStat& a : data->listAlignments)
                if (a.idAlignment == content.idType)
                    Stats::Stage(Stats::STRING_PARAMS::itemName, a.alignmentName);
        if (single) {
            if (analytics) analytics->BuyAlignment();
            FlyIn(content.idType, Kind::Aligns, content.amount, here);
        }
    } else if (content.contentType == Content::Emoji) {
        player->BuyEmoji(content.idType);
        EventsManager::CastBuyEmoji(content.idType);
        Stats::Stage(Stats::STRING_PARAMS::itemName, "emoji_" + std::to_string(content.idType));
        if (single) {
            if (analytics) analytics->BuyEmoji();
            FlyIn(content.idType, Kind::Emojis, content.amount, here);
        }
    } else if (content.contentType == Content::Kit) {
        player->BuyKit(content.idType);
        EventsManager::CastBuyKit(content.idType);
        Stats::Stage(Stats::STRING_PARAMS::itemName, "kit_" + std::to_string(content.idType));
        if (single) {
            if (analytics) analytics->BuyKit();
            FlyIn(content.idType, Kind::Kits, content.amount, here);
        }
    }
    // Comes after the service call: a stop before this point leaves the entry on the list instead
    // of losing the content.
    takeOff(*player);
    platform::Preferences::Current().Save();
}

// The order of steps carries the guarantee: first the rescue list, then the mark on the offer,
// then the contents, and the profile save last. Chests make the routine wait over many frames,
// during which the item can disappear, so self is checked after those waits before a member is
// used again.
engine::Routine ShopBaseContent::ProcedToBuy() {
    ShowWait();
    engine::Ref<ShopBaseContent> self(this);
    const bool offer = offerType == Section::Offers;
    OfferPlayer* deal = offer ? offerPlayer() : nullptr;
    const int32_t offerId = deal ? deal->idOffer : 0;
    const int32_t arena = deal ? deal->idStadiums : 0;
    // A copy, so that a change to listContent during the chest waits cannot disturb the loop or
    // the count behind single.
    const std::vector<ShopContent> contents = listContent;

    // The contents of an offer and of anything bought with money are kept in the rescue list, and a store
    // purchase marked as being granted, in one store write before anything is granted.
    size_t rescueAt = kNotRescued;
    RescuePurchase* rescue = Rescue();
    if (deal) {
        Stats::Stage(Stats::STRING_PARAMS::specialOfferName, "Offer_" + std::to_string(deal->idOffer));
        Stats::Stage(Stats::STRING_PARAMS::productID, deal->bundleCost);
    }
    if ((offer || costType == Cost::Money) && rescue) {
        Stats::Stage(Stats::STRING_PARAMS::productName, purchaseItemID);
        rescueAt = rescue->SaveListContent(contents);
        rescue->SaveOfferData(offerType, costType, costAmount, purchaseItemID, idShowResourceAmount);
        rescue->SaveAnalyticsData();
        PurchaseManager* store = PurchaseManager::instance();
        if (store && costType == Cost::Money) store->GrantStarted(purchaseItemID);
        platform::Preferences::Current().Save();
        ShopHooks::KillPoint("rescue");
    }
    // False for a plain item paid with coins, gems or video, and when there is no rescue
    // component. The removals below then have to be skipped, because rescue may be null and
    // rescueAt is no position.
    const bool rescued = rescueAt != kNotRescued;
    // Marking the offer as bought before granting it is possible because its contents are already
    // on the rescue list; with the steps swapped, a stop in between could leave a bought offer
    // without its goods.
    if (deal) {
        if (PlayerManager* player = Player()) player->BuyOffer(deal->idOffer, deal->dateFinish);
        ShopHooks::KillPoint("buyOffer");
    }

    const bool single = contents.size() == 1;
    int32_t lastGems = 0;
    int32_t lastCoins = 0;
    for (size_t n = 0; n < contents.size(); ++n) {
        const ShopContent content = contents[n];
        if (content.contentType == Content::Chest && offerType == Section::Chests) {
            // The chest panel takes the gems and opens the chest itself.
            if (ShopHooks::Get().setupChestFromShop)
                ShopHooks::Get().setupChestFromShop(static_cast<Structs::ChestType>(content.idType),
                                                    costAmount);
            if (single) Stats::Stage(Stats::STRING_PARAMS::productName, purchaseItemID);
            continue;
        }
        if (content.contentType == Content::Chest) {
            co_await engine::WaitForSeconds(0.3f);
            if (!self) co_return;
            // With an amount of 0 or less the loop below never runs, so the entry has to be
            // removed here or it would stay on the list and be found again at the next menu start.
            if (content.amount <= 0 && rescued) {
                rescue->RemoveItemAt(rescueAt, content);
                platform::Preferences::Current().Save();
            }
            // Chests open one after another: an amount of 3 means three removals, three shows and
            // three commits. If the panel is missing or the item goes away, the loop ends early
            // and a rescued purchase keeps its unopened chests on the list.
            for (int32_t i = 0; i < content.amount; ++i) {
                PanelOpenChest* show = PanelOpenChest::Instance();
                if (!show) {
                    engine::Log::Error("ShopBaseContent: no chest show for a bought chest");
                    break;
                }
                // Taken off before the show writes the chest's rewards, so both reach storage together.
                if (rescued) rescue->RemoveItemAt(rescueAt, content);
                show->ShowChest(static_cast<Structs::ChestType>(content.idType), arena, false);
                platform::Preferences::Current().Save();
                ShopHooks::KillPoint("content" + std::to_string(n));
                // The Ref ends the wait if the panel is destroyed before it reaches FinishResume;
                // a plain pointer would dangle there.
                engine::Ref<PanelOpenChest> watched(show);
                while (watched && watched->chestOpenState() != Structs::ChestOpenState::FinishResume)
                    co_await engine::NextFrame();
                co_await engine::WaitForSeconds(kChestPause);
                if (!self) co_return;
            }
            if (single) Stats::Stage(Stats::STRING_PARAMS::productName, purchaseItemID);
            continue;
        }
        if (content.contentType == Content::Gems) lastGems = content.amount;
        if (content.contentType == Content::Coins) lastCoins = content.amount;
        GrantContent(content, single, offer, rescueAt, rescued);
        ShopHooks::KillPoint("content" + std::to_string(n));
    }

    if (offer) {
        if (deal) Stats::Stage(Stats::STRING_PARAMS::offer_id, deal->keyOffer);
        if (AnalyticsManager* analytics = AnalyticsManager::instance)
            analytics->OfferBought(lastGems, lastCoins);
        PlayerManager* player = Player();
        engine::GameObject* holder = gameObject()->parent();
        bool inPopup = false;
        for (engine::GameObject* up = holder; up; up = up->parent())
            if (up->tag() == PanelPopupOffer::kHolderTag) inPopup = true;
        // An offer of a group is recorded in more than one place: the object behind offerPlayer(),
        // the profile's list and, for a purchase from a popup, the shop's slot. They are updated
        // separately, matched by the offer's id.
        if (deal && deal->visualGroup != Structs::OfferVisualGroup::Single) {
            // One offer of a group is marked bought and stays in the profile.
            deal->purchased = true;
            if (player) OffersManager::PurchaseOffer(player->offersManager, offerId);
            SetDesign();
            if (inPopup) {
                // The shop's own slot of that offer shows the mark too.
                PanelShop* shop = PanelShop::Instance();
                if (ShopOfferMultipleItem* block = shop ? shop->packOfferMultiple.get() : nullptr)
                    for (const engine::Ref<ShopOfferItem>& slot : block->listShopOffers)
                        if (slot && slot->offerPlayer_.idOffer == offerId) {
                            slot->offerPlayer_.purchased = true;
                            slot->SetDesign();
                        }
            }
            // Walks up the parents because the popup component can sit several levels above the
            // item.
            for (engine::GameObject* up = holder; up; up = up->parent())
                if (auto* popup = up->GetComponent<PanelPopupOfferMultiple>()) popup->CheckBuyButtons();
        } else {
            gameObject()->SetActive(false);
            if (inPopup)
                for (engine::GameObject* up = holder; up; up = up->parent())
                    if (auto* popup = up->GetComponent<PanelPopupOffer>()) popup->OnClose();
            // Removed before the hook runs, so the profile no longer lists this offer when the
            // shop is told to add one.
            if (player && deal) OffersManager::RemoveOffer(player->offersManager, offerId);
            if (PlayerManager::hooks.addOfferToShop) PlayerManager::hooks.addOfferToShop(true);
        }
    }
    buyCompleted = true;
    BuyCompleted();
    ShopHooks::KillPoint("save");
    HideWait();
}

// Saves what payment and grant collected. A field can appear twice: after GetProduct, a coins
// content makes the list coins, gems, coins.
void ShopBaseContent::BuyCompleted() {
    PlayerManager* player = Player();
    if (player && !fields.empty()) player->SaveUser(true, fields);
}

// Besides the item's look, this picks up two kinds of unfinished money purchase: one parked with
// the director, granted through GrantParked, and one still pending in the store, which
// CheckProductPending offers to the player.
void ShopBaseContent::SetDesign() {
    PurchaseDirector* director = Director();
    if (director && !purchaseItemID.empty()) {
        auto parked = director->listPurchaseFailedButOK.find(purchaseItemID);
        if (parked != director->listPurchaseFailedButOK.end()) {
            // Copied because erase destroys the map entry. Erasing before the grant starts keeps a
            // second call of SetDesign from granting the same parked purchase again.
            const platform::StoreProduct product = parked->second;
            director->listPurchaseFailedButOK.erase(parked);
            Stats::Stage(Stats::STRING_PARAMS::productName, purchaseItemID);
            Stats::Stage(Stats::INT_PARAMS::productCost, costAmount);
            Stats::Stage(Stats::INT_PARAMS::realCurrencyAmount,
                         PurchaseDirector::RealCurrencyAmount(product));
            Stats::Stage(Stats::STRING_PARAMS::productID, product.id);
            if (isActiveAndEnabled()) {
                StartRoutine(GrantParked(product.id));
            } else {
                // An inactive item does not start the grant, so the purchase goes back on the
                // director's list instead of being dropped.
                director->listPurchaseFailedButOK[product.id] = product;
            }
        }
    }
    if (costType == Cost::Money && !purchaseItemID.empty()) {
        // Started on the GameManager, not on this item, so the check does not depend on the item
        // being active. That is why the routine guards itself with a Ref.
        if (GameManager* gm = Manager()) gm->StartRoutine(CheckProductPending());
    }
}

// productId is taken by value because the routine goes on after SetDesign has returned and its
// local product is gone.
engine::Routine ShopBaseContent::GrantParked(std::string productId) {
    co_await engine::WaitForSeconds(0.02f);
    // The store is told only once the grant has started.
    if (PurchaseDirector* director = Director()) director->shopItem = this;
    CompleteBuyShop();
    if (PurchaseManager* store = PurchaseManager::instance()) store->FinishPurchase(productId);
}

engine::Routine ShopBaseContent::CheckProductPending() {
    engine::Ref<ShopBaseContent> self(this);
    // The manager is looked up anew in each pass, since it may not exist yet when the item is set
    // up.
    while (!PurchaseManager::instance() || !PurchaseManager::instance()->areListenersReady) {
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    co_await engine::WaitForSeconds(0.5f);
    if (!self) co_return;
    PurchaseManager* store = PurchaseManager::instance();
    // Both conditions are needed: a product that is pending but has 0 delivered transactions
    // brings up no message.
    if (store && store->IsProductPending(purchaseItemID) &&
        store->DeliveredTransactions(purchaseItemID) > 0) {
        core::ShowMessage1Button(CorvathUtils::GetTextFromSmartLoc("RestorePurchaseTitle"),
                                 CorvathUtils::GetTextFromSmartLoc("RestorePurchaseText"),
                                 CorvathUtils::GetTextFromSmartLoc("ButtonOK"), [self] {
                                     if (self) self->GetProductPending();
                                 });
    }
    co_await engine::NextFrame();
}

// Goes through OnClick, so a restored purchase takes the same route as a tap, including the
// confirm panel for the Coins and Daily sections.
void ShopBaseContent::GetProductPending() {
    Run(ShopHooks::Get().onClickGems);
    OnClick();
}

void ShopBaseContent::CancelPurchase() {
    engine::GameObject* parent = gameObject()->parent();
    if (parent && parent->tag() == "PanelPopupOffer") {
        HideWait();
    } else {
        // The lambda must stay without captures: it is a temporary that is gone once StartRoutine
        // returns, while the routine resumes 0.3 seconds later. HideWait is a free function and
        // needs nothing from the item.
        StartRoutine([]() -> engine::Routine {
            co_await engine::WaitForSeconds(0.3f);
            HideWait();
        }());
    }
}
