// Numbers as texts, the way the game writes them into room values and match snapshots: a 32-bit float
// with up to 7 significant digits ("1.5", "-0.00125", "1e-05"), read back with a point or a comma as
// the decimal separator.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace protocol {

[[nodiscard]] std::string FloatText(float value);
// The float of a number text: an optional '-', digits with one '.' or ',', an optional exponent; nothing
// else (no blanks, no '+', no trailing characters). Nothing for any other text.
[[nodiscard]] std::optional<float> ParseFloatText(std::string_view text);

}  // namespace protocol
