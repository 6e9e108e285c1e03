/*
 * Draws a daily slot and prices it from the first entry of listContent. SetDesign is the centre:
 * it copies that entry into content, works out the price, shows the widgets that suit the content
 * type and then settles the frame, price and state labels from costType and used. Language and
 * card events refresh parts of the slot between designs. When a grant has finished, BuyCompleted
 * marks the slot in the profile, lets the base class save, and designs the slot again.
 */
#include "shop/ShopItemContent.h"

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIResources.h"
#include "rewards/ProgressCard.h"
#include "shop/ShopPopupParts.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using Content = Structs::ShopContentType;
using Cost = Structs::ShopCostType;

// The used flags of the profile, indexed by idOrder. The order here must match the slot numbers,
// since BuyCompleted writes through this table.
int32_t PlayerManagerBase::*const kUsed[] = {
    &PlayerManagerBase::shop_card0_used, &PlayerManagerBase::shop_card1_used,
    &PlayerManagerBase::shop_card2_used, &PlayerManagerBase::shop_card3_used,
    &PlayerManagerBase::shop_card4_used, &PlayerManagerBase::shop_card5_used,
    &PlayerManagerBase::shop_card6_used, &PlayerManagerBase::shop_card7_used,
    &PlayerManagerBase::shop_card8_used};

PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

std::string Text(const std::string& key) {
    return CorvathUtils::GetTextFromSmartLoc(key);
}

// This helper and the ones below skip a widget that is not set, so a slot can be designed with
// some of its parts absent.
void Show(const engine::Ref<UILabelMOD>& label, bool on) {
    if (label) label->gameObject()->SetActive(on);
}

void Show(const engine::Ref<UISpriteMOD>& sprite, bool on) {
    if (sprite) sprite->gameObject()->SetActive(on);
}

void SetText(const engine::Ref<UILabelMOD>& label, const std::string& text) {
    if (label) label->text(text);
}

// The types for which an empty slot shows the coming-soon label; a card slot does not.
bool IsCosmetic(Content type) {
    return type == Content::Alignment || type == Content::Emoji || type == Content::Kit;
}

}  // namespace

// A card costs its rarity's price times the amount; the other kinds have a flat price that ignores
// the id, the amount and the currency. If a common card costs 10, 50 of them cost 500 coins, or
// 500 / 20 = 25 gems. An unknown card, an unlisted type or absent game data gives 0.
int32_t ShopItemContent::Price(const ShopContent& content, Structs::ShopCostType cost) {
    const GameInfoManager* data = GameInfoManager::Instance();
    if (!data) return 0;
    const GameInfoManager::EconomyStat& economy = data->economyStat;
    switch (content.contentType) {
        case Content::Card: {
            const GameInfoManager::CardStats* card = data->GetCardByID(content.idType);
            if (!card) return 0;
            int32_t price = 0;
            switch (card->cardRarity) {
                case Structs::CardRarity::Common:
                    price = economy.priceCommon;
                    break;
                case Structs::CardRarity::Rare:
                    price = economy.priceRare;
                    break;
                case Structs::CardRarity::Epic:
                    price = economy.priceEpic;
                    break;
                case Structs::CardRarity::Legendary:
                    price = economy.priceLegendary;
                    break;
            }
            price *= content.amount;
            // A card paid in gems never comes free, however cheap its coin price.
            if (cost == Cost::Gems) price = std::max(1, price / kCoinsPerGem);
            return price;
        }
        case Content::Alignment:
            return economy.priceAlignment;
        case Content::Emoji:
            return economy.priceEmoji;
        case Content::Kit:
            return economy.priceKit;
        default:
            return 0;
    }
}

// The slot listens while it is enabled. Changes missed while it is disabled are picked up by the
// next SetDesign, which reads texts and card progress afresh.
void ShopItemContent::OnEnable() {
    EventsManager::OnChangeLanguage.Add(this, &ShopItemContent::ChangeLanguage);
    EventsManager::OnChangeCardPlayer.Add(this, &ShopItemContent::ChangeCardPlayer);
}

void ShopItemContent::OnDisable() {
    EventsManager::OnChangeLanguage.Remove(this, &ShopItemContent::ChangeLanguage);
    EventsManager::OnChangeCardPlayer.Remove(this, &ShopItemContent::ChangeCardPlayer);
}

// Reads content and not listContent, so SetDesign must have copied the entry before it calls this.
void ShopItemContent::SetProgress() {
    PlayerManager* player = Player();
    if (!progressCard || !player) return;
    progressCard->Setup(player->cardsManager.GetCardPlayer(content.idType), Structs::CardUIType::Shop);
}

void ShopItemContent::SetDesign() {
    ShopBaseContent::SetDesign();
    // An empty list falls back to a default content, which is a card with id 0 and amount 0.
    content = listContent.empty() ? ShopContent{} : listContent.front();
    const GameInfoManager* data = GameInfoManager::Instance();
    // A negative id means the slot has nothing to sell. The formation, emoji and kit cases below
    // act on it; the card case shows its widgets regardless.
    const bool shown = content.idType >= 0;
    // The price is worked out again at each design, so a costAmount set from outside does not
    // survive one.
    costAmount = Price(content, costType);
    switch (content.contentType) {
        case Content::Card: {
            const GameInfoManager::CardStats* card = data ? data->GetCardByID(content.idType) : nullptr;
            ChangeLanguage();
            SetText(labAmount, "x" + std::to_string(content.amount));
            Show(labName, true);
            Show(labSurname, true);
            Show(labAmount, true);
            Show(itemSprite, true);
            Show(backCard, true);
            shop_art::Set(itemSprite.get(), "Card" + std::to_string(content.idType));
            if (card) shop_art::Set(backCard.get(), "Spr_Card" + Structs::ToString(card->cardRarity));
            SetProgress();
            break;
        }
        case Content::Alignment:
            // An empty slot counts as used, which hides the price, its button and its icon further
            // down and brings up the coming-soon label. The emoji and kit cases do the same.
            if (!shown) used = true;
            ChangeLanguage();
            SetText(labAmount, "");
            Show(labName, shown);
            Show(labSurname, shown);
            Show(labAmount, shown);
            Show(itemSprite, shown);
            Show(backCard, false);
            if (shown) shop_art::Set(itemSprite.get(), "Align" + std::to_string(content.idType));
            break;
        case Content::Emoji:
            if (!shown) used = true;
            Show(labSurname, false);
            Show(labAmount, false);
            Show(itemSprite, shown);
            Show(backCard, shown);
            if (shown) shop_art::Set(itemSprite.get(), "Emoji" + shop_art::Digits(content.idType, 3));
            break;
        case Content::Kit:
            if (!shown) used = true;
            SetText(labName, Text("InventaryKits"));
            SetText(labAmount, "");
            Show(labSurname, false);
            Show(labAmount, shown);
            Show(itemSprite, shown);
            Show(backCard, shown);
            if (shown) shop_art::Set(itemSprite.get(), "IconKit" + shop_art::Digits(content.idType, 2));
            break;
        default:
            break;
    }

    // The plain frame is set first so that a video slot loses its ad frame once it has been used.
    shop_art::Set(background.get(), "BuyItem");
    if (costType == Cost::Video) {
        SetText(labCost, Text("FreeText"));
        if (!used) shop_art::Set(background.get(), "BuyAd");
    } else {
        SetText(labCost, std::to_string(costAmount));
    }
    // The two labels exclude each other: a used slot with an item shows the first, a used slot
    // without one shows the second if its type is cosmetic.
    if (labGetIt) labGetIt->SetActive(used && shown);
    if (labCommingSoon) labCommingSoon->SetActive(used && IsCosmetic(content.contentType) && !shown);
    if (progressCard) progressCard->gameObject()->SetActive(!used && content.contentType == Content::Card);
    Show(labCost, !used);
    // The price button goes with its price.
    if (labCost && labCost->gameObject()->parent()) labCost->gameObject()->parent()->SetActive(!used);
    if (costIcon) {
        costIcon->gameObject()->SetActive(!used && costType != Cost::Money);
        // Whatever is neither coins nor gems gets the video icon; for real money the line above
        // has already hidden it.
        costIcon->spriteName(costType == Cost::Coins  ? "Spr_Coin"
                             : costType == Cost::Gems ? "Spr_Gem"
                                                      : "Spr_Video");
    }
}

// Works from listContent, so it can run before the first design. For a formation it writes name
// and surname; for a card the surname label carries the rarity. Emoji and kit slots are left as
// they are.
void ShopItemContent::ChangeLanguage() {
    const ShopContent first = listContent.empty() ? ShopContent{} : listContent.front();
    if (first.contentType == Content::Alignment) {
        const std::string id = shop_art::Digits(first.idType, 2);
        SetText(labName, Text("Alignment" + id + "Name"));
        SetText(labSurname, Text("Alignment" + id + "Surname"));
    } else if (first.contentType == Content::Card) {
        const GameInfoManager* data = GameInfoManager::Instance();
        const GameInfoManager::CardStats* card = data ? data->GetCardByID(first.idType) : nullptr;
        // With no card data the previous texts stay.
        if (!card) return;
        if (card->cardType == Structs::CardType::Spell || card->cardType == Structs::CardType::Character) {
            const char* kind = card->cardType == Structs::CardType::Spell ? "Spell" : "Character";
            SetText(labName, Text(kind + shop_art::Digits(card->idType, 2) + "Name"));
        }
        SetText(labSurname, Text("InventaryRarity" + Structs::ToString(card->cardRarity)));
    }
}

// The event reaches each enabled slot, so a slot answers just when its own first content is the
// card that changed. The bar then takes the new state directly, without a full design.
void ShopItemContent::ChangeCardPlayer(CardPlayer* cardPlayer) {
    if (!cardPlayer || offerType != Structs::ShopOffers::Daily || listContent.empty()) return;
    const ShopContent& first = listContent.front();
    if (first.contentType != Content::Card || first.idType != cardPlayer->idCard || !progressCard) return;
    progressCard->Setup(*cardPlayer, Structs::CardUIType::Shop);
    progressCard->gameObject()->SetActive(!used);
}

// The order matters: the flag and its field id must be in place before the base class saves, and
// used must be set before SetDesign so that the slot is drawn as bought. If the grant has not run
// to its end, or idOrder lies outside the table, nothing is marked, but the base step and the
// redraw still happen.
void ShopItemContent::BuyCompleted() {
    PlayerManager* player = Player();
    if (buyCompleted && player && idOrder >= 0 && idOrder < static_cast<int32_t>(std::size(kUsed))) {
        player->*kUsed[idOrder] = 1;
        // The field id follows from the slot in steps of 4: slot 0 gives 113, slot 3 gives 125 and
        // slot 8 gives 145. The UserFields enum has to keep this spacing.
        fields.push_back(static_cast<PlayerManager::UserFields>(113 + 4 * idOrder));
        used = true;
    }
    ShopBaseContent::BuyCompleted();
    SetDesign();
}

ShopItemContent* ShopItemContent::Create(engine::GameObject* parent, int32_t idOrder) {
    engine::UIAtlas* shopAtlas = engine::UIResources::GetAtlas("Shop");
    auto* go = engine::GameObject::Create("ShopItem" + shop_art::Digits(idOrder, 2), parent);
    auto* item = go->AddComponent<ShopItemContent>();
    item->idOrder = idOrder;
    item->offerType = Structs::ShopOffers::Daily;
    // One default entry is a placeholder; the real content must be put in before the slot is
    // designed.
    item->listContent = {ShopContent{}};
    item->background = ui_build::Sprite(go, "Background", shopAtlas, "BuyItem", 206, 290, 1);
    ui_build::Tap(item->background->gameObject(), [self = engine::Ref<ShopItemContent>(item)] {
        if (self) self->OnClick();
    });
    item->backCard = ui_build::Sprite(go, "BackCard", shopAtlas, "Spr_CardCommon", 120, 150, 2, {0, 48, 0});
    item->itemSprite = ui_build::Sprite(go, "ItemSprite", shopAtlas, "Card0", 110, 140, 3, {0, 48, 0});
    item->labAmount = ui_build::Label(go, "LabAmount", 90, 30, 24, 5, {58, -4, 0});
    item->labName = ui_build::Label(go, "LabName", 196, 28, 22, 5, {0, 124, 0});
    item->labSurname = ui_build::Label(go, "LabSurname", 196, 24, 18, 5, {0, -46, 0},
                                       engine::Color::FromBytes(190, 205, 230));
    // The owned card's progress toward its next level.
    item->progressCard =
        ProgressCard::Build(go, engine::UIResources::GetAtlas("Cards"), {0, -70, 0}, 22, 20, 16);
    item->BuildPriceButton(go, {0, -110, 0}, 170);
    // Sits where the price button is. SetDesign shows one of them at a time, since the button
    // needs the slot unused and this label needs it used.
    item->labGetIt =
        ui_build::Caption(go, "LabGetIt", "ShopGetIt", 190, 40, 26, 6, {0, -110, 0})->gameObject();
    item->labCommingSoon =
        ui_build::Caption(go, "LabCommingSoon", "ShopComingSoon", 190, 60, 24, 6, {0, 40, 0})->gameObject();
    return item;
}
