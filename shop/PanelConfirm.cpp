/*
 * Fills a single popup with one shop item and its price, then turns the buy click into a payment.
 * Setup must run before each display: it stores the two actions, picks the picture and texts, and
 * settles in canBuy_ whether the price can be met. OnBuy acts on that stored answer and either
 * runs the buy action, plays an ad first, shows a notice or hands over to the gem conversion.
 * OnClose undoes the back-button registration that Setup made.
 */
#include "shop/PanelConfirm.h"

#include <cstdio>

#include "cards/CardItem.h"
#include "core/CorvathUtils.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/LabelConfig.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/ProcessReset.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UISprite.h"
#include "menu/MenuDirector.h"
#include "shop/AdsDirector.h"
#include "shop/PanelConvertGemsDirector.h"
#include "shop/ShopHooks.h"
#include "shop/ShopPopupParts.h"
#include "ui/AndroidBack.h"

namespace {

engine::Ref<PanelConfirm> instance;
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });

using Content = Structs::ShopContentType;
using Cost = Structs::ShopCostType;

// Pads with zeros up to the width and does not cut longer numbers: 7 at width 2 gives "07", 123
// stays "123". The buffer holds any int32_t, sign included, at the widths of 2 and 3 used here.
std::string Digits(int32_t n, int width) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, n);
    return text;
}

std::string Text(const std::string& key) {
    return CorvathUtils::GetTextFromSmartLoc(key);
}

void Build(engine::GameObject& root) {
    auto* panel = root.AddComponent<engine::UIPanel>();
    // Lower than the depth of 110 given to the gem conversion popup, which OnBuy can open while
    // this one is still up.
    panel->depth(90);
    auto* popup = root.AddComponent<PanelConfirm>();
    popup->panel = panel;
    popup->type = PanelTransitions::TypeTransitions::Fade;
    popup->FadeTime = 0.2f;

    shop_popup::DimCover(root);

    shop_popup::Sprite(&root, "Background", "Spr_ConfirmBack", {}, 600, 720, 1);
    popup->labTitle = shop_popup::Label(&root, "Title", {0.0f, 300.0f, 0.0f}, 540, 60, 40, 5,
                                        TextTypes::TEXT_TYPES::Header1);
    popup->labTitle->color(engine::Color::FromBytes(255, 214, 90));
    shop_popup::Sprite(&root, "ItemBack", "Spr_ItemBack", {0.0f, 60.0f, 0.0f}, 300, 360, 2);
    popup->cardItem = CardItem::Create(&root);
    // The card view may fail to be created, so its uses here and in Setup check for null.
    if (popup->cardItem) popup->cardItem->gameObject()->SetLocalPosition({0.0f, 60.0f, 0.0f});
    // The four sprites from here on share one spot over the item background, where the card view
    // sits too; Setup makes visible the one that fits the content type.
    popup->resourceItem = shop_popup::Sprite(&root, "Resource", "Coins01", {0.0f, 80.0f, 0.0f}, 200, 200, 3);
    popup->alignmentItem = shop_popup::Sprite(&root, "Alignment", "Align1", {0.0f, 80.0f, 0.0f}, 200, 200, 3);
    popup->emojiItem = shop_popup::Sprite(&root, "Emoji", "Emoji000", {0.0f, 80.0f, 0.0f}, 200, 200, 3);
    popup->kitItem = shop_popup::Sprite(&root, "Kit", "IconKit00", {0.0f, 80.0f, 0.0f}, 200, 200, 3);
    popup->labAmount = shop_popup::Label(&root, "Amount", {0.0f, -90.0f, 0.0f}, 280, 50, 36, 5,
                                         TextTypes::TEXT_TYPES::Header1);
    popup->labName = shop_popup::Label(&root, "Name", {0.0f, -160.0f, 0.0f}, 540, 50, 34, 5,
                                       TextTypes::TEXT_TYPES::Message);
    popup->labRarity = shop_popup::Label(&root, "Rarity", {0.0f, -205.0f, 0.0f}, 540, 40, 28, 5,
                                         TextTypes::TEXT_TYPES::Message);
    popup->labRarity->color(engine::Color::FromBytes(190, 205, 230));

    engine::UISprite* buy =
        shop_popup::Sprite(&root, "ButtonPrice", "Spr_ButtonGreen", {0.0f, -290.0f, 0.0f}, 280, 96, 3);
    buy->gameObject()->AddComponent<engine::UIBoxCollider>();
    buy->gameObject()->AddComponent<engine::UIButton>()->onClick.Add(popup, &PanelConfirm::OnBuy);
    popup->buttonPrice = buy;
    popup->iconCost =
        shop_popup::Sprite(buy->gameObject(), "IconCost", "Spr_Coin", {-80.0f, 2.0f, 0.0f}, 52, 52, 4);
    popup->labPrice = shop_popup::Label(buy->gameObject(), "Price", {30.0f, 2.0f, 0.0f}, 170, 80, 36, 5,
                                        TextTypes::TEXT_TYPES::ButtonGreen);
    popup->labPrice->effectStyle(engine::UILabel::Effect::Outline);
    popup->labPrice->effectColor(engine::Color::FromBytes(0, 0, 0, 110));

    engine::UISprite* close =
        shop_popup::Sprite(&root, "ButtonClose", "Spr_ButtonClose", {265.0f, 325.0f, 0.0f}, 70, 70, 3);
    close->gameObject()->AddComponent<engine::UIBoxCollider>();
    close->gameObject()->AddComponent<engine::UIButton>()->onClick.Add(popup, &PanelConfirm::OnClose);
    root.SetActive(false);
}

void ShowSprite(engine::UISprite* sprite, bool on) {
    if (sprite) sprite->gameObject()->SetActive(on);
}

void SetText(engine::UILabel* label, const std::string& text) {
    if (label) label->text(text);
}

// Null while there is no GameManager or it holds no player; Setup then counts the balance as 0.
PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

}  // namespace

PanelConfirm* PanelConfirm::Instance() {
    if (instance) return instance.get();
    RegisterTemplate();
    return CreateOnFirstUse(instance, kTemplatePath, MenuDirector::PopupParent());
}

bool PanelConfirm::isValid() {
    return static_cast<bool>(instance);
}

// Registers the builder once; later calls find the template and do nothing.
void PanelConfirm::RegisterTemplate() {
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &Build);
}

void PanelConfirm::Awake() {
    if (!instance) instance = this;
}

// The buy action runs when the price can be met or an ad pays for it. The getProduct action is
// kept for the gem conversion, which takes the price itself and only needs the delivery.
void PanelConfirm::Setup(const ShopBaseContent::ShopContent& bought, Structs::ShopCostType cost,
                         int32_t amount, std::function<void()> buy, std::function<void()> getProduct) {
    content = bought;
    costType = cost;
    costAmount = amount;
    actionBuy = std::move(buy);
    actionGetProduct = std::move(getProduct);

    // The popup is reused, so each picture is switched on or off on every call; otherwise the one
    // from the previous item would stay visible.
    if (cardItem) cardItem->gameObject()->SetActive(content.contentType == Content::Card);
    ShowSprite(resourceItem.get(), content.contentType == Content::Coins);
    ShowSprite(alignmentItem.get(), content.contentType == Content::Alignment);
    ShowSprite(emojiItem.get(), content.contentType == Content::Emoji);
    ShowSprite(kitItem.get(), content.contentType == Content::Kit);
    // Two-digit form of the id for text keys and the kit icon: id 3 becomes "03".
    const std::string two = Digits(content.idType, 2);
    switch (content.contentType) {
        case Content::Card: {
            const GameInfoManager* data = GameInfoManager::Instance();
            const GameInfoManager::CardStats* card = data ? data->GetCardByID(content.idType) : nullptr;
            SetText(labTitle.get(), Text("TiendaConfirmacionCartas"));
            if (card) {
                // The text key is built from the card's own idType, not from the id it was looked
                // up with: a spell whose idType is 4 reads "Spell04Name". Card types other than
                // Spell use the "Character" keys.
                const char* kind = card->cardType == Structs::CardType::Spell ? "Spell" : "Character";
                SetText(labName.get(), Text(kind + Digits(card->idType, 2) + "Name"));
                SetText(labRarity.get(), Text("InventaryRarity" + Structs::ToString(card->cardRarity)));
            }
            if (cardItem) cardItem->Setup(content.idType, Structs::CardUIType::Shop);
            break;
        }
        case Content::Alignment:
            SetText(labTitle.get(), Text("TiendaConfirmacionAlineacion"));
            SetText(labName.get(), Text("Alignment" + two + "Name"));
            SetText(labRarity.get(), Text("Alignment" + two + "Surname"));
            // The sprite name takes the plain number while the text keys take two digits: id 3
            // gives "Align3" but "Alignment03Name".
            if (alignmentItem) alignmentItem->spriteName("Align" + std::to_string(content.idType));
            break;
        case Content::Coins:
            SetText(labTitle.get(), Text("TiendaConfirmacionMonedas"));
            SetText(labName.get(), Text("TiendaMonedas" + two));
            SetText(labRarity.get(), "");
            if (resourceItem) resourceItem->spriteName("Coins" + std::to_string(content.idType));
            break;
        case Content::Emoji:
            SetText(labTitle.get(), Text("BuyEmote"));
            SetText(labName.get(), Text("InventaryEmote"));
            SetText(labRarity.get(), "");
            // Emoji sprites use three digits: id 12 gives "Emoji012".
            if (emojiItem) emojiItem->spriteName("Emoji" + Digits(content.idType, 3));
            break;
        case Content::Kit:
            SetText(labTitle.get(), Text("BuyKit"));
            SetText(labName.get(), Text("InventaryKits"));
            SetText(labRarity.get(), "");
            if (kitItem) kitItem->spriteName("IconKit" + two);
            break;
        default:
            break;
    }
    SetText(labAmount.get(), "x" + std::to_string(content.amount));
    // Emojis and kits show no amount. The label is set both ways because the next item may need it
    // again.
    if (labAmount)
        labAmount->gameObject()->SetActive(content.contentType != Content::Emoji &&
                                           content.contentType != Content::Kit);
    SetText(labPrice.get(), std::to_string(costAmount));

    PlayerManager* player = Player();
    // A video needs no balance, so the button is live at once and the number written above is
    // replaced by the free text.
    if (costType == Cost::Video) {
        if (iconCost) iconCost->spriteName("Spr_Video");
        if (buttonPrice) buttonPrice->spriteName("Spr_ButtonYellow");
        canBuy_ = true;
        SetText(labPrice.get(), Text("FreeText"));
    } else {
        const bool gems = costType == Cost::Gems;
        if (iconCost) iconCost->spriteName(gems ? "Spr_Gem" : "Spr_Coin");
        // Every cost other than gems and video is checked against coins.
        const int32_t have = player ? (gems ? player->pGems() : player->pCoins()) : 0;
        // An exact balance is enough: 100 coins pay a price of 100. The result is a snapshot that
        // OnBuy reads later, so a balance that changes while the popup is open does not alter it.
        canBuy_ = have >= costAmount;
        if (buttonPrice) buttonPrice->spriteName(canBuy_ ? "Spr_ButtonGreen" : "Spr_ButtonGreySmall");
    }
    // The back button closes the popup through the same method as the close button; OnClose takes
    // this entry out again.
    if (AndroidBack* back = AndroidBack::Instance()) back->AddAction(this, &PanelConfirm::OnClose);
    // The builder leaves the object inactive, so it is activated before the transition starts.
    gameObject()->SetActive(true);
    Show(0.0f);
}

void PanelConfirm::OnBuy() {
    if (!canBuy_) {
        if (costType == Cost::Gems) {
            if (ShopHooks::Get().showNotice) ShopHooks::Get().showNotice("ShopNoGems");
        } else if (PanelConvertGemsDirector* convert = PanelConvertGemsDirector::Instance()) {
            // Gets the full price, not the shortfall, because the conversion subtracts the
            // player's coins itself. With 300 coins and a price of 550 it receives 550 and works
            // out the missing 250. It also pays that price, hence actionGetProduct and not
            // actionBuy.
            convert->ShowConvert(costAmount, actionGetProduct);
        }
        return;
    }
    if (!actionBuy) return;
    if (costType == Cost::Video) {
        GameManager* gm = GameManager::Instance();
        AdsDirector* ads = gm ? gm->adsDirector.get() : nullptr;
        // Without an ads director the click has no effect and the popup stays open.
        if (!ads) return;
        // The ad calls back later, when the popup may be gone; the callback tests this reference
        // before using it.
        engine::Ref<PanelConfirm> self(this);
        ads->ShowAd(Structs::VideoType::cardShop, [self] {
            if (!self) return;
            // Runs a copy, because the action may lead to another Setup, and replacing actionBuy
            // while it executes would destroy the running callable.
            const std::function<void()> buy = self->actionBuy;
            if (buy) buy();
            // Tested a second time, since the action itself may have removed the popup.
            if (self) self->OnClose();
        });
        return;
    }
    // Copied for the same reason as in the ad callback.
    const std::function<void()> buy = actionBuy;
    buy();
    OnClose();
}

void PanelConfirm::OnClose() {
    // Must name the same object and method that Setup added, or the back button would keep an
    // action for a hidden popup.
    if (AndroidBack* back = AndroidBack::Instance()) back->RemoveAction(this, &PanelConfirm::OnClose);
    Hide();
}
