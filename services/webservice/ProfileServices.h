// The player's profile on the service: its load ("userInfo.php"), its pooled save and first upload
// ("saveUserInfo.php"), and account recovery ("checkID.php", "disableID.php").
//
// The game's requests carry no credentials: a player id or an account id is all a request shows, so no
// check here can tell a profile's owner from a stranger. What the service does check is that a disable
// follows an account conflict found by "checkID.php" for a caller with a profile of its own (not id 0),
// as the game's recovery flow asks it: one disable per conflict, of one of its two profiles, with that
// profile's club id, within a time limit, while the other profile still holds the account.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Json.h"
#include "services/webservice/LeagueStanding.h"
#include "services/webservice/OffersTable.h"
#include "services/webservice/ServiceContext.h"
#include "services/webservice/ServiceTable.h"

namespace webservice {

class ProfileServices {
  public:
    explicit ProfileServices(ServiceContext& context) : context_(context) {}
    void Register(ServiceTable& table);

    // The record a first upload starts from: every numbered field with a value of its kind (numbers 0 or
    // the game's starting values, texts empty, dates now), three deck slots and the starting collections.
    [[nodiscard]] platform::Json NewProfile(int64_t id);

    // The grant "disableFBMain.php" needs: the live social-network conflicts that checkID found for this
    // player (as the asker or as the account's holder) about that account. Taking them closes them and
    // gives the other profile of each (none: no grant). Call it holding the store lock.
    [[nodiscard]] std::vector<int64_t> TakeSocialConflicts(int64_t idPlayer, std::string_view account);

  private:
    Answer CheckId(const Fields& f);
    Answer DisableId(const Fields& f);
    Answer UserInfo(const Fields& f);
    // Another player's profile as the player profile screen shows it: nickname, flag, level, cups,
    // stadium and division, league, statistics, cards, the selected deck and the club's name and crest;
    // no account ids, device identifier or anything else of the record.
    [[nodiscard]] static platform::Json PublicProfile(const platform::Json& profile);
    Answer SaveUserInfo(const Fields& f);

    // A save pool's checked changes.
    struct PoolChanges;
    [[nodiscard]] platform::Status ApplyPool(int64_t id, platform::Json& profile, PoolChanges& pool,
                                             platform::Json& respCards);
    [[nodiscard]] Answer SaveAnswer(int code, std::string_view profileText, std::string_view respCards,
                                    std::string_view offers) const;

    // A conflict found by checkID: the asking profile and the profile that owns the account.
    struct Conflict {
        int64_t caller = 0;
        int64_t owner = 0;
        std::string accountColumn;
        std::string accountId;
        std::chrono::steady_clock::time_point until;
    };

    ServiceContext& context_;
    LeagueStanding standing_{context_};
    // The special offers every own profile and save answer carries.
    OffersTable offers_ = OffersTable::Load(context_.config().offerDataFile);
    // Open conflicts by (caller, owner); guarded by the store lock.
    std::map<std::pair<int64_t, int64_t>, Conflict> conflicts_;
    // Conflicts about a social-network account: they grant only "disableFBMain.php", never a disable.
    std::map<std::pair<int64_t, int64_t>, Conflict> socialConflicts_;
};

}  // namespace webservice
