/*
 * Shows the player's cards by rarity so that one can be requested from the club, and handles the
 * waiting time between requests. Each of the three tabs has its own wait, kept in the player
 * record as a date and a matching text. SetDesign redraws the open tab, and UpdateTimeLine
 * refreshes its countdown. Card taps go through RequestCardList, either to the club screen or to
 * the cancel popup. The popup takes the gems first, then reports the cancellation and calls
 * ActivePetitions to end the wait.
 */
#include "social/PanelRequestCard.h"

#include "cards/CardItem.h"
#include "core/CardsManager.h"
#include "core/CorvathUtils.h"
#include "core/EasyLocalizationDataBase.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/PlayerGoods.h"
#include "core/PlayerManager.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "social/ChatMessage.h"
#include "social/ClubChatDonation.h"
#include "social/PanelSocialClub.h"
#include "ui/MenuWidgets.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using Rarity = Structs::CardRarity;
using W = MenuWidgets;
using UserFields = protocol::UserFields;

// Null while there is no game manager or no player; callers check before using it.
PlayerManager* Profile() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

// Without a text database the key itself is returned, so labels still show something.
std::string Text(const char* key) {
    EasyLocalizationDataBase* texts = EasyLocalizationDataBase::Instance();
    return texts ? texts->GetTextValue(key) : std::string(key);
}

// The request look's container: the cards' taps ask the club chat for the card or offer to end the wait.
class RequestCardList : public CardItemContainer {
  public:
    engine::Ref<PanelRequestCard> owner;
    void AddPetitionCard(int32_t idCard) override {
        if (PanelSocialClub* screen = PanelSocialClub::Instance()) screen->AddPetitionCard(idCard);
    }
    void ShowCancelWait(int32_t gems, TimeSpan timeLeft, Rarity rarity) override {
        // The popup is reached through the owning panel, so a tap does nothing if either is gone.
        if (owner && owner->panelCancelWaitDonation)
            owner->panelCancelWaitDonation->ShowCancel(gems, timeLeft, rarity);
    }
};

// Must cover the same rarities as WaitDate: callers test only the date pointer and then
// dereference this one.
std::string* WaitText(PlayerManager& p, Rarity rarity) {
    switch (rarity) {
        case Rarity::Common:
            return &p.donation_common;
        case Rarity::Rare:
            return &p.donation_rare;
        case Rarity::Epic:
            return &p.donation_epic;
        default:
            return nullptr;
    }
}

// Other rarities fall back to the common field, but the callers get here only after WaitDate has
// found a date, so the fallback is not used for them.
UserFields WaitField(Rarity rarity) {
    switch (rarity) {
        case Rarity::Rare:
            return UserFields::donation_rare;
        case Rarity::Epic:
            return UserFields::donation_epic;
        default:
            return UserFields::donation_common;
    }
}

std::string DateText(std::chrono::system_clock::time_point t) {
    return CorvathUtils::FormatDateTime(std::chrono::time_point_cast<std::chrono::milliseconds>(t));
}

}  // namespace

// Uses the version manager's time instead of reading the device clock, so waits are set and
// compared on one time base. With no manager it returns the epoch.
std::chrono::system_clock::time_point PanelRequestCard::Now() {
    GameManager* gm = GameManager::Instance();
    GameVersionManager* version = gm ? gm->gameVersionManager.get() : nullptr;
    return version ? version->currentTime : std::chrono::system_clock::time_point{};
}

// Returns a pointer into the player record, so writing through it changes the player directly.
// Null means that the rarity has no request wait.
std::chrono::system_clock::time_point* PanelRequestCard::WaitDate(PlayerManager& p, Rarity rarity) {
    switch (rarity) {
        case Rarity::Common:
            return &p.donationCommonDate;
        case Rarity::Rare:
            return &p.donationRareDate;
        case Rarity::Epic:
            return &p.donationEpicDate;
        default:
            return nullptr;
    }
}

// Starts the wait for the card's rarity and returns the number of cards to request. A return of 0
// means that no wait was started and nothing was saved.
int32_t PanelRequestCard::StartWait(PlayerManager& p, int32_t idCard) {
    const GameInfoManager* data = GameInfoManager::Instance();
    const auto* stats = data ? data->GetCardByID(idCard) : nullptr;
    // An unknown card is treated as Legendary, which has no wait date, so it leaves through the 0
    // return below.
    const Rarity rarity = stats ? stats->cardRarity : Rarity::Legendary;
    auto* date = WaitDate(p, rarity);
    if (!date) return 0;
    // The rules depend on rarity and stadium. If waitHours were 8, a request at 10:00 would set
    // the date to 18:00, and the text is then derived from that same date so the two agree.
    const ClubChatDonation::Rules rules = ClubChatDonation::RulesOf(rarity, p.stadium);
    *date = Now() + std::chrono::hours(rules.waitHours);
    *WaitText(p, rarity) = DateText(*date);
    // Names just the field of this rarity, leaving the other two waits out of the save.
    p.SaveUser(true, {WaitField(rarity)});
    return rules.request;
}

PanelRequestCard* PanelRequestCard::Build(engine::GameObject* parent, int depth) {
    engine::UIPanel* panel = W::Panel(parent, "PanelRequestCard", depth);
    engine::GameObject* root = panel->gameObject();
    auto* screen = root->AddComponent<PanelRequestCard>();
    screen->panel = panel;
    W::Blocker(root, 0.6f, 0);
    W::Sprite(root, "Back", "Spr_MessageBack", {0.0f, 0.0f, 0.0f}, 640, 900, 1, true, W::kPanelsAtlas);
    // The order must follow the rarity values, because the loop index is cast to a rarity and
    // SetDesign uses the rarity as an index.
    const std::pair<const char*, float> tabs[] = {
        {"TabCommons", -200.0f}, {"TabRares", 0.0f}, {"TabEpics", 200.0f}};
    UISpriteMOD* made[3]{};
    for (int i = 0; i < 3; ++i) {
        made[i] = W::Sprite(root, tabs[i].first, "TabOff", {tabs[i].second, 380.0f, 0.0f}, 190, 70, 2, true,
                            "Career");
        engine::UIButton* button = W::Button(made[i]);
        // A new constant for each pass, captured by value, so each button keeps its own rarity
        // after the loop ends.
        const Rarity rarity = static_cast<Rarity>(i);
        button->onClick.Add(screen, tabs[i].first, [screen, rarity] { screen->ChangeTab(rarity); });
    }
    screen->tabCommons = made[0];
    screen->tabRares = made[1];
    screen->tabEpics = made[2];
    screen->labTimeNextDonation = W::Label(root, "LabTimeNextDonation", {0.0f, 310.0f, 0.0f}, 580, 40, 26, 3);
    auto* list = engine::GameObject::Create("CardList", root)->AddComponent<RequestCardList>();
    list->owner = screen;
    screen->cardList = list;
    const char* names[] = {"ScrollCommons", "ScrollRares", "ScrollEpics"};
    engine::Ref<engine::GameObject>* scrolls[] = {&screen->scrollCommons, &screen->scrollRares,
                                                  &screen->scrollEpics};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* scroll = engine::GameObject::Create(names[i], root);
        scroll->SetLocalPosition({0.0f, 120.0f, 0.0f});
        *scrolls[i] = scroll;
    }
    UISpriteMOD* close =
        W::Sprite(root, "ButtonClose", "Spr_ButtonClose", {270.0f, 420.0f, 0.0f}, 64, 64, 4, false, "Chests");
    W::Button(close, "Close")->onClick.Add(screen, "close", [screen] { screen->OnClose(); });

    // One depth above the main panel, so the popup and its blocker cover the cards and tabs.
    engine::UIPanel* popupPanel = W::Panel(root, "PanelCancelWaitDonation", depth + 1);
    auto* popup = popupPanel->gameObject()->AddComponent<PanelCancelWaitDonation>();
    popup->panel = popupPanel;
    popup->panelRequestCard = screen;
    W::Blocker(popupPanel->gameObject(), 0.5f, 0);
    W::Sprite(popupPanel->gameObject(), "Back", "Spr_MessageBack", {0, 0, 0}, 520, 300, 1, true,
              W::kPanelsAtlas);
    popup->labInfo = W::Label(popupPanel->gameObject(), "LabInfo", {0.0f, 60.0f, 0.0f}, 480, 90, 24, 2);
    popup->labInfo->text("#");
    UISpriteMOD* pay = W::Sprite(popupPanel->gameObject(), "ButtonPay", "Spr_ButtonGreenSmall",
                                 {0.0f, -70.0f, 0.0f}, 200, 70, 2, true);
    W::Button(pay)->onClick.Add(popup, "pay", [popup] { popup->ButtonCancelWait(); });
    popup->labGems = W::Label(pay->gameObject(), "LabGems", {0, 0, 0}, 180, 50, 28, 3);
    screen->panelCancelWaitDonation = popup;
    popupPanel->gameObject()->SetActive(false);
    root->SetActive(false);
    return screen;
}

// Each opening starts on the common tab with the popup closed. SetDesign is called directly
// because ChangeTab returns early when the common tab is already selected.
void PanelRequestCard::Show(float delay) {
    PanelTransitions::Show(delay);
    if (panelCancelWaitDonation) panelCancelWaitDonation->Hide(true, 0.0f);
    cardRarityTap = Rarity::Common;
    SetDesign();
}

void PanelRequestCard::OnEnable() {
    PanelTransitions::OnEnable();
    EventsManager::OnUpdate.Add(this, &PanelRequestCard::UpdateTimeLine);
}

void PanelRequestCard::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &PanelRequestCard::UpdateTimeLine);
    PanelTransitions::OnDisable();
}

void PanelRequestCard::ChangeTab(Rarity rarity) {
    if (rarity == cardRarityTap) return;
    cardRarityTap = rarity;
    SetDesign();
}

// Turns all tabs and lists off before turning one on, so no earlier list stays visible. A rarity
// outside 0 to 2 leaves them all off.
void PanelRequestCard::SetDesign() {
    const engine::Ref<engine::UISprite> tabs[] = {tabCommons, tabRares, tabEpics};
    const engine::Ref<engine::GameObject> scrolls[] = {scrollCommons, scrollRares, scrollEpics};
    for (int i = 0; i < 3; ++i) {
        if (tabs[i]) tabs[i]->spriteName("TabOff");
        if (scrolls[i]) scrolls[i]->SetActive(false);
    }
    const int at = static_cast<int>(cardRarityTap);
    if (at < 0 || at > 2) return;
    if (tabs[at]) tabs[at]->spriteName("TabOn");
    SetCards(cardRarityTap, scrolls[at].get());
}

void PanelRequestCard::SetCards(Rarity rarity, engine::GameObject* scroll) {
    PlayerManager* p = Profile();
    if (!scroll || !p) return;
    const std::vector<CardPlayer> cards = p->cardsManager.GetCardsByRarity(rarity);
    // Hidden items must be included: the list was just switched off, and spare cards from a longer
    // list are inactive. Without them new cards would be created on each redraw.
    std::vector<CardItem*> pool = scroll->GetComponentsInChildren<CardItem>(true);
    while (pool.size() < cards.size()) pool.push_back(CardItem::Create(scroll));
    for (size_t i = 0; i < pool.size(); ++i) {
        CardItem* item = pool[i];
        item->gameObject()->SetActive(i < cards.size());
        if (i >= cards.size()) continue;
        item->container = static_cast<CardItemContainer*>(cardList.get());
        // Three columns, 190 apart, and rows 250 apart. Item 4 is in column 1 of row 1, at x = 0
        // and y = -250.
        item->gameObject()->SetLocalPosition(
            {-190.0f + 190.0f * static_cast<float>(i % 3), -250.0f * static_cast<float>(i / 3), 0.0f});
        item->gameObject()->SetLocalScale({0.6f, 0.6f, 1.0f});
        item->Setup(cards[i].idCard, Structs::CardUIType::Petitions);
    }
    // Comes last, so the list appears with its cards already in place. With no player the early
    // return leaves it hidden.
    scroll->SetActive(true);
}

void PanelRequestCard::UpdateTimeLine() {
    if (!labTimeNextDonation) return;
    // Cleared first, so a missing player or a rarity without a wait shows no text rather than the
    // previous tab's countdown.
    labTimeNextDonation->text("");
    PlayerManager* p = Profile();
    auto* date = p ? WaitDate(*p, cardRarityTap) : nullptr;
    if (!date) return;
    const auto now = Now();
    if (*date > now) {
        labTimeNextDonation->text(
            Text("DonationsNextAvailable") + " " +
            CorvathUtils::FormatTime(std::chrono::duration_cast<TimeSpan>(*date - now)));
    } else {
        labTimeNextDonation->text(Text("ClubCardRequest"));
    }
}

// Moves the open tab's date to the current time. UpdateTimeLine tests for a date later than now,
// so the wait counts as over at once.
void PanelRequestCard::ActivePetitions() {
    PlayerManager* p = Profile();
    if (p) {
        if (auto* date = WaitDate(*p, cardRarityTap)) {
            *date = Now();
            *WaitText(*p, cardRarityTap) = DateText(*date);
            p->SaveUser(true, {WaitField(cardRarityTap)});
        }
    }
    // Drops the selection before the redraw, since the selected card was set up while the wait was
    // still running.
    if (auto* list = static_cast<CardItemContainer*>(cardList.get())) list->cardSelected = nullptr;
    SetDesign();
}

void PanelCancelWaitDonation::ShowCancel(int32_t price, std::chrono::milliseconds remaining, Rarity r) {
    gems = price;
    rarity = r;
    PlayerManager* p = Profile();
    if (labGems) {
        labGems->text(std::to_string(price));
        // The price turns red when the player has too few gems, but the popup still opens; the
        // balance is tested again when the button is pressed.
        labGems->color(p && p->pGems() < price ? engine::Color::FromBytes(230, 40, 40)
                                               : engine::Color::FromBytes(255, 255, 255));
    }
    if (labInfo) {
        std::string text = Text("DonationsCancelWait");
        if (text.empty() || text == "DonationsCancelWait") text = labInfo->text();
        // The first '#' in the text marks where the remaining time goes. A text without one is
        // shown unchanged.
        if (auto at = text.find('#'); at != std::string::npos)
            text.replace(at, 1, CorvathUtils::FormatTime(remaining));
        labInfo->text(text);
    }
    Show(0.0f);
}

void PanelCancelWaitDonation::ButtonCancelWait() {
    PlayerManager* p = Profile();
    if (!p) return;
    if (p->pGems() < gems) {
        if (PanelSocialClub::hooks.notice) PanelSocialClub::hooks.notice("ShopNoGems");
        return;
    }
    // A cost is a negative amount, so a price of 12 is applied as -12.
    GoodsTransaction pay;
    pay.reason = "end card request wait";
    pay.gems = -gems;
    pay.saveNow = true;
    // The wait ends only if the payment was applied. On a refusal the popup stays open and the
    // player sees the same notice as for too few gems.
    if (p->Apply(pay) != GoodsResult::Applied) {
        if (PanelSocialClub::hooks.notice) PanelSocialClub::hooks.notice("ShopNoGems");
        return;
    }
    Hide(false, 0.0f);
    // The record's text is the rarity as a decimal number, and its role is the one the player
    // holds at this moment.
    const ChatMessage::ChatMessageText record(Structs::ChatMessageType::CancelDonation, "",
                                              p->currentClubRole(), std::to_string(static_cast<int>(rarity)));
    if (PanelSocialClub::hooks.sendClubRecord)
        PanelSocialClub::hooks.sendClubRecord(p->current_club, record.ToJson(), true);
    if (panelRequestCard) panelRequestCard->ActivePetitions();
}
