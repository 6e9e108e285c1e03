// The device services this build runs without (the store, the games services, the social network, ...).
// The steps that find one missing note it here instead of warning on every run; the program logs them
// together in one info line once the menu is up (the README lists what is not built).
#pragma once

#include <string>
#include <string_view>

namespace core {

// Notes `service` ("the store") for the running engine; a service noted twice is listed once.
void NoteMissingService(std::string_view service);
// "the store, the games services and the social network" in the order noted; empty when none.
[[nodiscard]] std::string MissingServices();

}  // namespace core
