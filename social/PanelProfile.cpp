#include "social/PanelProfile.h"

#include <cstdio>

#include "core/EasyLocalizationDataBase.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/PlayerManagerBase.h"
#include "engine/ui/UILabel.h"
#include "ui/AndroidBack.h"

namespace {

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label) label->text(text);
}

}  // namespace

std::string PanelProfile::TwoDigits(int32_t n) {
    char text[16];
    std::snprintf(text, sizeof(text), "%02d", n);
    return text;
}

void PanelProfile::Setup(PlayerManagerBase& player) {
    playerData = &player;
    SetText(labPlayer, player.nickname);
    SetText(labNumCups, std::to_string(player.cups));
    SetText(labID, "ID: #" + player.guid);
    SetText(labStadium, EasyLocalizationDataBase::Text("Estadio" + TwoDigits(player.stadium)));
    SetText(labLevel, std::to_string(player.level));
    SetText(labWins, std::to_string(player.stats_matchs_wins));
    // The goals scored, though the label is named for wins by three goals.
    SetText(labWins3Goals, std::to_string(player.stats_goal_favor));
    SetText(labMaxCups, std::to_string(player.max_cups));
    const GameInfoManager* data = GameInfoManager::Instance();
    const int32_t cardsInGame =
        data && !data->listCards.empty() ? static_cast<int32_t>(data->listCards.size()) - 1 : 0;
    SetText(labFounded, std::to_string(player.pCards_founded()) + " / " + std::to_string(cardsInGame));
    char average[32];
    std::snprintf(average, sizeof(average), "%.1f", static_cast<double>(player.GetAverageCardDeck()));
    SetText(labAverageCost, EasyLocalizationDataBase::Text("InventaryAverageCost") + " " + average);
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

void PanelProfile::OnChangePlayerCurrencies() {
    if (PlayerManagerBase* shown = playerData.get()) SetText(labPlayer, shown->nickname);
}
