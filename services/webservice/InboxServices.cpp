/*
 * Adds mails and news to the service table and serves the news pictures. Register puts two
 * handlers into the table and replaces a third by one that runs the earlier handler first,
 * deciphers its answer, inserts the unclaimed mails and enciphers it again. Mail state lives in
 * the MailStore, so a claim made through one service shows in the next profile answer of the
 * other. Names from a request are checked for their shape before they become part of a path.
 */
#include "services/webservice/InboxServices.h"

#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "platform/Json.h"

namespace webservice {

namespace {

constexpr size_t kMaxPictureBytes = 4 * 1024 * 1024;

// A language code as a file name may carry it: 2 to 8 lower-case letters.
bool IsLanguageCode(std::string_view code) {
    if (code.size() < 2 || code.size() > 8) return false;
    for (char c : code)
        if (c < 'a' || c > 'z') return false;
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, size_t limit) {
    // An empty file gives an empty string, while a missing one and one above the limit both give
    // nullopt, so callers cannot tell those two apart. Exactly limit bytes still pass.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    std::string body = std::move(text).str();
    if (body.size() > limit) return std::nullopt;
    return body;
}

}  // namespace

void InboxServices::Register(ServiceTable& table) {
    table["saveClaimMail.php"] = [this](const Fields& f) { return SaveClaimMail(f); };
    table["getNews.php"] = [this](const Fields& f) { return GetNews(f); };
    if (auto it = table.find("userInfo.php"); it != table.end()) {
        // The handler is copied before its slot is overwritten; a lambda that looked the slot up
        // again at call time would find itself. When userInfo.php is not in the table yet, nothing
        // is wrapped.
        ServiceHandler userInfo = it->second;
        it->second = [this, userInfo](const Fields& f) { return UserInfoWithMails(userInfo, f); };
    }
    if (!mails_.schemaError().empty())
        engine::Log::Error("webservice: the mail table cannot be made: " + mails_.schemaError());
}

Answer InboxServices::SaveClaimMail(const Fields& f) {
    auto idMail = IntField(f, "idMail");
    if (!idMail || *idMail <= 0) return BadRequest("saveClaimMail needs idMail");
    auto claim = mails_.ClaimMail(*idMail);
    if (!claim) return StoreFailure("saveClaimMail", claim.Error());
    // Unknown has to leave here, as the flag below would turn it into code 1, claimed already.
    if (claim.Value() == MailStore::Claim::Unknown) return ErrorAnswer(404, "no such mail");
    const bool claimed = claim.Value() == MailStore::Claim::Claimed;
    const platform::Json answer = {{"code", claimed ? 0 : 1}, {"message", claimed ? "" : "claimed already"}};
    return context_.Enciphered(platform::DumpJson(answer));
}

Answer InboxServices::UserInfoWithMails(const ServiceHandler& userInfo, const Fields& f) {
    Answer answer = userInfo(f);
    if (answer.status != 200) return answer;
    auto request = context_.DecodePayload(f, "info");
    if (!request) return answer;
    // Another player's profile (fullInfo 3) shows no mails.
    auto idPlayer = JsonInt(request.Value(), "idplayer");
    if (!idPlayer || JsonInt(request.Value(), "fullInfo").value_or(0) == 3) return answer;
    // The wrapped handler returns enciphered text, so it must be deciphered and parsed before the
    // mails can go in.
    auto plain = context_.cipher().Decrypt(answer.body);
    if (!plain) return StoreFailure("userInfo", "its own answer does not decipher");
    auto profile = platform::ParseJson(plain.Value());
    if (!profile || !profile.Value().is_object())
        return StoreFailure("userInfo", "its own answer is no JSON");
    auto mails = mails_.Unclaimed(*idPlayer);
    if (!mails) return StoreFailure("userInfo", mails.Error());
    profile.Value()["mailsManager"] = MailStore::ToProfileJson(mails.Value());
    return context_.Enciphered(platform::DumpJson(profile.Value()));
}

Answer InboxServices::GetNews(const Fields& f) const {
    const std::string* language = Field(f, "language");
    if (!language || !IsLanguageCode(*language)) return BadRequest("getNews needs a language code");
    auto text = ReadFile(newsFolder_ / ("news_" + *language + ".json"), kMaxPictureBytes);
    // English stands in for a file that is missing or too large, not for one that is malformed:
    // that one ends in the failure below.
    if (!text) text = ReadFile(newsFolder_ / "news_en.json", kMaxPictureBytes);
    if (!text) return StoreFailure("getNews", "no news file in " + newsFolder_.string());
    auto news = platform::ParseJson(*text);
    if (!news || !news.Value().is_object() || !news.Value().contains("listNews") ||
        !news.Value()["listNews"].is_array())
        return StoreFailure("getNews", "a news file holds no list \"listNews\"");
    return context_.Enciphered(platform::DumpJson(news.Value()));
}

bool InboxServices::IsPictureName(std::string_view name) {
    if (!name.starts_with("New")) return false;
    std::string_view rest = name.substr(3);
    size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
    // At least one and at most nine digits: New12.png and New12_banner.png pass, New.png and
    // New1234567890.png do not. The exact match of the tail leaves no room for a slash.
    if (digits == 0 || digits > 9) return false;
    rest = rest.substr(digits);
    return rest == ".png" || rest == "_banner.png";
}

Answer InboxServices::NewsPicture(std::string_view name) const {
    if (!IsPictureName(name)) return ErrorAnswer(404, "no such picture");
    auto body = ReadFile(newsFolder_ / "pictures" / std::string(name), kMaxPictureBytes);
    if (!body) return ErrorAnswer(404, "no such picture");
    return Answer{200, std::move(*body)};
}

}  // namespace webservice
