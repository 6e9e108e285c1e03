// The club tables of the web service, in the profile store's database: clubs (with the counter that
// numbers each club's chat records), members with their roles (a player is in one club at most), and the
// join and card requests made through the club's chat. Every statement binds its values.
//
// The operations take the store's lock themselves; a caller that needs several of them in one
// transaction holds ProfileStore::Lock() and a ProfileStore::Transaction around them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Result.h"
#include "services/webservice/ProfileStore.h"

namespace webservice {

class ClubStore {
  public:
    // The club roles as stored: None 0, President 1, Vicepresident 2, Honorary 3, Member 4.
    enum Role : int32_t { kNone = 0, kPresident = 1, kVicepresident = 2, kHonorary = 3, kMember = 4 };

    struct Club {
        int64_t id = 0;
        std::string name;
        // 0 open, 1 on request, 2 closed.
        int32_t type = 0;
        int64_t minCups = 0;
        std::string created;
    };
    struct Member {
        int64_t idClub = 0;
        int64_t idPlayer = 0;
        int32_t role = kMember;
        std::string nickname;
    };

    // Makes the tables when they are missing.
    explicit ClubStore(ProfileStore& store);
    [[nodiscard]] const std::string& schemaError() const { return schemaError_; }

    // id 0 takes the next free one.
    [[nodiscard]] platform::Result<int64_t> CreateClub(int64_t id, std::string_view name, int32_t type,
                                                       int64_t minCups);
    [[nodiscard]] std::optional<Club> LoadClub(int64_t id);
    // Puts the player into the club with that role (out of any other club).
    [[nodiscard]] platform::Status SetMember(int64_t idClub, int64_t idPlayer, int32_t role,
                                             std::string_view nickname);
    [[nodiscard]] platform::Status RemoveMember(int64_t idPlayer);
    // The club the player is in, with its role there.
    [[nodiscard]] std::optional<Member> MemberOf(int64_t idPlayer);
    [[nodiscard]] int64_t CountMembers(int64_t idClub);

    // Raises the club's record counter and gives the new number.
    [[nodiscard]] platform::Result<int64_t> NextRecordNumber(int64_t idClub);
    // A join request (kind 4) or a card request (kind 10), open until the club's services close it.
    [[nodiscard]] platform::Result<int64_t> AddJoinRequest(int64_t idClub, int64_t idPlayer,
                                                           std::string_view nickname, int32_t role,
                                                           int64_t record, std::string_view created);
    [[nodiscard]] platform::Result<int64_t> AddCardRequest(int64_t idClub, int64_t idPlayer, int64_t idCard,
                                                           int32_t rarity, int32_t maximum, int64_t record,
                                                           std::string_view created);
    [[nodiscard]] int64_t CountOpenJoinRequests(int64_t idClub);
    [[nodiscard]] int64_t CountOpenCardRequests(int64_t idClub);

  private:
    ProfileStore& store_;
    std::string schemaError_;
};

}  // namespace webservice
