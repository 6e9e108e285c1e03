// The offer popups of the match tab: one offer, a group of flash offers, the daily card shop.
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "match/GameDirector.h"
#include "rewards/RefreshDailyManager.h"
#include "shop/OffersManager.h"
#include "shop/PanelPopupDailyOffer.h"
#include "shop/PanelPopupOffer.h"
#include "shop/PanelPopupOfferMultiple.h"
#include "shop/ShopHooks.h"
#include "shop/ShopItemContent.h"
#include "shop/ShopOfferItem.h"
#include "shop/ShopOfferMultipleItem.h"
#include "shop/ShopPopupParts.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

// Lowers the mark that says a popup is scheduled; the three OnClose methods call it. A missing
// manager or director is skipped silently.
void ClearScheduledPopUp() {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->gameDirector) gm->gameDirector->scheduledPopUp = false;
}

// The match tab goes on with its chest slots.
void ChestSlotsOfMatchTab() {
    // An unset hook is an empty function, and calling one would throw, hence the test.
    if (const auto& next = ShopHooks::Get().continueChestSlots) next();
}

// The offer at that index of the player's list, if there is one.
std::optional<OfferPlayer> OfferAt(int32_t index) {
    // The player's offers are parsed from their JSON form at each call, and the result is a copy,
    // so changing it does not change the player's list. A missing player, a negative index and an
    // index past the end give an empty result, which callers have to test.
    PlayerManager* player = Player();
    if (!player || index < 0) return std::nullopt;
    OffersManager offers = OffersManager::FromJson(player->offersManager);
    if (static_cast<size_t>(index) >= offers.listOffers.size()) return std::nullopt;
    return offers.listOffers[static_cast<size_t>(index)];
}

// The popup's root: a fading panel over a dim cover, with a close button at `closeAt`.
template <class T>
T* PopupRoot(engine::GameObject* parent, const char* name, int depth, engine::Vector3 closeAt) {
    // Shared frame of the three popups. T has to derive from PanelTransitions and have an OnClose,
    // which the close button calls. The root comes back inactive, and each Build adds its own
    // contents to it afterwards.
    auto* go = engine::GameObject::Create(name, parent);
    auto* panel = go->AddComponent<engine::UIPanel>();
    panel->depth(depth);
    auto* popup = go->AddComponent<T>();
    popup->panel = panel;
    popup->type = PanelTransitions::TypeTransitions::Fade;
    popup->FadeTime = 0.2f;
    shop_popup::DimCover(*go);
    engine::UISprite* close = shop_popup::Sprite(go, "ButtonClose", "Spr_ButtonClose", closeAt, 70, 70, 12);
    ui_build::Tap(close->gameObject(), [self = engine::Ref<T>(popup)] {
        if (self) self->OnClose();
    });
    go->SetActive(false);
    return popup;
}

}  // namespace

// ---------------------------------------------------------------- one offer

void PanelPopupOffer::ShowPopup(int32_t idOffer) {
    Show(0.0f);
    const std::optional<OfferPlayer> offer = OfferAt(idOffer);
    // The previous item is destroyed and its reference cleared before the lookup result is tested.
    // If the offer is missing or its template cannot be made, shopOffer stays null and BuyOffer
    // does nothing, so it cannot act on the earlier offer.
    if (ShopOfferItem* old = shopOffer.get()) engine::GameObject::Destroy(old->gameObject());
    shopOffer = nullptr;
    if (!offer) {
        engine::Log::Warning("PanelPopupOffer: no offer at index " + std::to_string(idOffer));
        return;
    }
    // Registration comes first because the next call asks for the template by its path.
    ShopOfferItem::RegisterTemplates();
    engine::GameObject* go = engine::Resources::Instantiate(
        ShopOfferItem::TemplatePath(ShopOfferItem::TemplateFor(*offer)), geoOffer.get());
    // The parameter idOffer is a position in the player's list, while offer->idOffer in the log
    // line is the offer's own id; the two need not match.
    if (auto* item = go ? go->GetComponent<ShopOfferItem>() : nullptr) {
        go->SetLocalPosition(engine::Vector3::zero());
        shopOffer = item;
        item->SetupOffer(*offer);
        engine::Log::Info("PanelPopupOffer: offer " + std::to_string(offer->idOffer) + " shown");
    }
    engine::AudioSystem::Post("UI_FortuneScreen_Start", gameObject());
}

void PanelPopupOffer::BuyOffer() {
    if (ShopOfferItem* item = shopOffer.get()) item->OnClick();
}

// The mark is already cleared when the chest slots go on, so a hook that reads it finds false. In
// the other two popups the hook runs while the mark is still as it was.
void PanelPopupOffer::OnClose() {
    engine::AudioSystem::Post("UI_FortuneScreen_Stop", gameObject());
    ClearScheduledPopUp();
    ChestSlotsOfMatchTab();
    Hide();
}

PanelPopupOffer* PanelPopupOffer::Build(engine::GameObject* parent, int depth) {
    auto* popup = PopupRoot<PanelPopupOffer>(parent, "PanelPopupOffer", depth, {300.0f, 240.0f, 0.0f});
    engine::GameObject* root = popup->gameObject();
    shop_popup::Sprite(root, "Background", "Spr_ConfirmBack", {0.0f, 0.0f, 0.0f}, 700, 520, 1);
    engine::GameObject* holder = engine::GameObject::Create("GeoOffer", root);
    // The tag sits on the parent that ShowPopup creates the item under, not on the popup's root.
    holder->SetTag(kHolderTag);
    holder->SetLocalPosition({0.0f, 10.0f, 0.0f});
    popup->geoOffer = holder;
    return popup;
}

// ---------------------------------------------------------------- a group of flash offers

void PanelPopupOfferMultiple::Setup() {
    // Call this before the first ShowPopup of a new group: it sends the block back to slot 0.
    // allPurchased starts true because ShowPopup combines it with each slot by "and", so a single
    // unbought offer turns it false.
    idButton = 0;
    allPurchased = true;
    if (shopOfferMultipleItem) shopOfferMultipleItem->idLastOfferSetup = 0;
}

// Called once per offer of the group. The panel stays hidden until the call that fills the block,
// so a group is not seen half built.
void PanelPopupOfferMultiple::ShowPopup(int32_t index) {
    ShopOfferMultipleItem* block = shopOfferMultipleItem.get();
    // An index without an offer returns before a slot is used, so the next valid offer takes that
    // slot.
    const std::optional<OfferPlayer> offer = OfferAt(index);
    // The block takes as many offers as it has slots; more are left out.
    if (!block || !offer || block->fullSetted()) return;
    idOffer = index;
    // Read before block->Setup, since this is the slot the offer is about to go into; the bought
    // test and the buy button below use the same index.
    idButton = block->idLastOfferSetup;
    block->Setup(*offer);
    ShopOfferItem* slot = block->listShopOffers[static_cast<size_t>(idButton)].get();
    const bool bought = slot && slot->used;
    // With three slots whose offers are bought, bought and unbought, the value goes true, true,
    // false, and the third call shows the panel. If all three are bought it stays true and the
    // panel stays hidden.
    allPurchased = allPurchased && bought;
    if (static_cast<size_t>(idButton) < listButtonsBuy.size() &&
        listButtonsBuy[static_cast<size_t>(idButton)])
        listButtonsBuy[static_cast<size_t>(idButton)]->SetActive(!bought);
    if (block->fullSetted() && !allPurchased) {
        Show(0.0f);
        engine::AudioSystem::Post("UI_FortuneScreen_Start", gameObject());
    }
}

// Brings the buttons back in line with the slots' used flags without refilling the block. The loop
// stops at the shorter of the two lists, and an empty slot hides its button.
void PanelPopupOfferMultiple::CheckBuyButtons() {
    ShopOfferMultipleItem* block = shopOfferMultipleItem.get();
    if (!block) return;
    for (size_t i = 0; i < listButtonsBuy.size() && i < block->listShopOffers.size(); ++i) {
        ShopOfferItem* slot = block->listShopOffers[i].get();
        if (listButtonsBuy[i]) listButtonsBuy[i]->SetActive(slot && !slot->used);
    }
}

void PanelPopupOfferMultiple::OnClose() {
    engine::AudioSystem::Post("UI_FortuneScreen_Stop", gameObject());
    ChestSlotsOfMatchTab();
    ClearScheduledPopUp();
    Hide();
}

PanelPopupOfferMultiple* PanelPopupOfferMultiple::Build(engine::GameObject* parent, int depth) {
    auto* popup =
        PopupRoot<PanelPopupOfferMultiple>(parent, "PanelPopupOfferMultiple", depth, {310.0f, 270.0f, 0.0f});
    engine::GameObject* root = popup->gameObject();
    shop_popup::Sprite(root, "Background", "Spr_ConfirmBack", {0.0f, -20.0f, 0.0f}, 700, 600, 1);
    engine::GameObject* holder = engine::GameObject::Create("GeoOffer", root);
    // Uses the same tag as the single-offer popup, so code that looks for the holder by tag treats
    // both alike.
    holder->SetTag(PanelPopupOffer::kHolderTag);
    ShopOfferMultipleItem* block = ShopOfferMultipleItem::Create(holder, "PackOfferMultiple");
    block->gameObject()->SetLocalPosition({0.0f, 20.0f, 0.0f});
    popup->shopOfferMultipleItem = block;
    for (int i = 0; i < ShopOfferMultipleItem::kSlots; ++i) {
        // Buttons are 216 apart with the second one centred: slot 0 at x = -216, slot 1 at 0, slot
        // 2 at 216.
        engine::UISprite* buy =
            shop_popup::Sprite(root, ("ButtonBuy" + std::to_string(i)).c_str(), "Spr_ButtonGreen",
                               {static_cast<float>((i - 1) * 216), -270.0f, 0.0f}, 180, 60, 6);
        shop_popup::Label(buy->gameObject(), "Label", {0.0f, 2.0f, 0.0f}, 160, 44, 26, 7,
                          TextTypes::TEXT_TYPES::ButtonGreen)
            ->text(CorvathUtils::GetTextFromSmartLoc("ShopBuy"));
        // The tap keeps the slot's index and looks the item up when pressed, so it reaches the
        // item the slot holds at that moment, not the one present during Build.
        const size_t at = static_cast<size_t>(i);
        ui_build::Tap(buy->gameObject(), [b = engine::Ref<ShopOfferMultipleItem>(block), at] {
            if (b && at < b->listShopOffers.size())
                if (ShopOfferItem* slot = b->listShopOffers[at].get()) slot->OnClick();
        });
        popup->listButtonsBuy.push_back(engine::Ref<engine::GameObject>(buy->gameObject()));
    }
    return popup;
}

// ---------------------------------------------------------------- the daily card shop

void PanelPopupDailyOffer::ShowPopup() {
    // The slots are refreshed before the panel opens, so it does not appear with outdated cards.
    if (refreshDailyManager) refreshDailyManager->RefreshDaily();
    Show(0.0f);
}

void PanelPopupDailyOffer::OnClose() {
    Hide();
    ChestSlotsOfMatchTab();
    ClearScheduledPopUp();
}

void PanelPopupDailyOffer::OnEnable() {
    // The subscription lasts as long as the component is enabled; OnDisable removes the same
    // object and method pair, so the two calls have to stay matched.
    EventsManager::OnUpdate.Add(this, &PanelPopupDailyOffer::DoUpdate);
}

void PanelPopupDailyOffer::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &PanelPopupDailyOffer::DoUpdate);
}

void PanelPopupDailyOffer::DoUpdate() {
    if (!show) return;
    // The flag is lowered before showing, so one request opens the panel once and not again on
    // each update.
    show = false;
    ShowPopup();
}

PanelPopupDailyOffer* PanelPopupDailyOffer::Build(engine::GameObject* parent, int depth) {
    auto* popup =
        PopupRoot<PanelPopupDailyOffer>(parent, "PanelPopupDailyOffer", depth, {320.0f, 500.0f, 0.0f});
    engine::GameObject* root = popup->gameObject();
    shop_popup::Sprite(root, "Background", "Spr_ConfirmBack", {0.0f, 0.0f, 0.0f}, 700, 1080, 1);
    shop_popup::Label(root, "Title", {0.0f, 490.0f, 0.0f}, 560, 50, 38, 5, TextTypes::TEXT_TYPES::Header1)
        ->text(CorvathUtils::GetTextFromSmartLoc("ShopDaily"));
    engine::GameObject* slots = engine::GameObject::Create("DailySlots", root);
    auto* refresh = slots->AddComponent<RefreshDailyManager>();
    popup->refreshDailyManager = refresh;
    // The refresh manager gets its countdown label and its slots from here, so it needs no search
    // of its own.
    refresh->labTimeRefresh = ui_build::Label(slots, "LabTimeRefresh", 300, 30, 22, 5, {0, 440, 0});
    for (int n = 0; n < RefreshDailyManager::kOffers; ++n) {
        ShopItemContent* slot = ShopItemContent::Create(slots, n);
        // Three columns 216 apart and rows 302 apart, filled left to right. n / 3 is a
        // whole-number division on purpose, giving the row: n = 0 lands at (-216, 270), n = 5 at
        // (216, -32) and n = 8 at (216, -334).
        slot->gameObject()->SetLocalPosition(
            {static_cast<float>((n % 3 - 1) * 216), 270.0f - static_cast<float>(n / 3) * 302.0f, 0.0f});
        // Pushed in creation order, so the position in shopItems equals the number n given to
        // Create.
        refresh->shopItems.push_back(engine::Ref<ShopBaseContent>(slot));
    }
    return popup;
}
