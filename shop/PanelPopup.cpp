#include "shop/PanelPopup.h"

#include "core/GameManager.h"
#include "match/GameDirector.h"

void PanelPopup::ShowEvolveChestEndMatch(std::function<void()> /*videoReward*/, std::function<void()> close) {
    NotShown(close);
}

void PanelPopup::ShowGoalChest(std::function<void()> /*videoReward*/, std::function<void()> close) {
    NotShown(close);
}

void PanelPopup::NotShown(const std::function<void()>& close) {
    if (close) close();
    GameManager* gm = GameManager::Instance();
    if (gm && gm->gameDirector) gm->gameDirector->scheduledPopUp = true;
}
