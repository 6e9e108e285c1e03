// A player badge of the match screen: name, score, flag, picture with its league frame, the ring that fills
// as the turn time runs out, the disconnected mark, the widgets greyed while the side waits and the
// sandstorm a spell plays over the badge.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class ParticleSystem;
class UILabel;
class UISprite;
class UIWidget;
}  // namespace engine

class UIPlayer : public engine::Component {
  public:
    // The picture shown when the player has none.
    static constexpr const char* kNoPicture = "ImageNoFb";

    engine::Ref<engine::UILabel> labPlayerName;
    engine::Ref<engine::UILabel> labPlayerScore;
    int32_t score = 0;
    std::vector<engine::Ref<engine::UISprite>> timeSprites;
    // The picture and its darkened copy (sprites named after the picture).
    engine::Ref<engine::UISprite> imageFB;
    engine::Ref<engine::UISprite> imageFBBlack;
    // The league frame (back and front) and its darkened copy.
    engine::Ref<engine::UISprite> backProfile;
    engine::Ref<engine::UISprite> overProfile;
    engine::Ref<engine::UISprite> backProfileBlack;
    engine::Ref<engine::UISprite> overProfileBlack;
    engine::Ref<engine::UISprite> flag;
    engine::Ref<engine::UISprite> imgDisconnected;
    std::vector<engine::Ref<engine::UIWidget>> listWidgetToBlack;
    // Switched on and played while a sandstorm spares this side.
    engine::Ref<engine::ParticleSystem> sandstorm;

    // Name, score, an empty ring, flag "flag (N)", the mark hidden, the picture (kNoPicture when empty) and
    // both league frames of idLeague.
    void Setup(const std::string& playerName, int32_t newScore, int32_t idFlag, int32_t idLeague,
               const std::string& picture);
    // Every ring sprite gets the fill 1 - timeSprite: 1 empties the ring, 0 fills it.
    void UpdateTimeSprite(double timeSprite);
    void IncScore(int32_t newScore);
    void ForceScore(int32_t newScore);
    void UpdateScore();
    void SetWidgetColors(engine::Color color);
    // The disconnected mark shows exactly when the player is not alive.
    void SetDisconnected(bool isAlive);
};
