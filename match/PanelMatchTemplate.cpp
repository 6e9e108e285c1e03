// The match tab's page (a 690 x 1000 card of the menu's paged screens): the player card at the top with
// the news badge, the free and goals chests (or, during the first wins, the bar
// towards the second win), the stadium icon, the Play button and the four chest slots along the bottom.
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIWidget.h"
#include "menu/MainPlayerInfo.h"
#include "menu/PanelMatch.h"
#include "rewards/ChestSlot.h"
#include "rewards/FreeChest.h"
#include "rewards/GoalChest.h"
#include "tutorial/HandTutorial.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using SpriteType = UIBasicSpriteMOD::Type;
using engine::Vector3;

constexpr int kDepth = 4;
constexpr float kSlotsY = -335.0f;
constexpr float kSlotStep = 170.0f;

engine::UIAtlas* Atlas() {
    return engine::UIResources::GetAtlas("MatchTab");
}

}  // namespace

void PanelMatch::BuildPage(engine::GameObject* page, PanelMatch* tab) {
    engine::Ref<PanelMatch> self(tab);

    MainPlayerInfo* card = MainPlayerInfo::Create(page);
    card->gameObject()->SetLocalPosition({0, 420, 0});
    // The card takes taps over the page it lies on.
    card->widget->depth(kDepth);
    tab->containerPlayer = card;
    ui_build::Tap(card->gameObject(), [self] {
        if (PanelMatch* t = self.get()) t->OnOpenProfile();
    });
    tab->iconLastNews = ui_build::Sprite(page, "IconLastNews", Atlas(), "NewsBadge", 34, 34, kDepth + 2,
                                         {305, 465, 0}, SpriteType::Simple)
                            ->gameObject();

    tab->freeChest = FreeChest::Create(page);
    tab->freeChest->gameObject()->SetLocalPosition({-165, 250, 0});
    tab->goalChest = GoalChest::Create(page);
    tab->goalChest->gameObject()->SetLocalPosition({165, 250, 0});
    // The chests take taps over the page's card, which takes the drags that page the screens.
    tab->freeChest->widget->depth(kDepth);
    tab->goalChest->widget->depth(kDepth);

    // The first wins: a bar towards the second win with its reward.
    engine::GameObject* progressGo = engine::GameObject::Create("ContainerProgressTutorial", page);
    progressGo->SetLocalPosition({0, 300, 0});
    auto* progressWidget = progressGo->AddComponent<engine::UIWidget>();
    progressWidget->SetDimensions(600, 160);
    progressWidget->alpha(0.0f);
    tab->containerProgressTutorial = progressWidget;
    ui_build::Caption(progressGo, "Title", "MainMenuProgressTitle", 560, 44, 30, kDepth + 1, {0, 50, 0});
    UISpriteMOD* back =
        ui_build::Sprite(progressGo, "Back", Atlas(), "ProgressBack", 440, 44, kDepth + 1, {-40, 0, 0});
    UISpriteMOD* fill =
        ui_build::Sprite(progressGo, "Fill", Atlas(), "ProgressFill", 432, 36, kDepth + 2, {-40, 0, 0});
    fill->pivot(engine::UIPivot::Left);
    fill->gameObject()->SetLocalPosition({-256, 0, 0});
    auto* bar = back->gameObject()->AddComponent<engine::UIProgressBar>();
    bar->foregroundWidget = fill;
    bar->value(0.0f);
    tab->progressTutorial = bar;
    tab->labProgressTutorial =
        ui_build::Label(progressGo, "LabProgress", 140, 40, 30, kDepth + 3, {-40, 0, 0});
    UISpriteMOD* reward = ui_build::Sprite(progressGo, "ContainerReward1", Atlas(), "ChestTexture_04", 96, 80,
                                           kDepth + 2, {230, 0, 0}, SpriteType::Simple);
    tab->containerReward1 = reward->gameObject();
    UISpriteMOD* rewardLight = ui_build::Sprite(reward->gameObject(), "Foreground", Atlas(), "ChestLight",
                                                140, 140, kDepth + 1, {}, SpriteType::Simple);
    tab->foregroundReward1 = rewardLight;

    UISpriteMOD* stadium =
        ui_build::Sprite(page, "Stadium", Atlas(), "StadiumIcon", 300, 210, kDepth, {0, 60, 0});
    tab->stadium = stadium->gameObject();
    ui_build::Caption(stadium->gameObject(), "Lab", "MainMenuStadium", 260, 40, 28, kDepth + 1, {0, -125, 0});
    ui_build::Tap(stadium->gameObject(), [self] {
        if (PanelMatch* t = self.get()) t->OnStadium();
    });

    UISpriteMOD* play =
        ui_build::Sprite(page, "ButtonMatch", Atlas(), "Spr_ButtonPlay", 380, 130, kDepth, {0, -150, 0});
    ui_build::Caption(play->gameObject(), "Lab", "MainMenuPlay", 340, 90, 62, kDepth + 1, {},
                      engine::Color::FromBytes(255, 255, 255));
    tab->buttonMatch = play->gameObject();
    ui_build::Tap(play->gameObject(), [self] {
        if (PanelMatch* t = self.get()) t->OnButtonPlay();
    });
    engine::GameObject* handGo = engine::GameObject::Create("HandPanel", play->gameObject());
    handGo->SetLocalPosition({120, -40, 0});
    auto* hand = handGo->AddComponent<HandTutorial>();
    hand->handContainer = ui_build::Sprite(handGo, "Hand", Atlas(), "handTutorial_base", 60, 70, kDepth + 6,
                                           {}, SpriteType::Simple);
    handGo->SetActive(false);
    tab->handPanel = hand;

    tab->listChestSlots.clear();
    for (int32_t slot = 0; slot < 4; ++slot) {
        const float x = (static_cast<float>(slot) - 1.5f) * kSlotStep;
        tab->listChestSlots.emplace_back(ChestSlot::Build(page, slot, {x, kSlotsY, 0}, kDepth + 6));
    }

    // Swallows every tap while a chest changes into Gold.
    UISpriteMOD* blocker = ui_build::Sprite(page, "FullCollider", Atlas(), "Dim", 720, 1280, kDepth + 30, {},
                                            SpriteType::Simple);
    blocker->alpha(0.0f);
    ui_build::Tap(blocker->gameObject(), [] {});
    tab->fullCollider = blocker->gameObject();
    blocker->gameObject()->SetActive(false);
}
