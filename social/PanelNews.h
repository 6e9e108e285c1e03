// The news panel of the main menu, with what the menu shell calls: the one instance, made on first use from
// "UI/PanelNews" under the menu panel, its set-up and its show, which names the analytics screen
// "partidas_news" and puts its close on the back-key list. It lists no news.
#pragma once

#include "core/PanelTransitions.h"

class PanelNews : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelNews";

    static PanelNews* Instance();

    // Builds the news list.
    void Setup() {}
    using PanelTransitions::Hide;
    void Show(float delay) override;
    void OnClose();

    void Awake() override;
};
