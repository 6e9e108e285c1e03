// The result screen that closes every match: the two players with names, league frames, flags and
// pictures, the final score counted up goal by goal, the winner's banner, and for a won match the chest it
// earned (or that the slots are full) and the coins or gems won, with a button that multiplies the coins
// by watching a rewarded video. The home button leaves the match. The rewards were written into the
// profile before the screen opens; the match tab pays the coins and gems shown on the return to the menu.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/PanelTransitions.h"
#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
class UIWidget;
}  // namespace engine

class HandTutorial;

class PanelGameover : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelGameover";
    // Where the multiplier button stands beside the home button.
    static constexpr float kFactorButtonX = 220.0f;
    // The player cards wait here while the screen is hidden, and rise to kCardsUpY in the reveal.
    static constexpr float kCardsOffX = 700.0f;
    static constexpr float kCardsY = 32.0f;
    static constexpr float kCardsUpY = 600.0f;

    engine::Ref<engine::UISprite> profileMeBack;
    engine::Ref<engine::UISprite> profileMeOver;
    engine::Ref<engine::UISprite> profileOppBack;
    engine::Ref<engine::UISprite> profileOppOver;
    engine::Ref<engine::GameObject> crestMe;
    engine::Ref<engine::GameObject> crestOpp;
    engine::Ref<engine::UILabel> labMe;
    engine::Ref<engine::UILabel> labOpp;
    engine::Ref<engine::UILabel> labScoreMe;
    engine::Ref<engine::UILabel> labScoreOpp;
    engine::Ref<engine::UISprite> imageFBMe;
    engine::Ref<engine::UISprite> imageFBOpp;
    engine::Ref<engine::UISprite> flagMe;
    engine::Ref<engine::UISprite> flagOpp;
    engine::Ref<engine::GameObject> lightsMe;
    engine::Ref<engine::GameObject> lightsOpp;
    engine::Ref<engine::GameObject> particleWinner;
    engine::Ref<engine::GameObject> particleWin;
    engine::Ref<engine::GameObject> particleLose;
    engine::Ref<engine::GameObject> winnerBanner;
    engine::Ref<engine::UILabel> tieBanner;
    engine::Ref<engine::GameObject> containerTrophies;
    engine::Ref<engine::UILabel> labTrophies;
    engine::Ref<engine::GameObject> containerChest;
    engine::Ref<engine::UILabel> labChestName;
    engine::Ref<engine::UISprite> chestTexture;
    engine::Ref<engine::GameObject> containerCoins;
    engine::Ref<engine::UISprite> iconCoins;
    engine::Ref<engine::UILabel> labCoins;
    engine::Ref<engine::GameObject> fxCoins;
    engine::Ref<engine::UISprite> buttonMenu;
    engine::Ref<engine::UILabel> labButtonMenu;
    engine::Ref<engine::GameObject> fxButtonMenu;
    engine::Ref<engine::UISprite> buttonFactorCoins;
    engine::Ref<engine::UILabel> labFactorCoins;
    // Goal markers, three per side, with one burst each.
    std::vector<engine::Ref<engine::UISprite>> listBallsMe;
    std::vector<engine::Ref<engine::UISprite>> listBallsOpp;
    std::vector<engine::Ref<engine::GameObject>> fxBallsMe;
    std::vector<engine::Ref<engine::GameObject>> fxBallsOpp;
    engine::Ref<engine::GameObject> containerMe;
    engine::Ref<engine::GameObject> containerOpp;
    std::array<engine::Ref<engine::UIWidget>, 2> playerScores;
    std::array<engine::Ref<engine::GameObject>, 2> containerPlayer;
    // The hint hand on the home button for a new player.
    engine::Ref<HandTutorial> handTutorial;

    // The multiplier factor of a draw r in 0..99: 4 below 21, 5 below 51, else 6.
    [[nodiscard]] static int32_t FactorFromRoll(int32_t r);

    // The screen of the running game; null when none exists.
    [[nodiscard]] static PanelGameover* Current() { return current_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Opens the screen for the result; idSlot is the chest slot that received the won chest, or negative
    // when every slot was full.
    virtual void Setup(Structs::ResultMatch result, int32_t idSlot);
    // The home button.
    virtual void GoHome();
    // The coin-multiplier button.
    void OnShowVideo();
    // Runs each time the screen is enabled: the cards slide in and the reveal starts.
    virtual void Open();

    [[nodiscard]] int32_t factorCoins() const { return factorCoins_; }
    [[nodiscard]] bool isVideoShowed() const { return isVideoShowed_; }
    [[nodiscard]] bool containersRewards() const { return containersRewards_; }
    [[nodiscard]] Structs::ResultMatch result() const { return result_; }

    using PanelTransitions::Hide;
    void Hide(bool obligue, float delay) override;

  protected:
    // The per-disable reset.
    virtual void ResetScreen();
    // The hint hand on the home button: its tap loop with no delay, and a stop of all its moves.
    void StartHandTap();
    void StopHand();

  private:
    engine::Routine Reveal();
    void ActiveButtonMenu();
    // The recover-cups offer of a game match not won; false when the popup did not open.
    bool OfferRecoverCups();
    void MarkerGoal(bool mine, size_t k);
    [[nodiscard]] bool GameMatch() const;

    bool isVideoShowed_ = false;
    bool cupsRecovered_ = false;
    int32_t factorCoins_ = 4;
    bool containersRewards_ = false;
    Structs::ResultMatch result_ = Structs::ResultMatch::Tie;
    static inline PanelGameover* current_ = nullptr;
};

class PanelGameOverUI : public engine::Component {};
