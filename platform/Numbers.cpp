#include "platform/Numbers.h"

#include <charconv>

namespace platform {
namespace {

// The whole text, at most maxSize characters, as one number of type T.
template <typename T>
std::optional<T> ParseWhole(std::string_view text, size_t maxSize) {
    if (text.empty() || text.size() > maxSize) return std::nullopt;
    T value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int64_t> ParseInteger(std::string_view text) {
    return ParseWhole<int64_t>(text, 20);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseWhole<double>(text, 64);
}

}  // namespace platform
