// The player's inbox inside the profile: the mails the web service sent, each with one reward, in the
// order received. A claimed mail leaves the list at once and is reported to "saveClaimMail.php".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Structs.h"
#include "platform/Json.h"

struct MailPlayer {
    int64_t idmail = 0;
    std::string title;
    std::string text;
    Structs::RewardMailType type = Structs::RewardMailType::Coins;
    // The formation, card, chest type, emoji or kit of the reward; unused for coins and gems.
    int32_t idtype = 0;
    // Coins, gems, card copies or chests; for formations, emojis and kits it only sizes the fly-in.
    int32_t amount = 0;
};
KV_JSON_FIELDS(MailPlayer, idmail, title, text, type, idtype, amount)

class MailsManager {
  public:
    static constexpr const char* kService = "saveClaimMail.php";

    std::vector<MailPlayer> listMails;

    // Takes the mail off the list and reports the claim (form field "idMail" only); the answer is not read.
    void ClaimMail(const MailPlayer& mailPlayer);
};
KV_JSON_FIELDS(MailsManager, listMails)
