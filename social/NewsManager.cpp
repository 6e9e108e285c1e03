/*
 * Loads the news list from the service and keeps the news pictures as files. LoadNews sends the
 * request, decrypts the answer and hands it to LoadNewsStats, which replaces the list and works
 * out the badge; a bad answer goes to the retry counter. Pictures go another way: PictureName
 * makes a name, PictureFile checks it and turns it into a path, and DownloadImage writes the file.
 * DownloadImage returns no result, so callers ask HasPicture afterwards.
 */
#include "social/NewsManager.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "core/CorvathUtils.h"
#include "core/CryptManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "platform/HttpClient.h"
#include "platform/Paths.h"
#include "platform/PersistentFiles.h"
#include "platform/Preferences.h"

namespace {

// The bytes that begin a PNG file. DownloadImage tests them so that, for example, an error page
// sent with a success status is not kept as a picture.
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

}  // namespace

void NewsManager::Awake() {
    if (GameManager* gm = GameManager::Instance()) gm->newsManager = this;
}

void NewsManager::OnDestroy() {
    GameManager* gm = GameManager::Instance();
    // Clears the entry only if it still points here, so that a manager registered later is not
    // removed by the end of an older one.
    if (gm && gm->newsManager.get() == this) gm->newsManager = nullptr;
}

void NewsManager::LoadNews() {
    GameManager* gm = GameManager::Instance();
    platform::FormFields form{{"language", gm ? gm->currentLanguage : std::string()}};
    numTrys.BeforeRequest();
    StartRoutine(WebRequestDirector::Invoke(
        PlayerManager::ServiceUrl(kService), std::move(form), WebRequestDirector::ERROR_TYPES::news,
        [this](int, const std::string& text) {
            auto plain = CryptManager::DecryptString(text);
            if (plain && LoadNewsStats(plain.Value())) {
                // Set by the first good answer and not taken back when a later request fails.
                IsNewsLoaded = true;
                // A folder that cannot be made only means the pictures are downloaded again next time.
                std::error_code ignored;
                std::filesystem::create_directories(platform::DataFolder::Path() / kImagesFolder, ignored);
                numTrys.Succeeded();
                return;
            }
            // Reached when the answer does not decrypt or LoadNewsStats refuses it; the retry
            // counter decides whether to ask again.
            if (numTrys.Failed("getNews:1")) LoadNews();
        }));
}

bool NewsManager::LoadNewsStats(std::string_view json) {
    auto parsed = platform::ParseJson(json);
    if (!parsed || !parsed.Value().is_object()) return false;
    const platform::Json& answer = parsed.Value();
    if (answer.contains("listNews")) {
        // Read into a local list first, so an entry that cannot be read leaves the old list whole.
        // An answer without "listNews" also keeps the old list and still counts as good.
        std::vector<News> read;
        if (!platform::Read(answer, "listNews", read)) return false;
        listNews = std::move(read);
    }
    // An empty list has no newest id: no badge until news arrive.
    lastID_ = listNews.empty() ? -1 : listNews.front().idNews;
    const int32_t stored = platform::Preferences::Current().GetInt(kKeyLastIdNews, -1);
    // Tests for a different id, not a higher one: with 12 stored, a list that begins with 11 also
    // sets the badge.
    hasNewNews = !listNews.empty() && lastID_ != stored;
    return true;
}

// NewsItem::ShowPicture recognises a banner by the "_banner.png" ending, so the two must change
// together.
std::string NewsManager::PictureName(int32_t idNews, bool banner) {
    return "New" + std::to_string(idNews) + (banner ? "_banner.png" : ".png");
}

std::optional<std::string> NewsManager::PictureFile(std::string_view filename) {
    // One plain file name: no folder part, so it stays inside the picture folder.
    if (filename.empty() || filename.find_first_of("/\\") != std::string_view::npos ||
        filename.find("..") != std::string_view::npos || filename.find('\0') != std::string_view::npos)
        return std::nullopt;
    // The path is relative to the data folder, as the PersistentFiles calls here take it. Resolve
    // can still refuse a name that passed the tests above.
    const std::string relative = std::string(kImagesFolder) + "/" + std::string(filename);
    if (!platform::PersistentFiles().Resolve(relative)) return std::nullopt;
    return relative;
}

// Tests that the file exists, not what is in it; DownloadImage checks the content before it
// writes.
bool NewsManager::HasPicture(std::string_view filename) {
    auto file = PictureFile(filename);
    return file && platform::PersistentFiles().Exists(*file);
}

std::string NewsManager::PictureUrl(std::string_view filename) {
    std::string base = engine::Settings::Global().GetString("newsPictureUrl");
    if (base.empty()) base = PlayerManager::ServiceUrl("news/");
    // Joined without a separator, so the setting must end with a slash, as the fallback does.
    return base + std::string(filename);
}

std::string NewsManager::ShortDate(std::string_view date) {
    auto parsed = CorvathUtils::ParseDateTime(date);
    if (!parsed) return {};
    static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(*parsed)};
    char text[16];
    // The fifth of March gives "05 Mar". Months count from 1 and the array from 0, hence the
    // subtraction; the names are English in every game language.
    std::snprintf(text, sizeof(text), "%02u %s", static_cast<unsigned>(day.day()),
                  kMonths[static_cast<unsigned>(day.month()) - 1]);
    return text;
}

bool NewsManager::IsWebLink(std::string_view url) {
    auto parsed = platform::HttpUrl::Parse(url);
    return parsed && (parsed.Value().scheme == "http" || parsed.Value().scheme == "https") &&
           !parsed.Value().host.empty();
}

engine::Routine NewsManager::DownloadImage(std::string filename) {
    auto file = PictureFile(filename);
    if (!file) {
        engine::Log::Warning("NewsManager: the picture name \"" + filename + "\" is refused");
        co_return;
    }
    // Counted after the name check, so a refused name is no download. The end is counted for
    // failures too, so started minus ended is the number still running.
    ++downloadsStarted_;
    platform::HttpRequestSpec spec;
    spec.url = PictureUrl(filename);
    spec.timeout = std::chrono::seconds(kDownloadTimeoutSeconds);
    std::shared_ptr<platform::HttpRequest> request = WebRequestDirector::Client().Send(std::move(spec));
    co_await platform::WaitForRequest(request);
    ++downloadsEnded_;
    if (!request->succeeded() || !request->body().starts_with(kPngSignature)) co_return;
    if (auto written = platform::PersistentFiles().Write(*file, request->body()); !written)
        engine::Log::Warning("NewsManager: picture " + filename + " not kept: " + written.Error());
}

engine::Routine NewsManager::DownloadNewsImages() {
    // A copy, because an answer to LoadNews can replace listNews during a wait and would leave the
    // loop on freed entries.
    const std::vector<News> news = listNews;
    for (const News& entry : news) {
        if (entry.isMainNews) continue;
        const std::string name = PictureName(entry.idNews, false);
        if (HasPicture(name)) continue;
        // Waits for each picture before the next begins. A failed one is passed over without a
        // retry, unlike in NewsItem::WaitDownloadImage.
        co_await engine::WaitForRoutine(StartRoutine(DownloadImage(name)));
    }
}
