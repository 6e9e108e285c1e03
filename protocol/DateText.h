// Dates as the game and its web service write them in profiles and answers: "yyyy-MM-dd HH:mm:ss", a
// 24-hour clock, no zone (both sides mean UTC).
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace protocol {

using DateSeconds = std::chrono::sys_seconds;

// Exactly that form, and a real calendar date and time of day; anything else is nothing.
[[nodiscard]] std::optional<DateSeconds> ParseDateText(std::string_view text);
[[nodiscard]] std::string FormatDateText(DateSeconds date);

}  // namespace protocol
