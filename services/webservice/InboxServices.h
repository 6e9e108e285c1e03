// The inbox and news topic of the web service:
// - "saveClaimMail.php" {idMail}: marks the mail claimed, once; answers {"code": 0} enciphered, or code 1
//   for a mail claimed before (the game does not read the answer, and a refusal status would only make it
//   retry and restart). An unknown mail is 404, a missing or malformed id 400. The form names only the
//   mail, so whose mail it is cannot be checked: anyone who knows a mail id can claim it.
// - "userInfo.php" for the own profile carries the player's unclaimed mails as mailsManager, read from the
//   mail table at each answer (mails reach a profile through `kickvale-webservice --add-mail`).
// - "getNews.php" {language}: the shipped news of that language ("news_<code>.json" in the news folder,
//   English when there is none), {"listNews": [...]} enciphered; 400 without a language code.
// - the news pictures "New<id>.png" and "New<id>_banner.png" under "/news/", from the news folder's
//   "pictures".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "services/webservice/MailStore.h"
#include "services/webservice/ServiceContext.h"
#include "services/webservice/ServiceTable.h"

namespace webservice {

class InboxServices {
  public:
    InboxServices(ServiceContext& context, std::filesystem::path newsFolder)
        : context_(context), mails_(context.store()), newsFolder_(std::move(newsFolder)) {}
    // Registers its services; call after the profile services, whose "userInfo.php" it wraps.
    void Register(ServiceTable& table);

    [[nodiscard]] MailStore& mails() { return mails_; }
    // A news picture by file name; 404 for any other name or a missing file.
    [[nodiscard]] Answer NewsPicture(std::string_view name) const;
    [[nodiscard]] static bool IsPictureName(std::string_view name);

  private:
    Answer SaveClaimMail(const Fields& f);
    Answer GetNews(const Fields& f) const;
    Answer UserInfoWithMails(const ServiceHandler& userInfo, const Fields& f);

    ServiceContext& context_;
    MailStore mails_;
    std::filesystem::path newsFolder_;
};

}  // namespace webservice
