// The bot controller of the pitch. In a bot match it plays side 2 on the human's device through the
// entry points a finger uses: its set-up takes the bot's deck, card levels and level from the room and
// fills its elixir; on each bot turn its routine plays cards, then hands over to the attacker's shot
// search; every end of turn stops whatever the bot runs. It holds the bot's four working parts; the
// attacker also gives the human's flicks their aim assist in every match, so the controller exists in
// every match while its own set-up runs only against the bot.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bot/IADefender.h"
#include "bot/IAExpressions.h"
#include "bot/IAOfensive.h"
#include "bot/IASummoner.h"
#include "core/CardDeck.h"
#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class BallController;
class CapController;
class PlayerController;

class IABehaviour : public engine::Component {
  public:
    // The deck slots of side 2 in the room, and the level range of the room value "p2lvl".
    static constexpr int32_t kDeckSlots = 8;
    static constexpr int32_t kMinLevel = 1;
    static constexpr int32_t kMaxLevel = 13;
    // The card a bad or missing deck slot of the room stands for.
    static constexpr int32_t kDefaultCard = 1;

    float goalProb = 1.0f;
    float difficulty = 50.0f;
    float defenseProb = 0.0f;
    float repositionProb = 0.0f;
    float timeLeftIA = 12.0f;
    float maxDefenseDistance = 4.0f;
    std::vector<CardDeck> listDeck;
    engine::Ref<BallController> ball;
    engine::Ref<PlayerController> playerIA;
    engine::Ref<PlayerController> playerMe;
    IASummoner iaSummoner;
    IAOfensive iaOfensive;
    IADefender iaDefender;
    IAExpressions iaExpressions;
    engine::RoutineHandle iaRoutine;
    bool doingTurn = false;
    // The text the set-up writes into the match screen's debug label.
    std::string debugLabel;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The bot match's set-up, with the goal probability (0 to 1) and the difficulty of the match hand.
    void Setup(float probGoal, float diff);
    // The match director hands the bot its turn (after the bot's elixir for the turn was added).
    void BeginTurn();
    // Stops the bot: every end of turn, the end of a bot match and a lost connection.
    void FinishIA();
    void StopRoutines();
    // The character on the cap is neither Stunned nor Confused.
    [[nodiscard]] static bool CanShoot(const CapController* cap);

    // The level of a bot card: the base of its rarity from the bot's level L, plus the noise of the
    // difficulty (a draw), within 1 and the rarity's maximum.
    [[nodiscard]] static int32_t CardLevel(Structs::CardRarity rarity, int32_t L, float difficulty,
                                           bool forceIA, float goalProb);
    // The factor of every pause of the bot's turn: 1 at 0 cups down to 12/22 from 4000 cups on.
    [[nodiscard]] static float PaceFactor(int32_t cups);

  private:
    engine::Routine _BeginTurn();
    void ReadRoom();
};
