// The game's one client of the chat and presence service: one connection per running game over the room
// service's address, the global channel and the player's two club channels, club records, private
// commands between players ("#1" to "#8") and the online status of the player's friends. The client does
// its network work and reports back only inside DoUpdate, once a frame.
//
//   gm->chatDirector->Connect();                      // the menu is set up
//   gm->chatDirector->SendPrivateMessage("17", "#2"); // a challenge
//
// The service stamps every text with its sender's user id; the commands are checked against it here: a
// command missing a field or with one that is not a number does nothing, "#5"/"#6" come only from the
// service's sender ("realtime.chatServiceSender"), "#3" only from the friends list with the social login
// active, "#4" only from the friend challenged, and "#7" and "#8" act only once the profile from the web
// service says the player joined or left a club. The service and region settings ("chatRegion",
// "chatProtocol") are kept for the record: the client always speaks the service's TCP frames.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "protocol/ChatClient.h"

class ChatDirector : public engine::Component, public protocol::ChatClient::Listener {
  public:
    static constexpr const char* kGlobalChannel = "GlobalGame";
    static constexpr const char* kClubChannel = "Club";
    static constexpr const char* kInternalChannel = "C_Internal";
    static constexpr int32_t kClubHistory = 50;
    static constexpr const char* kAppVersion = "1.0";

    // What the commands do to other screens; tests replace them to watch. The defaults reach the friend
    // notice, the room client, the match director and the menu's message boxes and notices.
    struct Receivers {
        std::function<void(int32_t sender, int32_t message)> showChatMessage;  // "#1"
        std::function<void(int32_t sender)> showChallengeReceive;              // "#2"
        // "#3" from a friend, with the social login active: the notice and the friend toast.
        std::function<void(int32_t sender)> cancelChallenge;
        std::function<void(int32_t sender, int32_t room)> startFriendMatch;  // "#4"
        std::function<void(const std::string& text)> adviseServerOff;        // "#5"
        std::function<void()> reconnectWithMessage;                          // "#6"
        std::function<void()> clubAccepted;                                  // "#7"
        // "#7", "#8": asks the web service for the player's club; done(club id) or nothing when it cannot
        // tell.
        std::function<void(std::function<void(int32_t club)> done)> refreshClub;
        // "#3" is heard only while the social login is active and from a player of the friends list.
        std::function<bool()> socialLoggedIn;
        std::function<bool(int32_t player)> findFriend;
        // The club chat screen: cleared on connecting; after a replayed batch of records, the join
        // requests and then (once the club's card requests are in) the card requests not shown yet.
        std::function<void()> clearChat;
        std::function<void()> addClubRequests;
        std::function<void()> addDonationMessages;
        // After the club was left by "#8".
        std::function<void()> setupClub;
        // The friend the player has challenged and whose answer is awaited (-1: none), as the friends tab
        // keeps it, and the end of that challenge.
        std::function<int32_t()> challengeOpenTo;
        std::function<void()> endChallenge;
        // The players of the friends tab's rows, followed besides the friends list.
        std::function<std::vector<int32_t>()> friendIds;
        // Another device came online with the same player.
        std::function<void()> restart;
    };
    static Receivers receivers;
    // The defaults above.
    static Receivers DefaultReceivers();

    // GUID text of the current connection (8-4-4-4-12 hex digits), the status message of this device.
    std::string guid;
    // Between a wanted disconnection and its report.
    bool forceDisconect = false;
    // Player id to its last status; holds the player's own id and the friends'.
    std::map<int32_t, int32_t> listFriends;
    // Ids of the club records already shown on the club chat screen.
    std::vector<std::string> listIdChats;
    // Room numbers a "#4" may carry.
    static constexpr int32_t kFirstFriendRoom = 1;
    static constexpr int32_t kLastFriendRoom = 9998;

    void Start() override;
    void OnDestroy() override;

    // Nothing without a server player id. Else a new client and GUID, connecting on the next frame.
    bool Connect();
    void DoUpdate();
    void Disconnect();
    void ChangeStatus(int32_t status);
    void JoinClubChannel(int32_t id);
    void JoinInternalClubChannel(int32_t id);
    void LeaveClubChannel(int32_t id);
    void LeaveInternalClubChannel(int32_t id);
    bool SendClubMessage(int32_t idClub, const std::string& msg);
    bool SendClubInternalMessage(int32_t idClub, const std::string& msg);
    bool SendPrivateMessage(const std::string& idplayer, const std::string& msg);
    // Only while connected and ready, and only for an id not listed yet.
    void AddFriends(int32_t idplayer);
    // Follows the friends list's players, then the friends tab's; run again whenever a friend list changes.
    void ChangeFriends();
    void RefreshFriendsStatus();
    [[nodiscard]] int32_t GetOnlineUsers(const std::string& channel) const;
    [[nodiscard]] bool GetStateOnlineUser(const std::string& channel, const std::string& idplayer) const;
    void EvaluateMessage(const std::string& sender, const std::string& message);

    [[nodiscard]] const protocol::ChatClient* client() const { return client_.get(); }
    // Replays of channel records still running.
    [[nodiscard]] int32_t replaysRunning() const { return replays_; }

    // ---- protocol::ChatClient::Listener ----
    void OnConnected() override;
    void OnDisconnected(int32_t code, const std::string& reason) override;
    void OnGetMessages(const std::string& channel, const std::vector<protocol::ChatRecord>& records) override;
    void OnPrivateMessage(const std::string& sender, const std::string& text,
                          const std::string& target) override;
    void OnSubscribed(const std::string& channel, bool ok) override;
    void OnStatusUpdate(const std::string& userId, int32_t status, bool hasMessage,
                        const std::string& message) override;
    void OnUserSubscribed(const std::string& channel, const std::string& userId) override;
    void OnUserUnsubscribed(const std::string& channel, const std::string& userId) override;

  private:
    engine::Routine ConnectRoutine();
    engine::Routine Replay(std::string channel, std::vector<protocol::ChatRecord> records);
    void Attach();
    void Detach();
    // The club channel's subscriber count, to the log.
    void LogSubscribers(const std::string& channel) const;
    [[nodiscard]] int32_t OwnId() const;
    [[nodiscard]] int32_t OpenChallenge() const;
    [[nodiscard]] int32_t OwnClub() const;

    std::unique_ptr<protocol::ChatClient> client_;
    int32_t replays_ = 0;
    // Counts Connect calls, so a connect routine overtaken by a later one does nothing.
    uint64_t connects_ = 0;
};
