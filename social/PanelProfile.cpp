/*
 * Writes one player's record into the labels, sprites and deck preview of a profile panel, then
 * keeps the nickname and flag in step with that record. Setup stores the record, fills the widgets
 * in one pass, registers the back key and shows the panel; OnClose undoes the last two. The
 * currency event, subscribed between OnEnable and OnDisable, reads the stored record, so it has no
 * effect until Setup has run.
 */
#include "social/PanelProfile.h"

#include <algorithm>
#include <cstdio>

#include "cards/CardItem.h"
#include "core/CorvathUtils.h"
#include "core/EasyLocalizationDataBase.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/PlayerManagerBase.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "leagues/StadiumIcon.h"
#include "social/PlayerImageFB.h"
#include "ui/AndroidBack.h"

namespace {

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label) label->text(text);
}

// Rounds to a whole number for display, so 12.7 reads "13".
std::string Whole(float value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.0f", static_cast<double>(value));
    return text;
}

// Small shares its result with values outside the enum, so the text key built from it is complete
// in each case.
const char* CapSizeName(Structs::CapSize size) {
    switch (size) {
        case Structs::CapSize::Medium:
            return "Medium";
        case Structs::CapSize::Big:
            return "Big";
        case Structs::CapSize::Small:
            break;
    }
    return "Small";
}

// "Character07Name" or "Spell03Name" for a card id.
std::string CardNameKey(const GameInfoManager* data, int32_t idCard, bool byType) {
    // The id is used as an index into listCards. A negative id, one past the end or missing game
    // data gives an empty key instead of a read outside the table.
    if (!data || idCard < 0 || static_cast<size_t>(idCard) >= data->listCards.size()) return {};
    const auto& card = data->listCards[static_cast<size_t>(idCard)];
    const bool character = !byType || card.cardType == Structs::CardType::Character;
    return std::string(character ? "Character" : "Spell") + CorvathUtils::TwoDigits(card.idType) + "Name";
}

}  // namespace

// Pads but never cuts: 3 gives "03", 12 gives "12" and 123 gives "123".
std::string PanelProfile::TwoDigits(int32_t n) {
    char text[16];
    std::snprintf(text, sizeof(text), "%02d", n);
    return text;
}

void PanelProfile::Setup(PlayerManagerBase& player) {
    playerData = &player;
    SetText(labPlayer, player.nickname);
    if (flag) flag->spriteName("flag (" + std::to_string(player.idflag) + ")");
    SetText(labNumCups, std::to_string(player.cups));
    SetText(labID, "ID: #" + player.guid);
    SetText(labStadium, EasyLocalizationDataBase::Text("Estadio" + TwoDigits(player.stadium)));
    if (stadiumBadge) stadiumBadge->ChangeStadium(player.stadium, player.current_division);
    if (playerImageFB) playerImageFB->GetUpdateImage(player.facebookaccount);
    SetText(labLevel, std::to_string(player.level));
    CorvathUtils::SetupProfile(player.current_league, profileBack.get(), profileOver.get(), 0.5f, 0.025f);
    const GameInfoManager* data = GameInfoManager::Instance();
    if (data && !data->listCardCharacters.empty()) {
        // Works on a copy, because the progress calculation gets this object to adjust for the
        // level and the shared table must keep its base values.
        GameInfoManager::CardCharacterStats cap = data->listCardCharacters[0];
        (void)player.cardsManager.CalculateCharacterProgress(0, player.level, cap);
        SetText(labStamina, Whole(cap.stamina));
        SetText(labPower, Whole(cap.force));
        SetText(labTackle, Whole(cap.hitPlayer));
        SetText(labShot, Whole(cap.shotBall));
        SetText(labResistance, Whole(cap.resistencePlayer));
        SetText(labSize,
                EasyLocalizationDataBase::Text(std::string("InventaryCapSize") + CapSizeName(cap.capSize)));
    }
    SetText(labWins, std::to_string(player.stats_matchs_wins));
    // The goals scored, though the label is named for wins by three goals.
    SetText(labWins3Goals, std::to_string(player.stats_goal_favor));
    SetText(labMaxCups, std::to_string(player.max_cups));
    // One table entry is left out of the total, so 91 entries read as 90. An empty table gives 0
    // rather than -1.
    const int32_t cardsInGame =
        data && !data->listCards.empty() ? static_cast<int32_t>(data->listCards.size()) - 1 : 0;
    SetText(labFounded, std::to_string(player.pCards_founded()) + " / " + std::to_string(cardsInGame));
    SetText(labCardGoals, EasyLocalizationDataBase::Text(
                              CardNameKey(data, player.cardsManager.GetCardWithMoreGoals(), false)));
    SetText(labCardUsed,
            EasyLocalizationDataBase::Text(CardNameKey(data, player.cardsManager.GetCardMoreUsed(), true)));
    // The selected deck, each card at the shown player's own level of it.
    const size_t deck = static_cast<size_t>(std::max(0, player.deckselected));
    for (size_t i = 0; i < listCardsDeck.size(); ++i) {
        CardItem* item = listCardsDeck[i].get();
        if (!item) continue;
        // Both the deck index and the card index are checked, so a short or missing deck hides the
        // spare slots instead of reading past the lists.
        const bool has =
            deck < player.listCardsSlots.size() && i < player.listCardsSlots[deck].listCards.size();
        item->gameObject()->SetActive(has);
        if (has)
            item->Setup(player.cardsManager.GetCardPlayer(player.listCardsSlots[deck].listCards[i]),
                        Structs::CardUIType::Profile);
    }
    char average[32];
    std::snprintf(average, sizeof(average), "%.1f", static_cast<double>(player.GetAverageCardDeck()));
    SetText(labAverageCost, EasyLocalizationDataBase::Text("InventaryAverageCost") + " " + average);
    // Registered with the same object and method that OnClose removes; the two must stay matched
    // or the back key keeps a stale action.
    if (AndroidBack* back = AndroidBack::Instance()) back->AddAction(this, &PanelProfile::OnClose);
    Show(0.0f);
}

void PanelProfile::OnClose() {
    if (AndroidBack* back = AndroidBack::Instance()) back->RemoveAction(this, &PanelProfile::OnClose);
    Hide();
}

void PanelProfile::OnEnable() {
    EventsManager::OnChangePlayerCurrencies.Add(this, &PanelProfile::OnChangePlayerCurrencies);
}

void PanelProfile::OnDisable() {
    EventsManager::OnChangePlayerCurrencies.Remove(this, &PanelProfile::OnChangePlayerCurrencies);
}

// Refreshes just the nickname and flag. Cups, level, statistics and deck keep the values they had
// at the last Setup.
void PanelProfile::OnChangePlayerCurrencies() {
    PlayerManagerBase* shown = playerData.get();
    if (!shown) return;
    SetText(labPlayer, shown->nickname);
    if (flag) flag->spriteName("flag (" + std::to_string(shown->idflag) + ")");
}
