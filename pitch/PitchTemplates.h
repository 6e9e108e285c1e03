// The templates of the pitch's moving pieces: the cap ("Pitch/Cap") with its body, collider, material and
// parts, the character models ("Characters/Character_NNN", a sprite with hair that wears the kit colour of
// its side) and the ball ("Pitch/Ball").
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class PhysicsMaterial2D;
}  // namespace engine

class PitchTemplates {
  public:
    PitchTemplates() = delete;

    static constexpr const char* kCapPath = "Pitch/Cap";
    static constexpr const char* kBallPath = "Pitch/Ball";
    // Character ids with a model: the table runs to 33 (21, 26 and 27 are the chickens).
    static constexpr int32_t kLastCharacter = 33;
    // The pitch: half its width and length inside the lines, and each goal's half width and depth.
    static constexpr float kHalfWidth = 14.14f;
    static constexpr float kHalfLength = 18.35f;
    static constexpr float kGoalHalfWidth = 4.0f;
    static constexpr float kGoalDepth = 3.0f;
    // Cap material: how caps slide along and bounce off each other, the ball and the walls.
    static constexpr float kCapFriction = 0.2f;
    static constexpr float kCapBounciness = 0.6f;
    static constexpr float kBallRadius = 0.8f;

    // Registers the cap and ball templates with the running engine's resources (the character models on
    // the caps are the cards' templates: `CharacterTemplates::Register`).
    static void Register();
    // What the cards add to every cap, in its place among the cap's parts (`CharacterTemplates::Register`).
    static void SetCapParts(void (*parts)(engine::GameObject& cap));
    // "Characters/Character_007" for 7.
    static std::string CharacterPath(int32_t idCharacter);
    // The material shared by every ball (its values come from the game data at Setup).
    static const std::shared_ptr<engine::PhysicsMaterial2D>& BallMaterial();

  private:
    static void BuildCap(engine::GameObject& root);
    static void BuildBall(engine::GameObject& root);

    static inline void (*capParts_)(engine::GameObject& cap) = nullptr;
    static const bool resetRegistered_;
};
