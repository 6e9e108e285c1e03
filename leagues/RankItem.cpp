/*
 * Makes and fills one row of a cup ranking. Build creates the widgets once, and Setup can then be
 * called again and again to show another entry in the same row. Setup also keeps the entry's id,
 * which a later click uses to open the profile.
 */
#include "leagues/RankItem.h"

#include "engine/ui/UIButton.h"
#include "leagues/LeagueWidgets.h"
#include "social/CrestCustomizer.h"
#include "social/PlayerImageFB.h"
#include "ui/MenuWidgets.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using engine::GameObject;
using W = MenuWidgets;
using namespace league_ui;

}  // namespace

RankItem* RankItem::Build(GameObject* parent, const std::string& name, int depth, bool withPlayerData) {
    GameObject* go = GameObject::Create(name, parent);
    auto* row = go->AddComponent<RankItem>();
    UISpriteMOD* back =
        W::Sprite(go, "Background", "Ranking1", {0, 0, 0}, kWidth, kHeight - 6, depth, true, "Leagues");
    row->background = back;
    row->labPosition = W::Label(go, "LabPosition", {-280, 0, 0}, 70, 40, 30, depth + 2);
    row->imageFB = W::Sprite(go, "ImageFB", "ImageNoFB", {-200, 0, 0}, 64, 64, depth + 1, false, "Match");
    row->flag = W::Sprite(go, "Flag", "flag (0)", {-150, -20, 0}, 30, 20, depth + 2, false, "Match");
    GameObject* crestGo = GameObject::Create("Crest", go);
    crestGo->SetLocalPosition({-110, 0, 0});
    // The crest's layers hang under an object of their own, so the whole crest is placed by moving
    // that object.
    auto* crest = crestGo->AddComponent<CrestCustomizer>();
    crest->back =
        W::Sprite(crestGo, "Back", "CrestSample", {0, 0, 0}, 44, 50, depth + 2, false, "Collection");
    row->crestCustom = crest;
    row->labName = W::Label(go, "LabName", {30, 0, 0}, 220, 40, 26, depth + 2);
    row->backgroundCups =
        W::Sprite(go, "BackgroundCups", "CupBg", {230, 0, 0}, 130, 56, depth + 1, true, "Leagues");
    W::Sprite(go, "Cup", "Spr_Cup", {190, 0, 0}, 34, 34, depth + 2, false, "Leagues");
    row->labCups = W::Label(go, "LabCups", {245, 0, 0}, 90, 40, 28, depth + 2);
    // Only player rows get the profile component and the click handler; club rows do not react to
    // a click.
    if (withPlayerData) {
        row->playerData = go->AddComponent<PlayerManagerFacebook>();
        W::Button(back)->onClick.Add(row, &RankItem::OnClick);
    }
    return row;
}

void RankItem::Setup(const PlayerBasicInfo& rank, int32_t checkID) {
    idPlayer_ = rank.idPlayer;
    // The own entry is marked by its backgrounds alone; its texts are filled like those of any
    // other row.
    const bool own = checkID == rank.idPlayer;
    if (background) background->spriteName(RowBackground(own, rank.position));
    if (backgroundCups) backgroundCups->spriteName(CupBackground(own));
    if (labPosition) labPosition->text(std::to_string(rank.position));
    if (CrestCustomizer* crest = crestCustom.get()) {
        crest->Setup(rank.idClub, rank.idShape, rank.idColorShape, rank.idColorShape, rank.idPattern,
                     rank.idColorPattern, rank.idForeground, nullptr);
    }
    if (labName) labName->text(rank.playerName);
    if (labCups) labCups->text(std::to_string(rank.cups));
    if (flag) flag->spriteName(FlagSprite(rank.idFlag));
    if (PlayerImageFB* picture = playerImageFB.get()) picture->GetUpdateImage(rank.idFacebook);
}

// The id is the one from the latest Setup, so a reused row opens the profile of the entry it shows
// now.
void RankItem::OnClick() {
    if (PlayerManagerFacebook* profile = playerData.get()) profile->ShowProfile(idPlayer_, false);
}
