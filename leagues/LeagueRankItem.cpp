/*
 * Builds and fills one row of a league table. Build makes the widgets, Setup fills them from a
 * LeaguePosition and keeps a copy of it, and ForcePosition replays that copy with another place.
 * Zones and rewards come from the league the player is in now, not from anything in the row's
 * data, so rows filled earlier keep their old marks until Setup runs again.
 */
#include "leagues/LeagueRankItem.h"

#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/ui/UITable.h"
#include "leagues/LeagueWidgets.h"
#include "leagues/LeaguesManager.h"
#include "social/PlayerImageFB.h"
#include "ui/MenuWidgets.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using engine::GameObject;
using W = MenuWidgets;
using namespace league_ui;

// The number of places in a table, from which the relegation zone is counted back. With
// positionsDown = 10, the places above 50 - 10 = 40 are marked, so 41 to 50; with 0, no place up
// to 50 is.
constexpr int32_t kLeagueSize = 50;

// Null when a manager is absent or the player's league number lies outside the table; Setup covers
// that case with an empty league.
const LeaguesManager::League* CurrentLeague() {
    GameManager* gm = GameManager::Instance();
    const LeaguesManager* leagues = gm ? gm->leaguesManager.get() : nullptr;
    const PlayerManager* player = gm ? gm->playerManager.get() : nullptr;
    return leagues && player ? leagues->GetLeague(player->pLeague()) : nullptr;
}

}  // namespace

LeagueRankItem* LeagueRankItem::Build(GameObject* parent, const std::string& name, int depth) {
    GameObject* go = GameObject::Create(name, parent);
    auto* row = go->AddComponent<LeagueRankItem>();
    row->background =
        W::Sprite(go, "Background", "Ranking1", {0, 0, 0}, kWidth, kHeight - 6, depth, true, "Leagues");
    row->labPosition = W::Label(go, "LabPosition", {-282, 0, 0}, 60, 40, 30, depth + 2);
    // Both marks sit on the same spot, so a league's two zones must not overlap: positionsUp +
    // positionsDown may be at most 50.
    row->upPosition =
        W::Sprite(go, "UpPosition", "UpPosition", {-240, 0, 0}, 22, 22, depth + 2, false, "Leagues")
            ->gameObject();
    row->downPosition =
        W::Sprite(go, "DownPosition", "DownPosition", {-240, 0, 0}, 22, 22, depth + 2, false, "Leagues")
            ->gameObject();
    row->imageFB = W::Sprite(go, "ImageFB", "ImageNoFB", {-190, 0, 0}, 64, 64, depth + 1, false, "Match");
    row->flag = W::Sprite(go, "Flag", "flag (0)", {-140, -20, 0}, 30, 20, depth + 2, false, "Match");
    row->labName = W::Label(go, "LabName", {-30, 0, 0}, 180, 40, 26, depth + 2);
    row->backgroundCups =
        W::Sprite(go, "BackgroundCups", "CupBg", {95, 0, 0}, 80, 56, depth + 1, true, "Leagues");
    row->labGoals = W::Label(go, "LabGoals", {95, 0, 0}, 76, 40, 28, depth + 2);
    // Cards and resources are separate containers under one grid, so Setup can switch either off
    // alone or hide the whole reward by switching off the grid's object.
    GameObject* rewards = GameObject::Create("GridRewards", go);
    rewards->SetLocalPosition({170, 0, 0});
    auto* grid = rewards->AddComponent<engine::UIGrid>();
    grid->cellWidth = 84.0f;
    grid->cellHeight = 60.0f;
    row->gridRewards = grid;
    GameObject* cards = GameObject::Create("ContainerCards", rewards);
    row->cardType =
        W::Sprite(cards, "CardType", "CardCommon", {-22, 0, 0}, 34, 46, depth + 2, false, "Cards");
    row->labCardAmount = W::Label(cards, "LabCardAmount", {18, 0, 0}, 40, 36, 22, depth + 2);
    row->containerCards = cards;
    GameObject* resources = GameObject::Create("ContainerResources", rewards);
    row->resourceType =
        W::Sprite(resources, "ResourceType", "Spr_Coin", {-20, 0, 0}, 30, 30, depth + 2, false, "Shop");
    row->labResourceAmount = W::Label(resources, "LabResourceAmount", {22, 0, 0}, 56, 36, 20, depth + 2);
    row->containerResources = resources;
    return row;
}

void LeagueRankItem::Setup(const LeaguePosition& positionLeague) {
    // Kept for ForcePosition, which needs the player's name, flag and goals again.
    leagePosition = positionLeague;
    const bool own = positionLeague.idplayers == OwnId();
    if (background) background->spriteName(RowBackground(own, positionLeague.position));
    if (backgroundCups) backgroundCups->spriteName(CupBackground(own));
    if (labPosition) labPosition->text(std::to_string(positionLeague.position));
    if (labName) labName->text(positionLeague.nickName);
    if (flag) flag->spriteName(FlagSprite(positionLeague.idflag));
    if (labGoals) labGoals->text(std::to_string(positionLeague.goals));

    // Stands in when there is no current league. Its zones are 0 and its reward list is empty, so
    // places 1 to 50 get no mark and no reward, and the code below needs no null checks. Being
    // static, it outlives the reference bound to it.
    static const LeaguesManager::League kNone;
    const LeaguesManager::League* found = CurrentLeague();
    const LeaguesManager::League& league = found ? *found : kNone;
    SetActive(upPosition.get(), positionLeague.position <= league.positionsUp);
    SetActive(downPosition.get(), positionLeague.position > kLeagueSize - league.positionsDown);

    const int32_t rewards = static_cast<int32_t>(league.listRewards.size());
    engine::GameObject* grid = gridRewards ? gridRewards->gameObject() : nullptr;
    // Guards the index position - 1 below. With three rewards, places 1 to 3 read entries 0 to 2
    // and place 4 hides the grid; place 0 would otherwise turn into a huge unsigned index.
    if (positionLeague.position > rewards || positionLeague.position < 1) {
        SetActive(grid, false);
    } else {
        SetActive(grid, true);
        const LeaguesManager::RewardLeague& reward =
            league.listRewards[static_cast<size_t>(positionLeague.position - 1)];
        SetActive(containerCards.get(), reward.cardAmount > 0);
        if (reward.cardAmount > 0) {
            if (cardType) cardType->spriteName(RaritySprite(static_cast<int32_t>(reward.cardType)));
            if (labCardAmount) labCardAmount->text(std::to_string(reward.cardAmount));
        }
        const bool coins = reward.coins > 0;
        SetActive(containerResources.get(), coins || reward.gems > 0);
        if (coins || reward.gems > 0) {
            if (resourceType) resourceType->spriteName(coins ? "Spr_Coin" : "Spr_Gem");
            if (labResourceAmount)
                labResourceAmount->text(std::to_string(coins ? reward.coins : reward.gems));
        }
        // Runs after both containers have been switched on or off, so the layout works from their
        // final state.
        if (gridRewards) gridRewards->Reposition();
    }

    // Negative ids get the placeholder and are not passed to the picture loader. Other rows ask
    // the loader by idFB, if the row has one.
    if (positionLeague.idplayers < 0) {
        if (imageFB) imageFB->spriteName(PlayerImageFB::kPlaceholder);
    } else if (PlayerImageFB* picture = playerImageFB.get()) {
        picture->GetUpdateImage(positionLeague.idFB);
    }
}

// Works on a copy because Setup overwrites leagePosition. The forced place is therefore stored
// too: after ForcePosition(8) on a row at place 12, leagePosition.position is 8. Setup must have
// run first, or the row shows a default LeaguePosition.
void LeagueRankItem::ForcePosition(int32_t position) {
    LeaguePosition shown = leagePosition;
    shown.position = position;
    Setup(shown);
}
