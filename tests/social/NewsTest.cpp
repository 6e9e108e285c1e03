// The news against the local web service's shipped news: the unread badge by the stored marker, the list
// with its header and tile sizes, the taps by link type, the full view, pictures downloaded once and then
// read from their file (and tried again later and later when the host has none), and bad input handled
// without error. The golden image of the news list is at the end.
//
// To regenerate the golden image after an intended change of the drawing:
//   KICKVALE_UPDATE_GOLDEN=1 SDL_VIDEODRIVER=dummy build/test/tests/social_tests --gtest_filter='NewsGolden*'
// then look at tests/social/golden/news_list.png before committing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/PersistentDataObject.h"
#include "engine/Time.h"
#include "engine/ui/UITable.h"
#include "platform/PersistentFiles.h"
#include "platform/UrlOpener.h"
#include "social/NewsItem.h"
#include "social/NewsManager.h"
#include "social/PanelNews.h"
#include "social/PanelNewsOpen.h"
#include "tests/social/InboxFixture.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/HangGuard.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using inbox_test::InboxTest;

// Checks what NewsManager makes of a news list and what the list panel, its tiles and the full
// view show of it. A list comes in by one of two ways: LoadNewsStats reads a JSON string at once,
// built here from Entry and NewsJson, while LoadNews asks the service and needs frames to finish.
// The panel builds its items when it is set up, so the news must be loaded before the menu opens,
// or Setup called again afterwards. The unread badge rests on a stored preference shared by
// manager and panel, and the picture tests read the manager's download counters.
std::string NewsJson(const std::vector<std::string>& entries) {
    std::string list;
    for (const std::string& e : entries) list += (list.empty() ? "" : ",") + e;
    return R"({"listNews":[)" + list + "]}";
}

// The text in extra is pasted in just before the closing brace, so it has to begin with a comma
// and be valid JSON, such as ,"body":"text". The id also makes the title: 8 gives "News 8". For
// link, 0 is none, 1 the internal full view and 2 an external address; size picks the tile
// template.
std::string Entry(int id, bool main, int size, int link, const std::string& extra = "",
                  const std::string& date = "2026-03-07 10:00:00") {
    return R"({"idNews":)" + std::to_string(id) + R"(,"isActive":true,"isMainNews":)" +
           (main ? "true" : "false") + R"(,"title":"News )" + std::to_string(id) + R"(","date":")" + date +
           R"(","typeNews":1,"typeLink":)" + std::to_string(link) + R"(,"size":)" + std::to_string(size) +
           extra + "}";
}

class NewsTest : public InboxTest {
  protected:
    void SetUp() override {
        InboxTest::SetUp();
        news = gm->gameObject()->AddComponent<NewsManager>();
        Frame(menu_test::kFrame);
    }
    // The news of the service in English, loaded as the loading routine does, and the menu set up.
    void LoadAndOpenMenu() {
        news->LoadNews();
        // LoadNews returns before the answer is in. Opening the menu any earlier would set the
        // panel up without these news.
        ASSERT_TRUE(FramesUntil([&] { return news->IsNewsLoaded; }));
        OpenMenu();
    }
    // Every item of the list shows its kept picture.
    static bool AllPicturesShown() {
        // An empty list passes too, so the result means something only once news has been loaded
        // and the panel set up.
        for (const engine::Ref<NewsItem>& item : PanelNews::Instance()->listNews)
            if (item->shownPicture().empty()) return false;
        return true;
    }
    // The tiles in list order without the header, so index 0 is the first news below it. The
    // pointers are good until the next Setup, which replaces the items.
    std::vector<NewsItem*> Tiles() {
        std::vector<NewsItem*> tiles;
        for (const engine::Ref<NewsItem>& item : PanelNews::Instance()->listNews)
            if (item && item != PanelNews::Instance()->newsHeader) tiles.push_back(item.get());
        return tiles;
    }

    NewsManager* news = nullptr;
};

TEST_F(NewsTest, TheBadgeShowsUnlessTheStoredMarkerIsTheFirstNews) {
    EXPECT_EQ(gm->newsManager.get(), news);
    struct Case {
        const char* what;
        int stored;  // -2: none stored
        bool badge;
    } cases[] = {{"no marker", -2, true}, {"the first id", 4, false}, {"an older id", 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The value -2 belongs to this table alone and means that the key is deleted; -1 would be
        // a poor choice, as lastID already gives it for an empty list.
        if (c.stored == -2) {
            prefs->DeleteKey(NewsManager::kKeyLastIdNews);
        } else {
            prefs->SetInt(NewsManager::kKeyLastIdNews, c.stored);
        }
        // Only the first entry counts for the badge: with 3 stored it shows, although news 3 is in
        // the list as well.
        ASSERT_TRUE(news->LoadNewsStats(NewsJson({Entry(4, true, 2, 1), Entry(3, false, 0, 0)})));
        EXPECT_EQ(news->lastID(), 4);
        EXPECT_EQ(news->hasNewNews, c.badge);
    }
}

TEST_F(NewsTest, TheServiceNewsLoadAndOpeningTheListMarksThemRead) {
    LoadAndOpenMenu();
    ASSERT_EQ(news->listNews.size(), 4u);
    EXPECT_EQ(news->listNews[0].title, "Season of the Lions");
    EXPECT_TRUE(news->hasNewNews);
    PanelNews* list = PanelNews::Instance();
    ASSERT_NE(list, nullptr);
    list->Show(0.0f);
    Run(0.5);
    // The marker becomes the id of the first news, 4. The default of -1 would come back if opening
    // the list had stored nothing.
    EXPECT_EQ(prefs->GetInt(NewsManager::kKeyLastIdNews, -1), 4);
    EXPECT_FALSE(news->hasNewNews);
    EXPECT_EQ(AnalyticsScreen(), "partidas_news");
    EXPECT_TRUE(list->buttonCommunity->activeSelf());
    EXPECT_TRUE(disconnections.empty());
}

TEST_F(NewsTest, OnlyTheFirstMainNewsIsTheHeaderAndEachTileHasTheTemplateOfItsSize) {
    ASSERT_TRUE(
        news->LoadNewsStats(NewsJson({Entry(9, true, 0, 1), Entry(8, false, 2, 1), Entry(7, true, 1, 1),
                                      Entry(6, false, 0, 0), Entry(5, false, 1, 2)})));
    OpenMenu();
    PanelNews* list = PanelNews::Instance();
    ASSERT_EQ(list->listNews.size(), 4u) << "the header and three tiles; the second main news gets none";
    EXPECT_EQ(list->listNews[0].get(), list->newsHeader.get());
    EXPECT_EQ(list->newsHeader->news().idNews, 9);
    std::vector<std::string> names;
    // The size field chooses the template: news 8 with size 2 becomes NewsTile2, news 6 with size
    // 0 NewsTile0 and news 5 with size 1 NewsTile1, still in the order of the list.
    for (NewsItem* tile : Tiles())
        names.push_back(tile->gameObject()->name() + "#" + std::to_string(tile->news().idNews));
    EXPECT_EQ(names, (std::vector<std::string>{"NewsTile2#8", "NewsTile0#6", "NewsTile1#5"}));
    // The date 2026-03-07 10:00:00 is cut down to day and short month, and the typeNews of 1 that
    // Entry writes is shown as "Fan art".
    EXPECT_EQ(Tiles()[0]->labDate->text(), "07 Mar");
    EXPECT_EQ(Tiles()[0]->labType->text(), "Fan art");
    EXPECT_EQ(Tiles()[0]->labTitle->text(), "News 8");
    // Were the old items kept, a second set-up would bring the list to 8.
    list->Setup();
    EXPECT_EQ(list->listNews.size(), 4u) << "a new set-up replaces the tiles";
}

TEST_F(NewsTest, ATileOpensItsLinkItsFullViewOrNothing) {
    ASSERT_TRUE(
        news->LoadNewsStats(NewsJson({Entry(4, true, 2, 1, R"(,"body":"The [b]whole[/b] story")"),
                                      Entry(8, false, 0, 0, R"(,"externalURL":"https://a.example/8")"),
                                      Entry(7, false, 0, 2, R"(,"externalURL":"https://a.example/7")")})));
    OpenMenu();
    PanelNews* list = PanelNews::Instance();
    list->Show(0.0f);
    Run(0.5);
    // LastOpened keeps its value from one tap to the next. With a known text put in first, finding
    // that text again proves that the tap opened nothing.
    platform::UrlOpener::Open("nothing yet");
    // News 8 does carry an externalURL, but its link type is 0, and the type decides.
    Tiles()[0]->OnClick();  // link None
    EXPECT_EQ(platform::UrlOpener::LastOpened(), "nothing yet");
    EXPECT_FALSE(list->panelNewsOpen->isShowing);
    Tiles()[1]->OnClick();  // External
    EXPECT_EQ(platform::UrlOpener::LastOpened(), "https://a.example/7");

    list->newsHeader->OnClick();  // the main news, Internal
    Run(0.1);
    PanelNewsOpen* view = list->panelNewsOpen.get();
    EXPECT_TRUE(view->isShowing);
    // The table and the community button make way for the full view and return after DoBack.
    EXPECT_FALSE(list->tableNews->gameObject()->activeSelf());
    EXPECT_FALSE(list->buttonCommunity->activeSelf());
    EXPECT_EQ(view->labBody->text(), "The [b]whole[/b] story");
    EXPECT_FALSE(view->labBody->supportEncoding()) << "news bodies are drawn with colour markup off";
    EXPECT_EQ(view->panel->alpha(), 1.0f);
    // The texts are there at once, but the picture may take further frames, so it is waited for.
    ASSERT_TRUE(FramesUntil([&] { return !view->shownPicture().empty(); }));
    EXPECT_EQ(view->shownPicture(), "New4_banner.png") << "the same banner file as the header";
    view->DoBack();
    Run(0.5);
    EXPECT_TRUE(list->tableNews->gameObject()->activeSelf());
    EXPECT_TRUE(list->buttonCommunity->activeSelf());
    EXPECT_FALSE(view->isShowing);
}

TEST_F(NewsTest, APictureIsDownloadedOnceThenReadFromItsFile) {
    LoadAndOpenMenu();
    PanelNews* list = PanelNews::Instance();
    list->Show(0.0f);
    // The header and three tiles, each picture once.
    ASSERT_TRUE(FramesUntil([&] { return AllPicturesShown(); }));
    EXPECT_EQ(news->downloadsStarted(), 4);
    EXPECT_EQ(list->newsHeader->shownPicture(), "New4_banner.png");
    EXPECT_EQ(list->newsHeader->imageNews->spriteName(), NewsItem::kBannerSprite);
    EXPECT_FALSE(list->newsHeader->waiting->activeSelf());
    auto kept = platform::PersistentFiles().Read("Images/New2.png");
    ASSERT_TRUE(kept.Ok());
    // The hex escape ends at P, which is no hex digit, so the literal is the byte 0x89 followed by
    // "PNG", the start of the PNG signature. An error page kept under a picture's name would fail
    // here.
    EXPECT_TRUE(kept.Value().starts_with("\x89PNG"));
    // This replaces the items, so the picture seen afterwards was put on a new item from the kept
    // file and is not left over from the first showing.
    list->Setup();
    list->Show(0.0f);
    Run(0.5);
    EXPECT_EQ(news->downloadsStarted(), 4) << "the kept files are read, not downloaded again";
    EXPECT_EQ(list->newsHeader->shownPicture(), "New4_banner.png");
}

TEST_F(NewsTest, AMissingPictureIsTriedAgainLaterAndLaterUpToTheCap) {
    ASSERT_TRUE(news->LoadNewsStats(NewsJson({Entry(77, false, 0, 0)})));
    OpenMenu();
    PanelNews::Instance()->Show(0.0f);
    std::vector<float> starts;
    // The limit is in real time, because game time does not move while an attempt is open and
    // could never run out.
    const auto deadline = std::chrono::steady_clock::now() + testing_support::kHangGuard;
    while (starts.size() < 9) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        // Game time stands still while an attempt waits for the host.
        Frame(news->downloadsStarted() == news->downloadsEnded() ? 0.25 : 0.0);
        // A started count above the number of recorded times means a new attempt, whose game time
        // is noted once.
        if (news->downloadsStarted() > static_cast<int>(starts.size()))
            starts.push_back(engine::Time::time());
        // Frames of zero length would otherwise spin without a pause; the short real sleep leaves
        // the host time to answer.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Waits of 1, 2, 4, ... seconds between the attempts, up to the cap.
    float wait = NewsItem::kFirstRetrySeconds;
    for (size_t i = 1; i < starts.size(); ++i) {
        SCOPED_TRACE(i);
        const float gap = starts[i] - starts[i - 1];
        // Game time moves in steps of 0.25 s, so a retry can start a little after it is due. The
        // 0.5 s allowed on top covers two steps, while starting early is not accepted at all.
        EXPECT_GE(gap, wait);
        EXPECT_LE(gap, wait + 0.5f);
        // Nine starts give eight gaps. Doubling from 1 s would put the eighth at 128 s, so min
        // stops the expected wait at the cap once doubling goes past it.
        wait = std::min(wait * 2.0f, NewsItem::kMaxRetrySeconds);
    }
    EXPECT_TRUE(Tiles()[0]->waiting->activeSelf());
}

TEST_F(NewsTest, BadInputIsHandledWithoutError) {
    struct Case {
        const char* what;
        // The javascript entry is written with the raw string delimiter x because its text
        // contains a bracket followed by a quote, which would end a plain raw string too early.
        std::string json;
        // The label text expected on the tile: a date that cannot be read gives an empty label and
        // the tile is still built, while a good date shows as usual.
        std::string date;
    } cases[] = {
        {"an empty list", R"({"listNews":[]})", ""},
        {"a date that does not parse", NewsJson({Entry(5, false, 1, 1, "", "yesterday")}), ""},
        {"a javascript link", NewsJson({Entry(5, false, 0, 2, R"x(,"externalURL":"javascript:alert(1)")x")}),
         "07 Mar"},
    };
    // The menu opens once with no news loaded; each case then loads its own list and calls Setup
    // to rebuild the items.
    OpenMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(news->LoadNewsStats(c.json));
        PanelNews* list = PanelNews::Instance();
        list->Setup();
        list->Show(0.0f);
        Run(0.2);
        platform::UrlOpener::Open("before");
        // The empty list has no tiles, so for that case the loop does nothing and only loading,
        // Setup and Show are tried.
        for (NewsItem* tile : Tiles()) {
            EXPECT_EQ(tile->labDate->text(), c.date);
            tile->OnClick();
        }
        EXPECT_EQ(platform::UrlOpener::LastOpened(), "before");
        // Closing and waiting half a second lets the next case start from a closed panel.
        list->OnClose();
        Run(0.5);
    }
    EXPECT_FALSE(news->hasNewNews) << "an empty list gives no badge";
    // The loop ended on a list holding news 5, so the empty list is loaded once more to see lastID
    // fall back to -1.
    ASSERT_TRUE(news->LoadNewsStats(R"({"listNews":[]})"));
    EXPECT_FALSE(news->hasNewNews);
    EXPECT_EQ(news->lastID(), -1);
    // An empty list is a valid answer and returns true; text that is not JSON returns false.
    EXPECT_FALSE(news->LoadNewsStats("not json"));

    // A picture name that would leave the picture folder builds no file and downloads nothing.
    for (const char* name : {"../New1.png", "..", "a/New1.png", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(NewsManager::PictureFile(name));
        const int before = news->downloadsStarted();
        // The routine is started directly, without a tile, so the refusal has to come from the
        // manager itself.
        news->StartRoutine(news->DownloadImage(name));
        Run(0.2);
        EXPECT_EQ(news->downloadsStarted(), before);
    }
    for (const char* url : {"https://a.example/x", "http://a.example"})
        EXPECT_TRUE(NewsManager::IsWebLink(url)) << url;
    for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "", "fb://page"})
        EXPECT_FALSE(NewsManager::IsWebLink(url)) << url;
    EXPECT_TRUE(disconnections.empty());
}

// A fixture of its own because drawing is switched per fixture through Draws, and the comparison
// needs a drawn screen.
class NewsGoldenImageTest : public NewsTest {
  protected:
    bool Draws() const override { return true; }
};

TEST_F(NewsGoldenImageTest, TheNewsListMatchesTheCommittedImage) {
    LoadAndOpenMenu();
    PanelNews* list = PanelNews::Instance();
    list->Show(0.0f);
    ASSERT_TRUE(FramesUntil([&] { return AllPicturesShown(); }));
    // A further second lets movements settle, so the compared frame does not depend on when the
    // last picture came in.
    Run(1.0);
    testing_support::ExpectScreenMatchesGolden(
        *engine, 540, 960, std::string(KICKVALE_TEST_DIR) + "/social/golden/news_list.png");
}

}  // namespace
