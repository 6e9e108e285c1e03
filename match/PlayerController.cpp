/*
 * Runs one side of the match, from reading its profile to moving its caps. SetOnlineData has to
 * come before Setup, because Setup takes the flag, league and formation from onlineData; Setup in
 * turn places the start markers that InitialRepositionCaps and Restart use as targets. Within a
 * turn, BeginTurn empties listMoveDefenses, planned directions are then stored in it, and
 * DoShotDefenses turns them into forces. Caps, markers and badge are held by reference and may be
 * gone, so most loops skip missing ones.
 */
#include "match/PlayerController.h"

#include <algorithm>
#include <array>
#include <exception>
#include <limits>
#include <optional>
#include <stdexcept>

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "match/GameDirector.h"
#include "match/MatchContext.h"
#include "match/NetworkDirector.h"
#include "match/PitchMatchLink.h"
#include "match/UIPlayer.h"
#include "pitch/CapController.h"
#include "pitch/CapDirection.h"
#include "pitch/CapEvents.h"
#include "pitch/CapParticles.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapReposition.h"
#include "platform/Numbers.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using OnlineData = PlayerController::OnlineData;

// The number of caps and markers Setup insists on. The other loops go by the actual list sizes.
constexpr int32_t kCaps = 5;
constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

// A whole number within [min, max], or nothing.
std::optional<int32_t> ParseIn(const std::string& text, int64_t min, int64_t max) {
    const std::optional<int64_t> v = platform::ParseInteger(text);
    // The limits are compared in 64 bits before narrowing. A value of 4294967297 is refused here;
    // cast first, it would have become 1. The caller's limits must themselves fit in 32 bits.
    if (!v || *v < min || *v > max) return std::nullopt;
    return static_cast<int32_t>(*v);
}

int32_t ParseOr(const std::string& text, int32_t fallback) {
    return ParseIn(text, std::numeric_limits<int32_t>::min(), kMaxInt).value_or(fallback);
}

int32_t FormationCount() {
    // Without game data the count is 0, which makes the highest allowed formation index -1, so no
    // published index passes the check.
    const GameInfoManager* data = match::GameData();
    return data ? static_cast<int32_t>(data->listAlignments.size()) : 0;
}

// The fields the side uses as numbers, with the range each must lie in.
struct NumberField {
    const char* key;
    std::string OnlineData::*field;
    int64_t min;
    // A function and not a stored number, because the limit for "ida" depends on the game data at
    // the moment of the check, while the table is built only once.
    int64_t (*max)();
};

const std::array<NumberField, 4>& NumberFields() {
    // Both ends of each range are allowed. With six formations "ida" may be 0 to 5, so "6" is
    // refused; "league" also accepts -1.
    static const std::array<NumberField, 4> fields{{
        {"flag", &OnlineData::flag, 0, [] { return int64_t{kMaxInt}; }},
        {"league", &OnlineData::league, -1, [] { return int64_t{kMaxInt}; }},
        {"lvl", &OnlineData::lvl, 1, [] { return int64_t{GameInfoManager::kMaxOwnLevel}; }},
        {"ida", &OnlineData::ida, 0, [] { return int64_t{FormationCount()} - 1; }},
    }};
    return fields;
}

}  // namespace

void PlayerController::OnEnable() {
    // This comes before the early return so that the pitch gets its adapter even from a side that
    // subscribes to nothing.
    InstallPitchMatch();
    // A side enabled while there is no director stays unsubscribed until it is enabled again.
    if (!ListensToHub() || !GameDirector::Current()) return;
    EventsManager::OnBeginTurn.Add(this, &PlayerController::BeginTurn);
    // The flags record what was really subscribed. Unsubscribe relies on them and does not ask
    // ListensToElixir again, since the director may be gone or changed by then and the answer
    // could differ.
    listensBeginTurn_ = true;
    if (ListensToElixir()) {
        EventsManager::OnChangeElixir.Add(this, &PlayerController::ChangeElixir);
        listensElixir_ = true;
    }
}

void PlayerController::OnDisable() {
    Unsubscribe();
}

void PlayerController::OnDestroy() {
    // Repeating this after OnDisable does nothing, because the first call has cleared both flags.
    Unsubscribe();
}

void PlayerController::Unsubscribe() {
    if (listensBeginTurn_) EventsManager::OnBeginTurn.Remove(this, &PlayerController::BeginTurn);
    if (listensElixir_) EventsManager::OnChangeElixir.Remove(this, &PlayerController::ChangeElixir);
    listensBeginTurn_ = false;
    listensElixir_ = false;
}

bool PlayerController::ListensToElixir() const {
    const GameDirector* director = GameDirector::Current();
    // Side 2 is left out only against the bot. Side 1 in the same match, and both sides otherwise,
    // take the hub's changes.
    return !(director && director->vsIA && IDPlayer == 2);
}

bool PlayerController::ItsMine() const {
    NetworkDirector* network = NetworkDirector::Current();
    // Without a network director seat 1 is the local one.
    return IDPlayer == (network ? network->myPlayerID : 1);
}

bool PlayerController::ItsTurn() const {
    GameDirector* director = GameDirector::Current();
    return director && IDPlayer == director->idTurn;
}

bool PlayerController::CanControl() const {
    GameDirector* director = GameDirector::Current();
    return ItsMine() && director && director->isMyTurn();
}

void PlayerController::currentElixir(float value) {
    // A gain of 3 at 9 stores 10, and a cost of 5 at 2 stores 0 without reporting the shortfall,
    // so whether a cost can be paid must be checked beforehand. The event is raised even if the
    // stored value stays the same.
    currentElixir_ = std::clamp(value, 0.0f, kMaxElixir);
    EventsManager::CastUpdateElixir();
}

void PlayerController::ChangeElixir(int32_t amount) {
    currentElixir(currentElixir_ + static_cast<float>(amount));
}

void PlayerController::IsAlive(bool value) {
    isAlive_ = value;
    if (uiPlayer) uiPlayer->SetDisconnected(value);
}

void PlayerController::SetOnlineData(int32_t idPlayer) {
    // Clearing comes before the connection check, so nothing of an earlier player survives, even
    // when no property can be read.
    onlineData = OnlineData();
    NetworkDirector* network = NetworkDirector::Current();
    // A match played on the device has readable properties without a connection, so it is let
    // through as well.
    if (!network || (!network->IsConnected && !network->matchOnDevice())) return;
    // Side 2's flag, for example, is read from "p2flag".
    const std::string prefix = "p" + std::to_string(idPlayer);
    struct Key {
        const char* key;
        std::string OnlineData::*field;
    };
    static const std::array<Key, 14> keys{{{"flag", &OnlineData::flag},
                                           {"idclub", &OnlineData::idclub},
                                           {"ids", &OnlineData::ids},
                                           {"idcs", &OnlineData::idcs},
                                           {"idp", &OnlineData::idp},
                                           {"idcp", &OnlineData::idcp},
                                           {"idf", &OnlineData::idf},
                                           {"fb", &OnlineData::fb},
                                           {"league", &OnlineData::league},
                                           {"lvl", &OnlineData::lvl},
                                           {"name", &OnlineData::name},
                                           {"ida", &OnlineData::ida},
                                           {"idk", &OnlineData::idk},
                                           {"idkc", &OnlineData::idkc}}};
    for (const Key& k : keys) {
        // A property the room does not have leaves the default in place.
        if (auto text = network->RoomProperty(prefix + k.key)) onlineData.*k.field = *text;
    }
    // The peer publishes these; they are used as numbers and indices, so a bad one must not get through.
    const OnlineData defaults;
    // Only the four fields in the table are checked; the other ten stay as the raw text from the
    // room. For example, "lvl" published as "0" is below its minimum of 1 and goes back to "1".
    for (const NumberField& f : NumberFields()) {
        const std::string& text = onlineData.*f.field;
        if (ParseIn(text, f.min, f.max())) continue;
        engine::Log::Warning("PlayerController.SetOnlineData: room property \"" + prefix + f.key + "\" = \"" +
                             text + "\" is not a number in " + std::to_string(f.min) + ".." +
                             std::to_string(f.max()) + "; the default \"" + defaults.*f.field + "\" is kept");
        onlineData.*f.field = defaults.*f.field;
    }
}

void PlayerController::Setup(UIPlayer* badge, const std::string& nickName, int32_t newLevel,
                             const std::string& imageFB, PlayerController* opp) {
    // Declared outside the try block so that the handler can log how far the set-up came. Nothing
    // is rolled back: a failure at step 4 leaves the name, badge and markers already changed,
    // while the spells, elixir and goals keep their old values.
    int32_t step = 1;
    try {
        playerName = nickName;
        level = newLevel;
        uiPlayer = badge;
        playerControllerOpp = opp;
        step = 2;
        if (badge)
            badge->Setup(nickName, 0, ParseOr(onlineData.flag, 1), ParseOr(onlineData.league, 0), imageFB);
        step = 3;
        const GameInfoManager* data = match::GameData();
        if (!data) throw std::runtime_error("no game data");
        // The formation is checked again because the default "0" is itself invalid when the list
        // is empty. The size is made signed before 1 is taken off, so an empty list gives an upper
        // limit of -1 and not a huge unsigned number.
        const std::optional<int32_t> formation =
            ParseIn(onlineData.ida, 0, static_cast<int64_t>(data->listAlignments.size()) - 1);
        if (!formation) throw std::out_of_range("formation \"" + onlineData.ida + "\" is not in the list");
        // This must come before the indexed loops below, which read entries 0 to 4 unchecked.
        // Entries beyond the fifth are ignored.
        if (listPositions.size() < kCaps || listCaps.size() < kCaps) {
            throw std::out_of_range("the side needs five start markers and five caps");
        }
        const GameInfoManager::AlignmentStat& a = data->listAlignments[static_cast<size_t>(*formation)];
        const std::array<Vector2, kCaps> points{{{a.cap1x, a.cap1y},
                                                 {a.cap2x, a.cap2y},
                                                 {a.cap3x, a.cap3y},
                                                 {a.cap4x, a.cap4y},
                                                 {a.cap5x, a.cap5y}}};
        // Both coordinates are multiplied, so a formation point (2, -3) becomes (-2, 3) on side 2:
        // a half turn about the centre, not a left-right flip.
        const float mirror = IDPlayer == 2 ? -1.0f : 1.0f;
        for (int32_t i = 0; i < kCaps; ++i) {
            engine::GameObject* marker = listPositions[static_cast<size_t>(i)].get();
            if (!marker) throw std::out_of_range("start marker " + std::to_string(i) + " is gone");
            const Vector2 p = points[static_cast<size_t>(i)] * mirror;
            marker->SetLocalPosition(Vector3(p.x, p.y, 0.0f));
        }
        step = 4;
        for (int32_t i = 0; i < kCaps; ++i) {
            CapController* cap = listCaps[static_cast<size_t>(i)].get();
            if (!cap) throw std::out_of_range("cap " + std::to_string(i) + " is gone");
            // The cap receives its list index as its number. SummonCharacter, UpdateAim and
            // listMoveDefenses all use that index, so the order of listCaps must not change
            // afterwards.
            cap->Setup(i, 0, this);
        }
        step = 5;
        listSpells.clear();
        step = 6;
        // Only the local side's elixir is set; the other side keeps the value it had. A profile
        // with exactly one win starts at 0, and any other count starts at the configured amount,
        // clamped by the setter.
        if (ItsMine()) {
            const float initial =
                match::ProfileWins() == 1 ? 0.0f : static_cast<float>(data->gameplayStat.initialElixir);
            currentElixir(initial);
        }
        step = 7;
        goals = 0;
    } catch (const std::exception& e) {
        engine::Log::Error("PlayerController.Setup: " + std::string(e.what()) + " (step " +
                           std::to_string(step) + ", side " + std::to_string(IDPlayer) + ")");
    }
}

void PlayerController::InitialRepositionCaps() {
    const size_t n = std::min(listPositions.size(), listCaps.size());
    for (size_t i = 0; i < n; ++i) {
        CapController* cap = listCaps[i].get();
        engine::GameObject* marker = listPositions[i].get();
        if (!cap || !marker || !cap->capPhysics || !cap->capPhysics->capReposition) continue;
        // This is the marker's world position, whereas Setup wrote a local one, so the parent's
        // placement is included.
        const Vector3 target = marker->position();
        // The delay comes from the list index: cap 0 leaves at once and cap 4 after 1.2 seconds,
        // arriving at about 2.2. A skipped cap leaves its gap in the sequence and does not move
        // the others forward.
        cap->capPhysics->capReposition->Reposition(
            cap, std::vector<Vector2>{{posInitMidCap.x, posInitMidCap.y}, {target.x, target.y}}, 0.0f,
            kWalkOnTime, kWalkOnStagger * static_cast<float>(i), true, true);
    }
}

bool PlayerController::DoGoal() {
    const GameInfoManager* data = match::GameData();
    const int32_t target = data ? data->gameplayStat.goals : 0;
    // With a target of 3, the third goal returns true; a further call leaves the count at 3 and
    // returns true again. Without game data the target is 0, so the count stays 0 and the result
    // is true.
    goals = std::min(goals + 1, target);
    if (uiPlayer) uiPlayer->IncScore(goals);
    return goals == target;
}

void PlayerController::SummonCharacter(int32_t idCap, int32_t idCharacter, int32_t characterLevel) {
    if (idCap < 0 || idCap >= static_cast<int32_t>(listCaps.size()) ||
        !listCaps[static_cast<size_t>(idCap)]) {
        engine::Log::Error("PlayerController.SummonCharacter: no cap " + std::to_string(idCap));
        return;
    }
    listCaps[static_cast<size_t>(idCap)]->SummonCharacter(idCharacter, characterLevel);
}

void PlayerController::UpdateAim(int32_t idElement, int32_t gesturePhase, Vector2 startPos, Vector2 pos) {
    // The negative test has to precede the cast, since -1 would turn into a huge index. A bad
    // number is ignored without a log entry here and in CancelDragDirection, while SummonCharacter
    // logs it.
    if (idElement < 0 || idElement >= static_cast<int32_t>(listCaps.size())) return;
    CapController* cap = listCaps[static_cast<size_t>(idElement)].get();
    if (cap && cap->capDirection) cap->capDirection->DoManagerDirection(gesturePhase, startPos, pos, true);
}

void PlayerController::CancelDragDirection(int32_t idElement) {
    if (idElement < 0 || idElement >= static_cast<int32_t>(listCaps.size())) return;
    CapController* cap = listCaps[static_cast<size_t>(idElement)].get();
    if (cap && cap->capDirection) cap->capDirection->CancelDragDirection();
}

void PlayerController::BeginTurn() {
    // DoShotDefenses leaves the plan in place, so this is what keeps last turn's moves from being
    // carried out again.
    listMoveDefenses.clear();
    for (const auto& cap : listCaps) {
        if (cap) cap->ResetCap();
    }
}

void PlayerController::DoShot() {
    for (const auto& cap : listCaps) {
        if (!cap) continue;
        if (cap->capParticles) cap->capParticles->StopAuras();
        if (cap->capDirection) cap->capDirection->ResetHelpers();
    }
}

void PlayerController::DoShotDefenses() {
    try {
        const GameInfoManager* data = match::GameData();
        const float maxRange = data ? static_cast<float>(data->gameplayStat.maxRangeShoot) : 0.0f;
        // Caps are visited by index and not in the order they were planned, so the sequence of
        // forces does not depend on which was planned first.
        for (size_t i = 0; i < listCaps.size(); ++i) {
            auto move = listMoveDefenses.find(static_cast<int32_t>(i));
            // A planned direction of zero counts as no move, so such a cap gets no event, force or
            // turn.
            if (move == listMoveDefenses.end() || CapPhysics::IsZero(move->second)) continue;
            CapController* cap = listCaps[i].get();
            // A planned move for a missing cap ends the loop, and the caps after it do not move. A
            // cap that merely cannot shoot is passed over and the rest go on.
            if (!cap || !cap->capPhysics)
                throw std::runtime_error("cap " + std::to_string(i) + " has no body");
            if (!cap->CanShoot()) continue;
            CapPhysics* body = cap->capPhysics;
            // Force counts as a percentage and is capped at 175. Direction (0.5, 0) with a range
            // of 100, Defense 1 and Force 200 gives 0.5 * 100 * 1 * 175 / 100 = 87.5 along x,
            // before rounding.
            const Vector2 force =
                CorvathUtils::RoundVector(move->second * maxRange * body->Defense *
                                          engine::Mathf::Clamp(body->Force, 0.0f, 175.0f) / 100.0f);
            cap->capEvents->CastOnDefense();
            body->AddForce(force);
            cap->capDirection->UpdateLastRotation(force, CapDirection::RotationSpeed::Fast);
            cap->capDirection->BeginDefense();
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("PlayerController.DoShotDefenses: ") + e.what());
    }
    // This stands after the handler, so it runs even when a move has failed, and it covers caps
    // without a planned move too.
    for (const auto& cap : listCaps) {
        if (cap && cap->capParticles) cap->capParticles->DoDefense();
    }
}

void PlayerController::StopPedestalParticles() {
    for (const auto& cap : listCaps) {
        if (cap && cap->capParticles) cap->capParticles->StopAuras();
    }
}

bool PlayerController::CheckAllCapsStoped() const {
    // A missing cap or body counts as stopped and an empty list gives true, so a cap that has gone
    // cannot hold up whoever waits for this. CheckAllCapsRepositioned treats gaps the same way.
    return std::all_of(listCaps.begin(), listCaps.end(), [](const engine::Ref<CapController>& cap) {
        return !cap || !cap->capPhysics || cap->capPhysics->isStoped();
    });
}

bool PlayerController::CheckAllCapsRepositioned() const {
    return std::all_of(listCaps.begin(), listCaps.end(), [](const engine::Ref<CapController>& cap) {
        return !cap || !cap->capPhysics || !cap->capPhysics->capReposition ||
               cap->capPhysics->capReposition->isRepositioned;
    });
}

void PlayerController::Restart() {
    // Pairs are made by index up to the shorter list, so a surplus cap or marker is left alone.
    const size_t n = std::min(listPositions.size(), listCaps.size());
    for (size_t i = 0; i < n; ++i) {
        if (!listCaps[i] || !listPositions[i]) continue;
        const Vector3 target = listPositions[i]->position();
        listCaps[i]->Restart(Vector2(target.x, target.y));
    }
}

void PlayerController::Reset() {
    for (const auto& cap : listCaps) {
        if (cap) cap->ResetClose();
    }
}
