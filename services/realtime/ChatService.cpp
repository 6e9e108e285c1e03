/*
 * Routes chat between sessions: global channels are delivered directly, while club subscriptions
 * and records first go to the web service. Such requests wait in one queue per club, with one
 * request out at a time, so StartNext posts a job, Finish applies the answer and then starts the
 * next. Answers arrive only while the forwarder is polled, which a timer does as long as requests
 * are in flight. Sessions and channels refer to each other by id and name, so Join and Leave must
 * update both sides.
 */
#include "services/realtime/ChatService.h"

#include <algorithm>

#include "engine/Dispatcher.h"
#include "platform/Json.h"

namespace realtime {

namespace {

using protocol::ChatMessageType;
namespace ChatErrors = protocol::ChatErrors;

constexpr size_t kMaxUserIdLength = 64;
// Counted in bytes, so text outside ASCII reaches the limit with fewer characters.
constexpr size_t kMaxTextBytes = 16 * 1024;
constexpr size_t kMaxFriends = 1000;
constexpr std::chrono::milliseconds kPollEvery{2};

bool ValidUserId(const std::string& id) {
    if (id.empty() || id.size() > kMaxUserIdLength) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
               c == '_';
    });
}

class HttpChatForwarder : public ChatService::Forwarder {
  public:
    HttpChatForwarder() : client_(dispatcher_, 2) {}
    void Post(const std::string& url, const platform::FormFields& fields, Done done) override {
        client_.PostForm(url, fields, {}, [done = std::move(done)](const platform::HttpRequest& request) {
            done(request.status(), request.body());
        });
    }
    void Poll() override { dispatcher_.Drain(); }

  private:
    // Declared before the client, which holds on to it: members are destroyed in reverse order, so
    // the client goes first.
    engine::Dispatcher dispatcher_;
    platform::HttpClient client_;
};

}  // namespace

std::unique_ptr<ChatService::Forwarder> ChatService::HttpForwarder() {
    return std::make_unique<HttpChatForwarder>();
}

ChatService::ChatService(ChatConfig config, Transport& transport, std::unique_ptr<Forwarder> forwarder,
                         Reporter report)
    : config_(std::move(config)),
      transport_(transport),
      forwarder_(std::move(forwarder)),
      report_(std::move(report)) {
    if (!config_.keyError.empty()) Report("club records are refused: " + config_.keyError);
}

ChatService::~ChatService() {
    *alive_ = false;
    // The timer's callback holds a bare this, so it must not fire after destruction.
    if (polling_) transport_.CancelTimer(pollTimer_);
    // The forwarder's workers stop before anything they could still call back into goes.
    forwarder_.reset();
}

void ChatService::OnOpen(SessionId session) {
    sessions_[session] = Session{};
}

void ChatService::OnMessage(SessionId id, protocol::ChatClientMessage message) {
    auto it = sessions_.find(id);
    if (it == sessions_.end()) return;
    Session& session = it->second;
    const bool isConnect = std::holds_alternative<protocol::ChatConnectRequest>(message);
    // Both true is a second connect, both false is a request before connecting; either closes the
    // session. The handlers for other requests can therefore count on a connected session with a
    // checked user id.
    if (isConnect == session.connected) {
        Report(std::string("closing a chat connection that sent ") +
               protocol::ChatMessageName(protocol::TypeOf(message)) +
               (session.connected ? " twice" : " before connecting"));
        transport_.Close(id);
        return;
    }
    std::visit([&](auto& m) { Handle(id, session, m); }, message);
}

void ChatService::OnClosed(SessionId id) {
    auto it = sessions_.find(id);
    if (it == sessions_.end()) return;
    Session& session = it->second;
    // Walks a copy because Leave erases from session.channels, which would invalidate both the
    // iterator and the name passed by reference.
    for (const std::string& name : std::set<std::string>(session.channels)) Leave(id, session, name);
    const std::string userId = session.userId;
    const bool connected = session.connected;
    // Removed before the search below, so that the closing session does not count as another
    // connection of its user.
    sessions_.erase(it);
    if (!connected) return;
    // The user goes offline when this was its last connection.
    for (const auto& [other, s] : sessions_) {
        if (s.connected && s.userId == userId) return;
    }
    // Friends are sent a default presence. The entry exists just for SendPresence to read and is
    // then dropped, so a later ChatAddFriends finds nothing for this user.
    presence_[userId] = Presence{};
    SendPresence(userId, 0);
    presence_.erase(userId);
}

size_t ChatService::SubscriberCount(const std::string& channel) const {
    auto it = channels_.find(channel);
    return it == channels_.end() ? 0 : it->second.subscribers.size();
}

// ---- requests ----

void ChatService::Handle(SessionId id, Session& s, protocol::ChatConnectRequest& m) {
    if (m.appId != config_.appId) {
        transport_.Send(id, protocol::ChatFailedMessage{
                                ChatMessageType::ChatConnect, ChatErrors::kAppIdRefused,
                                "application id '" + m.appId.substr(0, 32) + "' is not served here"});
        // Nothing touches s after Close; the handler returns at once.
        transport_.Close(id);
        return;
    }
    if (!ValidUserId(m.userId)) {
        transport_.Send(id,
                        protocol::ChatFailedMessage{ChatMessageType::ChatConnect, ChatErrors::kNotAllowed,
                                                    "a chat user id is 1 to 64 letters, digits, '-' or '_'"});
        transport_.Close(id);
        return;
    }
    s.connected = true;
    s.userId = std::move(m.userId);
    transport_.Send(id, protocol::ChatConnectedMessage{s.userId});
}

void ChatService::Handle(SessionId id, Session& s, protocol::ChatSubscribe& m) {
    for (const std::string& name : m.channels) {
        Kind kind = Kind::Global;
        int64_t club = -1;
        // A repeated subscription is confirmed again but adds no second subscriber, so each
        // message still reaches the session once.
        if (s.channels.contains(name)) {
            transport_.Send(id, Confirmation(name));
            continue;
        }
        if (!ParseChannel(name, kind, club)) {
            transport_.Send(id, protocol::ChatSubscribedMessage{name.substr(0, 128), false, {}});
            continue;
        }
        if (kind == Kind::Global) {
            // History is 0 because Deliver stores records for club channels only.
            Join(id, s, name, kind, club, false, 0);
            continue;
        }
        // Whether the user may hear the club's channels is the web service's to say.
        Enqueue(club, Job{true, id, s.userId, name, {}, m.history});
    }
}

void ChatService::Handle(SessionId id, Session& s, protocol::ChatUnsubscribe& m) {
    for (const std::string& name : m.channels) {
        if (!s.channels.contains(name)) continue;
        Leave(id, s, name);
        transport_.Send(id, protocol::ChatUnsubscribedMessage{name});
    }
}

void ChatService::Handle(SessionId id, Session& s, protocol::ChatPublish& m) {
    // Both sides are checked: the session must have joined, and the channel must exist for the
    // reference taken below.
    auto it = channels_.find(m.channel);
    if (!s.channels.contains(m.channel) || it == channels_.end() || m.text.size() > kMaxTextBytes) {
        transport_.Send(id, protocol::ChatFailedMessage{ChatMessageType::Publish, ChatErrors::kNotAllowed,
                                                        "publish only on a subscribed channel"});
        return;
    }
    Channel& channel = it->second;
    if (channel.kind == Kind::Global) {
        if (ForgedGlobalCommand(s.userId, m.text)) {
            Report("dropped a global command from user " + s.userId + ", who is not the service sender");
            return;
        }
        Deliver(channel, m.channel, protocol::ChatRecord{s.userId, m.text});
        return;
    }
    // Club records always pass the web service, whatever the publisher asks: it numbers them and checks
    // who may say what.
    Enqueue(channel.club, Job{false, id, s.userId, m.channel, std::move(m.text), 0});
}

void ChatService::Handle(SessionId id, Session& s, protocol::ChatSendPrivate& m) {
    if (m.target.empty() || m.text.size() > kMaxTextBytes) return;
    if (ForgedGlobalCommand(s.userId, m.text)) {
        Report("dropped a private global command from user " + s.userId + ", who is not the service sender");
        return;
    }
    const protocol::ChatPrivateMessage message{s.userId, m.target, m.text};
    for (const auto& [other, session] : sessions_) {
        // The sender's own session is skipped here because it gets its copy below; a user writing
        // to themselves would otherwise receive the message twice on it.
        if (other != id && session.connected && session.userId == m.target) transport_.Send(other, message);
    }
    transport_.Send(id, message);
}

void ChatService::Handle(SessionId id, Session& s, protocol::ChatSetStatus& m) {
    // Creates the entry on the first status. ChatAddFriends looks here, so a user who is connected
    // but has set no status yet is not reported.
    Presence& p = presence_[s.userId];
    p.status = m.status;
    // A status without a message keeps the earlier message.
    if (m.hasMessage) p.message = m.message.substr(0, 256);
    SendPresence(s.userId, id);
}

void ChatService::Handle(SessionId id, Session& s, protocol::ChatAddFriends& m) {
    for (const std::string& friendId : m.userIds) {
        if (s.friends.size() >= kMaxFriends) break;
        // A friend already listed is skipped and its status is not sent again.
        if (!s.friends.insert(friendId).second) continue;
        // The friend's status as it stands, when it is online.
        auto p = presence_.find(friendId);
        if (p != presence_.end())
            transport_.Send(id,
                            protocol::ChatStatusUpdate{friendId, p->second.status, true, p->second.message});
    }
}

// ---- channels ----

bool ChatService::ParseChannel(const std::string& name, Kind& kind, int64_t& club) {
    // Accepts the global channel or a club prefix followed by a plain number: "Club42" gives Club
    // and 42, "C_Internal7" gives Internal and 7. On false, kind may already have been
    // overwritten, but club has not.
    if (name == "GlobalGame") {
        kind = Kind::Global;
        club = -1;
        return true;
    }
    std::string digits;
    if (name.rfind("C_Internal", 0) == 0) {
        kind = Kind::Internal;
        digits = name.substr(10);
    } else if (name.rfind("Club", 0) == 0) {
        kind = Kind::Club;
        digits = name.substr(4);
    } else {
        return false;
    }
    // Leading zeros are refused, so "Club007" cannot become a second channel for club 7. Twelve
    // digits fit easily in 64 bits, so stoll cannot overflow.
    if (digits.empty() || digits.size() > 12 || (digits.size() > 1 && digits[0] == '0')) return false;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    club = std::stoll(digits);
    return true;
}

bool ChatService::ForgedGlobalCommand(const std::string& sender, const std::string& text) const {
    // The command is the first non-empty field between '#'s.
    size_t start = text.find_first_not_of('#');
    // Empty text, or text of '#' alone, holds no command. In "##5#x" the start is 2 and the end is
    // 3, which gives "5"; "55#x" gives "55" and passes.
    if (start == std::string::npos) return false;
    const size_t end = text.find('#', start);
    const std::string command =
        text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (command != "5" && command != "6") return false;
    // With no service sender configured, these commands count as forged from everyone.
    return config_.serviceSender.empty() || sender != config_.serviceSender;
}

void ChatService::Join(SessionId id, Session& s, const std::string& name, Kind kind, int64_t club, bool deaf,
                       int32_t history) {
    if (s.channels.contains(name)) {
        // Asked twice while the web service was answering the first.
        transport_.Send(id, Confirmation(name));
        return;
    }
    Channel& channel = channels_[name];
    channel.kind = kind;
    channel.club = club;
    if (kind != Kind::Global && channel.subscribers.size() >= kClubMaxSubscribers) {
        transport_.Send(id, protocol::ChatSubscribedMessage{name, false, {}});
        if (channel.subscribers.empty()) channels_.erase(name);
        return;
    }
    // Added before the confirmation, whose subscriber list for a club channel then includes the
    // newcomer.
    channel.subscribers.push_back(Subscriber{id, s.userId, deaf});
    s.channels.insert(name);
    transport_.Send(id, Confirmation(name));
    if (kind == Kind::Club) {
        for (const Subscriber& sub : channel.subscribers) {
            if (sub.session != id) transport_.Send(sub.session, protocol::ChatUserSubscribed{name, s.userId});
        }
    }
    // A negative history asks for everything kept, 0 for nothing, and a positive number for that
    // many of the latest: with 30 records and a history of 10, the last 10 go out, oldest first.
    // Deaf subscribers get none.
    if (!deaf && history != 0 && !channel.history.empty()) {
        const size_t count = history < 0 ? channel.history.size()
                                         : std::min(channel.history.size(), static_cast<size_t>(history));
        protocol::ChatChannelMessages batch{name, {}};
        batch.records.assign(channel.history.end() - static_cast<std::ptrdiff_t>(count),
                             channel.history.end());
        transport_.Send(id, batch);
    }
}

protocol::ChatSubscribedMessage ChatService::Confirmation(const std::string& name) const {
    protocol::ChatSubscribedMessage confirmed{name, true, {}};
    auto it = channels_.find(name);
    // Only club channels publish their subscribers.
    if (it != channels_.end() && it->second.kind == Kind::Club) {
        for (const Subscriber& sub : it->second.subscribers) confirmed.subscribers.push_back(sub.userId);
    }
    return confirmed;
}

void ChatService::Leave(SessionId id, Session& s, const std::string& name) {
    s.channels.erase(name);
    auto it = channels_.find(name);
    if (it == channels_.end()) return;
    Channel& channel = it->second;
    // Removed before the notices below, so the leaver is not told of its own departure.
    std::erase_if(channel.subscribers, [&](const Subscriber& sub) { return sub.session == id; });
    if (channel.kind == Kind::Club) {
        for (const Subscriber& sub : channel.subscribers)
            transport_.Send(sub.session, protocol::ChatUserUnsubscribed{name, s.userId});
    }
    // A club channel keeps its history while nobody listens.
    if (channel.subscribers.empty() && channel.history.empty()) channels_.erase(it);
}

void ChatService::Deliver(Channel& channel, const std::string& name, const protocol::ChatRecord& record) {
    if (channel.kind == Kind::Club) {
        // Stored before sending, newest at the back; the oldest records drop off the front once
        // the limit is passed.
        channel.history.push_back(record);
        while (channel.history.size() > kClubHistory) channel.history.pop_front();
    }
    const protocol::ChatChannelMessages batch{name, {record}};
    for (const Subscriber& sub : channel.subscribers) {
        // Deaf subscribers hold a place in the channel but receive no records. Only non-members on
        // an internal channel join this way.
        if (!sub.deaf) transport_.Send(sub.session, batch);
    }
}

void ChatService::SendPresence(const std::string& userId, SessionId except) {
    // The lookup would create a missing entry, so callers set the presence first.
    const Presence& p = presence_[userId];
    const protocol::ChatStatusUpdate update{userId, p.status, true, p.message};
    for (const auto& [other, session] : sessions_) {
        if (other != except && session.connected && session.friends.contains(userId))
            transport_.Send(other, update);
    }
}

// ---- the web service's word ----

void ChatService::Enqueue(int64_t club, Job job) {
    queues_[club].push_back(std::move(job));
    StartNext(club);
}

void ChatService::StartNext(int64_t club) {
    // One request per club at a time keeps its subscriptions and records in the order they were
    // queued; other clubs do not wait for it.
    if (busy_.contains(club)) return;
    auto q = queues_.find(club);
    if (q == queues_.end() || q->second.empty()) return;
    busy_.insert(club);
    // Copied out before the pop, and the queue itself is erased when empty, so neither may be used
    // afterwards.
    Job job = q->second.front();
    q->second.pop_front();
    if (q->second.empty()) queues_.erase(q);
    if (config_.forwardUrl.empty() || config_.forwardKey.empty() || !forwarder_) {
        // Status 0 takes the same path as a failed answer: the subscription is refused or the
        // record dropped, and Finish moves on to the next job.
        Finish(club, job, 0, "no web service to ask (realtime.chatForwardUrl, realtime.chatForwardKey)");
        return;
    }
    platform::FormFields fields{{"key", config_.forwardKey},
                                {"action", job.subscribe ? "subscribe" : "record"},
                                {"channel", job.channel},
                                {"idPlayer", job.userId}};
    if (!job.subscribe) fields.emplace_back("record", job.text);
    // Counted before Post, so the count stays right even if the answer comes during the call.
    ++inFlight_;
    std::weak_ptr<bool> alive = alive_;
    forwarder_->Post(config_.forwardUrl, fields,
                     [this, alive, club, job](int status, const std::string& body) {
                         // The destructor clears this flag before anything else, so an answer that
                         // arrives during or after teardown returns without touching the members.
                         if (alive.expired() || !*alive.lock()) return;
                         --inFlight_;
                         Finish(club, job, status, body);
                     });
    SchedulePoll();
}

void ChatService::Finish(int64_t club, const Job& job, int status, const std::string& body) {
    busy_.erase(club);
    // The session may have closed while the web service was answering, so it is looked up again by
    // id. A subscription is then forgotten, but an accepted record is still delivered.
    auto session = sessions_.find(job.session);
    const std::string refusal = "(" + std::to_string(status) + ") " + body.substr(0, 120);
    if (job.subscribe) {
        if (session != sessions_.end() && session->second.connected) {
            Kind kind = Kind::Global;
            int64_t id = -1;
            ParseChannel(job.channel, kind, id);
            bool member = false;
            if (status == 200) {
                auto answer = platform::ParseJson(body);
                if (answer && answer.Value().is_object()) {
                    auto flag = answer.Value().find("member");
                    // Only a JSON boolean counts: {"member": true} makes a member, while 1 or
                    // "true" does not.
                    member = flag != answer.Value().end() && flag->is_boolean() && flag->get<bool>();
                }
            }
            // A non-member is refused on a club channel but joins an internal one deaf: able to
            // publish there, with the web service judging each record, but not to hear.
            if (status == 200 && (member || kind == Kind::Internal)) {
                Join(job.session, session->second, job.channel, kind, id, !member, job.history);
            } else {
                if (status != 200) Report("refused a subscription to " + job.channel + ": " + refusal);
                transport_.Send(job.session, protocol::ChatSubscribedMessage{job.channel, false, {}});
            }
        }
    } else if (status == 200) {
        // The record is stored and numbered: it joins the history even when nobody listens now.
        Kind kind = Kind::Global;
        int64_t id = -1;
        ParseChannel(job.channel, kind, id);
        Channel& channel = channels_[job.channel];
        channel.kind = kind;
        channel.club = id;
        // Subscribers get the web service's answer, not the text the publisher sent.
        Deliver(channel, job.channel, {job.userId, body});
        if (channel.subscribers.empty() && channel.history.empty()) channels_.erase(job.channel);
    } else {
        Report("dropped a record of user " + job.userId + " on " + job.channel + ": " + refusal);
    }
    // Comes last, so that this job's result is sent before the next one of the club starts.
    StartNext(club);
}

void ChatService::SchedulePoll() {
    // At most one timer is pending, and the chain ends by itself once nothing is in flight.
    if (polling_ || inFlight_ == 0) return;
    polling_ = true;
    pollTimer_ = transport_.StartTimer(kPollEvery, [this] {
        // Cleared before Poll, because an answer can start the club's next job and schedule a poll
        // from inside it. The call below then finds polling_ set and adds no second timer.
        polling_ = false;
        forwarder_->Poll();
        SchedulePoll();
    });
}

void ChatService::Report(const std::string& line) const {
    if (report_) report_(line);
}

}  // namespace realtime
