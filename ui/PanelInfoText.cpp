/*
 * Shows a short notice that pops up, rises and fades out. The public methods differ only in start
 * position and markup and meet in Show, which plays a single sequence on a single label, so a new
 * notice replaces the one on screen.
 */
#include "ui/PanelInfoText.h"

#include "core/LabelConfig.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"

void PanelInfoText::Start() {
    if (engine::UILabel* label = labText.get()) label->alpha(0.0f);
}

void PanelInfoText::ShowText(const std::string& text) {
    ShowText(text, engine::Vector3(0.0f, 0.0f, 0.0f));
}

void PanelInfoText::ShowText(const std::string& text, engine::Vector3 initPos) {
    Show(text, initPos, true);
}

void PanelInfoText::ShowPlainText(const std::string& text) {
    Show(text, engine::Vector3(0.0f, 0.0f, 0.0f), false);
}

void PanelInfoText::Show(const std::string& text, engine::Vector3 initPos, bool markup) {
    engine::UILabel* label = labText.get();
    if (!label) return;
    engine::GameObject* go = label->gameObject();
    // With markup off, codes in square brackets appear as typed instead of styling the text, which
    // suits text that players have written.
    label->supportEncoding(markup);
    label->text(text);
    // The old sequence must stop before the resets below, or it would go on moving and fading the
    // label under the new text.
    seqText.Kill();
    label->alpha(0.0f);
    go->SetLocalPosition(initPos);
    // A punch cut short by the kill can leave the label enlarged.
    go->SetLocalScale(engine::Vector3::one());
    seqText = engine::Tweens::Sequence();
    // Takes no time: the label is fully visible as soon as the sequence starts.
    seqText.Insert(0.0f, engine::DOFade(label, 1.0f, 0.0f));
    seqText.Insert(0.0f, engine::DOPunchScale(go, engine::Vector3(0.1f, 0.1f, 0.1f), kPunchEnd, 0, 1.0f));
    // The target is absolute, counted from initPos: a notice started at y 50 ends at 50 + kRise.
    seqText.Insert(kRiseStart, engine::DOLocalMoveY(go, initPos.y + kRise, kRiseEnd - kRiseStart));
    seqText.Insert(kFadeStart, engine::DOFade(label, 0.0f, kFadeEnd - kFadeStart));
}

PanelInfoText* PanelInfoText::Create(engine::GameObject* parent, int depth) {
    engine::GameObject* go = engine::Resources::Build(
        "PanelInfoText",
        [depth](engine::GameObject& root) {
            root.AddComponent<engine::UIPanel>()->depth(depth);
            engine::GameObject* labelGo = engine::GameObject::Create("Text", &root);
            auto* label = labelGo->AddComponent<engine::UILabel>();
            label->SetDimensions(640, 60);
            label->fontSize(36);
            // A long notice grows in height beyond the 60 set above instead of being cut.
            label->overflowMethod(engine::UILabel::Overflow::ResizeHeight);
            label->effectStyle(engine::UILabel::Effect::Outline);
            label->alpha(0.0f);
            labelGo->AddComponent<LabelConfig>()->textType = TextTypes::TEXT_TYPES::BodyTextOutline;
            root.AddComponent<PanelInfoText>()->labText = label;
        },
        parent);
    return go ? go->GetComponent<PanelInfoText>() : nullptr;
}
