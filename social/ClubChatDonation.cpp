/*
 * Shows one card request in the club chat and turns presses on its button into donated cards. Make
 * builds the widgets; Setup must follow, since it fills them and subscribes to the events that
 * drive the countdown and the hold. A press runs through PressDonate, FrameStep and ReleaseDonate:
 * a copy leaves the giver's collection and is announced to the club as it is given, while the
 * service call and the reward wait for DoDonate on release. CheckCanDonate sets the flags that
 * giving depends on and is rerun whenever the counts change. CancelDonation ends the bubble on
 * expiry, completion or a cancel event.
 */
#include "social/ClubChatDonation.h"

#include <algorithm>

#include "core/AnalyticsManager.h"
#include "core/CardsManager.h"
#include "core/CorvathUtils.h"
#include "core/EasyLocalizationDataBase.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/LabelConfig.h"
#include "core/PlayerGoods.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIResources.h"
#include "platform/Json.h"
#include "social/ChatMessage.h"
#include "social/PanelSocialClub.h"
#include "ui/UILabelMOD.h"

namespace {

using Rarity = Structs::CardRarity;

// Null when there is no GameManager yet or it holds no player manager, so callers test the result
// before using it.
PlayerManager* Profile() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

// Here the chat number travels as `id`, while the complete and cancel calls name the same number
// `idchat`.
struct RequestDoDonation {
    int64_t id = 0;
    int32_t idplayers = 0;
    int32_t amount = 0;
};
KV_JSON_FIELDS(RequestDoDonation, id, idplayers, amount)

struct RequestCompleteDonation {
    int64_t idchat = 0;
    int32_t amount = 0;
};
KV_JSON_FIELDS(RequestCompleteDonation, idchat, amount)

struct RequestCancelDonation {
    int64_t idchat = 0;
};
KV_JSON_FIELDS(RequestCancelDonation, idchat)

void Post(const char* service, const std::string& json) {
    if (PanelSocialClub::hooks.post)
        PanelSocialClub::hooks.post(service, json, [](std::optional<std::string>) {});
}

const char* RarityName(Rarity rarity) {
    switch (rarity) {
        case Rarity::Common:
            return "Common";
        case Rarity::Rare:
            return "Rare";
        case Rarity::Epic:
            return "Epic";
        default:
            return "Legendary";
    }
}

// The box is 10 units taller than the font, so size 24 gives a height of 34, and a text too long
// for the width shrinks instead of spilling over. Encoding is off so that markup typed into a
// nickname is shown as plain text.
engine::UILabel* Label(engine::GameObject* parent, const char* name, engine::Vector3 pos, int width, int size,
                       engine::Color color, engine::UILabel::Alignment alignment) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLocalPosition(pos);
    auto* label = go->AddComponent<UILabelMOD>();
    label->supportEncoding(false);
    label->SetDimensions(width, size + 10);
    label->fontSize(size);
    label->depth(4);
    label->alignment(alignment);
    label->overflowMethod(engine::UILabel::Overflow::ShrinkContent);
    label->color(color);
    go->AddComponent<LabelConfig>()->textType = TextTypes::TEXT_TYPES::BodyText;
    return label;
}

engine::UISprite* Sprite(engine::GameObject* parent, const char* name, const char* atlas, const char* sprite,
                         engine::Vector3 pos, int w, int h, int depth, bool sliced) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLocalPosition(pos);
    auto* s = go->AddComponent<engine::UISprite>();
    s->atlas(engine::UIResources::GetAtlas(atlas));
    s->spriteName(sprite);
    if (sliced) s->type(engine::UIBasicSprite::Type::Sliced);
    s->SetDimensions(w, h);
    s->depth(depth);
    return s;
}

}  // namespace

// Wait, coins and experience come from the economy data and depend on rarity alone; the request
// and give limits come from the stadium's row. Without game data, or for Legendary, every rule
// stays zero, and a give limit of zero means that nothing can be donated.
ClubChatDonation::Rules ClubChatDonation::RulesOf(Rarity rarity, int32_t stadium) {
    Rules r;
    const GameInfoManager* data = GameInfoManager::Instance();
    if (!data) return r;
    const auto& e = data->economyStat;
    const GameInfoManager::StadiumStat* row = nullptr;
    // The index is forced into the list: with 5 rows, stadium -1 reads row 0 and stadium 9 reads
    // row 4. The empty test has to come first, because size() - 1 on an empty list would wrap
    // round to a huge index.
    if (!data->listStadiums.empty())
        row = &data->listStadiums[std::clamp<size_t>(static_cast<size_t>(std::max(stadium, 0)), 0,
                                                     data->listStadiums.size() - 1)];
    switch (rarity) {
        case Rarity::Common:
            r = {e.commonWaitDonation, row ? row->commonDonationsRequest : 0,
                 row ? row->commonDonationsGive : 0, e.commonGoldDonation, e.commonExpDonation};
            break;
        case Rarity::Rare:
            r = {e.rareWaitDonation, row ? row->rareDonationsRequest : 0, row ? row->rareDonationsGive : 0,
                 e.rareGoldDonation, e.rareExpDonation};
            break;
        case Rarity::Epic:
            r = {e.epicWaitDonation, row ? row->epicDonationsRequest : 0, row ? row->epicDonationsGive : 0,
                 e.epicGoldDonation, e.epicExpDonation};
            break;
        default:
            break;
    }
    return r;
}

ClubChatDonation* ClubChatDonation::Make(engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create("Chat", parent);
    auto* b = go->AddComponent<ClubChatDonation>();
    auto* back = go->AddComponent<engine::UISprite>();
    back->atlas(engine::UIResources::GetAtlas("Panels"));
    back->spriteName("Spr_MessageBack");
    back->type(engine::UIBasicSprite::Type::Sliced);
    back->SetDimensions(560, 170);
    back->color(engine::Color::FromBytes(255, 255, 255));
    back->depth(1);
    b->widget = back;
    b->backBubble = back;
    b->back2Bubble =
        Sprite(go, "Back2", "Panels", "Spr_MessageBack", {60.0f, -6.0f, 0.0f}, 400, 120, 2, true);
    b->back2Bubble->color(engine::Color::FromBytes(120, 140, 180));
    const engine::Color dark = engine::Color::FromBytes(225, 232, 245);
    b->cardBack = Sprite(go, "CardBack", "Cards", "Spr_CardCommon", {-200.0f, 0.0f, 0.0f}, 110, 140, 3, true);
    b->card = Sprite(go, "Card", "Cards", "Card1", {-200.0f, 4.0f, 0.0f}, 96, 120, 4, false);
    b->playerName = Label(go, "PlayerName", {40.0f, 56.0f, 0.0f}, 300, 24,
                          engine::Color::FromBytes(255, 214, 90), engine::UILabel::Alignment::Left);
    b->labCardsReceived =
        Label(go, "LabCardsReceived", {40.0f, 18.0f, 0.0f}, 300, 22, dark, engine::UILabel::Alignment::Left);
    Sprite(go, "ProgressBack", "Cards", "Spr_BarBack", {0.0f, -12.0f, 0.0f}, 220, 16, 3, true);
    b->progress = Sprite(go, "Progress", "Cards", "Spr_BarGreen", {0.0f, -12.0f, 0.0f}, 220, 16, 4, false);
    b->progress->type(engine::UIBasicSprite::Type::Filled);
    b->progress->fillDirection(engine::UIBasicSprite::FillDirection::Horizontal);
    b->labAmountCards = Label(go, "LabAmountCards", {-200.0f, -78.0f, 0.0f}, 120, 18, dark,
                              engine::UILabel::Alignment::Center);
    b->labTimeRemain =
        Label(go, "LabTimeRemain", {40.0f, -50.0f, 0.0f}, 300, 18, dark, engine::UILabel::Alignment::Left);
    b->buttonDonate =
        Sprite(go, "ButtonDonate", "Menu", "Spr_ButtonGreenSmall", {200.0f, -20.0f, 0.0f}, 120, 56, 5, true);
    b->buttonDonate->gameObject()->AddComponent<engine::UIBoxCollider>();
    auto* listener = engine::UIEventListener::Get(b->buttonDonate->gameObject());
    // Both edges of the press are needed, because the time between them decides between a tap and
    // a hold. The raw pointer can be captured since the button is a child of the bubble's own
    // object.
    listener->onPress = [b](engine::GameObject*, bool pressed) {
        if (pressed) {
            b->PressDonate();
        } else {
            b->ReleaseDonate();
        }
    };
    engine::UILabel* give =
        Label(b->buttonDonate->gameObject(), "Text", {0.0f, 0.0f, 0.0f}, 110, 22,
              engine::Color::FromBytes(255, 255, 255), engine::UILabel::Alignment::Center);
    give->text("+1");
    // Label sets depth 4, which would put the text behind the button sprite at depth 5.
    give->depth(6);
    b->labDonated =
        Label(go, "LabDonated", {200.0f, 30.0f, 0.0f}, 100, 22, dark, engine::UILabel::Alignment::Center);
    return b;
}

// Can be called again on a live bubble: the press state starts afresh and handlers_ keeps the
// events from being subscribed twice, which would run FrameStep twice a frame and count each
// donation double. SetInfo alone refreshes the data without disturbing a press in progress.
void ClubChatDonation::Setup(int64_t request, int64_t id, int32_t asker, int32_t card_,
                             const std::string& nick, int32_t received, int32_t maximum, int32_t donated,
                             int32_t amountCards, DateTime timeCreated, int64_t order) {
    SetInfo(request, id, asker, card_, nick, received, maximum, donated, amountCards, timeCreated, order);
    stateTouch = StateTouch::Release;
    timePressed = 0.0f;
    acumulativeAmount = 0;
    if (!handlers_) {
        handlers_ = true;
        EventsManager::OnUpdate.Add(this, &ClubChatDonation::FrameStep);
        EventsManager::OnCancelDonation.Add(this, &ClubChatDonation::CancelDonation);
        EventsManager::OnChangeCardPlayer.Add(this, &ClubChatDonation::ChangeCardPlayer);
        EventsManager::OnUpdateDonation.Add(this, &ClubChatDonation::UpdateAmountReceived);
    }
}

// The events hold a plain pointer to this bubble, so it must be unsubscribed before it dies. Both
// CancelDonation and OnDestroy come here, and the flag turns the second call into a no-op.
void ClubChatDonation::RemoveHandlers() {
    if (!handlers_) return;
    handlers_ = false;
    EventsManager::OnUpdate.Remove(this, &ClubChatDonation::FrameStep);
    EventsManager::OnCancelDonation.Remove(this, &ClubChatDonation::CancelDonation);
    EventsManager::OnChangeCardPlayer.Remove(this, &ClubChatDonation::ChangeCardPlayer);
    EventsManager::OnUpdateDonation.Remove(this, &ClubChatDonation::UpdateAmountReceived);
}

void ClubChatDonation::OnDestroy() {
    RemoveHandlers();
}

bool ClubChatDonation::IsOwn() const {
    PlayerManager* p = Profile();
    return p && p->idplayers == idPlayer;
}

// Finds the club manager's record by requestId, not by idChat. The result points into the
// donations list, so use it at once and don't keep it across changes to that list. Null means the
// record is gone, and callers then update the bubble alone.
RequestChatDonation* ClubChatDonation::Request() const {
    PlayerManager* p = Profile();
    if (!p) return nullptr;
    for (RequestChatDonation& d : p->clubManager.donations)
        if (d.id == requestId) return &d;
    return nullptr;
}

void ClubChatDonation::SetInfo(int64_t request, int64_t id, int32_t asker, int32_t card_,
                               const std::string& nick, int32_t received, int32_t maximum, int32_t donated,
                               int32_t amountCards, DateTime timeCreated, int64_t order) {
    requestId = request;
    idChat = id;
    idPlayer = asker;
    idCard = card_;
    // The maximum is raised to zero first because std::clamp needs its upper bound to be no lower
    // than its lower one. A request reported as 12 of 10 is then shown as 10/10.
    cardMax = std::max(maximum, 0);
    cardsReceived = std::clamp(received, 0, cardMax);
    amountDonated = donated;
    orderChat = order;
    chatType = Structs::ChatMessageType::Donation;
    const GameInfoManager* data = GameInfoManager::Instance();
    const auto* stats = data ? data->GetCardByID(idCard) : nullptr;
    rarity = stats ? stats->cardRarity : Rarity::Common;
    PlayerManager* p = Profile();
    // Legendary keeps the limits already in the fields, which are zero on a new bubble.
    if (rarity != Rarity::Legendary) {
        const Rules rules = RulesOf(rarity, p ? p->stadium : 0);
        amountMaxCanDonate = rules.give;
        waitTime = rules.waitHours;
    }
    // Has to come after the card, the counts, the rarity and the give limit are set, since it
    // reads them all.
    CheckCanDonate();
    if (playerName) playerName->text(nick);
    if (labCardsReceived)
        labCardsReceived->text(std::to_string(cardsReceived) + "/" + std::to_string(cardMax));
    // The test on cardMax avoids a division by zero; 4 of 10 fills the bar to 0.4.
    if (progress) progress->fillAmount(cardMax > 0 ? static_cast<float>(cardsReceived) / cardMax : 0.0f);
    if (labAmountCards && p) {
        const CardPlayer own = p->cardsManager.GetCardPlayer(idCard);
        labAmountCards->text(std::to_string(amountCards) + " / " +
                             std::to_string(p->cardsManager.GetCardsNeedToUpdate(own.level, rarity)));
    }
    if (IsOwn()) {
        if (backBubble) backBubble->color(engine::Color::FromBytes(0x72, 0xD4, 0x3B));
        if (back2Bubble) back2Bubble->color(engine::Color::FromBytes(0xCA, 0xE9, 0xA8));
    }
    if (labDonated) {
        labDonated->text("x" + std::to_string(amountDonated));
        labDonated->gameObject()->SetActive(amountDonated > 0);
    }
    Stamp(timeCreated);
    // Expiry counts from the creation time, not from when the bubble was built, so reopening the
    // chat doesn't prolong a request: created at 10:00 with a wait of 8 hours, it ends at 18:00.
    finishTime = timeCreated + std::chrono::hours(waitTime);
}

// Giving needs someone else's request that still has room, a personal limit not yet reached and at
// least one copy in the collection. Without a profile IsOwn is false, but the owned count is then
// zero and still blocks giving. The two reason flags are refreshed just in the refusing branch, so
// they mean something only while canDonate is false.
void ClubChatDonation::CheckCanDonate() {
    PlayerManager* p = Profile();
    const int32_t owned = p ? p->cardsManager.GetCardPlayer(idCard).amountCards : 0;
    canDonate = !IsOwn() && cardsReceived < cardMax && amountDonated < amountMaxCanDonate && owned >= 1;
    if (canDonate) {
        if (buttonDonate) buttonDonate->spriteName("Spr_ButtonGreenSmall");
        if (card) card->spriteName("Card" + std::to_string(idCard));
    } else {
        noEnoughCards = owned < 1;
        donateMaxCards = amountDonated == amountMaxCanDonate;
        if (buttonDonate) buttonDonate->spriteName("Spr_ButtonGreySmall");
        if (card) card->spriteName("Card" + std::to_string(idCard) + "Bn");
    }
    if (cardBack) cardBack->spriteName(std::string("Spr_Card") + RarityName(rarity));
}

void ClubChatDonation::PressDonate() {
    stateTouch = StateTouch::FirstPress;
    acumulativeAmount = 0;
}

// A drag that begins early in a press is a scroll of the chat, so the press is dropped and its
// release gives nothing. A long press is left alone: its copies have already been taken and must
// still be posted on release.
void ClubChatDonation::OnDragStart() {
    if (stateTouch == StateTouch::FirstPress) stateTouch = StateTouch::Release;
}

// A tap gives its single copy here. After a long press the copies were given by FrameStep, so they
// are just posted. The state is cleared first, so a second release event finds Release and can't
// post the same amount again.
void ClubChatDonation::ReleaseDonate() {
    if (stateTouch == StateTouch::Release) return;
    const bool tap = stateTouch == StateTouch::FirstPress;
    stateTouch = StateTouch::Release;
    if (tap) IncreaseAcumulativeAmount();
    if (acumulativeAmount > 0) DoDonate(acumulativeAmount);
}

// Press timing comes before the clock check, so holding works even when the version manager is
// missing; expiry and the countdown are then skipped.
void ClubChatDonation::FrameStep() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    if (stateTouch == StateTouch::FirstPress) {
        timePressed += dt;
        // Counting from zero, a hold of 1.5 s gives copies at about 0.8, 1.1 and 1.4 s, and the
        // release posts 3. The timer restarts at zero instead of carrying the excess over, so a
        // slow frame gives one copy at most.
        if (timePressed >= kLongPressSeconds) {
            IncreaseAcumulativeAmount();
            stateTouch = StateTouch::LongPress;
            timePressed = 0.0f;
        }
    } else if (stateTouch == StateTouch::LongPress) {
        timePressed += dt;
        if (timePressed >= kRepeatSeconds) {
            IncreaseAcumulativeAmount();
            timePressed = 0.0f;
        }
    }
    GameManager* gm = GameManager::Instance();
    GameVersionManager* version = gm ? gm->gameVersionManager.get() : nullptr;
    if (!version) return;
    const DateTime now = version->currentTime;
    // Expiry asks for the service's request to be deleted whichever member's device notices it.
    // CancelDonation also drops the FrameStep subscription, so this isn't repeated on the next
    // frame.
    if (finishTime <= now) {
        CancelDonation(idPlayer, static_cast<int32_t>(rarity), true);
        return;
    }
    if (labTimeRemain) {
        EasyLocalizationDataBase* texts = EasyLocalizationDataBase::Instance();
        const auto left = std::chrono::duration_cast<CorvathUtils::TimeSpan>(finishTime - now);
        labTimeRemain->text((texts ? texts->GetTextValue("GameTime") : std::string("GameTime")) + " " +
                            CorvathUtils::FormatTime(left));
    }
}

// Gives one copy: it raises the local counts, takes the card from the collection and tells the
// club, but leaves the service and the reward to DoDonate. On refusal a lack of cards is reported
// before a reached limit; when neither is the reason, as with a full request, there is no notice.
void ClubChatDonation::IncreaseAcumulativeAmount() {
    if (!canDonate) {
        if (PanelSocialClub::hooks.notice) {
            if (noEnoughCards) {
                PanelSocialClub::hooks.notice("DonationsNotEnough");
            } else if (donateMaxCards) {
                PanelSocialClub::hooks.notice("DonationsMaxCards");
            }
        }
        return;
    }
    PlayerManager* p = Profile();
    if (!p) return;
    ++acumulativeAmount;
    ++amountDonated;
    if (labDonated) {
        labDonated->text("x" + std::to_string(amountDonated));
        labDonated->gameObject()->SetActive(true);
    }
    if (RequestChatDonation* request = Request()) ++request->amountDonated;
    // Sender 0 marks the bubble's own call. It updates the received count but skips the completion
    // check, which would otherwise start removing the bubble while the button is still held.
    UpdateAmountReceived(idChat, 0, 1);
    // Into the save pool at once too: a profile answer arriving during a hold must not bring the card back.
    CardPlayer own = p->cardsManager.GetCardPlayer(idCard);
    own.amountCards -= 1;
    p->UpdateCardAmount(own);
    // One record goes out for each copy, so a hold of three on chat 42 sends "42#1" three times,
    // while the service gets a single call for 3.
    const ChatMessage::ChatMessageText record(Structs::ChatMessageType::AddDonation, p->nickname,
                                              p->currentClubRole(), std::to_string(idChat) + "#1");
    if (PanelSocialClub::hooks.sendClubRecord)
        PanelSocialClub::hooks.sendClubRecord(p->current_club, record.ToJson(), true);
    engine::DOPunchScale(gameObject(), {0.05f, 0.05f, 0.05f}, 0.2f, 10, 1.0f);
    // The check inside UpdateAmountReceived ran before the copy was taken. This one sees the
    // reduced collection, so giving the last copy turns the button grey before the next repeat.
    CheckCanDonate();
}

// Settles the whole press in one go. The copies were taken one by one earlier, so amount is used
// for the service call, the donated total and the reward: 3 cards at 5 coins each pay 15.
// Legendary pays nothing.
void ClubChatDonation::DoDonate(int32_t amount) {
    PlayerManager* p = Profile();
    if (!p) return;
    Post("addDonation.php", platform::WriteJsonText(RequestDoDonation{idChat, p->idplayers, amount}));
    // The reduced copy count goes out with the next save.
    p->UpdateCardAmount(p->cardsManager.GetCardPlayer(idCard));
    const Rules rules = rarity == Rarity::Legendary ? Rules{} : RulesOf(rarity, p->stadium);
    const int32_t coins = amount * rules.coins;
    const int32_t experience = amount * rules.experience;
    const engine::Vector3 at = gameObject()->position();
    GoodsTransaction gift;
    gift.reason = "donation";
    gift.coins = coins;
    gift.alsoWrite = [amount](PlayerManager& player) { player.amount_donated += amount; };
    gift.alsoSave = {protocol::UserFields::amount_donated};
    gift.analytics = [coins] {
        if (AnalyticsManager::instance)
            AnalyticsManager::instance->EarnGoldCurrency(static_cast<float>(coins), "DONATE");
    };
    p->Apply(gift);
    if (PanelSocialClub::hooks.showCoins)
        PanelSocialClub::hooks.showCoins(coins, at + engine::Vector3{0.1f, 0.0f, 0.0f});
    // AddExperience stands on the left of the && so that the experience is granted even when no
    // levelUp hook is installed.
    if (p->AddExperience(experience, at - engine::Vector3{0.1f, 0.0f, 0.0f}, false) &&
        PanelSocialClub::hooks.levelUp)
        PanelSocialClub::hooks.levelUp();
    CheckCanDonate();
    CheckFinishDonation();
}

// Takes both the bubble's own calls and the donations announced by other members. Records carrying
// the player's own id are ignored, because those copies were counted when they were given.
void ClubChatDonation::UpdateAmountReceived(int64_t id, int32_t sender, int32_t amount) {
    PlayerManager* p = Profile();
    if (id != idChat || !p || sender == p->idplayers) return;
    const int32_t before = cardsReceived;
    cardsReceived = std::clamp(cardsReceived + amount, 0, cardMax);
    // The growth is measured after the clamp: at 9 of 10 an amount of 3 gives 10 and a growth of
    // 1, so the stored record can't pass the maximum either.
    const int32_t more = cardsReceived - before;
    if (labCardsReceived)
        labCardsReceived->text(std::to_string(cardsReceived) + "/" + std::to_string(cardMax));
    if (progress) progress->fillAmount(cardMax > 0 ? static_cast<float>(cardsReceived) / cardMax : 0.0f);
    // The player's own request keeps the service's count, the one its cards are credited from.
    RequestChatDonation* request = Request();
    if (request && !IsOwn()) request->cardsreceived += more;
    CheckCanDonate();
    if (sender == 0) return;
    // The asker's copies are credited from the service's count (getDonations), never from a peer's record;
    // a full request of the player's own is closed by that reconciliation too.
    if (IsOwn()) {
        if (PanelSocialClub* screen = PanelSocialClub::Instance()) screen->ScheduleReconcile();
        return;
    }
    CheckFinishDonation();
}

// Needs no bubble, so cards can be credited when none is on screen. The copies are put into the
// collection before the service is told that they were taken. A zero or negative amount is ignored
// and nothing is posted.
void ClubChatDonation::CreditAsker(int64_t id, int32_t idCard_, int32_t amount) {
    PlayerManager* p = Profile();
    if (!p || amount <= 0) return;
    GoodsTransaction credit;
    credit.reason = "club donation";
    credit.cards.push_back(CardGrant{idCard_, amount});
    p->Apply(credit);
    Post("updateDonationCompleted.php", platform::WriteJsonText(RequestCompleteDonation{id, amount}));
}

void ClubChatDonation::PostCancel(int64_t id) {
    Post("cancelDonation.php", platform::WriteJsonText(RequestCancelDonation{id}));
}

// The label uses the changed card passed in, but CheckCanDonate reads the collection again, so the
// button follows what is stored there.
void ClubChatDonation::ChangeCardPlayer(CardPlayer* changed) {
    if (!changed || changed->idCard != idCard) return;
    PlayerManager* p = Profile();
    if (labAmountCards && p)
        labAmountCards->text(std::to_string(changed->amountCards) + " / " +
                             std::to_string(p->cardsManager.GetCardsNeedToUpdate(changed->level, rarity)));
    CheckCanDonate();
}

// The short delay leaves the full bar visible before the bubble goes. The Ref is tested inside the
// call because the bubble may have been destroyed in the meantime.
void ClubChatDonation::CheckFinishDonation() {
    if (cardsReceived != cardMax) return;
    engine::Ref<ClubChatDonation> self(this);
    engine::Tweens::DelayedCall(0.3f, [self] {
        if (self) self->RemoveDonation();
    });
}

// On completion just the asker's own device asks the service to delete the request; on other
// devices the bubble simply goes.
void ClubChatDonation::RemoveDonation() {
    CancelDonation(idPlayer, static_cast<int32_t>(rarity), IsOwn());
}

// The match is on asker and rarity, not on the chat number, since the cancel event carries no
// request id. Bubbles of other players or rarities receive the same event and must ignore it.
void ClubChatDonation::CancelDonation(int32_t asker, int32_t cardRarity, bool sendDelete) {
    if (asker != idPlayer || cardRarity != static_cast<int32_t>(rarity)) return;
    if (PlayerManager* p = Profile())
        p->clubManager.RemoveDonationByBubble(static_cast<uint64_t>(GetInstanceID()));
    if (PanelSocialClub* screen = PanelSocialClub::Instance()) screen->RemoveChatBubble(this);
    if (sendDelete) PostCancel(idChat);
    // The bubble is on its way out: it acts no more in the moment before it is destroyed.
    RemoveHandlers();
}
