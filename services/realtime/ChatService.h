// The chat and presence service's rules, independent of sockets; the sibling of RoomService on the same
// thread, port and framing. Connections (sessions) connect with the chat application id and a user id;
// they subscribe public channels, publish on them, send private messages to user ids, set an online status
// and keep friend lists; a session hears the status changes of the users on its friend list. Every text
// carries the user id of the connection that sent it, never one the text names.
//
// Channels (others are refused):
//   "GlobalGame"         anyone; no history; global commands "#5"/"#6" only from the configured sender.
//   "Club"+id            members only; keeps its last 50 records; publishes its subscribers; 100 at most.
//   "C_Internal"+id      members hear it; anyone may subscribe to publish a join request (kind 4), but a
//                        non-member hears nothing; no history; 100 at most.
// A club channel's subscription and every record published on it are first put to the web service's
// "chatRecord.php" (the Forwarder), one request at a time per club: it checks the sender's membership and
// the record, numbers and dates it, and answers the record as members receive it, or a refusal, after
// which the record is dropped (and reported).
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/HttpClient.h"
#include "protocol/ChatMessages.h"
#include "services/realtime/ChatConfig.h"

namespace realtime {

class ChatService {
  public:
    using SessionId = uint64_t;
    using TimerId = uint64_t;

    class Transport {
      public:
        virtual ~Transport() = default;
        virtual void Send(SessionId session, const protocol::ChatServiceMessage& message) = 0;
        // Closes the connection once what was sent to it has gone out; OnClosed follows.
        virtual void Close(SessionId session) = 0;
        virtual TimerId StartTimer(std::chrono::milliseconds after, std::function<void()> fn) = 0;
        virtual void CancelTimer(TimerId timer) = 0;
    };

    // Carries form posts to the web service. done runs on the service thread, from inside Poll().
    class Forwarder {
      public:
        using Done = std::function<void(int status, const std::string& body)>;
        virtual ~Forwarder() = default;
        // status 0 when no answer came (the service is unreachable).
        virtual void Post(const std::string& url, const platform::FormFields& fields, Done done) = 0;
        virtual void Poll() = 0;
    };
    // Over platform::HttpClient.
    [[nodiscard]] static std::unique_ptr<Forwarder> HttpForwarder();

    using Reporter = std::function<void(const std::string&)>;

    static constexpr size_t kClubHistory = 50;
    static constexpr size_t kClubMaxSubscribers = 100;

    ChatService(ChatConfig config, Transport& transport, std::unique_ptr<Forwarder> forwarder,
                Reporter report = {});
    ~ChatService();
    ChatService(const ChatService&) = delete;
    ChatService& operator=(const ChatService&) = delete;

    void OnOpen(SessionId session);
    void OnMessage(SessionId session, protocol::ChatClientMessage message);
    void OnClosed(SessionId session);

    // The web service's address may be known only after this service started (the game starts it first).
    void SetForwardUrl(std::string url) { config_.forwardUrl = std::move(url); }
    // A channel's subscriber count (0 for one nobody holds).
    [[nodiscard]] size_t SubscriberCount(const std::string& channel) const;

  private:
    enum class Kind { Global, Club, Internal };
    struct Subscriber {
        SessionId session = 0;
        std::string userId;
        // A non-member on an internal channel: may publish, hears nothing.
        bool deaf = false;
    };
    struct Channel {
        Kind kind = Kind::Global;
        int64_t club = -1;
        std::vector<Subscriber> subscribers;
        std::deque<protocol::ChatRecord> history;
    };
    struct Session {
        bool connected = false;
        std::string userId;
        std::set<std::string> channels;
        std::set<std::string> friends;
    };
    struct Presence {
        int32_t status = protocol::ChatStatus::kOffline;
        std::string message;
    };
    // A subscription or record waiting for the web service's word.
    struct Job {
        bool subscribe = false;
        SessionId session = 0;
        std::string userId;
        std::string channel;
        std::string text;
        int32_t history = 0;
    };

    void Handle(SessionId id, Session& s, protocol::ChatConnectRequest& m);
    void Handle(SessionId id, Session& s, protocol::ChatSubscribe& m);
    void Handle(SessionId id, Session& s, protocol::ChatUnsubscribe& m);
    void Handle(SessionId id, Session& s, protocol::ChatPublish& m);
    void Handle(SessionId id, Session& s, protocol::ChatSendPrivate& m);
    void Handle(SessionId id, Session& s, protocol::ChatSetStatus& m);
    void Handle(SessionId id, Session& s, protocol::ChatAddFriends& m);

    // Kind and club id of a channel name; false for a name this service does not carry.
    static bool ParseChannel(const std::string& name, Kind& kind, int64_t& club);
    // "#5" or "#6" from anyone but the service sender.
    [[nodiscard]] bool ForgedGlobalCommand(const std::string& sender, const std::string& text) const;
    void Join(SessionId id, Session& s, const std::string& name, Kind kind, int64_t club, bool deaf,
              int32_t history);
    void Leave(SessionId id, Session& s, const std::string& name);
    // The answer to a subscription the session holds: the channel's subscribers when it publishes them.
    [[nodiscard]] protocol::ChatSubscribedMessage Confirmation(const std::string& name) const;
    void Deliver(Channel& channel, const std::string& name, const protocol::ChatRecord& record);
    void SendPresence(const std::string& userId, SessionId except);

    void Enqueue(int64_t club, Job job);
    void StartNext(int64_t club);
    void Finish(int64_t club, const Job& job, int status, const std::string& body);
    void SchedulePoll();

    void Report(const std::string& line) const;

    ChatConfig config_;
    Transport& transport_;
    std::unique_ptr<Forwarder> forwarder_;
    Reporter report_;
    std::map<SessionId, Session> sessions_;
    std::map<std::string, Channel> channels_;
    std::map<std::string, Presence> presence_;
    std::map<int64_t, std::deque<Job>> queues_;
    std::set<int64_t> busy_;
    size_t inFlight_ = 0;
    TimerId pollTimer_ = 0;
    bool polling_ = false;
    // Set while this object lives; forwarder answers check it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace realtime
