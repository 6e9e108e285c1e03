/*
 * Builds the widget tree of the result screen in code and hands the pieces to PanelGameover
 * through its public fields. Register ties Build to the template path, Create registers and then
 * instantiates that template under a parent, and Build switches the root off, adds the components
 * and lets Fill lay out the parts. Names, scores and rewards start blank or with a default value,
 * to be set on the fields later. Depth numbers set the layering: backdrop 1, cards 9 to 15, scores
 * 20, banners 30, rewards 40, buttons 50, hand 60.
 */
#include "match/PanelGameoverTemplate.h"

#include <string>

#include "core/CorvathUtils.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "match/PanelGameTemplate.h"
#include "match/PanelGameover.h"
#include "menu/MainPlayerInfo.h"
#include "tutorial/HandTutorial.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using Type = UIBasicSpriteMOD::Type;
const engine::Color kGold(1.0f, 0.82f, 0.23f, 1.0f);

// Takes its picture from the match screen's atlas, so a sprite from another atlas, such as the
// league frames, has to go through ui_build::Sprite directly. Sliced is the default type; icons
// and pictures pass Simple.
UISpriteMOD* Sprite(engine::GameObject* parent, const std::string& name, const std::string& sprite, int w,
                    int h, int depth, engine::Vector3 at = {}, Type type = Type::Sliced) {
    return ui_build::Sprite(parent, name, engine::UIResources::GetAtlas(PanelGameTemplate::kAtlasName),
                            sprite, w, h, depth, at, type);
}

UILabelMOD* Label(engine::GameObject* parent, const std::string& name, const std::string& text, int w, int h,
                  int size, int depth, engine::Vector3 at = {},
                  engine::Color color = engine::Color::white()) {
    UILabelMOD* label = ui_build::Label(parent, name, w, h, size, depth, at, color);
    label->text(text);
    return label;
}

engine::GameObject* Group(engine::GameObject* parent, const std::string& name, engine::Vector3 at = {}) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    o->SetLocalPosition(at);
    return o;
}

// The collider gives the object an area that can be hit. The handler is assigned, so a second
// OnClick on the same object replaces the first. fn is copied into the handler and runs long after
// the build, so it must not capture locals by reference.
template <class Fn>
void OnClick(engine::GameObject* o, Fn fn) {
    o->AddComponent<engine::UIBoxCollider>();
    engine::UIEventListener::Get(o)->onClick = [fn](engine::GameObject*) { fn(); };
}

// One player's column: the card (moved by the reveal) with picture, frame, flag, name and goal markers.
void Column(PanelGameover* s, engine::GameObject* root, bool mine) {
    const float x = mine ? -260.0f : 260.0f;
    const std::string who = mine ? "Me" : "Opp";
    engine::GameObject* column = Group(root, "Container" + who, {x, 0.0f, 0.0f});
    (mine ? s->containerMe : s->containerOpp) = column;
    // The card starts 700 units further out than its column: for the left side -260 - 700 = -960,
    // and with a width of 440 its inner edge is at -740, beyond the backdrop's edge at -540. The
    // 700 and 32 repeat kCardsOffX and kCardsY, so change them together.
    engine::GameObject* card = Group(column, "ContainerPlayer" + who, {mine ? -700.0f : 700.0f, 32.0f, 0.0f});
    s->containerPlayer[mine ? 0 : 1] = card;
    // Slightly larger than the card and one depth below it, so 15 units show at the left and right
    // and 10 at the top and bottom.
    engine::GameObject* lights =
        Sprite(card, "Lights" + who, "GameOverLights", 470, 540, 9, {0.0f, -80.0f, 0.0f})->gameObject();
    lights->SetActive(false);
    (mine ? s->lightsMe : s->lightsOpp) = lights;
    Sprite(card, "Card", "GameOverCard", 440, 520, 10, {0.0f, -80.0f, 0.0f});
    // The picture in its league frame: the back glows behind it, the front rings it.
    engine::UIAtlas* frames = engine::UIResources::GetAtlas(MainPlayerInfo::kAtlasName);
    // Shared centre of frame, backing and picture, which keeps them concentric when it is moved.
    const engine::Vector3 pic(0.0f, 60.0f, 0.0f);
    (mine ? s->profileMeBack : s->profileOppBack) =
        ui_build::Sprite(card, "ProfileBack", frames, "", 300, 300, 11, pic, Type::Simple);
    (mine ? s->profileMeOver : s->profileOppOver) =
        ui_build::Sprite(card, "ProfileOver", frames, "LeagueProfile00", 212, 212, 11, pic, Type::Simple);
    Sprite(card, "PictureBack", "HudPictureBack", 200, 200, 11, pic, Type::Simple);
    (mine ? s->imageFBMe : s->imageFBOpp) =
        Sprite(card, "Picture", "ImageNoFB", 180, 180, 12, pic, Type::Simple);
    (mine ? s->flagMe : s->flagOpp) =
        Sprite(card, "Flag", "flag (0)", 72, 48, 14, {-150.0f, 130.0f, 0.0f}, Type::Simple);
    engine::GameObject* crest = Group(card, "Crest", {150.0f, 130.0f, 0.0f});
    crest->SetActive(false);
    (mine ? s->crestMe : s->crestOpp) = crest;
    (mine ? s->labMe : s->labOpp) = Label(card, "Name", "", 400, 60, 44, 14, {0.0f, -90.0f, 0.0f});
    // References, so the loop below fills the screen's own lists. It appends without clearing: a
    // second run on the same component would leave six entries per side.
    auto& balls = mine ? s->listBallsMe : s->listBallsOpp;
    auto& bursts = mine ? s->fxBallsMe : s->fxBallsOpp;
    for (int k = 0; k < 3; ++k) {
        // Gives x = -100, 0 and 100 for k = 0, 1 and 2. Ball and burst share the spot and the
        // index k in their lists.
        const engine::Vector3 at(-100.0f + 100.0f * static_cast<float>(k), -210.0f, 0.0f);
        UISpriteMOD* ball =
            Sprite(card, "Ball" + std::to_string(k), "GameOverBall", 60, 60, 15, at, Type::Simple);
        balls.emplace_back(ball);
        engine::GameObject* burst =
            Sprite(card, "BallFX" + std::to_string(k), "HudTimeSpark", 80, 80, 14, at, Type::Simple)
                ->gameObject();
        burst->SetActive(false);
        bursts.emplace_back(burst);
    }
}

}  // namespace

void PanelGameoverTemplate::Register() {
    // Makes repeated calls harmless, which Create relies on because it registers every time.
    if (!engine::Resources::HasTemplate(PanelGameover::kTemplatePath))
        engine::Resources::RegisterTemplate(PanelGameover::kTemplatePath, &Build);
}

PanelGameover* PanelGameoverTemplate::Create(engine::GameObject* parent) {
    Register();
    engine::GameObject* o = engine::Resources::Instantiate(PanelGameover::kTemplatePath, parent);
    // A failed instantiation is passed on as null, so callers have to check the result.
    return o ? o->GetComponent<PanelGameover>() : nullptr;
}

void PanelGameoverTemplate::Build(engine::GameObject& root) {
    // Must come before the component is added: enabling the screen starts its reveal, which needs
    // the fields that Fill sets. The root is left inactive here.
    root.SetActive(false);
    auto* uiPanel = root.AddComponent<engine::UIPanel>();
    auto* s = root.AddComponent<PanelGameover>();
    s->panel = uiPanel;
    Fill(root, s);
}

void PanelGameoverTemplate::Fill(engine::GameObject& root, PanelGameover* s) {
    engine::GameObject* r = &root;
    // Captured by value in both button handlers, which test it before each call.
    engine::Ref<PanelGameover> self(s);

    // The backdrop in two halves: one quad over the whole screen loses its lower triangle in the
    // software renderer.
    Sprite(r, "BackTop", "GameOverBack", 1080, 960, 1, {0.0f, 480.0f, 0.0f});
    // The halves are centred at 480 and -480 and each is 960 high, so they meet at y = 0 and cover
    // 1080 by 1920.
    Sprite(r, "BackBottom", "GameOverBack", 1080, 960, 1, {0.0f, -480.0f, 0.0f});
    Column(s, r, true);
    Column(s, r, false);

    // The score blocks between the cards.
    for (int i = 0; i < 2; ++i) {
        // Index 0 is the player's own side, the same order as containerPlayer.
        const bool mine = i == 0;
        UISpriteMOD* block = Sprite(r, mine ? "ScoreMe" : "ScoreOpp", "GameOverScoreBack", 200, 140, 20,
                                    {mine ? -120.0f : 120.0f, 120.0f, 0.0f});
        // Hidden by transparency while the object stays active, unlike the banners, which are
        // switched off.
        block->alpha(0.0f);
        s->playerScores[static_cast<size_t>(i)] = block;
        (mine ? s->labScoreMe : s->labScoreOpp) =
            Label(block->gameObject(), "LabScore", "0", 180, 120, 100, 21);
    }
    Label(r, "Dash", "-", 60, 100, 90, 21, {0.0f, 120.0f, 0.0f});

    // Banners and their effects.
    engine::GameObject* winner =
        Sprite(r, "WinnerBanner", "GameOverWinner", 360, 90, 30, {0.0f, 880.0f, 0.0f})->gameObject();
    // The text is looked up once, at build time, and no field keeps this label.
    Label(winner, "Lab", CorvathUtils::GetTextFromSmartLoc("GameOverWinner"), 320, 70, 50, 31, {},
          engine::Color(0.2f, 0.12f, 0.0f, 1.0f));
    winner->SetActive(false);
    s->winnerBanner = winner;
    s->tieBanner = Label(r, "TieBanner", CorvathUtils::GetTextFromSmartLoc("GameOverTie"), 600, 100, 90, 31,
                         {0.0f, 880.0f, 0.0f}, kGold);
    // Both banners occupy the same place at y = 880, so at most one should be active at a time.
    s->tieBanner->gameObject()->SetActive(false);
    // Walks over the addresses of the fields so that each assignment lands in the screen itself.
    // All five objects are named "FX", so tell them apart by field, not by name.
    for (auto* fx : {&s->particleWinner, &s->particleWin, &s->particleLose, &s->fxCoins, &s->fxButtonMenu}) {
        engine::GameObject* o = Group(r, "FX");
        o->SetActive(false);
        *fx = o;
    }

    // Rewards: cups, chest, coins.
    engine::GameObject* rewards = Group(r, "Rewards", {0.0f, -280.0f, 0.0f});
    // Stays active from the start with an empty label, while the chest and coin boxes below wait
    // switched off.
    engine::GameObject* trophies = Group(rewards, "ContainerTrophies", {0.0f, 200.0f, 0.0f});
    Sprite(trophies, "Icon", "GameOverTrophy", 70, 70, 40, {-90.0f, 0.0f, 0.0f}, Type::Simple);
    s->labTrophies = Label(trophies, "LabTrophies", "", 200, 70, 56, 41, {40.0f, 0.0f, 0.0f}, kGold);
    s->containerTrophies = trophies;
    // Chest and coins sit at x = -200 and 200 with backs 400 wide, so their edges touch at x = 0.
    engine::GameObject* chest = Group(rewards, "ContainerChest", {-200.0f, -60.0f, 0.0f});
    Sprite(chest, "Back", "GameOverRewards", 400, 260, 40);
    s->chestTexture =
        Sprite(chest, "ChestTexture", "ChestTexture_01", 160, 130, 41, {0.0f, 20.0f, 0.0f}, Type::Simple);
    s->labChestName = Label(chest, "LabChestName", "", 380, 50, 34, 42, {0.0f, -90.0f, 0.0f});
    chest->SetActive(false);
    s->containerChest = chest;
    engine::GameObject* coins = Group(rewards, "ContainerCoins", {200.0f, -60.0f, 0.0f});
    Sprite(coins, "Back", "GameOverRewards", 400, 260, 40);
    s->iconCoins =
        Sprite(coins, "IconCoins", "gameOver_coins_icon", 90, 90, 41, {0.0f, 30.0f, 0.0f}, Type::Simple);
    s->labCoins = Label(coins, "LabCoins", "", 380, 60, 48, 42, {0.0f, -70.0f, 0.0f}, kGold);
    coins->SetActive(false);
    s->containerCoins = coins;

    // Buttons.
    UISpriteMOD* home = Sprite(r, "ButtonMenu", "Spr_ButtonBlue", 300, 110, 50, {0.0f, -760.0f, 0.0f});
    s->labButtonMenu = Label(home->gameObject(), "Lab", "", 280, 80, 44, 51);
    OnClick(home->gameObject(), [self] {
        if (self) self->GoHome();
    });
    s->buttonMenu = home;
    UISpriteMOD* factor = Sprite(r, "ButtonFactorCoins", "Spr_ButtonGreenSmall", 180, 110, 50,
                                 {PanelGameover::kFactorButtonX, -760.0f, 0.0f});
    s->labFactorCoins = Label(factor->gameObject(), "Lab", "", 160, 80, 50, 51);
    OnClick(factor->gameObject(), [self] {
        if (self) self->OnShowVideo();
    });
    s->buttonFactorCoins = factor;

    // Both buttons are transparent and inactive, so showing one takes two steps: activate it and
    // raise its alpha.
    for (UISpriteMOD* button : {home, factor}) {
        button->alpha(0.0f);
        button->gameObject()->SetActive(false);
    }

    // Placed over the lower right part of the home button, which spans x -150 to 150 and y -815 to
    // -705. Moving that button means moving the hand too.
    s->handTutorial = PanelGameTemplate::Hand(r, {90.0f, -800.0f, 0.0f}, 60);
}
