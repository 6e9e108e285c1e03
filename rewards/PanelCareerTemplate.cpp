// The layout of the profile screen ("UI/PanelCareer") on the menu's 720 x 1280 virtual screen: the player's
// identity over the basic cap's stats and the statistics, three tabs, and under them the career track (one
// row per step of the game data's career table, after the level-1 row), the mails or the chosen deck.
#include <string>

#include "cards/CardItem.h"
#include "core/GameInfoManager.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UIWidget.h"
#include "pitch/FXBarFull.h"
#include "rewards/CareerItem.h"
#include "rewards/PanelCareer.h"
#include "social/CrestCustomizer.h"
#include "social/PanelMails.h"
#include "ui/MenuWidgets.h"
#include "ui/UIBuild.h"
#include "ui/UIDragScrollViewMOD.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using W = MenuWidgets;
using Style = TextTypes::TEXT_TYPES;
using Reward = Structs::CareerTypeReward;

constexpr const char* kAtlas = "Career";
// The league frames of the player pictures.
constexpr const char* kFrameAtlas = "PlayerCard";
// Distance between row centres. Level rows are 110 units high and reward rows 100, so neighbours
// keep a gap of at least 10, and the bar lengths are computed from this same step.
constexpr float kRowStep = 120.0f;
constexpr float kFirstRowY = 230.0f;
constexpr float kBarX = -190.0f;
const Color kTitleColor = Color::FromBytes(255, 214, 90);
const Color kTextColor = Color::FromBytes(236, 242, 250);
const Color kDimText = Color::FromBytes(170, 190, 215);

UISpriteMOD* Sprite(GameObject* parent, const std::string& name, const std::string& sprite, Vector3 at, int w,
                    int h, int depth, bool sliced = true, const char* atlas = kAtlas) {
    return W::Sprite(parent, name, sprite, at, w, h, depth, sliced, atlas);
}

UILabelMOD* Label(GameObject* parent, const std::string& name, Vector3 at, int w, int h, int size, int depth,
                  const std::string& key = {}, Style style = Style::BodyText) {
    UILabelMOD* label = W::Label(parent, name, at, w, h, size, depth, key, style);
    // The colour is set after the label is made, so it holds for whichever style was passed; a
    // caller that wants the title or dim colour sets it on the returned label.
    label->color(kTextColor);
    return label;
}

GameObject* Group(GameObject* parent, const std::string& name, Vector3 at) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLocalPosition(at);
    return go;
}

// A titled value: its caption over it.
UILabelMOD* StatBox(GameObject* parent, const std::string& name, const std::string& key, Vector3 at,
                    int width) {
    GameObject* box = Group(parent, name, at);
    Sprite(box, "Back", "StatsBack", {0, 0, 0}, width - 8, 64, 3);
    Label(box, "Title", {0.0f, 14.0f, 0.0f}, width - 16, 26, 19, 4, key)->color(kDimText);
    return Label(box, "Lab" + name, {0.0f, -13.0f, 0.0f}, width - 16, 30, 24, 4);
}

// The handler is passed as a member function pointer and bound to this screen, so one builder
// serves tabs with different actions. At 210 units wide, tabs placed 220 apart keep a gap of 10.
UISpriteMOD* Tab(GameObject* parent, PanelCareer* screen, const std::string& name, const std::string& key,
                 float x, void (PanelCareer::*click)()) {
    UISpriteMOD* tab = Sprite(parent, name, "TabOff", {x, 0.0f, 0.0f}, 210, 64, 5);
    Label(tab->gameObject(), "Label", {0.0f, 2.0f, 0.0f}, 190, 44, 28, 6, key, Style::ButtonGreen);
    W::Button(tab)->onClick.Add(screen, click);
    return tab;
}

// The scroll area of a tab: a clipped panel whose content starts at the area's top and whose whole area
// takes drags.
engine::UIScrollView* ScrollArea(GameObject* parent, const std::string& name, int depth) {
    engine::UIPanel* panel = W::Panel(parent, name, depth);
    panel->clipping(engine::UIPanel::Clipping::SoftClip);
    panel->baseClipRegion({0.0f, 0.0f, 660.0f, 560.0f});
    panel->clipSoftness({0.0f, 14.0f});
    GameObject* go = panel->gameObject();
    // On the screen the area runs from 155 down to -405: 10 units under the tabs, whose lower edge
    // is at 165, and clear of the line of text at -450.
    go->SetLocalPosition({0.0f, -125.0f, 0.0f});
    auto* scroll = go->AddComponent<engine::UIScrollView>();
    scroll->movement = engine::UIScrollView::Movement::Vertical;
    GameObject* area = GameObject::Create("DragArea", go);
    auto* widget = area->AddComponent<engine::UIWidget>();
    widget->SetDimensions(660, 560);
    widget->depth(0);
    area->AddComponent<engine::UIBoxCollider>();
    area->AddComponent<UIDragScrollViewMOD>();
    return scroll;
}

CareerLevelItem* LevelRow(GameObject* parent, int index, float y, int barLength) {
    GameObject* go = Group(parent, "Row" + std::to_string(index), {0.0f, y, 0.0f});
    auto* row = go->AddComponent<CareerLevelItem>();
    row->widget = go->AddComponent<engine::UIWidget>();
    row->widget->SetDimensions(660, 110);

    // The bar runs down from this level's badge to the next one's.
    GameObject* barGo = Group(go, "ProgressExp", {kBarX, 0.0f, 0.0f});
    UISpriteMOD* back = Sprite(barGo, "Back", "ExpBarBack", {0, 0, 0}, 22, barLength, 2);
    back->pivot(engine::UIPivot::Top);
    UISpriteMOD* fill = Sprite(barGo, "Fill", "ExpBarFill", {0, 0, 0}, 22, barLength, 3);
    fill->pivot(engine::UIPivot::Top);
    auto* bar = barGo->AddComponent<engine::UIProgressBar>();
    bar->backgroundWidget = back;
    bar->foregroundWidget = fill;
    bar->fillDirection = engine::UIProgressBar::FillDirection::TopToBottom;
    GameObject* thumb = Group(barGo, "Thumb", {0, 0, 0});
    Sprite(thumb, "Knob", "ExpThumb", {0, 0, 0}, 28, 28, 4, false);
    bar->thumb = thumb;
    row->progressExp = bar;
    row->progressExpWidget = fill;
    row->thumbExp = thumb;
    // The stored size is larger than the drawn bar: a level followed by two reward rows has a
    // barLength of 320, and sizeExpBar becomes 480.
    row->sizeExpBar = barLength + 160;

    Sprite(go, "Badge", "LevelRow", {kBarX, 0.0f, 0.0f}, 60, 60, 5, false);
    row->labLevel = Label(go, "LabLevel", {-20.0f, 0.0f, 0.0f}, 300, 50, 34, 6, {}, Style::Header2);
    row->labLevel->color(kTitleColor);
    // The four containers of this row share one spot and one sprite depth, so they are
    // alternatives: two active at once would be drawn over each other.
    row->containerLevel1 = Group(go, "ContainerLevel1", {210.0f, 0.0f, 0.0f});
    Sprite(row->containerLevel1.get(), "Icon", "Level1Icon", {0, 0, 0}, 76, 76, 6, false);
    row->containerChest = Group(go, "ContainerChest", {210.0f, 0.0f, 0.0f});
    row->iconChest = Sprite(row->containerChest.get(), "IconChest", "ChestTexture_00", {0, 0, 0}, 96, 84, 6,
                            false, "Collection");
    row->containerLeagues = Group(go, "ContainerLeagues", {210.0f, 0.0f, 0.0f});
    Sprite(row->containerLeagues.get(), "Icon", "LeaguesIcon", {0, 0, 0}, 76, 76, 6, false);
    row->containerClubs = Group(go, "ContainerClubs", {210.0f, 0.0f, 0.0f});
    Sprite(row->containerClubs.get(), "Icon", "ClubsIcon", {0, 0, 0}, 76, 76, 6, false);
    return row;
}

CareerRewardItem* RewardRow(GameObject* parent, int index, float y) {
    GameObject* go = Group(parent, "Row" + std::to_string(index), {0.0f, y, 0.0f});
    auto* row = go->AddComponent<CareerRewardItem>();
    auto* widget = go->AddComponent<engine::UIWidget>();
    widget->SetDimensions(500, 100);
    row->widget = widget;
    // With a width of 500 around x = 60 the backs run from -190 to 310, which puts their left edge
    // on the centre line of the bar.
    const Vector3 centre{60.0f, 0.0f, 0.0f};
    // The three backs lie in the same place at the same depth, so the row reads properly only with
    // one of them active.
    row->backOff = Sprite(go, "BackOff", "RowOff", centre, 500, 100, 2)->gameObject();
    row->backClaim = Sprite(go, "BackClaim", "RowClaim", centre, 500, 100, 2)->gameObject();
    row->backClaimed = Sprite(go, "BackClaimed", "RowClaimed", centre, 500, 100, 2)->gameObject();
    UISpriteMOD* glow = Sprite(go, "Glow", "BarGlow", centre, 40, 96, 3);
    glow->alpha(0.0f);
    auto* fx = go->AddComponent<FXBarFull>();
    fx->sprite = glow;
    fx->size = {40, 96};
    // The glow is 40 wide and placed by its centre, so travelling from -170 to 290 takes its edges
    // from -190 to 310, the two ends of the back. A change to the back's width or centre has to be
    // carried over here.
    fx->posInit = -170.0f;
    fx->posEnd = 290.0f;
    fx->timeMove = 1.2f;
    row->fXBarFull = fx;
    row->containerFlag = Group(go, "ContainerFlag", {kBarX + 30.0f, 0.0f, 0.0f});
    Sprite(row->containerFlag.get(), "Flag", "Flag", {0, 0, 0}, 28, 36, 4, false);
    row->labOrderReward = Label(go, "LabOrder", {-118.0f, 0.0f, 0.0f}, 60, 40, 28, 5);
    row->labOrderReward->color(kDimText);
    row->labExp = Label(go, "LabExp", {230.0f, 0.0f, 0.0f}, 140, 40, 26, 5);
    row->iconCollected =
        Sprite(go, "Collected", "Collected", {265.0f, 0.0f, 0.0f}, 52, 52, 6, false)->gameObject();

    // Each kind of reward has its own container at the row's origin, so these two positions put
    // its picture, and its text where it has one, in the same place whichever container is shown.
    const Vector3 icon{-50.0f, 0.0f, 0.0f};
    const Vector3 amount{70.0f, 0.0f, 0.0f};
    row->containerCard = Group(go, "ContainerCard", {0, 0, 0});
    row->cardBack =
        Sprite(row->containerCard.get(), "CardBack", "Spr_CardCommon", icon, 64, 86, 4, true, "Cards");
    row->iconCard = Sprite(row->containerCard.get(), "IconCard", "Card1", icon, 56, 76, 5, false, "Cards");
    row->labAmountCard = Label(row->containerCard.get(), "LabAmount", amount, 140, 40, 30, 5);
    row->containerChest = Group(go, "ContainerChest", {0, 0, 0});
    row->iconChest = Sprite(row->containerChest.get(), "IconChest", "ChestTexture_00", icon, 92, 80, 5, false,
                            "Collection");
    row->containerAlignment = Group(go, "ContainerAlignment", {0, 0, 0});
    row->iconAlignment =
        Sprite(row->containerAlignment.get(), "IconAlignment", "Align0", icon, 76, 76, 5, false, "MatchTab");
    row->labAlignmentName = Label(row->containerAlignment.get(), "LabName", amount, 200, 40, 24, 5);
    row->containerCoins = Group(go, "ContainerCoins", {0, 0, 0});
    row->iconCoins = Sprite(row->containerCoins.get(), "IconCoins", "Coins0", icon, 70, 70, 5, false);
    row->labAmountCoins = Label(row->containerCoins.get(), "LabAmount", amount, 140, 40, 30, 5);
    row->containerGems = Group(go, "ContainerGems", {0, 0, 0});
    row->iconGems = Sprite(row->containerGems.get(), "IconGems", "Gems0", icon, 66, 66, 5, false);
    row->labAmountGems = Label(row->containerGems.get(), "LabAmount", amount, 140, 40, 30, 5);
    // The list is filled after the six pictures exist, since it takes their pointers as they are
    // at this moment; filled earlier it would hold nulls. The row's backs and labels are not in
    // it.
    for (engine::UIWidget* w : std::initializer_list<engine::UIWidget*>{
             row->cardBack.get(), row->iconCard.get(), row->iconChest.get(), row->iconAlignment.get(),
             row->iconCoins.get(), row->iconGems.get()})
        row->items.push_back(w);

    // The tap handler outlives this function, so it holds a Ref and looks it up at each tap; when
    // the Ref gives null the tap does nothing.
    engine::Ref<CareerRewardItem> self(row);
    ui_build::Tap(go, [self] {
        if (CareerRewardItem* item = self.get()) item->OnClick();
    });
    // The row takes taps of its own, so it also needs the drag component; without it a drag that
    // begins on a reward row would not move the list.
    go->AddComponent<UIDragScrollViewMOD>();
    return row;
}

}  // namespace

// Adds the screen to root, builds the tree under it and stores the parts the screen works with.
// The track gets its rows here, from the career table as it stands at this call, so steps added to
// the table later have no row in this tree.
void PanelCareer::BuildTemplate(GameObject& root) {
    auto* screen = root.AddComponent<PanelCareer>();
    screen->panel = root.AddComponent<engine::UIPanel>();
    screen->panel->depth(30);
    screen->type = TypeTransitions::Fade;
    screen->FadeTime = 0.2f;
    W::Blocker(&root, 0.75f, 0);
    Sprite(&root, "Background", "CareerBack", {0, 0, 0}, 700, 1250, 1);
    UISpriteMOD* close =
        Sprite(&root, "Close", "Close", {305.0f, 580.0f, 0.0f}, 80, 80, 8, false, W::kCommonAtlas);
    W::Button(close, "Close")->onClick.Add(screen, &PanelCareer::OnClose);

    // ---- identity ----
    GameObject* header = Group(&root, "Header", {0.0f, 490.0f, 0.0f});
    Sprite(header, "Back", "CareerHeader", {0, 0, 0}, 670, 220, 2);
    // The picture in its league frame, drawn as the player card draws it: the back glows behind the
    // picture at half its size and more, the front rings it.
    const Vector3 picture(-230.0f, 10.0f, 0.0f);
    // Depths 3, 4 and 5 put the back lowest, then the frame, then the picture. The picture's 140
    // units leave 18 of the 176-unit frame uncovered on each side.
    screen->profileBack = Sprite(header, "ProfileBack", "", picture, 352, 352, 3, false, kFrameAtlas);
    screen->imageFB = Sprite(header, "ImageFB", "ImageNoFB", picture, 140, 140, 5, false, "Match");
    screen->profileOver =
        Sprite(header, "ProfileOver", "LeagueProfile00", picture, 176, 176, 4, false, kFrameAtlas);
    Sprite(header, "LevelBadge", "LevelRow", {-160.0f, -60.0f, 0.0f}, 64, 64, 6, false);
    screen->labLevelTop =
        Label(header, "LabLevelTop", {-160.0f, -60.0f, 0.0f}, 60, 40, 30, 7, {}, Style::Header2);
    screen->labPlayer = Label(header, "LabPlayer", {70.0f, 70.0f, 0.0f}, 400, 50, 40, 4, {}, Style::Header1);
    screen->labPlayer->color(kTitleColor);
    screen->flag = Sprite(header, "Flag", "flag (0)", {-100.0f, 70.0f, 0.0f}, 48, 32, 4, false, "Match");
    Label(header, "CapCups", {-20.0f, 32.0f, 0.0f}, 160, 26, 20, 4, "ProfileCups")->color(kDimText);
    screen->labNumCups = Label(header, "LabCups", {-20.0f, 5.0f, 0.0f}, 160, 36, 30, 4);
    Label(header, "CapLevel", {160.0f, 32.0f, 0.0f}, 180, 26, 20, 4, "ProfileLevel")->color(kDimText);
    screen->labLevel = Label(header, "LabLevel", {160.0f, 5.0f, 0.0f}, 180, 36, 30, 4);
    screen->labID = Label(header, "LabID", {70.0f, -35.0f, 0.0f}, 400, 30, 22, 4);
    screen->labID->color(kDimText);
    screen->labClub = Label(header, "LabClub", {70.0f, -75.0f, 0.0f}, 260, 36, 26, 4);
    auto* crest = Group(header, "Crest", {-90.0f, -75.0f, 0.0f})->AddComponent<CrestCustomizer>();
    crest->back =
        Sprite(crest->gameObject(), "Back", "CrestSample", {0, 0, 0}, 44, 50, 4, false, "Collection");
    screen->crestCustom = crest;

    // ---- the basic cap at the player's level, and the statistics ----
    GameObject* stats = Group(&root, "Stats", {0.0f, 340.0f, 0.0f});
    const float w6 = 110.0f;
    // Column centres for six boxes: x6(0) is -275 and x6(5) is 275, so the row is centred and its
    // 660 units match the width of the scroll area.
    auto x6 = [&](int i) { return -275.0f + w6 * static_cast<float>(i); };
    screen->labStamina = StatBox(stats, "Stamina", "InventaryStatStamina", {x6(0), 0.0f, 0.0f}, 110);
    // The value the code calls power is shown under the distance caption.
    screen->labPower = StatBox(stats, "Power", "InventaryStatDistance", {x6(1), 0.0f, 0.0f}, 110);
    screen->labTackle = StatBox(stats, "Tackle", "InventaryStatTackle", {x6(2), 0.0f, 0.0f}, 110);
    screen->labShot = StatBox(stats, "Shot", "InventaryStatShot", {x6(3), 0.0f, 0.0f}, 110);
    screen->labResistance = StatBox(stats, "Resistance", "InventaryStatResistance", {x6(4), 0.0f, 0.0f}, 110);
    screen->labSize = StatBox(stats, "Size", "InventaryStatSize", {x6(5), 0.0f, 0.0f}, 110);
    screen->labWins = StatBox(stats, "Wins", "ProfileWins", {x6(0), -70.0f, 0.0f}, 110);
    screen->labWins3Goals = StatBox(stats, "Wins3Goals", "ProfileWins3Goals", {x6(1), -70.0f, 0.0f}, 110);
    screen->labMaxCups = StatBox(stats, "MaxCups", "ProfileMaxCups", {x6(2), -70.0f, 0.0f}, 110);
    screen->labFounded = StatBox(stats, "Founded", "ProfileCardsFound", {x6(3), -70.0f, 0.0f}, 110);
    screen->labCardUsed = StatBox(stats, "CardUsed", "ProfileCardUsed", {x6(4), -70.0f, 0.0f}, 110);
    screen->labCardGoals = StatBox(stats, "CardGoals", "ProfileCardGoals", {x6(5), -70.0f, 0.0f}, 110);

    // ---- tabs ----
    GameObject* tabs = Group(&root, "Tabs", {0.0f, 197.0f, 0.0f});
    screen->tabCareer =
        Tab(tabs, screen, "TabCareer", "ProfileTabCareer", -220.0f, &PanelCareer::ClickTabCareer);
    // Despite its name, tabStats is the mails tab: its object is TabMails, and its click goes to
    // ClickTabMails.
    screen->tabStats = Tab(tabs, screen, "TabMails", "ProfileTabMails", 0.0f, &PanelCareer::ClickTabMails);
    screen->notificationMail = Sprite(screen->tabStats->gameObject(), "Badge", "ProtectionOff",
                                      {90.0f, 26.0f, 0.0f}, 30, 30, 7, false)
                                   ->gameObject();
    screen->tabTeam = Tab(tabs, screen, "TabTeam", "ProfileTabTeam", 220.0f, &PanelCareer::ClickTabTeam);

    // ---- the career track ----
    engine::UIScrollView* scroll = ScrollArea(&root, "ScrollCareer", 31);
    screen->scrollCareer = scroll;
    // Read before any scrolling, so it is the resting place, here (0, -125, 0); homeKnown_ records
    // that the value is set.
    screen->scrollHome_ = scroll->gameObject()->localPosition();
    screen->homeKnown_ = true;
    GameObject* list = scroll->gameObject();
    const GameInfoManager* data = GameInfoManager::Instance();
    // Starts empty, so without a GameInfoManager the loop still builds row 0, and the track is a
    // single level row with a bar of 80.
    std::vector<GameInfoManager::Career> steps;
    if (data) steps = data->listCareer;
    // Row k shows step k - 1; a step at a level's start is a level row.
    auto isLevelRow = [&](size_t row) { return row == 0 || steps[row - 1].exp == 0; };
    // There is one row more than there are steps. With the exp values 50, 120, 0, 80, rows 0 and 3
    // are level rows and rows 1, 2 and 4 are rewards.
    for (size_t row = 0; row <= steps.size(); ++row) {
        const float y = kFirstRowY - kRowStep * static_cast<float>(row);
        if (isLevelRow(row)) {
            // Looks for the next level row; the size test comes first so that isLevelRow does not
            // read past the table. If none follows, next ends at steps.size() + 1, as though a
            // level row came after the last step.
            size_t next = row + 1;
            while (next <= steps.size() && !isLevelRow(next)) ++next;
            // With those same values row 0 gives next = 3 and a length of 3 * 120 - 40 = 320, and
            // row 3 gives next = 5 and a length of 200. Taking off 40 keeps the bar 10 units clear
            // of the next badge, which is 60 high.
            const int length = static_cast<int>(kRowStep * static_cast<float>(next - row)) - 40;
            // Both kinds of row go into the one list in order, so an index in listCareerItems is
            // the row number and stands for step index - 1.
            screen->listCareerItems.push_back(LevelRow(list, static_cast<int>(row), y, length));
        } else {
            screen->listCareerItems.push_back(RewardRow(list, static_cast<int>(row), y));
        }
    }
    // The marker is a child of the list, so it scrolls with the rows, and depths 8 and 9 put it
    // above their sprites. It has no place on the track yet, so it starts hidden.
    GameObject* marker = Group(list, "PlayerPositionExp", {0, 0, 0});
    Sprite(marker, "Back", "PlayerMarker", {0, 0, 0}, 64, 36, 8);
    screen->labPlayerExp = Label(marker, "LabPlayerExp", {0, 0, 0}, 60, 30, 20, 9, {}, Style::ButtonGreen);
    marker->SetActive(false);
    screen->playerPositionExp = marker;

    // A child of root and not of the list, so it stays put while the track scrolls.
    GameObject* bottom = Group(&root, "ContainerBottomCareer", {0.0f, -450.0f, 0.0f});
    screen->labNextRewardExp = Label(bottom, "LabNextRewardExp", {0, 0, 0}, 620, 40, 28, 4);
    screen->labNextRewardExp->color(kTitleColor);
    screen->containerBottomCareer = bottom;

    // ---- the Mails tab ----
    engine::UIScrollView* mailScroll = ScrollArea(&root, "PanelMails", 32);
    GameObject* mails = mailScroll->gameObject();
    UILabelMOD* noMails = Label(mails, "LabEmpty", {0, 0, 0}, 600, 40, 28, 4, "ProfileNoMails");
    noMails->color(kDimText);
    // The inbox component sits on the scroll area's own object, so switching that object off takes
    // the rows, the empty text and the component together.
    auto* inbox = mails->AddComponent<PanelMails>();
    inbox->scroll = mailScroll;
    inbox->labEmpty = noMails->gameObject();
    auto* grid = Group(mails, "Grid", {0.0f, 210.0f, 0.0f})->AddComponent<engine::UIGrid>();
    grid->arrangement = engine::UIGrid::Arrangement::Vertical;
    grid->pivot = engine::UIPivot::Top;
    grid->cellWidth = 640.0f;
    grid->cellHeight = PanelMails::kRowHeight;
    inbox->grid = grid;
    screen->panelMails = inbox;
    mails->SetActive(false);

    // ---- the Team tab: the chosen deck ----
    engine::UIScrollView* team = ScrollArea(&root, "ScrollTeam", 31);
    screen->scrollTeam = team;
    // Two rows of four, in the order of listCardsDeck: card 6 has 6 % 4 = 2, so its x is -232 +
    // 310 = 78, and being past the first four it takes the lower y of -60.
    for (int i = 0; i < 8; ++i) {
        CardItem* card = CardItem::Create(team->gameObject());
        card->gameObject()->SetName("Card" + std::to_string(i));
        card->gameObject()->SetLocalPosition(
            {-232.0f + 155.0f * static_cast<float>(i % 4), i < 4 ? 160.0f : -60.0f, 0.0f});
        card->gameObject()->SetLocalScale(Vector3::one() * 0.78f);
        screen->listCardsDeck.push_back(card);
    }
    screen->labAverageCost =
        Label(team->gameObject(), "LabAverageCost", {0.0f, -220.0f, 0.0f}, 600, 40, 30, 4);
    team->gameObject()->SetActive(false);

    // ---- progress protection ----
    GameObject* secure = Group(&root, "Secure", {0.0f, -545.0f, 0.0f});
    screen->backSecure = Sprite(secure, "Back", "SecureBack", {0, 0, 0}, 640, 76, 3);
    screen->iconSecure = Sprite(secure, "Icon", "ProtectionOff", {-280.0f, 0.0f, 0.0f}, 48, 48, 4, false);
    screen->labSecure = Label(secure, "LabSecure", {-45.0f, 0.0f, 0.0f}, 380, 40, 22, 4);
    screen->labSecure->color(Color::FromBytes(20, 30, 50));
    UISpriteMOD* button = Sprite(secure, "ButtonSecure", "Spr_ButtonGreen", {225.0f, 0.0f, 0.0f}, 170, 60, 5,
                                 true, W::kPanelsAtlas);
    Label(button->gameObject(), "Label", {0.0f, 2.0f, 0.0f}, 150, 40, 26, 6, "SaveProgressButton",
          Style::ButtonGreen);
    W::Button(button)->onClick.Add(screen, &PanelCareer::OnGameCenter);
    screen->buttonSecure = button->gameObject();

    // The button belongs to the header. Its left edge at x = 200 meets the right edge of the club
    // label, which is 260 wide around 70, so widening either one makes them overlap.
    UISpriteMOD* nick = Sprite(header, "ButtonNick", "TabOff", {255.0f, -75.0f, 0.0f}, 110, 46, 5);
    Label(nick->gameObject(), "Label", {0, 2, 0}, 100, 34, 22, 6, "ProfileEditNick", Style::ButtonGreen);
    W::Button(nick)->onClick.Add(screen, &PanelCareer::OnEditNick);

    // The finished tree is left inactive, so the screen stays hidden until something activates it.
    root.SetActive(false);
}
