#include "services/webservice/SaveFieldRules.h"

#include <string>

#include "core/UserFields.h"

namespace webservice {

namespace {

constexpr int32_t kFirstDeckField = 27;
constexpr int32_t kLastDeckField = 89;

}  // namespace

bool IsSavableField(std::string_view key) {
    auto field = ParseUserField(key);
    if (!field) return false;
    const auto number = static_cast<int32_t>(*field);
    if (*field == UserFields::idplayers || *field == UserFields::isactive || *field == UserFields::reserved)
        return false;
    return number < kFirstDeckField || number > kLastDeckField;
}

platform::Status CheckFieldValue(std::string_view key, std::string_view value) {
    if ((key == "coins" || key == "gems") && !value.empty() && value.front() == '-')
        return platform::Fail(std::string(key) + " cannot be negative");
    return {};
}

}  // namespace webservice
