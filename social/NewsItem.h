// One news of the news list: the header's wide banner, or a tile with its type, date, title and picture.
// A tap opens the news' external link, its full view, or nothing, by its link type.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "social/NewsManager.h"

class UILabelMOD;
class UISpriteMOD;

class NewsItem : public engine::Component {
  public:
    // The wait after a failed picture download, doubled after each failure up to the cap.
    static constexpr float kFirstRetrySeconds = 1.0f;
    static constexpr float kMaxRetrySeconds = 60.0f;
    // What a kept picture shows: the engine's sprites draw atlas pictures only, so a downloaded picture
    // shows as the atlas' news picture or banner.
    static constexpr const char* kPictureAtlas = "Common";
    static constexpr const char* kPictureSprite = "NewsPicture";
    static constexpr const char* kBannerSprite = "NewsBanner";

    engine::Ref<UISpriteMOD> imageNews;
    engine::Ref<UILabelMOD> labType;
    engine::Ref<UILabelMOD> labDate;
    engine::Ref<UILabelMOD> labTitle;
    engine::Ref<engine::GameObject> waiting;

    // A tile of a size (Structs::NewsSize), or the header (banner only), under parent; hidden until set up.
    static NewsItem* CreateTile(engine::GameObject* parent, int32_t size);
    static NewsItem* CreateHeader(engine::GameObject* parent);

    void Setup(const NewsManager::News& news);
    // Shows the kept picture, or starts its download and shows the waiting sign meanwhile.
    void SetDesign();
    // The tile's tap.
    void OnClick();
    [[nodiscard]] const NewsManager::News& news() const { return newsData; }
    // The picture file on show, empty while it is missing.
    [[nodiscard]] const std::string& shownPicture() const { return shownPicture_; }

    // Downloads the picture until the file is there, waiting longer after each failure; then onDone.
    static engine::Routine WaitDownloadImage(engine::Ref<engine::Component> owner, std::string filename,
                                             std::function<void()> onDone);
    // Shows a kept picture on a sprite, or hides it and shows waiting; true when the picture is there.
    static bool ShowPicture(UISpriteMOD* sprite, engine::GameObject* waiting, const std::string& filename,
                            std::string& shown);

  private:
    NewsManager::News newsData;
    std::string shownPicture_;
    bool downloading_ = false;
};
