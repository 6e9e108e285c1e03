// Dresses every character by team: the characters' materials read four global textures, the pattern mask
// and the colour texture of the local player's kit and of the rival's. Each call sets the globals at once,
// so every character on screen changes together. Kit pattern ids index listPatterns and kit colour ids
// listColors; ids outside a list are clamped into it. There is no kit art: a new setter holds a mask per
// kit of the game data and a colour texture per shipped kit colour, drawn in code.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Texture2D.h"

class TeamColorsSetter : public engine::Component {
  public:
    using TexturePtr = std::shared_ptr<const engine::Texture2D>;

    static constexpr const char* kPlayerMask = "_TeamPlayerMask";
    static constexpr const char* kPlayerColors = "_TeamPlayerColors";
    static constexpr const char* kRivalMask = "_TeamRivalMask";
    static constexpr const char* kRivalColors = "_TeamRivalColors";
    // Kit patterns when no game data tells how many kits there are.
    static constexpr int kDefaultPatterns = 8;

    TeamColorsSetter();

    // The registered setter; null when none exists.
    [[nodiscard]] static TeamColorsSetter* Instance();

    TexturePtr teamPlayerMask;
    TexturePtr teamPlayerColors;
    TexturePtr teamRivalMask;
    TexturePtr teamRivalColors;
    // Kit pattern masks by pattern id and kit colour textures by colour id; each holds at least one.
    std::vector<TexturePtr> listPatterns;
    std::vector<TexturePtr> listColors;

    void SetPlayer(int32_t idPattern, int32_t idColor);
    void SetPlayerPattern(int32_t idPattern);
    void SetPlayerColor(int32_t idColor);
    void SetRival(int32_t idPattern, int32_t idColor);
    // Sets the four globals again from the stored textures.
    void SetNewColors();

    // The kit colour textures of the shipped kit colours ("KitColors00", ...): one 3 x 1 picture per colour
    // (its three areas).
    [[nodiscard]] static std::vector<TexturePtr> MakeKitColorTextures();
    // count pattern masks of 8 x 8 pixels ("KitPattern00", ...): white where the kit's first colour goes,
    // black for the second.
    [[nodiscard]] static std::vector<TexturePtr> MakeKitPatternMasks(int count);

    // The first setter registers itself and takes the profile's kit hook; a later one removes itself.
    void Awake() override;
    void OnDestroy() override;

  private:
    // The entry of list at id clamped into its range; null for an empty list.
    [[nodiscard]] static TexturePtr Pick(const std::vector<TexturePtr>& list, int32_t id);
};
