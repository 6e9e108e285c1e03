// Stateless helpers shared by every subsystem: remaining-time texts and the gem price of skipping a wait,
// dates as numbers, float parsing that accepts a decimal comma, colours from and to hex texts, small
// geometry, text cleaning and escaping, list shuffling, random identifiers, MD5, and the game's log calls
// (which write nothing). Also the one random source of game rules.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {
class UISprite;
}

class CorvathUtils {
  public:
    CorvathUtils() = delete;

    using TimeSpan = std::chrono::milliseconds;
    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;  // UTC

    // ---- time and cost ----
    // Suffixes are the localised "MainMenuChestHours", "MainMenuChestMinutes", "MainMenuChestSeconds".
    static std::string FormatTime(TimeSpan t);
    static std::string FormatTime(TimeSpan t, std::string_view h, std::string_view m, std::string_view s);
    static int32_t CalculateGemCost(TimeSpan difTime);
    static int32_t CalculateGemCost(int32_t minutes);
    static int32_t DateToInt(DateTime date);
    // "yyyy-MM-dd HH:mm:ss", UTC. Parsing rejects anything else.
    [[nodiscard]] static std::optional<DateTime> ParseDateTime(std::string_view text);
    static std::string FormatDateTime(DateTime date);

    // ---- numbers and vectors ----
    // Accepts a decimal comma; a text that is not a whole number text throws std::invalid_argument.
    static float FloatParse(std::string_view str);
    static engine::Vector2 StringToVector2(std::string_view sVector);
    static engine::Vector2 RoundVector(engine::Vector2 vector);
    static float RoundFloatDecimals(float r);
    static engine::Vector3 RoundVectorDecimals(engine::Vector3 vector);

    // ---- colours ----
    // "#" + six or eight hex digits (alpha last); anything else gives all components 0.
    static constexpr engine::Color HexToColor(std::string_view hex) {
        auto digit = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        const engine::Color none(0, 0, 0, 0);
        if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return none;
        int bytes[4] = {0, 0, 0, 255};
        for (size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
            int hi = digit(hex[1 + i * 2]);
            int lo = digit(hex[2 + i * 2]);
            if (hi < 0 || lo < 0) return none;
            bytes[i] = hi * 16 + lo;
        }
        return engine::Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    static char GetHex(int32_t dec);
    static std::string RGBToHex(engine::Color color);

    // ---- geometry ----
    static engine::Vector2 GetProjectionPointSegment(engine::Vector2 point, engine::Vector2 origin,
                                                     engine::Vector2 end);
    static engine::Vector2 GetProjectionPointRay(engine::Vector2 point, engine::Vector2 origin,
                                                 engine::Vector2 end);
    static bool IsLeft(engine::Vector2 a, engine::Vector2 b);
    static engine::Vector3 FindPointInRadius(engine::Vector3 center, float radius, float t);
    // Screen point (pixels) in the menu root's centred units, given the root's pixel-size adjustment.
    static engine::Vector3 GetScreenPosition(engine::Vector3 screenPoint, float pixelSizeAdjustment);

    // ---- texts and identifiers ----
    // The localised text of key (empty for a key no table holds); tests may install another lookup.
    static std::string GetTextFromSmartLoc(std::string_view key);
    static void SetTextLookup(std::function<std::string(std::string_view)> lookup);
    static std::string NumToAlpha(std::string_view num, bool inverse);
    // UTF-8 in and out: drops control and format characters, characters outside the basic plane (emoji),
    // combining marks, other numbers, private-use characters and bytes that are not valid UTF-8.
    static std::string RemoveSpecialCharacters(const std::string& input);
    static std::string MyEscapeURL(std::string_view url);
    static std::string CreateGUID(int32_t length);
    static std::string Md5Sum(std::string_view strToEncrypt);

    // ---- lists ----
    // Fresh time-seeded source, so a shuffle never moves the game-rule random sequence.
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        std::mt19937 source(
            static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        size_t n = list.size();
        while (n > 1) {
            size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(source);
            --n;
            std::swap(list[k], list[n]);
        }
    }
    template <typename T>
    static void ReduceList(std::vector<T>& list, size_t maxItems) {
        while (list.size() > maxItems) list.pop_back();
    }

    // Quarter turn of a row-by-row pixel grid of wid x hi; the result has rows of hi pixels.
    template <typename P>
    static std::vector<P> rotateTextureGrid(const std::vector<P>& pixels, int32_t wid, int32_t hi,
                                            bool reverse) {
        std::vector<P> out(pixels.size());
        for (int32_t y = 0; y < hi; ++y) {
            for (int32_t x = 0; x < wid; ++x) {
                const P& p = pixels[static_cast<size_t>(y * wid + x)];
                int32_t col = reverse ? y : hi - 1 - y;
                int32_t row = reverse ? wid - 1 - x : x;
                out[static_cast<size_t>(row * hi + col)] = p;
            }
        }
        return out;
    }

    // ---- looks ----
    // A league frame around a player's picture. Below league 0 the back is emptied and the front is
    // "LeagueProfile00"; otherwise, from the league's ranges, the back is "LeagueBack" + rangeInternal in two
    // digits scaled to initScale + (rangeExternal - 1) x scaleOffset, and the front "LeagueProfile" +
    // rangeExternal in two digits. A league the table does not hold leaves both as they are.
    static void SetupProfile(int32_t idLeague, engine::UISprite* back, engine::UISprite* front,
                             float initScale, float scaleOffset);
    // A number in at least two digits ("07", "12").
    [[nodiscard]] static std::string TwoDigits(int32_t value);

    // ---- the random source of game rules ----
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int32_t RandomRange(int32_t minInclusive, int32_t maxExclusive);
    // Uniform float in the closed range [min, max].
    static float RandomRangeFloat(float min, float max);
    static void SetRandomSeed(uint32_t seed);

    // ---- logs: write nothing ----
    static void Log(std::string_view) {}
    static void Log(std::string_view, engine::Color) {}
    static void LogWarning(std::string_view) {}
    static void LogError(std::string_view) {}
    static void ShowMessage(std::string_view, std::string_view) {}
};
