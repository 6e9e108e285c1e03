// What one service of the web service receives (form or query fields) and answers (an HTTP status and a
// body), with the readers every service uses on that outside input and the refusals they answer with:
// HTTP 400 with a plain error text for a malformed request, 404 for an unknown player id, 403 for a change
// the request may not make, 500 (logged) for a store failure.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Json.h"

namespace webservice {

using Fields = std::multimap<std::string, std::string, std::less<>>;

struct Answer {
    int status = 200;
    std::string body;
};

[[nodiscard]] Answer ErrorAnswer(int status, std::string text);
[[nodiscard]] Answer BadRequest(std::string text);
[[nodiscard]] Answer Forbidden(std::string text);
[[nodiscard]] Answer UnknownPlayer();
// Logs the store's error with the service's name; the caller learns only that the store failed.
[[nodiscard]] Answer StoreFailure(std::string_view service, std::string_view error);

// The first value of a field, or null.
[[nodiscard]] const std::string* Field(const Fields& fields, std::string_view name);
// A field holding a decimal whole number (no blanks, no '+').
[[nodiscard]] std::optional<int64_t> IntField(const Fields& fields, std::string_view name);
// A key of a JSON object holding a whole number.
[[nodiscard]] std::optional<int64_t> JsonInt(const platform::Json& record, std::string_view key);
[[nodiscard]] int64_t IntOf(const platform::Json& record, std::string_view key, int64_t fallback);
// A key holding a text, else the empty text.
[[nodiscard]] std::string TextOf(const platform::Json& record, std::string_view key);

}  // namespace webservice
