// The fly-in display of the menu: its panel over the menu, the icon template of each kind, the floating
// label and the three burst rows.
#include "engine/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "rewards/PanelShowResources.h"
#include "rewards/ShowResourceItem.h"
#include "ui/UIBuild.h"
#include "ui/UILabelPool.h"
#include "ui/UISpriteMOD.h"

// Builds the hierarchy and leaves targets empty. Whoever uses the display assigns the flight
// destinations afterwards.
PanelShowResources* PanelShowResources::Build(engine::GameObject* parent, int depth) {
    engine::GameObject* root = engine::GameObject::Create("PanelShowResources", parent);
    root->AddComponent<engine::UIPanel>()->depth(depth);
    auto* display = root->AddComponent<PanelShowResources>();
    // Rows are picked by position, not by name, so their order must stay. Row 1, for example,
    // gives 15 icons springing out up to 120.
    display->listResourcesType = {{"Small", 10, 90}, {"Medium", 15, 120}, {"Big", 25, 150}};

    engine::GameObject* templates = engine::GameObject::Create("Templates", root);
    struct Icon {
        Kind kind;
        const char* atlas;
        const char* sprite;
        int w, h;
    };
    // One row for each of the nine kinds. Card0, Align0, Emoji000 and IconKit00 stand in until a
    // burst names its icon by id through IconSprite.
    const Icon icons[] = {
        {Kind::Coins, "Common", "Coin", 46, 46},      {Kind::Gems, "Common", "Gem", 46, 46},
        {Kind::Exp, "MatchTab", "IconExp", 44, 44},   {Kind::Goals, "MatchTab", "IconGoal", 44, 44},
        {Kind::Cards, "Cards", "Card0", 52, 66},      {Kind::Aligns, "MatchTab", "Align0", 52, 52},
        {Kind::Cups, "MatchTab", "IconCup", 46, 46},  {Kind::Emojis, "MatchTab", "Emoji000", 52, 52},
        {Kind::Kits, "MatchTab", "IconKit00", 52, 52}};
    for (const Icon& icon : icons) {
        UISpriteMOD* sprite =
            ui_build::Sprite(templates, icon.sprite, engine::UIResources::GetAtlas(icon.atlas), icon.sprite,
                             icon.w, icon.h, 2, {}, UIBasicSpriteMOD::Type::Simple);
        auto* item = sprite->gameObject()->AddComponent<ShowResourceItem>();
        item->spriteAnim = sprite;
        item->resourceType = icon.kind;
        // The enum value is the array index, so the kinds must stay below kKinds, and a kind
        // without a row here would keep an empty template.
        display->itemTemplates[static_cast<size_t>(icon.kind)] = item;
    }
    engine::GameObject* labelGo = engine::GameObject::Create("LabInfo", templates);
    auto* label = labelGo->AddComponent<UILabelPool>();
    label->SetDimensions(260, 70);
    label->fontSize(48);
    label->alignment(engine::UILabel::Alignment::Center);
    label->effectStyle(engine::UILabel::Effect::Outline);
    label->effectColor(engine::Color::FromBytes(20, 20, 30));
    label->depth(3);
    display->labInfoTemplate = label;
    // Switching off the shared parent hides all the templates at once, while root stays active so
    // that the display itself can run.
    templates->SetActive(false);
    return display;
}
