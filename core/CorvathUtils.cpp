/*
 * Converts times, dates, numbers, colours and texts between forms, does small vector geometry and
 * draws the random numbers of the game's rules. The functions share two pieces of state, an
 * installable text lookup and one random stream, and hooks registered at load put both back on a
 * process reset. Time texts reach the lookup through GetTextFromSmartLoc, while CreateGUID reaches
 * the stream through RandomRange, so identifiers and rolls consume the same sequence. Parsing
 * errors are thrown by the float and vector readers but returned as an empty optional by the date
 * reader.
 */
#include "core/CorvathUtils.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "core/EasyLocalizationDataBase.h"
#include "core/LeagueHooks.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ProcessReset.h"
#include "engine/ui/UISprite.h"
#include "platform/Crypto.h"
#include "protocol/DateText.h"

namespace {

// A function-local static is built on first use, so callers in other files can reach it during
// static initialisation, whatever the order.
std::function<std::string(std::string_view)>& TextLookup() {
    static std::function<std::string(std::string_view)> lookup;
    return lookup;
}

// The constant exists for its initialiser, which registers the hook at load. Without the hook, a
// lookup installed in one process state would still answer in the next.
const bool kReset = engine::OnProcessReset([] { TextLookup() = nullptr; });

// The one stream of the game's rules (chest rolls, daily rewards, popup chances, respawns, the bot's
// noise). Looks draw from the engine's cosmetic stream instead, so a change of looks never moves a roll.
std::mt19937& RuleRandom() {
    // Seeded from the system's random device, so runs differ until SetRandomSeed fixes the
    // sequence.
    static std::mt19937 source(std::random_device{}());
    return source;
}

// A fresh process state starts the rule stream afresh, as a new program would.
const bool kRuleRandomReset = engine::OnProcessReset([] { RuleRandom().seed(std::random_device{}()); });

constexpr const char* kHexDigits = "0123456789ABCDEF";

// Decodes one UTF-8 sequence at text[i]; returns its code point and length, or -1 for an invalid sequence.
std::pair<int32_t, size_t> DecodeUtf8(const std::string& text, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char b0 = byte(i);
    if (b0 < 0x80) return {b0, 1};
    size_t len = 0;
    int32_t cp = 0;
    // The smallest code point that needs this length. It exposes overlong forms: C1 81 decodes to
    // 0x41, which is below 0x80 and so is rejected.
    int32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2, cp = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, cp = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, cp = b0 & 0x07, minimum = 0x10000;
    } else {
        return {-1, 1};
    }
    // Checked before the continuation bytes are read, so the loop never runs past the end. A
    // sequence cut short gives up one byte and the rest is judged afresh.
    if (i + len > text.size()) return {-1, 1};
    for (size_t k = 1; k < len; ++k) {
        unsigned char b = byte(i + k);
        // The length k leaves out the byte that broke the sequence, so that byte is decoded next
        // as a possible start: in E2 41 42 only E2 is lost and "AB" survives.
        if ((b & 0xC0) != 0x80) return {-1, k};
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {-1, len};
    return {cp, len};
}

bool InRange(int32_t cp, int32_t lo, int32_t hi) {
    return cp >= lo && cp <= hi;
}

// Characters whose category is control, format, mark, other number, private use or surrogate, among
// the ones players can type; everything outside the basic plane is two surrogate halves on the devices
// the game was made for, so it is dropped as a whole.
bool IsDroppedCodePoint(int32_t cp) {
    // Tested first, so the ranges below only have to cover code points up to 0xFFFF.
    if (cp > 0xFFFF) return true;
    if (cp < 0x20) return !(cp >= 0x09 && cp <= 0x0D);                    // controls, but white space stays
    if (InRange(cp, 0x7F, 0x84) || InRange(cp, 0x86, 0x9F)) return true;  // C1 controls (U+0085 is space)
    if (cp == 0x00AD || cp == 0x061C || cp == 0x180E || cp == 0xFEFF) return true;  // format
    if (InRange(cp, 0x0600, 0x0605) || cp == 0x06DD || cp == 0x070F) return true;
    if (InRange(cp, 0x200B, 0x200F) || InRange(cp, 0x202A, 0x202E) || InRange(cp, 0x2060, 0x206F))
        return true;
    if (InRange(cp, 0xFFF9, 0xFFFB)) return true;
    // Combining marks.
    if (InRange(cp, 0x0300, 0x036F) || InRange(cp, 0x0483, 0x0489) || InRange(cp, 0x0591, 0x05BD))
        return true;
    if (InRange(cp, 0x0610, 0x061A) || InRange(cp, 0x064B, 0x065F) || cp == 0x0670) return true;
    if (InRange(cp, 0x1AB0, 0x1AFF) || InRange(cp, 0x1DC0, 0x1DFF) || InRange(cp, 0x20D0, 0x20FF))
        return true;
    if (InRange(cp, 0x302A, 0x302F) || InRange(cp, 0x3099, 0x309A)) return true;
    if (InRange(cp, 0xFE00, 0xFE0F) || InRange(cp, 0xFE20, 0xFE2F)) return true;
    // Other numbers (superscripts, fractions, circled numbers).
    if (cp == 0x00B2 || cp == 0x00B3 || cp == 0x00B9 || InRange(cp, 0x00BC, 0x00BE)) return true;
    if (cp == 0x2070 || InRange(cp, 0x2074, 0x2079) || InRange(cp, 0x2080, 0x2089)) return true;
    // The gap between 0x249B and 0x24EA is deliberate in effect: the bracketed and circled letters
    // there are symbols, not numbers, and are kept.
    if (InRange(cp, 0x2150, 0x215F) || cp == 0x2189 || InRange(cp, 0x2460, 0x249B)) return true;
    if (InRange(cp, 0x24EA, 0x24FF) || InRange(cp, 0x2776, 0x2793)) return true;
    // Private use and non-characters.
    if (InRange(cp, 0xE000, 0xF8FF) || cp == 0xFFFE || cp == 0xFFFF || InRange(cp, 0xFDD0, 0xFDEF))
        return true;
    return false;
}

}  // namespace

std::string CorvathUtils::FormatTime(TimeSpan t) {
    return FormatTime(t, GetTextFromSmartLoc("MainMenuChestHours"),
                      GetTextFromSmartLoc("MainMenuChestMinutes"),
                      GetTextFromSmartLoc("MainMenuChestSeconds"));
}

// Shows at most two units, and the order of the tests matters because each one relies on the
// shorter spans having returned already. Fractions of a second are cut off, so 59.9 s reads 59.
std::string CorvathUtils::FormatTime(TimeSpan t, std::string_view h, std::string_view m, std::string_view s) {
    using namespace std::chrono;
    if (t < TimeSpan::zero()) t = TimeSpan::zero();  // an expired wait shows no time left
    const int64_t totalMs = t.count();
    const int64_t days = totalMs / 86400000;
    const int64_t hours = (totalMs / 3600000) % 24;
    const int64_t minutes = (totalMs / 60000) % 60;
    const int64_t seconds = (totalMs / 1000) % 60;
    const int64_t millis = totalMs % 1000;
    auto num = [](int64_t v) { return std::to_string(v); };
    const std::string H(h), M(m), S(s);

    // At exactly 60 s, 60 min and 24 h the components read 0; those show the whole unit count instead.
    if (t <= 60s) return num(t == 60s ? 60 : seconds) + S;
    if (t <= 60min) return num(t == 60min ? 60 : minutes) + M + " " + num(seconds) + S;
    // The remainder test sends whole hours to the next line: 23 h gives just the hours, while 23 h
    // 0 min 5 s gives hours and 0 minutes.
    if (t <= 24h && (minutes > 0 || seconds > 0 || millis > 0))
        return num(hours) + H + " " + num(minutes) + M;
    if (t <= 24h) return num(t == 24h ? 24 : hours) + H;
    // Up to 25 h the total hour count is used instead of days, so 24 h 30 min shows 24 hours; 26 h
    // is the "1d" form with 2 hours.
    if (t <= 25h) return num(totalMs / 3600000) + H;
    if (hours == 0) return num(days) + "d";
    return num(days) + "d " + num(hours) + H;
}

// One gem for each ten minutes begun: 10 min gives 1, 10 min 1 s gives 2. The clamp makes a wait
// already over cost 0.
int32_t CorvathUtils::CalculateGemCost(TimeSpan difTime) {
    const float totalMinutes = static_cast<float>(static_cast<double>(difTime.count()) / 60000.0);
    return std::max(0, static_cast<int32_t>(std::ceil(totalMinutes / 10.0f)));
}

int32_t CorvathUtils::CalculateGemCost(int32_t minutes) {
    return std::max(0, static_cast<int32_t>(std::ceil(static_cast<float>(minutes) / 10.0f)));
}

// The year takes the high digits, then month and day, so 7 March 2024 becomes 20240307 and later
// dates compare greater. Flooring, unlike truncation, also puts times before 1970 on the right
// day.
int32_t CorvathUtils::DateToInt(DateTime date) {
    const std::chrono::year_month_day ymd{std::chrono::floor<std::chrono::days>(date)};
    return static_cast<int32_t>(ymd.year()) * 10000 +
           static_cast<int32_t>(static_cast<unsigned>(ymd.month())) * 100 +
           static_cast<int32_t>(static_cast<unsigned>(ymd.day()));
}

std::optional<CorvathUtils::DateTime> CorvathUtils::ParseDateTime(std::string_view text) {
    auto date = protocol::ParseDateText(text);
    if (!date) return std::nullopt;
    return DateTime(*date);
}

std::string CorvathUtils::FormatDateTime(DateTime date) {
    // Milliseconds are dropped here, so a date that is formatted and parsed again comes back at
    // the whole second.
    return protocol::FormatDateText(std::chrono::floor<std::chrono::seconds>(date));
}

float CorvathUtils::FloatParse(std::string_view str) {
    std::string text(str);
    // Every comma becomes a point, so "1,5" reads 1.5, but "1,234.5" ends up with two points and
    // is refused.
    std::replace(text.begin(), text.end(), ',', '.');
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    // std::from_chars accepts neither leading white space nor a plus sign, so both are stepped
    // over first. It also ignores the locale, so the point works on every device.
    if (begin < end && text[begin] == '+') ++begin;
    float value = 0.0f;
    auto [ptr, ec] = std::from_chars(text.data() + begin, text.data() + end, value);
    // The parse must use up the whole trimmed text: "12abc" stops early and throws, as do an empty
    // text and a value outside the float range.
    if (begin == end || ec != std::errc() || ptr != text.data() + end) {
        throw std::invalid_argument("not a number: '" + std::string(str) + "'");
    }
    return value;
}

// The comma separates components here, so decimals need a point. "(1.5, 2, 3)" gives (1.5, 2): the
// brackets are optional and a third component is ignored.
engine::Vector2 CorvathUtils::StringToVector2(std::string_view sVector) {
    if (sVector.size() >= 2 && sVector.front() == '(' && sVector.back() == ')') {
        sVector = sVector.substr(1, sVector.size() - 2);
    }
    const size_t comma = sVector.find(',');
    if (comma == std::string_view::npos)
        throw std::invalid_argument("not a 2D vector: '" + std::string(sVector) + "'");
    std::string_view second = sVector.substr(comma + 1);
    second = second.substr(0, second.find(','));
    return {FloatParse(sVector.substr(0, comma)), FloatParse(second)};
}

engine::Vector2 CorvathUtils::RoundVector(engine::Vector2 vector) {
    // Halves go to the even neighbour in the default rounding mode: 2.5 becomes 2 and 3.5 becomes
    // 4.
    return {std::nearbyint(vector.x), std::nearbyint(vector.y)};
}

float CorvathUtils::RoundFloatDecimals(float r) {
    // Goes down to a multiple of 0.00001, not to the nearest one, so negative values move away
    // from zero.
    return std::floor(r * 100000.0f) / 100000.0f;
}

engine::Vector3 CorvathUtils::RoundVectorDecimals(engine::Vector3 vector) {
    return {RoundFloatDecimals(vector.x), RoundFloatDecimals(vector.y), RoundFloatDecimals(vector.z)};
}

char CorvathUtils::GetHex(int32_t dec) {
    return kHexDigits[std::clamp(dec, 0, 15)];
}

// Gives six upper-case digits without "#" or alpha, so the text needs a "#" in front before
// HexToColor accepts it.
std::string CorvathUtils::RGBToHex(engine::Color color) {
    std::string out;
    for (float c : {color.r, color.g, color.b}) {
        const float v = std::clamp(c, 0.0f, 1.0f) * 255.0f;
        int32_t hi = static_cast<int32_t>(std::floor(v / 16.0f));
        int32_t lo = static_cast<int32_t>(std::nearbyint(std::fmod(v, 16.0f)));
        // For 0.5, v is 127.5: the high digit is 7 and the rest 15.5 rounds to 16. The carry turns
        // that into "80"; GetHex alone would clamp it to "7F".
        if (lo == 16) {  // the low digit rounded up: carry it into the high one
            lo = 0;
            ++hi;
        }
        if (hi > 15) hi = 15, lo = 15;
        out += GetHex(hi);
        out += GetHex(lo);
    }
    return out;
}

engine::Vector2 CorvathUtils::GetProjectionPointSegment(engine::Vector2 point, engine::Vector2 origin,
                                                        engine::Vector2 end) {
    const engine::Vector2 d{end.x - origin.x, end.y - origin.y};
    const float s = (point.x - origin.x) * d.x + (point.y - origin.y) * d.y;
    const float dd = d.x * d.x + d.y * d.y;
    // s / dd is the position along the segment, 0 at origin and 1 at end. When both ends coincide
    // s is 0, so this return also prevents a division by zero.
    if (s <= 0.0f) return origin;
    if (s >= dd) return end;
    return {origin.x + d.x * s / dd, origin.y + d.y * s / dd};
}

// Projects onto the whole line through origin and end: s is not clamped, so the result can lie
// before origin or beyond end.
engine::Vector2 CorvathUtils::GetProjectionPointRay(engine::Vector2 point, engine::Vector2 origin,
                                                    engine::Vector2 end) {
    const engine::Vector2 d{end.x - origin.x, end.y - origin.y};
    const float dd = d.x * d.x + d.y * d.y;
    if (dd == 0.0f) return origin;
    const float s = (point.x - origin.x) * d.x + (point.y - origin.y) * d.y;
    return {origin.x + d.x * s / dd, origin.y + d.y * s / dd};
}

bool CorvathUtils::IsLeft(engine::Vector2 a, engine::Vector2 b) {
    // True when b lies counter-clockwise from a with y upwards, as for a = (1, 0) and b = (0, 1).
    // Parallel vectors give false.
    return a.y * b.x - a.x * b.y < 0.0f;
}

// The point lies on the circle itself, at t degrees counter-clockwise from the x axis, and keeps
// the centre's z.
engine::Vector3 CorvathUtils::FindPointInRadius(engine::Vector3 center, float radius, float t) {
    const float rad = t * engine::Mathf::Deg2Rad;
    return {center.x + radius * std::cos(rad), center.y + radius * std::sin(rad), center.z};
}

engine::Vector3 CorvathUtils::GetScreenPosition(engine::Vector3 screenPoint, float pixelSizeAdjustment) {
    engine::Engine* e = engine::Engine::Current();
    // With no current engine the size counts as 0, so the point is scaled but not centred. On a
    // 1000 pixel wide screen with adjustment 2, x = 750 gives 1500 - 1000 = 500.
    const float w = e ? static_cast<float>(e->screenWidth()) : 0.0f;
    const float h = e ? static_cast<float>(e->screenHeight()) : 0.0f;
    return {screenPoint.x * pixelSizeAdjustment - w * pixelSizeAdjustment / 2.0f,
            screenPoint.y * pixelSizeAdjustment - h * pixelSizeAdjustment / 2.0f, 0.0f};
}

std::string CorvathUtils::GetTextFromSmartLoc(std::string_view key) {
    if (TextLookup()) return TextLookup()(key);
    return EasyLocalizationDataBase::Text(key);
}

void CorvathUtils::SetTextLookup(std::function<std::string(std::string_view)> lookup) {
    TextLookup() = std::move(lookup);
}

std::string CorvathUtils::NumToAlpha(std::string_view num, bool inverse) {
    std::string out(num);
    for (char& c : out) {
        // '3' becomes 'D', or 'G' when inverse; characters other than digits pass through.
        if (c >= '0' && c <= '9') c = static_cast<char>(inverse ? 'J' - (c - '0') : 'A' + (c - '0'));
    }
    return out;
}

std::string CorvathUtils::RemoveSpecialCharacters(const std::string& input) {
    std::string out;
    out.reserve(input.size());
    bool dropped = false;
    for (size_t i = 0; i < input.size();) {
        auto [cp, len] = DecodeUtf8(input, i);
        if (cp < 0 || IsDroppedCodePoint(cp)) {
            dropped = true;
        } else {
            out.append(input, i, len);
        }
        i += len;
    }
    return dropped ? out : input;
}

// Works byte by byte, so a two-byte UTF-8 letter becomes two escapes. '/', ':' and '?' are escaped
// too, so pass one component of a link, not the whole link.
std::string CorvathUtils::MyEscapeURL(std::string_view url) {
    static constexpr const char* kLowerHex = "0123456789abcdef";
    std::string out;
    for (char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '!' || c == '*' || c == '\'' ||
            c == '(' || c == ')') {
            out += ch;
        } else if (c == ' ') {
            out += "%20";  // the client's escape writes "+"; mail links need "%20"
        } else {
            out += '%';
            out += kLowerHex[c >> 4];
            out += kLowerHex[c & 0x0F];
        }
    }
    return out;
}

std::string CorvathUtils::CreateGUID(int32_t length) {
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string out;
    for (int32_t i = 0; i < length; ++i) {
        // RandomRange excludes its upper bound, so the alphabet's size is the right limit. Each
        // character draws from the rule stream and so shifts later rolls.
        out += kAlphabet[static_cast<size_t>(RandomRange(0, static_cast<int32_t>(kAlphabet.size())))];
    }
    return out;
}

std::string CorvathUtils::Md5Sum(std::string_view strToEncrypt) {
    std::string hex = platform::Crypto::Hex(platform::Crypto::Md5(strToEncrypt));
    for (char& c : hex) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return hex;
}

int32_t CorvathUtils::RandomRange(int32_t minInclusive, int32_t maxExclusive) {
    // An empty range returns without drawing, so the stream does not move. Past this line
    // maxExclusive - 1 cannot overflow.
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int32_t>(minInclusive, maxExclusive - 1)(RuleRandom());
}

void CorvathUtils::SetRandomSeed(uint32_t seed) {
    RuleRandom().seed(seed);
}

float CorvathUtils::RandomRangeFloat(float min, float max) {
    if (max <= min) return min;
    // Closed range: draw on the float grid including the upper end.
    const float t =
        std::uniform_int_distribution<uint32_t>(0, 1u << 24)(RuleRandom()) / static_cast<float>(1u << 24);
    return min + (max - min) * t;
}

std::string CorvathUtils::TwoDigits(int32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

void CorvathUtils::SetupProfile(int32_t idLeague, engine::UISprite* back, engine::UISprite* front,
                                float initScale, float scaleOffset) {
    if (idLeague < 0) {
        if (back) back->spriteName("");
        if (front) front->spriteName("LeagueProfile00");
        return;
    }
    const std::optional<core::LeagueFrame> frame = core::FrameOfLeague(idLeague);
    if (!frame) return;
    if (back) {
        back->spriteName("LeagueBack" + TwoDigits(frame->rangeInternal));
        // External range 1 gets initScale itself; range 3 with initScale 1 and scaleOffset 0.1
        // gets 1.2.
        const float scale = initScale + static_cast<float>(frame->rangeExternal - 1) * scaleOffset;
        back->gameObject()->SetLocalScale({scale, scale, scale});
    }
    if (front) front->spriteName("LeagueProfile" + TwoDigits(frame->rangeExternal));
}
