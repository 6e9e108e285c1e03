/*
 * Shows one club: its facts, its members and the buttons the player may use on it. Build makes the
 * widgets once, with a fixed set of member rows that is reused for each club. Setup copies the
 * club, fills in the facts at once and asks ClubCalls for the members; the list arrives through an
 * EventsManager event at RefreshPlayers, which fills, sorts and numbers the rows. The buttons act
 * on the copied club, through ClubCalls for joining and leaving and through replaceable hooks for
 * chat and messages.
 */
#include "social/PanelClubInfo.h"

#include <algorithm>

#include "core/EasyLocalizationDataBase.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "social/ChatDirector.h"
#include "social/ChatMessage.h"
#include "social/ClubCalls.h"
#include "social/ClubItem.h"
#include "social/ClubTexts.h"
#include "social/ClubWidgets.h"
#include "social/CrestCustomizer.h"
#include "social/PanelSocial.h"
#include "social/PlayerClubItem.h"
#include "ui/MenuWidgets.h"
#include "ui/PanelMessagesDirector.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using W = MenuWidgets;
constexpr const char* kAtlas = "Club";
constexpr float kListTop = 0.0f;
constexpr float kListHeight = 470.0f;

// This and the two lookups below give null without a game manager or while it holds no such
// object, so callers test the result.
PlayerManager* Profile() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

ChatDirector* Chat() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->chatDirector.get() : nullptr;
}

PanelMessagesDirector* Messages() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->panelMessagesDirector.get() : nullptr;
}

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label) label->text(text);
}

void Active(const engine::Ref<engine::UISprite>& sprite, bool on) {
    if (sprite) sprite->gameObject()->SetActive(on);
}

// A caption above a value in one cell of the club's facts.
engine::UILabel* Fact(engine::GameObject* parent, const char* name, const char* captionKey,
                      engine::Vector3 at) {
    // The caption is named after its value, and Setup finds "LabDonationsCaption" by that name. In
    // a cell at height 140 the caption stands at 162 and the value at 128.
    W::Label(parent, std::string(name) + "Caption", {at.x, at.y + 22.0f, 0.0f}, 210, 32, 22, 4, captionKey)
        ->color(engine::Color::FromBytes(170, 190, 220));
    return W::Label(parent, name, {at.x, at.y - 12.0f, 0.0f}, 210, 40, 30, 4);
}

// The label is a child of the button's sprite, so switching the sprite's object off hides both.
UISpriteMOD* ActionButton(engine::GameObject* parent, const char* name, const char* sprite, const char* key,
                          float x, float y) {
    UISpriteMOD* button = W::Sprite(parent, name, sprite, {x, y, 0.0f}, 250, 74, 5, true, kAtlas);
    W::Label(button->gameObject(), "Label", {0, 0, 0}, 230, 60, 28, 6, key,
             TextTypes::TEXT_TYPES::ButtonGreen);
    return button;
}

}  // namespace

// Shared by all panels of this type, so replacing a hook changes it for each of them.
PanelClubInfo::Hooks PanelClubInfo::hooks = PanelClubInfo::DefaultHooks();

// The functions look up the chat and the messages when they are called. That matters because this
// runs during static initialisation, before a game manager can be counted on.
PanelClubInfo::Hooks PanelClubInfo::DefaultHooks() {
    Hooks h;
    h.joinInternal = [](int32_t club) {
        if (ChatDirector* chat = Chat()) chat->JoinInternalClubChannel(club);
    };
    h.sendInternal = [](int32_t club, const std::string& record) {
        if (ChatDirector* chat = Chat()) chat->SendClubInternalMessage(club, record);
    };
    h.leaveInternal = [](int32_t club) {
        if (ChatDirector* chat = Chat()) chat->LeaveInternalClubChannel(club);
    };
    h.message = &club_widgets::ShowMessage;
    // Without a messages director no question appears and onYes does not run, so nothing is done
    // unconfirmed.
    h.confirm = [](const std::string& text, std::function<void()> onYes) {
        if (PanelMessagesDirector* messages = Messages())
            messages->ShowMessage2Button("MessageTitle", text, "MessageButtonYes", "MessageButtonNo",
                                         std::move(onYes), {});
    };
    return h;
}

// Makes the whole panel inactive under parent; Setup shows it. The buttons' handlers keep the raw
// info pointer, which lives on the same root object as the buttons.
PanelClubInfo* PanelClubInfo::Build(engine::GameObject* parent, int depth) {
    engine::UIPanel* view = W::Panel(parent, "PanelClubInfo", depth);
    engine::GameObject* root = view->gameObject();
    auto* info = root->AddComponent<PanelClubInfo>();
    info->panel = view;
    info->DesactiveWhenHide = true;
    W::Blocker(root, 0.5f, 0);
    W::Sprite(root, "Background", "ClubBack", {0.0f, -10.0f, 0.0f}, 686, 990, 1, true, kAtlas);
    UISpriteMOD* close =
        W::Sprite(root, "ButtonClose", "Spr_ButtonClose", {300.0f, 440.0f, 0.0f}, 70, 70, 6, false, kAtlas);
    W::Button(close, "Close")->onClick.Add(info, "close", [info] { info->Close(); });

    engine::GameObject* crestGo = engine::GameObject::Create("Crest", root);
    crestGo->SetLocalPosition({-245.0f, 385.0f, 0.0f});
    auto* crest = crestGo->AddComponent<CrestCustomizer>();
    crest->back = W::Sprite(crestGo, "Back", "CrestSample", {0, 0, 0}, 110, 126, 4, false, "Collection");
    info->crestCustom = crest;
    UILabelMOD* name = W::Label(root, "LabClubName", {40.0f, 410.0f, 0.0f}, 440, 56, 40, 4, {},
                                TextTypes::TEXT_TYPES::Header2);
    // Name and description are written by players, so neither label may read markup in them.
    name->supportEncoding(false);
    info->labClubName = name;
    info->labIDTag = W::Label(root, "LabIDTag", {40.0f, 362.0f, 0.0f}, 440, 36, 24, 4);
    UILabelMOD* about = W::Label(root, "LabClubInfo", {0.0f, 295.0f, 0.0f}, 620, 72, 24, 4);
    about->supportEncoding(false);
    about->overflowMethod(engine::UILabel::Overflow::ShrinkContent);
    info->labClubInfo = about;

    info->labType = Fact(root, "LabType", "ClubInfoType", {-215.0f, 220.0f, 0.0f});
    info->labMinCups = Fact(root, "LabMinCups", "ClubInfoMinCups", {0.0f, 220.0f, 0.0f});
    info->labUbication = Fact(root, "LabUbication", "ClubInfoLocation", {215.0f, 220.0f, 0.0f});
    info->labMembers = Fact(root, "LabMembers", "ClubInfoMembers", {-215.0f, 140.0f, 0.0f});
    info->labTotalCups = Fact(root, "LabTotalCups", "ClubInfoTotal", {20.0f, 140.0f, 0.0f});
    // Stands left of the total at the height of its value, 140 - 12 = 128. SetDesignDonations
    // changes its sprite together with the number.
    info->iconCupsDonations = W::Sprite(root, "IconCupsDonations", "Spr_Icon_Ranking", {-70.0f, 128.0f, 0.0f},
                                        48, 48, 5, false, kAtlas);
    info->labDonations = Fact(root, "LabDonations", "ClubInfoDonations", {215.0f, 140.0f, 0.0f});
    // The cups/donations switch of the own club.
    UISpriteMOD* toggle =
        W::Sprite(root, "ButtonShowDonations", "SwitchBack", {215.0f, 128.0f, 0.0f}, 96, 46, 4, true, kAtlas);
    toggle->color(engine::Color::FromBytes(0x34, 0x36, 0x46));
    // The switch takes the place of the donations cell: its centre is at the value's height, 128,
    // and its caption at 128 + 34 = 162, like the cell's own. Setup shows one or the other.
    W::Button(toggle)->onClick.Add(info, "donations", [info] { info->ShowDonations(); });
    W::Label(toggle->gameObject(), "Caption", {0.0f, 34.0f, 0.0f}, 210, 32, 22, 4, "ClubInfoDonations");
    // Starts at -20, the cups side; SetDesignDonations moves it between -20 and 20.
    UISpriteMOD* knob =
        W::Sprite(toggle->gameObject(), "Knob", "SwitchKnob", {-20.0f, 0.0f, 0.0f}, 40, 40, 5, false, kAtlas);
    knob->color(engine::Color::FromBytes(0x8C, 0x8C, 0x8C));
    info->buttonShowDonations = toggle;
    info->toggleShowDonations = knob;

    // Join, request and leave share one place, and Setup decides which of them is active.
    UISpriteMOD* join =
        ActionButton(root, "ButtonJoin", "Spr_ButtonGreenSmall", "ClubJoinButton", -150.0f, 55.0f);
    W::Button(join)->onClick.Add(info, "join", [info] { info->Join(); });
    info->buttonJoin = join;
    UISpriteMOD* ask =
        ActionButton(root, "ButtonRequest", "Spr_ButtonOrangeSmall", "ClubRequestButton", -150.0f, 55.0f);
    W::Button(ask)->onClick.Add(info, "request", [info] { info->Request(); });
    info->buttonRequest = ask;
    UISpriteMOD* leave =
        ActionButton(root, "ButtonLeave", "Spr_Button_Red", "ClubLeaveButton", -150.0f, 55.0f);
    W::Button(leave)->onClick.Add(info, "leave", [info] { info->Leave(); });
    info->buttonLeave = leave;
    UISpriteMOD* settings =
        ActionButton(root, "ButtonSettings", "Spr_ButtonBlueSmall", "ClubSettingsButton", 150.0f, 55.0f);
    W::Button(settings)->onClick.Add(info, "settings", [info] { info->Modify(); });
    info->buttonSettings = settings;

    // The member list: one row for every possible member, ordered by their names.
    club_widgets::List list =
        club_widgets::VerticalList(root, "Members", depth + 1, kListTop, 640, kListHeight,
                                   PlayerClubItem::kWidth, PlayerClubItem::kHeight);
    info->scrollMembers = list.scroll;
    info->gridMembers = list.grid;
    engine::GameObject* gridGo = list.grid->gameObject();
    // Rows are made here and not in RefreshPlayers, which only switches them on and off; members
    // beyond this number would get no row.
    for (int i = 0; i < ClubManager::kMaxMembers; ++i)
        info->listItems.push_back(PlayerClubItem::Build(gridGo, i));
    UILabelMOD* wait = W::Label(root, "Waiting", {0.0f, -200.0f, 0.0f}, 400, 60, 34, 6, "ClubLoading");
    info->waiting = wait->gameObject();
    root->SetActive(false);
    return info;
}

void PanelClubInfo::Start() {
    // Keeps the handler from being added twice, which would fill the rows twice for one answer.
    if (listening_) return;
    EventsManager::OnRefreshPlayersClub.Add(this, &PanelClubInfo::RefreshPlayers);
    listening_ = true;
}

void PanelClubInfo::OnDestroy() {
    // The event outlives the panel, so a handler left in it would be called on a destroyed object.
    // A panel that never started has nothing to remove.
    if (listening_) EventsManager::OnRefreshPlayersClub.Remove(this, &PanelClubInfo::RefreshPlayers);
}

// For a club opened from a list row: the row is remembered so that Request can mark it too. The
// other Setup leaves clubItem as it is.
void PanelClubInfo::Setup(const Club& shown, ClubItem* row) {
    clubItem = row;
    Setup(shown);
}

void PanelClubInfo::Setup(const Club& shown) {
    Show(0.0f);
    // The panel works on its own copy; Request sets sendRequest there, which is why the row has to
    // be told separately.
    club = shown.Clone();
    if (crestCustom)
        crestCustom->Setup(club.idclubs, club.idShape, club.idColorShape, club.idColorShape, club.idPattern,
                           club.idColorPattern, club.idForeground, nullptr);
    SetText(labClubName, club.name);
    SetText(labClubInfo, club.info);
    SetText(labMembers, club_texts::Members(club.members));
    // Each club opens on its cups. The reset must come before SetDesignDonations, which reads the
    // flag and the new club's totals.
    isShowingDonations = false;
    SetDesignDonations();
    PlayerManager* me = Profile();
    const int32_t currentClub = me ? me->current_club : -1;
    const int32_t cups = me ? me->cups : 0;
    // Without a club the player's id is -1, so the second test keeps a club whose own id is -1
    // from passing as his.
    const bool own = club.idclubs == currentClub && currentClub >= 0;
    Active(buttonShowDonations, own);
    if (labDonations) {
        // For the player's own club the switch replaces this cell, so value and caption are hidden
        // together.
        labDonations->gameObject()->SetActive(!own);
        labDonations->text(std::to_string(club.totalDonations));
    }
    if (engine::GameObject* caption = gameObject()->FindChild("LabDonationsCaption"))
        caption->SetActive(!own);
    SetText(labType, EasyLocalizationDataBase::Text(club_texts::TypeKey(club.type)));
    SetText(labMinCups, std::to_string(club.minCups));
    SetText(labUbication, EasyLocalizationDataBase::Text(club_texts::LocationKey(club.idUbication)));
    SetText(labIDTag, "#" + club.guid);
    const Structs::ClubRoles role = me ? me->currentClubRole() : Structs::ClubRoles::None;
    Active(buttonJoin, club_rules::CanJoin(currentClub, club, cups));
    const bool ask = club_rules::CanAskToJoin(currentClub, club, cups);
    Active(buttonRequest, ask);
    Active(buttonLeave, own);
    // Compares the role's number, so reordering Structs::ClubRoles would change who sees the
    // settings.
    Active(buttonSettings, own && static_cast<int32_t>(role) < 3);
    // One button serves every club, so its sprite must be set anew: grey where a request was
    // already sent, orange where it was not.
    if (currentClub == -1 && club.type == Structs::ClubType::OnlyInvitation && buttonRequest)
        buttonRequest->spriteName(club.sendRequest ? "Spr_ButtonGreySmall" : "Spr_ButtonOrangeSmall");
    // The rows still hold the previous club's members, so they are hidden behind the waiting sign
    // until the new list comes.
    for (const engine::Ref<PlayerClubItem>& row : listItems)
        if (row) row->gameObject()->SetActive(false);
    if (waiting) waiting->SetActive(true);
    // Asked last, so that a list delivered during the call is not hidden again by the steps above.
    if (ClubCalls* calls = ClubCalls::Instance()) calls->LoadPlayersClub(club);
}

// Draws the state held in isShowingDonations and does not change it; Setup and ShowDonations set
// the flag first.
void PanelClubInfo::SetDesignDonations() {
    const bool d = isShowingDonations;
    SetText(labTotalCups, std::to_string(d ? club.totalDonations : club.totalCups));
    if (iconCupsDonations) {
        iconCupsDonations->spriteName(d ? "BotonsIcon" : "Spr_Icon_Ranking");
        // Gives the icon its new sprite's own size in place of the 48 by 48 from Build; the scale
        // then brings it down to 0.7 of that.
        iconCupsDonations->MakePixelPerfect();
        iconCupsDonations->gameObject()->SetLocalScale({0.7f, 0.7f, 1.0f});
    }
    if (buttonShowDonations)
        engine::DOColor(
            buttonShowDonations.get(),
            d ? engine::Color::FromBytes(0x29, 0x55, 0xA2) : engine::Color::FromBytes(0x34, 0x36, 0x46),
            0.2f);
    if (toggleShowDonations) {
        engine::DOColor(
            toggleShowDonations.get(),
            d ? engine::Color::FromBytes(0x00, 0xB4, 0xFF) : engine::Color::FromBytes(0x8C, 0x8C, 0x8C),
            0.2f);
        engine::DOLocalMoveX(toggleShowDonations->gameObject(), d ? 20.0f : -20.0f, 0.2f)
            .SetEase(engine::Ease::InOutSine);
    }
}

// Rows are first filled by index, in the order of the list, then sorted by their cups. From then
// on listItems[i] need not belong to listPlayers[i], so the two must not be paired by index.
void PanelClubInfo::RefreshPlayers(const std::vector<PlayerBasicInfo>& listPlayersGet) {
    listPlayers = listPlayersGet;
    SetText(labMembers, club_texts::Members(club.members));
    for (size_t i = 0; i < listItems.size(); ++i) {
        PlayerClubItem* row = listItems[i].get();
        if (!row) continue;
        if (i < listPlayers.size()) {
            row->gameObject()->SetActive(true);
            row->Setup(listPlayers[i]);
        } else {
            row->gameObject()->SetActive(false);
            // Puts unused rows behind real members in the sort, even behind one with 0 cups.
            row->cups = -1;
        }
    }
    // Highest cups first; the stable sort keeps equal rows in the list's order. Cups of 300, 500
    // and 500 put the second member at 1, the third at 2 and the first at 3.
    std::stable_sort(listItems.begin(), listItems.end(),
                     [](const engine::Ref<PlayerClubItem>& a, const engine::Ref<PlayerClubItem>& b) {
                         return (a ? a->cups : -1) > (b ? b->cups : -1);
                     });
    // The sort has moved the rows in use to the front, so the first ones are exactly those to
    // number.
    const size_t shown = std::min(listItems.size(), listPlayers.size());
    for (size_t i = 0; i < shown; ++i)
        if (listItems[i]) listItems[i]->SetupPosition(static_cast<int32_t>(i + 1));
    // Laid out after the rows are switched and numbered, then scrolled back to the start for the
    // new list.
    if (gridMembers) gridMembers->Reposition();
    if (scrollMembers) scrollMembers->ResetPosition();
    if (waiting) waiting->SetActive(false);
}

// Flips between cups and donations for the total and for the rows in use; RefreshPlayers has
// sorted those to the front, and their order stays by cups.
void PanelClubInfo::ShowDonations() {
    isShowingDonations = !isShowingDonations;
    SetDesignDonations();
    const size_t shown = std::min(listItems.size(), listPlayers.size());
    for (size_t i = 0; i < shown; ++i)
        if (listItems[i]) listItems[i]->SetupDonations(isShowingDonations);
}

void PanelClubInfo::Join() {
    if (ClubCalls* calls = ClubCalls::Instance()) calls->JoinClub(club);
}

// Asks to join by a chat record: enters the club's internal channel, sends the player's nickname
// there and leaves again after a delay. The flag set first makes further taps do nothing.
void PanelClubInfo::Request() {
    if (club.sendRequest) return;
    if (buttonRequest) buttonRequest->spriteName("Spr_ButtonGreySmall");
    club.sendRequest = true;
    PlayerManager* me = Profile();
    const ChatMessage::ChatMessageText record(Structs::ChatMessageType::PlayerWantsJoin,
                                              me ? me->nickname : "", Structs::ClubRoles::None, "");
    // The channel is joined before the record is sent to it; leaving waits kAskSeconds, so the
    // message has time to go out.
    if (hooks.joinInternal) hooks.joinInternal(club.idclubs);
    if (hooks.sendInternal) hooks.sendInternal(club.idclubs, record.ToJson());
    // On the game manager, so that the wait outlives the panel.
    if (GameManager* gm = GameManager::Instance()) gm->StartRoutine(LeaveInternalLater(club.idclubs));
    // The list row holds its own state and is marked as well, if the panel was opened from one
    // that still exists.
    if (ClubItem* row = clubItem.get()) row->ActiveRequest();
}

// Takes the club's id by value, since the panel may show another club, or be gone, when the wait
// ends.
engine::Routine PanelClubInfo::LeaveInternalLater(int32_t idClub) {
    co_await engine::WaitForSeconds(kAskSeconds);
    if (hooks.leaveInternal) hooks.leaveInternal(idClub);
}

void PanelClubInfo::Leave() {
    PlayerManager* me = Profile();
    const Structs::ClubRoles role = me ? me->currentClubRole() : Structs::ClubRoles::None;
    const std::string warning = club_rules::LeaveWarning(role, club.members);
    // This warning forbids leaving, so it is shown as a plain message with no question; other
    // warnings only change the text of the question.
    if (warning == "ClubLeavePresident") {
        if (hooks.message) hooks.message(warning);
        return;
    }
    // The answer comes later, when the panel may already show another club, so the question keeps
    // its own copy of this one.
    const Club leaving = club;
    // No warning means the ordinary question, "ClubLeaveSure".
    if (hooks.confirm)
        hooks.confirm(warning.empty() ? "ClubLeaveSure" : warning, [leaving] {
            if (ClubCalls* calls = ClubCalls::Instance()) calls->LeaveClub(leaving);
        });
}

// Closes this panel before the social panel opens the club for editing; the copied club stays
// valid after Hide.
void PanelClubInfo::Modify() {
    clubItem = nullptr;
    Hide();
    if (PanelSocial* social = PanelSocial::Instance()) social->ModifyClub(club);
}

void PanelClubInfo::Close() {
    // Forgets the row, so that a club opened later without one does not mark this row in Request.
    clubItem = nullptr;
    Hide();
}
