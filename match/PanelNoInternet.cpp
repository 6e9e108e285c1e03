/*
 * Builds the network-waiting panel entirely in code and keeps one registered with the game
 * manager. Create assembles the root, strip and label first and attaches the component last; Start
 * then registers the panel and hides it, and Show refreshes the text before the base class brings
 * it in.
 */
#include "match/PanelNoInternet.h"

#include "core/CorvathUtils.h"
#include "core/GameManager.h"
#include "core/ScreenParts.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace {

// In front of the scenes' panels and of the message boxes.
constexpr int kPanelDepth = 60;

}  // namespace

PanelNoInternet* PanelNoInternet::Create() {
    engine::GameObject* rootGo = engine::GameObject::Create("PanelNoInternet");
    auto* root = rootGo->AddComponent<engine::UIRoot>();
    root->manualWidth = ScreenParts::kScreenWidth;
    root->manualHeight = ScreenParts::kScreenHeight;
    auto* uiPanel = rootGo->AddComponent<engine::UIPanel>();
    uiPanel->depth(kPanelDepth);
    engine::GameObject* strip = engine::GameObject::Create("Strip", rootGo);
    strip->SetLocalPosition({0, 520, 0});
    auto* back = strip->AddComponent<engine::UISprite>();
    back->atlas(engine::UIResources::GetAtlas("Common"));
    back->spriteName("Panel");
    back->type(engine::UIBasicSprite::Type::Sliced);
    back->SetDimensions(680, 72);
    engine::GameObject* text = engine::GameObject::Create("Label", rootGo);
    text->SetLocalPosition({0, 520, 0});
    auto* label = text->AddComponent<engine::UILabel>();
    label->SetDimensions(640, 50);
    label->fontSize(28);
    label->depth(1);
    label->alignment(engine::UILabel::Alignment::Center);
    // The three fields below are filled only after AddComponent returns, so Awake cannot count on
    // them; it uses the game object alone.
    auto* panel = rootGo->AddComponent<PanelNoInternet>();
    panel->text_ = label;
    panel->panel = uiPanel;
    panel->type = TypeTransitions::Fade;
    return panel;
}

void PanelNoInternet::Awake() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
}

void PanelNoInternet::Start() {
    // With no game manager the panel stays unregistered but is still hidden.
    if (GameManager* gm = GameManager::Instance()) gm->panelNoInternet = this;
    Hide(true, 0.0f);
}

void PanelNoInternet::Show(float delay) {
    // The text is looked up on each showing and set before the transition starts, so a changed
    // language appears from the first frame.
    if (text_) text_->text(CorvathUtils::GetTextFromSmartLoc(kTextKey));
    PanelTransitions::Show(delay);
}
