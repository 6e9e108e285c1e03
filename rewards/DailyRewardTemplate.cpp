// The template of the daily reward calendar ("UI/PanelDailyReward"), on the menu's 720 x 1280 screen: a
// window with its title and close button, days 1 to 6 in two rows of three and day 7 across the bottom.
#include <string>

#include "core/CorvathUtils.h"

#include "engine/GameObject.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "pitch/FXBarFull.h"
#include "rewards/DailyRewardManager.h"
#include "rewards/DailyRewardSlot.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using SpriteType = UIBasicSpriteMOD::Type;

// Orders the whole calendar against other panels. The depths given to the sprites and labels
// below, 0 to 6, only order them inside this one.
constexpr int kPanelDepth = 60;
const engine::Color kYellow = engine::Color::FromBytes(255, 226, 90);

// What each day shows: its icon and its amount text.
struct DayLook {
    const char* icon;
    int iconW, iconH;
    const char* amount;
};
// Indexed by slot id, so the first entry is day 1. The amounts are display text only; what is
// really granted is fixed in DailyRewardManager::GetReward, and the two must agree.
const DayLook kDays[DailyRewardManager::kDays] = {
    {"DailyIconCommon", 66, 84, "x40"}, {"DailyIconSilver", 96, 74, "x1"}, {"DailyIconCoins", 76, 76, "400"},
    {"DailyIconRare", 66, 84, "x7"},    {"DailyIconGold", 96, 74, "x1"},   {"DailyIconCoins", 84, 84, "900"},
    {"DailyIconEpic", 76, 96, "x1"}};

// Builds one slot around its own centre, so all offsets derive from w and h and the same code
// serves the small days and the wide day 7. The id must be 0 to 6, as it indexes kDays.
DailyRewardSlot* BuildSlot(engine::GameObject* parent, DailyRewardManager* manager, int id,
                           engine::Vector3 at, int w, int h) {
    engine::UIAtlas* atlas = engine::UIResources::GetAtlas("Daily");
    auto* go = engine::GameObject::Create("Day" + std::to_string(id + 1), parent);
    go->SetLocalPosition(at);
    auto* slot = go->AddComponent<DailyRewardSlot>();
    slot->id = id;
    slot->dailyRewardManager = manager;
    // The three states share the day background sprite and differ in its colour and in the slot
    // sprite.
    slot->lookClaiming = {"DailySlotClaiming", "DailyDayBack", engine::Color::FromBytes(214, 64, 40)};
    slot->lookClaimed = {"DailySlotClaimed", "DailyDayBack", engine::Color::FromBytes(60, 120, 70)};
    slot->lookClaimOtherDay = {"DailySlotOther", "DailyDayBack", engine::Color::FromBytes(40, 56, 90)};

    slot->slot = ui_build::Sprite(go, "Slot", atlas, "DailySlotOther", w, h, 2);
    // The band hangs 30 below the top edge: a slot of 190 x 240 puts it at y = 90 with a width of
    // 166. The day label uses the same height, one depth above.
    slot->dayBackground =
        ui_build::Sprite(go, "DayBack", atlas, "DailyDayBack", w - 24, 40, 3, {0, h / 2.0f - 30, 0});
    slot->dayLab = ui_build::Label(go, "Day", w - 30, 34, 26, 4, {0, h / 2.0f - 30, 0});
    const DayLook& look = kDays[id];
    ui_build::Sprite(go, "Icon", atlas, look.icon, look.iconW, look.iconH, 4, {0, 4, 0}, SpriteType::Simple);
    slot->amountLab = ui_build::Label(go, "Amount", w - 30, 40, 32, 5, {0, -h / 2.0f + 34, 0}, kYellow);
    slot->amountLab->text(look.amount);
    auto* check = ui_build::Sprite(go, "Claimed", atlas, "DailyCheck", 56, 56, 6,
                                   {w / 2.0f - 26, -h / 2.0f + 26, 0}, SpriteType::Simple);
    slot->iconClaimed = check->gameObject();

    UISpriteMOD* glow = ui_build::Sprite(go, "Glow", atlas, "DailyGlow", 24, 24, 5, {0, -h / 2.0f + 10, 0},
                                         SpriteType::Simple);
    // Starts invisible; the glow is switched on only when the slot becomes claimable.
    glow->alpha(0.0f);
    auto* fx = go->AddComponent<FXBarFull>();
    fx->sprite = glow;
    fx->size = {60, 24};
    // The glow's path stops 20 short of both edges: -75 to 75 for a width of 190, -280 to 280 for
    // 600.
    fx->posInit = -w / 2.0f + 20;
    fx->posEnd = w / 2.0f - 20;
    slot->fXBarFull = fx;

    auto* collider = go->AddComponent<engine::UIBoxCollider>();
    collider->autoFit = false;
    collider->size = {static_cast<float>(w), static_cast<float>(h)};
    // Off until SetClaiming turns it on, so a slot whose state has not been set takes no tap.
    collider->SetEnabled(false);
    slot->claimCollider = collider;
    // The handler holds a reference that is tested at the tap, not a raw pointer, so a tap after
    // the slot is gone does nothing.
    engine::Ref<DailyRewardSlot> self(slot);
    engine::UIEventListener::Get(go)->onClick = [self](engine::GameObject*) {
        if (self) self->OnClick();
    };
    return slot;
}

}  // namespace

void BuildDailyRewardTemplate(engine::GameObject& root) {
    engine::UIAtlas* atlas = engine::UIResources::GetAtlas("Daily");
    auto* uiPanel = root.AddComponent<engine::UIPanel>();
    uiPanel->depth(kPanelDepth);
    auto* manager = root.AddComponent<DailyRewardManager>();
    manager->panel = uiPanel;
    manager->type = PanelTransitions::TypeTransitions::Punch;
    engine::Ref<DailyRewardManager> self(manager);

    // The shade takes every tap outside the window.
    UISpriteMOD* shade =
        ui_build::Sprite(&root, "Shade", atlas, "DailyShade", 1600, 2400, 0, {}, SpriteType::Simple);
    shade->gameObject()->AddComponent<engine::UIBoxCollider>();
    ui_build::Sprite(&root, "Window", atlas, "DailyWindow", 660, 900, 1, {0, -10, 0});
    ui_build::Sprite(&root, "TitleBand", atlas, "DailyTitleBand", 480, 84, 2, {0, 420, 0});
    UILabelMOD* title = ui_build::Label(&root, "Title", 440, 60, 40, 3, {0, 422, 0});
    title->text(CorvathUtils::GetTextFromSmartLoc("DailyRewardTitle"));
    UISpriteMOD* close = ui_build::Sprite(&root, "ButtonClose", atlas, "DailyButtonClose", 64, 64, 4,
                                          {300, 410, 0}, SpriteType::Simple);
    close->gameObject()->AddComponent<engine::UIBoxCollider>();
    // Closing claims nothing: the counters stay as they are, and the next CheckReward shows the
    // waiting day again.
    engine::UIEventListener::Get(close->gameObject())->onClick = [self](engine::GameObject*) {
        if (self) self->Hide();
    };

    constexpr int kSlotW = 190, kSlotH = 240;
    for (int id = 0; id < 6; ++id) {
        // The remainder picks the column, giving x = -205, 0 or 205. Slots 190 wide then leave
        // gaps of 15, and id 5 lands at (205, -40). The row spans 600, the same width as day 7
        // below it.
        const float x = static_cast<float>((id % 3 - 1) * 205);
        const float y = id < 3 ? 220.0f : -40.0f;
        manager->slots.emplace_back(BuildSlot(&root, manager, id, {x, y, 0}, kSlotW, kSlotH));
    }
    manager->slots.emplace_back(BuildSlot(&root, manager, 6, {0, -300, 0}, 600, 230));
    // Set inactive last, once the whole tree and its references are in place.
    root.SetActive(false);
}
