/*
 * Builds the message box in code and then runs it. A factory makes the cover, the background, the
 * labels and three buttons and stores their pointers in the component; the show methods fill those
 * parts. A one-button message uses the centre button and a two-button message the left and right
 * ones, so each show method switches all three on or off. Callbacks are stored before the box
 * appears, and a press runs the matching one and then hides the box.
 */
#include "ui/PanelMessages.h"

#include "core/LabelConfig.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UISprite.h"
#include "ui/UIBuild.h"

namespace {

// The atlas of the panels' own sprites (data/ui/Panels.atlas.json).
constexpr const char* kAtlas = "Panels";
constexpr const char* kBackSprite = "Spr_MessageBack";

// Returns the button's sprite and hands its label back through the reference parameter, because
// the box keeps both. The label is 28 units narrower than the sprite: a width of 280 leaves 252
// for the text.
engine::UISprite* AddButton(engine::GameObject* parent, const char* name, float x, int width,
                            PanelMessages* box, void (PanelMessages::*press)(), engine::UILabel*& label) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLocalPosition({x, -140.0f, 0.0f});
    auto* sprite = go->AddComponent<engine::UISprite>();
    sprite->atlas(engine::UIResources::GetAtlas(kAtlas));
    sprite->spriteName(Structs::ToString(Structs::SpriteButtonColor::Spr_ButtonBlue));
    sprite->type(engine::UIBasicSprite::Type::Sliced);
    sprite->SetDimensions(width, 96);
    sprite->depth(2);
    go->AddComponent<engine::UIBoxCollider>();
    auto* uiButton = go->AddComponent<engine::UIButton>();
    // The handler is a member of the box, so one helper serves all three buttons and only the
    // member pointer differs.
    uiButton->onClick.Add(box, press);
    label = ui_build::StyledLabel(go, "Label", {0.0f, 2.0f, 0.0f}, width - 28, 80, 30, 4,
                                  TextTypes::TEXT_TYPES::ButtonGreen);
    label->effectStyle(engine::UILabel::Effect::Outline);
    label->effectColor(engine::Color::FromBytes(0, 0, 0, 110));
    return sprite;
}

// Runs as the template's factory on the root object it is given. The panel must be added first,
// since the box keeps a pointer to it that the director later uses to change the sorting order.
void BuildBox(engine::GameObject& root) {
    auto* panel = root.AddComponent<engine::UIPanel>();
    panel->depth(100);
    auto* box = root.AddComponent<PanelMessages>();
    box->panel = panel;
    box->type = PanelTransitions::TypeTransitions::Fade;
    box->FadeTime = 0.2f;

    // A dim cover over the whole screen that also takes the taps meant for what lies below.
    engine::GameObject* blocker = engine::GameObject::Create("Blocker", &root);
    auto* dim = blocker->AddComponent<engine::UITexture>();
    dim->mainTexture(engine::UIResources::WhiteTexture());
    dim->color(engine::Color(0.0f, 0.0f, 0.0f, 0.55f));
    // The edges are fractions, 0 and 1, with zero offsets, so the cover stretches with its area
    // and needs no fixed size as the background does.
    dim->SetAnchor(nullptr, 0.0f, 0, 0.0f, 0, 1.0f, 0, 1.0f, 0);
    blocker->AddComponent<engine::UIBoxCollider>();

    engine::GameObject* back = engine::GameObject::Create("Background", &root);
    auto* backSprite = back->AddComponent<engine::UISprite>();
    backSprite->atlas(engine::UIResources::GetAtlas(kAtlas));
    backSprite->spriteName(kBackSprite);
    backSprite->type(engine::UIBasicSprite::Type::Sliced);
    backSprite->SetDimensions(620, 440);
    backSprite->depth(1);

    box->labTitle = ui_build::StyledLabel(&root, "Title", {0.0f, 160.0f, 0.0f}, 560, 60, 40, 3,
                                          TextTypes::TEXT_TYPES::Header1);
    box->labTitle->color(engine::Color::FromBytes(255, 214, 90));
    engine::UILabel* message = ui_build::StyledLabel(&root, "Message", {0.0f, 35.0f, 0.0f}, 560, 170, 30, 3,
                                                     TextTypes::TEXT_TYPES::Message);
    message->color(engine::Color::FromBytes(236, 242, 250));
    box->labMessage = message;

    // One local receives each button's label in turn, so it must be copied into its field before
    // the next call overwrites it.
    engine::UILabel* label = nullptr;
    box->button = AddButton(&root, "Button", 0.0f, 280, box, &PanelMessages::ButtonOK, label);
    box->labButton = label;
    // With centred sprites, the pair spans -280 to -10 and 10 to 280: a gap of 20, inside the
    // 620-wide background. The single button spans -140 to 140 and would overlap both, so the
    // layouts exclude each other.
    box->button1 = AddButton(&root, "Button1", -145.0f, 270, box, &PanelMessages::Button1, label);
    box->labButton1 = label;
    box->button2 = AddButton(&root, "Button2", 145.0f, 270, box, &PanelMessages::Button2, label);
    box->labButton2 = label;
}

// An inactive button keeps its old sprite, so the colour passed for a button being hidden has no
// effect.
void SetButton(engine::UISprite* sprite, bool active, Structs::SpriteButtonColor color) {
    if (!sprite) return;
    sprite->gameObject()->SetActive(active);
    if (active) sprite->spriteName(Structs::ToString(color));
}

void SetText(engine::UILabel* label, const std::string& text) {
    if (label) label->text(text);
}

}  // namespace

// A template already registered under this path is kept, whoever registered it.
void PanelMessages::RegisterTemplate() {
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &BuildBox);
}

// Leaves buttons and callbacks as they are; a caller that wants a certain layout sets it first, as
// the two methods below do.
void PanelMessages::ShowMessage(const std::string& title, const std::string& message) {
    gameObject()->SetActive(true);
    SetText(labTitle.get(), title);
    SetText(labMessage.get(), message);
    Show(0.0f);
}

void PanelMessages::ShowMessage1Button(const std::string& title, const std::string& message,
                                       const std::string& buttonText, Structs::SpriteButtonColor buttonColor,
                                       std::function<void()> onclick) {
    SetText(labButton.get(), buttonText);
    // Replaces the callback of an earlier message. An empty function is allowed: the press then
    // just hides the box.
    onClick = std::move(onclick);
    SetButton(button.get(), true, buttonColor);
    SetButton(button1.get(), false, buttonColor);
    SetButton(button2.get(), false, buttonColor);
    ShowMessage(title, message);
}

void PanelMessages::ShowMessage2Button(const std::string& title, const std::string& message,
                                       const std::string& buttonText1, const std::string& buttonText2,
                                       Structs::SpriteButtonColor buttonColor1,
                                       Structs::SpriteButtonColor buttonColor2,
                                       std::function<void()> onclick1, std::function<void()> onclick2) {
    SetText(labButton1.get(), buttonText1);
    SetText(labButton2.get(), buttonText2);
    onClick1 = std::move(onclick1);
    onClick2 = std::move(onclick2);
    // The centre button is only switched off here, so its colour argument is a filler.
    SetButton(button.get(), false, buttonColor1);
    SetButton(button1.get(), true, buttonColor1);
    SetButton(button2.get(), true, buttonColor2);
    ShowMessage(title, message);
}

// The parameter refers to one of the box's own callback members. The local copy keeps the running
// function alive even if the callback shows another message on this same box, which assigns that
// member anew.
void PanelMessages::Press(const std::function<void()>& callback) {
    // The callback runs before the hide starts: a box it opens shows while this one fades.
    const std::function<void()> run = callback;
    try {
        // Calling an empty std::function throws, hence the test.
        if (run) run();
    } catch (const std::exception& e) {
        // A standard exception ends here in the log, so a failing action still lets the box close.
        engine::Log::Error(std::string("PanelMessages: a button's action failed: ") + e.what());
    }
    Hide();
}

void PanelMessages::ButtonOK() {
    Press(onClick);
}

void PanelMessages::Button1() {
    Press(onClick1);
}

void PanelMessages::Button2() {
    Press(onClick2);
}
