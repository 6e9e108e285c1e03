/*
 * Reads and writes a game snapshot as JSON and computes the checksum over its positions. Reading
 * goes from Read through the ReadRecord overloads to Reader, which checks each value's type and
 * range and descends into nested records and lists. Writing builds the same keys by hand, so a
 * field added to ToJson must be added to the matching ReadRecord too. The checksum is separate
 * from both: Read does not compare it and ToJson writes chk as stored, so callers use
 * CalculateChecksum and CheckSumCompare themselves.
 */
#include "protocol/DataGameFromNet.h"

#include <cmath>
#include <limits>

#include "platform/Json.h"
#include "protocol/NumberText.h"

namespace protocol {

namespace {

using platform::Json;

// ---- strict reading: a key that is present must have its type ----

class Reader;
// Reader::Record calls these for nested objects and their bodies call Reader::Field in turn;
// lElem, for example, leads to ElementData and from there through lAlt to AlteredData.
bool ReadRecord(Reader& in, BallData& v);
bool ReadRecord(Reader& in, AlteredData& v);
bool ReadRecord(Reader& in, ElementData& v);
bool ReadRecord(Reader& in, SpellData& v);

class Reader {
  public:
    explicit Reader(const Json& object) : object_(object) {}

    // A missing key succeeds and leaves out as it was. On failure the key is put in front of any
    // nested error, so a number at pX inside bDt gives: "bDt" "pX" has the wrong type.
    template <class T>
    bool Field(const char* key, T& out) {
        auto it = object_.find(key);
        if (it == object_.end()) return true;
        if (!Value(*it, out)) {
            error_ = std::string("\"") + key + "\" " + (error_.empty() ? "has the wrong type" : error_);
            return false;
        }
        return true;
    }

    [[nodiscard]] const std::string& error() const { return error_; }

  private:
    bool Value(const Json& j, int32_t& out) {
        // A number written with a fraction is refused even when whole, such as 5.0.
        if (!j.is_number_integer()) return false;
        // Large unsigned values are tested before any signed conversion; 18446744073709551615 read
        // as int64_t would turn into -1 and pass the range check.
        if (j.is_number_unsigned()) {
            const uint64_t v = j.get<uint64_t>();
            if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
            out = static_cast<int32_t>(v);
            return true;
        }
        const int64_t v = j.get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
        out = static_cast<int32_t>(v);
        return true;
    }
    bool Value(const Json& j, bool& out) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    }
    bool Value(const Json& j, float& out) {
        if (!j.is_number()) return false;
        const double v = j.get<double>();
        // Tested as a double, since casting a value beyond the float range is undefined. Whole
        // numbers are accepted as well.
        if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
        out = static_cast<float>(v);
        return true;
    }
    bool Value(const Json& j, std::string& out) {
        if (!j.is_string()) return false;
        out = j.get_ref<const std::string&>();
        return true;
    }
    // An explicit null is refused, as it is no string; an unset value is expressed by leaving out
    // the key.
    bool Value(const Json& j, std::optional<std::string>& out) {
        std::string text;
        if (!Value(j, text)) return false;
        out = std::move(text);
        return true;
    }
    // Replaces the list as a whole and only once every element was read. Elements start from
    // defaults, not from the entries out held before.
    template <class T>
    bool Value(const Json& j, std::vector<T>& out) {
        if (!j.is_array()) return false;
        std::vector<T> items;
        items.reserve(j.size());
        for (const Json& element : j) {
            T item{};
            if (!Value(element, item)) return false;
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    }
    bool Value(const Json& j, BallData& out) { return Record(j, out); }
    bool Value(const Json& j, AlteredData& out) { return Record(j, out); }
    bool Value(const Json& j, ElementData& out) { return Record(j, out); }
    bool Value(const Json& j, SpellData& out) { return Record(j, out); }
    template <class T>
    bool Record(const Json& j, T& out) {
        if (!j.is_object()) return false;
        Reader inner(j);
        // Starts from the current values, so keys missing in a nested object keep them, and out
        // changes only if the whole record is good.
        T item = out;
        if (!ReadRecord(inner, item)) {
            error_ = inner.error();
            return false;
        }
        out = std::move(item);
        return true;
    }

    // A reference: the parsed JSON must outlive the reader.
    const Json& object_;
    std::string error_;
};

bool ReadRecord(Reader& in, BallData& v) {
    return in.Field("pX", v.pX) && in.Field("pY", v.pY);
}

bool ReadRecord(Reader& in, AlteredData& v) {
    return in.Field("stt", v.stt) && in.Field("trns", v.trns);
}

// The chain stops at the first bad field, so the error names the first one in this order. Keys not
// listed are ignored.
bool ReadRecord(Reader& in, ElementData& v) {
    return in.Field("idP", v.idP) && in.Field("idE", v.idE) && in.Field("pX", v.pX) && in.Field("pY", v.pY) &&
           in.Field("idCh", v.idCh) && in.Field("lvlCh", v.lvlCh) && in.Field("force", v.force) &&
           in.Field("cTrn", v.cTrn) && in.Field("stmTrn", v.stmTrn) && in.Field("lAlt", v.lAlt) &&
           in.Field("trnLft", v.trnLft) && in.Field("amAct", v.amAct) && in.Field("lExSh", v.lExSh) &&
           in.Field("isHol", v.isHol) && in.Field("pHolX", v.pHolX) && in.Field("pHolY", v.pHolY);
}

bool ReadRecord(Reader& in, SpellData& v) {
    return in.Field("id", v.id) && in.Field("idP", v.idP) && in.Field("tsnLft", v.tsnLft) &&
           in.Field("pX", v.pX) && in.Field("pY", v.pY) && in.Field("lvl", v.lvl);
}

bool ReadRecord(Reader& in, DataGameFromNet& v) {
    return in.Field("p1G", v.p1G) && in.Field("p2G", v.p2G) && in.Field("p1Al", v.p1Al) &&
           in.Field("p2Al", v.p2Al) && in.Field("gbTrn", v.gbTrn) && in.Field("cTrn", v.cTrn) &&
           in.Field("idTrn", v.idTrn) && in.Field("maxTime", v.maxTime) && in.Field("trnTm", v.trnTm) &&
           in.Field("rmTrns", v.rmTrns) && in.Field("extSt", v.extSt) && in.Field("bDt", v.bDt) &&
           in.Field("lElem", v.lElem) && in.Field("lSp", v.lSp) && in.Field("chk", v.chk);
}

// ---- writing ----

Json ToJson(const BallData& v) {
    Json j = Json::object();
    j["pX"] = v.pX;
    j["pY"] = v.pY;
    return j;
}

Json ToJson(const ElementData& v) {
    Json j = Json::object();
    j["idP"] = v.idP;
    j["idE"] = v.idE;
    j["pX"] = v.pX;
    j["pY"] = v.pY;
    j["idCh"] = v.idCh;
    j["lvlCh"] = v.lvlCh;
    j["force"] = platform::FloatForJson(v.force);
    j["cTrn"] = v.cTrn;
    j["stmTrn"] = v.stmTrn;
    Json states = Json::array();
    for (const AlteredData& s : v.lAlt) states.push_back(Json{{"stt", s.stt}, {"trns", s.trns}});
    j["lAlt"] = std::move(states);
    j["trnLft"] = v.trnLft;
    j["amAct"] = v.amAct;
    j["lExSh"] = v.lExSh;
    j["isHol"] = v.isHol;
    // Left out when unset, because Reader would refuse a null here.
    if (v.pHolX) j["pHolX"] = *v.pHolX;
    if (v.pHolY) j["pHolY"] = *v.pHolY;
    return j;
}

Json ToJson(const SpellData& v) {
    Json j = Json::object();
    j["id"] = v.id;
    j["idP"] = v.idP;
    j["tsnLft"] = v.tsnLft;
    j["pX"] = v.pX;
    j["pY"] = v.pY;
    j["lvl"] = v.lvl;
    return j;
}

// x × 1000 rounded to the nearest integer, halves to even; nothing for a text that is no number or whose
// value does not fit.
std::optional<int32_t> Thousandths(const std::string& text) {
    const std::optional<float> value = ParseFloatText(text);
    if (!value) return std::nullopt;
    const float scaled = *value * 1000.0f;
    // The negated comparison also refuses NaN. The limit keeps the sum of two results below
    // 2,000,000,000 in size, so adding them as int32_t in CalculateChecksum cannot overflow.
    if (!(std::fabs(scaled) < 1.0e9f)) return std::nullopt;
    // Under the default rounding mode "0.0625" gives 62.5 and thus 62, while "0.1875" gives 187.5
    // and thus 188.
    return static_cast<int32_t>(std::nearbyint(scaled));
}

}  // namespace

// Adds the ball's position unscaled and each element's in thousandths. A ball at "1.5", "-0.5" and
// one element at "2", "0.25" give 1 + (2000 + 250) = 2251. Any unreadable position leaves no
// checksum.
std::optional<float> DataGameFromNet::CalculateChecksum() const {
    const std::optional<float> ballX = ParseFloatText(bDt.pX);
    const std::optional<float> ballY = ParseFloatText(bDt.pY);
    if (!ballX || !ballY) return std::nullopt;
    float s = *ballX + *ballY;
    for (const ElementData& element : lElem) {
        const std::optional<int32_t> a = Thousandths(element.pX);
        const std::optional<int32_t> b = Thousandths(element.pY);
        if (!a || !b) return std::nullopt;
        // The integers are added first and then converted. Float sums round, so changing this
        // grouping or the element order can change the result.
        s += static_cast<float>(*a + *b);
    }
    return s;
}

bool DataGameFromNet::CheckSumCompare() const {
    const std::optional<float> fresh = CalculateChecksum();
    // Compares exactly, with no tolerance, so both sides must compute in the same steps. A
    // snapshot without a computable checksum does not match.
    return fresh && *fresh == chk;
}

std::string DataGameFromNet::ToJson() const {
    Json j = Json::object();
    j["p1G"] = p1G;
    j["p2G"] = p2G;
    j["p1Al"] = p1Al;
    j["p2Al"] = p2Al;
    j["gbTrn"] = gbTrn;
    j["cTrn"] = cTrn;
    j["idTrn"] = idTrn;
    j["maxTime"] = maxTime;
    j["trnTm"] = trnTm;
    j["rmTrns"] = rmTrns;
    j["extSt"] = extSt;
    // Qualified because the member ToJson hides the free functions of that name.
    j["bDt"] = protocol::ToJson(bDt);
    Json elements = Json::array();
    for (const ElementData& e : lElem) elements.push_back(protocol::ToJson(e));
    j["lElem"] = std::move(elements);
    Json spells = Json::array();
    for (const SpellData& s : lSp) spells.push_back(protocol::ToJson(s));
    j["lSp"] = std::move(spells);
    j["chk"] = platform::FloatForJson(chk);
    return platform::DumpJson(j);
}

platform::Status DataGameFromNet::Read(std::string_view json) {
    auto parsed = platform::ParseJson(json);
    if (!parsed) return platform::Fail("the snapshot is no JSON: " + parsed.Error());
    if (!parsed.Value().is_object()) return platform::Fail("the snapshot is no JSON object");
    Reader in(parsed.Value());
    // Fields are read into a copy, so a failure leaves this snapshot untouched. Keys absent from
    // the text keep their present values; read into a fresh object to get defaults instead.
    DataGameFromNet copy = *this;
    if (!ReadRecord(in, copy)) return platform::Fail("the snapshot's " + in.error());
    *this = std::move(copy);
    return {};
}

}  // namespace protocol
