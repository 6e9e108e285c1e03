// The notice that slides down from the top of the menu with a friend's canned message, the challenge the
// player sent (waiting for the answer) or a challenge received (accept or cancel), and the player's side
// of the challenge handshake: accepting sends "#4#r" with a room number r in 1..9998 and creates the
// friend room "room_" + own id + "_" + friend + "_" + r; cancelling sends "#3". The one instance is made on
// first use from "UI/PanelMessageFromUser" under the menu panel. A notice names its friend through the
// friend's row in the friends tab: a message or challenge from a player without a row shows nothing.
//
//   PanelMessageFromUser::Instance()->ShowChallengeReceive(17);   // "#2" from player 17
//   PanelMessageFromUser::Instance()->CancelChallenge();          // before any other match starts
#pragma once

#include <cstdint>
#include <string>

#include "core/PanelTransitions.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UILabel.h"

class FriendItem;
class UISpriteMOD;

class PanelMessageFromUser : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelMessageFromUser";
    static constexpr float kEnterSeconds = 0.6f;
    static constexpr float kExitSeconds = 0.2f;
    // How much further the notice comes down on a screen that is not of the normal ratio.
    static constexpr float kTallScreenDrop = 115.0f;
    static constexpr float kInitDelay = 0.1f;
    // Room numbers of an accepted challenge: 1 to 9998.
    static constexpr int32_t kFirstRoom = 1;
    static constexpr int32_t kLastRoom = 9998;

    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::GameObject> containerMessage;
    engine::Ref<engine::GameObject> containerChallengeSend;
    engine::Ref<engine::GameObject> containerChallengeReceived;
    engine::Ref<UISpriteMOD> imageFBMessage;
    engine::Ref<UISpriteMOD> imageFBChallengeSend;
    engine::Ref<UISpriteMOD> imageFBChallengeReceived;
    engine::Ref<engine::UILabel> labNameMessage;
    engine::Ref<engine::UILabel> labNameChallengeSend;
    engine::Ref<engine::UILabel> labNameChallengeReceive;
    engine::Ref<UISpriteMOD> flagMessage;
    engine::Ref<UISpriteMOD> flagChallengeSend;
    engine::Ref<UISpriteMOD> flagChallengeReceive;
    engine::Ref<engine::UILabel> labMessage;
    engine::Ease easeEnter = engine::Ease::OutBack;
    engine::Ease easeExit = engine::Ease::InSine;
    float timeShowing = 3.0f;
    // The container's local y while hidden; the container's height, for the slide.
    float initPosY = 0.0f;
    float containerHeight = 0.0f;

    static PanelMessageFromUser* Instance();
    static bool isValid();
    // The template's layout.
    static void BuildTemplate(engine::GameObject& root);
    // A room number for an accepted challenge, from the random source of game rules.
    [[nodiscard]] static int32_t RandomRoom();

    void Setup();
    // Whether the friends list (FriendsManager.friends) has that player.
    [[nodiscard]] static bool FindFriend(int32_t idplayer);
    // The friends tab's row of that player (the last one when several carry the id).
    [[nodiscard]] static bool FindFriend(int32_t idplayer, FriendItem*& pf);
    void ShowChatMessage(int32_t idplayer, int32_t idmessage);
    void ShowChallengeSend(int32_t idplayer);
    void ShowChallengeReceive(int32_t idplayer);
    void AcceptChallenge();
    // Withdraws the open challenge (sent or received) with "#3"; nothing while none is open.
    void CancelChallenge();
    // The friend of the open challenge answered it ("#4") or cancelled it ("#3"): the challenge is over
    // and the notice slides out. A word from another player leaves the notice as it is.
    void ChallengeEnded(int32_t idplayer);
    void DoMove(bool withFinish);
    void DoHideMove(float delay);

    [[nodiscard]] bool isWaitingFriendMatch() const { return isWaitingFriendMatch_; }
    // The player of the current notice; -1 before any.
    [[nodiscard]] int32_t friendId() const { return friendId_; }
    // The friend of the open challenge, which a canned message shown meanwhile does not change.
    [[nodiscard]] int32_t challengeFriend() const { return challengeFriend_; }

    void Awake() override;
    void Start() override;

  private:
    engine::Routine TakeInitPos();
    // Fills the face's picture, flag and name from the row, and shows only that face.
    void ShowFace(engine::GameObject* face, UISpriteMOD* picture, UISpriteMOD* flag, engine::UILabel* name,
                  FriendItem* row);

    bool isWaitingFriendMatch_ = false;
    engine::Ref<FriendItem> player_;
    int32_t friendId_ = -1;
    int32_t challengeFriend_ = -1;
    engine::Sequence seqMov_;
};
