// The events tab of the main menu, the page "ContainerEvents": the ranking screen, whose set-up the menu
// shell's set-up runs, and the practice button (a bot match that counts for nothing), hidden while the
// menu walkthrough is under way.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
class PanelRanking;

class PanelEvents : public engine::Component {
  public:
    engine::Ref<PanelRanking> panelRanking;
    engine::Ref<engine::GameObject> buttonPractice;

    // Builds the tab's content on its page.
    static PanelEvents* Build(engine::GameObject* page);

    void OnEnable() override;
    void OnDisable() override;
    void Setup();
    // The practice button: a practice room against the bot.
    void OnPractice();

  private:
    void Refresh();
};
