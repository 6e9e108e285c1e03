/*
 * Finds the SDK among the running engine's systems and converts configuration and analytics values
 * to and from text. Doubles come out the same for both, as RemoteDefaultText hands them to ToText.
 */
#include "platform/AnalyticsSdk.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "platform/Numbers.h"

namespace platform {

AnalyticsSdk* AnalyticsSdk::Installed() {
    engine::Engine* running = engine::Engine::Current();
    return running ? running->GetSystem<AnalyticsSdk>() : nullptr;
}

int64_t ConfigValue::LongValue() const {
    // Whole numbers are tried first because a double holds every integer exactly only up to 2^53.
    if (auto whole = ParseInteger(text)) return *whole;
    auto real = ParseDouble(text);
    if (!real || !std::isfinite(*real)) return 0;
    const double cut = std::trunc(*real);
    // The minimum is exactly -2^63 as a double, but the maximum rounds up to 2^63, one past the
    // largest int64_t, so equality is refused there; casting such a value would be undefined.
    if (cut < static_cast<double>(std::numeric_limits<int64_t>::min()) ||
        cut >= static_cast<double>(std::numeric_limits<int64_t>::max())) {
        return 0;
    }
    return static_cast<int64_t>(cut);
}

double ConfigValue::DoubleValue() const {
    return ParseDouble(text).value_or(0.0);
}

bool ConfigValue::BooleanValue() const {
    std::string lower(text);
    // tolower needs a value in the unsigned char range; a negative char would be undefined.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "true" || lower == "1" || lower == "yes" || lower == "on";
}

std::string ToText(const AnalyticsValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* whole = std::get_if<int64_t>(&value)) return std::to_string(*whole);
    const double real = std::get<double>(value);
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, real);
    if (error != std::errc()) return std::to_string(real);
    // to_chars writes no terminating zero, so the end pointer gives the length.
    return std::string(buffer, end);
}

std::string RemoteDefaultText(const RemoteDefault& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* whole = std::get_if<int64_t>(&value)) return std::to_string(*whole);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    return ToText(AnalyticsValue(std::get<double>(value)));
}

}  // namespace platform
