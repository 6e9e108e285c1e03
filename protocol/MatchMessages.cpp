/*
 * Turns match events into payload bytes and remote calls into argument lists, and back. Every
 * Encode and Arguments writes the fields in the order that the matching Decode reads them, so the
 * two sides of a pair must change together. Both kinds of Decode run a small reader lambda through
 * a shared helper, which fills a temporary and checks that nothing is left over.
 */
#include "protocol/MatchMessages.h"

#include <cmath>

#include "protocol/WireFormat.h"

namespace protocol {

namespace {

// True only when neither coordinate is NaN or infinite; event payloads and call arguments both
// pass through this test.
bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

bool ReadVector(ByteReader& in, Vec2& out) {
    return in.Float(out.x) && in.Float(out.y) && Finite(out);
}

void WriteVector(ByteWriter& out, Vec2 v) {
    out.Float(v.x);
    out.Float(v.y);
}

// Runs read over the payload and hands the result out only when it read the whole payload.
template <class T, class Fn>
bool DecodeWhole(std::string_view payload, T& out, Fn&& read) {
    // The fields go into a fresh value, so a failure halfway leaves out as it was. It also means
    // the lists start empty: the shot reader appends to them, and a reused out does not keep its
    // old entries.
    ByteReader in(payload);
    T value;
    if (!read(in, value) || !in.AtEnd()) return false;
    out = std::move(value);
    return true;
}

// Zero is a valid count and so is max itself. Checking the bound before the caller loops keeps a
// corrupt count from driving the reads and the growth of the list.
bool ReadCount(ByteReader& in, int32_t max, int32_t& out) {
    return in.Int32(out) && out >= 0 && out <= max;
}

}  // namespace

// Each list is preceded by its count. One extra force and two defense moves take 20 + 16 + 24 = 60
// bytes. The lists have to stay within kMaxExtraForces and kMaxDefenseMoves, because Decode
// refuses the whole shot otherwise.
std::string Encode(const ShotEvent& event) {
    ByteWriter out;
    out.Int32(event.cap);
    WriteVector(out, event.direction);
    out.Int32(static_cast<int32_t>(event.extraForces.size()));
    for (const auto& force : event.extraForces) {
        out.Int32(force.player);
        out.Int32(force.cap);
        WriteVector(out, force.force);
    }
    out.Int32(static_cast<int32_t>(event.defenseMoves.size()));
    for (const auto& move : event.defenseMoves) {
        out.Int32(move.cap);
        WriteVector(out, move.move);
    }
    return out.Take();
}

bool Decode(std::string_view payload, ShotEvent& out) {
    return DecodeWhole(payload, out, [](ByteReader& in, ShotEvent& e) {
        int32_t n = 0;
        // The || chain reads strictly from left to right and stops at the first failure, so the
        // order of the operands is the wire order.
        if (!in.Int32(e.cap) || !ReadVector(in, e.direction) || !ReadCount(in, kMaxExtraForces, n))
            return false;
        for (int32_t i = 0; i < n; ++i) {
            ShotEvent::ExtraForce force;
            if (!in.Int32(force.player) || !in.Int32(force.cap) || !ReadVector(in, force.force)) return false;
            e.extraForces.push_back(force);
        }
        // The second count sits directly after the last extra force, so it can only be found once
        // all n of them have been read.
        int32_t m = 0;
        if (!ReadCount(in, kMaxDefenseMoves, m)) return false;
        for (int32_t i = 0; i < m; ++i) {
            ShotEvent::DefenseMove move;
            if (!in.Int32(move.cap) || !ReadVector(in, move.move)) return false;
            e.defenseMoves.push_back(move);
        }
        return true;
    });
}

// Three int32 values make 12 bytes; a thirteenth byte makes Decode fail at the end check.
std::string Encode(const SummonEvent& event) {
    ByteWriter out;
    out.Int32(event.cap);
    out.Int32(event.character);
    out.Int32(event.level);
    return out.Take();
}

bool Decode(std::string_view payload, SummonEvent& out) {
    return DecodeWhole(payload, out, [](ByteReader& in, SummonEvent& e) {
        return in.Int32(e.cap) && in.Int32(e.character) && in.Int32(e.level);
    });
}

std::string Encode(const EndShotEvent& event) {
    ByteWriter out;
    out.Bool(event.shooterOrBot);
    // The snapshot travels as plain text; neither direction looks inside it, so a decoded event
    // says nothing about whether its snapshot can be read.
    out.String(event.snapshot);
    return out.Take();
}

bool Decode(std::string_view payload, EndShotEvent& out) {
    return DecodeWhole(payload, out, [](ByteReader& in, EndShotEvent& e) {
        return in.Bool(e.shooterOrBot) && in.String(e.snapshot);
    });
}

// The two booleans and the turn take 6 bytes, and the snapshot with its length follows.
std::string Encode(const GoalEvent& event) {
    ByteWriter out;
    out.Bool(event.player1Scored);
    out.Bool(event.invalid);
    out.Int32(event.globalTurn);
    out.String(event.snapshot);
    return out.Take();
}

bool Decode(std::string_view payload, GoalEvent& out) {
    return DecodeWhole(payload, out, [](ByteReader& in, GoalEvent& e) {
        return in.Bool(e.player1Scored) && in.Bool(e.invalid) && in.Int32(e.globalTurn) &&
               in.String(e.snapshot);
    });
}

std::string Encode(const LeavePracticeEvent& event) {
    ByteWriter out;
    out.Bool(event.leave);
    return out.Take();
}

bool Decode(std::string_view payload, LeavePracticeEvent& out) {
    return DecodeWhole(payload, out, [](ByteReader& in, LeavePracticeEvent& e) { return in.Bool(e.leave); });
}

std::string Encode(const TurnStateEvent& event) {
    ByteWriter out;
    out.String(event.snapshot);
    return out.Take();
}

bool Decode(std::string_view payload, TurnStateEvent& out) {
    return DecodeWhole(payload, out, [](ByteReader& in, TurnStateEvent& e) { return in.String(e.snapshot); });
}

std::string Encode(const FinalScoreEvent& event) {
    ByteWriter out;
    out.Int32(event.player1Goals);
    out.Int32(event.player2Goals);
    return out.Take();
}

bool Decode(std::string_view payload, FinalScoreEvent& out) {
    return DecodeWhole(payload, out, [](ByteReader& in, FinalScoreEvent& e) {
        return in.Int32(e.player1Goals) && in.Int32(e.player2Goals);
    });
}

std::string Encode(const RejoinStateEvent& event) {
    ByteWriter out;
    out.Int32(event.player);
    out.String(event.snapshot);
    return out.Take();
}

bool Decode(std::string_view payload, RejoinStateEvent& out) {
    return DecodeWhole(payload, out, [](ByteReader& in, RejoinStateEvent& e) {
        return in.Int32(e.player) && in.String(e.snapshot);
    });
}

std::string Encode(const ClockEvent& event) {
    ByteWriter out;
    // Written as 16 bits, unlike the other numbers of the events, so the payload is 2 bytes and
    // the reader has to use Int16 too.
    out.Int16(event.seconds);
    return out.Take();
}

bool Decode(std::string_view payload, ClockEvent& out) {
    return DecodeWhole(payload, out, [](ByteReader& in, ClockEvent& e) { return in.Int16(e.seconds); });
}

// ---- remote calls ----

namespace {

// Reads the arguments in order by their types; false on a missing, extra or mistyped one.
class ArgReader {
  public:
    // Keeps a reference to the list, which therefore has to outlive the reader.
    explicit ArgReader(const std::vector<RoomValue>& args) : args_(args) {}
    // A missing argument and one of another type both end as an empty optional. The position
    // advances only after a success, so next() gives the same argument in the test and in the
    // conversion.
    bool Int(int32_t& out) {
        const auto v = next() ? next()->AsInt() : std::nullopt;
        if (!v) return false;
        out = *v;
        ++pos_;
        return true;
    }
    bool Vector(Vec2& out) {
        const auto v = next() ? next()->AsVector2() : std::nullopt;
        // A vector of the right type is still refused when a coordinate is not finite, as in the
        // event payloads.
        if (!v || !Finite(*v)) return false;
        out = *v;
        ++pos_;
        return true;
    }
    bool Text(std::string& out) {
        // Not const, unlike in the other readers, so that the text can be moved out instead of
        // copied.
        auto v = next() ? next()->AsString() : std::nullopt;
        if (!v) return false;
        out = std::move(*v);
        ++pos_;
        return true;
    }
    [[nodiscard]] bool AtEnd() const { return pos_ == args_.size(); }

  private:
    // Null once the arguments have run out, which spares each reader its own range check.
    const RoomValue* next() const { return pos_ < args_.size() ? &args_[pos_] : nullptr; }
    const std::vector<RoomValue>& args_;
    size_t pos_ = 0;
};

// The counterpart of DecodeWhole for argument lists: out is assigned only when read succeeded and
// used up every argument. One argument too many fails just like one too few.
template <class T, class Fn>
bool DecodeArgs(const std::vector<RoomValue>& args, T& out, Fn&& read) {
    ArgReader in(args);
    T value;
    if (!read(in, value) || !in.AtEnd()) return false;
    out = std::move(value);
    return true;
}

}  // namespace

// The receiver tells the arguments apart by position alone, so this order is part of the protocol.
std::vector<RoomValue> Arguments(const UpdateAimCall& call) {
    return {call.phase, call.cap, call.start, call.current};
}
std::vector<RoomValue> Arguments(const CancelDragDirectionCall& call) {
    // The braces build a list holding one value, not a list of call.cap elements: with 3 the
    // result is a single argument, 3.
    return {call.cap};
}
std::vector<RoomValue> Arguments(const CastSpellCall& call) {
    // The targets go out as one text argument, so the call has four arguments however many caps it
    // names.
    return {call.spell, call.position, call.targets, call.level};
}
std::vector<RoomValue> Arguments(const MoveDefenseCall& call) {
    return {call.cap, call.direction};
}
std::vector<RoomValue> Arguments(const SendExpressionCall& call) {
    return {call.emote};
}

bool Decode(const std::vector<RoomValue>& args, UpdateAimCall& out) {
    // The && chain takes the arguments in the order Arguments lists them. Swapping start and
    // current would still decode, as both are vectors, but with the two points exchanged.
    return DecodeArgs(args, out, [](ArgReader& in, UpdateAimCall& c) {
        return in.Int(c.phase) && in.Int(c.cap) && in.Vector(c.start) && in.Vector(c.current);
    });
}
bool Decode(const std::vector<RoomValue>& args, CancelDragDirectionCall& out) {
    return DecodeArgs(args, out, [](ArgReader& in, CancelDragDirectionCall& c) { return in.Int(c.cap); });
}
bool Decode(const std::vector<RoomValue>& args, CastSpellCall& out) {
    // Only types and finite coordinates are checked here; whether the spell, the level or the
    // targets make sense is left to the caller.
    return DecodeArgs(args, out, [](ArgReader& in, CastSpellCall& c) {
        return in.Int(c.spell) && in.Vector(c.position) && in.Text(c.targets) && in.Int(c.level);
    });
}
bool Decode(const std::vector<RoomValue>& args, MoveDefenseCall& out) {
    return DecodeArgs(
        args, out, [](ArgReader& in, MoveDefenseCall& c) { return in.Int(c.cap) && in.Vector(c.direction); });
}
bool Decode(const std::vector<RoomValue>& args, SendExpressionCall& out) {
    return DecodeArgs(args, out, [](ArgReader& in, SendExpressionCall& c) { return in.Int(c.emote); });
}

}  // namespace protocol
