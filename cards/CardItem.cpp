/*
 * Shows a card in the menus, such as the deck, the collection and card requests, and turns taps
 * into a selection, a deck swap or a request. Setup() with a record redraws the whole item and is
 * run again when that card's record changes, so the other methods can rely on level, amounts and
 * isDisabled being in step. The CardUIType decides which parts show and what a tap does. The
 * container holds the one selected item and the change mode, in which a tap on a deck card swaps
 * in the chosen one.
 */
#include "cards/CardItem.h"

#include <string>

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIWidget.h"
#include "menu/MenuDirector.h"
#include "pitch/FXBarFull.h"
#include "rewards/ProgressCard.h"
#include "ui/PanelInfoText.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

using Type = Structs::CardUIType;
using Rarity = Structs::CardRarity;

namespace {

// Null until there is a game manager with a player; callers must test it.
PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

// The menu's short notice; nothing without a menu.
void ShowNotice(const std::string& text) {
    MenuDirector* menu = MenuDirector::Instance();
    if (PanelInfoText* notice = menu ? menu->panelInfoText.get() : nullptr) notice->ShowText(text);
}

// For plain objects; the template below does the same for the object behind a widget. Both skip
// null, so callers need no tests of their own.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.get()) go->SetActive(active);
}

template <class W>
void SetActive(const engine::Ref<W>& widget, bool active) {
    if (W* w = widget.get()) w->gameObject()->SetActive(active);
}

}  // namespace

// The template is registered on first use, so no start-up step is needed. Returns null when
// nothing could be instantiated.
CardItem* CardItem::Create(engine::GameObject* parent) {
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &BuildTemplate);
    engine::GameObject* go = engine::Resources::Instantiate(kTemplatePath, parent);
    return go ? go->GetComponent<CardItem>() : nullptr;
}

// The card, 150 x 190, with its cost at the top left and its level at the bottom; the bar under it; the
// selection frame, info and use buttons hidden. The card back frames card and bar.
void CardItem::BuildTemplate(engine::GameObject& root) {
    using SpriteType = UIBasicSpriteMOD::Type;
    engine::UIAtlas* atlas = engine::UIResources::GetAtlas(kAtlasName);
    auto* item = root.AddComponent<CardItem>();
    auto* collider = root.AddComponent<engine::UIBoxCollider>();
    // The tap area stays the size of the card face and does not grow over the bar and the frames;
    // the two buttons have colliders of their own.
    collider->autoFit = false;
    collider->size = {150, 190};

    item->backSelected = ui_build::Sprite(&root, "BackSelected", atlas, "Spr_CardSelected", 184,
                                          kSelectedHeight, 0, {0, -40, 0});
    item->backCard = ui_build::Sprite(&root, "BackCard", atlas, "Spr_CardItemBack", 166, 262, 1, {0, -28, 0});

    auto* cardGo = engine::GameObject::Create("Card", &root);
    auto* widget = cardGo->AddComponent<engine::UIWidget>();
    widget->SetDimensions(150, 190);
    item->widgetCard = widget;
    item->backCardRarity = ui_build::Sprite(cardGo, "Rarity", atlas, "Spr_CardCommon", 150, 190, 2);
    item->card =
        ui_build::Sprite(cardGo, "Picture", atlas, "Card0", 126, 158, 3, {0, 4, 0}, SpriteType::Simple);
    item->backLevel = ui_build::Sprite(cardGo, "BackLevel", atlas, "CardLevel", 124, 30, 4, {0, -78, 0});
    item->labLevel = ui_build::Label(item->backLevel->gameObject(), "Level", 120, 26, 20, 5);
    auto* costGo = engine::GameObject::Create("Cost", cardGo);
    costGo->SetLocalPosition({-62, 82, 0});
    item->containerCost = costGo;
    UISpriteMOD* elixir =
        ui_build::Sprite(costGo, "Elixir", atlas, "Spr_Elixir", 46, 46, 5, {}, SpriteType::Simple);
    item->labCost = ui_build::Label(costGo, "Cost", 40, 36, 28, 6);
    // The pieces of the card face, built on layers 2 to 6, which is why the normal start layer is
    // 2. The selected one, 12, lies above the buttons' 9 and 10.
    item->itemsToLayer = {item->backCardRarity.get(), item->card.get(), item->backLevel.get(),
                          item->labLevel.get(),       elixir,           item->labCost.get()};
    item->initLayerNormal = 2;
    item->initLayerSelected = 12;

    ProgressCard* progress = ProgressCard::Build(&root, atlas, {0, -118, 0}, 26, 24, 18);
    engine::GameObject* barGo = progress->gameObject();
    UISpriteMOD* arrow =
        ui_build::Sprite(barGo, "Arrow", atlas, "Spr_ArrowAzul", 30, 30, 7, {-74, 0, 0}, SpriteType::Simple);
    progress->spriteArrowUp = arrow;
    // An endless up and down with no end of its own. It is paused right away, so the arrow rests
    // until something resumes it.
    progress->arrowTween =
        engine::DOLocalMoveY(arrow->gameObject(), 6.0f, 0.4f).SetLoops(-1, engine::LoopType::Yoyo);
    progress->arrowTween.Pause();
    UISpriteMOD* glow =
        ui_build::Sprite(barGo, "Glow", atlas, "Spr_BarGlow", 30, 20, 6, {}, SpriteType::Simple);
    glow->alpha(0.0f);
    auto* fx = barGo->AddComponent<FXBarFull>();
    fx->sprite = glow;
    fx->size = {36, 20};
    fx->posInit = -66.0f;
    fx->posEnd = 66.0f;
    progress->fxBarFull = fx;
    item->progressCard = progress;

    item->buttonInfo =
        ui_build::Sprite(&root, "ButtonInfo", atlas, "Spr_ButtonGreenSmall", 140, 44, 9, {0, -160, 0});
    item->labInfo = ui_build::Label(item->buttonInfo->gameObject(), "Info", 130, 36, 22, 10);
    auto* infoCollider = item->buttonInfo->gameObject()->AddComponent<engine::UIBoxCollider>();
    infoCollider->autoFit = true;
    // The click handlers hold this reference and test it, so a click that arrives after the item
    // is gone does nothing.
    engine::Ref<CardItem> self(item);
    engine::UIEventListener::Get(item->buttonInfo->gameObject())->onClick = [self](engine::GameObject*) {
        if (self) self->OnButtonInfo();
    };
    UISpriteMOD* use =
        ui_build::Sprite(&root, "ButtonUse", atlas, "Spr_ButtonYellow", 140, 44, 9, {0, -210, 0});
    use->gameObject()->AddComponent<engine::UIBoxCollider>();
    engine::UIEventListener::Get(use->gameObject())->onClick = [self](engine::GameObject*) {
        if (self) self->OnButtonUse();
    };
    item->buttonUse = use->gameObject();
    item->backSelected->gameObject()->SetActive(false);
    item->buttonInfo->gameObject()->SetActive(false);
    use->gameObject()->SetActive(false);
}

// Record changes are followed from Awake() to OnDestroy(), not just while enabled, so an item that
// is switched off still stays up to date.
void CardItem::Awake() {
    EventsManager::OnChangeCardPlayer.Add(this, &CardItem::ChangeCardPlayer);
}

void CardItem::OnDestroy() {
    EventsManager::OnChangeCardPlayer.Remove(this, &CardItem::ChangeCardPlayer);
}

// Language changes are heard only while enabled, so the texts are refreshed at once to catch a
// change that was missed.
void CardItem::OnEnable() {
    EventsManager::OnChangeLanguage.Add(this, &CardItem::ChangeLanguage);
    ChangeLanguage();
}

void CardItem::OnDisable() {
    EventsManager::OnChangeLanguage.Remove(this, &CardItem::ChangeLanguage);
}

void CardItem::Setup(int32_t id, Type type) {
    PlayerManager* player = Player();
    Setup(player ? player->cardsManager.GetCardPlayer(id) : CardPlayer(id, 0), type);
}

void CardItem::Setup(int32_t id, int32_t slot, Type type) {
    // The slot is kept because OnClick() needs it to write a swapped card into the right place of
    // the deck.
    idSlot = slot;
    Setup(id, type);
}

// The extras are the card back and the progress bar; they make sense only for an owned card in a
// view that deals with its progress.
bool CardItem::ShowsExtras() const {
    return cardPlayer.owner && cardUIType != Type::Stadium && cardUIType != Type::Profile &&
           cardUIType != Type::Tips;
}

bool CardItem::AtLastLevel() const {
    return level >= ProgressCard::MaxLevel(cardStat.cardRarity);
}

// True while the next request of this rarity still lies ahead. left is written even when the wait
// is over and is then negative: a date 30 minutes ahead gives 1800000 and true, one 10 minutes
// past gives -600000 and false. Without a player, or for a rarity with no date, left is not
// touched.
bool CardItem::PetitionWaiting(std::chrono::milliseconds* left) const {
    const PlayerManager* player = Player();
    if (!player) return false;
    PlayerManager::DateTime next{};
    switch (cardStat.cardRarity) {
        case Rarity::Common:
            next = player->donationCommonDate;
            break;
        case Rarity::Rare:
            next = player->donationRareDate;
            break;
        case Rarity::Epic:
            next = player->donationEpicDate;
            break;
        default:
            return false;
    }
    const PlayerManager::DateTime now = PlayerManager::ServerNow();
    if (left) *left = std::chrono::duration_cast<std::chrono::milliseconds>(next - now);
    return next > now;
}

// The full redraw; the other overloads end here. Order matters: the texts need the level and
// amounts, and the rarity picture must come after the normal and grey ones.
void CardItem::Setup(const CardPlayer& record, Type type) {
    CardBase::Setup(record, type);
    UISpriteMOD* picture = card.get();
    if (picture) picture->spriteName(PictureName(idCard));
    isDisabled = false;

    const GameInfoManager* data = GameInfoManager::Instance();
    const PlayerManager* player = Player();
    const bool owned = cardPlayer.owner;
    // Grey for a different reason in each view: not owned in the collection, a stadium not reached
    // yet (the card needs 5, the player is at 3), or a request still waiting. Without a player the
    // last two do not apply.
    const bool disabled = (type == Type::Collection && !owned) ||
                          (type == Type::Stadium && player && player->stadium < cardStat.idStadiums) ||
                          (type == Type::Petitions && PetitionWaiting());
    if (disabled) {
        if (picture) picture->spriteName(GreyPictureName(idCard));
        isDisabled = true;
    }

    level = cardPlayer.level;
    const bool showLevel = owned && type != Type::Stadium && type != Type::Tips;
    if (UILabelMOD* label = labLevel.get()) {
        label->text(CorvathUtils::GetTextFromSmartLoc("InventaryLevelLabel") + " " + std::to_string(level));
        label->color(Structs::GetColorLightRarity(cardStat.cardRarity));
        label->gameObject()->SetActive(showLevel);
    }
    if (UISpriteMOD* back = backLevel.get()) {
        back->spriteName(cardStat.cardRarity == Rarity::Legendary ? "CardLevelLegendary" : "CardLevel");
        back->color(Structs::GetColorRarity(cardStat.cardRarity));
        back->gameObject()->SetActive(showLevel);
    }

    if (ProgressCard* bar = progressCard.get()) bar->Setup(cardPlayer, type);

    // The mirror card shows no cost here, since in a match its cost comes from the card it copies.
    SetActive(containerCost, owned && type != Type::Stadium && type != Type::Profile && type != Type::Tips &&
                                 idCard != kMirrorCard);

    if (owned) {
        amountCards = cardPlayer.amountCards;
        needCards = CardsManager().GetCardsNeedToUpdate(level, cardStat.cardRarity);
    }
    // Yellow means an upgrade is possible: 20 cards of 20 needed, below the last level. With 12 of
    // 20 the button stays green. ChangeLanguage() repeats this test for the text, so change both
    // together.
    const bool infoOnly = AtLastLevel() || amountCards < needCards;
    if (UISpriteMOD* button = buttonInfo.get()) {
        button->spriteName(type == Type::Petitions || infoOnly ? "Spr_ButtonGreenSmall" : "Spr_ButtonYellow");
    }
    // Must follow the level and card counts set above, as the button text is chosen from them.
    ChangeLanguage();

    if (data) {
        const auto stadium = static_cast<size_t>(cardStat.idStadiums);
        // The index is checked on both sides before it is used. Cards of stadiums above the cup
        // limit show just a picture of their rarity, which replaces the one chosen earlier, grey
        // or not.
        if (cardStat.idStadiums >= 0 && stadium < data->listStadiums.size() &&
            data->listStadiums[stadium].cups > kRarityOnlyCups && picture) {
            picture->spriteName("Card" + Structs::ToString(cardStat.cardRarity));
        }
    }

    // A redraw also ends a selection, so the frame and buttons do not stay on an item whose card
    // has changed.
    UnSelectCard();

    // An empty deck slot is hidden and comes back when a card is set; other views leave the active
    // state alone.
    if (type == Type::Deck) gameObject()->SetActive(idCard != 0);
    ApplyExtrasVisibility(ShowsExtras());
}

void CardItem::ApplyExtrasVisibility(bool visible) {
    SetActive(backCard, visible);
    if (ProgressCard* bar = progressCard.get()) bar->ActiveProgress(visible);
}

void CardItem::ChangeLanguage() {
    if (UILabelMOD* label = labLevel.get())
        label->text(CorvathUtils::GetTextFromSmartLoc("InventaryLevelLabel") + " " + std::to_string(level));
    if (UILabelMOD* label = labInfo.get()) {
        if (cardUIType == Type::Petitions) {
            label->text(CorvathUtils::GetTextFromSmartLoc("ClubCardRequestButton"));
        } else if (AtLastLevel() || amountCards < needCards) {
            label->text(CorvathUtils::GetTextFromSmartLoc("InventaryInfo"));
        } else {
            label->text(CorvathUtils::GetTextFromSmartLoc("InventaryUpgrade"));
        }
    }
}

// The event reaches each item, so records of other cards are ignored. The view type is kept.
void CardItem::ChangeCardPlayer(CardPlayer* changed) {
    if (!changed || changed->idCard != idCard) return;
    Setup(*changed, cardUIType);
}

void CardItem::SelectCard() {
    isSelected(true);
    if (CardItemContainer* list = container.get()) {
        CardItem* previous = list->cardSelected.get();
        // Only one item of a container is selected; the old one gives up its frame before the new
        // one is stored.
        if (previous && previous != this) previous->UnSelectCard();
        list->cardSelected = this;
    }
    if (UISpriteMOD* frame = backSelected.get()) {
        // The collection shows a second button under the first, so its frame has a height of its
        // own.
        frame->height(cardUIType == Type::Collection ? kSelectedHeightCollection : kSelectedHeight);
        frame->gameObject()->SetActive(true);
    }
    // The back and the bar make way for the buttons; UnSelectCard() brings them back where the
    // view shows them.
    ApplyExtrasVisibility(false);
    SetActive(buttonInfo, true);
    SetActive(buttonUse, cardUIType == Type::Collection);
}

// Resets the item only. The container's cardSelected is left as it is, and callers that end the
// selection clear it themselves.
void CardItem::UnSelectCard() {
    isSelected(false);
    SetActive(backSelected, false);
    SetActive(buttonInfo, false);
    SetActive(buttonUse, false);
    ApplyExtrasVisibility(ShowsExtras());
}

// Handled in order: requests first, then the container's change mode, then plain selection in deck
// and collection.
void CardItem::OnClick() {
    CardItemContainer* list = container.get();
    if (cardUIType == Type::Petitions) {
        if (isDisabled) {
            // Stored in the container without a frame or buttons, so that it knows which card the
            // waiting notice is about.
            if (list) list->cardSelected = this;
            std::chrono::milliseconds left{0};
            int32_t gems = 0;
            // Asked again because the wait may have run out since Setup() greyed the card. In that
            // case, and for legendary cards, the notice gets 0 gems and no time.
            if (cardStat.cardRarity != Rarity::Legendary && PetitionWaiting(&left)) {
                gems = CorvathUtils::CalculateGemCost(left);
            } else {
                // PetitionWaiting() may have left a negative time here.
                left = std::chrono::milliseconds{0};
            }
            if (list) list->ShowCancelWait(gems, left, cardStat.cardRarity);
        } else if (isSelected()) {
            UnSelectCard();
            if (list) list->cardSelected = nullptr;
        } else {
            SelectCard();
        }
        return;
    }
    if (list && list->isChangeMode) {
        // A tap on the card waiting to be swapped in calls the change off.
        if (cardUIType == Type::CollectionChange) {
            if (CardItem* chosen = list->cardSelected.get()) chosen->UnSelectCard();
            list->cardSelected = nullptr;
            list->DeactiveChangeCard();
            return;
        }
        if (CardItem* chosen = list->cardSelected.get()) {
            // Setup() comes first, since it sets idCard to the chosen card, which is then written
            // to this slot of the selected deck.
            Setup(chosen->cardPlayer, Type::Deck);
            if (PlayerManager* player = Player())
                player->UpdateCardDeck(player->deckselected, idSlot, idCard);
        }
        list->DeactiveChangeCard();
        list->CheckCardsInDeck();
        return;
    }
    if (cardUIType != Type::Deck && cardUIType != Type::Collection) return;
    // A card that is not owned cannot be selected; the tap tells which stadium unlocks it instead.
    if (!cardPlayer.owner) {
        std::string text = CorvathUtils::GetTextFromSmartLoc("CardUnlockedArena");
        const std::string number = std::to_string(cardStat.idStadiums);
        // Puts the number in place of each '#', so "Arena #" becomes "Arena 7" for stadium 7. The
        // search goes on behind the inserted digits.
        for (size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + number.size()))
            text.replace(at, 1, number);
        ShowNotice(text);
        return;
    }
    if (isSelected()) {
        UnSelectCard();
        if (list) list->cardSelected = nullptr;
    } else {
        SelectCard();
    }
}

void CardItem::OnButtonInfo() {
    CardItemContainer* list = container.get();
    // In the request view this button sends the request, and the selection is cleared before the
    // container acts on it.
    if (cardUIType == Type::Petitions) {
        UnSelectCard();
        if (list) {
            list->cardSelected = nullptr;
            list->AddPetitionCard(idCard);
        }
        return;
    }
    // The container gets the item while it is still selected; the selection is cleared afterwards.
    if (list) list->ShowInfoCard(*this);
    UnSelectCard();
    if (list) list->cardSelected = nullptr;
}

// Starts the change mode with this card. Unlike OnButtonInfo() it does not clear cardSelected,
// from which OnClick() reads the chosen card when a deck slot is tapped.
void CardItem::OnButtonUse() {
    UnSelectCard();
    if (CardItemContainer* list = container.get()) list->ActiveChangeCard(*this);
}
