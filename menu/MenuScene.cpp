/*
 * Builds the whole menu scene in code: the UI root, two camera objects, the paged screens, the top
 * and tab bars, the popups and the director that holds them. RegisterMenuScene hands BuildMenu to
 * the scene manager, which runs it when the scene is loaded. The builders pass results on through
 * the fields of PanelMenu, so the pages and the tab bar have to exist before the league hooks and
 * the fly-in targets are wired. Pages, tabs and separators are placed by index around the middle
 * one, the match page.
 */
#include "menu/MenuScene.h"

#include <array>
#include <string>

#include "core/CorvathUtils.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/PanelTransitions.h"
#include "devtools/DeveloperTools.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "leagues/PanelChangeLeaguePositions.h"
#include "leagues/PanelRanking.h"
#include "match/ButtonExpression.h"
#include "menu/BottomButtons.h"
#include "menu/ButtonMainBottom.h"
#include "menu/MainPlayerInfo.h"
#include "menu/MenuDirector.h"
#include "menu/MenuTutorialLinks.h"
#include "menu/PanelMatch.h"
#include "menu/PanelMenu.h"
#include "menu/PanelScreens.h"
#include "menu/TopInfo.h"
#include "pitch/FXBarFull.h"
#include "pitch/SoundButtonTap.h"
#include "pitch/TeamColorsSetter.h"
#include "rewards/ContainerAlignment.h"
#include "rewards/ContainerDeck.h"
#include "rewards/ContainerEmoji.h"
#include "rewards/GoalChest.h"
#include "rewards/PanelDeck.h"
#include "rewards/PanelInfoChest.h"
#include "rewards/PanelPlayerLevel.h"
#include "rewards/PanelShowResources.h"
#include "shop/PanelPopup.h"
#include "shop/PanelPopupDailyOffer.h"
#include "shop/PanelPopupOffer.h"
#include "shop/PanelPopupOfferMultiple.h"
#include "shop/PanelShop.h"
#include "social/PanelEvents.h"
#include "social/PanelSocial.h"
#include "social/PanelSocialClub.h"
#include "social/PanelSocialFriends.h"
#include "tutorial/TutorialMenuDirector.h"
#include "ui/BubbleCaster.h"
#include "ui/BubbleInfoDirector.h"
#include "ui/ButtonSelectOptionTeam.h"
#include "ui/MenuTemplates.h"
#include "ui/MenuWidgets.h"
#include "ui/PanelFade.h"
#include "ui/PanelInfoText.h"
#include "ui/SpriteAnimationMod.h"
#include "ui/UICenterOnChildMOD.h"
#include "ui/UIDragScrollViewMOD.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using engine::Color;
using engine::GameObject;
using Screen = Structs::MainScreens;
using W = MenuWidgets;
using Style = TextTypes::TEXT_TYPES;

// The virtual screen: a phone held upright, as every screen of the menu is laid out.
constexpr int kVirtualWidth = 720;
constexpr int kVirtualHeight = 1280;
constexpr int kTopBarHeight = 104;
constexpr int kBottomBarHeight = 148;
// Five tabs of 144 fill the virtual width of 720 exactly; a change here has to keep that product.
constexpr int kTabWidth = 144;
// The pages sit one virtual screen apart; the paged area lies between the two bars.
constexpr float kPageStep = 720.0f;
constexpr float kPagesCentreY = 20.0f;
// Leaves 15 units free on each side of a page 720 wide.
constexpr int kPageCardWidth = 690;
// Centred on y 20, the card reaches from -480 to 520. That fits between the bars, which leave -492
// to 536 free on a screen 1280 high.
constexpr int kPageCardHeight = 1000;
// A selected tab pushes the separators beside it outwards by this much.
constexpr int kLineShift = 10;
// Depths of the menu's panels.
constexpr int kMenuDepth = 1;
constexpr int kScreensDepth = 2;
constexpr int kBarsDepth = 3;
// Popups take their depth from this one: 37 for the league rise, 39 for the offers, 40 for the
// chest info, 42 for the flying resources and 44 for the video popup. Moving it moves them all,
// and they have to stay above the pages and below the fade.
constexpr int kWaitDepth = 45;
constexpr int kFadeDepth = 50;
constexpr int kNoticeDepth = 60;

const Color kTitleColor = Color::FromBytes(255, 214, 90);

// One tab of the bar: the screen it opens, its object's name, the prefix of its icon frames and
// the localization key of its caption. The prefix is completed with a number, as in "IconShop_0".
struct TabSpec {
    Screen screen;
    const char* object;
    const char* icon;
    const char* key;
};

// Shop, deck, match, social, events: the order of the pages and of the tabs.
const std::array<TabSpec, 5> kTabs = {{{Screen::tienda, "ButtonShop", "IconShop_", "MenuShop"},
                                       {Screen::cartas, "ButtonDeck", "IconDeck_", "MenuDeck"},
                                       {Screen::partidas, "ButtonMatch", "IconMatch_", "MenuMatch"},
                                       {Screen::chat, "ButtonSocial", "IconSocial_", "MenuSocial"},
                                       {Screen::eventos, "ButtonEvents", "IconEvents_", "MenuEvents"}}};

// Index 2 sits in the middle: index 0 gives -288, 2 gives 0 and 4 gives 288.
float TabX(int index) {
    return static_cast<float>((index - 2) * kTabWidth);
}

// A page of the paged scroll: its card (which takes the drags that page the screens), title and emblem.
GameObject* Page(GameObject* grid, const char* name, int index, const char* key, const char* icon) {
    GameObject* page = GameObject::Create(name, grid);
    // The match page, index 2, is at 0, so it is the one in view before any scrolling; the shop
    // lies at -1440 and the events at 1440.
    page->SetLocalPosition({(index - 2) * kPageStep, 0.0f, 0.0f});
    UISpriteMOD* card =
        W::Sprite(page, "Card", "PageCard", {0, 0, 0}, kPageCardWidth, kPageCardHeight, 1, true);
    card->gameObject()->AddComponent<engine::UIBoxCollider>();
    card->gameObject()->AddComponent<engine::UIDragScrollView>();
    W::Label(page, "Title", {0.0f, 430.0f, 0.0f}, 620, 90, 60, 3, key, Style::Header1)->color(kTitleColor);
    UISpriteMOD* emblem = W::Sprite(page, "Emblem", "PageIcon", {0.0f, 50.0f, 0.0f}, 290, 290, 2);
    // A child of the emblem, so hiding the emblem on pages with content of their own hides the
    // glyph as well. The name joins the tab's prefix with "2", for example "IconDeck_2".
    UISpriteMOD* glyph =
        W::Sprite(emblem->gameObject(), "Glyph", std::string(icon) + "2", {0, 0, 0}, 200, 200, 3);
    glyph->alpha(0.9f);
    return page;
}

// A section tab of the deck page with its content panel under the deck's own scroll.
ButtonSelectOptionTeam* DeckTab(GameObject* page, GameObject* scroll, const char* name, int index,
                                Structs::ButtonSelectDeck type, const char* key, bool isDeck) {
    // Gives -214, 0 and 214. With tabs 200 wide that leaves gaps of 14.
    const float x = static_cast<float>((index - 1) * 214);
    UISpriteMOD* on = W::Sprite(page, name, "TabDeckOn", {x, 306.0f, 0.0f}, 200, 86, 4, true);
    W::Button(on, "Basic");
    // The deselected look has the same size and lies one depth above the selected one, so it
    // covers it while active. The caption at depth 6 stays above both.
    UISpriteMOD* off = W::Sprite(on->gameObject(), "TabDeselect", "TabDeckOff", {0, 0, 0}, 200, 86, 5, true);
    W::Label(on->gameObject(), "Label", {0.0f, 2.0f, 0.0f}, 186, 66, 32, 6, key, Style::ButtonGreen);
    auto* tab = on->gameObject()->AddComponent<ButtonSelectOptionTeam>();
    tab->typeButton = type;
    tab->tabDeselect = off->gameObject();
    tab->isDeck = isDeck;
    // Hangs under the scroll and not under the tab, so the content moves with the scroll while the
    // tab stays in place. Its name comes from the tab's, as in "TabCardsContent".
    engine::UIPanel* content = W::Panel(scroll, std::string(name) + "Content", kScreensDepth);
    W::Label(content->gameObject(), "Label", {0.0f, 0.0f, 0.0f}, 590, 80, 36, 3, key);
    tab->container = content;
    return tab;
}

// The deck page: three section tabs over the deck's own vertical scroll, whose area passes sideways drags
// on to the pages.
void BuildDeckPage(GameObject* page, PanelDeck* deck) {
    using Type = Structs::ButtonSelectDeck;
    engine::UIPanel* scrollPanel = W::Panel(page, "ScrollDeck", kScreensDepth);
    // Clipped to the scroll's area, whose top the deck's content starts at.
    scrollPanel->clipping(engine::UIPanel::Clipping::SoftClip);
    // The width is 690 - 28 = 662, the same as the drag area below, so what can be seen and what
    // can be dragged agree.
    scrollPanel->baseClipRegion({0.0f, 0.0f, static_cast<float>(kPageCardWidth - 28), 750.0f});
    // Soft at the top and bottom edges only, the directions in which the deck scrolls.
    scrollPanel->clipSoftness({0.0f, 16.0f});
    GameObject* scrollGo = scrollPanel->gameObject();
    // Centred at -120 with a height of 750, the area reaches from -495 to 255. The tabs at 306 end
    // at 263, so the two do not touch.
    scrollGo->SetLocalPosition({0.0f, -120.0f, 0.0f});
    auto* scroll = scrollGo->AddComponent<engine::UIScrollView>();
    scroll->movement = engine::UIScrollView::Movement::Vertical;
    GameObject* areaGo = GameObject::Create("DeckScrollArea", scrollGo);
    auto* areaWidget = areaGo->AddComponent<engine::UIWidget>();
    areaWidget->SetDimensions(kPageCardWidth - 28, 750);
    areaWidget->depth(2);
    auto* area = areaGo->AddComponent<engine::UIBoxCollider>();
    areaGo->AddComponent<UIDragScrollViewMOD>();
    // Only this tab is marked as the deck's own, by the last argument.
    ButtonSelectOptionTeam* cards =
        DeckTab(page, scrollGo, "TabCards", 0, Type::cartas_mazo, "DeckTabCards", true);
    ButtonSelectOptionTeam* crest =
        DeckTab(page, scrollGo, "TabCrest", 1, Type::cartas_escudo, "DeckTabCrest", false);
    ButtonSelectOptionTeam* kit =
        DeckTab(page, scrollGo, "TabKit", 2, Type::cartas_equipacion, "DeckTabKit", false);
    // The tabs are stored in the deck before the content builders below receive it.
    deck->buttonSelectDeck = cards;
    deck->buttonSelectCrest = crest;
    deck->buttonSelectKit = kit;
    // The cards' tab shows the deck's cards in place of its caption.
    if (GameObject* caption = cards->container->gameObject()->FindChild("Label")) caption->SetActive(false);
    ContainerDeck::BuildInto(cards->container->gameObject(), deck);
    // The crest tab shows the deck's emojis and kits; the kit tab chooses its formation.
    for (ButtonSelectOptionTeam* tab : {crest, kit}) {
        // The captions are only switched off, and a tab without one is accepted.
        if (GameObject* caption = tab->container->gameObject()->FindChild("Label")) caption->SetActive(false);
    }
    ContainerEmoji::BuildInto(crest->container->gameObject(), deck);
    ContainerAlignment::BuildInto(kit->container->gameObject(), deck);
    // The callback belongs to the class and not to one container, so it finds the director at each
    // call and drops the notice when no menu is up. It takes a localization key and shows the
    // looked-up text.
    ContainerEmoji::showNotice = [](const std::string& key) {
        if (MenuDirector* director = MenuDirector::Instance(); director && director->panelInfoText)
            director->panelInfoText->ShowText(CorvathUtils::GetTextFromSmartLoc(key));
    };
    // Takes what was assigned just above, so it has to follow that assignment; placed earlier it
    // would pick up the previous value.
    ButtonExpression::showNotice = ContainerEmoji::showNotice;
    deck->colliderScroll = area;
    deck->scrollDeck = scroll;
}

// Makes the horizontal pager with its five pages and stores each page's panel in PanelScreens. The
// page indexes have to match the order of kTabs, since both count from the shop at 0 to the events
// at 4.
void BuildScreens(GameObject* menuGo, PanelMenu* menu) {
    engine::UIPanel* view = W::Panel(menuGo, "PanelScreens", kScreensDepth);
    view->clipping(engine::UIPanel::Clipping::SoftClip);
    // Clipped across only: the bars drawn over the pages hide what reaches above or below them.
    view->baseClipRegion({0.0f, kPagesCentreY, static_cast<float>(kVirtualWidth), 4000.0f});
    view->clipSoftness({2.0f, 0.0f});
    GameObject* viewGo = view->gameObject();
    auto* scroll = viewGo->AddComponent<engine::UIScrollView>();
    scroll->movement = engine::UIScrollView::Movement::Horizontal;
    auto* screens = viewGo->AddComponent<PanelScreens>();
    GameObject* grid = GameObject::Create("Grid", viewGo);
    grid->SetLocalPosition({0.0f, kPagesCentreY, 0.0f});
    auto* centre = grid->AddComponent<UICenterOnChildMOD>();
    centre->nextPageThreshold = 40.0f;
    screens->centerChild = centre;

    GameObject* shop = Page(grid, PanelScreens::kShopPage, 0, "MenuShop", "IconShop_");
    // The lookup is used without a test because Page has just made the child. The shop keeps its
    // title and replaces the emblem with its own content.
    shop->FindChild("Emblem")->SetActive(false);
    screens->panelShop = PanelShop::Build(shop, kScreensDepth + 1);
    GameObject* deckPage = Page(grid, PanelScreens::kDeckPage, 1, "MenuDeck", "IconDeck_");
    deckPage->FindChild("Emblem")->SetActive(false);
    // Added before BuildDeckPage, which fills this component's fields while it builds.
    auto* deck = deckPage->AddComponent<PanelDeck>();
    BuildDeckPage(deckPage, deck);
    screens->panelDeck = deck;
    GameObject* match = Page(grid, PanelScreens::kMatchPage, 2, "MenuMatch", "IconMatch_");
    // The match page covers the whole card with its own content, so neither the title nor the
    // emblem is shown.
    match->FindChild("Title")->SetActive(false);
    match->FindChild("Emblem")->SetActive(false);
    auto* panelMatch = match->AddComponent<PanelMatch>();
    PanelMatch::BuildPage(match, panelMatch);
    panelMatch->iconChangePositionLeagueUp =
        W::Sprite(match, "ArrowLeagueUp", "ArrowLeagueUp", {200.0f, 430.0f, 0.0f}, 42, 42, 4)->gameObject();
    panelMatch->iconChangePositionLeagueDown =
        W::Sprite(match, "ArrowLeagueDown", "ArrowLeagueDown", {200.0f, 430.0f, 0.0f}, 42, 42, 4)
            ->gameObject();
    // Both arrows are drawn on the same spot, so at most one may be active at a time. They start
    // hidden.
    panelMatch->iconChangePositionLeagueUp->SetActive(false);
    panelMatch->iconChangePositionLeagueDown->SetActive(false);
    screens->panelMatch = panelMatch;
    GameObject* social = Page(grid, PanelScreens::kSocialPage, 3, "MenuSocial", "IconSocial_");
    auto* panelSocial = social->AddComponent<PanelSocial>();
    panelSocial->panelSocialFriends = PanelSocialFriends::Build(social, kScreensDepth + 2);
    panelSocial->panelSocialClub = PanelSocialClub::Build(social, kScreensDepth + 2);
    // Gets depth 22, above the friends and club panels at 4 and below the popups, which start at
    // 37.
    PanelSocial::BuildClubPanels(social, panelSocial, kScreensDepth + 20);
    // Shows the string as it is given, without the localization lookup that the deck's notice
    // makes.
    PanelSocialClub::hooks.notice = [](const std::string& key) {
        if (MenuDirector* director = MenuDirector::Instance(); director && director->panelInfoText)
            director->panelInfoText->ShowText(key);
    };
    PanelSocialClub::hooks.showCoins = [](int32_t coins, engine::Vector3 from) {
        MenuDirector* director = MenuDirector::Instance();
        if (PanelShowResources* show = director ? director->panelShowResources.get() : nullptr)
            show->ShowResources(0, PanelShowResources::Kind::Coins, coins, from, true);
    };
    // Goes through the popup's own instance and does nothing while there is none.
    PanelSocialClub::hooks.levelUp = [] {
        if (PanelPlayerLevel* popup = PanelPlayerLevel::Instance()) popup->Setup();
    };
    screens->panelSocial = panelSocial;
    GameObject* events = Page(grid, PanelScreens::kEventsPage, 4, "MenuEvents", "IconEvents_");
    screens->panelEvents = PanelEvents::Build(events);
    // WireLeagueScreens and AimFlyIn reach the match tab through this field, so they have to run
    // after this function.
    menu->panelScreens = screens;
}

// The currency bar along the top with the settings and news buttons.
TopInfo* BuildTopBar(GameObject* menuGo, PanelMenu* menu) {
    engine::UIPanel* panel = W::Panel(menuGo, "TopInfo", kBarsDepth);
    GameObject* bar = panel->gameObject();
    UISpriteMOD* back = W::Sprite(bar, "Back", "TopBar", {0, 0, 0}, kVirtualWidth, kTopBarHeight, 0, true);
    // Stretches from the left edge to the right and from 104 below the top edge up to it, so the
    // bar stays at the top when the screen is not exactly 1280 high.
    back->SetAnchor(nullptr, 0.0f, 0, 1.0f, -kTopBarHeight, 1.0f, 0, 1.0f, 0);
    // The contents hang under the anchored sprite and not the panel, so they move with the bar
    // when it is anchored elsewhere.
    GameObject* row = back->gameObject();
    auto* info = bar->AddComponent<TopInfo>();
    const std::pair<const char*, const char*> counters[] = {{"Coin", "InfoCoins"}, {"Gem", "InfoGems"}};
    for (int i = 0; i < 2; ++i) {
        // The coin counter stands at -253 and the gem counter at -33.
        const float x = -253.0f + 220.0f * static_cast<float>(i);
        // The counter's container punches on every change; its back is the button to the shop section.
        GameObject* container = GameObject::Create(std::string("Container") + counters[i].first, row);
        container->SetLocalPosition({x, 0.0f, 0.0f});
        UISpriteMOD* counter = W::Sprite(container, std::string("Counter") + counters[i].first, "CounterBack",
                                         {53.0f, 0.0f, 0.0f}, 174, 58, 1, true);
        // The first counter is the coins and opens the gold section, the second the gems. The same
        // test on the index picks the fields below, so a third counter would need more than a new
        // table entry.
        W::Button(counter)->onClick.Add(info, i == 0 ? &TopInfo::OnClickGold : &TopInfo::OnClickGems);
        UISpriteMOD* icon = W::Sprite(container, counters[i].first, counters[i].first, {-27.0f, 0.0f, 0.0f},
                                      64, 64, 3, false, W::kCommonAtlas);
        // The icon has a collider of its own for its info bubble, apart from the button on the
        // counter's back.
        icon->gameObject()->AddComponent<engine::UIBoxCollider>();
        icon->gameObject()->AddComponent<BubbleCaster>()->translateId = counters[i].second;
        UILabelMOD* label = W::Label(container, std::string("Lab") + counters[i].first, {67.0f, 0.0f, 0.0f},
                                     134, 54, 34, 2, {}, Style::TopBar);
        // A placeholder until MenuDirector::Setup updates the currencies.
        label->text("0");
        (i == 0 ? info->labCoins : info->labGems) = label;
        (i == 0 ? info->coinIcon : info->gemIcon) = icon->gameObject();
        (i == 0 ? info->containerCoins : info->containerGems) = container;
    }
    UISpriteMOD* news = W::Sprite(row, "ButtonNews", "ButtonNews", {213.0f, 0.0f, 0.0f}, 74, 74, 3);
    // The handlers belong to the menu panel, so it has to exist before the bar is built.
    W::Button(news)->onClick.Add(menu, &PanelMenu::OnButtonNews);
    UISpriteMOD* settings =
        W::Sprite(row, "ButtonSettings", "ButtonSettings", {304.0f, 0.0f, 0.0f}, 74, 74, 3);
    W::Button(settings)->onClick.Add(menu, &PanelMenu::OnSettings);
    return info;
}

void BuildTabBar(GameObject* menuGo, PanelMenu* menu) {
    engine::UIPanel* panel = W::Panel(menuGo, "BottomButtons", kBarsDepth);
    GameObject* barGo = panel->gameObject();
    auto* bar = barGo->AddComponent<BottomButtons>();
    UISpriteMOD* back =
        W::Sprite(barGo, "Back", "BottomBar", {0, 0, 0}, kVirtualWidth, kBottomBarHeight, 0, true);
    // The counterpart of the top bar: anchored to the bottom edge and 148 high, whatever the
    // screen's height.
    back->SetAnchor(nullptr, 0.0f, 0, 0.0f, 0, 1.0f, 0, 0.0f, kBottomBarHeight);
    GameObject* row = back->gameObject();

    // The separators sit between the tabs; a selected tab pushes its two outwards.
    std::array<int, 4> lines{};
    // Pointers to the bar's fields let the loop below fill line1 to line4 by index.
    std::array<engine::Ref<engine::UISprite>*, 4> lineFields = {&bar->line1, &bar->line2, &bar->line3,
                                                                &bar->line4};
    for (int k = 0; k < 4; ++k) {
        // Gives -216, -72, 72 and 216, the borders between neighbouring tabs.
        lines[static_cast<size_t>(k)] = (k - 2) * kTabWidth + kTabWidth / 2;
        *lineFields[static_cast<size_t>(k)] =
            W::Sprite(row, "Line" + std::to_string(k + 1), "TabLine",
                      {static_cast<float>(lines[static_cast<size_t>(k)]), 0.0f, 0.0f}, 4, 106, 1, true);
    }
    // The order has to match kTabs: the same index picks the tab's description there and its field
    // here.
    std::array<engine::Ref<ButtonMainBottom>*, 5> tabFields = {
        &bar->buttonShop, &bar->buttonDeck, &bar->buttonMatch, &bar->buttonSocial, &bar->buttonEvents};
    for (int i = 0; i < 5; ++i) {
        const TabSpec& spec = kTabs[static_cast<size_t>(i)];
        GameObject* tabGo = GameObject::Create(spec.object, row);
        tabGo->SetLocalPosition({TabX(i), 0.0f, 0.0f});
        auto* collider = tabGo->AddComponent<engine::UIBoxCollider>();
        // The tab object carries no widget to take a size from, so the touch area is set by hand.
        // At 144 x 148 the five areas meet without gaps or overlap.
        collider->autoFit = false;
        collider->size = {static_cast<float>(kTabWidth), static_cast<float>(kBottomBarHeight)};
        auto* tab = tabGo->AddComponent<ButtonMainBottom>();
        tab->mainScreen = spec.screen;
        // Each tab keeps the positions of all four separators for the time it is selected. For the
        // match tab, index 2, they are -216, -82, 82 and 216. The outer tabs have one neighbour
        // each, so the two tests keep the index in range: tab 0 moves only the first line, to
        // -206, and tab 4 only the last, to 206.
        std::array<int, 4> pos = lines;
        if (i >= 1) pos[static_cast<size_t>(i - 1)] -= kLineShift;
        if (i <= 3) pos[static_cast<size_t>(i)] += kLineShift;
        tab->posLine1 = pos[0];
        tab->posLine2 = pos[1];
        tab->posLine3 = pos[2];
        tab->posLine4 = pos[3];
        UISpriteMOD* selected = W::Sprite(tabGo, "BackSelected", "TabSelected", {0, 0, 0}, kTabWidth - 8,
                                          kBottomBarHeight - 14, 1, true);
        // Transparent but active, as are the caption and the arrows, so that selecting a tab only
        // has to change their alpha.
        selected->alpha(0.0f);
        tab->backSelected = selected;
        // Starts on frame 0 of the prefix that the animation below also uses, so the two have to
        // name the same set of sprites.
        UISpriteMOD* icon =
            W::Sprite(tabGo, "Icon", std::string(spec.icon) + "0", {0.0f, 16.0f, 0.0f}, 74, 74, 3);
        auto* animation = icon->gameObject()->AddComponent<SpriteAnimationMod>();
        animation->Prefix = spec.icon;
        // The frames play once and do not repeat.
        animation->Loop = false;
        animation->Snap = false;
        animation->FPS = 12;
        tab->icon = animation;
        // At 174 the caption is wider than its tab and may reach 15 units into each neighbour.
        UILabelMOD* label = W::Label(tabGo, "Label", {0.0f, -46.0f, 0.0f}, kTabWidth + 30, 40, 26, 4,
                                     spec.key, Style::ButtonGreen);
        label->alpha(0.0f);
        tab->labButton = label;
        // The first round makes the left arrow at -56, the second the right one at 56, both at the
        // icon's height.
        for (int side = 0; side < 2; ++side) {
            UISpriteMOD* arrow = W::Sprite(tabGo, side == 0 ? "LeftArrow" : "RightArrow",
                                           side == 0 ? "TabArrowLeft" : "TabArrowRight",
                                           {side == 0 ? -56.0f : 56.0f, 16.0f, 0.0f}, 18, 18, 4);
            arrow->alpha(0.0f);
            (side == 0 ? tab->leftArrow : tab->rightArrow) = arrow;
        }
        tabGo->AddComponent<SoundButtonTap>();
        *tabFields[static_cast<size_t>(i)] = tab;
    }
    // The badge of upgradable cards on the deck tab.
    GameObject* deckTab = bar->buttonDeck->gameObject();
    UISpriteMOD* badge = W::Sprite(deckTab, "PanelUpgradeCards", "Badge", {40.0f, 48.0f, 0.0f}, 42, 42, 6);
    UILabelMOD* count = W::Label(badge->gameObject(), "LabUpgradeCards", {0.0f, 1.0f, 0.0f}, 42, 36, 26, 7);
    count->text("0");
    bar->panelUpgradeCards = badge->gameObject();
    bar->labUpgradeCards = count;
    // The badge shows "0" underneath and stays hidden until something finds cards to upgrade.
    badge->gameObject()->SetActive(false);

    // The glow along the shop tab.
    UISpriteMOD* glow = W::Sprite(bar->buttonShop->gameObject(), "FXBarFull", "GlowBar",
                                  {-54.0f, -66.0f, 0.0f}, 2, 10, 5, true);
    auto* fx = glow->gameObject()->AddComponent<FXBarFull>();
    fx->sprite = glow;
    fx->colorTint = Color::FromBytes(255, 226, 120);
    fx->size = {80, 10};
    // The run goes from -54 to 54, inside the tab's own -72 to 72, and starts where the sprite was
    // placed. Change the sprite's x and this value together.
    fx->posInit = -54.0f;
    fx->posEnd = 54.0f;
    fx->timeMove = 1.2f;
    fx->timeScale = 0.3f;
    glow->alpha(0.0f);
    bar->fxBarFullShop = fx;
    // Set once the bar is complete. The league hooks and the deck's fly-in target read it, so they
    // are wired later.
    menu->bottomButtons = bar;
}

// The league screens' reach into the menu: the rise popup on the match tab, and what the ranking screen's
// league clock needs of the screens, the tab bar and the match tab.
void WireLeagueScreens(GameObject* menuGo, PanelMenu& menu) {
    // The hooks outlive this call, so they capture these Refs by value and not the menu reference.
    // Each one tests its Ref before use.
    engine::Ref<PanelScreens> screens = menu.panelScreens;
    engine::Ref<PanelMatch> tab = screens ? screens->panelMatch : engine::Ref<PanelMatch>();
    if (tab) tab->panelChangeLeaguePositions = PanelChangeLeaguePositions::Build(menuGo, kWaitDepth - 8);
    engine::Ref<BottomButtons> bar = menu.bottomButtons;
    // Answers false when there are no screens, so the caller needs no test of its own.
    PanelRanking::hooks.eventsScreenShown = [screens] {
        return screens && screens->GetCurrentPanel() == Structs::MainScreens::eventos;
    };
    // Goes through the tab's own click handler, so the change of screen takes the same path as a
    // tap.
    PanelRanking::hooks.selectMatchButton = [bar] {
        if (bar && bar->buttonMatch) bar->buttonMatch->OnClick();
    };
    PanelRanking::hooks.hideLeaguePositionIcon = [tab] {
        if (tab) tab->SetChangePositionIcon(PanelMatch::Directions::none);
    };
}

// A hidden panel over the panel base: the waiting overlays and the video popups that other subsystems fill.
// Where the fly-in's icons of each kind land: the currency bar's icons, the match tab's player card and
// goals chest, the tab bar's deck button.
void AimFlyIn(PanelShowResources& display, TopInfo& topInfo, PanelMenu& menu) {
    using Kind = Structs::ResourcesAnimated;
    // The target list is indexed by the value of the resource kind, so it needs a slot for each
    // kind aimed at here.
    auto aim = [&display](Kind kind, GameObject* target) {
        display.targets[static_cast<size_t>(kind)] = target;
    };
    aim(Kind::Coins, topInfo.coinIcon.get());
    aim(Kind::Gems, topInfo.gemIcon.get());
    PanelMatch* tab = menu.panelScreens ? menu.panelScreens->panelMatch.get() : nullptr;
    // The card and the goals chest are optional; a kind whose widget is absent keeps its former
    // target.
    if (tab && tab->containerPlayer) aim(Kind::Exp, tab->containerPlayer->gameObject());
    if (tab && tab->goalChest) aim(Kind::Goals, tab->goalChest->gameObject());
    GameObject* deck = menu.bottomButtons && menu.bottomButtons->buttonDeck
                           ? menu.bottomButtons->buttonDeck->gameObject()
                           : nullptr;
    // The four collectible kinds share the deck button, or null when there is no tab bar.
    for (Kind kind : {Kind::Cards, Kind::Aligns, Kind::Emojis, Kind::Kits}) aim(kind, deck);
}

PanelTransitions* HiddenPanel(GameObject* parent, const char* name, int depth, bool waiting) {
    engine::UIPanel* panel = W::Panel(parent, name, depth);
    auto* base = panel->gameObject()->AddComponent<PanelTransitions>();
    base->panel = panel;
    base->type = PanelTransitions::TypeTransitions::Fade;
    base->FadeTime = 0.2f;
    // A waiting overlay gets a blocker and a spinner above it; otherwise the panel stays empty.
    if (waiting) {
        W::Blocker(panel->gameObject(), 0.5f, 0);
        W::Sprite(panel->gameObject(), "Spinner", "Spinner", {0, 0, 0}, 86, 86, 1);
    }
    // Switched off last, once the children are in place. PanelTransitions is left to show it when
    // it is needed.
    panel->gameObject()->SetActive(false);
    return base;
}

// The order follows the dependencies: root and cameras, menu panel, pages and bars, then the hooks
// between them, and last the director with the popups it holds.
void BuildMenu(engine::Scene&) {
    MenuTemplates::Register();
    GameObject* rootGo = GameObject::Create("UI Root");
    auto* root = rootGo->AddComponent<engine::UIRoot>();
    root->manualWidth = kVirtualWidth;
    root->manualHeight = kVirtualHeight;
    rootGo->AddComponent<engine::UIPanel>();
    // Two separate parents: the menu and its popups go under the first, and only the waiting
    // overlay and popup of the chest show under the second.
    GameObject* cameraUI = GameObject::Create("CameraUI", rootGo);
    GameObject* cameraChest = GameObject::Create("CameraChest", rootGo);

    engine::UIPanel* menuPanel = W::Panel(cameraUI, "PanelMenu", kMenuDepth);
    GameObject* menuGo = menuPanel->gameObject();
    auto* menu = menuGo->AddComponent<PanelMenu>();
    menu->panel = menuPanel;
    UISpriteMOD* background =
        W::Sprite(menuGo, "Background", "MenuBackground", {0, 0, 0}, kVirtualWidth, kVirtualHeight, 0);
    // Tied to all four edges, so it fills screens of another shape than 720 x 1280.
    background->SetAnchor(nullptr, 0.0f, 0, 0.0f, 0, 1.0f, 0, 1.0f, 0);
    BuildScreens(menuGo, menu);
    TopInfo* topInfo = BuildTopBar(menuGo, menu);
    BuildTabBar(menuGo, menu);
    // Needs panelScreens and bottomButtons, which BuildScreens and BuildTabBar have just set.
    WireLeagueScreens(menuGo, *menu);
    menu->panelInfoChest = PanelInfoChest::Build(menuGo, kWaitDepth - 5);

    GameObject* directorGo = GameObject::Create("MenuDirector");
    // The assignments below hand the panels over; the loading routine calls MenuDirector::Setup,
    // which uses them, only once the scene is loaded.
    auto* director = directorGo->AddComponent<MenuDirector>();
    directorGo->AddComponent<TutorialMenuDirector>();
    director->rootMenu = root;
    director->cameraUI = cameraUI;
    director->cameraChest = cameraChest;
    director->panelMenu = menu;
    director->topInfo = topInfo;
    director->panelShowResources = PanelShowResources::Build(cameraUI, kWaitDepth - 3);
    // Needs the display itself, the bar's icons, the match tab and the deck button, so it comes
    // after all of them.
    AimFlyIn(*director->panelShowResources, *topInfo, *menu);
    director->panelWaitAdsMenu = HiddenPanel(cameraUI, "PanelWaitAdsMenu", kWaitDepth, true);
    // One below the waiting overlay at 45, so the overlay covers the popup that led to it.
    director->panelPopup = PanelPopup::Build(cameraUI, kWaitDepth - 1);
    // The offer popups of the match tab's popup chain.
    if (PanelMatch* tab = menu->panelScreens ? menu->panelScreens->panelMatch.get() : nullptr) {
        // The three offer popups share depth 39, below the chest info at 40.
        tab->panelPopupOffer = PanelPopupOffer::Build(cameraUI, kWaitDepth - 6);
        tab->panelPopupOfferMultiple = PanelPopupOfferMultiple::Build(cameraUI, kWaitDepth - 6);
        tab->panelPopupDailyOffer = PanelPopupDailyOffer::Build(cameraUI, kWaitDepth - 6);
    }
    // Under the chest camera the same order holds: the overlay at 65 lies above the popup at 64.
    director->panelWaitAdsChest = HiddenPanel(cameraChest, "PanelWaitAdsChest", kWaitDepth + 20, true);
    director->panelPopupChest = HiddenPanel(cameraChest, "PanelPopupChest", kWaitDepth + 19, false);
    director->panelFade = PanelFade::Create(cameraUI, kFadeDepth);
    // At 60 the notice lies above the fade at 50, so a message can be read while the screen is
    // faded.
    director->panelInfoText = PanelInfoText::Create(cameraUI, kNoticeDepth);
    // Shares the game manager's text types; without a manager the field stays null.
    if (GameManager* gm = GameManager::Instance()) director->textTypes = gm->textTypes;
    // The kit textures the characters of the menu are dressed with.
    directorGo->AddComponent<TeamColorsSetter>();
    // A debug run's developer tools, over the menu.
    DeveloperTools::AddToMenu(cameraUI);
    // Bubbles need a director; the game's persistent one serves when there is one.
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->bubbleInfoDirector) directorGo->AddComponent<BubbleInfoDirector>();
}

}  // namespace

// Building waits until the scene is loaded, so this has to be called before anything loads
// kMenuScene by name.
void RegisterMenuScene() {
    InstallMenuTutorialLinks();
    engine::SceneManager::RegisterScene(kMenuScene, &BuildMenu);
}
