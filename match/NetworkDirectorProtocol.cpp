// The match protocol of NetworkDirector: the events and remote calls it sends, and the dispatch and
// handling of what arrives.
#include <exception>
#include <string>

#include "cards/FloorCardsContainer.h"
#include "cards/UICardGameManager.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/PersistentDataObject.h"
#include "core/PlayerManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/MatchContext.h"
#include "match/NetworkDirector.h"
#include "match/PanelConnectionLost.h"
#include "match/PanelGame.h"
#include "match/PlayerController.h"
#include "pitch/CapController.h"
#include "platform/Numbers.h"
#include "protocol/MatchMessages.h"
#include "protocol/RoomKeys.h"

namespace {

using State = Structs::GameState;
namespace Event = protocol::MatchEvent;

// Gives null instead of calling Instance when no GameScene is valid. Messages can arrive while
// there is no pitch, so callers test the result before reaching for a side.
GameScene* Pitch() {
    return GameScene::isValid() ? GameScene::Instance() : nullptr;
}

protocol::Vec2 ToWire(engine::Vector2 v) {
    return {v.x, v.y};
}

engine::Vector2 FromWire(protocol::Vec2 v) {
    return {v.x, v.y};
}

// The cap at index of a side, or null when the index is outside its list.
CapController* CapOf(const PlayerController* side, int32_t index) {
    // In the handlers the index comes from a received message, so it is checked before the list is
    // read. With five caps, 0 to 4 are accepted and 5 gives null. An empty reference in the list
    // gives null as well, so one test by the caller covers all these cases.
    if (!side || index < 0 || static_cast<size_t>(index) >= side->listCaps.size()) return nullptr;
    return side->listCaps[static_cast<size_t>(index)].get();
}

// The side of a player number (1 or 2) on the pitch, or null.
PlayerController* SideOf(GameScene* scene, int32_t player) {
    // Player numbers start at 1 and the list at 0: player 2 is listPlayers[1], while 0, or 3 on a
    // pitch of two sides, gives null.
    if (!scene || player < 1 || static_cast<size_t>(player) > scene->listPlayers.size()) return nullptr;
    return scene->listPlayers[static_cast<size_t>(player - 1)].get();
}

// In such a match a defence move has no remote player to go to: DoMoveDefense applies it directly
// and MoveDefense files it under the local side. Without a director the answer is false.
bool IsLocalOnlyMatch(const GameDirector* director) {
    return director &&
           (director->vsIA || director->matchOpponentType == Structs::MatchOpponentType::Tutorial);
}

// Used where a received message is refused: it leaves a warning and changes nothing. It returns
// void so that a handler can refuse and leave in one statement.
void Dropped(const std::string& what, const std::string& why) {
    engine::Log::Warning("NetworkDirector: " + what + " dropped: " + why);
}

// Whether a player's published deck holds a card of that type whose idType is `type`.
bool DeckHas(const NetworkDirector& network, int32_t player, Structs::CardType cardType, int32_t type) {
    // Without the game data no card id can be matched to a type, so the answer is no and the
    // caller refuses the message.
    const GameInfoManager* data = match::GameData();
    if (!data) return false;
    for (int32_t i = 0; i < 8; ++i) {
        // The deck holds card ids, while messages name a character or spell by its idType, so each
        // of the eight slots is looked up in listCards.
        const CardDeck entry = network.GetCardDeck(player, i);
        for (const GameInfoManager::CardStats& card : data->listCards) {
            // Both the card type and the idType must match. Character 3 and spell 3 share a
            // number, and a deck holding just the character must not allow the spell.
            if (card.idCard == entry.ID && card.cardType == cardType && card.idType == type) return true;
        }
    }
    return false;
}

// Levels count from 1, so 0 is refused, and kMaxOwnLevel itself is still accepted.
bool LevelInRange(int32_t level) {
    return level >= 1 && level <= GameInfoManager::kMaxOwnLevel;
}

}  // namespace

// ---- sending ----

bool NetworkDirector::SendEvent(uint8_t codeEvent, const std::string& data) {
    // A message raised while disconnected is lost, not queued: the caller gets false and onSend is
    // not told of it.
    if (!IsConnected) return false;
    // onSend sees the message before it is raised, whatever RaiseEvent then returns. An event
    // fills the code and the data and leaves the call name and arguments empty.
    if (onSend) onSend(SentMessage{codeEvent, data, {}, {}});
    return RaiseEvent(codeEvent, data);
}

bool NetworkDirector::SendCall(const std::string& name, std::vector<protocol::RoomValue> args) {
    if (!IsConnected) return false;
    // The reverse of SendEvent's record: code 0, no data, and the name and arguments filled. The
    // arguments are copied here because CallRemote still needs them.
    if (onSend) onSend(SentMessage{0, {}, name, args});
    return CallRemote(name, args);
}

// The payload is empty, as the event code says it all. DispatchEvent also calls this to answer
// kAskReady.
void NetworkDirector::DoPlayerReady() {
    SendEvent(Event::kReady, std::string());
}

// Packs all that OnOpponentShot needs to replay the shot on the other device: the cap, the drag,
// the extra forces and the defence moves that apply to it.
void NetworkDirector::DoBeginShot(int32_t idElement, engine::Vector2 direction,
                                  const std::vector<Structs::CapExtraForce>& listExtraForce) {
    protocol::ShotEvent shot;
    shot.cap = idElement;
    shot.direction = ToWire(direction);
    for (const Structs::CapExtraForce& extra : listExtraForce) {
        const CapController* cap = extra.cap.get();
        // An extra force is sent as a player number and a cap index, so a cap that is gone or has
        // no controller cannot be named and is left out. The rest of the shot still goes.
        if (!cap || !cap->playerController) continue;
        shot.extraForces.push_back({cap->playerController->IDPlayer, cap->idElement, ToWire(extra.force)});
    }
    GameDirector* director = GameDirector::Current();
    // When the bot shoots, playerOpp is the shooter and not the defender, so its list of defence
    // moves does not belong in the message.
    const bool botShot = director && director->vsIA && !director->isMyTurn();
    GameScene* scene = Pitch();
    if (!botShot && scene && scene->playerOpp) {
        // During a local turn, MoveDefense has stored the opponent's moves here. Sending them back
        // with the shot makes both devices apply the same set, even if a move crossed with the
        // shot on the way.
        for (const auto& [cap, move] : scene->playerOpp->listMoveDefenses) {
            shot.defenseMoves.push_back({cap, ToWire(move)});
        }
    }
    SendEvent(Event::kShot, protocol::Encode(shot));
}

void NetworkDirector::DoEndShotTurn() {
    GameDirector* director = GameDirector::Current();
    // Against the bot this device plays both sides, so it reports the end of the bot's shots as
    // its own too.
    const bool mine = director && (director->isMyTurn() || director->vsIA);
    SendEvent(Event::kEndShot, protocol::Encode(protocol::EndShotEvent{mine, CreateStreamState()}));
}

void NetworkDirector::DoSummonCharacter(int32_t idElement, int32_t idCharacter, int32_t level) {
    SendEvent(Event::kSummon, protocol::Encode(protocol::SummonEvent{idElement, idCharacter, level}));
}

void NetworkDirector::DoPlayerGoal(bool isP1, bool isInvalid) {
    GameDirector* director = GameDirector::Current();
    protocol::GoalEvent goal;
    // An invalid goal is sent with player1Scored true whichever side is passed: isP1 false with
    // isInvalid true still gives true. A reader must therefore look at the invalid mark first.
    goal.player1Scored = isInvalid || isP1;
    goal.invalid = isInvalid;
    // The turn number ties the goal to the turn in which it fell; without a director it is sent as
    // 0.
    goal.globalTurn = director ? director->numberGlobalTurn : 0;
    // CreateStreamState also replaces dataGameFromNet, so reporting a goal changes the held
    // snapshot as well as sending one.
    goal.snapshot = CreateStreamState();
    SendEvent(Event::kGoal, protocol::Encode(goal));
}

void NetworkDirector::ExitPracticeMode() {
    SendEvent(Event::kLeavePractice, protocol::Encode(protocol::LeavePracticeEvent{}));
}

void NetworkDirector::DoUpdateAim(int32_t idElement, int32_t gesturePhase, engine::Vector2 startPos,
                                  engine::Vector2 pos) {
    // Checked here as well as in SendCall, so that a call made while disconnected does not move
    // lastTimeUpdatedAim and hold back the first aim after the connection returns.
    if (!IsConnected) return;
    const float now = engine::Time::time();
    // The first and last phases of a gesture skip the time limit. Losing one of them would leave
    // the other device without the start or the end of the aim, while a lost middle position is
    // replaced by the next.
    const bool always =
        gesturePhase == protocol::AimPhase::kStarted || gesturePhase == protocol::AimPhase::kEnded;
    // A negative lastTimeUpdatedAim means no aim has been sent, so the first one passes. With an
    // interval of 0.1, say, moves at 2.00, 2.05 and 2.11 would send the first and the third.
    if (!always && lastTimeUpdatedAim >= 0.0f && now - lastTimeUpdatedAim < maxFromLastUpdatedAim) return;
    lastTimeUpdatedAim = now;
    // Player 2's positions are negated on both axes before they leave, so (2, -3) is sent as (-2,
    // 3). The receiving handlers pass positions on as they come, so this is the place where the
    // sign changes.
    if (myPlayerID != 1) {
        startPos = -startPos;
        pos = -pos;
    }
    SendCall(protocol::MatchCall::kUpdateAim, protocol::Arguments(protocol::UpdateAimCall{
                                                  gesturePhase, idElement, ToWire(startPos), ToWire(pos)}));
}

void NetworkDirector::DoCancelDragDirection(int32_t idElement) {
    SendCall(protocol::MatchCall::kCancelDragDirection,
             protocol::Arguments(protocol::CancelDragDirectionCall{idElement}));
}

void NetworkDirector::DoCastSpell(int32_t idSpell, engine::Vector2 position, const std::string& targetCap,
                                  int32_t level) {
    SendCall(protocol::MatchCall::kCastSpell,
             protocol::Arguments(protocol::CastSpellCall{idSpell, ToWire(position), targetCap, level}));
}

void NetworkDirector::DoMoveDefense(int32_t idElement, engine::Vector2 direction) {
    // A match without a remote player takes the same MoveDefense path as a received call, so the
    // phase and cap checks there cover local moves too.
    if (IsLocalOnlyMatch(GameDirector::Current())) {
        MoveDefense(idElement, direction);
        return;
    }
    SendCall(protocol::MatchCall::kMoveDefense,
             protocol::Arguments(protocol::MoveDefenseCall{idElement, ToWire(direction)}));
}

void NetworkDirector::DoSendExpression(int32_t idCommand) {
    SendCall(protocol::MatchCall::kSendExpression,
             protocol::Arguments(protocol::SendExpressionCall{idCommand}));
}

// ---- receiving ----

bool NetworkDirector::IsFromOpponent(int32_t senderId) const {
    // The authority is ruled out first, so a message from it does not pass as the opponent's even
    // when its actor is found in the room.
    if (IsFromAuthority(senderId)) return false;
    // In a room, any present actor other than this device and the authority is accepted. Without
    // one, the number recorded in oppPlayerID decides.
    if (const protocol::RoomClient::CurrentRoom* room = client_ ? client_->room() : nullptr) {
        return senderId != room->actorNumber && room->FindActor(senderId) != nullptr;
    }
    return senderId == oppPlayerID;
}

// Each event passes the gates in a fixed order: the match state, the sender, then the wait for the
// pitch. Senders are checked before an event is held, because DispatchEvent, which later applies
// it, does not see who sent it.
void NetworkDirector::OnEvent(uint8_t eventCode, int32_t senderId, const std::string& content) {
    GameDirector* director = GameDirector::Current();
    if (!director) return;
    const std::string what = "event " + std::to_string(eventCode) + " from actor " + std::to_string(senderId);
    const bool fromAuthority = IsFromAuthority(senderId);
    if (director->gameState == State::Disconnected) {
        // While disconnected, these three authority events are taken as proof that the match goes
        // on. The other events are ignored until one of them has moved the state to
        // ConnectingPlayers.
        const bool wakes = eventCode == Event::kTurnState || eventCode == Event::kFinalScore ||
                           eventCode == Event::kRejoinState;
        // IsJoined is required as well, so an event that arrives before the room is joined again
        // does not end the disconnected state.
        if (IsJoined && wakes && fromAuthority) {
            engine::Log::Info("NetworkDirector: back in the room; " + what + " resumes the match");
            director->gameState = State::ConnectingPlayers;
            PanelGame* hud = PanelGame::isValid() ? PanelGame::Instance() : nullptr;
            if (hud && hud->panelConnectionLost) hud->panelConnectionLost->Hide();
        }
        return;
    }
    // With no match, or one already finished, events are ignored without a warning, since late
    // ones are to be expected there.
    if (director->gameState == State::NoGame || director->gameState == State::FinishGame) return;
    if (Event::IsAuthorityCode(eventCode) && !fromAuthority) {
        Dropped(what, "only the match authority sends it");
        return;
    }
    // A shot or a summon changes the opponent's side, so it must come from the opponent. This also
    // stops this device's own messages from being played a second time if they come back to it.
    if ((eventCode == Event::kShot || eventCode == Event::kSummon) && !IsFromOpponent(senderId)) {
        Dropped(what, "only the opponent's device sends it");
        return;
    }
    // Comes after the sender checks and before dispatch, so the queue holds just messages that are
    // allowed to act.
    if (HoldsForRestart(eventCode)) {
        Hold(HeldMessage{eventCode, content, {}, {}}, what);
        return;
    }
    // The match was played out while this device's versus screen was still up: what it held is applied
    // first, so the device ends on the authority's turn and score rather than calling the match off.
    if (eventCode == Event::kFinalScore && director->gameState == State::Matchmaking && !held_.empty()) {
        engine::Log::Info("NetworkDirector: the match is over before the pitch was set; " +
                          std::to_string(held_.size()) + " held messages are applied first");
        ApplyHeld(director);
        // A held message may itself have ended the match; the final score must not then be handled
        // on top of that.
        if (director->gameState == State::NoGame || director->gameState == State::FinishGame) return;
    }
    DispatchEvent(eventCode, content);
}

// Reads neither the sender nor the state of the pitch: OnEvent has dealt with the sender, and
// ApplyHeld comes here with events whose wait is over. A new caller has to make those checks
// itself.
void NetworkDirector::DispatchEvent(uint8_t eventCode, const std::string& content) {
    GameDirector* director = GameDirector::Current();
    switch (eventCode) {
        case Event::kStart:
            OnStartMatch();
            return;
        case Event::kTurnState:
            OnTurnState(content);
            return;
        case Event::kTimeUp:
            director->EndTimeTurn();
            return;
        case Event::kShot:
            OnOpponentShot(content);
            return;
        case Event::kAskReady:
            // Answered on every request, so an authority that missed the first ready message can
            // ask again.
            DoPlayerReady();
            return;
        case Event::kSummon:
            OnOpponentSummon(content);
            return;
        case Event::kFinalScore:
            OnFinalScore(content);
            return;
        case Event::kRejoinState:
            OnRejoinState(content);
            return;
        case Event::kClock:
            OnClock(content);
            return;
        default:
            // Cap information, texts, the devices' own codes and unknown codes are read and ignored.
            return;
    }
}

// ---- what waits for the restart of the pitch ----

bool NetworkDirector::HoldsForRestart(uint8_t eventCode) const {
    switch (eventCode) {
        // The start comes before the preparation, and the final score ends the match whatever the pitch
        // is doing (a preparation it calls off is still running); everything else acts on a turn.
        case Event::kStart:
        case Event::kFinalScore:
            return false;
        default:
            break;
    }
    // Once one message waits, later ones wait behind it even if the pitch has become ready
    // meanwhile. Otherwise a new shot could overtake the turn state it belongs to.
    if (!held_.empty()) return true;
    return PitchNotReady(GameDirector::Current());
}

// Both the decision to hold and the decision to release rest on this test, so a message is not
// held for a reason that ReleaseHeld does not know.
bool NetworkDirector::PitchNotReady(const GameDirector* director) const {
    if (!director) return false;
    // Between the start and the preparation the versus screen is still up: a slow device can get the
    // first turn states there, before its pitch is set.
    if (director->gameState == State::Matchmaking && startReceived_) return true;
    // In Matchmaking before the start has arrived, this alone decides, so a request such as
    // kAskReady is not held back by the versus screen.
    return director->IsRestartingPitch();
}

void NetworkDirector::Hold(HeldMessage message, const std::string& what) {
    // Logged for the first message of a queue; the count of the rest is logged when they are
    // applied.
    if (held_.empty()) engine::Log::Info("NetworkDirector: " + what + " waits for the pitch's restart");
    held_.push_back(std::move(message));
}

// Does nothing with an empty queue or a pitch that is not ready, so it can be called repeatedly
// until the queue empties.
void NetworkDirector::ReleaseHeld() {
    if (held_.empty()) return;
    const GameDirector* director = GameDirector::Current();
    // Held messages belong to the match as it was. After its end, or after a lost connection, they
    // are thrown away and not replayed into a state they were not sent for.
    if (!director || director->gameState == State::NoGame || director->gameState == State::FinishGame ||
        director->gameState == State::Disconnected) {
        held_.clear();
        return;
    }
    if (PitchNotReady(director)) return;
    engine::Log::Info("NetworkDirector: the pitch has restarted; " + std::to_string(held_.size()) +
                      " held messages are applied in order");
    ApplyHeld(director);
}

void NetworkDirector::ApplyHeld(const GameDirector* director) {
    // Taken one by one: a message applied may end the match.
    while (!held_.empty()) {
        // The message is taken out of the queue before it is applied, so a handler that looks at
        // held_ does not find the message it is working on, and clearing the queue cannot destroy
        // it.
        HeldMessage message = std::move(held_.front());
        held_.pop_front();
        // Checked before each message, as the one before may have finished the match; the
        // remaining ones are then discarded.
        if (director->gameState == State::NoGame || director->gameState == State::FinishGame) {
            held_.clear();
            return;
        }
        // Events are held with an empty call name and remote calls with their name, which is how
        // the two kinds are told apart in the one queue that keeps their common order.
        if (message.call.empty()) {
            DispatchEvent(message.code, message.content);
        } else {
            DispatchCall(message.call, "remote call \"" + message.call + "\"", message.args);
        }
    }
}

void NetworkDirector::OnStartMatch() {
    GameDirector* director = GameDirector::Current();
    // From here until the state leaves Matchmaking, PitchNotReady holds what acts on a turn.
    startReceived_ = true;
    // The comparison is exact: "true" in lower case or a missing value means a match against a
    // person.
    const bool vsIA = GetPlayerValue(protocol::roomkeys::kVsIA) == "True";
    director->vsIA = vsIA;
    PersistentDataObject::Stage(PersistentDataObject::BOOL_PARAMS::missionBot, vsIA);
    if (PlayerManager* profile = match::Profile()) {
        // Counts bot matches in a row. A streak of 2 becomes 3 when this match is against the bot
        // and 0 when it is not.
        profile->streak_forceia = vsIA ? profile->streak_forceia + 1 : 0;
        // SaveUser is given this one field, so the start of a match saves the streak and not the
        // whole profile.
        profile->SaveUser(true, {PlayerManager::UserFields::streak_forceia});
    }
    GameScene* scene = GameScene::Instance();
    // Without both sides there is no initial state to publish, but the begin event below is still
    // cast.
    if (!scene || !scene->playerMe || !scene->playerOpp) {
        engine::Log::Error("NetworkDirector: the match starts without a pitch");
    } else {
        scene->SetPlayers();
        // Must come before the formation and level texts are read below, as it fills the
        // onlineData they are taken from.
        scene->playerMe->SetOnlineData(myPlayerID);
        scene->playerOpp->SetOnlineData(oppPlayerID);
        // The initial state is written in the order player 1, player 2, not mine and theirs, so
        // its content does not depend on which of the two devices builds it.
        PlayerController* p1 = myPlayerID == 1 ? scene->playerMe.get() : scene->playerOpp.get();
        PlayerController* p2 = myPlayerID == 1 ? scene->playerOpp.get() : scene->playerMe.get();
        // A text that is no integer gives the fallback: formation 0 or level 1.
        auto number = [](const std::string& text, int32_t fallback) {
            const std::optional<int64_t> v = platform::ParseInteger(text);
            return v ? static_cast<int32_t>(*v) : fallback;
        };
        // SetOnlineData has checked the formation and level texts (a bad one kept its default).
        PublishRoomProperty(protocol::roomkeys::kInitPos,
                            CreateInitJson(number(p1->onlineData.ida, 0), number(p1->onlineData.lvl, 1),
                                           number(p2->onlineData.ida, 0), number(p2->onlineData.lvl, 1)));
    }
    EventsManager::CastBeginMatch();
}

// In a room the property goes through the client with its own type; outside one it is kept as text
// through SetRoomProperty.
void NetworkDirector::PublishRoomProperty(const std::string& key, protocol::RoomValue value) {
    if (client_ && client_->InRoom()) {
        client_->SetRoomProperties({{key, std::move(value)}});
    } else {
        SetRoomProperty(key, value.ToText());
    }
}

void NetworkDirector::OnTurnState(const std::string& content) {
    protocol::TurnStateEvent state;
    if (!protocol::Decode(content, state)) {
        Dropped("turn state", "the payload does not read");
        return;
    }
    GameDirector* director = GameDirector::Current();
    // Kept before any decision to apply it, so the last snapshot is at hand even when this
    // player's matches are not corrected. An empty one does not overwrite an earlier one.
    if (!state.snapshot.empty()) lastTurnSnapshot = state.snapshot;
    // Practice is a bot match whatever the player's wins: its turn states count as in any other match.
    const bool practice = director && director->matchOpponentType == Structs::MatchOpponentType::Practice;
    // SyncGame is called without the turn check, because a turn state has to be applied whoever's
    // turn it opens.
    if (!state.snapshot.empty() && (match::ProfileWins() > 1 || practice)) {
        SyncGame(state.snapshot, false);
    } else if (PanelGame* hud = PanelGame::isValid() ? PanelGame::Instance() : nullptr) {
        // Nothing was compared, so the display is told that the states agree.
        hud->UpdateChecksum(true);
    }
    // SyncGame has just written numberGlobalTurn, so this compares the new turn with the previous
    // one. With a previous turn of 4, a state for turn 5 begins the turn, while a repeated state
    // for turn 4 does not begin it again.
    if (director->numberGlobalTurn == 1 || director->numberGlobalTurn != director->numberGlobalTurnPrev ||
        match::ProfileWins() == 1) {
        EventsManager::CastBeginTurn();
    }
}

void NetworkDirector::OnOpponentShot(const std::string& content) {
    protocol::ShotEvent shot;
    if (!protocol::Decode(content, shot)) {
        Dropped("opponent's shot", "the payload does not read");
        return;
    }
    GameScene* scene = Pitch();
    PlayerController* me = scene ? scene->playerMe.get() : nullptr;
    PlayerController* opp = scene ? scene->playerOpp.get() : nullptr;
    // The cap is looked up on the opponent's side, so a shot cannot name one of this player's caps
    // as the shooter.
    CapController* shooter = CapOf(opp, shot.cap);
    if (!shooter) {
        Dropped("opponent's shot", "cap " + std::to_string(shot.cap) + " is not on the opponent's side");
        return;
    }
    // Collected apart from the shooter's list, so a bad entry further on refuses the shot without
    // leaving some of its forces behind.
    std::vector<Structs::CapExtraForce> forces;
    for (const auto& extra : shot.extraForces) {
        // Unlike the shooter, the target of an extra force may be on either side, so the player
        // number in the message selects it.
        CapController* target = CapOf(SideOf(scene, extra.player), extra.cap);
        if (!target) {
            Dropped("opponent's shot", "its extra force names no cap (" + std::to_string(extra.player) + "#" +
                                           std::to_string(extra.cap) + ")");
            return;
        }
        forces.push_back({target, FromWire(extra.force)});
    }
    // The moves are all checked before the list of this side is replaced; a refusal at the third
    // move must not leave two of them applied.
    for (const auto& move : shot.defenseMoves) {
        if (!CapOf(me, move.cap)) {
            Dropped("opponent's shot",
                    "its defence move names no cap of this side (" + std::to_string(move.cap) + ")");
            return;
        }
    }
    // Every part checked: the local side's moves become the ones the shooter applies.
    me->listMoveDefenses = OrderedMap<int32_t, engine::Vector2>();
    // This replaces what was there, so a move the shooter did not receive in time is not played
    // here either. If a cap is named twice, the later move counts.
    for (const auto& move : shot.defenseMoves) me->listMoveDefenses[move.cap] = FromWire(move.move);
    // The forces must be on the shooter before ShotWithDrag is called, so that they are there when
    // the shot starts.
    for (const auto& force : forces) shooter->listExtraForce.push_back(force);
    shooter->ShotWithDrag(FromWire(shot.direction));
}

void NetworkDirector::OnOpponentSummon(const std::string& content) {
    protocol::SummonEvent summon;
    if (!protocol::Decode(content, summon)) {
        Dropped("opponent's summon", "the payload does not read");
        return;
    }
    GameScene* scene = Pitch();
    PlayerController* opp = scene ? scene->playerOpp.get() : nullptr;
    const GameInfoManager* data = match::GameData();
    const std::string what = "summon of character " + std::to_string(summon.character) + " at level " +
                             std::to_string(summon.level) + " onto cap " + std::to_string(summon.cap);
    // The checks run from the pitch to the game data, the level and the deck, and the summon
    // happens after all of them have passed. Each refusal names the cap, the character and the
    // level in the log.
    if (!CapOf(opp, summon.cap)) {
        Dropped(what, "no such cap on the opponent's side");
        return;
    }
    // The character is an index into listCardCharacters: with 30 characters, 0 to 29 exist and 30
    // is refused.
    if (!data || summon.character < 0 ||
        static_cast<size_t>(summon.character) >= data->listCardCharacters.size()) {
        Dropped(what, "no such character");
        return;
    }
    if (!LevelInRange(summon.level)) {
        Dropped(what, "the level is out of range");
        return;
    }
    // A character that exists is not enough; the opponent must have published a card for it.
    if (!DeckHas(*this, oppPlayerID, Structs::CardType::Character, summon.character)) {
        Dropped(what, "no card of the opponent's published deck has that character");
        return;
    }
    opp->SummonCharacter(summon.cap, summon.character, summon.level);
}

void NetworkDirector::OnFinalScore(const std::string& content) {
    protocol::FinalScoreEvent score;
    if (!protocol::Decode(content, score)) {
        Dropped("final score", "the payload does not read");
        return;
    }
    GameDirector* director = GameDirector::Current();
    // Before the first turn state the match has not begun: the set-up is called off.
    if (director->gameState == State::Matchmaking || director->idTurn == GameDirector::kNoTurnYet) {
        EventsManager::CastCancelInitMatch();
        return;
    }
    engine::Log::Info("NetworkDirector: the final score " + std::to_string(score.player1Goals) + "-" +
                      std::to_string(score.player2Goals));
    // The authority's goals are handed over as they are, so the match ends on its score even if
    // the local one differs.
    director->WaitForFinishGame(score.player1Goals, score.player2Goals);
}

void NetworkDirector::OnRejoinState(const std::string& content) {
    protocol::RejoinStateEvent state;
    if (!protocol::Decode(content, state)) {
        Dropped("rejoin state", "the payload does not read");
        return;
    }
    // The state is meant for the player who came back; the other device has nothing to restore and
    // ignores it without a warning.
    if (state.player != myPlayerID) return;
    // The turn check is on here, so the snapshot is applied when it shows this player to be the
    // one on turn. It runs before the reconnect event so that listeners find the corrected state.
    SyncGame(state.snapshot, true);
    EventsManager::CastReconnectTurn();
}

void NetworkDirector::OnClock(const std::string& content) {
    protocol::ClockEvent clock;
    if (!protocol::Decode(content, clock)) {
        Dropped("clock correction", "the payload does not read");
        return;
    }
    // Zero or a negative time is ignored and the running clock stays as it is.
    if (clock.seconds > 0) GameDirector::Current()->currentTurnTime = clock.seconds;
}

void NetworkDirector::OnRemoteCall(const std::string& name, int32_t senderId,
                                   const std::vector<protocol::RoomValue>& args) {
    GameDirector* director = GameDirector::Current();
    const std::string what = "remote call \"" + name + "\" from actor " + std::to_string(senderId);
    // The same states in which OnEvent ignores a match event, except that a remote call does not
    // end the disconnected state.
    if (!director || director->gameState == State::NoGame || director->gameState == State::FinishGame ||
        director->gameState == State::Disconnected) {
        return;
    }
    if (!IsFromOpponent(senderId)) {
        Dropped(what, "only the opponent's device calls it");
        return;
    }
    // Remote calls have no event code, so 0 stands in and they wait in the same queue as events.
    // That keeps an aim or a spell behind the turn state that came before it.
    if (HoldsForRestart(0)) {
        Hold(HeldMessage{0, {}, name, args}, what);
        return;
    }
    DispatchCall(name, what, args);
}

// Decodes the arguments by the name of the call and passes them to the method that acts. Arguments
// that do not read drop the call before anything changes, and an unknown name is ignored.
void NetworkDirector::DispatchCall(const std::string& name, const std::string& what,
                                   const std::vector<protocol::RoomValue>& args) {
    namespace Call = protocol::MatchCall;
    if (name == Call::kUpdateAim) {
        protocol::UpdateAimCall call;
        if (!protocol::Decode(args, call)) return Dropped(what, "its arguments do not read");
        UpdateAim(call.cap, call.phase, FromWire(call.start), FromWire(call.current));
    } else if (name == Call::kCancelDragDirection) {
        protocol::CancelDragDirectionCall call;
        if (!protocol::Decode(args, call)) return Dropped(what, "its arguments do not read");
        CancelDragDirection(call.cap);
    } else if (name == Call::kCastSpell) {
        protocol::CastSpellCall call;
        if (!protocol::Decode(args, call)) return Dropped(what, "its arguments do not read");
        CastSpell(call.spell, FromWire(call.position), call.targets, call.level);
    } else if (name == Call::kMoveDefense) {
        protocol::MoveDefenseCall call;
        if (!protocol::Decode(args, call)) return Dropped(what, "its arguments do not read");
        MoveDefense(call.cap, FromWire(call.direction));
    } else if (name == Call::kSendExpression) {
        protocol::SendExpressionCall call;
        if (!protocol::Decode(args, call)) return Dropped(what, "its arguments do not read");
        SendExpression(call.emote);
    }
}

void NetworkDirector::UpdateAim(int32_t idElement, int32_t gesturePhase, engine::Vector2 startPos,
                                engine::Vector2 pos) {
    GameDirector* director = GameDirector::Current();
    // An aim that arrives after the strategy phase is out of date and is ignored without a
    // warning, since it can simply have been late.
    if (!director || director->gameState != State::StrategyPhase) return;
    GameScene* scene = Pitch();
    PlayerController* opp = scene ? scene->playerOpp.get() : nullptr;
    // The phase is checked as a range from kStarted to kEnded, both included.
    if (gesturePhase < protocol::AimPhase::kStarted || gesturePhase > protocol::AimPhase::kEnded ||
        !CapOf(opp, idElement)) {
        return Dropped("aim of cap " + std::to_string(idElement), "no such phase or cap");
    }
    opp->UpdateAim(idElement, gesturePhase, startPos, pos);
}

void NetworkDirector::CancelDragDirection(int32_t idElement) {
    GameScene* scene = Pitch();
    PlayerController* opp = scene ? scene->playerOpp.get() : nullptr;
    if (!CapOf(opp, idElement))
        return Dropped("cancelled aim of cap " + std::to_string(idElement), "no such cap");
    // An exception here is logged and goes no further, so a failed cancel does not stop the
    // messages that follow it.
    try {
        opp->CancelDragDirection(idElement);
    } catch (const std::exception& e) {
        engine::Log::Info(std::string("NetworkDirector.CancelDragDirection: ") + e.what());
    }
}

void NetworkDirector::CastSpell(int32_t idSpell, engine::Vector2 position, const std::string& targetCap,
                                int32_t level) {
    // The entry for spells cast by the opponent: it checks the spell, its level and the deck, none
    // of which CastSpellOnPitch checks again.
    const GameInfoManager* data = match::GameData();
    const std::string what = "spell " + std::to_string(idSpell) + " at level " + std::to_string(level);
    if (!data || idSpell < 0 || static_cast<size_t>(idSpell) >= data->listCardSpells.size()) {
        return Dropped(what, "no such spell");
    }
    if (!LevelInRange(level)) return Dropped(what, "the level is out of range");
    if (!DeckHas(*this, oppPlayerID, Structs::CardType::Spell, idSpell)) {
        return Dropped(what, "no card of the opponent's published deck is that spell");
    }
    // The false marks the spell as not this player's.
    CastSpellOnPitch(idSpell, position, false, targetCap, level);
}

// Shared by the opponent's calls and by SyncGame, which puts missing spells of either side on the
// pitch and gives itsMine accordingly.
void NetworkDirector::CastSpellOnPitch(int32_t idSpell, engine::Vector2 position, bool itsMine,
                                       const std::string& targetCap, int32_t level) {
    PanelGame* hud = PanelGame::isValid() ? PanelGame::Instance() : nullptr;
    UICardGameManager* bar = hud ? hud->uiCardGameManager.get() : nullptr;
    FloorCardsContainer* zone = bar ? bar->floorCardsContainer.get() : nullptr;
    GameScene* scene = Pitch();
    PlayerController* opp = scene ? scene->playerOpp.get() : nullptr;
    // The spell is cast through the HUD's drop zone, so without the HUD it cannot appear. It
    // returns normally in that case, which is why SyncGame looks at the spell list afterwards.
    if (!zone || !opp) {
        engine::Log::Warning("NetworkDirector: spell " + std::to_string(idSpell) +
                             " is not cast: no drop zone or no opponent's side on the pitch");
        return;
    }
    zone->CastSpell(idSpell, position, opp->gameObject(), itsMine, targetCap, level);
}

// Serves both DoMoveDefense in a local match and the opponent's remote call. The move is stored,
// not played, and is taken up with the shot.
void NetworkDirector::MoveDefense(int32_t idElement, engine::Vector2 direction) {
    GameDirector* director = GameDirector::Current();
    GameScene* scene = Pitch();
    if (!director || !scene || director->gameState != State::StrategyPhase) return;
    const bool local = IsLocalOnlyMatch(director);
    // In an online match the opponent defends while this player is on turn. A move that arrives
    // outside that turn is ignored.
    if (!local && !director->isMyTurn()) return;
    // In a local match the move came from this player, so it goes to playerMe; otherwise it came
    // from the opponent.
    PlayerController* side = local ? scene->playerMe.get() : scene->playerOpp.get();
    if (!CapOf(side, idElement))
        return Dropped("defence move of cap " + std::to_string(idElement), "no such cap");
    // One move is kept for each cap, so a second move of cap 2 replaces the first.
    side->listMoveDefenses[idElement] = direction;
}

void NetworkDirector::SendExpression(int32_t idCommand) {
    // An expression is for display alone, so without a HUD it is let go silently.
    if (PanelGame* hud = PanelGame::isValid() ? PanelGame::Instance() : nullptr)
        hud->ShowExpression(false, idCommand);
}
