// The match screen laid over the pitch. Only what the turn cycle uses exists: the two player badges, the
// two turn time bars, the card bar, the finish-turn warning, the time-out label, the full-elixir effect
// and the state of the sync indicator. The banners, turns bar, emotes, goal effects and the rest of the
// screen are not built, nor is its template "UI/PanelGame".
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

class TurnTimeBar;
class UICardGameManager;
class UIPlayer;
namespace engine {
class UILabel;
}

class PanelGame : public engine::Component {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelGame";

    // The badge of the local side and of the other side.
    engine::Ref<UIPlayer> uiPlayer1;
    engine::Ref<UIPlayer> uiPlayer2;
    engine::Ref<TurnTimeBar> playerTimeBar;
    engine::Ref<TurnTimeBar> opponentTimeBar;
    engine::Ref<UICardGameManager> uiCardGameManager;
    // The finish-turn warning of the last seconds of the local player's turn.
    engine::Ref<engine::GameObject> finishTurnAdvise;
    engine::Ref<engine::UILabel> labTimeout;
    // Shown while the local side's elixir is full.
    engine::Ref<engine::GameObject> fullElixirFX;

    // The match screen: the existing one, else one made from its template; null when neither exists.
    static PanelGame* Instance();
    // A match screen exists (none is made).
    static bool isValid() { return instance_ != nullptr; }

    void Awake() override;
    void OnDestroy() override;

    // Shows or hides the warning; nothing when it already is in that state.
    void FinishTurnAdvise(bool active);
    [[nodiscard]] bool isActiveAdvise() const { return isActiveAdvise_; }
    // The time-out label at full opacity, punched, fading out over 0.5 s after 2 s.
    void ShowLabTimeout();
    // From the player's second match on, the full-elixir effect shows exactly while the local side's
    // elixir is 10.
    void CheckFullElixir();
    // The sync indicator: green when both devices are in step (ok), red when the last snapshot corrected
    // this pitch.
    void UpdateChecksum(bool ok) { checksumOk_ = ok; }
    [[nodiscard]] bool checksumOk() const { return checksumOk_; }
    // An emote in the local (itsMe) or the other player's bubble. The bubbles are not built: logged.
    void ShowExpression(bool itsMe, int32_t idCommand);
    // Hides the screen's object (at once: there are no transitions).
    void Hide(bool obligue, float delay);

  private:
    // The warning counts as shown until the first call hides it.
    bool isActiveAdvise_ = true;
    bool checksumOk_ = true;
    static inline PanelGame* instance_ = nullptr;
};
