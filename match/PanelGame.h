// The match screen laid over the pitch: the two player badges, the banners and particles that say whose
// turn it is, the two turn time bars, the bar of turns played with its overtime effects, the finish-turn
// warning and the time-out label, the goal effects, the emote buttons and bubbles with their mute switch,
// the card tray, the sync indicator and the holders the scripted first match points with. Set up once per
// match by the preparation and refreshed at every turn start and end through the hub's events.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/PanelTransitions.h"
#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/Object.h"

class ButtonExpression;
class ExpressionPlayer;
class GoalParticles;
class HandTutorial;
class PanelConnectionLost;
class PanelInfoMatch;
class TurnChangeFX;
class TurnTimeBar;
class UICardGameManager;
class UIPlayer;
namespace engine {
class GameObject;
class UILabel;
class UIProgressBar;
class UISprite;
class UIWidget;
}  // namespace engine

class PanelGame : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelGame";
    // The stored mute flag of the emotes ("muteExpressions_dat").
    static constexpr const char* kMuteFile = "muteExpressions";
    // Where the badges wait off screen until the preparation slides them in.
    static constexpr float kBadgeOffScreen = 1300.0f;

    // The badge of the local side and of the other side.
    engine::Ref<UIPlayer> uiPlayer1;
    engine::Ref<UIPlayer> uiPlayer2;
    engine::Ref<TurnChangeFX> myTurnFX;
    engine::Ref<TurnChangeFX> oppTurnFX;
    engine::Ref<engine::GameObject> particlesMyTurn;
    engine::Ref<engine::GameObject> particlesOppTurn;
    engine::Ref<engine::UILabel> labMyTurn;
    engine::Ref<engine::UILabel> labOppTurn;
    engine::Ref<TurnTimeBar> playerTimeBar;
    engine::Ref<TurnTimeBar> opponentTimeBar;
    // Dark overlay while it is not the local player's turn.
    engine::Ref<engine::GameObject> blackNoTurn;
    engine::Ref<engine::UILabel> labWaitingOpp;
    engine::Ref<engine::GameObject> IAMark;
    engine::Ref<engine::UILabel> labIA;
    engine::Ref<engine::UILabel> labTurnsRemain;
    engine::Ref<engine::UIProgressBar> progressTurns;
    engine::Ref<engine::UILabel> labElixirTurn;
    engine::Ref<engine::GameObject> overtimeFX;
    engine::Ref<engine::GameObject> ElixirBarOvertimeFX;
    engine::Ref<engine::GameObject> overtime2FX;
    engine::Ref<engine::GameObject> ElixirBarOvertime2FX;
    // The finish-turn warning of the last seconds of the local player's turn.
    engine::Ref<engine::GameObject> finishTurnAdvise;
    engine::Ref<engine::UILabel> labTimeout;
    engine::Ref<engine::UILabel> labFinishTime;
    engine::Ref<engine::UILabel> labTimeRemain;
    engine::Ref<engine::UISprite> clockTime;
    engine::Ref<engine::UILabel> labMatchOver;
    engine::Ref<GoalParticles> particlesGoalMe;
    engine::Ref<GoalParticles> particlesGoalOpp;
    engine::Ref<GoalParticles> particlesGoalInvalid;
    // Sync indicator: green when the last turn state matched, red when not.
    engine::Ref<engine::UISprite> checksum;
    engine::Ref<UICardGameManager> uiCardGameManager;
    // Parts of the card tray hidden while the emote panel is open.
    engine::Ref<engine::GameObject> gridsCards;
    engine::Ref<engine::GameObject> elixirBar;
    engine::Ref<engine::GameObject> labNextCard;
    engine::Ref<engine::GameObject> panelCommands;
    engine::Ref<engine::UISprite> buttonChat;
    engine::Ref<engine::UISprite> iconMuteExpressions;
    std::vector<engine::Ref<ButtonExpression>> listButtonExpressions;
    engine::Ref<ExpressionPlayer> expressionPlayer1;
    engine::Ref<ExpressionPlayer> expressionPlayer2;
    engine::Ref<engine::GameObject> buttonEndPractice;
    engine::Ref<engine::GameObject> buttonWin;
    engine::Ref<engine::GameObject> buttonLose;
    // Pointers of the scripted first match.
    engine::Ref<engine::GameObject> arrowTime;
    engine::Ref<engine::GameObject> arrowTimePlayers;
    engine::Ref<engine::GameObject> arrowTimeOpps;
    engine::Ref<engine::GameObject> arrowTimeP1;
    engine::Ref<engine::GameObject> arrowTimeP2;
    engine::Ref<engine::GameObject> arrowTimeOpp;
    engine::Ref<engine::GameObject> containerTimer;
    engine::Ref<PanelInfoMatch> panelInfoMatch;
    engine::Ref<PanelConnectionLost> panelConnectionLost;
    engine::Ref<engine::GameObject> dialogTutorial;
    engine::Ref<HandTutorial> handTutorial;
    engine::Ref<engine::GameObject> containerInstruction;
    engine::Ref<engine::UILabel> labTitleInstruction;
    engine::Ref<engine::UILabel> labDialogInstruction;
    // Shown while the local side's elixir is full.
    engine::Ref<engine::GameObject> fullElixirFX;

    // Turns of the local player and of the opponent seen in this match.
    int32_t totalAttackTurns = 0;
    int32_t totalDefendTurns = 0;

    // The match screen: the existing one, else one made from its template; null when neither exists.
    static PanelGame* Instance();
    // A match screen exists (none is made).
    static bool isValid() { return instance_ != nullptr; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The screen's turn start and end handlers of the hub on or off (off for the scripted first match,
    // which keeps the screen's transitions running).
    void ListenToHub(bool on);

    // Once per match, during the preparation.
    void Setup();
    // The hub's turn start and end.
    void BeginTurn();
    void EndTurn();

    // Shows or hides the warning; nothing when it already is in that state.
    void FinishTurnAdvise(bool active);
    [[nodiscard]] bool isActiveAdvise() const { return isActiveAdvise_; }
    // The time-out label at full opacity, punched, fading out over 0.5 s after 2 s.
    void ShowLabTimeout();
    // The goal effect of the local player or of the opponent, as a valid goal.
    void ShowGoal(bool isMeGoal);
    // Slides the badges to their places on screen over 0.5 s.
    void ShowInfoUIPlayer();
    // From the player's second match on, the full-elixir effect shows exactly while the local side's
    // elixir is 10.
    void CheckFullElixir();
    // The sync indicator: green when both devices are in step (ok), red when the last snapshot corrected
    // this pitch.
    void UpdateChecksum(bool ok);
    [[nodiscard]] bool checksumOk() const { return checksumOk_; }
    void ShowFinishTime(int32_t val);
    void UpdateTimeRemain(int32_t timeRemain);
    void MoveTimeSec();

    [[nodiscard]] static bool muteExpressions();
    static void muteExpressions(bool value);
    // The mute button.
    void MuteExpressions();
    // The emote button: opens or closes the emote panel in place of the hand.
    void ShowPanelCommand();
    // An emote in the local (itsMe) or the other player's bubble; nothing while emotes are muted.
    void ShowExpression(bool itsMe, int32_t idCommand);
    // The end-practice button: asks whether to leave the practice match.
    void EndPractice();

    [[nodiscard]] Structs::ExtendedState extendedState() const { return extendedState_; }
    [[nodiscard]] bool firstTurn() const { return firstTurn_; }

    // Hides the screen with its transition; a screen without a UI panel is deactivated at once.
    using PanelTransitions::Hide;
    void Hide(bool obligue, float delay) override;

  private:
    void RefreshMuteIcon();
    void StageAndTurnsBar();

    // The warning counts as shown until the first call hides it.
    bool isActiveAdvise_ = true;
    bool checksumOk_ = true;
    float posInitUIP1 = 0.0f;
    float posInitUIP2 = 0.0f;
    bool firstTurn_ = true;
    Structs::ExtendedState extendedState_ = Structs::ExtendedState::Normal;
    static inline PanelGame* instance_ = nullptr;
};
