/*
 * Builds one friend row in code, fills it from a player record and keeps its presence dot and
 * action button in step with the chat. Create makes the widgets and wires the two taps; Setup then
 * writes the record into them, takes the presence the chat already knows and subscribes to later
 * changes, and OnDestroy withdraws that subscription. Presence passes through ChangeFriendStatus
 * into status_, which ShowAction reads to choose between the pop-up and a notice. Create leaves
 * panelSocialFriends empty, so the caller has to fill it before the pop-up can open.
 */
#include "social/FriendItem.h"

#include <algorithm>
#include <exception>

#include "core/CorvathUtils.h"
#include "core/EasyLocalizationDataBase.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "core/PlayerManagerFacebook.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIWidget.h"
#include "protocol/ChatMessages.h"
#include "social/ChatDirector.h"
#include "social/CrestCustomizer.h"
#include "social/PanelSocialFriends.h"
#include "social/PlayerImageFB.h"
#include "social/SocialMenu.h"
#include "ui/MenuWidgets.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using W = MenuWidgets;
using Style = TextTypes::TEXT_TYPES;
using engine::GameObject;

constexpr int kRowWidth = 640;
constexpr int kRowHeight = 110;

engine::Color OwnBackground() {
    return engine::Color::FromBytes(0x99, 0xB7, 0xFF);
}

}  // namespace

FriendItem* FriendItem::Create(GameObject* parent) {
    GameObject* go = GameObject::Create("FriendItem", parent);
    auto* row = go->AddComponent<FriendItem>();
    go->AddComponent<engine::UIWidget>()->SetDimensions(kRowWidth, kRowHeight);
    row->background = W::Sprite(go, "Background", "FriendRow", {0, 0, 0}, kRowWidth, kRowHeight, 2, true);
    W::Button(row->background.get())->onClick.Add(row, &FriendItem::OnClick);
    row->labPosition = W::Label(go, "LabPosition", {-290.0f, 0.0f, 0.0f}, 50, 40, 30, 4, {}, Style::Header2);
    row->imageFB = W::Sprite(go, "ImageFB", "ImageNoFB", {-220.0f, 0.0f, 0.0f}, 80, 80, 4, false, "Match");
    row->connected = W::Sprite(go, "Connected", "FriendDot", {-190.0f, -30.0f, 0.0f}, 24, 24, 6);
    row->flag = W::Sprite(go, "Flag", "flag (0)", {-150.0f, 22.0f, 0.0f}, 36, 24, 4, false, "Match");
    row->labName = W::Label(go, "LabName", {-20.0f, 22.0f, 0.0f}, 230, 40, 28, 4, {}, Style::Header2);
    // A player's name is free text, so markup in it is shown as typed instead of being read as
    // colour codes.
    row->labName->supportEncoding(false);
    row->labName->alignment(engine::UILabel::Alignment::Left);
    GameObject* crestGo = GameObject::Create("Crest", go);
    crestGo->SetLocalPosition({-130.0f, -22.0f, 0.0f});
    auto* crest = crestGo->AddComponent<CrestCustomizer>();
    crest->back = W::Sprite(crestGo, "Back", "CrestSample", {0, 0, 0}, 34, 38, 4, false, "Collection");
    row->crestCustom = crest;
    W::Sprite(go, "IconCups", "IconCup", {135.0f, 0.0f, 0.0f}, 40, 40, 4, false, "MatchTab");
    row->labCups = W::Label(go, "LabCups", {200.0f, 0.0f, 0.0f}, 90, 40, 28, 4, {}, Style::Header2);
    row->buttonActions =
        W::Sprite(go, "ButtonActions", kButtonOffline, {270.0f, 0.0f, 0.0f}, 70, 70, 4, true);
    W::Sprite(row->buttonActions->gameObject(), "Icon", "FriendDot", {0, 0, 0}, 18, 18, 5);
    W::Button(row->buttonActions.get())->onClick.Add(row, &FriendItem::ShowAction);
    row->playerImageFB = go->AddComponent<PlayerImageFB>();
    // The picture loader is given imageFB as its target here, so Setup only has to hand it the
    // friend's Facebook id.
    row->playerImageFB->listTextures.emplace_back(row->imageFB.get());
    row->playerFull = go->AddComponent<PlayerManagerFacebook>();
    return row;
}

// Reversed letters turn "most cups" into "first by name": 0 becomes J and 9 becomes A, so 1000
// cups ("01000", JIJJJ) sorts ahead of 999 ("00999", JJAAA). The zero padding gives the names
// equal length, which the comparison relies on; it covers counts of up to five digits.
std::string FriendItem::RowName(int32_t cups) {
    // Negative cups count as 0, which keeps a minus sign out of the digits that are turned into
    // letters.
    std::string digits = std::to_string(std::max(cups, 0));
    if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
    return "Friend" + CorvathUtils::NumToAlpha(digits, true);
}

void FriendItem::Setup(const PlayerBasicInfo& player, engine::UIPanel* clip) {
    // Names the block being worked on for the log line in the catch: a message ending in "-2"
    // means the cups or the picture failed.
    int step = 0;
    try {
        playerBasic = player;
        if (labName) labName->text(player.playerName);
        if (flag) flag->spriteName("flag (" + std::to_string(player.idFlag) + ")");
        step = 1;
        if (crestCustom) {
            // A negative club id stands for a friend without a club; the crest is then set up with
            // -1 and zeros, whatever shape or colours the record holds.
            if (player.idClub < 0) {
                crestCustom->Setup(-1, 0, 0, 0, 0, 0, 0, clip);
            } else {
                crestCustom->Setup(player.idClub, player.idShape, player.idColorShape, player.idColorShape,
                                   player.idPattern, player.idColorPattern, player.idForeground, clip);
            }
        }
        step = 2;
        if (labCups) labCups->text(std::to_string(player.cups));
        if (playerImageFB) playerImageFB->GetUpdateImage(player.idFacebook);
        step = 3;
        gameObject()->SetName(RowName(player.cups));
        step = 4;
        GameManager* gm = GameManager::Instance();
        // A friend the chat has no entry for, or a game without a chat director, is shown as
        // offline until an event says otherwise.
        int32_t known = protocol::ChatStatus::kOffline;
        if (ChatDirector* chat = gm ? gm->chatDirector.get() : nullptr) {
            if (auto it = chat->listFriends.find(player.idPlayer); it != chat->listFriends.end())
                known = it->second;
        }
        // Needs playerBasic to be set already, because the method drops ids that differ from the
        // one stored there.
        ChangeFriendStatus(player.idPlayer, known);
        step = 5;
        // The player's own row has no action button and gets a tinted background. This comes after
        // the presence call because the green dot has to replace the colour that call has just
        // painted; status_ keeps the chat's value.
        const bool own = gm && gm->playerManager && player.idPlayer == gm->playerManager->idplayers;
        if (buttonActions) buttonActions->gameObject()->SetActive(!own);
        if (background) background->color(own ? OwnBackground() : engine::Color::white());
        if (own && connected) connected->color(kOnline);
        step = 6;
        // Setup may run again on the same row with another record; the flag keeps it to one
        // subscription, so an event is not handled twice.
        if (!subscribed_) {
            EventsManager::OnChangeFriendStatus.Add(this, &FriendItem::ChangeFriendStatus);
            subscribed_ = true;
        }
        step = 7;
    } catch (const std::exception& e) {
        // A failure ends with this row: the exception goes no further, and the widgets filled
        // before the failing step keep their new content.
        engine::Log::Error("FRIENDITEM" + std::string(e.what()) + "-" + std::to_string(step));
    }
}

// Subscribed rows hear about other friends too, so the id check picks out the row concerned. The
// dot and button start from the offline look, which also serves any status value not tested here.
// A friend in a match gets the yellow dot but keeps the grey button, matching the notice
// ShowAction gives.
void FriendItem::ChangeFriendStatus(int32_t id, int32_t status) {
    if (id != playerBasic.idPlayer) return;
    status_ = status;
    engine::Color dot = kOffline;
    const char* button = kButtonOffline;
    if (status == protocol::ChatStatus::kOnline) {
        dot = kOnline;
        button = kButtonOnline;
    } else if (status == protocol::ChatStatus::kPlaying) {
        dot = kPlaying;
    }
    if (connected) connected->color(dot);
    if (buttonActions) buttonActions->spriteName(button);
}

void FriendItem::ShowAction() {
    if (status_ == protocol::ChatStatus::kOnline) {
        if (PanelSocialFriends* tab = panelSocialFriends.get()) tab->ShowActions(this);
    } else if (status_ == protocol::ChatStatus::kPlaying) {
        SocialNotice("FriendsInGame");
    } else {
        SocialNotice("InfoUserNoConnected");
    }
}

void FriendItem::OnClick() {
    if (PlayerManagerFacebook* record = playerFull.get()) record->ShowProfile(playerBasic.idPlayer, false);
}

void FriendItem::SetPosition(int32_t pos) {
    if (labPosition) labPosition->text(std::to_string(pos));
}

void FriendItem::OnDestroy() {
    // The subscription was made with this row's pointer, so it has to be withdrawn before the row
    // is gone.
    if (subscribed_) EventsManager::OnChangeFriendStatus.Remove(this, &FriendItem::ChangeFriendStatus);
    subscribed_ = false;
}
