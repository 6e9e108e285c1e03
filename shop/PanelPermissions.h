// The panel (a panel of the game's panel base) that explains, in the device's language, why the game asks for
// the storage permission. Its texts are built in (it shows before the localisation table is loaded).
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/PanelTransitions.h"
#include "engine/Object.h"

namespace engine {
class UILabel;
}

class PermissionsManager;

class PanelPermissions : public PanelTransitions {
  public:
    static constexpr float kRequestDelay = 0.3f;

    engine::Ref<PermissionsManager> permissionsManager;
    engine::Ref<engine::UILabel> labTitle;
    engine::Ref<engine::UILabel> labInfo;
    engine::Ref<engine::UILabel> labSettings;
    engine::Ref<engine::UILabel> labAccept;

    // The code of the built-in texts for a system language name ("Catalan" gives "es-ES").
    [[nodiscard]] static std::string LanguageCode(std::string_view systemLanguage);

    // Shows the panel and fills its labels in the device's language.
    void Show(float delay) override;
    using PanelTransitions::Hide;
    // Accept button: hides the panel and asks for the permission 0.3 s later.
    void CheckPermision();
    // Settings button: opens the system page of this app's details.
    void GoSettings();
    void FillTranslates();

    [[nodiscard]] const std::string& language() const { return currentLanguage; }

  private:
    std::map<std::string, std::string> dictTitle;
    std::map<std::string, std::string> dictInfo;
    std::map<std::string, std::string> dictSettings;
    std::map<std::string, std::string> dictAccept;
    std::string currentLanguage;
};
