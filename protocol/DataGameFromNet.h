// The state snapshot of a match, exchanged as JSON text between the devices and the match authority: the
// score, who is connected, the authority's turn counters, clock and stage, the ball, every cap (position,
// character, stamina, altered states, ability state) and every zone spell on the pitch, and a checksum
// over the position texts. Keys are written in the order of the fields below.
//
// Positions and the stamina per turn are number texts (FloatText: up to 7 significant digits; read back
// with a point or a comma). The checksum is computed from those texts, so a receiver gets the sender's
// value exactly, and an authority that only rewrites counters keeps it valid.
//
//   protocol::DataGameFromNet state;
//   if (state.Read(json).Ok() && state.CheckSumCompare()) ...
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace protocol {

struct BallData {
    std::string pX = "0";
    std::string pY = "0";
    friend bool operator==(const BallData&, const BallData&) = default;
};

struct AlteredData {
    // Structs.AlteredStates: 1 Asleep ... 6 Sacred.
    int32_t stt = 0;
    int32_t trns = 0;
    friend bool operator==(const AlteredData&, const AlteredData&) = default;
};

struct ElementData {
    int32_t idP = 0;
    int32_t idE = 0;
    std::string pX = "0";
    std::string pY = "0";
    int32_t idCh = 0;
    int32_t lvlCh = 0;
    float force = 0.0f;
    int32_t cTrn = 0;
    std::string stmTrn = "0";
    std::vector<AlteredData> lAlt;
    int32_t trnLft = 0;
    int32_t amAct = 0;
    std::vector<int32_t> lExSh;
    bool isHol = false;
    // Only for a character with a hologram ability.
    std::optional<std::string> pHolX;
    std::optional<std::string> pHolY;
    friend bool operator==(const ElementData&, const ElementData&) = default;
};

struct SpellData {
    int32_t id = 0;
    int32_t idP = 0;
    int32_t tsnLft = 0;
    std::string pX = "0";
    std::string pY = "0";
    int32_t lvl = 0;
    friend bool operator==(const SpellData&, const SpellData&) = default;
};

struct DataGameFromNet {
    int32_t p1G = 0;
    int32_t p2G = 0;
    bool p1Al = true;
    bool p2Al = true;
    // Filled by the match authority; a device writes 0.
    int32_t gbTrn = 0;
    int32_t cTrn = 0;
    int32_t idTrn = 0;
    int32_t maxTime = 0;
    int32_t trnTm = 0;
    int32_t rmTrns = 0;
    int32_t extSt = 0;
    BallData bDt;
    std::vector<ElementData> lElem;
    std::vector<SpellData> lSp;
    float chk = 0.0f;

    // In 32-bit floats: the ball's x + y, then for every element the sum of its x and y times 1000, each
    // rounded to the nearest integer (halves to even) and added as integers. Nothing when a position text
    // is no number or out of range.
    [[nodiscard]] std::optional<float> CalculateChecksum() const;
    // chk equals a fresh checksum exactly.
    [[nodiscard]] bool CheckSumCompare() const;

    [[nodiscard]] std::string ToJson() const;
    // Overwrites the record with the keys the text holds (keys it lacks keep their values; every element
    // and spell listed is read into a new entry). Fails, changing nothing, on text that is no JSON object,
    // a key of the wrong type or an integer outside 32 bits.
    [[nodiscard]] platform::Status Read(std::string_view json);

    friend bool operator==(const DataGameFromNet&, const DataGameFromNet&) = default;
};

}  // namespace protocol
