// The game's news from "getNews.php": the list in the order of the answer (the first entry is the
// newest), whether the player has news he has not opened ("LAST_ID_NEWS" differs from the first id), and
// the news pictures, downloaded from the picture host once and kept as files under "Images/" in the data
// folder. It stores itself in the game manager's newsManager when it starts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/WebRequestDirector.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "platform/Json.h"

class NewsManager : public engine::Component {
  public:
    // VersionUpdate 0, FanArt 1, Community 2 (Structs::NewsType); None 0, Internal 1, External 2
    // (Structs::LinkType); Small 0, Medium 1, Big 2 (Structs::NewsSize).
    struct News {
        int32_t idNews = 0;
        bool isActive = false;
        bool isMainNews = false;
        std::string title;
        std::string date;
        int32_t typeNews = 0;
        int32_t typeLink = 0;
        int32_t size = 0;
        std::string externalURL;
        std::string body;
    };

    static constexpr const char* kService = "getNews.php";
    static constexpr const char* kKeyLastIdNews = "LAST_ID_NEWS";
    // The picture folder under the data folder.
    static constexpr const char* kImagesFolder = "Images";
    static constexpr int kDownloadTimeoutSeconds = 30;

    std::vector<News> listNews;
    bool IsNewsLoaded = false;
    bool hasNewNews = false;

    void Awake() override;
    void OnDestroy() override;

    // Asks the service for the news in the game's language.
    void LoadNews();
    // Reads an answer's JSON onto the manager; false (nothing changed) when it is no JSON object.
    [[nodiscard]] bool LoadNewsStats(std::string_view json);
    // Downloads one picture from the picture host and keeps it; any failure writes nothing.
    engine::Routine DownloadImage(std::string filename);
    // Downloads the missing tile pictures of every news but the main one, one after another.
    engine::Routine DownloadNewsImages();

    // "New<id>.png", or "New<id>_banner.png" for a banner.
    [[nodiscard]] static std::string PictureName(int32_t idNews, bool banner);
    // The file of a picture name under the picture folder; nothing for a name that would leave it.
    [[nodiscard]] static std::optional<std::string> PictureFile(std::string_view filename);
    [[nodiscard]] static bool HasPicture(std::string_view filename);
    // The picture host's address of a picture: the "newsPictureUrl" setting, else the web service's
    // "news/" folder.
    [[nodiscard]] static std::string PictureUrl(std::string_view filename);
    // "dd MMM" of a news date; empty when the date does not parse.
    [[nodiscard]] static std::string ShortDate(std::string_view date);
    // An external link the platform may open: http or https only.
    [[nodiscard]] static bool IsWebLink(std::string_view url);

    // The first news' id, -1 when there is none.
    [[nodiscard]] int32_t lastID() const { return lastID_; }
    // Picture downloads started (tests count them).
    [[nodiscard]] int downloadsStarted() const { return downloadsStarted_; }
    [[nodiscard]] int downloadsEnded() const { return downloadsEnded_; }

  private:
    int32_t lastID_ = -1;
    ContentRetry numTrys;
    int downloadsStarted_ = 0;
    int downloadsEnded_ = 0;
};

KV_JSON_FIELDS(NewsManager::News, idNews, isActive, isMainNews, title, date, typeNews, typeLink, size,
               externalURL, body)
