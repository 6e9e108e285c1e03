/*
 * Reads untrusted fields and JSON values without throwing on a wrong type, and builds the error
 * answers. The readers report a missing value and a malformed one alike, as null, an empty
 * optional, the fallback or an empty text, so a service needs one check for both.
 */
#include "services/webservice/ServiceRequest.h"

#include "engine/Log.h"
#include "platform/Numbers.h"

namespace webservice {

Answer ErrorAnswer(int status, std::string text) {
    return {status, "error: " + std::move(text)};
}

Answer BadRequest(std::string text) {
    return ErrorAnswer(400, std::move(text));
}

Answer Forbidden(std::string text) {
    return ErrorAnswer(403, std::move(text));
}

Answer UnknownPlayer() {
    return ErrorAnswer(404, "unknown player id");
}

Answer StoreFailure(std::string_view service, std::string_view error) {
    // The detail goes to the log only; the answer's text stays the same for every cause.
    engine::Log::Error("webservice: " + std::string(service) + ": " + std::string(error));
    return ErrorAnswer(500, "the store failed");
}

const std::string* Field(const Fields& fields, std::string_view name) {
    auto it = fields.find(name);
    return it == fields.end() ? nullptr : &it->second;
}

std::optional<int64_t> IntField(const Fields& fields, std::string_view name) {
    const std::string* v = Field(fields, name);
    if (!v) return std::nullopt;
    return platform::ParseInteger(*v);
}

std::optional<int64_t> JsonInt(const platform::Json& record, std::string_view key) {
    if (!record.is_object()) return std::nullopt;
    auto it = record.find(key);
    // Only JSON integers count: 5 is accepted, while 5.0 and "5" are not.
    if (it == record.end() || !it->is_number_integer()) return std::nullopt;
    // An unsigned value such as 9223372036854775808 would turn negative in the cast below, so it
    // is treated as absent.
    if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
        return std::nullopt;
    return it->get<int64_t>();
}

int64_t IntOf(const platform::Json& record, std::string_view key, int64_t fallback) {
    return JsonInt(record, key).value_or(fallback);
}

std::string TextOf(const platform::Json& record, std::string_view key) {
    if (!record.is_object()) return {};
    auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace webservice
