/*
 * Builds the cups editor in code as a template and runs its input, Save and Close buttons.
 * RegisterTemplate registers BuildPanel, whose panel stays inactive until Show activates it, fills
 * in the current cups and adds OnClose to the Android back actions. Save goes through OnApply,
 * which only checks the text and, when it passes, ends in the same OnClose as the Close button.
 */
#include "devtools/HackCupsPanel.h"

#include <limits>
#include <optional>

#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "devtools/DeveloperWidgets.h"
#include "engine/Resources.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UISprite.h"
#include "platform/Numbers.h"
#include "ui/AndroidBack.h"

namespace {

// Returns a view into the caller's text, which must outlive it. Blanks alone give an empty view;
// in "  120 " the first digit is at 2 and the last at 4, so 3 characters remain.
std::string_view Trim(std::string_view text) {
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

void BuildPanel(engine::GameObject& root) {
    auto* uiPanel = root.AddComponent<engine::UIPanel>();
    uiPanel->depth(90);
    auto* editor = root.AddComponent<HackCupsPanel>();
    editor->panel = uiPanel;
    editor->type = PanelTransitions::TypeTransitions::Fade;
    editor->FadeTime = 0.2f;
    developer_widgets::AddBackground(root, 520, 360);
    developer_widgets::AddLabel(root, "Title", {0.0f, 120.0f, 0.0f}, 440, 36)->text("Cups");

    // A button serves as the input field, and its empty caption becomes the label of the input.
    engine::GameObject* field =
        developer_widgets::AddButton(root, "Input", {0.0f, 20.0f, 0.0f}, 320, 80, "Spr_ButtonYellow", "");
    auto* input = field->AddComponent<engine::UIInput>();
    input->label = field->GetComponentInChildren<engine::UILabel>();
    // The input itself filters nothing, since OnApply does the checking. Nine characters hold at
    // most 999999999, which fits in 32 bits.
    input->validation = engine::UIInput::Validation::None;
    input->characterLimit = 9;
    editor->input = input;

    editor->buttonSave = developer_widgets::AddButton(root, "ButtonSave", {-110.0f, -110.0f, 0.0f}, 200, 80,
                                                      "Spr_ButtonGreen", "Save");
    editor->buttonSave->GetComponent<engine::UIButton>()->onClick.Add(editor, &HackCupsPanel::OnApply);
    editor->buttonClose = developer_widgets::AddButton(root, "ButtonClose", {110.0f, -110.0f, 0.0f}, 200, 80,
                                                       "Spr_Button_Red", "Close");
    editor->buttonClose->GetComponent<engine::UIButton>()->onClick.Add(editor, &HackCupsPanel::OnClose);
    root.SetActive(false);
}

}  // namespace

void HackCupsPanel::RegisterTemplate() {
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &BuildPanel);
}

void HackCupsPanel::Show(float delay) {
    // BuildPanel leaves the root inactive, so it is activated before the transition starts.
    gameObject()->SetActive(true);
    PanelTransitions::Show(delay);
    if (buttonClose) buttonClose->SetActive(true);
    if (buttonSave) buttonSave->SetActive(true);
    GameManager* gm = GameManager::Instance();
    PlayerManager* player = gm ? gm->playerManager.get() : nullptr;
    if (input) input->value(player ? std::to_string(player->pCups()) : "");
    if (AndroidBack* back = AndroidBack::Instance()) back->AddAction(this, &HackCupsPanel::OnClose);
}

void HackCupsPanel::OnApply() {
    const std::string text = input ? input->value() : std::string();
    // A whole number closes the editor; the cups themselves stay as they are.
    std::string_view digits = Trim(text);
    // Drops one leading plus sign, so "+25" is parsed as "25"; a lone "+" goes to the parser as it
    // is.
    if (digits.size() > 1 && digits.front() == '+') digits.remove_prefix(1);
    const std::optional<int64_t> number = platform::ParseInteger(digits);
    if (number && *number >= std::numeric_limits<int32_t>::min() &&
        *number <= std::numeric_limits<int32_t>::max())
        OnClose();
}

void HackCupsPanel::OnClose() {
    // Takes back the action that Show added, so the back key does not go on calling a closed
    // panel.
    if (AndroidBack* back = AndroidBack::Instance()) back->RemoveAction(this, &HackCupsPanel::OnClose);
    Hide();
}
