/*
 * Judges game states by their numbers alone and changes nothing. Implausible walks the scores,
 * ball, caps and spells and returns the first reason to refuse, or nothing. The other two
 * functions answer narrower questions about where the ball and the caps lie. Positions arrive as
 * text, and all three functions read them through Number, so an overlong, unreadable or infinite
 * text counts as a failed check.
 */
#include "protocol/SnapshotCheck.h"

#include <array>
#include <cmath>

#include "protocol/NumberText.h"

namespace protocol {

namespace {

// The length is tested first, so an overlong text is never parsed. Refusing NaN here matters to
// callers that test with "greater than", because such a comparison is false for NaN and would let
// it through.
std::optional<float> Number(const std::string& text) {
    if (text.size() > kMaxNumberText) return std::nullopt;
    const std::optional<float> v = ParseFloatText(text);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

// A position on the pitch, goals included, within the margin.
bool OnPitch(const std::string& xText, const std::string& yText) {
    // With the margin this allows x up to 14.14 + 2 = 16.14 and y up to 18.35 + 3 + 2 = 23.35, on
    // either side of the centre.
    const std::optional<float> x = Number(xText);
    const std::optional<float> y = Number(yText);
    return x && y && std::fabs(*x) <= kPitchHalfWidth + kPitchMargin &&
           std::fabs(*y) <= kPitchHalfLength + kGoalDepth + kPitchMargin;
}

// Forces and stamina: only values no ability comes near are refused.
constexpr float kMaxMagnitude = 1.0e6f;

bool InRange(int32_t v, int32_t min, int32_t max) {
    return v >= min && v <= max;
}

}  // namespace

std::optional<std::string> Implausible(const DataGameFromNet& s, const SnapshotRules& rules) {
    if (!InRange(s.p1G, 0, kMaxCount) || !InRange(s.p2G, 0, kMaxCount) || !InRange(s.gbTrn, 0, kMaxCount) ||
        !InRange(s.cTrn, 0, kMaxCount) || !InRange(s.idTrn, 0, 2) || !InRange(s.maxTime, 0, kMaxCount) ||
        !InRange(s.trnTm, 0, kMaxCount) || !InRange(s.rmTrns, 0, kMaxCount) || !InRange(s.extSt, 0, 2)) {
        return "a score, turn counter, clock or stage is out of range";
    }
    if (!OnPitch(s.bDt.pX, s.bDt.pY)) return "the ball is off the pitch";
    // One flag for each cap of each side: cap 4 of side 2 is seen[1][4].
    std::array<std::array<bool, kMaxCapsPerSide>, 2> seen{};
    for (const ElementData& e : s.lElem) {
        const std::string cap = "cap " + std::to_string(e.idE) + " of side " + std::to_string(e.idP);
        // This must come before the lookup in seen, which uses both numbers as indices.
        if (!InRange(e.idP, 1, 2) || !InRange(e.idE, 0, kMaxCapsPerSide - 1)) return cap + " cannot be";
        bool& listed = seen[static_cast<size_t>(e.idP - 1)][static_cast<size_t>(e.idE)];
        if (listed) return cap + " is listed twice";
        listed = true;
        if (!OnPitch(e.pX, e.pY)) return cap + " is off the pitch";
        // Characters are indices, so 34 of them allow 0 to 33, whereas the highest level is itself
        // allowed.
        if (!InRange(e.idCh, 0, rules.characters - 1)) return cap + " has an unknown character";
        if (!InRange(e.lvlCh, 0, rules.maxLevel)) return cap + " has a level out of range";
        if (!std::isfinite(e.force) || std::fabs(e.force) > kMaxMagnitude)
            return cap + " has a force out of range";
        const std::optional<float> stamina = Number(e.stmTrn);
        if (!InRange(e.cTrn, 0, kMaxTurns) || !stamina || std::fabs(*stamina) > kMaxMagnitude)
            return cap + " has a stamina out of range";
        if (e.lAlt.size() > static_cast<size_t>(kMaxAlteredStates)) return cap + " has too many states";
        // One slot more than there are states, so states 1 to 6 index it directly and slot 0 stays
        // unused.
        std::array<bool, kMaxAlteredStates + 1> states{};
        for (const AlteredData& a : e.lAlt) {
            // The order of the conditions matters: the state's range is settled before it serves
            // as an index.
            if (!InRange(a.stt, 1, kMaxAlteredStates) || !InRange(a.trns, 1, kMaxTurns) ||
                states[static_cast<size_t>(a.stt)]) {
                return cap + " has an unknown or repeated state";
            }
            states[static_cast<size_t>(a.stt)] = true;
        }
        // An immovable cap's turns go on counting down past 0 once its freeze is over, so they may be
        // negative.
        if (!InRange(e.trnLft, -kMaxTurns, kMaxTurns) || !InRange(e.amAct, 0, rules.maxActions))
            return cap + " has an ability state out of range (turns left " + std::to_string(e.trnLft) +
                   ", actions " + std::to_string(e.amAct) + ")";
        if (e.lExSh.size() > static_cast<size_t>(kMaxCapsPerSide)) return cap + " shields too many caps";
        for (int32_t shielded : e.lExSh) {
            if (!InRange(shielded, 0, kMaxCapsPerSide - 1)) return cap + " shields a cap that cannot be";
        }
        // Both coordinates or neither must be present; once that holds, testing pHolX is enough to
        // dereference both.
        if (e.pHolX.has_value() != e.pHolY.has_value() || (e.pHolX && !OnPitch(*e.pHolX, *e.pHolY)))
            return cap + " has a hologram off the pitch";
    }
    std::array<int32_t, 2> spells{};
    for (const SpellData& sp : s.lSp) {
        if (!InRange(sp.idP, 1, 2)) return "a spell of a side that cannot be";
        // The count goes up before the comparison, so a side's 16th spell passes and its 17th is
        // refused. The side was checked just above because it is the index here.
        if (++spells[static_cast<size_t>(sp.idP - 1)] > kMaxSpellsPerSide) return "too many spells";
        if (!InRange(sp.id, 0, rules.spells - 1)) return "an unknown spell";
        if (!InRange(sp.lvl, 0, rules.maxLevel) || !InRange(sp.tsnLft, 0, kMaxTurns))
            return "a spell's level or turns are out of range";
        if (!OnPitch(sp.pX, sp.pY)) return "a spell is off the pitch";
    }
    return std::nullopt;
}

bool BallAtGoalOf(const DataGameFromNet& state, int32_t scorer) {
    const std::optional<float> x = Number(state.bDt.pX);
    const std::optional<float> y = Number(state.bDt.pY);
    if (!x || !y || (scorer != 1 && scorer != 2)) return false;
    // The goal counts once the ball touches the goal's area behind the line, so its centre may still be
    // a ball's width in front of it.
    const float depth = scorer == 1 ? *y : -*y;
    // The sign flip above lets one test serve both goals. For scorer 2 a ball at y = -17 has depth
    // 17, beyond the limit of 18.35 - 2 = 16.35, and x may be up to 4 + 2 = 6 from the centre.
    return std::fabs(*x) <= kGoalHalfWidth + kPitchMargin && depth >= kPitchHalfLength - kPitchMargin;
}

bool SamePitchAfterShot(const DataGameFromNet& shooter, const DataGameFromNet& other) {
    // Compares the parsed floats exactly, with no tolerance, so different texts for the same float
    // match. A text that Number refuses equals nothing, not even itself.
    auto same = [](const std::string& a, const std::string& b) {
        const std::optional<float> x = Number(a);
        const std::optional<float> y = Number(b);
        return x && y && *x == *y;
    };
    if (!same(shooter.bDt.pX, other.bDt.pX) || !same(shooter.bDt.pY, other.bDt.pY)) return false;
    // Equal sizes plus a partner for each of other's caps pair the two lists completely, provided
    // no cap is listed twice, which Implausible refuses. The order of the lists doesn't matter.
    if (shooter.lElem.size() != other.lElem.size()) return false;
    for (const ElementData& o : other.lElem) {
        const ElementData* s = nullptr;
        for (const ElementData& e : shooter.lElem) {
            if (e.idP == o.idP && e.idE == o.idE) s = &e;
        }
        if (!s) return false;
        const std::optional<float> x = Number(o.pX);
        const std::optional<float> y = Number(o.pY);
        if (!x || !y) return false;
        // Only the other device's position decides this, and either goal counts. A cap there at x
        // = 5, y = -17 is skipped wherever the shooter shows it, but it must still be in the
        // shooter's list.
        const bool inGoal = std::fabs(*x) <= kGoalHalfWidth + kPitchMargin &&
                            std::fabs(*y) >= kPitchHalfLength - kPitchMargin;
        if (inGoal) continue;
        if (!same(s->pX, o.pX) || !same(s->pY, o.pY)) return false;
    }
    return true;
}

}  // namespace protocol
