/*
 * Turns the loaded news into one popup list and marks them as read when it opens. Setup rebuilds
 * listNews, while Show styles and lays out whatever is in it, so Setup has to run first when the
 * news have changed. OpenNews hands over to panelNewsOpen with the table switched off, and Setup
 * and Show both close that view again. The news come from the manager held by GameManager; without
 * one the list is empty.
 */
#include "social/PanelNews.h"

#include "core/GameManager.h"
#include "core/PersistentDataObject.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "menu/MenuDirector.h"
#include "platform/Preferences.h"
#include "platform/UrlOpener.h"
#include "social/NewsItem.h"
#include "social/PanelCommunity.h"
#include "social/PanelNewsOpen.h"
#include "social/SocialMenu.h"
#include "ui/AndroidBack.h"

namespace {
engine::Ref<PanelNews> instance;
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });

NewsManager* Manager() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->newsManager.get() : nullptr;
}
}  // namespace

PanelNews* PanelNews::Instance() {
    if (instance) return instance.get();
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &PanelNews::BuildTemplate);
    return CreateOnFirstUse(instance, kTemplatePath, MenuDirector::PopupParent());
}

void PanelNews::Awake() {
    if (!instance) instance = this;
}

// The header is part of the layout and is reused, so it is hidden rather than destroyed, while the
// tiles are made anew on each call. News A, main M, B and main N give the header with M, then A
// and B.
void PanelNews::Setup() {
    for (const engine::Ref<NewsItem>& item : listNews) {
        if (item && item != newsHeader) engine::GameObject::Destroy(item->gameObject());
    }
    listNews.clear();
    if (NewsItem* header = newsHeader.get()) header->gameObject()->SetActive(false);
    NewsManager* manager = Manager();
    engine::UITable* table = tableNews.get();
    if (manager && table) {
        bool headerSet = false;
        for (const NewsManager::News& news : manager->listNews) {
            if (news.isMainNews) {
                // Only the first main news is shown, as the header.
                if (headerSet || !newsHeader) continue;
                headerSet = true;
                newsHeader->Setup(news);
                listNews.insert(listNews.begin(), newsHeader);
                continue;
            }
            NewsItem* tile = NewsItem::CreateTile(table->gameObject(), news.size);
            tile->Setup(news);
            listNews.push_back(tile);
        }
    }
    if (PanelNewsOpen* view = panelNewsOpen.get()) view->Hide(true, 0.0f);
}

void PanelNews::Show(float delay) {
    PanelTransitions::Show(delay);
    PersistentDataObject::Stage(PersistentDataObject::STRING_PARAMS::commonScreen, "partidas_news");
    if (AndroidBack* back = AndroidBack::Instance()) {
        // Removed before it is added, so that showing a popup already open leaves one back action,
        // not two.
        back->RemoveAction(this, &PanelNews::OnClose);
        back->AddAction(this, &PanelNews::OnClose);
    }
    if (buttonCommunity) buttonCommunity->SetActive(true);
    // The table first: a tile's picture download runs on the tile.
    if (engine::UITable* table = tableNews.get()) table->gameObject()->SetActive(true);
    for (const engine::Ref<NewsItem>& item : listNews) {
        if (item) item->SetDesign();
    }
    if (engine::UITable* table = tableNews.get()) table->Reposition();
    StartRoutine(RepositionDelay());
    if (PanelNewsOpen* view = panelNewsOpen.get()) view->Hide(true, 0.0f);

    // The id stored is that of the front entry, even if it is a main news that got no place. An
    // empty list leaves the stored id and hasNewNews as they were.
    if (NewsManager* manager = Manager(); manager && !manager->listNews.empty()) {
        platform::Preferences& prefs = platform::Preferences::Current();
        prefs.SetInt(NewsManager::kKeyLastIdNews, manager->listNews.front().idNews);
        prefs.Save();
        manager->hasNewNews = false;
    }
    if (SocialMenu().hideNewsBadge) SocialMenu().hideNewsBadge();
}

engine::Routine PanelNews::RepositionDelay() {
    co_await engine::WaitForSeconds(kRepositionDelay);
    if (engine::UIScrollView* scroll = scrollNews.get()) scroll->ResetPosition();
}

void PanelNews::OnClose() {
    if (AndroidBack* back = AndroidBack::Instance()) back->RemoveAction(this, &PanelNews::OnClose);
    Hide();
}

void PanelNews::OpenCommunity() {
    PanelCommunity::ShowCommunity(true);
}

void PanelNews::OpenFacebook() {
    const engine::Settings& settings = engine::Settings::Global();
    OpenSocialApp(settings.GetString("facebookAppUrl"), settings.GetString("facebookPageUrl"));
}

void PanelNews::OpenTwitter() {
    const engine::Settings& settings = engine::Settings::Global();
    OpenSocialApp(settings.GetString("twitterAppUrl"), settings.GetString("twitterPageUrl"));
}

void PanelNews::OpenSocialApp(const std::string& app, const std::string& web) {
    // A device without the app stays in the game: the page then opens in the browser.
    const float noted = engine::Time::realtimeSinceStartup();
    // The time is taken around this call: 0.2 s is within kAppOpenSeconds and opens the page too,
    // while 3 s counts as time spent in the app. An empty app link goes straight to the page.
    if (!app.empty()) platform::UrlOpener::Open(app);
    if (engine::Time::realtimeSinceStartup() - noted <= kAppOpenSeconds && !web.empty())
        platform::UrlOpener::Open(web);
}

void PanelNews::OpenNews(const NewsManager::News& news) {
    // Switched off, not cleared: listNews and the tiles stay for DoBack, which turns the table on
    // again.
    if (engine::UITable* table = tableNews.get()) table->gameObject()->SetActive(false);
    if (PanelNewsOpen* view = panelNewsOpen.get()) view->Setup(news);
}
