// The template of the match's card tray ("UI/CardTray"): the card bar with its four hand cards, the next
// card, the elixir bar, the drop zone and the cards' short notices, drawn from the atlas "Cards"
// (data/ui/Cards.atlas.json). It is laid out for the match screen's portrait virtual screen, whose origin
// is the screen's centre: the bar sits at the bottom, 750 units below the centre.
#pragma once

namespace engine {
class GameObject;
}
class CardGame;
class UICardGameManager;

class CardTrayTemplate {
  public:
    CardTrayTemplate() = delete;

    static constexpr const char* kTemplatePath = "UI/CardTray";
    static constexpr const char* kAtlasName = "Cards";
    // The hand card's size, the next card's scale and the hand's spacing, in virtual units.
    static constexpr int kCardWidth = 150;
    static constexpr int kCardHeight = 190;
    static constexpr float kNextCardScale = 0.75f;
    static constexpr float kCardSpacing = 165.0f;
    static constexpr int kElixirParts = 10;
    // The next card publishes itself as deck position 4 (after the four hand slots).
    static constexpr int kNextCardOrder = 4;

    // Registers "UI/CardTray" with the running engine's resources.
    static void Register();
    // A tray made from the template under parent (registered first when needed).
    static UICardGameManager* Create(engine::GameObject* parent);

  private:
    static void Build(engine::GameObject& root);
    static CardGame* BuildCard(engine::GameObject* parent, int order, UICardGameManager* bar);
};
