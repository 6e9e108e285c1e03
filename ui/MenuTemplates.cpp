/*
 * Builds the settings popup, the credits and the info bubble in code, and registers the settings
 * and bubble builders under their resource paths. A builder adds the main component to the root,
 * makes the widgets, stores in the component's fields those it needs later, and ties the buttons
 * to the component's methods. The credits have no path of their own: the settings builder makes
 * them as a child. The roots are left inactive, so a built panel stays hidden until something
 * activates it.
 */
#include "ui/MenuTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "ui/BubbleInfo.h"
#include "ui/MenuWidgets.h"
#include "ui/PanelCredits.h"
#include "ui/PanelSettings.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using W = MenuWidgets;
using Style = TextTypes::TEXT_TYPES;

const Color kTitleColor = Color::FromBytes(255, 214, 90);
const Color kTextColor = Color::FromBytes(236, 242, 250);
const Color kDarkText = Color::FromBytes(60, 46, 16);

// A labelled row of the settings: the row's name on the left, its button on the right.
UISpriteMOD* Row(GameObject* root, const char* name, const std::string& key, float y, const char* sprite,
                 engine::Ref<engine::UILabel>* buttonLabel, const std::string& buttonKey = {}) {
    // The name is 280 wide around x -140 and so covers -280 to 0; the button, 266 wide around 147,
    // covers 14 to 280. The two keep a gap of 14 and together fill a band centred on the popup.
    UILabelMOD* title = W::Label(root, std::string(name) + "Title", {-140.0f, y, 0.0f}, 280, 74, 37, 4, key);
    title->alignment(engine::UILabel::Alignment::Left);
    title->color(kTextColor);
    UISpriteMOD* button =
        W::Sprite(root, std::string("Button") + name, sprite, {147.0f, y, 0.0f}, 266, 88, 3, true);
    // The label is a child of the button, so it moves and hides with it. With an empty buttonKey
    // it gets no translation, and its text has to be set through the reference handed out below.
    UILabelMOD* label = W::Label(button->gameObject(), "Label", {0.0f, 2.0f, 0.0f}, 248, 74, 35, 5, buttonKey,
                                 Style::ButtonGreen);
    if (buttonLabel) *buttonLabel = label;
    return button;
}

// Fills a credits component that the caller has already added to root, so the caller keeps the
// pointer for the settings' own field.
void BuildCredits(GameObject& root, PanelCredits* credits) {
    credits->panel = root.AddComponent<engine::UIPanel>();
    // Panel depths rise with what lies on top: settings 30, credits 35, the credits' scroll 36,
    // bubble 40. A new panel between them has to keep this order.
    credits->panel->depth(35);
    credits->type = PanelTransitions::TypeTransitions::Fade;
    credits->FadeTime = 0.2f;
    W::Blocker(&root, 0.7f, 0);
    W::Sprite(&root, "Background", "Spr_MessageBack", {0, 0, 0}, 660, 1010, 1, true, W::kPanelsAtlas);
    W::Label(&root, "Title", {0.0f, 440.0f, 0.0f}, 580, 80, 54, 3, "CreditosTitulo", Style::Header1)
        ->color(kTitleColor);

    // The scrolling text: a clipped panel whose content moves up.
    engine::UIPanel* view = W::Panel(&root, "Scroll", 36);
    view->clipping(engine::UIPanel::Clipping::SoftClip);
    // Centre and size: 750 high around y -27 shows the text from 348 down to -402. The title, 80
    // high around 440, ends at 400, so the moving text disappears below it.
    view->baseClipRegion({0.0f, -27.0f, 590.0f, 750.0f});
    view->clipSoftness({4.0f, 32.0f});
    auto* scroll = view->gameObject()->AddComponent<engine::UIScrollView>();
    scroll->movement = engine::UIScrollView::Movement::Vertical;
    // Without the restriction the view does not pull its content back inside the clip, so the text
    // can travel on until limitMove stops it.
    scroll->restrictWithinPanel = false;
    scroll->dragEffect = engine::UIScrollView::DragEffect::None;
    UILabelMOD* text = W::Label(view->gameObject(), "Text", {0.0f, 333.0f, 0.0f}, 560, 1200, 35, 1,
                                "CreditosTexto", Style::Message);
    text->color(kTextColor);
    text->pivot(engine::UIPivot::Top);
    // The label grows with its text, so the height of 1200 given above is no limit for a longer
    // translation.
    text->overflowMethod(engine::UILabel::Overflow::ResizeHeight);
    credits->scroll = scroll;
    credits->speed = 2.0f;
    // From a local y of 0, steps of 2 reach 930 after 465 updates. A longer text needs a higher
    // limit, or its end stays below the clip.
    credits->limitMove = 930.0f;

    UISpriteMOD* close =
        W::Sprite(&root, "Close", "Close", {287.0f, 460.0f, 0.0f}, 86, 86, 5, false, W::kCommonAtlas);
    W::Button(close, "Close")->onClick.Add(credits, &PanelCredits::OnClose);
    root.SetActive(false);
}

// The settings component is added before the widgets because the buttons' callbacks take it as
// their target.
void BuildSettings(GameObject& root) {
    auto* panel = root.AddComponent<engine::UIPanel>();
    panel->depth(30);
    auto* settings = root.AddComponent<PanelSettings>();
    settings->panel = panel;
    settings->type = PanelTransitions::TypeTransitions::Fade;
    settings->FadeTime = 0.2f;

    W::Blocker(&root, 0.6f, 0);
    W::Sprite(&root, "Background", "Spr_MessageBack", {0, 0, 0}, 660, 1040, 1, true, W::kPanelsAtlas);
    W::Label(&root, "Title", {0.0f, 447.0f, 0.0f}, 540, 80, 54, 3, "OpcionesTitulo", Style::Header1)
        ->color(kTitleColor);
    UISpriteMOD* close =
        W::Sprite(&root, "Close", "Close", {287.0f, 473.0f, 0.0f}, 86, 86, 5, false, W::kCommonAtlas);
    W::Button(close, "Close")->onClick.Add(settings, &PanelSettings::OnClose);

    // One reference serves the four rows: each Row call overwrites it, so it has to be copied into
    // its settings field before the next row is made.
    engine::Ref<engine::UILabel> label;
    // The rows lie 106 or 107 units apart, which leaves 18 or 19 between buttons 88 high.
    UISpriteMOD* music = Row(&root, "Music", "OpcionesMusica", 320.0f, PanelSettings::kSpriteOn, &label);
    W::Button(music)->onClick.Add(settings, &PanelSettings::OnMusic);
    settings->buttonMusic = music;
    settings->labMusic = label;
    UISpriteMOD* sfx = Row(&root, "SFX", "OpcionesSonido", 213.0f, PanelSettings::kSpriteOn, &label);
    W::Button(sfx)->onClick.Add(settings, &PanelSettings::OnSFX);
    settings->buttonSFX = sfx;
    settings->labSFX = label;
    // The only row that passes a button key, so its button shows a translated text from the start.
    // The settings keep its label but not its sprite.
    UISpriteMOD* language = Row(&root, "Language", "OpcionesIdioma", 107.0f, "Spr_ButtonBlueSmall", &label,
                                "OpcionesIdiomaNombre");
    W::Button(language)->onClick.Add(settings, &PanelSettings::OnLanguage);
    settings->labLanguage = label;
    UISpriteMOD* facebook =
        Row(&root, "Facebook", "OpcionesRedSocial", 0.0f, PanelSettings::kSpriteOff, &label);
    W::Button(facebook)->onClick.Add(settings, &PanelSettings::OnFacebook);
    settings->buttonFacebook = facebook;
    settings->labFacebook = label;

    // The games-services block: its name, its button and a line on what signing in keeps.
    GameObject* center = GameObject::Create("ContainerGoogleCenter", &root);
    // The positions inside the block count from here: the sign-in line at -75 lies at -182 in the
    // popup. Moving this object moves the whole block.
    center->SetLocalPosition({0.0f, -107.0f, 0.0f});
    // Made without a key, as are the button's label and the sign-in line below; their texts have
    // to come through the settings' fields.
    UILabelMOD* centerName = W::Label(center, "LabTextCenter", {-140.0f, 0.0f, 0.0f}, 280, 74, 37, 4);
    centerName->alignment(engine::UILabel::Alignment::Left);
    centerName->color(kTextColor);
    settings->labTextCenter = centerName;
    UISpriteMOD* centerButton =
        W::Sprite(center, "ButtonCenter", PanelSettings::kSpriteOff, {147.0f, 0.0f, 0.0f}, 266, 88, 3, true);
    W::Button(centerButton)->onClick.Add(settings, &PanelSettings::OnGameCenter);
    settings->buttonCenter = centerButton;
    settings->labCenter = W::Label(centerButton->gameObject(), "Label", {0.0f, 2.0f, 0.0f}, 248, 74, 35, 5,
                                   {}, Style::ButtonGreen);
    UILabelMOD* sign = W::Label(center, "LabGoogleSign", {0.0f, -75.0f, 0.0f}, 590, 54, 29, 4);
    sign->color(Color::FromBytes(190, 205, 225));
    settings->labGoogleSign = sign;
    // Holding the parent lets the name, the button and the line be switched on or off together.
    settings->containerGoogleCenter = center;

    // Help and credits share one line: 266 wide around -147 and 147, they cover -280 to -14 and 14
    // to 280, in line with the outer edges of the rows above.
    UISpriteMOD* help =
        W::Sprite(&root, "ButtonHelp", "Spr_ButtonBlueSmall", {-147.0f, -293.0f, 0.0f}, 266, 88, 3, true);
    W::Label(help->gameObject(), "Label", {0.0f, 2.0f, 0.0f}, 248, 74, 35, 5, "OpcionesAyuda",
             Style::ButtonGreen);
    W::Button(help)->onClick.Add(settings, &PanelSettings::OnHelp);
    UISpriteMOD* credits =
        W::Sprite(&root, "ButtonCredits", "Spr_ButtonBlueSmall", {147.0f, -293.0f, 0.0f}, 266, 88, 3, true);
    W::Label(credits->gameObject(), "Label", {0.0f, 2.0f, 0.0f}, 248, 74, 35, 5, "OpcionesCreditos",
             Style::ButtonGreen);
    W::Button(credits)->onClick.Add(settings, &PanelSettings::OnCredits);

    // The two pages as plain links.
    UILabelMOD* privacy =
        W::Label(&root, "Privacy", {-147.0f, -393.0f, 0.0f}, 266, 54, 29, 4, "OpcionesPrivacidad");
    privacy->color(Color::FromBytes(140, 200, 255));
    // The collider and the button are added by hand because W::Button takes a sprite and this link
    // is a label. It also means that the two links get no SoundButtonTap.
    privacy->gameObject()->AddComponent<engine::UIBoxCollider>();
    privacy->gameObject()->AddComponent<engine::UIButton>()->onClick.Add(settings, &PanelSettings::OnPrivacy);
    UILabelMOD* terms = W::Label(&root, "Terms", {147.0f, -393.0f, 0.0f}, 266, 54, 29, 4, "OpcionesTerminos");
    terms->color(Color::FromBytes(140, 200, 255));
    terms->gameObject()->AddComponent<engine::UIBoxCollider>();
    terms->gameObject()->AddComponent<engine::UIButton>()->onClick.Add(settings, &PanelSettings::OnTerms);
    UILabelMOD* version = W::Label(&root, "Version", {0.0f, -467.0f, 0.0f}, 400, 46, 27, 4);
    version->color(Color::FromBytes(150, 165, 185));
    // The version label has no key either; its text is set through this field.
    settings->labVersion = version;

    // As a child of the popup, the credits can only be seen while the settings are active, and
    // they go away with them.
    GameObject* creditsGo = GameObject::Create("PanelCredits", &root);
    auto* panelCredits = creditsGo->AddComponent<PanelCredits>();
    BuildCredits(*creditsGo, panelCredits);
    settings->panelCredits = panelCredits;
    root.SetActive(false);
}

// The bubble consists of a sized container, a back that follows it, the text and four pointers,
// one for each side.
void BuildBubble(GameObject& root) {
    auto* panel = root.AddComponent<engine::UIPanel>();
    panel->depth(40);
    auto* bubble = root.AddComponent<BubbleInfo>();
    bubble->panel = panel;
    bubble->type = PanelTransitions::TypeTransitions::Fade;
    bubble->FadeTime = 0.15f;

    GameObject* containerGo = GameObject::Create("BubbleContainer", &root);
    // The container carries the size and draws nothing itself. To resize the bubble, change this
    // widget and not the back, whose size comes from its anchors.
    auto* container = containerGo->AddComponent<engine::UIWidget>();
    container->SetDimensions(400, 146);
    bubble->bubbleContainer = container;
    UISpriteMOD* back = W::Sprite(containerGo, "Bubble", "BubbleBack", {0, 0, 0}, 400, 146, 1, true);
    // Anchored to the container's four edges with no offsets, the back fills it whatever its size.
    back->SetAnchor(containerGo, 0.0f, 0, 0.0f, 0, 1.0f, 0, 1.0f, 0);
    bubble->bubble = back;
    // 360 by 106 inside 400 by 146 leaves a margin of 20 on each side.
    UILabelMOD* text = W::Label(back->gameObject(), "Text", {0, 0, 0}, 360, 106, 32, 3);
    text->color(kDarkText);
    // W::Label gives its labels a dark outline, which would blur this dark text.
    text->effectStyle(engine::UILabel::Effect::None);
    bubble->labInfo = text;
    // Pairs each side's name with the field that receives its sprite. The name also forms the
    // object's and the sprite's names: "Up" gives "PointerUp" and "BubblePointerUp", so the atlas
    // must use the same spelling.
    const std::pair<const char*, engine::Ref<engine::UISprite>*> pointers[] = {
        {"Up", &bubble->pointerUp},
        {"Down", &bubble->pointerDown},
        {"Left", &bubble->pointerLeft},
        {"Right", &bubble->pointerRight}};
    // The pointers start hidden at the middle of the back; whoever shows one also has to place it
    // at its edge.
    for (const auto& [side, field] : pointers) {
        *field = W::Sprite(back->gameObject(), std::string("Pointer") + side,
                           std::string("BubblePointer") + side, {0, 0, 0}, 32, 32, 2);
        (*field)->gameObject()->SetActive(false);
    }
    root.SetActive(false);
}

}  // namespace

// A path that already has a template is left alone, so a second call changes nothing and a
// template registered earlier under the same path is kept.
void MenuTemplates::Register() {
    if (!engine::Resources::HasTemplate(PanelSettings::kTemplatePath))
        engine::Resources::RegisterTemplate(PanelSettings::kTemplatePath, &BuildSettings);
    if (!engine::Resources::HasTemplate(kBubbleTemplate))
        engine::Resources::RegisterTemplate(kBubbleTemplate, &BuildBubble);
}
