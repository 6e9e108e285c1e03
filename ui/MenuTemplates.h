// The menu's templates made on first use: the settings popup with its credits ("UI/PanelSettings") and
// the info bubble ("UI/BubbleInfo").
#pragma once

class MenuTemplates {
  public:
    MenuTemplates() = delete;

    static constexpr const char* kBubbleTemplate = "UI/BubbleInfo";

    // Registers the templates that are not registered yet.
    static void Register();
};
