/*
 * Builds the offer templates in code and turns an OfferPlayer into a drawn, buyable item.
 * SetupOffer is the main path: it takes a copy of the offer, chooses art and character, resolves a
 * card code to a real card, fills listContent in grant order, lays out the groups and ends with
 * SetDesign. From then on the other methods work from that copy, offerPlayer_. While the item is
 * enabled, DoUpdate runs the countdown, and at its end hides the item and removes the offer from
 * the player. OnBuyItem stages the analytics values and leaves payment and grant to the base
 * class.
 */
#include "shop/ShopOfferItem.h"

#include <chrono>
#include <exception>

#include "cards/CharacterAnimator.h"
#include "core/AssetBundleDirector.h"
#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/PersistentDataObject.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/UIResources.h"
#include "platform/Preferences.h"
#include "shop/ShopPopupParts.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using Type = Structs::OfferType;
using Content = Structs::ShopContentType;
using Stats = PersistentDataObject;

PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

std::string Text(const std::string& key) {
    return CorvathUtils::GetTextFromSmartLoc(key);
}

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Packs a day into one number as year * 10000 + month * 100 + day, so the 7th day of month 3 ends
// in 0307. Later days give larger numbers, which lets ChooseCard compare them as plain integers.
// The day is the UTC day of the time point.
int32_t YearMonthDay(std::chrono::system_clock::time_point at) {
    const std::chrono::year_month_day d{std::chrono::floor<std::chrono::days>(at)};
    return static_cast<int32_t>(d.year()) * 10000 +
           static_cast<int32_t>(static_cast<unsigned>(d.month())) * 100 +
           static_cast<int32_t>(static_cast<unsigned>(d.day()));
}

// The look of one template: its size, the header's art and the colour of its back.
struct Look {
    int width, height;
    const char* back;
    const char* header;
    // The picture and title kept by the offers that bring none of their own.
    const char* picture;
    const char* titleKey;
    // True for the narrow layout, where the content groups share one centre and are not laid out
    // side by side.
    bool slot;
};

// The position in this table is the link to the template numbers: template n uses entry n - 1, and
// the sixth entry belongs to the slot template. Moving an entry changes the look of offers chosen
// by TemplateFor.
constexpr Look kLooks[] = {
    // first: weekly, mega, weekend and stadium offers; second: offer 15
    {660, 300, "OfferBack", "TitleLegendary", "Offers/Offer", "ShopFlashOffer", false},
    {660, 360, "OfferBackBig", "TitlePink", "Offers/Chests_Mega", "ShopFlashOffer", false},
    // third: chest offers; fourth: chest offer 7
    {660, 300, "OfferBack", "TitleRare", "Offers/Chests", "ShopFlashOffer", false},
    {660, 360, "OfferBackBig", "TitleRare", "Offers/Chests", "ShopFlashOffer", false},
    // fifth: max-characters and flash offers
    {660, 300, "OfferBackFlash", "Title", "Offers/Flash", "ShopFlashOffer", false},
    // a slot of the multi-offer block
    {206, 330, "OfferBackFlash", "Title", "Offers/Flash", "ShopFlashOffer", true},
};

// Fills an empty root with the component and its widgets. The texts and amounts of a particular
// offer come later, in SetupOffer.
void BuildLook(engine::GameObject& root, const Look& look, int number) {
    engine::UIAtlas* atlas = engine::UIResources::GetAtlas("Shop");
    auto* item = root.AddComponent<ShopOfferItem>();
    item->offerType = Structs::ShopOffers::Offers;
    // SetMultipleMain appends this number to its picture names. The slot template is registered
    // with 1, so another slot needs its own number set before SetupOffer.
    item->idFlashOffer = number;
    const float w = static_cast<float>(look.width);
    const float h = static_cast<float>(look.height);
    UISpriteMOD* back = ui_build::Sprite(&root, "Background", atlas, look.back, look.width, look.height, 1);
    ui_build::Tap(back->gameObject(), [self = engine::Ref<ShopOfferItem>(item)] {
        if (self) self->OnClick();
    });
    item->headerBack =
        ui_build::Sprite(&root, "HeaderBack", atlas, look.header, look.width - 12, 50, 2, {0, h / 2 - 31, 0});
    shop_art::Set(item->headerBack.get(), look.header);
    item->labTitle =
        ui_build::Label(&root, "LabTitle", look.width - 30, 40, look.slot ? 20 : 30, 5, {0, h / 2 - 31, 0});
    item->labTitle->text(CorvathUtils::GetTextFromSmartLoc(look.titleKey));
    // The picture and the character share this centre: for a width of 660 it is -330 + 120 = -210,
    // and in a slot it is the middle.
    const float left = look.slot ? 0.0f : -w / 2 + 120;
    item->mainImage =
        ui_build::Sprite(&root, "MainImage", atlas, look.picture, look.slot ? 150 : 200, look.slot ? 90 : 170,
                         2, {left, look.slot ? 40.0f : 0.0f, 0}, UIBasicSpriteMOD::Type::Simple);
    item->geoCharacter = engine::GameObject::Create("GeoCharacter", &root);
    item->geoCharacter->SetLocalPosition({left, -20, 0});
    item->labFinishTime =
        ui_build::Label(&root, "LabFinishTime", look.slot ? 196 : 300, 28, look.slot ? 16 : 20, 6,
                        {look.slot ? 0.0f : w / 2 - 170, h / 2 - (look.slot ? 70.0f : 76.0f), 0},
                        engine::Color::FromBytes(255, 214, 90));
    item->labValue = ui_build::Label(&root, "LabValue", 120, 40, look.slot ? 20 : 28, 7,
                                     {look.slot ? 62.0f : -w / 2 + 70, look.slot ? 78.0f : h / 2 - 96, 0},
                                     engine::Color::FromBytes(255, 120, 90));

    // The contents: up to three chests, coins, gems and cards, side by side.
    engine::GameObject* contents = engine::GameObject::Create("Contents", &root);
    contents->SetLocalPosition({look.slot ? 0.0f : 90.0f, look.slot ? -50.0f : -10.0f, 0});
    // A step of 0 also tells SetupOffer, through contentsStep, to leave the groups where they are
    // built here.
    const float step = look.slot ? 0.0f : 110.0f;
    item->contentsStep = step;
    // The four lists grow together, so index k means the same chest in each of them.
    for (int k = 0; k < 3; ++k) {
        engine::GameObject* group = engine::GameObject::Create("Chest" + std::to_string(k + 1), contents);
        // These give -165, -55 and 55 on a wide template. They are starting positions: SetupOffer
        // moves the groups that are shown, which is why coins and cards may start at 55 too.
        group->SetLocalPosition({look.slot ? 0.0f : -165.0f + step * static_cast<float>(k), 0, 0});
        item->chestContainers.push_back(engine::Ref<engine::GameObject>(group));
        UISpriteMOD* icon = ui_build::Sprite(group, "Icon", atlas, "ChestTexture_01", 96, 84, 3, {0, 14, 0},
                                             UIBasicSpriteMOD::Type::Simple);
        item->chestIcon.push_back(engine::Ref<UISpriteMOD>(icon));
        item->labChestName.push_back(
            engine::Ref<UILabelMOD>(ui_build::Label(group, "Name", 106, 24, 16, 5, {0, -44, 0})));
        item->labAmountChests.push_back(
            engine::Ref<UILabelMOD>(ui_build::Label(group, "Amount", 60, 28, 22, 6, {34, -10, 0})));
    }
    // Builds an icon with an amount below it and writes the group and the label into the item's
    // fields through the two references.
    auto resource = [&](const char* name, const char* sprite, float x, engine::Ref<engine::GameObject>& group,
                        engine::Ref<UILabelMOD>& label) {
        engine::GameObject* go = engine::GameObject::Create(name, contents);
        go->SetLocalPosition({look.slot ? 0.0f : x, 0, 0});
        UISpriteMOD* icon = ui_build::Sprite(go, "Icon", atlas, sprite, 70, 70, 3, {0, 14, 0},
                                             UIBasicSpriteMOD::Type::Simple);
        shop_art::Set(icon, sprite);
        label = ui_build::Label(go, "Amount", 110, 30, 24, 5, {0, -36, 0});
        group = go;
    };
    resource("Coins", "Spr_Coin", 55.0f, item->containerCoins, item->labAmountCoins);
    resource("Gems", "Spr_Gem", 165.0f, item->containerGems, item->labAmountGems);
    engine::GameObject* cards = engine::GameObject::Create("Cards", contents);
    cards->SetLocalPosition({look.slot ? 0.0f : 55.0f, 4, 0});
    item->containerCards = cards;
    UISpriteMOD* backCard = ui_build::Sprite(cards, "BackCard", atlas, "Spr_CardCommon", 80, 100, 3);
    UISpriteMOD* iconCard = ui_build::Sprite(cards, "IconCard", atlas, "Card1", 72, 92, 4);
    item->backCards.push_back(engine::Ref<UISpriteMOD>(backCard));
    item->iconCards.push_back(engine::Ref<UISpriteMOD>(iconCard));
    item->labAmountCards = ui_build::Label(cards, "Amount", 110, 30, 24, 5, {0, -64, 0});

    // For a 660 by 300 template the button lands at x 200, y -104, near the lower right corner; in
    // a slot it is centred.
    item->BuildPriceButton(&root, {look.slot ? 0.0f : w / 2 - 130, -h / 2 + 46, 0}, look.slot ? 170 : 220);
    // Covers nearly the whole item and starts hidden; SetDesign switches it for offers of a
    // multi-offer group.
    UISpriteMOD* bought =
        ui_build::Sprite(&root, "SprPurchased", atlas, "Spr_Star", look.width - 20, look.height - 20, 9);
    shop_art::Set(bought, "OfferPurchased");
    item->sprPurchased = bought->gameObject();
    bought->gameObject()->SetActive(false);
}

}  // namespace

std::string ShopOfferItem::TemplatePath(int number) {
    return "UI/ShopOffer" + std::to_string(number);
}

// May be called more than once: a path that already has a template keeps it.
void ShopOfferItem::RegisterTemplates() {
    for (int n = 1; n <= kTemplates; ++n) {
        if (!engine::Resources::HasTemplate(TemplatePath(n)))
            engine::Resources::RegisterTemplate(
                TemplatePath(n), [n](engine::GameObject& root) { BuildLook(root, kLooks[n - 1], n); });
    }
    if (!engine::Resources::HasTemplate(kSlotTemplate))
        engine::Resources::RegisterTemplate(kSlotTemplate,
                                            [](engine::GameObject& root) { BuildLook(root, kLooks[5], 1); });
}

// Some offer numbers have a taller look of their own: chest offer 7 takes template 4 while the
// other chest offers take 3, and offer 15 takes template 2 where its type would otherwise give 1.
int ShopOfferItem::TemplateFor(const OfferPlayer& offer) {
    switch (offer.type) {
        case Type::Chests:
            return offer.idOffer == 7 ? 4 : 3;
        case Type::MaxCharacters:
        case Type::Flash:
            return 5;
        default:
            return offer.idOffer == 15 ? 2 : 1;
    }
}

// Turns a card code below 1 into a card id: -2 picks by the most used cards, -1 by the player's
// stadium, and 0 takes the flash card. The flash card is kept in the preferences so that it stays
// the same each time the offer is set up. Without a player the code comes back unchanged.
int32_t ShopOfferItem::ChooseCard(int32_t code, const OfferPlayer& offer) {
    PlayerManager* player = Player();
    if (!player) return code;
    const CardsManager& cards = player->cardsManager;
    if (code == -2) return cards.GetRandomCardByMostUsed();
    if (code == -1) return cards.GetRandomCardByStadium(player->pStadium());
    platform::Preferences& prefs = platform::Preferences::Current();
    const int32_t today = YearMonthDay(std::chrono::system_clock::now());
    const int32_t stored = prefs.GetInt(kKeyFlashCard, 0);
    // The stored card holds through the whole of its last day, since the comparison is by day and
    // includes equality: an end of 0310 still counts on 0310 and is replaced from 0311.
    if (stored != 0 && prefs.GetInt(kKeyFlashDate, 0) >= today) return stored;
    const int32_t chosen = cards.GetRandomCard();
    prefs.SetInt(kKeyFlashCard, chosen);
    const auto end = GameVersionManager::ParseTime(offer.dateFinish);
    // If the finish time cannot be parsed, the card is kept for today alone.
    prefs.SetInt(kKeyFlashDate, YearMonthDay(end ? *end : std::chrono::system_clock::now()));
    prefs.Save();
    return chosen;
}

// Scales an amount meant for common cards: 250 stays 250 for a common card, becomes 25 for a rare
// one and 2 for an epic one, with the remainder dropped. Other rarities and unknown cards keep the
// amount.
int32_t ShopOfferItem::AmountForRarity(int32_t idCard, int32_t amount) {
    const GameInfoManager* data = GameInfoManager::Instance();
    const GameInfoManager::CardStats* card = data ? data->GetCardByID(idCard) : nullptr;
    if (!card) return amount;
    if (card->cardRarity == Structs::CardRarity::Rare) return amount / 10;
    if (card->cardRarity == Structs::CardRarity::Epic) return amount / 100;
    return amount;
}

void ShopOfferItem::OnEnable() {
    ShopBaseContent::OnEnable();
    EventsManager::OnUpdate.Add(this, &ShopOfferItem::DoUpdate);
    EventsManager::OnChangeLanguage.Add(this, &ShopOfferItem::ChangeLanguage);
    EventsManager::OnChangeStadium.Add(this, &ShopOfferItem::ChangeStadium);
    // The character plays its entrance each time the item is shown again. On the first enable
    // there is no model yet, and SetupOffer starts the entrance itself.
    if (engine::GameObject* model = character_.get())
        if (auto* animator = model->GetComponentInChildren<CharacterAnimator>()) animator->DoComeinUI();
}

void ShopOfferItem::OnDisable() {
    ShopBaseContent::OnDisable();
    EventsManager::OnUpdate.Remove(this, &ShopOfferItem::DoUpdate);
    EventsManager::OnChangeLanguage.Remove(this, &ShopOfferItem::ChangeLanguage);
    EventsManager::OnChangeStadium.Remove(this, &ShopOfferItem::ChangeStadium);
}

// Can be called again on the same item, so it first reactivates an item that an ended offer has
// hidden, and clears what the previous offer left. The steps depend on each other: the copy comes
// first, the contents are filled before the layout, and the cost is set before SetDesign.
void ShopOfferItem::SetupOffer(const OfferPlayer& offer) {
    gameObject()->SetActive(true);
    offerPlayer_ = offer;
    const auto end = GameVersionManager::ParseTime(offerPlayer_.dateFinish);
    // A finish time that cannot be parsed becomes the clock's epoch, so DoUpdate treats the offer
    // as over at its next run.
    offerPlayer_.dateFinishDateTime = end ? *end : std::chrono::system_clock::time_point{};
    purchaseItemID = offer.bundleCost;
    PlayerManager* player = Player();
    // A stadium offer keeps the stadium it came with, which its title names; the others take the
    // player's current one.
    if (offer.type != Type::Stadiums && player) offerPlayer_.idStadiums = player->pStadium();
    Show(labFinishTime ? labFinishTime->gameObject() : nullptr, true);
    if (offer.visualGroup != Structs::OfferVisualGroup::Single) {
        SetMultipleMain();
    } else {
        SetMainImage();
    }
    // Stays null for a flash offer, which keeps the header art of its template.
    const char* header = nullptr;
    switch (offer.type) {
        case Type::Weekly:
            header = "TitleLegendary";
            break;
        case Type::Mega:
            header = "TitlePink";
            break;
        case Type::Weekend:
        case Type::Stadiums:
            header = "TitleEpic";
            break;
        case Type::Chests:
            header = "TitleRare";
            break;
        case Type::MaxCharacters:
            header = "Title";
            break;
        case Type::Flash:
            break;
    }
    if (header) shop_art::Set(headerBack.get(), header);

    // The character of a card offer stands on the item.
    const GameInfoManager* data = GameInfoManager::Instance();
    // The old model goes before the checks below, so an offer without a character does not keep
    // the one shown before.
    if (engine::GameObject* old = character_.get()) engine::GameObject::Destroy(old);
    character_ = nullptr;
    // The test is on the card id as it was passed in. Offers that bring a code of 0 or below have
    // their card chosen further down and so get no model.
    if (offer.idCards > 0 && offer.amountCards > 0 && data && geoCharacter) {
        const GameInfoManager::CardStats* card = data->GetCardByID(offer.idCards);
        // An unknown card is given the list's size as its index, which is out of range by design
        // and fails the test that follows.
        const auto at =
            card ? static_cast<size_t>(std::max(0, card->idType)) : data->listCardCharacters.size();
        if (card && at < data->listCardCharacters.size()) {
            const Structs::CapSize size = data->listCardCharacters[at].capSize;
            // Larger characters are shrunk to fit the item: the model scale is 1.0 for small, 0.85
            // for medium and 0.8 for the rest.
            const float scale = size == Structs::CapSize::Small    ? 100.0f
                                : size == Structs::CapSize::Medium ? 85.0f
                                                                   : 80.0f;
            if (auto path = AssetBundleDirector::LoadCharacter(card->idType)) {
                if (engine::GameObject* model = engine::Resources::Instantiate(*path, geoCharacter.get())) {
                    model->SetLocalScale(engine::Vector3::one() * (scale / 100.0f));
                    model->SetLocalRotation(0.0f);
                    model->SetLayer(8);
                    if (auto* animator = model->GetComponentInChildren<CharacterAnimator>())
                        animator->DoComeinUI();
                    character_ = model;
                }
            }
        }
    }
    ChangeLanguage();

    // The list is rebuilt from empty so that a second setup does not grant the contents twice. Its
    // order is the grant order: chests, coins, gems, cards.
    listContent.clear();
    for (const engine::Ref<UILabelMOD>& label : labAmountChests)
        if (label) label->gameObject()->SetActive(false);
    const int32_t chestIds[] = {offerPlayer_.idChests1, offerPlayer_.idChests2, offerPlayer_.idChests3};
    const int32_t chestAmounts[] = {offerPlayer_.amountChests1, offerPlayer_.amountChests2,
                                    offerPlayer_.amountChests3};
    for (size_t k = 0; k < 3; ++k) {
        // Chests that are not part of the offer are skipped in the list but keep their widget
        // place: amounts 0, 2 and 1 give two list entries, drawn in groups 2 and 3.
        if (chestAmounts[k] <= 0) continue;
        if (k < chestIcon.size())
            shop_art::Set(chestIcon[k].get(), "ChestTexture_" + shop_art::Digits(chestIds[k], 2));
        if (k < labAmountChests.size() && labAmountChests[k]) {
            labAmountChests[k]->text("x" + std::to_string(chestAmounts[k]));
            // A single chest shows no amount.
            labAmountChests[k]->gameObject()->SetActive(chestAmounts[k] > 1);
        }
        listContent.emplace_back(Content::Chest, chestIds[k], chestAmounts[k]);
    }
    coins = 0;
    gems = 0;
    if (offerPlayer_.coinsAmount > 0) {
        coins = offerPlayer_.coinsAmount;
        if (labAmountCoins) labAmountCoins->text("x" + std::to_string(coins));
        listContent.emplace_back(Content::Coins, 0, coins);
    }
    if (offerPlayer_.gemsAmount > 0) {
        gems = offerPlayer_.gemsAmount;
        if (labAmountGems) labAmountGems->text("x" + std::to_string(gems));
        listContent.emplace_back(Content::Gems, 0, gems);
    }
    if (offerPlayer_.amountCards > 0) {
        // The chosen card replaces the code in offerPlayer_, so the card drawn is also the one put
        // into listContent. The amount is scaled for rarity just in this branch; an offer that
        // names its card keeps its amount as given.
        if (offerPlayer_.idCards < 1) {
            offerPlayer_.idCards = ChooseCard(offerPlayer_.idCards, offerPlayer_);
            offerPlayer_.amountCards = AmountForRarity(offerPlayer_.idCards, offerPlayer_.amountCards);
        }
        // The word is for display; the content below still carries the number.
        if (labAmountCards)
            labAmountCards->text(
                offer.type == Type::MaxCharacters ? "MAX" : "x" + std::to_string(offerPlayer_.amountCards));
        const GameInfoManager::CardStats* card = data ? data->GetCardByID(offerPlayer_.idCards) : nullptr;
        for (const engine::Ref<UISpriteMOD>& icon : iconCards)
            shop_art::Set(icon.get(), "Card" + std::to_string(offerPlayer_.idCards));
        for (const engine::Ref<UISpriteMOD>& back : backCards)
            if (card) shop_art::Set(back.get(), "Spr_Card" + Structs::ToString(card->cardRarity));
        listContent.emplace_back(Content::Card, offerPlayer_.idCards, offerPlayer_.amountCards);
    }
    // These switches must come before the layout, which skips groups that are not active.
    for (size_t k = 0; k < chestContainers.size() && k < 3; ++k)
        Show(chestContainers[k].get(), chestAmounts[k] > 0);
    Show(containerCoins.get(), coins > 0);
    Show(containerGems.get(), gems > 0);
    Show(containerCards.get(), offerPlayer_.amountCards > 0);
    // The groups shown stand side by side in content order (a slot of the multi-offer block centres them).
    if (contentsStep > 0.0f) {
        std::vector<engine::GameObject*> groups;
        for (const engine::Ref<engine::GameObject>& chest : chestContainers) groups.push_back(chest.get());
        groups.insert(groups.end(), {containerCoins.get(), containerGems.get(), containerCards.get()});
        // With one chest, coins and cards shown and a step of 110, the groups stand at
        // contentsLeft, contentsLeft + 110 and contentsLeft + 220; a hidden group takes no room.
        float x = contentsLeft;
        for (engine::GameObject* group : groups) {
            if (!group || !group->activeSelf()) continue;
            group->SetLocalPosition({x, group->localPosition().y, 0.0f});
            x += contentsStep;
        }
    }
    costType = offerPlayer_.costType;
    costAmount = offerPlayer_.cost;
    SetDesign();
}

// Runs before a card code is resolved, so a weekly offer with a code of -1 or -2 finds no rarity
// here. Whenever no picture is chosen, as for chest and flash offers, the image keeps what it
// already shows. An exception is logged and the setup goes on.
void ShopOfferItem::SetMainImage() {
    try {
        std::string picture;
        switch (offerPlayer_.type) {
            case Type::Weekly: {
                const GameInfoManager* data = GameInfoManager::Instance();
                const GameInfoManager::CardStats* card =
                    data && offerPlayer_.idCards >= 0 ? data->GetCardByID(offerPlayer_.idCards) : nullptr;
                if (card) picture = "Offers/Weekly" + Structs::ToString(card->cardRarity);
                break;
            }
            case Type::Mega:
                picture = "Offers/Chests_Mega";
                break;
            case Type::Weekend:
                picture = "Offers/Weekend";
                break;
            case Type::MaxCharacters:
                picture = "Offers/MaxCharacter";
                break;
            case Type::Stadiums:
                picture = "Offers/Stadium";
                break;
            default:
                break;
        }
        if (!picture.empty()) shop_art::Set(mainImage.get(), picture);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ShopOfferItem: SetMainImage: ") + e.what());
    }
}

// One picture stands for the whole offer, taken from the first content present in the order coins,
// gems, first chest, cards. An offer with coins and gems and an idFlashOffer of 2 shows
// OfferFlashCoins2. With none of them the image is hidden.
void ShopOfferItem::SetMultipleMain() {
    const std::string n = std::to_string(idFlashOffer);
    std::string picture;
    if (offerPlayer_.coinsAmount > 0) {
        picture = "OfferFlashCoins" + n;
    } else if (offerPlayer_.gemsAmount > 0) {
        picture = "OfferFlashGems" + n;
    } else if (offerPlayer_.amountChests1 > 0) {
        picture = "OfferFlashChest" + n;
    } else if (offerPlayer_.amountCards > 0) {
        picture = "OfferFlashCards" + n;
    }
    if (mainImage) mainImage->gameObject()->SetActive(!picture.empty());
    if (!picture.empty()) shop_art::Set(mainImage.get(), picture);
}

// Takes its state from offerPlayer_, so used follows the offer's purchased flag whatever it was
// before. The bought mark is left alone for single offers.
void ShopOfferItem::SetDesign() {
    ShopBaseContent::SetDesign();
    if (offerPlayer_.visualGroup != Structs::OfferVisualGroup::Single && sprPurchased)
        sprPurchased->SetActive(offerPlayer_.purchased);
    used = offerPlayer_.purchased;
    UpdatePriceText();
    if (labValue) labValue->text(offerPlayer_.value);
    // The rest of the method deals with the title alone, so it can stop here without skipping
    // other parts.
    if (!labTitle) return;
    switch (offerPlayer_.type) {
        case Type::Weekly:
            labTitle->text(Text("TiendaOfertaWeekly"));
            break;
        case Type::Weekend:
            labTitle->text(Text("TiendaOfertaWeekendTitulo"));
            break;
        case Type::Mega:
            labTitle->text(Text("TiendaOfertaMegaTitulo"));
            break;
        case Type::MaxCharacters:
            labTitle->text(Text("TiendaOfertaEspecialTitulo"));
            break;
        case Type::Stadiums: {
            std::string title = Text("TiendaOfertaEstadioTitulo");
            const std::string stadium = Text("Estadio" + shop_art::Digits(offerPlayer_.idStadiums, 2));
            // The translated title holds a # where the stadium's name goes; a translation without
            // one is shown as it is.
            if (auto at = title.find('#'); at != std::string::npos) title.replace(at, 1, stadium);
            labTitle->text(title);
            break;
        }
        case Type::Chests:
            labTitle->text(Text("TiendaOfertaCaja" + std::to_string(offerPlayer_.idOffer)));
            break;
        // A flash offer keeps the title written when its template was built.
        case Type::Flash:
            break;
    }
}

// Rewrites the chest names alone. It reads offerPlayer_, so SetupOffer calls it after taking the
// copy. A negative chest id leaves its label untouched.
void ShopOfferItem::ChangeLanguage() {
    const int32_t ids[] = {offerPlayer_.idChests1, offerPlayer_.idChests2, offerPlayer_.idChests3};
    for (size_t k = 0; k < 3 && k < labChestName.size(); ++k)
        if (ids[k] >= 0 && labChestName[k])
            labChestName[k]->text(Text("TiendaCaja" + shop_art::Digits(ids[k], 2)));
}

// Records the new stadium for a stadium offer that has a first chest. Nothing is redrawn here; the
// title shows the new stadium at the next SetDesign.
void ShopOfferItem::ChangeStadium(int32_t idstadium, int32_t /*iddivision*/) {
    if (offerPlayer_.type == Type::Stadiums && offerPlayer_.amountChests1 > 0)
        offerPlayer_.idStadiums = idstadium;
}

// Runs at each update event. The outcome is gathered in ended and acted on after the try block, so
// an expired offer and a failed update take the same way out.
void ShopOfferItem::DoUpdate() {
    bool ended = false;
    try {
        // Measured against the server's time and not directly against the device clock.
        const auto remaining = offerPlayer_.dateFinishDateTime - PlayerManager::ServerNow();
        if (remaining <= std::chrono::system_clock::duration::zero()) {
            ended = true;
        } else if (labFinishTime) {
            std::string text = Text("FinishOffer");
            const std::string time =
                "[c][FFFFFF]" +
                CorvathUtils::FormatTime(std::chrono::duration_cast<CorvathUtils::TimeSpan>(remaining)) +
                "[/c]";
            // The time replaces the # of the translated text; where the translation has none, the
            // time is shown alone.
            if (auto at = text.find('#'); at != std::string::npos) {
                text.replace(at, 1, time);
            } else {
                text = time;
            }
            labFinishTime->text(text);
            labFinishTime->gameObject()->SetActive(true);
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ShopOfferItem: DoUpdate: ") + e.what());
        // A failure counts as the end, so an offer whose time cannot be shown is taken away and
        // does not log an error at each update.
        ended = true;
    }
    if (!ended) return;
    // Hiding comes first: OnDisable then removes the update subscription, so the ending is handled
    // once.
    gameObject()->SetActive(false);
    if (PlayerManager* player = Player())
        OffersManager::RemoveOffer(player->offersManager, offerPlayer_.idOffer);
    // Called after the removal, so the ended offer is no longer in the player's list by then.
    OffersManager::AddOfferToShop(true);
}

// The values are staged before the base class starts the payment, so they are ready for whatever
// is reported during it. Offer 15 is staged as Offer_15, with the same product id that SetupOffer
// put into purchaseItemID.
void ShopOfferItem::OnBuyItem() {
    Stats::Stage(Stats::STRING_PARAMS::specialOfferName, "Offer_" + std::to_string(offerPlayer_.idOffer));
    Stats::Stage(Stats::STRING_PARAMS::productID, offerPlayer_.bundleCost);
    ShopBaseContent::OnBuyItem();
}
