// Strict number parsing for texts from files, settings and the wire: the whole text must be the number,
// with no blanks, no '+' and nothing after it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// A decimal integer: optional '-', digits only, fitting in 64 bits.
[[nodiscard]] std::optional<int64_t> ParseInteger(std::string_view text);
// A decimal floating-point number (digits, point, exponent; also "inf" and "nan") of at most 64 characters.
[[nodiscard]] std::optional<double> ParseDouble(std::string_view text);

}  // namespace platform
