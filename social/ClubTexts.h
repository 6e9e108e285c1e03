// The texts the club screens build from numbers: zero-padded numbers, the keys of a club type
// ("ClubTypeOpen"), of a location ("ClubFlag007") and of a rank ("ClubUserRol02"), and the label of a
// club's member count ("12/50").
#pragma once

#include <cstdint>
#include <string>

#include "core/Structs.h"

namespace club_texts {

// n with at least `width` digits.
[[nodiscard]] std::string Digits(int32_t n, int width);
[[nodiscard]] std::string TypeKey(Structs::ClubType type);
[[nodiscard]] std::string LocationKey(int32_t idUbication);
[[nodiscard]] std::string RoleKey(Structs::ClubRoles role);
[[nodiscard]] std::string Members(int32_t members);

}  // namespace club_texts
