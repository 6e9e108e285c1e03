/*
 * Builds one entry of the league list and fills it from the league table. Build creates the
 * widgets with stand-by sprites, and Setup then replaces them for one league number. Setup reads
 * the managers afresh on each call, so it has to run again when the table or the player's league
 * changes.
 */
#include "leagues/LeagueItem.h"

#include "core/CorvathUtils.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "leagues/LeagueWidgets.h"
#include "leagues/LeaguesManager.h"
#include "ui/MenuWidgets.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using engine::GameObject;
using W = MenuWidgets;
using namespace league_ui;

}  // namespace

// The layers run from depth to depth + 3: plain background, own-league background, contents,
// arrow. The own-league background has the same size and place as the plain one and covers it when
// active. The arrow sits at kHeight / 2 = 75, on the entry's upper edge.
LeagueItem* LeagueItem::Build(GameObject* parent, const std::string& name, int depth) {
    GameObject* go = GameObject::Create(name, parent);
    auto* item = go->AddComponent<LeagueItem>();
    W::Sprite(go, "Background", "Ranking1", {0, 0, 0}, kWidth, kHeight - 16, depth, true, "Leagues");
    item->currentBackground = W::Sprite(go, "CurrentBackground", "RankingYou", {0, 0, 0}, kWidth,
                                        kHeight - 16, depth + 1, true, "Leagues")
                                  ->gameObject();
    item->iconLeague =
        W::Sprite(go, "IconLeague", "League00", {-220, 0, 0}, 100, 100, depth + 2, false, "Leagues");
    item->labName = W::Label(go, "LabName", {-40, 20, 0}, 240, 44, 32, depth + 2);
    item->iconPrize =
        W::Sprite(go, "IconPrize", "Spr_Coin", {-110, -30, 0}, 34, 34, depth + 2, false, "Shop");
    item->labPrize = W::Label(go, "LabPrize", {-40, -30, 0}, 110, 36, 26, depth + 2);
    item->iconCards =
        W::Sprite(go, "IconCards", "CardCommon", {90, -30, 0}, 30, 42, depth + 2, false, "Cards");
    item->labCards = W::Label(go, "LabCards", {140, -30, 0}, 60, 36, 26, depth + 2);
    item->arrow =
        W::Sprite(go, "Arrow", "UpPosition", {0, kHeight / 2, 0}, 30, 24, depth + 3, false, "Leagues")
            ->gameObject();
    return item;
}

void LeagueItem::Setup(int32_t idLeague) {
    GameManager* gm = GameManager::Instance();
    const LeaguesManager* leagues = gm ? gm->leaguesManager.get() : nullptr;
    const PlayerManager* player = gm ? gm->playerManager.get() : nullptr;
    if (iconLeague) iconLeague->spriteName("League" + CorvathUtils::TwoDigits(idLeague));
    if (labName) labName->text(Text("LeagueName" + CorvathUtils::TwoDigits(idLeague)));
    const LeaguesManager::League* league = leagues ? leagues->GetLeague(idLeague) : nullptr;
    if (league && !league->listRewards.empty()) {
        const LeaguesManager::RewardLeague& first = league->listRewards.front();
        // Coins take precedence, since there is one label and one icon for both: a reward of 100
        // coins and 5 gems shows 100 with the coin icon.
        if (first.coins > 0) {
            if (labPrize) labPrize->text(std::to_string(first.coins));
            if (iconPrize) iconPrize->spriteName("Spr_Coin");
        } else if (first.gems > 0) {
            if (labPrize) labPrize->text(std::to_string(first.gems));
            if (iconPrize) iconPrize->spriteName("Spr_Gem");
        }
        if (iconCards) iconCards->spriteName(RaritySprite(static_cast<int32_t>(first.cardType)));
        if (labCards) labCards->text(std::to_string(first.cardAmount));
    }
    // The count is signed so that an absent or empty table gives 0 - 1 = -1, which hides the arrow
    // for ids from 0 up; an unsigned size would wrap round. With 10 leagues, ids 0 to 8 show the
    // arrow and 9, the last, does not.
    const int32_t count = leagues ? static_cast<int32_t>(leagues->leagues.size()) : 0;
    SetActive(arrow.get(), idLeague < count - 1);
    SetActive(currentBackground.get(), player && idLeague == player->pLeague());
}
