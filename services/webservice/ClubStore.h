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
#include <vector>

#include "platform/Json.h"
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
        int64_t idUbication = 0;
        int64_t totalCups = 0;
        // Counted from the member table when read.
        int64_t members = 0;
        // The rest of the club record as the game shows it: guid, info, the crest's five numbers and
        // totalDonations.
        platform::Json details = platform::Json::object();
    };
    struct JoinRequest {
        int64_t id = 0;
        int64_t idClub = 0;
        int64_t idPlayer = 0;
        std::string nickname;
        int32_t role = kNone;
        int64_t record = 0;
        std::string created;
    };
    struct CardRequest {
        int64_t id = 0;
        int64_t idPlayer = 0;
        int64_t idCard = 0;
        int32_t rarity = 0;
        int32_t received = 0;
        int32_t maximum = 0;
        int64_t record = 0;
        std::string created;
        int64_t idClub = 0;
        // Cards the asker's device has put into its collection, at most received.
        int32_t completed = 0;
        bool open = true;
    };
    // A search: the name a part of the club's name (matched as typed, wildcards included), location -1 for
    // any, the member count within [fromMembers, untilMembers], the club's total cups at least minCups.
    struct Search {
        std::string name;
        int64_t idUbication = -1;
        int64_t fromMembers = 0;
        int64_t untilMembers = 0;
        int64_t minCups = 0;
        size_t limit = 50;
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
    // Writes name, type, minCups, location and details of an existing club (its id and totals stay).
    [[nodiscard]] platform::Status UpdateClub(const Club& club);
    [[nodiscard]] platform::Status SetTotalCups(int64_t idClub, int64_t totalCups);
    // The club with its members and open requests.
    [[nodiscard]] platform::Status DeleteClub(int64_t idClub);
    [[nodiscard]] std::vector<Club> SearchClubs(const Search& search);
    // The members in the order they joined.
    [[nodiscard]] std::vector<Member> Members(int64_t idClub);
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
    [[nodiscard]] std::optional<JoinRequest> OpenJoinRequest(int64_t idRequest);
    // The player's open request to that club, the oldest first.
    [[nodiscard]] std::optional<JoinRequest> OpenJoinRequestOf(int64_t idClub, int64_t idPlayer);
    [[nodiscard]] std::vector<JoinRequest> OpenJoinRequests(int64_t idClub);
    // Closes one request, or every open request of the player (to any club) with idRequest 0.
    [[nodiscard]] platform::Status CloseJoinRequest(int64_t idRequest, int64_t idPlayer = 0);
    [[nodiscard]] std::vector<CardRequest> OpenCardRequests(int64_t idClub);
    // A card request, open or closed.
    [[nodiscard]] std::optional<CardRequest> LoadCardRequest(int64_t idRequest);
    // Writes received, completed and open of an existing request.
    [[nodiscard]] platform::Status UpdateCardRequest(const CardRequest& request);
    [[nodiscard]] int64_t CountOpenCardRequests(int64_t idClub);

  private:
    ProfileStore& store_;
    std::string schemaError_;
};

}  // namespace webservice
