/*
 * Shows one club member as a clickable row and keeps a copy of the player's data behind it. Build
 * makes the row hidden and without a player; Setup fills it and must come before SetupPosition,
 * which reads the club and player id from that copy to find the online state. SetupDonations
 * switches the number on the right between cups and donations without a new Setup. From its first
 * Setup until it is destroyed the row also listens for role changes, and a click opens the
 * player's profile.
 */
#include "social/PlayerClubItem.h"

#include "core/EasyLocalizationDataBase.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "core/PlayerManagerFacebook.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "social/ChatDirector.h"
#include "social/ClubTexts.h"
#include "social/PlayerImageFB.h"
#include "ui/MenuWidgets.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

constexpr const char* kAtlas = "Club";
const engine::Color kDark = engine::Color::FromBytes(30, 40, 60);

// The label box is 12 higher than the font size, so 28 gives 40 and 20 gives 32.
UILabelMOD* RowLabel(engine::GameObject* parent, const char* name, engine::Vector3 at, int width, int size,
                     engine::UILabel::Alignment alignment) {
    UILabelMOD* label = MenuWidgets::Label(parent, name, at, width, size + 12, size, 4);
    label->alignment(alignment);
    label->effectStyle(engine::UILabel::Effect::None);
    label->color(kDark);
    return label;
}

}  // namespace

PlayerClubItem* PlayerClubItem::Build(engine::GameObject* parent, int index) {
    using W = MenuWidgets;
    using A = engine::UILabel::Alignment;
    // The index counts from 0 and positions from 1. Adding one gives index 0 the same name that
    // SetupPosition(1) sets later.
    engine::GameObject* root =
        engine::GameObject::Create("PlayerClub" + club_texts::Digits(index + 1, 3), parent);
    auto* row = root->AddComponent<PlayerClubItem>();
    UISpriteMOD* back =
        W::Sprite(root, "Background", "ClubRow", {0, 0, 0}, kWidth, kHeight - 6, 2, true, kAtlas);
    W::Button(back)->onClick.Add(row, "open", [row] { row->OnClick(); });
    row->background = back;
    row->labPosition = RowLabel(root, "LabPosition", {-282.0f, 0.0f, 0.0f}, 48, 28, A::Center);
    row->imageFB = W::Sprite(root, "ImageFB", "ImageNoFB", {-226.0f, 0.0f, 0.0f}, 56, 56, 3, false, "Match");
    auto* picture = root->AddComponent<PlayerImageFB>();
    // The picture component needs its target sprite before Setup asks it for the player's image.
    picture->listTextures.push_back(row->imageFB);
    row->playerImageFB = picture;
    row->connected =
        W::Sprite(root, "Connected", "Connected", {-204.0f, 20.0f, 0.0f}, 18, 18, 5, false, kAtlas);
    row->flag = W::Sprite(root, "Flag", "flag (0)", {-166.0f, 0.0f, 0.0f}, 42, 28, 3, false, "Match");
    row->labNick = RowLabel(root, "LabNick", {-20.0f, 12.0f, 0.0f}, 250, 28, A::Left);
    // Nicknames are free text, so encoding is off and colour codes in brackets are drawn as
    // written instead of styling the label.
    row->labNick->supportEncoding(false);
    row->labRole = RowLabel(root, "LabRole", {-20.0f, -18.0f, 0.0f}, 250, 20, A::Left);
    row->division =
        W::Sprite(root, "Division", "SeasonIcon00", {140.0f, 0.0f, 0.0f}, 50, 50, 3, false, kAtlas);
    row->iconCupsDonations = W::Sprite(root, "IconCupsDonations", "Spr_Icon_Ranking", {196.0f, 0.0f, 0.0f},
                                       48, 48, 3, false, kAtlas);
    row->labCups = RowLabel(root, "LabCups", {256.0f, 0.0f, 0.0f}, 90, 28, A::Right);
    row->playerFull = root->AddComponent<PlayerManagerFacebook>();
    // Hidden until the caller activates it, so the placeholder sprites of an empty row don't show.
    root->SetActive(false);
    return row;
}

// The event is static and outlives the row; a handler left in it would be called on a destroyed
// object. A row that was never set up has nothing to remove.
void PlayerClubItem::OnDestroy() {
    if (listening_) EventsManager::OnChangePlayerRole.Remove(this, &PlayerClubItem::ChangePlayerRole);
}

// Can be called again to give the row another player: each value is overwritten, the number goes
// back to cups and the event handler is not added twice.
void PlayerClubItem::Setup(const PlayerBasicInfo& player) {
    playerBasic = player;
    cups = player.cups;
    if (labNick) labNick->text(player.playerName);
    if (labRole) labRole->text(EasyLocalizationDataBase::Text(club_texts::RoleKey(player.clubRole)));
    SetupDonations(false);
    if (flag) flag->spriteName("flag (" + std::to_string(player.idFlag) + ")");
    if (playerImageFB) playerImageFB->GetUpdateImage(player.idFacebook);
    if (division) {
        // A negative division means the player has none, so the icon is hidden. It is switched on
        // again explicitly, since an earlier player in this row may have hidden it.
        division->gameObject()->SetActive(player.division >= 0);
        if (player.division >= 0) division->spriteName("SeasonIcon" + club_texts::Digits(player.division, 2));
    }
    GameManager* gm = GameManager::Instance();
    PlayerManager* me = gm ? gm->playerManager.get() : nullptr;
    const bool own = me && me->idplayers == player.idPlayer;
    // The player's own row is tinted light blue. White is set for the others too, to clear the
    // tint when the row is reused.
    if (background)
        background->color(own ? engine::Color::FromBytes(0x99, 0xB7, 0xFF) : engine::Color::white());
    if (!listening_) {
        EventsManager::OnChangePlayerRole.Add(this, &PlayerClubItem::ChangePlayerRole);
        listening_ = true;
    }
}

// The online mark is read at this moment only and doesn't follow later changes; calling this again
// renews it. Without a chat the member counts as offline.
void PlayerClubItem::SetupPosition(int32_t position) {
    if (labPosition) labPosition->text(std::to_string(position));
    gameObject()->SetName("PlayerClub" + club_texts::Digits(position, 3));
    GameManager* gm = GameManager::Instance();
    ChatDirector* chat = gm ? gm->chatDirector.get() : nullptr;
    const bool online =
        chat && chat->GetStateOnlineUser(ChatDirector::kClubChannel + std::to_string(playerBasic.idClub),
                                         std::to_string(playerBasic.idPlayer));
    if (connected) connected->gameObject()->SetActive(online);
}

// Both numbers come from the stored player data, so switching needs no request.
void PlayerClubItem::SetupDonations(bool activeDonation) {
    if (labCups) labCups->text(std::to_string(activeDonation ? playerBasic.donations : playerBasic.cups));
    if (iconCupsDonations) {
        iconCupsDonations->spriteName(activeDonation ? "BotonsIcon" : "Spr_Icon_Ranking");
        // The two icons differ in name and may differ in size, so the size is taken from the new
        // sprite after it is set, replacing the 48 by 48 from Build. The 0.7 scale then shrinks
        // it: a 60 pixel icon is drawn 42 wide. The scale is assigned, not multiplied, so repeated
        // switches don't shrink it further.
        iconCupsDonations->MakePixelPerfect();
        iconCupsDonations->gameObject()->SetLocalScale({0.7f, 0.7f, 1.0f});
    }
}

void PlayerClubItem::ChangePlayerRole(int32_t idplayer, Structs::ClubRoles role) {
    // Each listening row gets every role change, so those of other players are dropped here.
    if (idplayer != playerBasic.idPlayer) return;
    // The stored copy changes along with the label, so the row's data and what it shows stay the
    // same.
    playerBasic.clubRole = role;
    if (labRole) labRole->text(EasyLocalizationDataBase::Text(club_texts::RoleKey(role)));
}

void PlayerClubItem::OnClick() {
    // The loader sits on the row's own object and is given just the id from the stored data, so
    // the click follows whichever player Setup put in last.
    if (PlayerManagerFacebook* loader = playerFull.get()) loader->ShowProfile(playerBasic.idPlayer, true);
}
