/*
 * Shows one news in full in place of the list: Setup copies it, fills the texts, asks for the
 * banner and reveals the view after two short waits. DoBack brings back what opening switched off
 * in PanelNews, the community button and the table hidden by OpenNews.
 */
#include "social/PanelNewsOpen.h"

#include "core/CorvathUtils.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "social/NewsItem.h"
#include "social/PanelNews.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

void PanelNewsOpen::Setup(const NewsManager::News& news) {
    newsData = news;
    shownPicture_.clear();
    if (imageNews) imageNews->gameObject()->SetActive(false);
    SetDesign();
    Show(0.0f);
    // Hidden until its table is laid out.
    if (panel) panel->alpha(0.0f);
    SetDesignImage();
    if (PanelNews* list = PanelNews::Instance(); list && list->buttonCommunity)
        list->buttonCommunity->SetActive(false);
    StartRoutine(ResetPositions());
}

void PanelNewsOpen::SetDesign() {
    if (labType)
        labType->text(CorvathUtils::GetTextFromSmartLoc("NewsType" + std::to_string(newsData.typeNews)));
    if (labDate) labDate->text(NewsManager::ShortDate(newsData.date));
    if (labTitle) labTitle->text(newsData.title);
    if (labBody) labBody->text(newsData.body);
}

void PanelNewsOpen::SetDesignImage() {
    // The banner, whether or not the news is the main one.
    const std::string file = NewsManager::PictureName(newsData.idNews, true);
    // One download runs at a time. When it ends, the callback asks again from newsData, so if news
    // 8 was opened while the banner of 7 was loading, the banner of 8 is looked up then.
    if (NewsItem::ShowPicture(imageNews.get(), waiting.get(), file, shownPicture_) || downloading_) return;
    downloading_ = true;
    engine::Ref<PanelNewsOpen> self(this);
    StartRoutine(NewsItem::WaitDownloadImage(engine::Ref<engine::Component>(this), file, [self] {
        if (!self) return;
        self->downloading_ = false;
        self->SetDesignImage();
    }));
}

// The table comes before the scroll, whose start depends on where the rows end up. The view turns
// opaque after a further 0.01 s, so the rows are not seen shifting.
engine::Routine PanelNewsOpen::ResetPositions() {
    co_await engine::WaitForSeconds(kLayoutDelay);
    if (engine::UITable* table = tableNews.get()) table->Reposition();
    if (engine::UIScrollView* scroll = scrollNews.get()) scroll->ResetPosition();
    co_await engine::WaitForSeconds(kLayoutDelay);
    if (panel) panel->alpha(1.0f);
}

void PanelNewsOpen::DoBack() {
    if (PanelNews* list = PanelNews::Instance()) {
        if (list->buttonCommunity) list->buttonCommunity->SetActive(true);
        if (list->tableNews) list->tableNews->gameObject()->SetActive(true);
    }
    Hide();
}
