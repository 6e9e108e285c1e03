// The template "Scenes/GameScene": the pitch of a match with its walls and goal mouths, two goals with
// their posts and respawn bands, the corner zones, the two sides (side 1 defends y < 0) with five caps
// and five start markers each, the ball, the aim arrow, the match camera and the bot controller.
//
// Frame: side walls at x = +-14.14, goal lines at y = +-18.35, goals 8 wide and 3 deep. The formations of
// the game data are authored on a larger grid (a side's own half reaches y = -22), so the start markers
// sit in a holder scaled by kFormationScale.
#pragma once

namespace engine {
class GameObject;
}

class GameSceneTemplate {
  public:
    GameSceneTemplate() = delete;

    static constexpr float kHalfWidth = 14.14f;
    static constexpr float kHalfLength = 18.35f;
    static constexpr float kGoalHalfWidth = 4.0f;
    static constexpr float kGoalDepth = 3.0f;
    static constexpr float kFormationScale = 0.8f;
    // Physics layers: side 1's caps, side 2's caps, the ball on the ground and the posts. The bot's
    // defender casts the human's aim against the caps and the ball (layers 9, 10 and 18).
    static constexpr int kLayerCaps1 = 9;
    static constexpr int kLayerCaps2 = 18;
    static constexpr int kLayerBall = 10;
    static constexpr int kLayerPosts = 12;

    // Registers the pitch template, the cap, ball and character templates it uses and the shipped
    // stadiums with the running engine.
    static void Register();
    static void Build(engine::GameObject& root);
};
