// What a profile save may write: the keys a save pool names and the values the service accepts for them.
// The save service applies a pool field by field and skips (and logs) a field these rules refuse.
#pragma once

#include <string_view>

#include "platform/Result.h"

namespace webservice {

// A numbered profile field other than the service's own (player id, account state, the reserved number)
// and other than the deck members, which are saved under their deck keys.
[[nodiscard]] bool IsSavableField(std::string_view key);

// Balances never go below zero; other fields have no value rule here.
[[nodiscard]] platform::Status CheckFieldValue(std::string_view key, std::string_view value);

}  // namespace webservice
