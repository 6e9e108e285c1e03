/*
 * Slides a notice in from above the menu with one of three faces: a friend's message, a challenge
 * sent or a challenge received. The Show methods find the friend's row, fill a face through
 * ShowFace and start DoMove; a message leaves by itself, while a challenge stays until it is
 * accepted, cancelled or ended. isWaitingFriendMatch_ and challengeFriend_ hold the open
 * challenge, and answers travel to the friend as short coded chat messages. Every slide shares
 * seqMov_, so a new one replaces the one before.
 */
#include "social/PanelMessageFromUser.h"

#include <algorithm>

#include "core/AnalyticsManager.h"
#include "core/CorvathUtils.h"
#include "core/EasyLocalizationDataBase.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "match/GameDirector.h"
#include "match/NetworkDirector.h"
#include "match/PanelMatchmaking.h"
#include "menu/MenuDirector.h"
#include "social/ChatDirector.h"
#include "social/FriendItem.h"
#include "social/FriendsManager.h"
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

engine::Ref<PanelMessageFromUser> instance;
// Clears the static reference on a process reset, so the next Instance call starts from nothing.
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });

constexpr int kWidth = 660;
constexpr int kHeight = 170;
// Hidden just above the top edge of the 1280-unit-high menu.
constexpr float kHiddenY = 640.0f + kHeight / 2.0f;

// Chat addresses the friend by the id written as text. With no chat client the text is dropped and
// only a warning is logged.
void SendToFriend(int32_t friendId, const std::string& text) {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->chatDirector) {
        gm->chatDirector->SendPrivateMessage(std::to_string(friendId), text);
    } else {
        engine::Log::Warning("PanelMessageFromUser: no chat client for " + text);
    }
}

void EndTabChallenge() {
    if (PanelSocialFriends* tab = PanelSocialFriends::Instance()) tab->EndChallenge();
}

// One face: the friend's picture, flag and name, kept in the notice's fields of that face.
GameObject* BuildFace(GameObject* container, const std::string& name, engine::Ref<GameObject>& root,
                      engine::Ref<UISpriteMOD>& picture, engine::Ref<UISpriteMOD>& flag,
                      engine::Ref<engine::UILabel>& label) {
    GameObject* face = GameObject::Create(name, container);
    root = face;
    picture = W::Sprite(face, "ImageFB", "ImageNoFB", {-265.0f, 0.0f, 0.0f}, 110, 110, 3, false, "Match");
    flag = W::Sprite(face, "Flag", "flag (0)", {-180.0f, 45.0f, 0.0f}, 42, 28, 3, false, "Match");
    UILabelMOD* nameLabel =
        W::Label(face, "LabName", {-20.0f, 45.0f, 0.0f}, 300, 44, 32, 3, {}, Style::Header2);
    // Player names are free text, so markup in a name is shown as typed instead of being
    // interpreted.
    nameLabel->supportEncoding(false);
    nameLabel->alignment(engine::UILabel::Alignment::Left);
    label = nameLabel;
    return face;
}

// The x offset is the button's centre within the face; the label is a child of the button and so
// follows it.
UISpriteMOD* FaceButton(GameObject* face, const std::string& name, const char* sprite, float x,
                        const std::string& key) {
    UISpriteMOD* button = W::Sprite(face, name, sprite, {x, -35.0f, 0.0f}, 170, 64, 3, true);
    W::Label(button->gameObject(), "Label", {0, 0, 0}, 150, 48, 26, 4, key, Style::ButtonGreen);
    return button;
}

}  // namespace

// Builds all three faces on top of each other in one container, so a single slide moves whichever
// is active. The closing Setup call leaves them all hidden until a Show method picks one.
void PanelMessageFromUser::BuildTemplate(GameObject& root) {
    auto* notice = root.AddComponent<PanelMessageFromUser>();
    auto* uiPanel = root.AddComponent<engine::UIPanel>();
    uiPanel->depth(70);
    notice->panel = uiPanel;
    GameObject* container = GameObject::Create("Container", &root);
    // The box is placed by its centre: 640 + 170 / 2 = 725 puts its lower edge exactly on the
    // menu's top edge.
    container->SetLocalPosition({0.0f, kHiddenY, 0.0f});
    W::Sprite(container, "Back", "Spr_MessageBack", {0, 0, 0}, kWidth, kHeight, 1, true, W::kPanelsAtlas);
    notice->container = container;
    notice->containerHeight = static_cast<float>(kHeight);
    notice->initPosY = kHiddenY;

    GameObject* message = BuildFace(container, "ContainerMessage", notice->containerMessage,
                                    notice->imageFBMessage, notice->flagMessage, notice->labNameMessage);
    notice->labMessage = W::Label(message, "LabMessage", {30.0f, -25.0f, 0.0f}, 420, 60, 30, 3);

    GameObject* sent =
        BuildFace(container, "ContainerChallengeSend", notice->containerChallengeSend,
                  notice->imageFBChallengeSend, notice->flagChallengeSend, notice->labNameChallengeSend);
    W::Label(sent, "LabText", {-50.0f, 0.0f, 0.0f}, 260, 50, 24, 3, "FriendsChallengeSent");
    UISpriteMOD* cancelSent = FaceButton(sent, "ButtonCancel", "Spr_ButtonGreySmall", 210.0f, "ButtonCancel");
    W::Button(cancelSent, "Close")->onClick.Add(notice, &PanelMessageFromUser::CancelChallenge);

    GameObject* received = BuildFace(container, "ContainerChallengeReceived",
                                     notice->containerChallengeReceived, notice->imageFBChallengeReceived,
                                     notice->flagChallengeReceive, notice->labNameChallengeReceive);
    W::Label(received, "LabText", {-60.0f, 0.0f, 0.0f}, 240, 50, 24, 3, "FriendsChallengeReceived");
    UISpriteMOD* accept =
        FaceButton(received, "ButtonAccept", "Spr_ButtonGreenSmall", 140.0f, "FriendsChallengeAccept");
    W::Button(accept)->onClick.Add(notice, &PanelMessageFromUser::AcceptChallenge);
    UISpriteMOD* cancel =
        W::Sprite(received, "ButtonCancel", "Spr_ButtonGreySmall", {275.0f, -35.0f, 0.0f}, 80, 64, 3, true);
    W::Label(cancel->gameObject(), "Label", {0, 0, 0}, 60, 48, 30, 4, {}, Style::ButtonGreen)->text("X");
    W::Button(cancel, "Close")->onClick.Add(notice, &PanelMessageFromUser::CancelChallenge);
    notice->Setup();
}

// Creates the notice when there is none yet, registering the template first if its path is still
// unknown. Use isValid to ask whether a notice exists without creating one.
PanelMessageFromUser* PanelMessageFromUser::Instance() {
    if (instance) return instance.get();
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &PanelMessageFromUser::BuildTemplate);
    return CreateOnFirstUse(instance, kTemplatePath, MenuDirector::PopupParent());
}

bool PanelMessageFromUser::isValid() {
    return static_cast<bool>(instance);
}

void PanelMessageFromUser::Awake() {
    // The first notice to wake keeps the place; a later one does not replace it.
    if (!instance) instance = this;
}

void PanelMessageFromUser::Start() {
    StartRoutine(TakeInitPos());
}

// Reads the resting height back from the container after kInitDelay, replacing the value set by
// the template. DoMove and DoHideMove both measure from it.
engine::Routine PanelMessageFromUser::TakeInitPos() {
    co_await engine::WaitForSeconds(kInitDelay);
    if (container) initPosY = container->localPosition().y;
}

int32_t PanelMessageFromUser::RandomRoom() {
    return CorvathUtils::RandomRange(kFirstRoom, kLastRoom + 1);
}

void PanelMessageFromUser::Setup() {
    // Hides all the faces. ShowFace relies on this to keep at most one visible.
    for (GameObject* face :
         {containerMessage.get(), containerChallengeSend.get(), containerChallengeReceived.get()})
        if (face) face->SetActive(false);
}

// Searches the friends manager's list and needs no friends tab, unlike the overload below, which
// succeeds only when the tab exists and has a row for that player.
bool PanelMessageFromUser::FindFriend(int32_t idplayer) {
    GameManager* gm = GameManager::Instance();
    FriendsManager* friends = gm ? gm->friendsManager.get() : nullptr;
    if (!friends) return false;
    return std::any_of(friends->friends.begin(), friends->friends.end(),
                       [&](const PlayerBasicInfo& f) { return f.idPlayer == idplayer; });
}

bool PanelMessageFromUser::FindFriend(int32_t idplayer, FriendItem*& pf) {
    PanelSocialFriends* tab = PanelSocialFriends::Instance();
    // pf is always written, and is null on failure, so a caller's old pointer never survives a
    // failed search.
    pf = tab ? tab->FindRow(idplayer) : nullptr;
    return pf != nullptr;
}

// Fills the given face from the row and makes it the only visible one. The row is used unchecked,
// so callers must pass one that FindFriend has found; the widgets may be null and are then
// skipped.
void PanelMessageFromUser::ShowFace(GameObject* face, UISpriteMOD* picture, UISpriteMOD* flag,
                                    engine::UILabel* name, FriendItem* row) {
    player_ = row;
    // Follows the face on show, so a chat message changes it. Answers to a challenge use
    // challengeFriend_ instead, which a message leaves alone.
    friendId_ = row->playerBasic.idPlayer;
    const auto& texture = row->playerImageFB ? row->playerImageFB->imageFB : nullptr;
    if (picture) {
        // Without a loaded picture the placeholder has to be set explicitly, or the previous
        // friend's face would remain.
        if (texture) {
            picture->SetTexture(texture);
        } else {
            picture->spriteName(PlayerImageFB::kPlaceholder);
        }
    }
    // The flag id goes into the sprite name: 12 gives "flag (12)".
    if (flag) flag->spriteName("flag (" + std::to_string(row->playerBasic.idFlag) + ")");
    if (name) name->text(row->playerBasic.playerName);
    // Must come before the activation below, since it would hide the new face too.
    Setup();
    if (face) face->SetActive(true);
}

// The message number selects a localized text, so idmessage 2 shows the text of "ChatMessage2".
// Nothing is shown for a sender without a friend row.
void PanelMessageFromUser::ShowChatMessage(int32_t idplayer, int32_t idmessage) {
    FriendItem* row = nullptr;
    if (!FindFriend(idplayer, row)) {
        engine::Log::Info("PanelMessageFromUser: message " + std::to_string(idmessage) + " from " +
                          std::to_string(idplayer) + ", who has no friend row");
        return;
    }
    // A message does not end a challenge still open: its face gives way, the challenge's friend stays.
    ShowFace(containerMessage.get(), imageFBMessage.get(), flagMessage.get(), labNameMessage.get(), row);
    if (labMessage)
        labMessage->text(EasyLocalizationDataBase::Text("ChatMessage" + std::to_string(idmessage)));
    // True makes the notice hide itself after timeShowing.
    DoMove(true);
}

void PanelMessageFromUser::ShowChallengeSend(int32_t idplayer) {
    FriendItem* row = nullptr;
    if (!FindFriend(idplayer, row)) return;
    // Set only after the row is found, so a failed call leaves the state of an earlier challenge
    // untouched.
    isWaitingFriendMatch_ = true;
    challengeFriend_ = idplayer;
    ShowFace(containerChallengeSend.get(), imageFBChallengeSend.get(), flagChallengeSend.get(),
             labNameChallengeSend.get(), row);
    DoMove(false);
}

void PanelMessageFromUser::ShowChallengeReceive(int32_t idplayer) {
    FriendItem* row = nullptr;
    if (!FindFriend(idplayer, row)) {
        engine::Log::Info("PanelMessageFromUser: a challenge from " + std::to_string(idplayer) +
                          ", who has no friend row");
        return;
    }
    isWaitingFriendMatch_ = true;
    challengeFriend_ = idplayer;
    ShowFace(containerChallengeReceived.get(), imageFBChallengeReceived.get(), flagChallengeReceive.get(),
             labNameChallengeReceive.get(), row);
    // False keeps the notice in place, because it waits for an answer.
    DoMove(false);
}

// Closes the challenge on this side first, then tells the friend the room number, and only then
// moves to matchmaking and asks for the room.
void PanelMessageFromUser::AcceptChallenge() {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->isInMaintenance) {
        // Returns before any state changes, so the challenge stays open and its buttons keep
        // working.
        SocialNotice("AdviseGameOff");
        return;
    }
    if (!isWaitingFriendMatch_ || challengeFriend_ < 0) return;
    DoHideMove(0.0f);
    // Cleared before the tab is told, so a ChallengeEnded call arriving from there would find
    // nothing open.
    isWaitingFriendMatch_ = false;
    EndTabChallenge();
    // Drawn once and used twice: the friend and the room client must get the same number, or the
    // two players would not meet. Room 57 is sent as "#4#57".
    const int32_t room = RandomRoom();
    SendToFriend(challengeFriend_, "#4#" + std::to_string(room));
    if (SocialMenu().openMatchTab) SocialMenu().openMatchTab();
    if (GameDirector* director = GameDirector::Current())
        director->gameState = Structs::GameState::Matchmaking;
    if (PanelMatchmaking* matchmaking = PanelMatchmaking::Instance()) matchmaking->Show(0.0f);
    if (NetworkDirector* net = NetworkDirector::Current()) {
        net->CreateRoomForMatchFriend(challengeFriend_, room);
    } else {
        engine::Log::Warning("PanelMessageFromUser: no room client for the friend match");
    }
    if (AnalyticsManager* analytics = AnalyticsManager::instance) analytics->SocialAction("match");
}

// Serves the cancel buttons of both challenge faces. The flag makes a second press do nothing, so
// the friend gets "#3" once per challenge.
void PanelMessageFromUser::CancelChallenge() {
    if (!isWaitingFriendMatch_) return;
    isWaitingFriendMatch_ = false;
    DoHideMove(0.0f);
    EndTabChallenge();
    if (challengeFriend_ >= 0) SendToFriend(challengeFriend_, "#3");
}

// For a challenge that ended elsewhere: it only hides the notice, sending nothing to the friend
// and not calling the tab. An id other than the open challenge's is ignored, so another player
// cannot close it.
void PanelMessageFromUser::ChallengeEnded(int32_t idplayer) {
    if (!isWaitingFriendMatch_ || idplayer != challengeFriend_) return;
    isWaitingFriendMatch_ = false;
    DoHideMove(0.0f);
}

void PanelMessageFromUser::DoMove(bool withFinish) {
    GameObject* box = container.get();
    if (!box) return;
    GameManager* gm = GameManager::Instance();
    const float drop = gm && !gm->isNormalRatio ? kTallScreenDrop : 0.0f;
    // Stops a slide or pending hide still running; otherwise an earlier message's timer could pull
    // a new challenge off the screen.
    seqMov_.Kill();
    seqMov_ = engine::Tweens::Sequence();
    // From 725 with a height of 170 the centre comes to 555, so the box spans 470 to 640 and sits
    // flush with the top edge. When the ratio is not normal it stops kTallScreenDrop lower.
    seqMov_.Append(
        engine::DOLocalMoveY(box, initPosY - containerHeight - drop, kEnterSeconds).SetEase(easeEnter));
    if (withFinish) {
        engine::Ref<PanelMessageFromUser> self(this);
        seqMov_.AppendCallback([self] {
            // The notice may be gone by the time the slide ends, so the reference is tested first.
            if (self) self->DoHideMove(self->timeShowing);
        });
    }
    seqMov_.SetTarget(box);
}

// Slides back to initPosY from wherever the box is, even halfway through entering. A delay of 0
// leaves at once; a positive one holds the box still first, and any new DoMove or DoHideMove
// cancels that wait.
void PanelMessageFromUser::DoHideMove(float delay) {
    GameObject* box = container.get();
    if (!box) return;
    seqMov_.Kill();
    seqMov_ = engine::Tweens::Sequence();
    if (delay > 0.0f) seqMov_.AppendInterval(delay);
    seqMov_.Append(engine::DOLocalMoveY(box, initPosY, kExitSeconds).SetEase(easeExit));
    seqMov_.SetTarget(box);
}
