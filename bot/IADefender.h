// The bot's defence. During the human's turn it plans defence moves for the bot's caps, as a human
// defender does by swiping: every aim update of the human rebuilds the plan. When the aimed cap's path
// meets the ball, up to two caps go onto the ball's expected path; the others may step towards a less
// crowded, more central point of the influence grid. How eager the bot is grows with the human's cups.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

class BallController;
class CapController;
class IABehaviour;
class PlayerController;

class IADefender {
  public:
    struct BestToDefend {
        int32_t idCap = 0;
        // Distance from the ball to the point where the cap would meet the ball's path.
        float weight = 0.0f;
        // From the cap to that point.
        engine::Vector2 dir;
    };

    // The layers the aimed cap's path is cast against: the two sides' caps and the ball.
    static constexpr uint32_t kPathLayers = 263680;
    static constexpr float kPathLength = 200.0f;

    IADefender() = default;
    ~IADefender();
    IADefender(const IADefender&) = delete;
    IADefender& operator=(const IADefender&) = delete;

    static IADefender* Instance() { return instance_; }

    IABehaviour* iaBehaviour = nullptr;
    engine::Ref<PlayerController> playerIA;
    engine::Ref<BallController> ball;
    std::vector<BestToDefend> allCapsToDefend;

    // Binds the controller's side and ball and listens to the aim of each of the human's caps.
    void Setup();
    // Stops listening (the controller is disabled).
    void Unsubscribe();
    // A new global turn of a bot match starts with the human in turn: the defence-mode grid.
    static void OnBeginTurnDefense();
    static int32_t beginTurnDefenses;
    // Rebuilds the plan of the bot's side for the human's aim of `cap`.
    void OnDoTrajectory(CapController* cap);

  private:
    void OnBeginDefense();

    std::vector<engine::Ref<CapController>> watched_;
    static inline IADefender* instance_ = nullptr;
    static const bool resetRegistered_;
};
