// The chest info popup's layout on the menu's 720 x 1280 screen: a dimmed backdrop, a box with the chest's
// name and stadium, its picture, coins and cards, the guaranteed rarities, the unlock time or countdown,
// and the row of buttons (unlock, open by video, halve by video, buy now, buy in the shop), with a close
// button.
#include "engine/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "rewards/ChestInfo.h"
#include "rewards/PanelInfoChest.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using SpriteType = UIBasicSpriteMOD::Type;
using engine::Vector3;
const engine::Color kTitle = engine::Color::FromBytes(255, 214, 90);

// A bare object without a widget of its own, for moving or switching several widgets as one. Its
// children's positions count from `at`: the icon at x -62 on the halving button, in a group at x
// -170, stands at -232 on the box.
engine::GameObject* Group(engine::GameObject* parent, const char* name, Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLocalPosition(at);
    return go;
}

// A rarity box of the guaranteed cards: its card icon and "xN".
engine::GameObject* RarityBox(engine::GameObject* parent, const char* name, const char* icon, float x,
                              engine::Ref<UILabelMOD>& amount) {
    engine::UIAtlas* atlas = engine::UIResources::GetAtlas("MatchTab");
    engine::GameObject* box = Group(parent, name, {x, 0, 0});
    ui_build::Sprite(box, "Icon", atlas, icon, 36, 46, 6, {-26, 0, 0}, SpriteType::Simple);
    // The label goes out through the caller's Ref while the box is the return value, so one call
    // fills both fields of a rarity: the box to show or hide it, the label for its count.
    amount = ui_build::Label(box, "Amount", 70, 40, 28, 6, {24, 0, 0});
    return box;
}

}  // namespace

// Builds the tree from the root down and keeps in the popup's fields the widgets that are
// switched, filled or moved later. Sizes and places are fixed here, but which blocks show is
// decided afterwards, so several blocks share one place and must not be on together. The returned
// component lives on the new root object.
PanelInfoChest* PanelInfoChest::Build(engine::GameObject* parent, int depth) {
    engine::UIAtlas* atlas = engine::UIResources::GetAtlas("MatchTab");
    engine::UIAtlas* common = engine::UIResources::GetAtlas("Common");
    engine::UIAtlas* panels = engine::UIResources::GetAtlas("Panels");
    engine::GameObject* root = engine::GameObject::Create("PanelInfoChest", parent);
    auto* uiPanel = root->AddComponent<engine::UIPanel>();
    uiPanel->depth(depth);
    auto* popup = root->AddComponent<PanelInfoChest>();
    popup->panel = uiPanel;
    popup->type = TypeTransitions::Fade;
    popup->FadeTime = 0.2f;
    // The tap handlers hold this Ref instead of the raw pointer and look it up again at the moment
    // of the tap. If the popup has been destroyed by then, get() gives null and the tap does
    // nothing.
    engine::Ref<PanelInfoChest> self(popup);
    auto tap = [self](engine::GameObject* go, void (PanelInfoChest::*action)()) {
        ui_build::Tap(go, [self, action] {
            if (PanelInfoChest* p = self.get()) (p->*action)();
        });
    };

    // The backdrop swallows the taps meant for the menu below.
    UISpriteMOD* dim = ui_build::Sprite(root, "Dim", atlas, "Dim", 2000, 3000, 0, {}, SpriteType::Simple);
    ui_build::Tap(dim->gameObject(), [] {});
    // The widgets below hang on the box, whose centre is 20 above the root's, so their offsets
    // count from there: the name at y 350 stands at 370 on the root. At 640 x 820 the box reaches
    // 320 to each side and 410 up and down.
    UISpriteMOD* box = ui_build::Sprite(root, "Box", atlas, "PopupBack", 640, 820, 1, {0, 20, 0});
    engine::GameObject* b = box->gameObject();
    UISpriteMOD* close =
        ui_build::Sprite(b, "ButtonClose", panels, "Spr_ButtonClose", 70, 70, 8, {280, 370, 0});
    tap(close->gameObject(), &PanelInfoChest::OnClose);

    popup->labChest = ui_build::Label(b, "LabChest", 520, 60, 44, 5, {0, 350, 0}, kTitle);
    popup->labArena = ui_build::Label(b, "LabArena", 520, 40, 26, 5, {0, 300, 0});

    engine::GameObject* infoGo = Group(b, "ChestInfo", {0, 150, 0});
    auto* info = infoGo->AddComponent<ChestInfo>();
    info->shadow =
        ui_build::Sprite(infoGo, "Shadow", atlas, "ChestShadow", 220, 60, 3, {0, -80, 0}, SpriteType::Simple)
            ->gameObject();
    info->textureChest =
        ui_build::Sprite(infoGo, "Texture", atlas, "ChestTexture_00", 230, 190, 4, {}, SpriteType::Simple);
    info->fromPos = -30.0f;
    info->toPos = 10.0f;
    popup->chestInfo = info;

    ui_build::Sprite(b, "Coin", common, "Coin", 54, 54, 5, {-210, -20, 0}, SpriteType::Simple);
    popup->labCoins = ui_build::Label(b, "LabCoins", 180, 46, 34, 5, {-95, -20, 0});
    ui_build::Sprite(b, "Cards", atlas, "IconCards", 40, 52, 5, {60, -20, 0}, SpriteType::Simple);
    popup->labCards = ui_build::Label(b, "LabCards", 120, 46, 34, 5, {140, -20, 0});

    // The three rarity boxes stand 160 apart in one container, so the whole row goes with
    // containerCards and a single rarity with its own box. Nothing here closes the gap when one of
    // them is hidden.
    engine::GameObject* cards = Group(b, "ContainerCards", {0, -95, 0});
    popup->containerCards = cards;
    popup->containerRareContains = RarityBox(cards, "Rare", "IconCardsRare", -160, popup->labAmountRares);
    popup->containerEpicContains = RarityBox(cards, "Epic", "IconCardsEpic", 0, popup->labAmountEpics);
    popup->containerLegendaryContains =
        RarityBox(cards, "Legendary", "IconCardsLegendary", 160, popup->labAmountLegendary);

    popup->clockTime =
        ui_build::Sprite(b, "Clock", atlas, "IconClock", 44, 44, 5, {-100, -170, 0}, SpriteType::Simple)
            ->gameObject();
    popup->labHourToUnlock = ui_build::Label(b, "LabHourToUnlock", 200, 46, 36, 5, {20, -170, 0});
    engine::GameObject* timer = Group(b, "ContainerTimer", {0, -222, 0});
    popup->containerTimer = timer;
    popup->labTimer = ui_build::Label(timer, "LabTimer", 300, 40, 30, 5, {}, kTitle);
    // At 40 high, this line covers y -255 to -215 and the countdown above covers -242 to -202.
    // They overlap, so only one of the two containers can show at a time.
    engine::GameObject* other = Group(b, "ContainerOtherChest", {0, -235, 0});
    popup->containerOtherChest = other;
    ui_build::Caption(other, "Lab", "ChestInfoOtherChest", 560, 40, 26, 5);

    engine::GameObject* video = Group(b, "ContainerInfoVideo", {-170, -330, 0});
    popup->containerInfoVideo = video;
    UISpriteMOD* halve = ui_build::Sprite(video, "ButtonVideo", atlas, "Spr_ButtonYellowSmall", 200, 90, 5);
    ui_build::Sprite(halve->gameObject(), "Icon", atlas, "IconVideo", 40, 32, 6, {-62, 0, 0},
                     SpriteType::Simple);
    ui_build::Caption(halve->gameObject(), "Lab", "ChestInfoHalve", 130, 40, 26, 6, {22, 0, 0});
    popup->buttonVideo = halve;
    tap(halve->gameObject(), &PanelInfoChest::OnVideo);

    // At x 0 and 220 wide, this button covers -110 to 110, while the open-by-video button covers
    // 30 to 230. Moved to kUnlockAsideX it covers -230 to -10 and clears it, so a change of either
    // width has to be checked against that constant.
    UISpriteMOD* unlock =
        ui_build::Sprite(b, "ButtonUnlock", atlas, "Spr_ButtonGreen", 220, 90, 5, {0, -330, 0});
    ui_build::Caption(unlock->gameObject(), "Lab", "ChestInfoUnlock", 200, 50, 32, 6);
    popup->buttonUnlock = unlock->gameObject();
    tap(unlock->gameObject(), &PanelInfoChest::OnButtonUnlock);

    UISpriteMOD* byVideo =
        ui_build::Sprite(b, "ButtonUnlockVideo", atlas, "Spr_ButtonYellowSmall", 200, 90, 5, {130, -330, 0});
    ui_build::Sprite(byVideo->gameObject(), "Icon", atlas, "IconVideo", 40, 32, 6, {-60, 0, 0},
                     SpriteType::Simple);
    ui_build::Caption(byVideo->gameObject(), "Lab", "ChestInfoOpenVideo", 130, 40, 26, 6, {22, 0, 0});
    popup->buttonUnlockVideo = byVideo->gameObject();
    tap(byVideo->gameObject(), &PanelInfoChest::OnVideoFullOpen);

    // The buy-now button covers x 0 to 240 and the halving button -270 to -70, so these two fit
    // side by side. Both collide with the centred unlock and shop buttons, which belong to other
    // modes.
    engine::GameObject* buy = Group(b, "ContainerTimerButtonBuy", {120, -330, 0});
    popup->containerTimerButtonBuy = buy;
    UISpriteMOD* buyNow = ui_build::Sprite(buy, "ButtonOpenNow", atlas, "Spr_ButtonGreen", 240, 90, 5);
    ui_build::Caption(buyNow->gameObject(), "Lab", "ChestInfoOpenNow", 130, 40, 26, 6, {-40, 0, 0});
    ui_build::Sprite(buyNow->gameObject(), "Gem", common, "Gem", 34, 34, 6, {44, 0, 0}, SpriteType::Simple);
    popup->labGems = ui_build::Label(buyNow->gameObject(), "LabGems", 60, 40, 30, 6, {84, 0, 0});
    popup->buttonOpenNow = buyNow->gameObject();
    tap(buyNow->gameObject(), &PanelInfoChest::OnButtonBuyGems);

    UISpriteMOD* shop =
        ui_build::Sprite(b, "ButtonBuyShop", atlas, "Spr_ButtonGreen", 240, 90, 5, {0, -330, 0});
    ui_build::Sprite(shop->gameObject(), "Gem", common, "Gem", 40, 40, 6, {-40, 0, 0}, SpriteType::Simple);
    popup->labBuyGems = ui_build::Label(shop->gameObject(), "LabBuyGems", 90, 46, 34, 6, {20, 0, 0});
    popup->buttonBuyShop = shop;
    tap(shop->gameObject(), &PanelInfoChest::OnBuyShop);

    root->SetActive(false);
    return popup;
}
