/*
 * Builds the shop page in code and keeps its offer rows in step with the player's offers. Build
 * creates the scroll, the table and its sections once, and fills the references the other methods
 * work on. Setup then refreshes the page: daily slots, offers, header, tab highlight, remaining
 * items and finally the layout. Offer rows come and go through AddOffer and RemoveAllOffers, which
 * share listSpecialOffers and update the header but leave the table's layout to a later
 * Repositions call. Row order follows from object names, so names here are part of the layout.
 */
#include "shop/PanelShop.h"

#include <string>

#include "core/CorvathUtils.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/PanelTransitions.h"
#include "core/PlayerManager.h"
#include "engine/ProcessReset.h"
#include "engine/Resources.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "menu/BottomButtons.h"
#include "menu/MenuDirector.h"
#include "menu/PanelMenu.h"
#include "pitch/FXBarFull.h"
#include "platform/Preferences.h"
#include "rewards/RefreshDailyManager.h"
#include "shop/OffersManager.h"
#include "shop/ShopChestItem.h"
#include "shop/ShopItemContent.h"
#include "shop/ShopOfferItem.h"
#include "shop/ShopOfferMultipleItem.h"
#include "shop/ShopPopupParts.h"
#include "shop/ShopResourceItem.h"
#include "ui/PanelInfoText.h"
#include "ui/UIBuild.h"
#include "ui/UICenterOnChildMOD.h"
#include "ui/UIDragScrollViewMOD.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

constexpr int kWinsForHighlight = 3;
engine::Ref<PanelShop> instance;
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });

// Follows the chain from menu to tab button and gives null at the first missing link, so the shop
// also works without a glow.
FXBarFull* ShopTabGlow() {
    MenuDirector* menu = MenuDirector::Instance();
    PanelMenu* panelMenu = menu ? menu->panelMenu.get() : nullptr;
    BottomButtons* buttons = panelMenu ? panelMenu->bottomButtons.get() : nullptr;
    return buttons ? buttons->fxBarFullShop.get() : nullptr;
}

PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

const engine::Color kTitleColor = engine::Color::FromBytes(255, 214, 90);
constexpr int kSectionWidth = 672;
constexpr int kCell = 216;

// A section of the table: its back (which sizes the row for the table's layout) and its title.
engine::GameObject* Section(engine::GameObject* table, const std::string& name, const std::string& titleKey,
                            int height) {
    auto* go = engine::GameObject::Create(name, table);
    UISpriteMOD* back = ui_build::Sprite(go, "Background", engine::UIResources::GetAtlas("Shop"),
                                         "SectionBack", kSectionWidth, height, 0);
    back->gameObject()->AddComponent<engine::UIBoxCollider>();
    back->gameObject()->AddComponent<UIDragScrollViewMOD>();
    // The title keeps a fixed distance of 34 from the top edge whatever the height: a section 350
    // high puts it at y = 141, one 1000 high at y = 466.
    ui_build::Caption(go, "Title", titleKey, 600, 44, 32, 5, {0, static_cast<float>(height) / 2 - 34, 0},
                      kTitleColor);
    return go;
}

// Three columns around the middle: column 0 is at x = -216, column 1 at 0, column 2 at 216. Each
// further row lies 302 lower, so with top = 230 the rows are at 230, -72 and -374.
engine::Vector3 CellAt(int column, int row, float top) {
    return {static_cast<float>((column - 1) * kCell), top - static_cast<float>(row) * 302.0f, 0.0f};
}

}  // namespace

PanelShop* PanelShop::Instance() {
    return instance.get();
}

// The newest panel takes over as the instance. The hook lets PlayerManager ask for the offers to
// be added without knowing this class.
void PanelShop::Awake() {
    instance = this;
    PlayerManager::hooks.addOfferToShop = [](bool forceReposition) {
        OffersManager::AddOfferToShop(forceReposition);
    };
}

void PanelShop::OnDestroy() {
    // A panel that has already been replaced must not clear the instance and the hook, which by
    // now belong to its successor.
    if (instance.get() != this) return;
    instance = nullptr;
    PlayerManager::hooks.addOfferToShop = nullptr;
}

bool PanelShop::WantsHighlight() const {
    PlayerManager* player = Player();
    if (!player) return false;
    const std::optional<int32_t> firstOffer = player->FirstOfferId();
    const int32_t lastOffer = platform::Preferences::Current().GetInt(kKeyLastOffer, -1);
    // With no offer id stored, lastOffer is -1, so a first offer with any other id lights the tab.
    // If the first offer is 7 and 7 is stored, the decision falls to the item check below.
    if (firstOffer && *firstOffer != lastOffer) return true;
    // An empty list or a missing first slot counts as bought, so the highlight does not point at
    // an item that is not there.
    const bool firstItemBought = shopItems.empty() || !shopItems.front() || shopItems.front()->used;
    return !firstItemBought && player->pStats_matchs_wins() >= kWinsForHighlight;
}

// The order matters: offers are added before the header and the highlight are decided, and the
// layout runs only after the rows have been switched on or off.
void PanelShop::Setup() {
    if (refreshDailyManager) refreshDailyManager->RefreshDaily();
    if (MenuDirector* menu = MenuDirector::Instance(); menu && menu->panelWaitAdsMenu) {
        menu->panelWaitAdsMenu->Hide(true, 0.0f);
    }
    OffersManager::AddOfferToShop(false);
    ShowHeader();
    if (FXBarFull* glow = ShopTabGlow()) {
        // Stopped first in every case, so a glow left over from an earlier visit ends when there
        // is nothing new.
        glow->Stop();
        if (WantsHighlight()) glow->Play();
    }
    for (size_t i = kFirstItemSetUp; i < shopItems.size(); ++i)
        if (ShopBaseContent* item = shopItems[i].get()) item->Setup();
    // A grouped block that no offer has filled is hidden before the layout below.
    if (packOfferMultiple && !packOfferMultiple->isSetted) packOfferMultiple->gameObject()->SetActive(false);
    Repositions();
    if (fullCollider) fullCollider->SetActive(false);
}

void PanelShop::ShowHeader() {
    // Looks at single-offer rows only; a filled grouped block does not hide the header.
    if (header) header->SetActive(listSpecialOffers.empty());
}

// False does not mean that something was added: an offer that is refused, grouped, or whose row
// cannot be made returns false too. The search covers single rows only, since grouped offers are
// not kept in listSpecialOffers.
bool PanelShop::AddOffer(const OfferPlayer& offer) {
    bool found = false;
    for (const engine::Ref<ShopOfferItem>& row : listSpecialOffers)
        if (row && row->offerPlayer_.idOffer == offer.idOffer) found = true;
    if (!found) {
        bool add = true;
        // Offers without cards skip these checks, and a negative amount is refused. With a
        // positive amount, a card of stadium 5 is refused while max_stadium is 4 and accepted once
        // it is 5. If the card or the player cannot be found, the offer is let through.
        if (offer.amountCards != 0) {
            if (offer.amountCards < 0) add = false;
            const GameInfoManager* data = GameInfoManager::Instance();
            const GameInfoManager::CardStats* card =
                data && offer.idCards >= 0 ? data->GetCardByID(offer.idCards) : nullptr;
            PlayerManager* player = Player();
            // A card the player has not unlocked yet is not sold.
            if (card && player && card->idStadiums > player->max_stadium) add = false;
        }
        if (add && offer.visualGroup != Structs::OfferVisualGroup::Single) {
            if (packOfferMultiple) packOfferMultiple->Setup(offer);
        } else if (add && tableShop) {
            ShopOfferItem::RegisterTemplates();
            engine::GameObject* go = engine::Resources::Instantiate(
                ShopOfferItem::TemplatePath(ShopOfferItem::TemplateFor(offer)), tableShop->gameObject());
            if (auto* row = go ? go->GetComponent<ShopOfferItem>() : nullptr) {
                row->SetupOffer(offer);
                // The number is the list size before push_back, so the first row is numbered 0 and
                // each new row follows the ones already there.
                go->SetName("PackOffer" +
                            shop_art::Digits(static_cast<int32_t>(listSpecialOffers.size()), 2));
                listSpecialOffers.push_back(engine::Ref<ShopOfferItem>(row));
            }
        }
    }
    ShowHeader();
    return found;
}

bool PanelShop::RemoveAllOffers(const OffersManager& offers) {
    bool none = true;
    // The index moves on only when a row is kept. If the row at index 1 is erased, the next one
    // slides into index 1 and is checked in the following pass. Empty references are erased too
    // and also make the result false. Dropped rows are deactivated here, not destroyed.
    for (size_t i = 0; i < listSpecialOffers.size();) {
        ShopOfferItem* row = listSpecialOffers[i].get();
        if (row && offers.ContainerOffer(row->offerPlayer_.idOffer)) {
            ++i;
            continue;
        }
        if (row) row->gameObject()->SetActive(false);
        listSpecialOffers.erase(listSpecialOffers.begin() + static_cast<std::ptrdiff_t>(i));
        none = false;
    }
    ShowHeader();
    return none;
}

void PanelShop::Repositions() {
    if (tableShop) tableShop->Reposition();
}

void PanelShop::PutFirstOffer(int32_t idOffer) {
    for (const engine::Ref<ShopOfferItem>& row : listSpecialOffers) {
        if (!row) continue;
        // Every row is renamed, not just the chosen one, so the row that was first before gives up
        // the front name and returns to one made from its own id. Renaming alone moves nothing,
        // hence the layout at the end.
        row->gameObject()->SetName(row->offerPlayer_.idOffer == idOffer
                                       ? std::string("PackOffer000")
                                       : "PackOffer" + shop_art::Digits(row->offerPlayer_.idOffer, 3));
    }
    Repositions();
}

void PanelShop::InfoDailyPack() {
    MenuDirector* menu = MenuDirector::Instance();
    if (menu && menu->panelInfoText)
        menu->panelInfoText->ShowText(CorvathUtils::GetTextFromSmartLoc("ShopInfoDaily"));
}

// Adds the component to the page first and then fills its references as the parts are made. The
// caller chooses the scroll panel's depth, and the input blocker's depth is derived from it.
PanelShop* PanelShop::Build(engine::GameObject* page, int depth) {
    using Content = Structs::ShopContentType;
    using Cost = Structs::ShopCostType;
    engine::UIAtlas* atlas = engine::UIResources::GetAtlas("Shop");
    auto* shop = page->AddComponent<PanelShop>();

    // The scroll, clipped below the page's title.
    engine::GameObject* scrollGo = engine::GameObject::Create("ScrollShop", page);
    auto* panel = scrollGo->AddComponent<engine::UIPanel>();
    panel->depth(depth);
    panel->clipping(engine::UIPanel::Clipping::SoftClip);
    panel->baseClipRegion({0.0f, 0.0f, 676.0f, 860.0f});
    panel->clipSoftness({0.0f, 16.0f});
    scrollGo->SetLocalPosition({0.0f, -60.0f, 0.0f});
    auto* scroll = scrollGo->AddComponent<engine::UIScrollView>();
    scroll->movement = engine::UIScrollView::Movement::Vertical;
    shop->scrollShop = scroll;
    engine::GameObject* tableGo = engine::GameObject::Create("TableShop", scrollGo);
    // x is minus half of kSectionWidth (672 / 2 = 336), so a change to the section width has to be
    // carried over here.
    tableGo->SetLocalPosition({-336.0f, 420.0f, 0.0f});
    auto* table = tableGo->AddComponent<engine::UITable>();
    table->columns = 1;
    table->sorting = engine::UITable::Sorting::Alphabetic;
    table->padding = {0.0f, 6.0f};
    shop->tableShop = table;
    auto* centre = tableGo->AddComponent<UICenterOnChildMOD>();
    centre->SetEnabled(false);
    shop->centerOnChild = centre;

    // Rows sort by name: the header and the offer rows ("PackOffer.."), the grouped block, then the
    // sections in their order.
    engine::GameObject* headerGo = Section(tableGo, "HeaderOffers", "ShopOffersHeader", 90);
    shop->header = headerGo;
    // Digits sort before letters, so rows such as "PackOffer000" come ahead of
    // "PackOfferMultiple".
    shop->packOfferMultiple = ShopOfferMultipleItem::Create(tableGo, "PackOfferMultiple");

    engine::GameObject* daily = Section(tableGo, "Section1Daily", "ShopDaily", 1000);
    auto* refresh = daily->AddComponent<RefreshDailyManager>();
    shop->refreshDailyManager = refresh;
    refresh->labTimeRefresh = ui_build::Label(daily, "LabTimeRefresh", 220, 30, 22, 5, {-200, 420, 0});
    UISpriteMOD* button = ui_build::Sprite(daily, "ButtonRefreshShop", atlas, "Spr_ButtonYellowSmall", 150,
                                           50, 4, {250, 455, 0});
    shop_art::Set(button, "Spr_ButtonYellowSmall");
    // The handler holds a Ref and tests it, so a tap does nothing once the manager is gone.
    ui_build::Tap(button->gameObject(), [r = engine::Ref<RefreshDailyManager>(refresh)] {
        if (r) r->OnRefreshDaily();
    });
    refresh->buttonRefreshShop = button;
    refresh->iconRefresh = ui_build::Sprite(button->gameObject(), "IconRefresh", atlas, "Spr_Video", 32, 32,
                                            5, {-44, 2, 0}, UIBasicSpriteMOD::Type::Simple);
    refresh->labGemsRefresh =
        ui_build::Label(button->gameObject(), "LabGemsRefresh", 90, 40, 22, 6, {16, 2, 0});
    UISpriteMOD* info =
        ui_build::Sprite(daily, "ButtonInfo", atlas, "Spr_ButtonBlue", 50, 50, 4, {-300, 455, 0});
    ui_build::Tap(info->gameObject(), [s = engine::Ref<PanelShop>(shop)] {
        if (s) s->InfoDailyPack();
    });
    ui_build::Label(info->gameObject(), "Label", 40, 40, 28, 5)->text("i");
    // Each slot goes into both lists: the manager renews it, the shop reads it. The daily slots
    // must enter shop->shopItems first, because WantsHighlight takes the front item as the first
    // daily slot and kFirstItemSetUp counts from there. Slot 4, for example, is column 1, row 1,
    // at (0, -72).
    for (int n = 0; n < RefreshDailyManager::kOffers; ++n) {
        ShopItemContent* slot = ShopItemContent::Create(daily, n);
        slot->gameObject()->SetLocalPosition(CellAt(n % 3, n / 3, 230.0f));
        refresh->shopItems.push_back(engine::Ref<ShopBaseContent>(slot));
        shop->shopItems.push_back(engine::Ref<ShopBaseContent>(slot));
    }

    engine::GameObject* chests = Section(tableGo, "Section2Chests", "ShopChests", 390);
    const Structs::ChestType sold[] = {Structs::ChestType::Gold, Structs::ChestType::Magic,
                                       Structs::ChestType::SuperMagic};
    for (int i = 0; i < 3; ++i) {
        ShopChestItem* item = ShopChestItem::Create(chests, sold[i]);
        item->gameObject()->SetLocalPosition(CellAt(i, 0, -20.0f));
        shop->shopItems.push_back(engine::Ref<ShopBaseContent>(item));
    }

    // One row of the pack tables below. Money packs are identified by product and carry price 0;
    // packs paid with gems carry their price here.
    struct Pack {
        const char* name;
        int32_t amount;
        Cost cost;
        int32_t price;
        const char* product;
        const char* picture;
    };
    const Pack gemPacks[] = {{"GemsPack1", 80, Cost::Money, 0, "gems_pack_1", "Gems01"},
                             {"GemsPack2", 500, Cost::Money, 0, "gems_pack_2", "Gems02"},
                             {"GemsPack3", 1200, Cost::Money, 0, "gems_pack_3", "Gems03"}};
    const Pack coinPacks[] = {{"CoinsPack1", 1000, Cost::Gems, 60, "coins_gems_1", "Coins01"},
                              {"CoinsPack2", 5000, Cost::Gems, 280, "coins_gems_2", "Coins02"},
                              {"CoinsPack3", 12000, Cost::Gems, 600, "coins_gems_3", "Coins03"}};
    engine::GameObject* gems = Section(tableGo, "Section3Gems", "ShopGems", 350);
    engine::GameObject* coins = Section(tableGo, "Section4Coins", "ShopCoins", 350);
    for (int i = 0; i < 3; ++i) {
        // Gem and coin packs enter shopItems alternately, while kind sends each item to its own
        // section. The product id is passed on only for packs bought with money.
        for (int kind = 0; kind < 2; ++kind) {
            const Pack& p = kind == 0 ? gemPacks[i] : coinPacks[i];
            ShopResourceItem* item = ShopResourceItem::Create(
                kind == 0 ? gems : coins, p.name, kind == 0 ? Content::Gems : Content::Coins, p.amount,
                p.cost, p.price, p.cost == Cost::Money ? p.product : "", p.picture, i);
            item->gameObject()->SetLocalPosition(CellAt(i, 0, -24.0f));
            shop->shopItems.push_back(engine::Ref<ShopBaseContent>(item));
        }
    }
    shop->containerGems = gems;
    shop->containerCoins = coins;

    // Taps are blocked while resources fly in.
    engine::GameObject* blocker = engine::GameObject::Create("FullCollider", page);
    auto* blockWidget = blocker->AddComponent<engine::UIWidget>();
    // Larger than the 676 by 860 clip region of the scroll, so the whole visible list is covered
    // while the blocker is on.
    blockWidget->SetDimensions(690, 1000);
    blockWidget->depth(depth + 20);
    blocker->AddComponent<engine::UIBoxCollider>();
    blocker->SetActive(false);
    shop->fullCollider = blocker;
    return shop;
}
