/*
 * Runs a two-sided, turn-based match inside a room: it seats the players, keeps the clock, the
 * score and the agreed pitch state, and checks what the devices send. Device messages enter
 * through OnEvent and OnRemoteCall, and phase_ decides which of them count at a given moment. A
 * turn goes from NextTurn through Tick or OnShot to FinishShot, which either takes over a snapshot
 * and starts the next turn or hands goal claims to SettleGoal. Waits for devices share one timer,
 * so a silent device delays the match but does not stop it. OnCreate has to run first, because it
 * stores the room pointer and reads the settings that the other methods use.
 */
#include "services/realtime/GameControllerPlugin.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "protocol/MatchMessages.h"
#include "protocol/RoomKeys.h"
#include "protocol/SnapshotCheck.h"

namespace realtime {

namespace {

namespace Event = protocol::MatchEvent;
using protocol::RoomProperties;
using protocol::RoomValue;
namespace keys = protocol::roomkeys;

// Being 64-bit, it also makes products such as waitBotSeconds_ * kSecondMs 64-bit; a wait of 5
// seconds becomes 5000 ms.
constexpr int64_t kSecondMs = 1000;

// The names the bot plays under.
constexpr std::array<const char*, 12> kBotNames{"Rhys",  "Marta", "Kofi", "Lena",  "Tomas", "Aiko",
                                                "Bruno", "Nadia", "Eoin", "Priya", "Sven",  "Lucia"};

// An absent key and a value that is no integer both give nullopt, so callers can chain value_or.
// ReadRoom asks props.Has as well when its report has to tell the two apart.
std::optional<int32_t> IntProperty(const RoomProperties& props, const char* key) {
    const RoomValue* v = props.Find(key);
    return v ? v->AsInt() : std::nullopt;
}

bool InPhase(GameControllerPlugin::Phase phase, std::initializer_list<GameControllerPlugin::Phase> phases) {
    return std::find(phases.begin(), phases.end(), phase) != phases.end();
}

// What the shipped game data knows; a snapshot or message naming anything else cannot come from a
// device of this game.
const protocol::SnapshotRules kRules{};

// No drag, ability or defence move of the game comes near these.
constexpr float kMaxShotComponent = 1000.0f;
// Wider than the shot bound, since it also limits extra forces, defence moves and the aim points
// of remote calls.
constexpr float kMaxForceComponent = 10000.0f;
// Room for every cap of both sides to be named once.
constexpr size_t kMaxTargets = 2 * protocol::kMaxCapsPerSide;

// Cap indices count from 0, while players and levels count from 1. Handlers check an index here
// before a message that carries it is passed on.
bool Cap(int32_t index) {
    return index >= 0 && index < protocol::kMaxCapsPerSide;
}

bool Level(int32_t level) {
    return level >= 1 && level <= kRules.maxLevel;
}

// Each component is bounded on its own, not the length: with a bound of 1000 the vector (1000,
// 1000) passes, although it is about 1414 long. NaN and infinity are refused.
bool Within(const protocol::Vec2& v, float bound) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::fabs(v.x) <= bound && std::fabs(v.y) <= bound;
}

// Positions are measured from the centre of the pitch, hence the absolute values. Only the y axis
// gets the goal depth added, because the goals lie beyond the two ends of the length.
bool OnPitch(const protocol::Vec2& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) &&
           std::fabs(p.x) <= protocol::kPitchHalfWidth + protocol::kPitchMargin &&
           std::fabs(p.y) <= protocol::kPitchHalfLength + protocol::kGoalDepth + protocol::kPitchMargin;
}

// One bad entry refuses the whole shot; nothing is clamped or cut out, so a forwarded shot is
// exactly what the shooter's device sent.
bool InRange(const protocol::ShotEvent& shot) {
    if (!Cap(shot.cap) || !Within(shot.direction, kMaxShotComponent)) return false;
    for (const auto& f : shot.extraForces) {
        if ((f.player != 1 && f.player != 2) || !Cap(f.cap) || !Within(f.force, kMaxForceComponent))
            return false;
    }
    for (const auto& m : shot.defenseMoves) {
        if (!Cap(m.cap) || !Within(m.move, kMaxForceComponent)) return false;
    }
    return true;
}

bool InRange(const protocol::SummonEvent& summon) {
    return Cap(summon.cap) && summon.character >= 0 && summon.character < kRules.characters &&
           Level(summon.level);
}

// The target text of a spell: "side#cap" entries joined by "$", or nothing.
bool TargetsInRange(const std::string& text) {
    // No targets is a valid answer. Without this line the loop would read one empty entry and
    // refuse it.
    if (text.empty()) return true;
    size_t count = 0;
    size_t start = 0;
    // The bound is <= so that a separator at the very end still yields an empty entry, which fails
    // the size test. "1#0$2#3" is read as "1#0" and "2#3" and passes; "1#0$" is read as "1#0" and
    // "" and is refused.
    while (start <= text.size()) {
        // find gives npos when no separator is left; min turns that into the end of the text, and
        // start then moves past the end and stops the loop.
        const size_t end = std::min(text.find('$', start), text.size());
        const std::string entry = text.substr(start, end - start);
        // An entry is exactly three characters, so a cap index is a single digit. The size is
        // tested before the characters are read.
        if (++count > kMaxTargets || entry.size() != 3 || (entry[0] != '1' && entry[0] != '2') ||
            entry[1] != '#' || entry[2] < '0' || entry[2] >= '0' + protocol::kMaxCapsPerSide) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace

bool GameControllerPlugin::OnCreate(RoomHost& room, std::string& /*refusal*/) {
    room_ = &room;
    ReadRoom();
    return true;
}

// Settles the kind of match before the numbers, because a scripted match returns early and leaves
// the turn and goal settings at their member defaults.
void GameControllerPlugin::ReadRoom() {
    const RoomProperties& props = room_->properties();
    // A value outside its bounds keeps the default, and the report says so.
    auto bounded = [&](const char* key, int32_t min, int32_t max, int32_t fallback) {
        const std::optional<int32_t> v = IntProperty(props, key);
        if (v && *v >= min && *v <= max) return *v;
        const std::string was = v ? std::to_string(*v) : props.Has(key) ? "not a whole number" : "absent";
        room_->Report(std::string("\"") + key + "\" is " + was + "; " + std::to_string(fallback) +
                      " is used");
        return fallback;
    };
    // A missing type counts as 0, and a number outside the enum becomes Normal below; the range is
    // tested before the cast.
    const int32_t type = IntProperty(props, keys::kOpponentType).value_or(0);
    type_ = type >= 0 && type <= static_cast<int32_t>(OpponentType::Practice)
                ? static_cast<OpponentType>(type)
                : OpponentType::Normal;
    const RoomValue* vsIA = props.Find(keys::kVsIA);
    // A practice room is a bot room whoever opens it (a new player's device asks for no bot).
    bot_ = type_ == OpponentType::Practice || (vsIA && vsIA->AsBool().value_or(false));
    // The player's first matches run from the device's script, in a room of one seat; practice does not.
    scripted_ = type_ == OpponentType::Tutorial ||
                (type_ != OpponentType::Practice && IntProperty(props, keys::kMatchsWins).value_or(2) <= 1);
    // A scripted match has neither a bot nor turns run from here, so a "vsIA" set by the creator
    // is overruled.
    if (scripted_) {
        bot_ = false;
        return;
    }
    if (type_ == OpponentType::Normal) {
        waitBotSeconds_ = bounded(keys::kWaitIA, 0, kMaxWaitBotSeconds, kDefaultWaitBotSeconds);
    }
    // Each stage falls back on the one before it: without usable extended times, the first stage's
    // seconds hold for all three. The order of these three lines matters for that.
    turnSeconds_[0] = bounded(keys::kNormalTurnTime, kMinTurnSeconds, kMaxTurnSeconds, kDefaultTurnSeconds);
    turnSeconds_[1] = bounded(keys::kExt1TurnTime, kMinTurnSeconds, kMaxTurnSeconds, turnSeconds_[0]);
    turnSeconds_[2] = bounded(keys::kExt2TurnTime, kMinTurnSeconds, kMaxTurnSeconds, turnSeconds_[1]);
    gameTurns_ = bounded(keys::kGameTurns, 1, kMaxStageTurns, kDefaultGameTurns);
    extendedTurns_ = bounded(keys::kExtendedTurns, 0, kMaxStageTurns, kDefaultExtendedTurns);
    maxGoals_ = bounded(keys::kMaxGoals, 1, kMaxGoals, kDefaultGoals);
}

// ---- seats ----

int32_t GameControllerPlugin::PlayerOf(int32_t actor) const {
    // The room's own actor holds no seat. Player numbers are the seat index plus 1, and 0 means
    // "not a player", which callers must test before they index an array with player - 1.
    if (actor == protocol::kRoomActor) return 0;
    for (size_t i = 0; i < seats_.size(); ++i) {
        if (seats_[i].actor == actor) return static_cast<int32_t>(i) + 1;
    }
    return 0;
}

// The devices whose answers the match waits for. With a bot this is player 1 at most, so nothing
// ever waits for a ready or an end of shot from side 2.
std::vector<int32_t> GameControllerPlugin::PresentDevices() const {
    std::vector<int32_t> players;
    if (seats_[0].present) players.push_back(1);
    if (!bot_ && seats_[1].present) players.push_back(2);
    return players;
}

// A player number for a device, not for the side whose turn it is: in a bot match it is 1 even
// while idTurn_ is 2.
int32_t GameControllerPlugin::ShooterDevice() const {
    // The bot plays on its opponent's device.
    return bot_ ? 1 : idTurn_;
}

void GameControllerPlugin::OnJoin(RoomHost& /*room*/, const protocol::ActorInfo& actor, bool rejoined) {
    if (const int32_t player = PlayerOf(actor.actorNumber); player != 0) {
        seats_[static_cast<size_t>(player - 1)].present = true;
        // Outside these phases there is no running turn to hand over, so marking the seat present
        // is enough.
        if (!rejoined ||
            !InPhase(phase_, {Phase::Starting, Phase::Strategy, Phase::TimeUp, Phase::Shot, Phase::Goal})) {
            return;
        }
        room_->Report("player " + std::to_string(player) + " is back");
        // The device's first event after a rejoin only wakes it; the second is applied.
        const std::string state = protocol::Encode(protocol::RejoinStateEvent{player, StateNow().ToJson()});
        room_->SendEvent(Event::kRejoinState, state, {actor.actorNumber});
        // In these two phases the state goes out once only, as the turn state that follows serves
        // as the second event. If the other device was ready already, CheckAllReady starts that
        // turn at once.
        if (phase_ == Phase::Starting || phase_ == Phase::Goal) {
            // Awake, it takes the next turn state as it comes. It does not restart its caps again: it
            // counts as ready.
            ready_.insert(player);
            CheckAllReady();
            return;
        }
        if (phase_ == Phase::Shot) {
            // Its pitch missed the shot: the snapshot that follows brings it in step.
            awaitingEnd_.erase(player);
        }
        room_->SendEvent(Event::kRejoinState, state, {actor.actorNumber});
        // Comes after the second send, because it can finish the shot and send the next turn
        // state; the returning device must have the old state before that.
        if (phase_ == Phase::Shot) CheckAllEnded();
        return;
    }
    // A newcomer gets a seat only before the start; after that the two seats belong to the actors
    // who took them.
    if (rejoined || phase_ != Phase::Joining) return;
    for (Seat& seat : seats_) {
        // The bot's side has no seat.
        if (bot_ && &seat != &seats_[0]) break;
        if (seat.actor != 0) continue;
        seat = Seat{actor.actorNumber, false, true};
        // An opponent has arrived, so the bot must not take side 2. If the newcomer leaves again
        // for good, CheckStart starts a fresh wait.
        Cancel(botTimer_);
        return;
    }
}

// A player who leaves must not hold up the others, so whatever the phase waits for is checked
// again without that player. During Strategy nothing is done: the clock runs on, and the player
// may be back before it ends.
void GameControllerPlugin::OnLeave(RoomHost& /*room*/, int32_t actorNumber, bool seatKept) {
    const int32_t player = PlayerOf(actorNumber);
    if (player == 0) return;
    Seat& seat = seats_[static_cast<size_t>(player - 1)];
    seat.present = false;
    if (phase_ == Phase::Joining) {
        // Before the start a player who is gone frees the seat.
        if (!seatKept) seat = Seat{};
        // With side 2 free again and player 1 still joined, this starts the wait for the bot in a
        // normal match.
        CheckStart();
        return;
    }
    if (phase_ == Phase::Starting || phase_ == Phase::Goal) CheckAllReady();
    if (phase_ == Phase::Shot) {
        awaitingEnd_.erase(player);
        CheckAllEnded();
    }
    // Nobody is left to send the shot this phase waits for, so the turn ends now instead of when
    // the wait runs out.
    if (phase_ == Phase::TimeUp && player == ShooterDevice()) FinishShot();
}

// ---- messages of the devices ----

RoomPlugin::Delivery GameControllerPlugin::OnEvent(RoomHost& /*room*/, int32_t sender, uint8_t code,
                                                   const std::string& payload) {
    // The player number comes from the sender's seat, not from the payload, so a device speaks
    // only for its own side.
    const int32_t player = PlayerOf(sender);
    if (player == 0) return Delivery::Drop;
    // Messages are dropped unless a case says otherwise: only a shot or a summon that passes its
    // checks reaches the other device. The rest are answers to the authority.
    Delivery delivery = Delivery::Drop;
    switch (code) {
        case Event::kJoined:
            seats_[static_cast<size_t>(player - 1)].joined = true;
            CheckStart();
            break;
        case Event::kReady:
            OnReady(player);
            break;
        case Event::kShot:
            OnShot(player, payload, delivery);
            break;
        // A summon changes no state here. It is checked and passed on, and its effect comes back
        // in the snapshots.
        case Event::kSummon: {
            protocol::SummonEvent summon;
            if (InPhase(phase_, {Phase::Strategy, Phase::TimeUp, Phase::Shot}) &&
                protocol::Decode(payload, summon) && InRange(summon))
                delivery = Delivery::Forward;
            break;
        }
        case Event::kEndShot:
            OnEndOfShot(player, payload);
            break;
        case Event::kGoal:
            OnGoal(player, payload);
            break;
        case Event::kLeavePractice: {
            protocol::LeavePracticeEvent leave;
            if (type_ == OpponentType::Practice && protocol::Decode(payload, leave) && leave.leave &&
                InPhase(phase_,
                        {Phase::Starting, Phase::Strategy, Phase::TimeUp, Phase::Shot, Phase::Goal})) {
                EndMatch("the player left the practice match");
            }
            break;
        }
        default:
            // The authority's own codes, and anything else, never go from one device to the other.
            break;
    }
    return delivery;
}

RoomPlugin::Delivery GameControllerPlugin::OnRemoteCall(RoomHost& /*room*/, int32_t sender,
                                                        const std::string& name,
                                                        const std::vector<protocol::RoomValue>& args) {
    // Remote calls change nothing in the match state; they are checked and relayed. A scripted
    // match is not among these phases, so its calls are dropped.
    if (PlayerOf(sender) == 0 ||
        !InPhase(phase_, {Phase::Starting, Phase::Strategy, Phase::TimeUp, Phase::Shot, Phase::Goal})) {
        return Delivery::Drop;
    }
    namespace Call = protocol::MatchCall;
    // Stays false for a name that matches none of the calls below, so an unknown call is dropped.
    bool ok = false;
    if (name == Call::kUpdateAim) {
        protocol::UpdateAimCall c;
        ok = protocol::Decode(args, c) && c.phase >= protocol::AimPhase::kStarted &&
             c.phase <= protocol::AimPhase::kEnded && Cap(c.cap) && Within(c.start, kMaxForceComponent) &&
             Within(c.current, kMaxForceComponent);
    } else if (name == Call::kCancelDragDirection) {
        protocol::CancelDragDirectionCall c;
        ok = protocol::Decode(args, c) && Cap(c.cap);
    } else if (name == Call::kCastSpell) {
        protocol::CastSpellCall c;
        ok = protocol::Decode(args, c) && c.spell >= 0 && c.spell < kRules.spells && OnPitch(c.position) &&
             TargetsInRange(c.targets) && Level(c.level);
    } else if (name == Call::kMoveDefense) {
        protocol::MoveDefenseCall c;
        ok = protocol::Decode(args, c) && Cap(c.cap) && Within(c.direction, kMaxForceComponent);
    } else if (name == Call::kSendExpression) {
        protocol::SendExpressionCall c;
        ok = protocol::Decode(args, c) && c.emote >= 0 && c.emote < kEmotes;
    }
    // The rate is asked last, so a call that fails its checks does not use up the sender's
    // allowance.
    return ok && WithinRate(PlayerOf(sender), name == Call::kUpdateAim) ? Delivery::Forward : Delivery::Drop;
}

// Counts in windows of one second, shared by both players and opened by the first call after the
// last window closed. Aim updates have their own counter, so a stream of them cannot use up the
// allowance for spells or expressions.
bool GameControllerPlugin::WithinRate(int32_t player, bool aim) {
    if (rateTimer_ == 0) {
        // The id is cleared when the timer fires, so that the next call opens a new window. No
        // timer runs while no calls come.
        rateTimer_ = room_->StartTimer(kSecondMs, [this] {
            rateTimer_ = 0;
            calls_ = {};
        });
    }
    int32_t& used = calls_[static_cast<size_t>(player - 1)][aim ? 0 : 1];
    if (used >= (aim ? kAimCallsPerSecond : kOtherCallsPerSecond)) return false;
    ++used;
    return true;
}

// The first key that may not be written refuses the whole change, even if the keys before it were
// allowed.
bool GameControllerPlugin::AllowProperties(RoomHost& /*room*/, int32_t sender,
                                           const protocol::RoomProperties& changes, std::string& refusal) {
    const int32_t player = PlayerOf(sender);
    const std::string own = keys::Side(player);
    for (const auto& [key, value] : changes) {
        // A device's own side: the keys of its player number ("p2name", "p2c0L" ...), the joiner's id,
        // the developer mark it overwrites and the initial state both devices write. The rest (the
        // creator's room settings, "idp1", "vsIA") is fixed when the room is made.
        const bool ownSide = player != 0 && key.size() > own.size() && key.compare(0, own.size(), own) == 0;
        const bool shared =
            key == keys::kInitPos || (player == 2 && (key == keys::kIdp2 || key == keys::kIsDev));
        if (!ownSide && !shared) {
            refusal = "\"" + key + "\" is not this player's to write";
            room_->Report("player " + std::to_string(player) + " may not write " + key + "; refused");
            return false;
        }
    }
    return true;
}

void GameControllerPlugin::OnClose(RoomHost& /*room*/) {
    StopTimers();
}

// ---- the start ----

void GameControllerPlugin::CheckStart() {
    // Player 1 must have joined in every kind of match. This is called again after each join
    // message and each departure before the start, so the phase test keeps a match from starting
    // twice.
    if (phase_ != Phase::Joining || !seats_[0].joined) return;
    if (scripted_) {
        StartMatch();
        return;
    }
    if (bot_) {
        ChooseBot();
        StartMatch();
        return;
    }
    if (seats_[1].joined) {
        StartMatch();
        return;
    }
    // Only a normal match falls back on a bot. A seat 2 that is taken, even by a player who has
    // not sent the join message yet, holds the bot off, and a wait that is already running is not
    // restarted.
    if (type_ != OpponentType::Normal || seats_[1].actor != 0 || botTimer_ != 0) return;
    botTimer_ = room_->StartTimer(waitBotSeconds_ * kSecondMs, [this] {
        botTimer_ = 0;
        // The room may have changed while the timer ran, so the conditions are tested again before
        // side 2 is given away.
        if (phase_ != Phase::Joining || seats_[1].actor != 0 || !seats_[0].joined) return;
        room_->Report("no opponent came: the bot plays side 2");
        bot_ = true;
        ChooseBot();
        StartMatch();
    });
}

// Fills side 2's properties as a second player's device would, then publishes them in one change.
// StartMatch must come after it, so that the devices have the bot's data when the start event
// arrives.
void GameControllerPlugin::ChooseBot() {
    // The room is closed and hidden first, so that nobody joins for the side the bot is taking.
    room_->SetOpen(false);
    room_->SetVisible(false);
    const RoomProperties& props = room_->properties();
    // Player 1's value of a side key.
    auto p1 = [&](const char* suffix, int32_t fallback) {
        return IntProperty(props, keys::SideKey(1, suffix).c_str()).value_or(fallback);
    };
    RoomProperties bot;
    // The client learns of the bot only from "vsIA", so it is set before the start.
    bot.Set(keys::kVsIA, true);
    // The name is picked by hashing the room name, so within one run of the server the same room
    // name gives the same bot name, with no random state to keep.
    bot.Set(keys::SideKey(2, keys::kName),
            kBotNames[std::hash<std::string>()(room_->roomName()) % kBotNames.size()]);
    // The bot copies player 1's standing within limits: level 5 gives level 5, level 20 gives 13,
    // and a missing or zero level gives 1.
    bot.Set(keys::SideKey(2, keys::kLevel), std::clamp(p1(keys::kLevel, 1), 1, 13));
    bot.Set(keys::SideKey(2, keys::kSideCups), std::max(0, p1(keys::kSideCups, 0)));
    bot.Set(keys::SideKey(2, keys::kFlag), std::max(0, p1(keys::kFlag, 1)));
    bot.Set(keys::SideKey(2, keys::kLeague), std::max(-1, p1(keys::kLeague, 0)));
    for (const char* suffix : {keys::kIdShape, keys::kIdColorShape, keys::kIdPattern, keys::kIdColorPattern,
                               keys::kIdForeground, keys::kIdAlignment, keys::kIdKitColor})
        bot.Set(keys::SideKey(2, suffix), 0);
    // Another kit than the player's.
    bot.Set(keys::SideKey(2, keys::kIdKits), p1(keys::kIdKits, 0) == 0 ? 1 : 0);
    bot.Set(keys::SideKey(2, keys::kFacebook), "");
    bot.Set(keys::SideKey(2, keys::kIdClub), -1);
    for (size_t i = 0; i < kBotDeck.size(); ++i) {
        bot.Set(keys::CardKey(2, static_cast<int>(i)), kBotDeck[i]);
        bot.Set(keys::CardLevelKey(2, static_cast<int>(i)), 1);
    }
    room_->SetProperties(bot);
}

void GameControllerPlugin::StartMatch() {
    room_->SendEvent(Event::kStart, std::string());
    if (scripted_) {
        phase_ = Phase::Scripted;
        return;
    }
    room_->Report(bot_ ? "the match starts against the bot" : "the match starts");
    phase_ = Phase::Starting;
    ready_.clear();
    // If a device never reports ready, the first turn starts anyway when this wait runs out.
    Wait(kStartReadyWaitMs, &GameControllerPlugin::ReadyWaitOver);
}

void GameControllerPlugin::OnReady(int32_t player) {
    // A device that reported a goal restarts at once, perhaps before the other device's report came.
    const bool restarting = phase_ == Phase::Shot && goalClaims_[static_cast<size_t>(player - 1)];
    if (phase_ != Phase::Starting && phase_ != Phase::Goal && !restarting) return;
    ready_.insert(player);
    CheckAllReady();
}

void GameControllerPlugin::CheckAllReady() {
    if (phase_ != Phase::Starting && phase_ != Phase::Goal) return;
    // Only present devices are asked. With none present the loop finds nobody missing and the
    // match goes on.
    for (int32_t player : PresentDevices()) {
        if (ready_.count(player) == 0) return;
    }
    ReadyWaitOver();
}

void GameControllerPlugin::ReadyWaitOver() {
    if (phase_ != Phase::Starting && phase_ != Phase::Goal) return;
    Cancel(waitTimer_);
    // Player 1 opens the match; after a goal or restart the side is the one Restart chose.
    NextTurn(phase_ == Phase::Starting ? 1 : nextSide_);
}

// ---- turns ----

void GameControllerPlugin::NextTurn(int32_t side) {
    if (globalTurn_ == 0) {
        stage_ = 0;
        remainTurns_ = gameTurns_ - 1;
    } else if (remainTurns_ > (stage_ == 0 ? 0 : 1)) {
        --remainTurns_;
    } else if (stage_ < 2 && extendedTurns_ > 0 && goals_[0] == goals_[1]) {
        // A tie at the end of a stage goes on into the next one.
        ++stage_;
        remainTurns_ = extendedTurns_;
    } else {
        EndMatch("the last stage is over");
        return;
    }
    // Everything that belonged to the last turn is cleared from here on. A claim or an end of shot
    // left over would be taken as an answer in the new turn.
    ++globalTurn_;
    idTurn_ = side;
    goalThisTurn_ = false;
    goalClaims_ = {};
    goalState_.reset();
    ready_.clear();
    ends_ = {};
    awaitingEnd_.clear();
    secondsLeft_ = turnSeconds_[static_cast<size_t>(stage_)];
    // Must be set before SendTurnState, because StateNow reports the seconds left only during
    // Strategy and 0 otherwise.
    phase_ = Phase::Strategy;
    SendTurnState();
    Cancel(clockTimer_);
    clockTimer_ = room_->StartTimer(kSecondMs, [this] {
        clockTimer_ = 0;
        Tick();
    });
}

// Builds a copy: the pitch comes from the last accepted snapshot, while score, turn, clock and
// presence come from this object, so a device's own counters in a snapshot have no effect. The
// bot's side counts as present.
protocol::DataGameFromNet GameControllerPlugin::StateNow() const {
    protocol::DataGameFromNet state = state_;
    state.p1G = goals_[0];
    state.p2G = goals_[1];
    state.p1Al = seats_[0].present;
    state.p2Al = bot_ || seats_[1].present;
    state.gbTrn = globalTurn_;
    state.cTrn = globalTurn_;
    state.idTrn = idTurn_;
    state.maxTime = turnSeconds_[static_cast<size_t>(stage_)];
    state.trnTm = phase_ == Phase::Strategy ? secondsLeft_ : 0;
    state.rmTrns = remainTurns_;
    state.extSt = stage_;
    // The checksum covers only the positions, which the counters leave alone.
    state.chk = state.CalculateChecksum().value_or(0.0f);
    return state;
}

void GameControllerPlugin::SendTurnState() {
    const protocol::DataGameFromNet state = StateNow();
    // Kept for the report at the end of the match. States sent to a returning player do not touch
    // it.
    lastTurnChecksum_ = state.chk;
    room_->SendEvent(Event::kTurnState, protocol::Encode(protocol::TurnStateEvent{state.ToJson()}));
}

void GameControllerPlugin::Tick() {
    // Ticks re-arm themselves one second at a time, so a tick outside Strategy ends the chain.
    if (phase_ != Phase::Strategy) return;
    --secondsLeft_;
    if (secondsLeft_ <= 0) {
        TimeUp();
        return;
    }
    // The devices run their own clocks; this puts them right now and then without an event every
    // second.
    if (secondsLeft_ % kClockCorrectionSeconds == 0) {
        room_->SendEvent(Event::kClock,
                         protocol::Encode(protocol::ClockEvent{static_cast<int16_t>(secondsLeft_)}));
    }
    clockTimer_ = room_->StartTimer(kSecondMs, [this] {
        clockTimer_ = 0;
        Tick();
    });
}

// Gives the shooter's device a last chance: a shot that is already on its way is still accepted
// during TimeUp.
void GameControllerPlugin::TimeUp() {
    phase_ = Phase::TimeUp;
    secondsLeft_ = 0;
    room_->SendEvent(Event::kTimeUp, std::string());
    const std::vector<int32_t> devices = PresentDevices();
    if (std::find(devices.begin(), devices.end(), ShooterDevice()) == devices.end()) {
        // Nobody can shoot for a side without a device: its turn is over.
        FinishShot();
        return;
    }
    Wait(kShotAfterTimeUpWaitMs, &GameControllerPlugin::FinishShot);
}

void GameControllerPlugin::OnShot(int32_t player, const std::string& payload, Delivery& delivery) {
    protocol::ShotEvent shot;
    // The first accepted shot moves the phase on, so a second one in the same turn is dropped
    // here.
    if (!InPhase(phase_, {Phase::Strategy, Phase::TimeUp}) || player != ShooterDevice() ||
        !protocol::Decode(payload, shot)) {
        return;
    }
    if (!InRange(shot)) {
        room_->Report("player " + std::to_string(player) + "'s shot is out of range; dropped");
        return;
    }
    Cancel(clockTimer_);
    phase_ = Phase::Shot;
    const std::vector<int32_t> devices = PresentDevices();
    // Fixes who has to answer for this shot. A device that leaves or comes back during the shot is
    // taken off again in OnLeave and OnJoin.
    awaitingEnd_ = std::set<int32_t>(devices.begin(), devices.end());
    // Takes the place of a wait left from TimeUp, which would otherwise cut the shot short.
    Wait(kEndOfShotWaitMs, &GameControllerPlugin::FinishShot);
    delivery = Delivery::Forward;
}

void GameControllerPlugin::OnEndOfShot(int32_t player, const std::string& payload) {
    protocol::EndShotEvent end;
    if (phase_ == Phase::Goal && goalThisTurn_) {
        room_->Report("desync in global turn " + std::to_string(globalTurn_) + ": player " +
                      std::to_string(player) + "'s pitch saw no goal");
        return;
    }
    // A device gives one kind of answer for a shot: after a goal claim its end of shot is ignored,
    // and OnGoal ignores a claim after an end of shot. SettleGoal relies on this.
    if (!InPhase(phase_, {Phase::TimeUp, Phase::Shot}) || !protocol::Decode(payload, end) ||
        goalClaims_[static_cast<size_t>(player - 1)]) {
        return;
    }
    if (phase_ == Phase::TimeUp) {
        // The bot's time-out: its device ends the turn without a shot message.
        phase_ = Phase::Shot;
        const std::vector<int32_t> devices = PresentDevices();
        awaitingEnd_ = std::set<int32_t>(devices.begin(), devices.end());
        Wait(kEndOfShotWaitMs, &GameControllerPlugin::FinishShot);
    }
    // The snapshot is stored unread; FinishShot checks it when all answers are in or the wait is
    // over.
    ends_[static_cast<size_t>(player - 1)] = EndOfShot{end.shooterOrBot, std::move(end.snapshot)};
    awaitingEnd_.erase(player);
    CheckAllEnded();
}

void GameControllerPlugin::CheckAllEnded() {
    if (phase_ == Phase::Shot && awaitingEnd_.empty()) FinishShot();
}

namespace {

// A snapshot a device sent, read and checked: its checksum holds and the state it shows can be.
std::optional<protocol::DataGameFromNet> Checked(RoomHost& room, int32_t player, const std::string& text) {
    protocol::DataGameFromNet state;
    std::string why;
    // The length is tested before parsing, so an oversized text costs no parsing. The later tests
    // need a state that was read.
    if (text.size() > protocol::kMaxSnapshotBytes) {
        why = "is too long";
    } else if (!state.Read(text).Ok()) {
        why = "is no snapshot";
    } else if (!state.CheckSumCompare()) {
        why = "has a checksum that does not hold";
    } else if (std::optional<std::string> implausible = protocol::Implausible(state, kRules)) {
        why = "cannot be: " + *implausible;
    } else {
        return state;
    }
    room.Report("player " + std::to_string(player) + "'s snapshot " + why + "; refused");
    return std::nullopt;
}

}  // namespace

// Closes the turn, whether all devices answered, the wait ran out or the shooter left. The phase
// test makes a late call harmless, and claims go first because a goal replaces the usual change of
// side.
void GameControllerPlugin::FinishShot() {
    if (phase_ != Phase::TimeUp && phase_ != Phase::Shot) return;
    Cancel(waitTimer_);
    if (goalClaims_[0] || goalClaims_[1]) {
        SettleGoal();
        return;
    }
    std::array<std::optional<protocol::DataGameFromNet>, 2> read;
    for (size_t i = 0; i < 2; ++i) {
        if (ends_[i]) read[i] = Checked(*room_, static_cast<int32_t>(i) + 1, ends_[i]->snapshot);
    }
    // The shooter's (or the bot's device's) snapshot counts; else any other that holds. The shooter is
    // the authority's own: a device's flag saying it shot is not taken on trust.
    const protocol::DataGameFromNet* chosen = nullptr;
    const size_t shooter = static_cast<size_t>(ShooterDevice() - 1);
    // A difference is only reported. The shooter's snapshot still counts, so the match goes on
    // with one state for both devices.
    if (read[0] && read[1] && !protocol::SamePitchAfterShot(*read[shooter], *read[1 - shooter])) {
        room_->Report("desync in global turn " + std::to_string(globalTurn_) + ": player 1's checksum " +
                      std::to_string(read[0]->chk) + ", player 2's " + std::to_string(read[1]->chk));
    }
    if (read[shooter]) chosen = &*read[shooter];
    for (size_t i = 0; i < 2 && !chosen; ++i) {
        if (read[i]) chosen = &*read[i];
    }
    if (chosen) {
        // Copies the state out of read, which is gone when the method returns. With no usable
        // snapshot state_ stays as it was, and the turn still passes.
        state_ = *chosen;
    } else if (ends_[0] || ends_[1]) {
        room_->Report("no end of shot in global turn " + std::to_string(globalTurn_) +
                      " holds; the last state stands");
    }
    // Changes sides: 1 % 2 + 1 is 2, and 2 % 2 + 1 is 1.
    NextTurn(idTurn_ % 2 + 1);
}

void GameControllerPlugin::OnGoal(int32_t player, const std::string& payload) {
    protocol::GoalEvent goal;
    if (!protocol::Decode(payload, goal)) return;
    const std::string who = "player " + std::to_string(player) + "'s goal";
    if (phase_ == Phase::Goal && goalThisTurn_) return;
    if (phase_ != Phase::Shot) {
        room_->Report(who + " came with no shot running; ignored");
        return;
    }
    // A claim that was delayed past its turn must not score in a later one.
    if (goal.globalTurn != globalTurn_) {
        room_->Report(who + " of global turn " + std::to_string(goal.globalTurn) + " came in global turn " +
                      std::to_string(globalTurn_) + "; ignored");
        return;
    }
    std::optional<int32_t>& claim = goalClaims_[static_cast<size_t>(player - 1)];
    if (claim || ends_[static_cast<size_t>(player - 1)]) return;
    const int32_t scorer = goal.player1Scored ? 1 : 2;
    std::optional<protocol::DataGameFromNet> state = Checked(*room_, player, goal.snapshot);
    if (state && !protocol::BallAtGoalOf(*state, scorer)) {
        room_->Report(who + " for player " + std::to_string(scorer) + " shows the ball elsewhere");
        state.reset();
    }
    // 0 records that the device answered but its snapshot did not bear the goal out. The wait for
    // it ends, and SettleGoal then finds no agreement.
    claim = state ? scorer : 0;
    // The first snapshot that holds is kept; a later claim is only compared by its scorer.
    if (state && !goalState_) goalState_ = std::move(state);
    awaitingEnd_.erase(player);
    CheckAllEnded();
}

void GameControllerPlugin::SettleGoal() {
    // Every present device has answered (or the wait ran out). The goal counts when every answer is
    // the same goal and its snapshot shows it; a device alone scores by its own snapshot.
    std::optional<int32_t> scorer;
    bool agreed = true;
    int32_t answers = 0;
    // Only present devices are heard, so a claim from one that has since left does not count. If
    // nobody is present there are no answers and no goal.
    for (int32_t player : PresentDevices()) {
        const size_t i = static_cast<size_t>(player - 1);
        if (ends_[i]) {
            room_->Report("desync in global turn " + std::to_string(globalTurn_) + ": player " +
                          std::to_string(player) + "'s pitch saw no goal");
            agreed = false;
            continue;
        }
        if (!goalClaims_[i]) continue;
        ++answers;
        // If player 1 claims a goal for 1 and player 2 one for 2, the second pass finds them
        // different and no goal is given. A 0 fails in the same way.
        if (*goalClaims_[i] == 0 || (scorer && *scorer != *goalClaims_[i])) agreed = false;
        scorer = *goalClaims_[i];
    }
    if (answers == 0 || answers < static_cast<int32_t>(PresentDevices().size())) agreed = false;
    if (agreed && scorer && goalState_) {
        goalThisTurn_ = true;
        state_ = *goalState_;
        // A goal in global turn 1 leads to a restart but adds nothing to the score; from turn 2 on
        // it counts.
        Restart(globalTurn_ >= 2, *scorer);
        return;
    }
    room_->Report("the goal claimed in global turn " + std::to_string(globalTurn_) +
                  " does not agree with the state; no goal");
    bool anyEnd = false;
    for (const auto& end : ends_) anyEnd = anyEnd || end.has_value();
    // Has to be cleared before FinishShot is called below, which would otherwise come straight
    // back here without end.
    goalClaims_ = {};
    if (anyEnd) {
        // A device that saw the shot end without a goal holds the state: the turn goes on from it.
        FinishShot();
        return;
    }
    // Every device that answered restarts its caps: a restart that counts for nobody.
    goalThisTurn_ = true;
    Restart(false, 0);
}

void GameControllerPlugin::Restart(bool counted, int32_t scorer) {
    Cancel(clockTimer_);
    Cancel(waitTimer_);
    // Every device puts its caps back on their start places and the ball in the centre.
    state_.lElem.clear();
    state_.bDt = protocol::BallData{"0", "0"};
    if (!counted) {
        room_->Report(scorer == 0 ? "the restart counts for nobody"
                                  : "a goal in the opening turn does not count");
        // The turn passes as after an ordinary shot: if side 1 was shooting, side 2 goes next.
        nextSide_ = idTurn_ % 2 + 1;
    } else {
        ++goals_[static_cast<size_t>(scorer - 1)];
        room_->Report("goal for player " + std::to_string(scorer) + ": " + std::to_string(goals_[0]) + "-" +
                      std::to_string(goals_[1]));
        // Reaching the target ends the match here, before a phase or wait is set that would bring
        // another turn.
        if (goals_[static_cast<size_t>(scorer - 1)] >= maxGoals_) {
            EndMatch("the goal target is reached");
            return;
        }
        // The side that conceded kicks off.
        nextSide_ = scorer == 1 ? 2 : 1;
    }
    phase_ = Phase::Goal;
    // Must be started before CheckAllReady. If every device is ready already, that call opens the
    // next turn, and a wait started after it would run on into that turn.
    Wait(kReadyWaitMs, &GameControllerPlugin::ReadyWaitOver);
    CheckAllReady();
}

// The timers go first, so that none can fire into a finished match. In phase Over the handlers
// accept no shots, goals or calls, so the score sent here is final.
void GameControllerPlugin::EndMatch(const std::string& why) {
    StopTimers();
    // Nine significant digits name the float exactly, so the line can be checked against a device's report.
    char checksum[32];
    std::snprintf(checksum, sizeof checksum, "%.9g", static_cast<double>(lastTurnChecksum_));
    phase_ = Phase::Over;
    room_->SendEvent(Event::kFinalScore, protocol::Encode(protocol::FinalScoreEvent{goals_[0], goals_[1]}));
    room_->Report("match over " + std::to_string(goals_[0]) + "-" + std::to_string(goals_[1]) + " after " +
                  std::to_string(globalTurn_) + " global turns, last turn state checksum " + checksum + ": " +
                  why);
}

// ---- timers ----

void GameControllerPlugin::Wait(int64_t ms, void (GameControllerPlugin::*then)()) {
    Cancel(waitTimer_);
    waitTimer_ = room_->StartTimer(ms, [this, then] {
        // Cleared before the step runs, because the step often starts a wait of its own. Clearing
        // it afterwards would lose the new id, and the step would try to cancel a timer that has
        // already fired.
        waitTimer_ = 0;
        (this->*then)();
    });
}

// Takes the id by reference and sets it to 0, which stands for "no timer" throughout, so calling
// it twice does no harm.
void GameControllerPlugin::Cancel(RoomHost::TimerId& timer) {
    if (timer != 0) room_->CancelTimer(timer);
    timer = 0;
}

void GameControllerPlugin::StopTimers() {
    // Without OnCreate there is no room, and so no timer to cancel.
    if (!room_) return;
    Cancel(botTimer_);
    Cancel(clockTimer_);
    Cancel(waitTimer_);
    Cancel(rateTimer_);
}

}  // namespace realtime
