// The chest slot widget of the match tab (160 x 200): its background, the chest model's anchor, the state
// captions, the countdown with the buy-now price, the video mark, the light and glows, the tap badge and
// the hint hand.
#include "engine/GameObject.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIWidget.h"
#include "rewards/ChestSlot.h"
#include "rewards/ShowParticles.h"
#include "tutorial/HandTutorial.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using SpriteType = UIBasicSpriteMOD::Type;
const engine::Color kDark = engine::Color::FromBytes(40, 30, 10);

// Makes a glow from a plain sprite and a ShowParticles on the same object, which is given the
// sprite to work on. It starts at alpha 0, so it stays unseen until something raises that.
ShowParticles* Glow(engine::GameObject* parent, const char* name, engine::UIAtlas* atlas, const char* sprite,
                    int size, int depth, float duration) {
    UISpriteMOD* glow =
        ui_build::Sprite(parent, name, atlas, sprite, size, size, depth, {0, 10, 0}, SpriteType::Simple);
    glow->alpha(0.0f);
    auto* fx = glow->gameObject()->AddComponent<ShowParticles>();
    fx->sprite = glow;
    fx->duration = duration;
    return fx;
}

}  // namespace

ChestSlot* ChestSlot::Build(engine::GameObject* parent, int32_t slot, engine::Vector3 at, int depth) {
    engine::UIAtlas* atlas = engine::UIResources::GetAtlas("MatchTab");
    engine::UIAtlas* common = engine::UIResources::GetAtlas("Common");
    UISpriteMOD* back = ui_build::Sprite(parent, "ChestSlot" + std::to_string(slot), atlas, "chestBase_lock",
                                         156, 196, depth, at);
    engine::GameObject* root = back->gameObject();
    auto* widget = root->AddComponent<ChestSlot>();
    // Only the number is stored here. The state keeps its default, Empty, for which OnClick does
    // nothing, until Setup reads the profile; the parts get their proper visibility from
    // SetDesign.
    widget->idSlot = slot;
    widget->background = back;

    widget->chestLight = ui_build::Sprite(root, "Light", atlas, "ChestLight", 150, 150, depth + 1, {0, 10, 0},
                                          SpriteType::Simple)
                             ->gameObject();
    widget->particleOpen = Glow(root, "ParticleOpen", atlas, "SlotGlowGreen", 170, depth + 1, 0.0f);
    widget->particleOpening = Glow(root, "ParticleOpening", atlas, "SlotGlowYellow", 150, depth + 1, 0.0f);
    // Depth + 9 puts this effect above the badge and its caption (7 and 8) and below the hand
    // (10).
    widget->fxDestroyChest = Glow(root, "FxDestroyChest", atlas, "ChestLight", 220, depth + 9, 0.6f);
    // An empty anchor for the model that CreateGeo makes. Bobbing moves the model between 0 and 40
    // inside it, so the anchor's own offset of 8 is kept.
    engine::GameObject* geo = engine::GameObject::Create("ChestGeo", root);
    geo->SetLocalPosition({0, 8, 0});
    widget->chestGeo = geo;

    widget->labEmpty = ui_build::Caption(root, "LabEmpty", "MainMenuChestEmpty", 140, 60, 22, depth + 3,
                                         {0, 0, 0}, engine::Color::FromBytes(170, 180, 200));
    // This caption and the wait caption share one place, which works because SetDesign shows at
    // most one of them.
    widget->labLock =
        ui_build::Caption(root, "LabLock", "MainMenuChestLocked", 140, 34, 22, depth + 5, {0, 76, 0});
    widget->labWait =
        ui_build::Caption(root, "LabWait", "MainMenuChestWait", 140, 34, 22, depth + 5, {0, 76, 0}, kDark);
    widget->labOpen =
        ui_build::Caption(root, "LabOpen", "MainMenuChestOpen", 140, 40, 30, depth + 5, {0, -70, 0});

    // One holder for countdown, gem and price, so that SetDesign shows or hides the three with a
    // single call.
    engine::GameObject* time = engine::GameObject::Create("TimeElements", root);
    widget->timeElements = time;
    widget->labTimeLeft = ui_build::Label(time, "LabTimeLeft", 146, 32, 24, depth + 5, {0, -52, 0});
    ui_build::Sprite(time, "Gem", common, "Gem", 26, 26, depth + 5, {-22, -80, 0}, SpriteType::Simple);
    widget->labOpenForGems = ui_build::Label(time, "LabOpenForGems", 60, 28, 22, depth + 5, {14, -80, 0});

    widget->iconVideo = ui_build::Sprite(root, "IconVideo", atlas, "IconVideo", 30, 24, depth + 6,
                                         {58, -80, 0}, SpriteType::Simple)
                            ->gameObject();

    // The caption is a child of the badge and so moves with it. The height given here becomes the
    // rest position that SetBadge remembers: from -70 the bounce goes up to -62 and back.
    UISpriteMOD* badge = ui_build::Sprite(root, "ContainerTapUnlock", atlas, "BadgeTapUnlock", 150, 40,
                                          depth + 7, {0, -70, 0});
    ui_build::Caption(badge->gameObject(), "LabTapUnlock", "MainMenuChestTapUnlock", 140, 30, 20, depth + 8);
    widget->containerTapUnlock = badge->gameObject();

    engine::GameObject* handGo = engine::GameObject::Create("HandTutorial", root);
    handGo->SetLocalPosition({30, -40, 0});
    auto* hand = handGo->AddComponent<HandTutorial>();
    hand->handContainer = ui_build::Sprite(handGo, "Hand", atlas, "handTutorial_base", 56, 64, depth + 10, {},
                                           SpriteType::Simple);
    // The hand starts hidden, and Setup hides it again whenever the slot is read anew.
    handGo->SetActive(false);
    widget->handTutorial = hand;

    // The tap handler keeps a reference instead of the bare pointer and tests it at each tap, so
    // it does not rely on the widget still being there.
    engine::Ref<ChestSlot> self(widget);
    ui_build::Tap(root, [self] {
        if (ChestSlot* s = self.get()) s->OnClick();
    });
    return widget;
}
