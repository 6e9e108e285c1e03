/*
 * Builds the club search tab, keeps the filter values and turns them into one search request, then
 * lists the clubs handed back as rows. Build creates the widgets hidden, and Show calls Setup,
 * which puts the filters at their starting values and closes the advanced part. The filter buttons
 * change plain fields, which CheckButtons copies to the labels; SearchClubs reads those same
 * fields. The answer comes in separately through ShowClubs. OpenCloseAdvanced animates one clip
 * region that both reveals the filters and pushes the result list down, so the two move together.
 */
#include "social/PanelSocialSearch.h"

#include "core/EasyLocalizationDataBase.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "social/ClubItem.h"
#include "social/ClubTexts.h"
#include "social/ClubWidgets.h"
#include "social/PanelCountryClub.h"
#include "social/PanelSocial.h"
#include "ui/MenuWidgets.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using W = MenuWidgets;
constexpr const char* kAtlas = "Club";
constexpr const char* kGrey = "Spr_ButtonGreySmall";
constexpr const char* kBlue = "Spr_ButtonBlueSmall";
// The id shared by the opening and closing animation, so that a new one can kill the one still
// running.
constexpr const char* kTween = "SearchAdvanced";
// Top of the advanced filters and of the result list, and the list's bottom.
constexpr float kAdvancedTop = 150.0f;
// With the list's top 30 under kAdvancedTop, at 120, this gives a list height of 120 + 570 = 690.
constexpr float kListBottom = -570.0f;

// Null while there is no game manager, so callers keep a fallback for each value they read from
// it.
PlayerManager* Profile() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

void SetSprite(const engine::Ref<engine::UISprite>& sprite, const char* name) {
    if (sprite) sprite->spriteName(name);
}

// A caption on the left, a lower and an upper button around the value.
struct Stepper {
    UISpriteMOD* prior;
    UISpriteMOD* next;
    engine::UILabel* value;
};
// The value sits at x 160, midway between the buttons at 70 and 250. Its label starts without text
// and is filled by CheckButtons; the click handlers are added by Build, since each stepper changes
// a different field.
Stepper MakeStepper(engine::GameObject* parent, const char* name, const char* key, float y) {
    W::Label(parent, std::string(name) + "Caption", {-170.0f, y, 0.0f}, 280, 44, 26, 4, key)
        ->alignment(engine::UILabel::Alignment::Left);
    UISpriteMOD* prior = W::Sprite(parent, std::string("ButtonPrior") + name, kBlue, {70.0f, y, 0.0f}, 60, 46,
                                   4, true, kAtlas);
    W::Sprite(prior->gameObject(), "Arrow", "ArrowLeft", {0, 0, 0}, 24, 24, 5, false, kAtlas);
    UISpriteMOD* next = W::Sprite(parent, std::string("ButtonNext") + name, kBlue, {250.0f, y, 0.0f}, 60, 46,
                                  4, true, kAtlas);
    W::Sprite(next->gameObject(), "Arrow", "ArrowRight", {0, 0, 0}, 24, 24, 5, false, kAtlas);
    engine::UILabel* value = W::Label(parent, std::string("Lab") + name, {160.0f, y, 0.0f}, 110, 44, 30, 4);
    return {prior, next, value};
}

}  // namespace

// The default looks the call object up on each search rather than once at start-up, when it may
// not exist yet. Without one the request is dropped silently.
std::function<void(const RequestSearchClub&)> PanelSocialSearch::sendSearch = [](const RequestSearchClub& r) {
    if (ClubCalls* calls = ClubCalls::Instance()) calls->SearchClubs(r);
};

// The widgets get their positions and handlers here but no filter values; those come with Setup.
// The click handlers hold the bare tab pointer, which relies on the buttons being children of the
// tab's own object.
PanelSocialSearch* PanelSocialSearch::Build(engine::GameObject* parent, int depth) {
    // ShowClubs instantiates its rows by template path, so the template has to be registered
    // before the first answer.
    ClubItem::RegisterTemplate();
    engine::UIPanel* view = W::Panel(parent, "PanelSocialSearch", depth);
    engine::GameObject* root = view->gameObject();
    auto* tab = root->AddComponent<PanelSocialSearch>();
    tab->panel = view;
    tab->DesactiveWhenHide = true;

    tab->inputSearch = club_widgets::Input(root, "InputSearch", {-85.0f, 250.0f, 0.0f}, 440, 70, 30);
    UISpriteMOD* clear = W::Sprite(root, "ButtonClearName", "Spr_ButtonClose", {115.0f, 250.0f, 0.0f}, 46, 46,
                                   5, false, kAtlas);
    W::Button(clear)->onClick.Add(tab, "clear", [tab] { tab->ClearName(); });
    UISpriteMOD* go = W::Sprite(root, "ButtonSearch", "Spr_ButtonGreenSmall", {240.0f, 250.0f, 0.0f}, 180, 70,
                                4, true, kAtlas);
    W::Label(go->gameObject(), "Label", {0, 0, 0}, 160, 56, 28, 5, "ClubSearchButton",
             TextTypes::TEXT_TYPES::ButtonGreen);
    W::Button(go)->onClick.Add(tab, "search", [tab] { tab->SearchClubs(); });

    UISpriteMOD* opener =
        W::Sprite(root, "ButtonOpenAdvanced", "ClubField", {0.0f, 180.0f, 0.0f}, 640, 52, 3, true, kAtlas);
    W::Button(opener)->onClick.Add(tab, "advanced", [tab] { tab->OpenCloseAdvanced(false); });
    tab->buttonOpenAdvanced = opener;
    tab->labOpenAdvanced = W::Label(opener->gameObject(), "LabOpenAdvanced", {-20.0f, 0.0f, 0.0f}, 400, 44,
                                    28, 4, "ClubSearchAdvanced");
    tab->spriteOpenAdv = W::Sprite(opener->gameObject(), "SpriteOpenAdv", "ArrowAdvanced",
                                   {270.0f, 0.0f, 0.0f}, 28, 28, 4, false, kAtlas);

    // The advanced filters, shown through a clip region that opens downwards from under the opener.
    engine::UIPanel* advanced = W::Panel(root, "PanelAdvanced", depth + 1);
    // The filters don't move when they open. They are laid out once at full size, and the clip
    // region decides how much of them is seen.
    advanced->clipping(engine::UIPanel::Clipping::SoftClip);
    advanced->clipSoftness({0.0f, 4.0f});
    engine::GameObject* adv = advanced->gameObject();
    // The panel's origin is the middle of the open area: 150 - 270 / 2 = 15, so the open filters
    // reach from 150 down to -120.
    adv->SetLocalPosition({0.0f, kAdvancedTop - tab->closedSize / 2.0f, 0.0f});
    W::Sprite(adv, "Back", "ClubField", {0, 0, 0}, 640, tab->closedSize - 6, 1, true, kAtlas);
    // Rows are placed down from the top edge, 49 apart. With closedSize 270, half is 135 and the
    // rows lie at 97, 48, -1, -50 and -99, so a further row needs a larger closedSize and an
    // openCenter of half that.
    const float half = tab->closedSize / 2.0f;
    UISpriteMOD* where =
        W::Sprite(adv, "ButtonUbication", kBlue, {160.0f, half - 38.0f, 0.0f}, 290, 46, 4, true, kAtlas);
    W::Button(where)->onClick.Add(tab, "where", [tab] { tab->ChangeUbication(); });
    W::Label(adv, "LabUbicationCaption", {-170.0f, half - 38.0f, 0.0f}, 280, 44, 26, 4, "ClubInfoLocation")
        ->alignment(engine::UILabel::Alignment::Left);
    tab->labUbication = W::Label(where->gameObject(), "LabUbication", {0, 0, 0}, 270, 44, 26, 5);
    Stepper from = MakeStepper(adv, "FromMembers", "ClubSearchFromMembers", half - 87.0f);
    Stepper until = MakeStepper(adv, "UntilMembers", "ClubSearchUntilMembers", half - 136.0f);
    Stepper cups = MakeStepper(adv, "MinCups", "ClubInfoMinCups", half - 185.0f);
    tab->buttonPriorFromMembers = from.prior;
    tab->buttonNextFromMembers = from.next;
    tab->labFromMembers = from.value;
    tab->buttonPriorUntilMembers = until.prior;
    tab->buttonNextUntilMembers = until.next;
    tab->labUntilMembers = until.value;
    tab->buttonPriorMinCups = cups.prior;
    tab->buttonNextMinCups = cups.next;
    tab->labMinCups = cups.value;
    W::Button(from.prior)->onClick.Add(tab, "p1", [tab] { tab->PriorFromMember(); });
    W::Button(from.next)->onClick.Add(tab, "n1", [tab] { tab->NextFromMember(); });
    W::Button(until.prior)->onClick.Add(tab, "p2", [tab] { tab->PriorUntilMember(); });
    W::Button(until.next)->onClick.Add(tab, "n2", [tab] { tab->NextUntilMember(); });
    W::Button(cups.prior)->onClick.Add(tab, "p3", [tab] { tab->PriorCupsMin(); });
    W::Button(cups.next)->onClick.Add(tab, "n3", [tab] { tab->NextCupsMin(); });
    UISpriteMOD* join =
        W::Sprite(adv, "ButtonCanJoin", kBlue, {160.0f, half - 234.0f, 0.0f}, 290, 44, 4, true, kAtlas);
    W::Button(join)->onClick.Add(tab, "canjoin", [tab] { tab->ChangeCanJoin(); });
    W::Label(adv, "LabCanJoinCaption", {-170.0f, half - 234.0f, 0.0f}, 280, 44, 26, 4, "ClubSearchCanJoin")
        ->alignment(engine::UILabel::Alignment::Left);
    tab->labCanJoin = W::Label(join->gameObject(), "LabCanJoin", {0, 0, 0}, 270, 40, 26, 5);
    tab->panelAdvanced = advanced;

    // The results, below the advanced filters.
    club_widgets::List list =
        club_widgets::VerticalList(root, "Clubs", depth, kAdvancedTop - 30.0f, 640,
                                   kAdvancedTop - 30.0f - kListBottom, ClubItem::kWidth, ClubItem::kHeight);
    tab->scrollClubs = list.scroll;
    tab->gridClubs = list.grid;

    // Over everything of the tab, the advanced filters too.
    engine::GameObject* cover = W::Panel(root, "ContainerUnlock", depth + 2)->gameObject();
    // The collider catches taps meant for the widgets below. At 880 high around -140 the cover
    // spans 300 to -580, from above the name field to below the list's bottom at -570.
    W::Sprite(cover, "Back", "ClubCover", {0.0f, -140.0f, 0.0f}, 690, 880, 20, true, kAtlas)
        ->gameObject()
        ->AddComponent<engine::UIBoxCollider>();
    W::Label(cover, "Label", {0.0f, -60.0f, 0.0f}, 560, 120, 36, 21, "ClubUnlockLevel");
    tab->containerUnlock = cover;
    root->SetActive(false);
    return tab;
}

// The reset runs on every show, so a typed name and old results don't survive leaving the tab and
// coming back.
void PanelSocialSearch::Show(float delay) {
    PanelTransitions::Show(delay);
    Setup();
}

void PanelSocialSearch::Setup() {
    if (inputSearch) inputSearch->value("");
    fromMembers = 1;
    untilMembers = ClubManager::kMaxMembers;
    minCups = 0;
    ChangeLocationText(-1);
    CheckButtons();
    // OpenCloseAdvanced toggles, so the flag is set to open first for the call to end closed,
    // whatever state the tab was left in. The forced call skips the animation.
    isOpenAdvanced = true;
    OpenCloseAdvanced(true);
    PlayerManager* me = Profile();
    // The cover is up only at level 1. Without a player record it stays down.
    if (containerUnlock) containerUnlock->SetActive(me && me->level == 1);
    ClearSearch();
}

void PanelSocialSearch::SearchClubs() {
    // Old rows go before the request is sent, so the list is empty while the answer is awaited.
    ClearSearch();
    PlayerManager* me = Profile();
    RequestSearchClub request;
    request.idPlayer = me ? me->idplayers : 0;
    request.clubName = inputSearch ? inputSearch->value() : "";
    // Filters the player can't see must not narrow the search, so with the advanced part closed
    // these fields keep the request's own defaults. The name is sent either way, even when empty.
    if (isOpenAdvanced) {
        request.idubication = idUbication;
        request.fromMembers = fromMembers;
        request.untilMembers = untilMembers;
        request.minCups = minCups;
        request.canJoin = canJoin;
    }
    // Without a player record the request still goes out, with player id 0, 0 cups and club -1.
    request.myCups = me ? me->cups : 0;
    request.myClub = me ? me->current_club : -1;
    if (sendSearch) sendSearch(request);
}

void PanelSocialSearch::ShowClubs(const std::vector<Club>& clubs) {
    // The answer is kept even when there is no grid to show it in.
    search.search = clubs;
    engine::GameObject* grid = gridClubs ? gridClubs->gameObject() : nullptr;
    if (!grid) return;
    // Rows keep the order of the answer; nothing is sorted here. They are added to whatever the
    // grid holds, which SearchClubs has emptied beforehand.
    for (const Club& club : search.search) {
        engine::GameObject* row = engine::Resources::Instantiate(ClubItem::kTemplatePath, grid);
        if (ClubItem* item = row ? row->GetComponent<ClubItem>() : nullptr) item->Setup(club);
    }
    // One layout after the loop places all the rows; the scroll reset comes after it because it
    // depends on where they ended up.
    gridClubs->Reposition();
    if (scrollClubs) scrollClubs->ResetPosition();
}

void PanelSocialSearch::ClearSearch() {
    if (!gridClubs) return;
    for (engine::GameObject* child : gridClubs->gameObject()->children()) {
        // Hiding the row first takes it off the screen at once, whenever the destroy itself is
        // carried out.
        child->SetActive(false);
        engine::GameObject::Destroy(child);
    }
}

void PanelSocialSearch::ClearName() {
    if (inputSearch) inputSearch->value("");
}

// Only opens the country panel of the social page. The filter itself changes in
// ChangeLocationText, which keeps idUbication and its label in step.
void PanelSocialSearch::ChangeUbication() {
    PanelSocial* social = PanelSocial::Instance();
    if (social && social->panelCountryClub) social->panelCountryClub->Setup(true);
}

// An id of -1 stands for any location and has its own text; other ids get their text key from
// LocationKey.
void PanelSocialSearch::ChangeLocationText(int32_t id) {
    idUbication = id;
    if (labUbication)
        labUbication->text(
            EasyLocalizationDataBase::Text(id == -1 ? "ClubSearchAny" : club_texts::LocationKey(id)));
}

void PanelSocialSearch::PriorFromMember() {
    if (fromMembers > 1) --fromMembers;
    CheckButtons();
}

void PanelSocialSearch::NextFromMember() {
    if (fromMembers < ClubManager::kMaxMembers) ++fromMembers;
    CheckButtons();
}

void PanelSocialSearch::PriorUntilMember() {
    if (untilMembers > 1) --untilMembers;
    CheckButtons();
}

void PanelSocialSearch::NextUntilMember() {
    if (untilMembers < ClubManager::kMaxMembers) ++untilMembers;
    CheckButtons();
}

// minCups starts at 0 and moves in steps of rangeCups, so it lands on 0 exactly and doesn't go
// below it.
void PanelSocialSearch::PriorCupsMin() {
    if (minCups > 0) minCups -= rangeCups;
    CheckButtons();
}

void PanelSocialSearch::NextCupsMin() {
    // The test is made before adding, so the top value is one step past the limit's last multiple:
    // 999,900 still goes up to 1,000,000, and there it stops.
    if (minCups <= kMaxCupsStep) minCups += rangeCups;
    CheckButtons();
}

void PanelSocialSearch::ChangeCanJoin() {
    canJoin = !canJoin;
    CheckButtons();
}

// Called after each change of a stepper or the join switch. Grey is only a look: the buttons stay
// clickable, and the limits are kept by the step methods. The equality tests are enough because
// those methods stop exactly at 1 and kMaxMembers.
void PanelSocialSearch::CheckButtons() {
    if (labFromMembers) labFromMembers->text(std::to_string(fromMembers));
    if (labUntilMembers) labUntilMembers->text(std::to_string(untilMembers));
    if (labMinCups) labMinCups->text(std::to_string(minCups));
    SetSprite(buttonPriorFromMembers, fromMembers == 1 ? kGrey : kBlue);
    SetSprite(buttonNextFromMembers, fromMembers == ClubManager::kMaxMembers ? kGrey : kBlue);
    SetSprite(buttonPriorUntilMembers, untilMembers == 1 ? kGrey : kBlue);
    SetSprite(buttonNextUntilMembers, untilMembers == ClubManager::kMaxMembers ? kGrey : kBlue);
    SetSprite(buttonPriorMinCups, minCups == 0 ? kGrey : kBlue);
    if (labCanJoin)
        labCanJoin->text(EasyLocalizationDataBase::Text(canJoin ? "ClubCreateOn" : "ClubCreateOff"));
}

// isOpenAdvanced still holds the old state until the last line, so true here means the filters are
// about to close.
void PanelSocialSearch::OpenCloseAdvanced(bool force) {
    // Two animations running at once would both write the clip region, so the earlier one ends
    // first.
    engine::Tweens::Kill(kTween);
    const float center = static_cast<float>(openCenter);
    const float size = static_cast<float>(closedSize);
    // The arrow is flipped while the filters are closed.
    if (spriteOpenAdv)
        spriteOpenAdv->flip(isOpenAdvanced ? engine::UIBasicSprite::Flip::Vertically
                                           : engine::UIBasicSprite::Flip::Nothing);
    // Centre and height change together so that the top edge stays put: closed is 135 + 0 / 2,
    // halfway 67.5 + 135 / 2 and open 0 + 270 / 2, each 135. This holds only while openCenter is
    // half of closedSize.
    const float fromCenter = isOpenAdvanced ? 0.0f : center;
    const float toCenter = isOpenAdvanced ? center : 0.0f;
    const float fromHeight = isOpenAdvanced ? size : 0.0f;
    const float toHeight = isOpenAdvanced ? 0.0f : size;
    if (force) {
        SetAdvancedClip(toCenter, toHeight);
    } else {
        // The animation runs outside the tab's own objects, so each step asks the reference
        // whether the tab is still there.
        engine::Ref<PanelSocialSearch> self(this);
        engine::Tweens::Float(0.0f, 1.0f, kAdvancedSeconds,
                              [self, fromCenter, toCenter, fromHeight, toHeight](float t) {
                                  if (PanelSocialSearch* tab = self.get())
                                      tab->SetAdvancedClip(fromCenter + (toCenter - fromCenter) * t,
                                                           fromHeight + (toHeight - fromHeight) * t);
                              })
            .SetEase(engine::Ease::InOutSine)
            .SetId(kTween);
    }
    // Flipped at once, not when the animation ends, so a search sent while the filters slide open
    // already includes them.
    isOpenAdvanced = !isOpenAdvanced;
}

// Runs on every animation step, with a height from 0 to closedSize. The first row sits half a row
// below the grid's top and then lower by the height, 270 when fully open.
void PanelSocialSearch::SetAdvancedClip(float center, float height) {
    if (panelAdvanced) {
        engine::Vector4 region = panelAdvanced->baseClipRegion();
        region.x = 0.0f;
        region.y = center;
        region.z = 660.0f;
        region.w = height;
        panelAdvanced->baseClipRegion(region);
        // Nothing of the filters takes taps while they are closed.
        panelAdvanced->gameObject()->SetActive(height > 0.5f);
    }
    // The result list starts below the filters.
    if (gridClubs)
        gridClubs->gameObject()->SetLocalPosition({0.0f, -ClubItem::kHeight / 2.0f - height, 0.0f});
    // The content has moved under the scroll view, so its position is taken afresh; this also
    // returns the list to its start.
    if (scrollClubs) scrollClubs->ResetPosition();
}
