// The cross-promotion popup for the maker's other game: it shows itself on every third request until the
// player opens the other game's store page once. The one instance is made on first use from
// "UI/PanelBrimletAd" under the menu panel.
#pragma once

#include "core/PanelTransitions.h"

class PanelBrimletAd : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelBrimletAd";
    static constexpr const char* kKeyShow = "SHOW_BRIMLETAD";
    static constexpr const char* kKeyCount = "COUNT_SHOW_BRIMLET";
    // The other game's page on the platform's store (a setting).
    static constexpr const char* kStorePageSetting = "brimletStorePageUrl";

    // The popup, created on first use under the menu panel; null when it cannot be made.
    static PanelBrimletAd* Instance();
    static bool isValid();

    void Awake() override;
    // Shows on the third request since the last show, until the other game's page was opened.
    void Show(float delay) override;
    using PanelTransitions::Hide;
    // The close button.
    void ClosePanel();
    // The main button: opens the other game's store page; the popup never shows again.
    void OpenBrimlet();
};
