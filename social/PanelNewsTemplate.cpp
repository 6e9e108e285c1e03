// The layout of the news popup ("UI/PanelNews") on the menu's 720 x 1280 virtual screen: a window with its
// title and close button, the scrolled table of the header and the tiles, the community and social-page
// buttons along the bottom, and the full-news view that takes the table's place.
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UIWidget.h"
#include "social/NewsItem.h"
#include "social/PanelNews.h"
#include "social/PanelNewsOpen.h"
#include "ui/MenuWidgets.h"
#include "ui/UIDragScrollViewMOD.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using W = MenuWidgets;
using Style = TextTypes::TEXT_TYPES;

// The window is centred, so its edges lie at x -340 and 340, y -570 and 570. The list, 840 tall
// and centred at y 30, takes -390 to 450, between the title and the button row.
constexpr int kWidth = 680;
constexpr int kHeight = 1140;
constexpr int kListHeight = 840;

// A clipped, vertically dragged area whose table starts at its top.
engine::UIScrollView* ScrollArea(GameObject* parent, const std::string& name, Vector3 at, int height,
                                 int depth, engine::UITable*& table) {
    engine::UIPanel* clip = W::Panel(parent, name, depth);
    clip->clipping(engine::UIPanel::Clipping::SoftClip);
    clip->baseClipRegion({0.0f, 0.0f, 650.0f, static_cast<float>(height)});
    clip->clipSoftness({0.0f, 12.0f});
    GameObject* go = clip->gameObject();
    go->SetLocalPosition(at);
    auto* scroll = go->AddComponent<engine::UIScrollView>();
    scroll->movement = engine::UIScrollView::Movement::Vertical;
    // An area as large as the clip, with a collider, takes drags that start where no row lies,
    // such as below a short list.
    GameObject* area = GameObject::Create("DragArea", go);
    auto* widget = area->AddComponent<engine::UIWidget>();
    widget->SetDimensions(650, height);
    widget->depth(0);
    area->AddComponent<engine::UIBoxCollider>();
    area->AddComponent<UIDragScrollViewMOD>();
    GameObject* tableGo = GameObject::Create("Table", go);
    // The table hangs from its top pivot, 10 units under the upper edge: a height of 840 gives y
    // 840 / 2 - 10 = 410. Rows follow downwards in one column with a vertical padding of 8.
    tableGo->SetLocalPosition({0.0f, static_cast<float>(height) / 2.0f - 10.0f, 0.0f});
    table = tableGo->AddComponent<engine::UITable>();
    table->columns = 1;
    table->pivot = engine::UIPivot::Top;
    table->cellAlignment = engine::UIPivot::Top;
    table->padding = {0.0f, 8.0f};
    return scroll;
}

UISpriteMOD* TextButton(GameObject* parent, const std::string& name, const char* sprite,
                        const std::string& key, Vector3 at, int width) {
    UISpriteMOD* button = W::Sprite(parent, name, sprite, at, width, 84, 6, true, W::kPanelsAtlas);
    W::Label(button->gameObject(), "Label", {0.0f, 2.0f, 0.0f}, width - 16, 56, 28, 7, key,
             Style::ButtonGreen);
    return button;
}

}  // namespace

void PanelNews::BuildTemplate(GameObject& root) {
    auto* popup = root.AddComponent<PanelNews>();
    // Panel depths rise with nesting: 55 for the popup, 56 for the list's clip, 58 for the full
    // view and 59 for that view's clip, so the view lies over the list and its rows.
    auto* uiPanel = root.AddComponent<engine::UIPanel>();
    uiPanel->depth(55);
    popup->panel = uiPanel;
    popup->type = TypeTransitions::Fade;
    W::Blocker(&root, 0.6f, 0);
    W::Sprite(&root, "Window", "Spr_MessageBack", {0, 0, 0}, kWidth, kHeight, 1, true, W::kPanelsAtlas);
    W::Label(&root, "LabTitle", {0.0f, 520.0f, 0.0f}, 500, 60, 44, 3, "NewsTitle", Style::Header1);
    UISpriteMOD* close = W::Sprite(&root, "ButtonClose", "Spr_ButtonClose", {300.0f, 530.0f, 0.0f}, 76, 76, 8,
                                   false, W::kPanelsAtlas);
    W::Button(close, "Close")->onClick.Add(popup, &PanelNews::OnClose);

    engine::UITable* table = nullptr;
    popup->scrollNews = ScrollArea(&root, "ScrollNews", {0.0f, 30.0f, 0.0f}, kListHeight, 56, table);
    popup->tableNews = table;
    popup->newsHeader = NewsItem::CreateHeader(table->gameObject());

    GameObject* buttons = GameObject::Create("Buttons", &root);
    buttons->SetLocalPosition({0.0f, -490.0f, 0.0f});
    // The three buttons share the row with gaps of 20: 280 wide at -170 spans -310 to -30, 180 at
    // 80 spans -10 to 170, and 130 at 255 spans 190 to 320, inside the window's edge at 340.
    UISpriteMOD* community = TextButton(buttons, "ButtonCommunity", "Spr_ButtonYellow", "NewsCommunity",
                                        {-170.0f, 0.0f, 0.0f}, 280);
    W::Button(community)->onClick.Add(popup, &PanelNews::OpenCommunity);
    popup->buttonCommunity = community->gameObject();
    UISpriteMOD* facebook =
        TextButton(buttons, "ButtonFacebook", "Spr_ButtonBlue", "NewsFacebook", {80.0f, 0.0f, 0.0f}, 180);
    W::Button(facebook)->onClick.Add(popup, &PanelNews::OpenFacebook);
    UISpriteMOD* twitter =
        TextButton(buttons, "ButtonTwitter", "Spr_ButtonBlue", "NewsTwitter", {255.0f, 0.0f, 0.0f}, 130);
    W::Button(twitter)->onClick.Add(popup, &PanelNews::OpenTwitter);

    // The full view of one news, over the list.
    engine::UIPanel* viewPanel = W::Panel(&root, "PanelNewsOpen", 58);
    GameObject* viewGo = viewPanel->gameObject();
    auto* view = viewGo->AddComponent<PanelNewsOpen>();
    view->panel = viewPanel;
    // The view has no transition of its own: PanelNewsOpen::Setup hides and reveals it through the
    // alpha of the panel set above.
    view->type = TypeTransitions::None;
    popup->panelNewsOpen = view;
    engine::UITable* viewTable = nullptr;
    view->scrollNews = ScrollArea(viewGo, "ScrollNewsOpen", {0.0f, 30.0f, 0.0f}, kListHeight, 59, viewTable);
    view->tableNews = viewTable;
    GameObject* banner = GameObject::Create("Banner", viewTable->gameObject());
    // The row has its own size of 620 x 280, apart from its picture and waiting text, so Setup can
    // switch the picture off while the row keeps its place in the table.
    banner->AddComponent<engine::UIWidget>()->SetDimensions(620, 280);
    view->imageNews =
        W::Sprite(banner, "ImageNews", "NewsBanner", {0, 0, 0}, 610, 270, 3, false, NewsItem::kPictureAtlas);
    view->waiting = W::Label(banner, "Waiting", {0, 0, 0}, 300, 40, 26, 4, "NewsLoading")->gameObject();
    auto textRow = [&](const char* name, int height, int size, Style style) {
        UILabelMOD* label =
            W::Label(viewTable->gameObject(), name, {0, 0, 0}, 600, height, size, 4, {}, style);
        // The texts come from the news data: with encoding off, bracketed codes in them are shown
        // as they stand and not taken as formatting.
        label->supportEncoding(false);
        return label;
    };
    view->labType = textRow("LabType", 32, 22, Style::BodyText);
    view->labDate = textRow("LabDate", 30, 20, Style::BodyText);
    view->labTitle = textRow("LabTitle", 56, 34, Style::Header2);
    view->labBody = textRow("LabBody", 420, 24, Style::BodyText);
    // A long body makes its row taller than 420, so the table has to be laid out again once the
    // text is in, as PanelNewsOpen does.
    view->labBody->overflowMethod(engine::UILabel::Overflow::ResizeHeight);
    UISpriteMOD* back =
        TextButton(viewGo, "ButtonBack", "Spr_ButtonGreen", "NewsBack", {-230.0f, 525.0f, 0.0f}, 170);
    W::Button(back)->onClick.Add(view, &PanelNewsOpen::DoBack);
    // The view is switched off by itself as well as with the root, so activating the popup brings
    // up the list alone until OpenNews.
    viewGo->SetActive(false);
    root.SetActive(false);
}
