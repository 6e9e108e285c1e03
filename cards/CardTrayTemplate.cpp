/*
 * Builds the match's card tray as a tree of objects under one root and returns its manager. Create
 * registers the template when needed, then instantiates it. Build adds the manager to the root
 * first, since the cards and the drop zone keep a pointer to it, then fills its fields and lists
 * as the parts are made. BuildCard makes the hand cards and the next card alike; Build then
 * adjusts the next card.
 */
#include "cards/CardTrayTemplate.h"

#include <string>

#include "cards/CardGame.h"
#include "cards/FloorCardsContainer.h"
#include "cards/UICardGameManager.h"
#include "core/LabelConfig.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIWidget.h"
#include "ui/PanelInfoText.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using Type = UIBasicSpriteMOD::Type;

UISpriteMOD* Sprite(engine::GameObject* parent, const char* name, const std::string& sprite, int w, int h,
                    engine::Vector3 at, Type type = Type::Simple) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLocalPosition(at);
    auto* s = go->AddComponent<UISpriteMOD>();
    s->atlas(engine::UIResources::GetAtlas(CardTrayTemplate::kAtlasName));
    s->spriteName(sprite);
    s->type(type);
    s->SetDimensions(w, h);
    return s;
}

UILabelMOD* Label(engine::GameObject* parent, const char* name, int w, int h, int size, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLocalPosition(at);
    auto* label = go->AddComponent<UILabelMOD>();
    label->SetDimensions(w, h);
    label->fontSize(size);
    label->alignment(engine::UILabel::Alignment::Center);
    label->effectStyle(engine::UILabel::Effect::Outline);
    label->effectColor(engine::Color(0.1f, 0.05f, 0.15f, 1.0f));
    go->AddComponent<LabelConfig>()->textType = TextTypes::TEXT_TYPES::BodyTextOutline;
    return label;
}

engine::UIWidget* Container(engine::GameObject* parent, const char* name, int w, int h) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* widget = go->AddComponent<engine::UIWidget>();
    widget->SetDimensions(w, h);
    return widget;
}

}  // namespace

// A repeated call finds the path already registered and does nothing, which lets Create call this
// each time.
void CardTrayTemplate::Register() {
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &Build);
}

// Null when the template could not be instantiated, so callers have to check the result.
UICardGameManager* CardTrayTemplate::Create(engine::GameObject* parent) {
    Register();
    engine::GameObject* tray = engine::Resources::Instantiate(kTemplatePath, parent);
    return tray ? tray->GetComponent<UICardGameManager>() : nullptr;
}

// order goes into both the object's name and orderCard: the slot index for a hand card,
// kNextCardOrder for the next card. The front and the marker are sibling groups, so one can be
// hidden or faded without the other.
CardGame* CardTrayTemplate::BuildCard(engine::GameObject* parent, int order, UICardGameManager* bar) {
    engine::GameObject* root = engine::GameObject::Create("Card" + std::to_string(order), parent);
    auto* widget = root->AddComponent<engine::UIWidget>();
    widget->SetDimensions(kCardWidth, kCardHeight);
    root->AddComponent<engine::UIBoxCollider>();
    auto* c = root->AddComponent<CardGame>();
    c->orderCard = order;
    c->uicardGameManager = bar;
    c->widgetCard = widget;

    engine::UIWidget* front = Container(root, "ContainerCard", kCardWidth, kCardHeight);
    c->containerCard = front;
    engine::GameObject* f = front->gameObject();
    // The frame fills the card's 150 by 190 units; the picture-sized sprites take 134 by 170,
    // which leaves a rim of 8 units at the sides and 10 above and below.
    c->backCardRarity = Sprite(f, "BackRarity", "Spr_CardCommon", kCardWidth, kCardHeight, {}, Type::Sliced);
    // The mirror card's frame lies under the mirrored card's picture, which it shows at a smaller scale.
    c->cardMirrorOver = Sprite(f, "CardMirrorOver", "Card29Bn", kCardWidth - 16, kCardHeight - 20, {});
    c->cardMirrorOver->gameObject()->SetActive(false);
    c->card = Sprite(f, "Card", "", kCardWidth - 16, kCardHeight - 20, {});
    c->cardDisabled = Sprite(f, "CardDisabled", "Spr_CardLocked", kCardWidth - 16, kCardHeight - 20, {});
    c->cardDisabled->gameObject()->SetActive(false);
    engine::GameObject* cost = engine::GameObject::Create("ContainerCost", f);
    // Measured from the card's top left corner: x is -75 + 12 = -63 and y is 95 - 12 = 83, so the
    // 60 unit badge sticks out 18 units past both edges.
    cost->SetLocalPosition({-kCardWidth * 0.5f + 12.0f, kCardHeight * 0.5f - 12.0f, 0.0f});
    c->containerCost = cost;
    UISpriteMOD* costBack = Sprite(cost, "CostBack", "Spr_Elixir", 60, 60, {});
    c->labCost = Label(cost, "LabCost", 60, 56, 38, {0.0f, 1.0f, 0.0f});

    engine::UIWidget* marker = Container(root, "ContainerDrag", kCardWidth, kCardHeight);
    marker->alpha(0.0f);
    c->containerDrag = marker;
    engine::GameObject* m = marker->gameObject();
    c->circleEffect = Sprite(m, "CircleEffect", "Spr_CardCircle", 128, 128, {});
    c->labCard = Label(m, "LabCard", 300, 44, 32, {0.0f, 95.0f, 0.0f});
    c->labLevel = Label(m, "LabLevel", 300, 40, 28, {0.0f, -95.0f, 0.0f});

    // costBack is stored in no field of the card here, so this list is what hands it over. The
    // list and both layer numbers are filled in before SetWidgetLayer is called.
    c->itemsToLayer = {
        c->backCardRarity.get(), c->cardMirrorOver.get(), c->card.get(),    c->cardDisabled.get(), costBack,
        c->labCost.get(),        c->circleEffect.get(),   c->labCard.get(), c->labLevel.get()};
    c->initLayerNormal = 10;
    c->initLayerSelected = 40;
    c->SetWidgetLayer();
    return c;
}

void CardTrayTemplate::Build(engine::GameObject& root) {
    auto* bar = root.AddComponent<UICardGameManager>();
    engine::GameObject* container = engine::GameObject::Create("ContainerCards", &root);
    container->SetLocalPosition({0.0f, UICardGameManager::kShownY, 0.0f});
    bar->containerCards = container;

    // Gives Spr_CardTray0 to Spr_CardTray3 and has to run before the background below takes entry
    // 0.
    for (int stadium = 0; stadium < 4; ++stadium)
        bar->listBackCards.push_back("Spr_CardTray" + std::to_string(stadium));
    bar->backCards =
        Sprite(container, "BackCards", bar->listBackCards[0], 900, 380, {0.0f, -25.0f, 0.0f}, Type::Sliced);
    bar->backCards->depth(1);

    // The elixir bar: its icon with the number, then ten segments, in one group the match screen hides.
    engine::GameObject* elixir = engine::GameObject::Create("ElixirBar", container);
    Sprite(elixir, "ElixirBack", "Spr_ElixirBack", 790, 46, {45.0f, -150.0f, 0.0f}, Type::Sliced)->depth(2);
    // Segments 66 wide at steps of 74 leave gaps of 8. The first is centred at -288 and the tenth
    // at -288 + 74 * 9 = 378, so the row spans -321 to 411 and shares its centre, 45, with the
    // back plate. Another kElixirParts would need new offsets.
    for (int i = 0; i < kElixirParts; ++i) {
        UISpriteMOD* part =
            Sprite(elixir, ("ElixirPart" + std::to_string(i + 1)).c_str(), "Spr_ElixirPart", 66, 28,
                   {-288.0f + 74.0f * static_cast<float>(i), -150.0f, 0.0f}, Type::Sliced);
        part->depth(3);
        bar->listElixirPart.emplace_back(part);
    }
    bar->iconElixir = Sprite(elixir, "IconElixir", "Spr_Elixir", 84, 84, {-390.0f, -150.0f, 0.0f});
    bar->iconElixir->depth(4);
    bar->labCurrentElixir =
        Label(bar->iconElixir->gameObject(), "LabCurrentElixir", 84, 70, 44, {0.0f, 2.0f, 0.0f});
    bar->labCurrentElixir->depth(5);

    CardGame* next = BuildCard(container, kNextCardOrder, bar);
    next->gameObject()->SetName("NextCard");
    next->gameObject()->SetLocalPosition({-355.0f, 10.0f, 0.0f});
    next->gameObject()->SetLocalScale(engine::Vector3(kNextCardScale, kNextCardScale, kNextCardScale));
    // Read back once the position is set, so posInit is (-355, 10, 0).
    next->posInit = next->gameObject()->localPosition();
    // The preview takes no input.
    if (auto* collider = next->gameObject()->GetComponent<engine::UIBoxCollider>())
        engine::GameObject::Destroy(collider);
    bar->nextCard = next;

    engine::GameObject* grid = engine::GameObject::Create("Cards", container);
    for (int i = 0; i < UICardGameManager::kHandSize; ++i) {
        // The four centres fall at x = -165, 0, 165 and 330, with 15 units between neighbouring
        // cards. Index i stands for the same slot in listCards, listCardsPos and orderCard.
        const engine::Vector3 at(-165.0f + kCardSpacing * static_cast<float>(i), 15.0f, 0.0f);
        CardGame* c = BuildCard(grid, i, bar);
        c->gameObject()->SetLocalPosition(at);
        c->posInit = at;
        c->posInitOffset = at;
        bar->listCards.emplace_back(c);
        bar->listCardsPos.push_back(at);
    }

    // The zone hangs under the root, not the container, so the container's kShownY offset does not
    // move it. It starts inactive.
    engine::GameObject* zoneObject = engine::GameObject::Create("FloorCardsContainer", &root);
    auto* zone = zoneObject->AddComponent<FloorCardsContainer>();
    zone->uicardGameManager = bar;
    zoneObject->SetActive(false);
    bar->floorCardsContainer = zone;

    bar->panelInfoText = PanelInfoText::Create(&root, 60);
}
