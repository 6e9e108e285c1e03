/*
 * Builds the match screen as a tree of objects made in code and fills the fields of PanelGame with
 * the parts. Register hands Build to the engine's resources under the template's path, and Create
 * has the engine run that template and returns the PanelGame found on the new object. Build adds
 * the UI panel and the PanelGame first, because the click handlers made further down hold a
 * reference to that PanelGame. The small helpers before it make one kind of part each and take
 * positions relative to their parent. Parts that must wait for the match start hidden in one of
 * three ways (inactive, alpha 0 or scale 0), and whoever shows a part has to undo that same one.
 */
#include "match/PanelGameTemplate.h"

#include <string>

#include "cards/CardTrayTemplate.h"
#include "cards/UICardGameManager.h"
#include "core/CorvathUtils.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIRoot.h"
#include "match/ButtonExpression.h"
#include "match/ExpressionPlayer.h"
#include "match/PanelConnectionLost.h"
#include "match/PanelGame.h"
#include "match/PanelInfoMatch.h"
#include "match/TurnChangeFX.h"
#include "match/TurnTimeBar.h"
#include "match/UIPlayer.h"
#include "menu/MainPlayerInfo.h"
#include "pitch/GoalParticles.h"
#include "tutorial/HandTutorial.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using Type = UIBasicSpriteMOD::Type;

engine::UIAtlas* Atlas() {
    return engine::UIResources::GetAtlas(PanelGameTemplate::kAtlasName);
}

// Sliced is the default because the plates here are stretched to many sizes; icons pass Simple,
// and the bars and rings whose fill changes pass Filled.
UISpriteMOD* Sprite(engine::GameObject* parent, const std::string& name, const std::string& sprite, int w,
                    int h, int depth, engine::Vector3 at = {}, Type type = Type::Sliced) {
    return ui_build::Sprite(parent, name, Atlas(), sprite, w, h, depth, at, type);
}

UILabelMOD* Label(engine::GameObject* parent, const std::string& name, const std::string& text, int w, int h,
                  int size, int depth, engine::Vector3 at = {},
                  engine::Color color = engine::Color::white()) {
    UILabelMOD* label = ui_build::Label(parent, name, w, h, size, depth, at, color);
    label->text(text);
    return label;
}

// The key is turned into text at the moment of the call, so a caption built here holds the
// finished string and not the key.
std::string Text(const char* key) {
    return CorvathUtils::GetTextFromSmartLoc(key);
}

engine::GameObject* Group(engine::GameObject* parent, const std::string& name, engine::Vector3 at = {}) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    o->SetLocalPosition(at);
    return o;
}

// Makes an object pressable: the collider gives a press something to hit, and the handler calls
// the given PanelGame method. The handler keeps a Ref and tests it at each press, since it belongs
// to the object and not to the screen. onClick is assigned, not added to, so a second call on the
// same object replaces the first action.
void OnClick(engine::GameObject* o, engine::Ref<PanelGame> hud, void (PanelGame::*action)()) {
    o->AddComponent<engine::UIBoxCollider>();
    engine::UIEventListener::Get(o)->onClick = [hud, action](engine::GameObject*) {
        if (hud) (hud.get()->*action)();
    };
}

// A badge with its parts laid out towards the middle of the screen from its own origin (the screen edge).
UIPlayer* Badge(engine::GameObject* parent, const std::string& name, float side) {
    engine::GameObject* o = Group(parent, name, {side * 540.0f, PanelGameTemplate::kBadgeY, 0.0f});
    auto* badge = o->AddComponent<UIPlayer>();
    // Points from the screen edge to the middle. For the left badge side is -1 and in is 1: the
    // origin lies at -540, the back's centre at -540 + 225 = -315, and its 420 units run from -525
    // to -105. The right badge is the mirror image.
    const float in = -side;
    UISpriteMOD* back = Sprite(o, "Back", "HudBadgeBack", 420, 150, 10, {in * 225.0f, 0.0f, 0.0f});
    badge->listWidgetToBlack.emplace_back(back);
    const engine::Vector3 pic(in * 90.0f, 0.0f, 0.0f);
    // The league frame: its back glows behind the time ring, its front rings the picture.
    engine::UIAtlas* frames = engine::UIResources::GetAtlas(MainPlayerInfo::kAtlasName);
    // Unlike the badge's other parts, the frames come from the atlas of MainPlayerInfo. They are
    // square and centred on the picture, so one size and one depth are enough to place them.
    auto frame = [&](const char* name, const char* sprite, int size, int depth) {
        return ui_build::Sprite(o, name, frames, sprite, size, size, depth, pic, Type::Simple);
    };
    // The Black twin has the same size, place and depth as the normal frame and starts inactive,
    // so just one of the two is drawn. Code that swaps them must switch both.
    badge->backProfileBlack = frame("BackProfileBlack", "", 440, 10);
    badge->backProfileBlack->gameObject()->SetActive(false);
    badge->backProfile = frame("BackProfile", "", 440, 10);
    // Each name in this list becomes a ring of its own in timeSprites. The ring is a Filled sprite
    // with a radial direction, so changing its fill amount sweeps it round the picture.
    for (const char* ring : {"TimeRing"}) {
        UISpriteMOD* s = Sprite(o, ring, "HudRing", 128, 128, 11, pic, Type::Filled);
        s->fillDirection(engine::UIBasicSprite::FillDirection::Radial360);
        badge->timeSprites.emplace_back(s);
    }
    badge->overProfileBlack = frame("OverProfileBlack", "LeagueProfile00", 124, 12);
    badge->overProfileBlack->gameObject()->SetActive(false);
    badge->overProfile = frame("OverProfile", "LeagueProfile00", 124, 12);
    Sprite(o, "PictureBack", "HudPictureBack", 112, 112, 12, pic, Type::Simple);
    // The dark picture lies one depth under the normal one (13 against 14) and starts inactive, so
    // it shows only once it is activated and the normal one no longer covers it.
    badge->imageFBBlack = Sprite(o, "PictureBlack", UIPlayer::kNoPicture, 104, 104, 13, pic, Type::Simple);
    badge->imageFBBlack->gameObject()->SetActive(false);
    badge->imageFB = Sprite(o, "Picture", UIPlayer::kNoPicture, 104, 104, 14, pic, Type::Simple);
    badge->listWidgetToBlack.emplace_back(badge->imageFB.get());
    badge->labPlayerName = Label(o, "Name", "", 230, 44, 32, 15, {in * 270.0f, 30.0f, 0.0f});
    badge->labPlayerScore = Label(o, "Score", "0", 120, 70, 64, 15, {in * 270.0f, -30.0f, 0.0f},
                                  engine::Color(1.0f, 0.82f, 0.23f, 1.0f));
    badge->flag = Sprite(o, "Flag", "flag (0)", 48, 32, 15, {in * 390.0f, -30.0f, 0.0f}, Type::Simple);
    badge->imgDisconnected =
        Sprite(o, "Disconnected", "HudDisconnected", 56, 56, 16, {in * 45.0f, 45.0f, 0.0f}, Type::Simple);
    badge->imgDisconnected->gameObject()->SetActive(false);
    return badge;
}

// The depths stack the bar from back to front: glow 20, back 21, fill 22, spark 23, turn label 24.
// The glow is larger than the back (1040 x 70 against 1000 x 44), so it shows as a rim around it
// once activated.
TurnTimeBar* TimeBar(engine::GameObject* parent, const std::string& name, float y) {
    engine::GameObject* o = Group(parent, name, {0.0f, y, 0.0f});
    auto* bar = o->AddComponent<TurnTimeBar>();
    engine::GameObject* filled = Sprite(o, "FilledFX", "HudTimeFilled", 1040, 70, 20)->gameObject();
    filled->SetActive(false);
    bar->filledFX = filled;
    UISpriteMOD* back = Sprite(o, "Back", "HudTimeBack", 1000, 44, 21);
    UISpriteMOD* fill = Sprite(o, "Fill", "HudTimeFill", 1000, 44, 22, {}, Type::Filled);
    fill->fillDirection(engine::UIBasicSprite::FillDirection::Horizontal);
    auto* progress = o->AddComponent<engine::UIProgressBar>();
    progress->backgroundWidget = back;
    progress->foregroundWidget = fill;
    bar->bar = progress;
    // The bar is 1000 wide and centred, so x = 500 is its right end, where the fill of a full bar
    // stops.
    engine::GameObject* spark =
        Sprite(o, "Spark", "HudTimeSpark", 60, 60, 23, {500.0f, 0.0f, 0.0f})->gameObject();
    bar->FXTransform = spark;
    bar->turnLabel = Label(o, "TurnLabel", "", 90, 60, 44, 24);
    return bar;
}

TurnChangeFX* Banner(engine::GameObject* parent, const std::string& name, float y, const char* sprite,
                     const char* caption) {
    engine::GameObject* o = Group(parent, name, {0.0f, y, 0.0f});
    auto* fx = o->AddComponent<TurnChangeFX>();
    engine::GameObject* each = Sprite(o, "EachTurn", sprite, 560, 90, 30)->gameObject();
    fx->eachTurnParticles = each;
    engine::GameObject* first =
        Sprite(o, "FirstTurn", "HudSparkles", 300, 60, 31, {0.0f, 80.0f, 0.0f})->gameObject();
    fx->firstTurnParticles = first;
    fx->smallLab = Label(o, "SmallLab", Text(caption), 520, 70, 48, 32);
    fx->bigLabGoal = Label(o, "BigLab", Text("GameKickOff"), 700, 90, 72, 33, {0.0f, 130.0f, 0.0f});
    fx->waitTime = 1.0f;
    // Called last, after the banner's particles, labels and wait time have been set, so that
    // switching off works on a complete banner.
    fx->TurnOff();
    return fx;
}

// The sprite and the caption stay active themselves and only the group around them is switched
// off, so activating the group shows both at once.
GoalParticles* Goal(engine::GameObject* parent, const std::string& name, const char* caption) {
    engine::GameObject* o = Group(parent, name);
    auto* goal = o->AddComponent<GoalParticles>();
    goal->particles = Sprite(o, "Particles", "HudGoal", 700, 220, 60, {}, Type::Simple)->gameObject();
    goal->caption =
        Label(o, "Caption", Text(caption), 800, 140, 120, 61, {}, engine::Color(1.0f, 0.82f, 0.23f, 1.0f));
    o->SetActive(false);
    return goal;
}

}  // namespace

// May be called any number of times: the template is registered only when its path is not known
// yet. Create calls it before each use.
void PanelGameTemplate::Register() {
    if (!engine::Resources::HasTemplate(PanelGame::kTemplatePath))
        engine::Resources::RegisterTemplate(PanelGame::kTemplatePath, &Build);
    // This line is outside the if, so it also runs when the screen's own template was registered
    // before.
    CardTrayTemplate::Register();
}

// The hand is hidden twice, by alpha 0 on the sprite and by the inactive object, so activating the
// object alone shows nothing until the alpha is raised too. Its sprite comes from the "MatchTab"
// atlas, not from the one the other parts of the match screen use.
HandTutorial* PanelGameTemplate::Hand(engine::GameObject* parent, engine::Vector3 at, int depth) {
    engine::GameObject* o = Group(parent, "HandTutorial", at);
    auto* hand = o->AddComponent<HandTutorial>();
    hand->handContainer = ui_build::Sprite(o, "Hand", engine::UIResources::GetAtlas("MatchTab"),
                                           "handTutorial_base", 84, 96, depth, {}, Type::Simple);
    hand->handContainer->alpha(0.0f);
    o->SetActive(false);
    return hand;
}

// Gives null when the template could not be instantiated, so the caller has to test the result.
PanelGame* PanelGameTemplate::Create(engine::GameObject* parent) {
    Register();
    engine::GameObject* o = engine::Resources::Instantiate(PanelGame::kTemplatePath, parent);
    return o ? o->GetComponent<PanelGame>() : nullptr;
}

// The root is kept in a static Ref that is tested at each call, so a new one is made only while
// that Ref is empty. The match screen and the result screen thus share one root.
engine::GameObject* PanelGameTemplate::MatchUiRoot() {
    static engine::Ref<engine::GameObject> root;
    if (root) return root.get();
    engine::GameObject* object = engine::GameObject::Create("UI Root (match)");
    auto* ui = object->AddComponent<engine::UIRoot>();
    // The coordinates in Build count on this size: half of 1080 is the 540 at which a badge has
    // its origin, and y runs from -960 to 960.
    ui->manualWidth = 1080;
    ui->manualHeight = 1920;
    object->AddComponent<engine::UIPanel>();
    root = object;
    return object;
}

void PanelGameTemplate::Build(engine::GameObject& root) {
    auto* uiPanel = root.AddComponent<engine::UIPanel>();
    auto* hud = root.AddComponent<PanelGame>();
    hud->panel = uiPanel;
    // The click handlers copy this Ref instead of the raw pointer and test it before they call the
    // screen.
    engine::Ref<PanelGame> self(hud);
    engine::GameObject* r = &root;

    // Behind everything: the dark overlay over the tray while the opponent plays.
    engine::GameObject* black =
        Sprite(r, "BlackNoTurn", "HudBlack", 1080, 520, 2, {0.0f, -700.0f, 0.0f})->gameObject();
    // Centred at y = -700 and 520 high, the overlay reaches from the bottom edge of the screen
    // (-960) up to -440.
    black->SetActive(false);
    hud->blackNoTurn = black;

    // The card tray.
    UICardGameManager* tray = CardTrayTemplate::Create(r);
    hud->uiCardGameManager = tray;
    // Without a tray, or with a tray that has no card container, the fields set in this block stay
    // empty while the rest of the screen is still built. Code that uses them must therefore test
    // them.
    if (tray && tray->containerCards) {
        engine::GameObject* cards = tray->containerCards.get();
        // The tray's parts are found by the names of its direct children. A child renamed in the
        // tray's template leaves its field empty here without any message.
        for (engine::GameObject* child : cards->children()) {
            if (child->name() == "Cards") hud->gridsCards = child;
            if (child->name() == "ElixirBar") hud->elixirBar = child;
        }
        // The effects are added under the card container after the loop above, so the list of
        // children does not grow while it is being walked. As children of the container they also
        // move and hide with the cards.
        engine::GameObject* full =
            Sprite(cards, "FullElixirFX", "HudFullElixir", 830, 80, 6, {0.0f, -150.0f, 0.0f})->gameObject();
        full->SetActive(false);
        hud->fullElixirFX = full;
        engine::GameObject* over1 =
            Sprite(cards, "ElixirBarOvertimeFX", "HudElixirOvertime", 820, 70, 6, {45.0f, -150.0f, 0.0f})
                ->gameObject();
        over1->SetActive(false);
        hud->ElixirBarOvertimeFX = over1;
        engine::GameObject* over2 =
            Sprite(cards, "ElixirBarOvertime2FX", "HudElixirOvertime2", 820, 70, 6, {45.0f, -150.0f, 0.0f})
                ->gameObject();
        over2->SetActive(false);
        hud->ElixirBarOvertime2FX = over2;
    }

    // Badges.
    hud->uiPlayer1 = Badge(r, "UIPlayer1", -1.0f);
    hud->uiPlayer2 = Badge(r, "UIPlayer2", 1.0f);
    engine::GameObject* botMark =
        Sprite(r, "IAMark", "HudBotMark", 84, 40, 17, {420.0f, 740.0f, 0.0f}, Type::Simple)->gameObject();
    // The label made below hangs under the mark, so this one switch hides and shows both.
    botMark->SetActive(false);
    hud->IAMark = botMark;
    hud->labIA = Label(botMark, "LabIA", "", 200, 36, 24, 18, {0.0f, -40.0f, 0.0f});
    hud->checksum = Sprite(r, "Checksum", "HudSync", 28, 28, 17, {0.0f, 930.0f, 0.0f}, Type::Simple);

    // The timer: turns bar with the stage's elixir, the clock.
    engine::GameObject* timer = Group(r, "ContainerTimer", {0.0f, 700.0f, 0.0f});
    hud->containerTimer = timer;
    engine::GameObject* ot1 = Sprite(timer, "OvertimeFX", "HudOvertime", 600, 80, 7)->gameObject();
    ot1->SetActive(false);
    hud->overtimeFX = ot1;
    engine::GameObject* ot2 = Sprite(timer, "Overtime2FX", "HudOvertime2", 600, 80, 7)->gameObject();
    ot2->SetActive(false);
    hud->overtime2FX = ot2;
    UISpriteMOD* turnsBack = Sprite(timer, "TurnsBack", "HudTurnsBack", 520, 34, 8);
    UISpriteMOD* turnsFill = Sprite(timer, "TurnsFill", "HudTurnsFill", 520, 34, 9, {}, Type::Filled);
    turnsFill->fillDirection(engine::UIBasicSprite::FillDirection::Horizontal);
    auto* turns = timer->AddComponent<engine::UIProgressBar>();
    turns->backgroundWidget = turnsBack;
    turns->foregroundWidget = turnsFill;
    // The value is set after the two widgets are assigned, so that the bar has a fill to shrink;
    // the match starts with no turns played.
    turns->value(0.0f);
    hud->progressTurns = turns;
    // Placed just outside the turns bar: the bar ends at 260, and this 84 wide icon at 310 begins
    // at 268. The clock stands at -310 on the other side in the same way.
    UISpriteMOD* elixirTurn =
        Sprite(timer, "ElixirTurn", "HudElixirTurn", 84, 84, 10, {310.0f, 0.0f, 0.0f}, Type::Simple);
    hud->labElixirTurn = Label(elixirTurn->gameObject(), "LabElixirTurn", "+3", 84, 60, 40, 11);
    hud->labTurnsRemain = Label(timer, "LabTurnsRemain", "", 100, 40, 30, 11, {0.0f, 40.0f, 0.0f});
    hud->labTurnsRemain->gameObject()->SetActive(false);
    UISpriteMOD* clock = Sprite(timer, "Clock", "HudClock", 70, 70, 10, {-310.0f, 0.0f, 0.0f}, Type::Simple);
    hud->clockTime =
        Sprite(clock->gameObject(), "ClockHand", "HudClockHand", 8, 30, 11, {0.0f, 0.0f, 0.0f}, Type::Simple);
    hud->labTimeRemain =
        Label(clock->gameObject(), "LabTimeRemain", "", 70, 30, 22, 12, {0.0f, -50.0f, 0.0f});
    hud->labFinishTime = Label(r, "LabFinishTime", "", 200, 200, 180, 70, {0.0f, 100.0f, 0.0f});
    // The label stays active and is hidden by its alpha, so showing it means raising the alpha.
    // Its depth of 70 puts it over the goal effects (60 and 61).
    hud->labFinishTime->alpha(0.0f);

    // Time bars: the opponent's under the turns bar, the local player's above the tray.
    hud->opponentTimeBar = TimeBar(r, "OpponentTimeBar", 600.0f);
    hud->playerTimeBar = TimeBar(r, "PlayerTimeBar", -470.0f);
    hud->opponentTimeBar->gameObject()->SetActive(false);
    hud->playerTimeBar->gameObject()->SetActive(false);

    // Banners and their captions.
    hud->myTurnFX = Banner(r, "MyTurnFX", -330.0f, "HudBanner", "GameYourTurn");
    hud->oppTurnFX = Banner(r, "OppTurnFX", 480.0f, "HudBannerOpp", "GameOppTurn");
    // These four fields point at the banners' own labels and particles, not at copies, so a change
    // made through them also changes the banner.
    hud->labMyTurn = hud->myTurnFX->smallLab;
    hud->labOppTurn = hud->oppTurnFX->smallLab;
    hud->particlesMyTurn = hud->myTurnFX->eachTurnParticles;
    hud->particlesOppTurn = hud->oppTurnFX->eachTurnParticles;

    // Captions and warnings.
    hud->labWaitingOpp =
        Label(r, "LabWaitingOpp", Text("GameWaitingOpp"), 800, 60, 40, 40, {0.0f, -330.0f, 0.0f});
    // The label has the same place as the local player's banner (y = -330) and a higher depth, so
    // if both were active it would be drawn over the banner.
    hud->labWaitingOpp->gameObject()->SetActive(false);
    // Left active because PanelGame counts the warning as shown until the first call hides it. If
    // it were built inactive, a first FinishTurnAdvise(true) would find the state unchanged and
    // show nothing.
    engine::GameObject* advise =
        Sprite(r, "FinishTurnAdvise", "HudWarning", 640, 90, 41, {0.0f, -250.0f, 0.0f})->gameObject();
    Label(advise, "Lab", Text("GameFinishTurn"), 600, 70, 44, 42);
    hud->finishTurnAdvise = advise;
    hud->labTimeout = Label(r, "LabTimeout", Text("GameTimeout"), 800, 110, 90, 43, {0.0f, 0.0f, 0.0f},
                            engine::Color(1.0f, 0.4f, 0.3f, 1.0f));
    hud->labTimeout->gameObject()->SetActive(false);
    hud->labMatchOver = Label(r, "LabMatchOver", Text("GameMatchOver"), 900, 140, 110, 44);
    // Hidden by scale 0 while the object stays active, so the label appears by being scaled up and
    // not by SetActive.
    hud->labMatchOver->gameObject()->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));

    // Goals.
    hud->particlesGoalMe = Goal(r, "ParticlesGoalMe", "GameGoal");
    hud->particlesGoalOpp = Goal(r, "ParticlesGoalOpp", "GameGoal");
    hud->particlesGoalInvalid = Goal(r, "ParticlesGoalInvalid", "GameGoalInvalid");

    // Emotes: the button, the panel in place of the hand, the two bubbles.
    UISpriteMOD* chat =
        Sprite(r, "ButtonChat", "Spr_Bubble", 120, 120, 50, {450.0f, -330.0f, 0.0f}, Type::Simple);
    OnClick(chat->gameObject(), self, &PanelGame::ShowPanelCommand);
    hud->buttonChat = chat;
    engine::GameObject* commands =
        Sprite(r, "PanelCommands", "HudCommands", 900, 360, 51, {0.0f, -750.0f, 0.0f})->gameObject();
    commands->SetActive(false);
    hud->panelCommands = commands;
    // Two rows of four buttons. Button 6, for example, has column 6 % 4 = 2, so x = -300 + 400 =
    // 100, shifted to 60, and y = -90. The shift of 40 to the left makes room for the mute button:
    // the last column ends at 260 + 75 = 335, and the mute button begins at 390 - 45 = 345.
    for (int i = 0; i < 8; ++i) {
        const float x = -300.0f + 200.0f * static_cast<float>(i % 4);
        const float y = i < 4 ? 80.0f : -90.0f;
        UISpriteMOD* back = Sprite(commands, "ButtonExpression" + std::to_string(i), "HudEmoteButton", 150,
                                   150, 52, {x - 40.0f, y, 0.0f}, Type::Simple);
        auto* button = back->gameObject()->AddComponent<ButtonExpression>();
        button->icon = Sprite(back->gameObject(), "Icon", ButtonExpression::SpriteName(i), 110, 110, 53, {},
                              Type::Simple);
        back->gameObject()->AddComponent<engine::UIBoxCollider>();
        engine::Ref<ButtonExpression> b(button);
        // The helper OnClick calls methods of PanelGame, so the emote buttons set their handler
        // here. Each handler holds its own copy of b and thus its own button.
        engine::UIEventListener::Get(back->gameObject())->onClick = [b](engine::GameObject*) {
            if (b) b->OnClick();
        };
        // Added in the order of the loop, so a button's place in the list equals the number its
        // icon was chosen by.
        hud->listButtonExpressions.emplace_back(button);
    }
    UISpriteMOD* mute = Sprite(commands, "IconMuteExpressions", "IngameEmojiOffButton", 90, 90, 52,
                               {390.0f, 0.0f, 0.0f}, Type::Simple);
    OnClick(mute->gameObject(), self, &PanelGame::MuteExpressions);
    hud->iconMuteExpressions = mute;
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -330.0f : 330.0f;
        UISpriteMOD* bubble = Sprite(r, side == 0 ? "ExpressionPlayer1" : "ExpressionPlayer2", "HudBubble",
                                     150, 130, 55, {x, 690.0f, 0.0f});
        auto* expression = bubble->gameObject()->AddComponent<ExpressionPlayer>();
        expression->icon = Sprite(bubble->gameObject(), "Icon", ButtonExpression::SpriteName(0), 100, 100, 56,
                                  {}, Type::Simple);
        // The bubble stays active at scale 0, so it is shown by scaling it up. The icon set above
        // is just the one it starts with.
        bubble->gameObject()->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
        (side == 0 ? hud->expressionPlayer1 : hud->expressionPlayer2) = expression;
    }

    // Practice's leave button and the developers' result buttons.
    UISpriteMOD* leave = Sprite(r, "ButtonEndPractice", "Spr_Button_Red", 180, 70, 50, {0.0f, 870.0f, 0.0f});
    Label(leave->gameObject(), "Lab", Text("GameEndPractice"), 160, 50, 32, 51);
    OnClick(leave->gameObject(), self, &PanelGame::EndPractice);
    leave->gameObject()->SetActive(false);
    hud->buttonEndPractice = leave->gameObject();
    // These two are bare, inactive groups: Build gives them no sprite, label or handler.
    hud->buttonWin = Group(r, "ButtonWin");
    hud->buttonLose = Group(r, "ButtonLose");
    hud->buttonWin->SetActive(false);
    hud->buttonLose->SetActive(false);

    // Holders of the scripted first match.
    for (auto* field :
         {&hud->arrowTime, &hud->arrowTimePlayers, &hud->arrowTimeOpps, &hud->arrowTimeP1, &hud->arrowTimeP2,
          &hud->arrowTimeOpp, &hud->dialogTutorial, &hud->containerInstruction}) {
        // The loop writes through pointers to the fields, so each field gets a holder of its own.
        // The holders share one name and can be told apart only through their fields.
        engine::GameObject* o = Group(r, "TutorialHolder");
        o->SetActive(false);
        *field = o;
    }
    hud->handTutorial = PanelGameTemplate::Hand(r, {}, 80);
    // The loop above switched this holder off like the others. It is made active again and scaled
    // to 0 instead, so it can be opened by a scale alone.
    hud->containerInstruction->SetActive(true);
    hud->containerInstruction->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    hud->labTitleInstruction = Label(hud->containerInstruction.get(), "LabTitle", "", 800, 60, 44, 80);
    hud->labDialogInstruction = Label(hud->containerInstruction.get(), "LabDialog", "", 800, 200, 36, 80);
    // The title over the text, inside the box's back.
    hud->labTitleInstruction->gameObject()->SetLocalPosition(engine::Vector3(0.0f, 75.0f, 0.0f));
    // Both labels were made at the origin of the box; the title has just been moved up, and the
    // text goes below it so that the two don't lie on the same centre.
    hud->labDialogInstruction->gameObject()->SetLocalPosition(engine::Vector3(0.0f, -35.0f, 0.0f));

    // Over the rest: the match info popup of the preparation and the connection-lost panel, both hidden.
    hud->panelInfoMatch = PanelInfoMatch::Create(r);
    hud->panelConnectionLost = PanelConnectionLost::Create(r);
}
