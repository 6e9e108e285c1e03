/*
 * Builds the widget tree of a search-result row and fills it from a club record. RegisterTemplate
 * has to run before a row is made from the template path; BuildRow then wires the child widgets
 * into the row's fields. Setup copies the record into the row, and OnClick and ActiveRequest work
 * on that copy.
 */
#include "social/ClubItem.h"

#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "social/ClubTexts.h"
#include "social/CrestCustomizer.h"
#include "social/PanelClubInfo.h"
#include "social/PanelSocial.h"
#include "ui/MenuWidgets.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

void BuildRow(engine::GameObject& root) {
    using W = MenuWidgets;
    auto* row = root.AddComponent<ClubItem>();
    UISpriteMOD* back = W::Sprite(&root, "Background", "ClubField", {0, 0, 0}, ClubItem::kWidth,
                                  ClubItem::kHeight - 8, 2, true, "Club");
    W::Button(back)->onClick.Add(row, "open", [row] { row->OnClick(); });
    engine::GameObject* crestGo = engine::GameObject::Create("Crest", &root);
    crestGo->SetLocalPosition({-250.0f, 0.0f, 0.0f});
    auto* crest = crestGo->AddComponent<CrestCustomizer>();
    crest->back = W::Sprite(crestGo, "Back", "CrestSample", {0, 0, 0}, 76, 88, 3, false, "Collection");
    row->crestCustom = crest;
    UILabelMOD* name =
        W::Label(&root, "LabName", {-20.0f, 18.0f, 0.0f}, 360, 44, 32, 3, {}, TextTypes::TEXT_TYPES::Header3);
    name->alignment(engine::UILabel::Alignment::Left);
    // Club names are free text, so markup in them is shown as typed.
    name->supportEncoding(false);
    row->labName = name;
    UILabelMOD* members = W::Label(&root, "LabMembers", {-20.0f, -22.0f, 0.0f}, 360, 34, 24, 3);
    members->alignment(engine::UILabel::Alignment::Left);
    row->labMembers = members;
    W::Sprite(&root, "IconCups", "Spr_Icon_Ranking", {190.0f, 0.0f, 0.0f}, 40, 40, 3, false, "Club");
    UILabelMOD* cups = W::Label(&root, "LabCups", {255.0f, 0.0f, 0.0f}, 100, 40, 28, 3);
    row->labCups = cups;
    row->labFriendInClub = W::Label(&root, "LabFriendInClub", {190.0f, -36.0f, 0.0f}, 200, 30, 20, 3);
}

}  // namespace

void ClubItem::RegisterTemplate() {
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &BuildRow);
}

void ClubItem::Setup(const Club& shown) {
    club = shown;
    // The one colour id is passed twice: it picks the gradient's top from one table and its bottom
    // from another. The null panel makes the crest look for the nearest panel among its parents.
    if (crestCustom)
        crestCustom->Setup(club.idclubs, club.idShape, club.idColorShape, club.idColorShape, club.idPattern,
                           club.idColorPattern, club.idForeground, nullptr);
    if (labName) labName->text(club.name);
    if (labMembers) labMembers->text(club_texts::Members(club.members));
    if (labCups) labCups->text(std::to_string(club.totalCups));
    if (labFriendInClub) labFriendInClub->gameObject()->SetActive(false);
    // Subtracting from 10,000,000 turns "most cups" into "first by name": 1500 cups give
    // "ClubItem0009998500", 200 cups "ClubItem0009999800". The fixed ten digits make text order
    // equal number order, for totals up to 10,000,000. Clubs with equal totals share a name.
    gameObject()->SetName("ClubItem" + club_texts::Digits(10'000'000 - club.totalCups, 10));
}

void ClubItem::OnClick() {
    PanelSocial* social = PanelSocial::Instance();
    if (social && social->panelClubInfo) social->panelClubInfo->Setup(club, this);
}

void ClubItem::ActiveRequest() {
    // Changes only this row's copy and sends nothing; the next Setup overwrites it.
    club.sendRequest = true;
}
