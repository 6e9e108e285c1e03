/*
 * Wraps nlohmann-json so that parse errors become results and failed dumps become fallback text,
 * and prepares floats for short output.
 */
#include "platform/Json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <exception>

namespace platform {

Result<Json> ParseJson(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        return Fail(std::string("invalid JSON: ") + e.what());
    }
}

namespace {

template <class J>
std::string SafeDump(const J& j, int indent) {
    try {
        return j.dump(indent, ' ', false, J::error_handler_t::replace);
    } catch (const std::exception&) {
        return "null";
    }
}

}  // namespace

std::string DumpJson(const Json& j, int indent) {
    return SafeDump(j, indent);
}
std::string DumpJson(const nlohmann::json& j, int indent) {
    return SafeDump(j, indent);
}

// Goes through text because casting 0.1f straight to double gives 0.10000000149..., and those
// extra digits would be written out. NaN and infinity have no decimal form and are passed on as
// they are.
double FloatForJson(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer) - 1, value);
    if (ec != std::errc()) return static_cast<double>(value);
    *end = '\0';
    return std::strtod(buffer, nullptr);
}

}  // namespace platform
