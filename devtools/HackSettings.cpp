#include "devtools/HackSettings.h"

#include <exception>

namespace {

void SetAll(std::vector<engine::Ref<engine::GameObject>>& buttons, bool active) {
    try {
        for (const auto& button : buttons) {
            if (button) button->SetActive(active);
        }
    } catch (const std::exception&) {
        // A developer switch must never stop the screen that carries it.
    }
}

}  // namespace

void HackSettings::Start() {
    Hide();
}

void HackSettings::Hide() {
    SetAll(hackButtons, false);
}

void HackSettings::Show() {
    SetAll(hackButtons, true);
}
