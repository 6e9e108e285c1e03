/*
 * Shows a player's wish to join the club, with one button to accept and one to reject. Make builds
 * the bubble and Setup then fills it from the request, of which it keeps its own copy. Accept and
 * Reject both take the bubble off the screen first; Accept goes on to PostJoin, which calls the
 * service and updates the club once an answer arrives, while Reject withdraws the request locally
 * and informs the club through a chat record.
 */
#include "social/ClubChatPetition.h"

#include "core/CorvathUtils.h"
#include "core/EasyLocalizationDataBase.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/LabelConfig.h"
#include "core/PlayerManager.h"
#include "core/WebRequestDirector.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UISprite.h"
#include "platform/Json.h"
#include "social/ChatMessage.h"
#include "social/ClubCalls.h"
#include "social/PanelSocialClub.h"
#include "ui/MenuWidgets.h"
#include "ui/UILabelMOD.h"

namespace {

PlayerManager* Profile() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

// Without the localization database the raw key is shown as the caption. The two buttons sit at x
// -90 and 90 and are 150 wide, which leaves a gap of 30 between them.
engine::UISprite* Button(engine::GameObject* parent, const char* name, const char* sprite, const char* key,
                         float x, std::function<void()> click) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLocalPosition({x, -22.0f, 0.0f});
    auto* back = go->AddComponent<engine::UISprite>();
    back->atlas(engine::UIResources::GetAtlas("Menu"));
    back->spriteName(sprite);
    back->type(engine::UIBasicSprite::Type::Sliced);
    back->SetDimensions(150, 44);
    back->depth(2);
    go->AddComponent<engine::UIBoxCollider>();
    auto* button = go->AddComponent<engine::UIButton>();
    button->onClick.Add(go, "click", std::move(click));
    UILabelMOD* label = MenuWidgets::Label(go, "Label", {0.0f, 0.0f, 0.0f}, 140, 36, 22, 4);
    EasyLocalizationDataBase* texts = EasyLocalizationDataBase::Instance();
    label->text(texts ? texts->GetTextValue(key) : std::string(key));
    return back;
}

}  // namespace

ClubChatPetition* ClubChatPetition::Make(engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create("Chat", parent);
    auto* bubble = go->AddComponent<ClubChatPetition>();
    auto* back = go->AddComponent<engine::UISprite>();
    back->atlas(engine::UIResources::GetAtlas("Panels"));
    back->spriteName("Spr_MessageBack");
    back->type(engine::UIBasicSprite::Type::Sliced);
    back->SetDimensions(560, 110);
    back->color(engine::Color::FromBytes(230, 190, 110));
    back->depth(1);
    bubble->widget = back;
    engine::GameObject* labelGo = engine::GameObject::Create("LabInfo", go);
    labelGo->SetLocalPosition({0.0f, 24.0f, 0.0f});
    auto* label = labelGo->AddComponent<UILabelMOD>();
    label->supportEncoding(false);
    label->SetDimensions(520, 36);
    label->fontSize(24);
    label->depth(3);
    label->overflowMethod(engine::UILabel::Overflow::ShrinkContent);
    label->color(engine::Color::FromBytes(255, 230, 170));
    labelGo->AddComponent<LabelConfig>()->textType = TextTypes::TEXT_TYPES::BodyText;
    bubble->labInfo = label;
    // The callbacks can hold the bubble as a raw pointer because the buttons are children of its
    // own object.
    Button(go, "ButtonAccept", "Spr_ButtonGreenSmall", "ClubRequestAccept", -90.0f,
           [bubble] { bubble->Accept(); });
    Button(go, "ButtonReject", "Spr_ButtonGreySmall", "ClubRequestReject", 90.0f,
           [bubble] { bubble->Reject(); });
    return bubble;
}

void ClubChatPetition::Setup(const RequestChatRequest& r) {
    request = r;
    chatType = Structs::ChatMessageType::PlayerWantsJoin;
    nick = r.nickname;
    auto date = CorvathUtils::ParseDateTime(r.dateChat);
    // A date that can't be parsed falls back to the default DateTime, so the bubble is still
    // shown.
    Stamp(date ? DateTime(date->time_since_epoch()) : DateTime{});
    EasyLocalizationDataBase* texts = EasyLocalizationDataBase::Instance();
    std::string text = texts ? texts->GetTextValue("ClubWantsJoin") : std::string("ClubWantsJoin");
    // Just the first '#' is replaced: "# wants to join" becomes "Ana wants to join" for Ana. A '#'
    // inside the nickname is left as it is, and a text without the mark appears without the name.
    if (auto at = text.find('#'); at != std::string::npos) text.replace(at, 1, nick);
    if (labInfo) labInfo->text(text);
    ShowWidget();
}

// PostJoin still reads the bubble's fields after the removal, so RemoveChatBubble must not destroy
// the object before this method returns. Reject relies on the same thing.
void ClubChatPetition::Accept() {
    if (PanelSocialClub* screen = PanelSocialClub::Instance()) screen->RemoveChatBubble(this);
    PostJoin();
}

// Makes one attempt and calls itself again from the answer when that attempt fails. The counter
// goes up before the post and its value is copied into the callback, so each answer knows which
// attempt it belongs to.
void ClubChatPetition::PostJoin() {
    PlayerManager* profile = Profile();
    if (!profile || !PanelSocialClub::hooks.post) return;
    ++numTrysAdd;
    const RequestJoinClub join{request.idplayer, profile->current_club};
    // The bubble may be gone by the answer: the request travels with the call.
    const RequestChatRequest asked = request;
    const int32_t tries = numTrysAdd;
    engine::Ref<ClubChatPetition> self(this);
    PanelSocialClub::hooks.post(
        "joinClub.php", platform::WriteJsonText(join), [asked, tries, self](std::optional<std::string> text) {
            PlayerManager* p = Profile();
            if (!p) return;
            ResponseCode answer;
            // A missing or unreadable answer counts as a failure. Attempts 1 to 7 post again if
            // the bubble still exists; the eighth shows the reconnect message, whether or not it
            // does. The request stays in the club's list in either case.
            if (!text || !platform::ReadJsonText(*text, answer)) {
                if (tries < kMaxTries && self) {
                    self->PostJoin();
                } else if (tries >= kMaxTries) {
                    WebRequestDirector::ReconnectWithMessage("joinClub:1");
                }
                return;
            }
            auto& hooks = PanelSocialClub::hooks;
            // Code 0 means the player was enrolled, so the player and the club are told. Any other
            // readable code skips this block and isn't retried.
            if (answer.code == 0) {
                if (hooks.sendPrivate)
                    hooks.sendPrivate(asked.idplayer, "#7#" + std::to_string(p->current_club));
                using Kind = Structs::ChatMessageType;
                const ChatMessage::ChatMessageText accepted(Kind::PlayerAccepted, asked.nickname, asked.role,
                                                            p->nickname);
                // Two records are sent: the first also carries the accepting member's nickname,
                // the second has an empty text.
                const ChatMessage::ChatMessageText joined(Kind::PlayerJoined, asked.nickname, asked.role, "");
                if (hooks.sendClubRecord) {
                    hooks.sendClubRecord(p->current_club, accepted.ToJson(), false);
                    hooks.sendClubRecord(p->current_club, joined.ToJson(), false);
                }
                p->clubManager.CheckSubscribePlayer(asked.idplayer);
                EventsManager::CastRefreshPlayers(p->clubManager.listPlayers);
                if (PanelSocialClub* screen = PanelSocialClub::Instance()) screen->UpdateOnlineUsers();
            }
            // Reached for every readable answer, refusals included, so a request the service has
            // settled doesn't stay in the list. It uses the copied request because the bubble may
            // be gone.
            p->clubManager.RemoveIdRequest(asked);
        });
}

// No service call is made here. The record carries the request's id so that other members' chats
// can tell which request was withdrawn. Without a profile the bubble still goes, but the list is
// left unchanged and nothing is sent.
void ClubChatPetition::Reject() {
    if (PanelSocialClub* screen = PanelSocialClub::Instance()) screen->RemoveChatBubble(this);
    PlayerManager* profile = Profile();
    if (!profile) return;
    profile->clubManager.RemoveIdRequest(request);
    const ChatMessage::ChatMessageText record(Structs::ChatMessageType::RemoveRequest, profile->nickname,
                                              profile->currentClubRole(), std::to_string(request.id));
    if (PanelSocialClub::hooks.sendClubRecord)
        PanelSocialClub::hooks.sendClubRecord(profile->current_club, record.ToJson(), true);
}
