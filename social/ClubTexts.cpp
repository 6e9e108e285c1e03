/*
 * Builds strings from numbers and enum values, with Digits supplying the zero padding of the
 * location and rank keys.
 */
#include "social/ClubTexts.h"

#include <cstdio>

#include "core/ClubManager.h"

namespace club_texts {

std::string Digits(int32_t n, int width) {
    char text[24];
    // The width is a minimum that counts a minus sign: 7 at width 3 gives "007", -7 gives "-07",
    // and 1234 keeps its four digits.
    std::snprintf(text, sizeof(text), "%0*d", width, n);
    return text;
}

std::string TypeKey(Structs::ClubType type) {
    switch (type) {
        case Structs::ClubType::OnlyInvitation:
            return "ClubTypeOnlyInvitation";
        case Structs::ClubType::Private:
            return "ClubTypePrivate";
        case Structs::ClubType::Open:
            // Open shares the fallback below with values outside the enum.
            break;
    }
    return "ClubTypeOpen";
}

std::string LocationKey(int32_t idUbication) {
    return "ClubFlag" + Digits(idUbication, 3);
}

std::string RoleKey(Structs::ClubRoles role) {
    return "ClubUserRol" + Digits(static_cast<int32_t>(role), 2);
}

std::string Members(int32_t members) {
    return std::to_string(members) + "/" + std::to_string(ClubManager::kMaxMembers);
}

}  // namespace club_texts
