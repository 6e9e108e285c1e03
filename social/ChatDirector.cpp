/*
 * Keeps the player's chat connection and turns its traffic into game actions. Connect hooks
 * DoUpdate to the update event, where the client is serviced, and the client reports back through
 * the On... methods. OnConnected joins the channels and registers friends; an unplanned end leads
 * back to Connect, while Disconnect sets a flag that prevents this. Global and private messages go
 * to EvaluateMessage, which acts through the replaceable receivers table, whereas other channels
 * go to Replay, which casts their records as events. The guid made for each connection lets
 * OnStatusUpdate recognise the same player online elsewhere.
 */
#include "social/ChatDirector.h"

#include <cstdio>
#include <random>

#include "core/CryptManager.h"
#include "core/EasyLocalizationDataBase.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/PlayerManager.h"
#include "core/RequestPlayer.h"
#include "core/WebRequestDirector.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "match/GameDirector.h"
#include "match/NetworkDirector.h"
#include "match/PanelMatchmaking.h"
#include "menu/MenuDirector.h"
#include "menu/PanelMenu.h"
#include "menu/PanelScreens.h"
#include "platform/Json.h"
#include "social/FacebookDirector.h"
#include "social/FriendItem.h"
#include "social/FriendsManager.h"
#include "social/PanelMessageFromUser.h"
#include "social/PanelSocial.h"
#include "social/PanelSocialFriends.h"
#include "social/SocialMenu.h"
#include "ui/PanelInfoText.h"
#include "ui/PanelMessagesDirector.h"

namespace {

// Two 64-bit draws are cut into groups of 8, 4, 4, 4 and 12 hex digits; with four dashes that
// makes 36 characters, and the 37th byte holds the terminator. The result is used as a plain token
// that is compared for equality.
std::string NewGuid() {
    std::random_device random;
    std::mt19937_64 bits(random());
    char text[37];
    const uint64_t a = bits(), b = bits();
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                  static_cast<unsigned>((a >> 16) & 0xffff), static_cast<unsigned>(a & 0xffff),
                  static_cast<unsigned>(b >> 48), static_cast<unsigned long long>(b & 0xffffffffffffULL));
    return text;
}

// A whole decimal number of at most 9 digits, optionally negative; nothing for anything else.
std::optional<int32_t> Number(const std::string& field) {
    // A minus sign is skipped only when something follows it, so "-" alone reaches the digit test
    // and is refused. Nine digits reach 999999999 at most, which fits in int32_t, so the
    // conversion below cannot overflow.
    size_t start = field.size() > 1 && field[0] == '-' ? 1 : 0;
    if (field.size() <= start || field.size() - start > 9) return std::nullopt;
    for (size_t i = start; i < field.size(); ++i) {
        if (field[i] < '0' || field[i] > '9') return std::nullopt;
    }
    return static_cast<int32_t>(std::stol(field));
}

// Splits at '#' and drops empty pieces, so "4##12" gives "4" and "12". Positions therefore count
// the non-empty fields only, and a text made of '#' alone gives an empty list.
std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    // The equality lets the loop run once more after a trailing '#', where substr at the text's
    // end yields an empty piece that is dropped.
    while (at <= text.size()) {
        const size_t end = text.find('#', at);
        std::string field = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (!field.empty()) out.push_back(std::move(field));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return out;
}

// Null until both the game manager and its profile exist, so callers test the result each time
// they fetch it.
PlayerManager* Profile() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

// Without the text database the key itself is returned, so the caller still has something to show.
std::string Text(const char* key) {
    EasyLocalizationDataBase* texts = EasyLocalizationDataBase::Instance();
    return texts ? texts->GetTextValue(key) : std::string(key);
}

// The menu's floating notice, as plain text (the text may come from the service).
void Notice(const std::string& text) {
    MenuDirector* menu = MenuDirector::Instance();
    if (menu && menu->panelInfoText) {
        menu->panelInfoText->ShowPlainText(text);
    } else {
        engine::Log::Warning("ChatDirector: " + text);
    }
}

}  // namespace

// One table shared by all directors, whose entries can be replaced singly. Filling it only stores
// functions; the singletons are looked up when an entry runs, so static initialisation order does
// not matter.
ChatDirector::Receivers ChatDirector::receivers = ChatDirector::DefaultReceivers();

// The entries clearChat, addClubRequests and addDonationMessages are not assigned here; their call
// sites test them before use.
ChatDirector::Receivers ChatDirector::DefaultReceivers() {
    Receivers r;
    r.showChatMessage = [](int32_t sender, int32_t message) {
        if (MenuDirector::Instance()) PanelMessageFromUser::Instance()->ShowChatMessage(sender, message);
    };
    r.showChallengeReceive = [](int32_t sender) {
        if (MenuDirector::Instance()) PanelMessageFromUser::Instance()->ShowChallengeReceive(sender);
    };
    r.cancelChallenge = [](int32_t sender) {
        Notice(Text("UserCancelChallenge"));
        if (PanelMessageFromUser::isValid()) PanelMessageFromUser::Instance()->ChallengeEnded(sender);
    };
    // The notice of the challenge is closed and the match tab opened first; the game state becomes
    // Matchmaking before the network is asked for the room, and the matchmaking panel is shown
    // last.
    r.startFriendMatch = [](int32_t sender, int32_t room) {
        if (PanelMessageFromUser::isValid()) PanelMessageFromUser::Instance()->ChallengeEnded(sender);
        if (SocialMenu().openMatchTab) SocialMenu().openMatchTab();
        GameManager* gm = GameManager::Instance();
        if (gm && gm->gameDirector) gm->gameDirector->gameState = Structs::GameState::Matchmaking;
        if (NetworkDirector* net = NetworkDirector::Current()) net->StartMatchFriend(sender, room);
        if (PanelMatchmaking* matchmaking = PanelMatchmaking::Instance()) matchmaking->Show(0.0f);
    };
    // Returns the id of the friend challenged, or -1 when there is no tab to ask; EvaluateMessage
    // takes a negative value as no open challenge.
    r.challengeOpenTo = [] {
        PanelSocialFriends* tab = PanelSocialFriends::Instance();
        return tab ? tab->ChallengeOpenTo() : -1;
    };
    r.friendIds = [] {
        std::vector<int32_t> ids;
        if (PanelSocialFriends* tab = PanelSocialFriends::Instance()) {
            for (const engine::Ref<FriendItem>& row : tab->listFriendItems)
                if (row) ids.push_back(row->playerBasic.idPlayer);
        }
        return ids;
    };
    r.endChallenge = [] {
        if (PanelSocialFriends* tab = PanelSocialFriends::Instance()) tab->EndChallenge();
    };
    r.adviseServerOff = [](const std::string& text) {
        if (GameManager* gm = GameManager::Instance()) gm->isInMaintenance = true;
        std::string notice = Text("AdviseServerOff");
        if (notice.empty()) notice = text;
        // Puts the service's text in place of each '#' of the localised notice: "Closing in #
        // minutes" with "5" becomes "Closing in 5 minutes". The search resumes behind the inserted
        // text, so a '#' inside that text cannot make the loop run forever.
        for (size_t at = notice.find('#'); at != std::string::npos; at = notice.find('#', at + text.size()))
            notice.replace(at, 1, text);
        Notice(notice);
    };
    r.reconnectWithMessage = [] {
        if (NetworkDirector* net = NetworkDirector::Current()) net->ReconnectWithMessage("");
    };
    // During a game the restart is only noted in needToReconnect. Otherwise it waits for the
    // message's button, or runs at once when there is no message panel.
    r.clubAccepted = [] {
        GameManager* gm = GameManager::Instance();
        GameDirector* director = gm ? gm->gameDirector.get() : nullptr;
        if (director && director->gameState != Structs::GameState::NoGame) {
            director->needToReconnect = true;
            return;
        }
        auto restart = [] {
            if (NetworkDirector* net = NetworkDirector::Current()) net->Reconnect();
        };
        if (gm && gm->panelMessagesDirector) {
            gm->panelMessagesDirector->ShowMessage1Button(Text("MessageTitle"), Text("ClubYouAccepted"),
                                                          Text("ButtonOK"), restart);
        } else {
            restart();
        }
    };
    // Asks the web service for the player's own profile and passes on its current_club. The
    // callback runs only when that field arrives as an integer; a reply that fails to decrypt or
    // parse, or lacks the field, leaves it uncalled, so a caller must not count on hearing back.
    r.refreshClub = [](std::function<void(int32_t)> done) {
        GameManager* gm = GameManager::Instance();
        PlayerManager* profile = Profile();
        if (!gm || !profile) return;
        RequestPlayer request;
        request.idplayer = profile->idplayers;
        request.locale = "XX";
        request.fullInfo = RequestPlayer::kOwnProfile;
        platform::FormFields form{{"info", CryptManager::EncryptString(platform::WriteJsonText(request))}};
        gm->StartRoutine(WebRequestDirector::Invoke(
            PlayerManager::ServiceUrl("userInfo.php"), std::move(form),
            WebRequestDirector::ERROR_TYPES::playerInfo,
            [done = std::move(done)](int, const std::string& text) {
                // A failed decryption is turned into a failed parse result, so the single check
                // below covers both kinds of failure.
                auto plain = CryptManager::DecryptString(text);
                auto json = plain ? platform::ParseJson(plain.Value())
                                  : platform::Result<platform::Json>(platform::Fail(plain.Error()));
                if (!json || !json.Value().is_object()) return;
                auto club = json.Value().find("current_club");
                if (club != json.Value().end() && club->is_number_integer()) done(club->get<int32_t>());
            },
            false));
    };
    r.setupClub = [] {
        MenuDirector* menu = MenuDirector::Instance();
        PanelMenu* shell = menu ? menu->panelMenu.get() : nullptr;
        PanelScreens* screens = shell ? shell->panelScreens.get() : nullptr;
        if (screens && screens->panelSocial) screens->panelSocial->SetupClub();
    };
    r.restart = [] {
        if (NetworkDirector* net = NetworkDirector::Current()) net->Reconnect();
    };
    r.socialLoggedIn = [] {
        GameManager* gm = GameManager::Instance();
        return gm && gm->facebookDirector && gm->facebookDirector->IsLoggedIn();
    };
    r.findFriend = [](int32_t player) { return PanelMessageFromUser::FindFriend(player); };
    return r;
}

void ChatDirector::Start() {
    if (GameManager* gm = GameManager::Instance()) gm->chatDirector = this;
    // A friend list that changes (loaded, a friend added or removed) is followed at once.
    EventsManager::OnChangeFriends.Add(this, &ChatDirector::ChangeFriends);
}

void ChatDirector::OnDestroy() {
    EventsManager::OnChangeFriends.Remove(this, &ChatDirector::ChangeFriends);
    Detach();
    if (client_) {
        // The listener is cleared before disconnecting, or the end of the connection could be
        // reported to this dying object and OnDisconnected would start a new one.
        client_->SetListener(nullptr);
        client_->Disconnect();
    }
}

int32_t ChatDirector::OpenChallenge() const {
    return receivers.challengeOpenTo ? receivers.challengeOpenTo() : -1;
}

int32_t ChatDirector::OwnId() const {
    PlayerManager* profile = Profile();
    return profile ? profile->idplayers : 0;
}

int32_t ChatDirector::OwnClub() const {
    PlayerManager* profile = Profile();
    return profile ? profile->pClub() : -1;
}

void ChatDirector::Attach() {
    // Removing first keeps a single registration however often Connect is called; otherwise the
    // client would be serviced several times per update.
    EventsManager::OnUpdate.Remove(this, &ChatDirector::DoUpdate);
    EventsManager::OnUpdate.Add(this, &ChatDirector::DoUpdate);
}

void ChatDirector::Detach() {
    EventsManager::OnUpdate.Remove(this, &ChatDirector::DoUpdate);
}

// True means that an attempt was started, not that the chat is connected; OnConnected reports
// that. A player who is not online gets false, and nothing is changed.
bool ChatDirector::Connect() {
    PlayerManager* profile = Profile();
    if (!profile || !profile->IsOnline()) return false;
    Attach();
    // AddFriends skips ids already listed, so the list must be emptied for the friends to be
    // registered again with the new client.
    listFriends.clear();
    listIdChats.clear();
    StartRoutine(ConnectRoutine());
    return true;
}

engine::Routine ChatDirector::ConnectRoutine() {
    // Each attempt takes a number and gives up if a later one has started during the wait: of two
    // calls in one frame, numbered 1 and 2, the first then reads 2 and stops, so only one client
    // is made.
    const uint64_t mine = ++connects_;
    // The wait also matters after OnDisconnected, which the old client calls: replacing that
    // client at once would destroy it inside its own call.
    co_await engine::NextFrame();
    if (mine != connects_) co_return;
    GameManager* gm = GameManager::Instance();
    GameVersionManager* version = gm ? gm->gameVersionManager.get() : nullptr;
    if (!version) {
        engine::Log::Warning("ChatDirector: no version record names the chat service");
        co_return;
    }
    guid = NewGuid();
    forceDisconect = false;
    // A new client for every connection; the old one says nothing more.
    if (client_) client_->SetListener(nullptr);
    client_ = std::make_unique<protocol::ChatClient>(this);
    const engine::Settings& settings = engine::Settings::Global();
    // The chat shares the room service's address unless "chatServer" ("host:port") names another.
    std::string host = version->urlPhoton;
    int port = version->portPhoton;
    const std::string server = settings.GetString("chatServer", "");
    if (const size_t colon = server.rfind(':'); colon != std::string::npos && colon > 0) {
        // The address is split at its last colon and taken only as a whole: a port of 0, 70000 or
        // "abc" leaves both host and port as the version record gave them.
        if (auto p = Number(server.substr(colon + 1)); p && *p > 0 && *p <= 65535) {
            host = server.substr(0, colon);
            port = *p;
        }
    }
    engine::Log::Info("ChatDirector: connecting to the chat at " + host + ":" + std::to_string(port) +
                      " (region " + settings.GetString("chatRegion", "EU") + ", " +
                      settings.GetString("chatProtocol", "UDP") + " asked, TCP frames used)");
    client_->Connect(host, port, version->photonChat, kAppVersion, std::to_string(OwnId()));
}

void ChatDirector::DoUpdate() {
    if (client_) client_->Service();
}

void ChatDirector::Disconnect() {
    if (!client_) return;
    // The offline status has to go out while the connection still stands. The flag is set before
    // the client disconnects, so OnDisconnected takes the end as wanted even if it is reported
    // during that call.
    ChangeStatus(protocol::ChatStatus::kOffline);
    forceDisconect = true;
    client_->Disconnect();
}

void ChatDirector::ChangeStatus(int32_t status) {
    if (!client_) return;
    // The invisible status carries no guid, but OnStatusUpdate looks for another device only in
    // online reports, so this step is not mistaken for one. The status that follows carries the
    // guid as its message.
    client_->SetOnlineStatus(protocol::ChatStatus::kInvisible);
    client_->SetOnlineStatus(status, guid);
}

void ChatDirector::JoinClubChannel(int32_t id) {
    if (client_) client_->Subscribe({kClubChannel + std::to_string(id)}, kClubHistory);
}

void ChatDirector::JoinInternalClubChannel(int32_t id) {
    if (client_) client_->Subscribe({kInternalChannel + std::to_string(id)}, 0);
}

void ChatDirector::LeaveClubChannel(int32_t id) {
    // Only leaving the club's chat channel empties the chat ids; the internal channel's
    // counterpart leaves them alone.
    listIdChats.clear();
    if (client_) client_->Unsubscribe({kClubChannel + std::to_string(id)});
}

void ChatDirector::LeaveInternalClubChannel(int32_t id) {
    if (client_) client_->Unsubscribe({kInternalChannel + std::to_string(id)});
}

// False when there is no client or when it does not accept the message; unlike SendPrivateMessage,
// nothing is logged here.
bool ChatDirector::SendClubMessage(int32_t idClub, const std::string& msg) {
    return client_ && client_->Publish(kClubChannel + std::to_string(idClub), msg, true);
}

bool ChatDirector::SendClubInternalMessage(int32_t idClub, const std::string& msg) {
    return client_ && client_->Publish(kInternalChannel + std::to_string(idClub), msg, true);
}

bool ChatDirector::SendPrivateMessage(const std::string& idplayer, const std::string& msg) {
    if (!client_ || !client_->SendPrivateMessage(idplayer, msg)) {
        engine::Log::Warning("ChatDirector.SendPrivateMessage " + msg + " to " + idplayer +
                             ": the chat is not connected");
        return false;
    }
    return true;
}

void ChatDirector::AddFriends(int32_t idplayer) {
    // An id refused because the chat is not ready is not recorded, so a later ChangeFriends can
    // try it again. A recorded id counts as offline until OnStatusUpdate brings its real status.
    if (!client_ || !client_->CanChat() || listFriends.contains(idplayer)) return;
    listFriends[idplayer] = protocol::ChatStatus::kOffline;
    client_->AddFriends({std::to_string(idplayer)});
}

// Ids come from both the friends manager and the friend rows of the social tab. The same id may be
// in both, and AddFriends registers it once.
void ChatDirector::ChangeFriends() {
    GameManager* gm = GameManager::Instance();
    if (FriendsManager* friends = gm ? gm->friendsManager.get() : nullptr) {
        for (const PlayerBasicInfo& player : std::vector<PlayerBasicInfo>(friends->friends))
            AddFriends(player.idPlayer);
    }
    if (receivers.friendIds) {
        for (int32_t id : receivers.friendIds()) AddFriends(id);
    }
}

void ChatDirector::RefreshFriendsStatus() {
    // The loop runs over a copy, so a handler of the event may change listFriends without
    // upsetting the iteration.
    for (const auto& [id, status] : std::map<int32_t, int32_t>(listFriends))
        EventsManager::CastChangeFriendStatus(id, status);
}

// A channel the client has no subscriber list for counts as 0 users, the same as having no client.
int32_t ChatDirector::GetOnlineUsers(const std::string& channel) const {
    const auto* subscribers = client_ ? client_->Subscribers(channel) : nullptr;
    return subscribers ? static_cast<int32_t>(subscribers->size()) : 0;
}

bool ChatDirector::GetStateOnlineUser(const std::string& channel, const std::string& idplayer) const {
    const auto* subscribers = client_ ? client_->Subscribers(channel) : nullptr;
    return subscribers && std::find(subscribers->begin(), subscribers->end(), idplayer) != subscribers->end();
}

// The first field selects the command and the others are its arguments: "1#5" from sender "42"
// calls showChatMessage with 42 and 5. An unknown command, a sender that is not a number where one
// is needed, or a missing argument makes the message do nothing.
void ChatDirector::EvaluateMessage(const std::string& sender, const std::string& message) {
    const std::vector<std::string> fields = Fields(message);
    if (fields.empty()) return;
    const std::string& command = fields[0];
    // Every command but the service's own names its sender by player id.
    const std::optional<int32_t> from = Number(sender);
    auto field = [&](size_t i) { return i < fields.size() ? Number(fields[i]) : std::nullopt; };
    // Commands 5 and 6 act on the whole game, so they are obeyed only from the sender named in the
    // settings; with none configured, both are ignored.
    const std::string serviceSender = engine::Settings::Global().GetString("realtime.chatServiceSender", "");
    const bool fromService = !serviceSender.empty() && sender == serviceSender;
    if (command == "1") {
        auto n = field(1);
        if (from && n && receivers.showChatMessage) receivers.showChatMessage(*from, *n);
    } else if (command == "2") {
        if (from && receivers.showChallengeReceive) receivers.showChallengeReceive(*from);
    } else if (command == "3") {
        // A decline or withdrawal counts only while the social login is active and the sender is
        // found among the friends.
        if (!from || !receivers.socialLoggedIn || !receivers.socialLoggedIn() || !receivers.findFriend ||
            !receivers.findFriend(*from))
            return;
        // The challenge this player sent is over when the friend challenged declines it.
        if (OpenChallenge() == *from && receivers.endChallenge) receivers.endChallenge();
        // Runs even if this player had no challenge open to the sender, which covers a friend
        // taking back a challenge of their own.
        if (receivers.cancelChallenge) receivers.cancelChallenge(*from);
    } else if (command == "4") {
        // Only the friend this player challenged can accept, with a room number of the accepting side's
        // range, and the match is with that friend.
        auto room = field(1);
        if (!from || !room || *room < kFirstFriendRoom || *room > kLastFriendRoom) return;
        // The test for a negative value comes first because a sender "-1" also parses as a number
        // and would otherwise equal the -1 that stands for no challenge.
        if (OpenChallenge() < 0 || *from != OpenChallenge()) return;
        if (receivers.endChallenge) receivers.endChallenge();
        if (receivers.startFriendMatch) receivers.startFriendMatch(*from, *room);
    } else if (command == "5") {
        if (fromService && fields.size() > 1 && receivers.adviseServerOff)
            receivers.adviseServerOff(fields[1]);
    } else if (command == "6") {
        if (fromService && receivers.reconnectWithMessage) receivers.reconnectWithMessage();
    } else if (command == "7") {
        // The club accepting is not read: the acceptance is shown once the web service has the player in a
        // club, and the restart that follows loads the profile as the web service has it.
        if (!from || OwnClub() != -1 || !receivers.refreshClub) return;
        receivers.refreshClub([](int32_t serverClub) {
            // The profile is fetched again because the reply comes later; if a club has been set
            // meanwhile, the acceptance is not announced a second time.
            PlayerManager* profile = Profile();
            if (serverClub >= 0 && profile && profile->pClub() == -1 && receivers.clubAccepted)
                receivers.clubAccepted();
        });
    } else if (command == "8") {
        const int32_t club = OwnClub();
        if (!from || club < 0 || !receivers.refreshClub) return;
        // The reply may arrive after this director is gone, so the callback holds a reference and
        // tests it instead of capturing this.
        engine::Ref<ChatDirector> self(this);
        receivers.refreshClub([self, club](int32_t serverClub) {
            ChatDirector* chat = self.get();
            PlayerManager* profile = Profile();
            // Expelled only when the web service no longer has the player in that club.
            if (!chat || !profile || serverClub == club || profile->pClub() != club) return;
            // The captured club id names the channels to leave. The profile is cleared before
            // setupClub runs, so that the social panel is set up from the state without a club.
            chat->LeaveClubChannel(club);
            chat->LeaveInternalClubChannel(club);
            profile->pClub(-1);
            profile->currentClubRole(Structs::ClubRoles::None);
            if (receivers.setupClub) receivers.setupClub();
        });
    }
}

// ---- the client's reports ----

void ChatDirector::OnConnected() {
    // The client is used without a null test because this report comes from the client itself.
    client_->Subscribe({kGlobalChannel}, 0);
    const int32_t club = OwnClub();
    if (club >= 0) {
        JoinClubChannel(club);
        JoinInternalClubChannel(club);
    }
    ChangeStatus(protocol::ChatStatus::kOnline);
    // The player's own id is registered like a friend's, so that reports of their own status also
    // reach OnStatusUpdate, which watches for a second device.
    AddFriends(OwnId());
    ChangeFriends();
    PlayerManager* profile = Profile();
    // Fetches the club's open donations; Replay waits for gettingOnlyDonations to clear before it
    // adds the donation messages.
    if (club >= 0 && profile) profile->clubManager.GetOnlyDonations();
    if (MenuDirector::Instance() && receivers.clearChat) receivers.clearChat();
}

void ChatDirector::OnDisconnected(int32_t code, const std::string& reason) {
    // Updates stop first; Connect hooks them up again only if the player is online, so a lost
    // connection while offline leaves the director idle.
    Detach();
    if (forceDisconect) {
        // The flag covers one ending only, so a later unplanned loss connects again.
        forceDisconect = false;
        return;
    }
    engine::Log::Info("ChatDirector: the chat connection ended (" + std::to_string(code) + " " + reason +
                      "); connecting again");
    Connect();
}

void ChatDirector::OnGetMessages(const std::string& channel,
                                 const std::vector<protocol::ChatRecord>& records) {
    // Global records are commands and run at once, while those of other channels are club talk
    // handed to the paced replay.
    if (channel == kGlobalChannel) {
        for (const auto& record : records) EvaluateMessage(record.sender, record.text);
        return;
    }
    StartRoutine(Replay(channel, records));
}

// Channel and records are taken by value because the routine goes on over many frames, long after
// the caller's references have ended.
engine::Routine ChatDirector::Replay(std::string channel, std::vector<protocol::ChatRecord> records) {
    // Counts replays rather than marking one, since several channels can deliver records while an
    // earlier replay is still running.
    ++replays_;
    co_await engine::WaitForEndOfFrame();
    for (const auto& record : records) {
        EventsManager::CastMessageClub(channel, record.sender, record.text, true);
        // Spreads the work of showing the records: ten of them take about twenty frames instead of
        // landing in one.
        co_await engine::WaitFrames(2);
    }
    // Club requests follow the last record, so they are added after the replayed talk.
    if (receivers.addClubRequests) receivers.addClubRequests();
    // The card requests are shown once the club's open requests are in.
    for (PlayerManager* profile = Profile(); profile && profile->clubManager.gettingOnlyDonations;
         profile = Profile())
        co_await engine::NextFrame();
    if (receivers.addDonationMessages) receivers.addDonationMessages();
    --replays_;
}

void ChatDirector::OnPrivateMessage(const std::string& sender, const std::string& text, const std::string&) {
    // The player's own private messages are skipped; evaluated here, a challenge sent to a friend
    // would look like one received.
    if (sender == std::to_string(OwnId())) return;
    EvaluateMessage(sender, text);
}

void ChatDirector::OnSubscribed(const std::string& channel, bool ok) {
    if (!ok) engine::Log::Warning("ChatDirector: the chat refused the channel " + channel);
    LogSubscribers(channel);
    EventsManager::CastSubscribeUserChannel(channel, std::to_string(OwnId()));
}

void ChatDirector::LogSubscribers(const std::string& channel) const {
    // Searching from position 0 makes this a test for the prefix, so only club chat channels are
    // logged.
    if (channel.rfind(kClubChannel, 0) != 0) return;
    engine::Log::Info("ChatDirector: " + channel + " has " + std::to_string(GetOnlineUsers(channel)) +
                      " subscribers");
}

void ChatDirector::OnStatusUpdate(const std::string& userId, int32_t status, bool hasMessage,
                                  const std::string& message) {
    auto id = Number(userId);
    if (!id) return;
    // An online report for this player that lacks this connection's guid comes from another
    // device, so the session restarts and the status is not stored. The report caused by
    // ChangeStatus carries the guid and passes on like a friend's.
    if (*id == OwnId() && status == protocol::ChatStatus::kOnline && (!hasMessage || message != guid)) {
        engine::Log::Info("ChatDirector: this player came online on another device");
        if (receivers.restart) receivers.restart();
        return;
    }
    listFriends[*id] = status;
    EventsManager::CastChangeFriendStatus(*id, status);
}

void ChatDirector::OnUserSubscribed(const std::string& channel, const std::string& userId) {
    LogSubscribers(channel);
    EventsManager::CastSubscribeUserChannel(channel, userId);
}

// The event names the channel only, so listeners learn that someone left but not who.
void ChatDirector::OnUserUnsubscribed(const std::string& channel, const std::string&) {
    LogSubscribers(channel);
    EventsManager::CastUnsubscribeUserChannel(channel);
}
