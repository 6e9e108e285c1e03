/*
 * Builds the tiles and the header banner of the news list and fills them from one news entry. The
 * Create functions make a hidden item; Setup then copies the entry, writes its texts and shows the
 * item, and SetDesign deals with the picture. SetDesign must come after Setup, because it makes
 * the file name from the copied entry and starts a download only while the item is active. A
 * missing picture is fetched by a routine that retries with growing waits and then runs SetDesign
 * again, which now finds the file. NewsManager owns the files and the download itself.
 */
#include "social/NewsItem.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/CorvathUtils.h"
#include "core/GameManager.h"
#include "core/Structs.h"
#include "engine/Log.h"
#include "engine/ui/PngImage.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIWidget.h"
#include "platform/PersistentFiles.h"
#include "platform/UrlOpener.h"
#include "social/PanelNews.h"
#include "social/PanelNewsOpen.h"
#include "ui/MenuWidgets.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using W = MenuWidgets;
using Style = TextTypes::TEXT_TYPES;

// Null without a game manager or while no news manager is registered there, so callers test the
// result.
NewsManager* Manager() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->newsManager.get() : nullptr;
}

// Sizes of the back sprite, plus the picture's height; the picture's width is worked out in
// CreateTile.
struct TileSize {
    int width;
    int height;
    int picture;
};
// Small, Medium and Big tiles.
constexpr TileSize kTiles[] = {{620, 190, 150}, {620, 300, 200}, {620, 460, 290}};

}  // namespace

NewsItem* NewsItem::CreateTile(GameObject* parent, int32_t size) {
    // The clamp keeps the index inside kTiles: -1 takes the Small measures and 7 the Big ones.
    const TileSize tile = kTiles[std::clamp(size, 0, 2)];
    GameObject* go = GameObject::Create("NewsTile" + std::to_string(size), parent);
    auto* item = go->AddComponent<NewsItem>();
    UISpriteMOD* back = W::Sprite(go, "Back", "Spr_MessageBack", {0, 0, 0}, tile.width, tile.height, 2, true,
                                  W::kPanelsAtlas);
    W::Button(back)->onClick.Add(item, &NewsItem::OnClick);
    // Positions count from the tile's centre, so half the height is its upper edge. For Big that
    // is 230: the picture's centre lies at 230 - 20 - 145 = 65, which leaves 20 free above it.
    const float top = static_cast<float>(tile.height) / 2.0f;
    const bool wide = size == static_cast<int32_t>(Structs::NewsSize::Big);
    // Big tiles carry the picture across the top; the others beside the texts.
    const Vector3 picture =
        wide ? Vector3{0.0f, top - 20.0f - tile.picture / 2.0f, 0.0f} : Vector3{-200.0f, 0, 0};
    const int pictureWidth = wide ? tile.width - 40 : 180;
    item->imageNews = W::Sprite(go, "ImageNews", "NewsPicture", picture, pictureWidth, tile.picture, 3, false,
                                kPictureAtlas);
    item->waiting = W::Label(go, "Waiting", picture, 180, 40, 24, 4, "NewsLoading")->gameObject();
    const float textX = wide ? 0.0f : 95.0f;
    const int textWidth = wide ? tile.width - 60 : 380;
    // The three labels hang from this height. Big gives -230 + 90 = -140, so type, date and title
    // stand at -120, -154 and -196; the side layout gives 60, 26 and -16.
    const float textY = wide ? -top + 90.0f : 40.0f;
    item->labType = W::Label(go, "LabType", {textX, textY + 20.0f, 0.0f}, textWidth, 30, 22, 4);
    item->labDate = W::Label(go, "LabDate", {textX, textY - 14.0f, 0.0f}, textWidth, 28, 20, 4);
    item->labTitle =
        W::Label(go, "LabTitle", {textX, textY - 56.0f, 0.0f}, textWidth, 44, 28, 4, {}, Style::Header2);
    // The title is text from the service, so the label must not read markup in it.
    item->labTitle->supportEncoding(false);
    go->SetActive(false);
    return item;
}

// The header gets no text labels; their references stay empty, which is why Setup tests them.
NewsItem* NewsItem::CreateHeader(GameObject* parent) {
    GameObject* go = GameObject::Create("NewsHeader", parent);
    auto* item = go->AddComponent<NewsItem>();
    UISpriteMOD* back =
        W::Sprite(go, "Back", "Spr_MessageBack", {0, 0, 0}, 640, 300, 2, true, W::kPanelsAtlas);
    W::Button(back)->onClick.Add(item, &NewsItem::OnClick);
    item->imageNews = W::Sprite(go, "ImageNews", "NewsBanner", {0, 0, 0}, 610, 270, 3, false, kPictureAtlas);
    item->waiting = W::Label(go, "Waiting", {0, 0, 0}, 300, 40, 26, 4, "NewsLoading")->gameObject();
    go->SetActive(false);
    return item;
}

// Takes its own copy of the entry, which SetDesign and OnClick read later. The old picture is
// hidden at once, so a reused item does not show it under the new texts.
void NewsItem::Setup(const NewsManager::News& news) {
    newsData = news;
    shownPicture_.clear();
    if (imageNews) imageNews->gameObject()->SetActive(false);
    if (!news.isMainNews) {
        // The type's number is part of the text key: type 2 reads "NewsType2".
        if (labType)
            labType->text(CorvathUtils::GetTextFromSmartLoc("NewsType" + std::to_string(news.typeNews)));
        if (labDate) labDate->text(NewsManager::ShortDate(news.date));
        if (labTitle) labTitle->text(news.title);
    }
    gameObject()->SetActive(true);
}

// Writes shown on each call, even without a sprite: the file name when the picture is kept, else
// an empty string. Being static and taking its targets as arguments, it needs no NewsItem.
bool NewsItem::ShowPicture(UISpriteMOD* sprite, GameObject* waiting, const std::string& filename,
                           std::string& shown) {
    const bool kept = NewsManager::HasPicture(filename);
    shown = kept ? filename : std::string();
    if (sprite) {
        sprite->gameObject()->SetActive(kept);
        if (kept) {
            // The downloaded picture itself; the atlas stand-in only when the file does not decode.
            sprite->spriteName(filename.ends_with("_banner.png") ? kBannerSprite : kPictureSprite);
            const std::optional<std::string> file = NewsManager::PictureFile(filename);
            if (file) {
                auto bytes = platform::PersistentFiles().Read(*file);
                if (bytes) sprite->SetTexture(engine::DecodePng(bytes.Value(), filename));
            }
        }
    }
    if (waiting) waiting->SetActive(!kept);
    return kept;
}

void NewsItem::SetDesign() {
    const std::string file = NewsManager::PictureName(newsData.idNews, newsData.isMainNews);
    // ShowPicture stands first in the condition so that the sprite and the waiting sign are
    // updated even while a download is already running or the item is inactive.
    if (ShowPicture(imageNews.get(), waiting.get(), file, shownPicture_) || downloading_ ||
        !isActiveAndEnabled())
        return;
    downloading_ = true;
    // The item can be destroyed during the download, so the callback holds a reference it can test
    // instead of a bare this.
    engine::Ref<NewsItem> self(this);
    StartRoutine(WaitDownloadImage(engine::Ref<engine::Component>(this), file, [self] {
        if (!self) return;
        self->downloading_ = false;
        // Reads newsData afresh: if Setup gave the item another entry meanwhile, that entry's
        // picture is shown or fetched now.
        self->SetDesign();
    }));
}

// The name is taken by value because the routine outlives the call that started it. onDone runs
// only once the file is there, at once if it already was.
engine::Routine NewsItem::WaitDownloadImage(engine::Ref<engine::Component> owner, std::string filename,
                                            std::function<void()> onDone) {
    if (!NewsManager::PictureFile(filename)) co_return;
    float wait = kFirstRetrySeconds;
    while (!NewsManager::HasPicture(filename)) {
        // Looked up again in each round, since the manager or the owner may be gone after a wait.
        NewsManager* manager = Manager();
        if (!manager || !owner || !owner->isActiveAndEnabled()) co_return;
        co_await engine::WaitForRoutine(owner->StartRoutine(manager->DownloadImage(filename)));
        if (NewsManager::HasPicture(filename)) break;
        co_await engine::WaitForSeconds(wait);
        // Failed rounds wait 1, 2, 4, 8, 16 and 32 seconds, then 60 each time, because 64 is over
        // the cap.
        wait = std::min(wait * 2.0f, kMaxRetrySeconds);
    }
    if (onDone) onDone();
}

// Link type None and unknown numbers fall to the default and do nothing. An internal link needs
// the list panel to exist, as that panel opens the full view.
void NewsItem::OnClick() {
    switch (static_cast<Structs::LinkType>(newsData.typeLink)) {
        case Structs::LinkType::External:
            if (NewsManager::IsWebLink(newsData.externalURL)) {
                platform::UrlOpener::Open(newsData.externalURL);
            } else {
                engine::Log::Warning("NewsItem: news " + std::to_string(newsData.idNews) +
                                     " links to an address that is not http or https; it is not opened");
            }
            break;
        case Structs::LinkType::Internal:
            if (PanelNews* list = PanelNews::Instance()) list->OpenNews(newsData);
            break;
        default:
            break;
    }
}
