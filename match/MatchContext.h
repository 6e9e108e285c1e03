// What the match reads of its neighbours at every turn: the player's profile and the game data. Without
// a game manager or profile (a bare pitch) the match behaves as for a player past the first matches.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Texture2D;
class UISprite;
}  // namespace engine
class CrestCustomizer;
class GameInfoManager;
class PlayerManager;

namespace match {

// The game manager's profile; null when there is none.
[[nodiscard]] PlayerManager* Profile();
// The player's won matches; -1 without a profile.
[[nodiscard]] int32_t ProfileWins();
// The game data in use; null when none is loaded.
[[nodiscard]] GameInfoManager* GameData();

// A crest number of the player's club ("idShape", "idColorShape", "idPattern", "idColorPattern",
// "idForeground"); 0 for any other key.
[[nodiscard]] int32_t ClubNumber(const PlayerManager& profile, const char* key);
// A number another device published as text; `fallback` when it is no 32-bit number.
[[nodiscard]] int32_t PublishedNumber(const std::string& text, int32_t fallback);

// A side's club crest, as the room publishes it: club id, shape, shape colour (top and bottom), pattern,
// pattern colour and foreground.
struct CrestIds {
    int32_t club = -1;
    int32_t shape = 0;
    int32_t shapeColor = 0;
    int32_t pattern = 0;
    int32_t patternColor = 0;
    int32_t foreground = 0;
};
// The local player's crest: the club's when the player is in one, else club -1 with every part 0.
[[nodiscard]] CrestIds OwnCrest(const PlayerManager& profile);
// Draws the crest on the widget (nothing without one).
void SetupCrest(CrestCustomizer* crest, const CrestIds& ids);
// The default crest (a player in no club) on holder, whose crest is made on first use with a w x h back.
void ShowDefaultCrest(engine::GameObject* holder, int w, int h, int depth);

// A one-off burst of `count` particles of a screen's celebration, in the parent's own space, played on
// demand and fading as it flies out.
engine::ParticleSystem* ScreenBurst(engine::GameObject* parent, const char* name, int count, float speed,
                                    float size, engine::Color color);

// The social-network pictures of the player and of the match opponent; null while there is none.
[[nodiscard]] std::shared_ptr<engine::Texture2D> OwnPicture();
[[nodiscard]] std::shared_ptr<engine::Texture2D> OpponentPicture();
// Shows the picture on the sprite, or the shipped picture `fallback` when there is none.
void ShowPicture(engine::UISprite* sprite, std::shared_ptr<engine::Texture2D> picture,
                 const std::string& fallback);

}  // namespace match
