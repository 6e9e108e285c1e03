// The mails of the web service, in the profile store's database: one row per mail with the player it was
// sent to, its texts and reward, and whether it was claimed. A mail is claimed once. Every statement binds
// its values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Json.h"
#include "platform/Result.h"
#include "services/webservice/ProfileStore.h"

namespace webservice {

class MailStore {
  public:
    struct Mail {
        int64_t id = 0;
        int64_t idPlayer = 0;
        std::string title;
        std::string text;
        int32_t type = 0;
        int32_t idType = 0;
        int32_t amount = 0;
    };
    enum class Claim { Claimed, AlreadyClaimed, Unknown };

    explicit MailStore(ProfileStore& store);
    // Empty when the tables are there.
    [[nodiscard]] const std::string& schemaError() const { return schemaError_; }

    // Sends a mail (its id is made by the store) and returns its id.
    [[nodiscard]] platform::Result<int64_t> AddMail(const Mail& mail);
    // The player's unclaimed mails, oldest first.
    [[nodiscard]] platform::Result<std::vector<Mail>> Unclaimed(int64_t idPlayer);
    [[nodiscard]] platform::Result<Claim> ClaimMail(int64_t idMail);

    // {"listMails": [...]} as the profile carries it.
    [[nodiscard]] static platform::Json ToProfileJson(const std::vector<Mail>& mails);

  private:
    ProfileStore& store_;
    std::string schemaError_;
};

}  // namespace webservice
