// The aiming guide of the local player's cap: while it aims with some force, a line from the cap to the
// first cap, ball, post or wall the shot would meet, with a mark where it meets it. Level 2 adds one bounce
// off a wall; level 3 also shows which way a ball or cap met at the end of the guide would go. The guide
// lies in the pitch's frame, so its object leaves the cap at set-up.
#pragma once

#include "cards/AbilityBase.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
class SpriteRenderer;
}

class AbilityDrawTrajectory : public AbilityBase {
  public:
    // The layers the guide meets besides the caps' (9, 18): the walls (0), the posts and the ball (10
    // and 12, each on one of the two pitches).
    static constexpr int kLayerWalls = 0;
    static constexpr int kLayerPostsOrBall = 10;
    static constexpr int kLayerBallOrPosts = 12;

    engine::SpriteRenderer* pathAbility1 = nullptr;
    engine::SpriteRenderer* pathAbility2 = nullptr;
    engine::SpriteRenderer* pathBall = nullptr;
    engine::SpriteRenderer* sphereHit1 = nullptr;
    engine::SpriteRenderer* sphereHit2 = nullptr;
    float widthPathAbility = 0.3f;
    float widthPathBall = 0.3f;
    float widthPathLess = 0.5f;

    void Setup(CapController* cap, const GameInfoManager::CharacterProgression& progression) override;
    void UnsubscribeEvents() override;
    void DoAction(CapController* cap) override;
    // Hides the whole guide.
    void OnFinishTrajectory();
    // Some part of the guide shows.
    [[nodiscard]] bool Showing() const;

  private:
    engine::Routine RadiusAtEndOfFrame();
    // The first thing a disc of the guide's radius meets from `from` along `direction`.
    [[nodiscard]] engine::RaycastHit2D Cast(engine::Vector2 from, engine::Vector2 direction) const;
    void PlacePath(engine::SpriteRenderer* path, engine::Vector2 from, engine::Vector2 to) const;
    void CollapsePath(engine::SpriteRenderer* path) const;
    void ShowBallPath(const engine::RaycastHit2D& hit);
    bool finishSubscribed_ = false;
};
