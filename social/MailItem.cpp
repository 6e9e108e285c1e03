/*
 * Builds an inbox row, shows a mail in it and grants the mail's reward when the button is tapped.
 * Create makes a picture group for each reward type, Setup switches on the one that fits, and
 * Claim grants by the same type, reports the claim and shrinks the row away. Chests take a longer
 * path: they go into the rescue list, and OpenChests then shows them one by one, independent of
 * the row. Fly-ins, the rescue list and the wait overlay are reached through hooks that may be
 * empty, in which case that step is skipped.
 */
#include "social/MailItem.h"

#include <string>

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIWidget.h"
#include "rewards/PanelOpenChest.h"
#include "social/PanelMails.h"
#include "social/SocialMenu.h"
#include "ui/MenuWidgets.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using Type = Structs::RewardMailType;
using Kind = Structs::ResourcesAnimated;
using W = MenuWidgets;
using engine::GameObject;
using engine::Vector3;

// The fly-in's burst row of coins and gems.
constexpr int32_t kBurstRow = 2;

// Null without a game manager or a profile; callers have to check.
PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

void FlyIn(int32_t idType, Kind kind, int32_t amount, Vector3 from) {
    if (SocialMenu().showResources) SocialMenu().showResources(idType, kind, amount, from);
}

void ShowWaitOverlay() {
    if (PlayerManager::hooks.showWaitOverlay) PlayerManager::hooks.showWaitOverlay();
}

void HideWaitOverlay() {
    if (PlayerManager::hooks.hideWaitOverlay) PlayerManager::hooks.hideWaitOverlay();
}

void SetSprite(const engine::Ref<UISpriteMOD>& sprite, const std::string& name) {
    if (sprite) sprite->spriteName(name);
}

GameObject* Group(GameObject* parent, const std::string& name, Vector3 at) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLocalPosition(at);
    return go;
}

}  // namespace

MailItem* MailItem::Create(GameObject* parent) {
    GameObject* go = GameObject::Create("MailItem", parent);
    auto* row = go->AddComponent<MailItem>();
    auto* widget = go->AddComponent<engine::UIWidget>();
    widget->SetDimensions(640, 140);
    W::Sprite(go, "Back", "RowOff", {0, 0, 0}, 640, 140, 2, true, "Career");

    const Vector3 icon{-240.0f, 6.0f, 0.0f};
    // The order of these calls is the index in listRewards, and Setup compares that index with the
    // numeric reward type. A new group must therefore be added at the place its type has in the
    // enum, or rows would show the wrong picture.
    auto pictureGroup = [&](const char* name) {
        GameObject* group = Group(go, name, {0, 0, 0});
        row->listRewards.push_back(group);
        return group;
    };
    W::Sprite(pictureGroup("RewardCoins"), "Icon", "Coin", icon, 72, 72, 5, false, "Common");
    W::Sprite(pictureGroup("RewardGems"), "Icon", "Gem", icon, 72, 72, 5, false, "Common");
    row->alignment =
        W::Sprite(pictureGroup("RewardAlignment"), "Icon", "Align0", icon, 80, 80, 5, false, "MatchTab");
    GameObject* cards = pictureGroup("RewardCard");
    row->rarityCard = W::Sprite(cards, "Frame", "Spr_CardCommon", icon, 70, 94, 4, true, "Cards");
    row->card = W::Sprite(cards, "Icon", "Card0", icon, 60, 82, 5, false, "Cards");
    row->chest = W::Sprite(pictureGroup("RewardChest"), "Icon", "ChestTexture_00", icon, 100, 86, 5, false,
                           "Collection");
    row->emoji =
        W::Sprite(pictureGroup("RewardEmoji"), "Icon", "Emoji000", icon, 80, 80, 5, false, "MatchTab");
    row->kit = W::Sprite(pictureGroup("RewardKit"), "Icon", "IconKit00", icon, 80, 80, 5, false, "MatchTab");
    row->labAmount = W::Label(go, "LabAmount", {-240.0f, -48.0f, 0.0f}, 120, 34, 26, 6);

    row->labTitle =
        W::Label(go, "LabTitle", {-20.0f, 34.0f, 0.0f}, 300, 40, 28, 5, {}, TextTypes::TEXT_TYPES::Header2);
    row->labText = W::Label(go, "LabText", {-20.0f, -18.0f, 0.0f}, 300, 70, 22, 5);
    // Texts of the service are shown as written, never read as colour markup.
    row->labTitle->supportEncoding(false);
    row->labText->supportEncoding(false);

    UISpriteMOD* button = W::Sprite(go, "ButtonClaim", "Spr_ButtonGreen", {230.0f, 0.0f, 0.0f}, 150, 80, 5,
                                    true, W::kPanelsAtlas);
    W::Label(button->gameObject(), "Label", {0.0f, 2.0f, 0.0f}, 140, 50, 28, 6, "MailClaim",
             TextTypes::TEXT_TYPES::ButtonGreen);
    W::Button(button)->onClick.Add(row, &MailItem::Claim);
    // Claim uses this collider's enabled state as its mark that the button has been spent.
    row->colliderButton = button->gameObject()->GetComponent<engine::UIBoxCollider>();
    go->SetActive(false);
    return row;
}

void MailItem::Setup(const MailPlayer& mail) {
    mailPlayer = mail;
    if (labTitle) labTitle->text(mail.title);
    if (labText) labText->text(mail.text);
    // Exactly one group matches a known type: for Cards, the fourth group made, only index 3 is
    // switched on. A type number beyond the list matches none, so the row appears without a
    // picture.
    const int32_t type = static_cast<int32_t>(mail.type);
    for (size_t i = 0; i < listRewards.size(); ++i) {
        if (listRewards[i]) listRewards[i]->SetActive(static_cast<int32_t>(i) == type);
    }
    // Alignments, emojis and kits are single items, so their amount label is hidden.
    const bool counted = mail.type == Type::Coins || mail.type == Type::Gems || mail.type == Type::Cards ||
                         mail.type == Type::Chests;
    if (labAmount) {
        labAmount->text("x" + std::to_string(mail.amount));
        labAmount->gameObject()->SetActive(counted);
    }
    switch (mail.type) {
        case Type::Alignments:
            SetSprite(alignment, "Align" + std::to_string(mail.idtype));
            break;
        case Type::Cards: {
            const GameInfoManager* data = GameInfoManager::Instance();
            const GameInfoManager::CardStats* stats = data ? data->GetCardByID(mail.idtype) : nullptr;
            // A card id the game data does not know, or missing data, gets the common frame; the
            // picture name is still built from the id.
            const Structs::CardRarity rarity = stats ? stats->cardRarity : Structs::CardRarity::Common;
            SetSprite(rarityCard, "Spr_Card" + Structs::ToString(rarity));
            SetSprite(card, "Card" + std::to_string(mail.idtype));
            break;
        }
        case Type::Chests:
            SetSprite(chest, "ChestTexture_" + CorvathUtils::TwoDigits(mail.idtype));
            break;
        case Type::Emojis: {
            // Three digits at least: id 7 gives "Emoji007". Even the longest 32-bit number takes
            // 17 bytes with its terminator, well within the buffer.
            char name[32];
            std::snprintf(name, sizeof(name), "Emoji%03d", mail.idtype);
            SetSprite(emoji, name);
            break;
        }
        case Type::Kits:
            SetSprite(kit, "IconKit" + CorvathUtils::TwoDigits(mail.idtype));
            break;
        default:
            break;
    }
    gameObject()->SetActive(true);
}

void MailItem::Claim() {
    engine::UIBoxCollider* collider = colliderButton.get();
    // A disabled collider means the mail has been claimed from this row. It is switched off before
    // anything is granted, so a second tap during the shrink grants nothing more.
    if (collider && !collider->enabled()) return;
    if (collider) collider->SetEnabled(false);
    PlayerManager* player = Player();
    if (!player) {
        engine::Log::Error("MailItem.Claim: there is no profile to grant the mail to");
        return;
    }
    // The copy keeps the grant, the events and the final report on the same mail, even if a
    // listener sets this row up again in between.
    const MailPlayer mail = mailPlayer;
    // Taken before the row starts to shrink; the fly-ins start from this point.
    const Vector3 from = gameObject()->position();
    switch (mail.type) {
        case Type::Coins:
            player->Apply({.reason = "mail coins", .coins = mail.amount});
            FlyIn(kBurstRow, Kind::Coins, mail.amount, from);
            break;
        case Type::Gems:
            player->Apply({.reason = "mail gems", .gems = mail.amount});
            FlyIn(kBurstRow, Kind::Gems, mail.amount, from);
            break;
        case Type::Alignments:
            // Alignments, emojis and kits are granted first and announced second, so that
            // listeners to the event find the item already given.
            player->BuyAlignment(mail.idtype);
            EventsManager::CastBuyAlignment(mail.idtype);
            FlyIn(mail.idtype, Kind::Aligns, mail.amount, from);
            break;
        case Type::Cards:
            // The pair is card id and count: a mail with idtype 12 and amount 5 adds five of card
            // 12.
            player->Apply({.reason = "mail cards", .cards = {{mail.idtype, mail.amount}}});
            FlyIn(mail.idtype, Kind::Cards, mail.amount, from);
            break;
        case Type::Chests:
            // In the rescue list before the claim is reported, so a stop of the game during the shows
            // loses no chest: the next start opens the ones left.
            if (mail.amount > 0 && SocialMenu().rescueAddChests)
                SocialMenu().rescueAddChests(mail.idtype, mail.amount);
            if (GameManager* gm = GameManager::Instance())
                gm->StartRoutine(OpenChests(mail.idtype, mail.amount));
            break;
        case Type::Emojis:
            player->BuyEmoji(mail.idtype);
            EventsManager::CastBuyEmoji(mail.idtype);
            FlyIn(mail.idtype, Kind::Emojis, mail.amount, from);
            break;
        case Type::Kits:
            player->BuyKit(mail.idtype);
            EventsManager::CastBuyKit(mail.idtype);
            FlyIn(mail.idtype, Kind::Kits, mail.amount, from);
            break;
        default:
            engine::Log::Warning("MailItem.Claim: mail " + std::to_string(mail.idmail) +
                                 " has a reward type the game does not know; it grants nothing");
            break;
    }
    // Reported once for every type, after the switch has granted the reward or, for chests, put
    // them in the rescue list. A mail of an unknown type is reported as well.
    player->mailsManager.ClaimMail(mail);

    // The animation ends after Claim has returned, and closing the inbox may destroy the row or
    // the panel first; both callbacks test these references before using them.
    engine::Ref<GameObject> self(gameObject());
    engine::Ref<PanelMails> inbox = panelMails;
    // The row shrinks for 0.4 seconds, is hidden, and is destroyed 0.1 seconds later, about half a
    // second after the tap.
    engine::DOScale(gameObject(), 0.0f, kScaleOutSeconds)
        .SetEase(engine::Ease::InBack)
        .OnComplete([self, inbox] {
            if (!self) return;
            // Hidden before FinishClaim, so the inbox no longer finds the row active when it
            // closes the gap.
            self->SetActive(false);
            if (inbox) inbox->FinishClaim();
            engine::Tweens::DelayedCall(
                kDestroyDelay,
                [self] {
                    if (self) GameObject::Destroy(self.get());
                },
                false);
        });
    // Cast at once, while the row is still shrinking; listeners cannot take it to mean that the
    // row has gone.
    EventsManager::CastClaimMail();
}

// Static, with its arguments held by value, because the row that started it is destroyed while the
// chests are still being shown. With an amount of 0 or less the loop is skipped and the overlay
// goes away after the first delay.
engine::Routine MailItem::OpenChests(int32_t idChest, int32_t amount) {
    ShowWaitOverlay();
    co_await engine::WaitForSeconds(kFirstChestDelay);
    const auto type = static_cast<Structs::ChestType>(idChest);
    while (amount > 0) {
        PanelOpenChest* show = PanelOpenChest::Instance();
        if (!show) {
            // The chests stay in the rescue list for the next start.
            engine::Log::Error("MailItem.OpenChests: there is no chest show for the mail's chests");
            // Leaves by break, not by co_return, so that the overlay put up at the start is taken
            // down below.
            break;
        }
        PlayerManager* player = Player();
        show->ShowChest(type, player ? player->pStadium() : 0, false);
        // One entry is taken per show. With three chests, two remain in the list while the first
        // is being opened, and a restart at that point still has those two.
        if (SocialMenu().rescueTakeChest) SocialMenu().rescueTakeChest(idChest);
        engine::Log::Info("MailItem: chest " + std::to_string(idChest) + " opened, " +
                          std::to_string(amount - 1) + " to go");
        engine::Ref<PanelOpenChest> watched(show);
        // Polled once per frame until the summary is finished. If the show is destroyed the
        // reference turns empty, which ends the wait too, so the routine cannot hang with the
        // overlay up.
        while (watched && watched->chestOpenState() != Structs::ChestOpenState::FinishResume)
            co_await engine::NextFrame();
        --amount;
        // This pause follows the last chest as well, so the overlay stays up for one more second
        // after its summary.
        co_await engine::WaitForSeconds(kNextChestDelay);
    }
    HideWaitOverlay();
}
