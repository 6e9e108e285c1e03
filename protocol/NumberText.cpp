/*
 * Converts 32-bit floats to short texts and back; the reader takes a text as a whole or not at
 * all.
 */
#include "protocol/NumberText.h"

#include <charconv>
#include <cstdio>

namespace protocol {

std::string FloatText(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

std::optional<float> ParseFloatText(std::string_view text) {
    if (text.empty() || text.size() > 64) return std::nullopt;
    std::string copy(text);
    for (char& c : copy) {
        // from_chars knows just the point as separator, whatever the locale, so "1,5" becomes
        // "1.5" before it is parsed.
        if (c == ',') c = '.';
    }
    // from_chars also takes "inf" and "nan"; a number text starts with a digit, '-' or '.'.
    const char first = copy[0] == '-' && copy.size() > 1 ? copy[1] : copy[0];
    if (!(first >= '0' && first <= '9') && first != '.') return std::nullopt;
    float value = 0.0f;
    auto [end, error] = std::from_chars(copy.data(), copy.data() + copy.size(), value);
    // Trailing characters leave end short of the text: "1.5x" stops at the 'x'.
    if (error != std::errc() || end != copy.data() + copy.size()) return std::nullopt;
    return value;
}

}  // namespace protocol
