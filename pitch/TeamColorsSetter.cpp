/*
 * Builds the kit textures in code and publishes the chosen ones as global shader textures. The
 * constructor fills both lists, Awake registers the setter and hooks it to PlayerManager, and from
 * then on a kit change there reaches SetPlayer. Each setter call picks an entry by id, stores it
 * and sends it to the shader, so SetNewColors can send the stored four again without knowing the
 * ids.
 */
#include "pitch/TeamColorsSetter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/CorvathUtils.h"
#include "core/GameInfoManager.h"
#include "core/PlayerManager.h"
#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/ui/Shader.h"

namespace {
engine::Ref<TeamColorsSetter> registered;
const bool kReset = engine::OnProcessReset([] { registered = nullptr; });

// Pads the index to two digits, so "KitColors" with 3 gives "KitColors03".
std::string Name(const char* prefix, int index) {
    char name[32];
    std::snprintf(name, sizeof(name), "%s%02d", prefix, index);
    return name;
}
}  // namespace

TeamColorsSetter::TeamColorsSetter() : listColors(MakeKitColorTextures()) {
    // Game data may be absent or hold no kits yet; the default pattern count is used in both
    // cases. The count is read once, so kits loaded later do not lengthen the list.
    const GameInfoManager* data = GameInfoManager::Instance();
    listPatterns = MakeKitPatternMasks(
        data && !data->listKits.empty() ? static_cast<int>(data->listKits.size()) : kDefaultPatterns);
}

TeamColorsSetter* TeamColorsSetter::Instance() {
    return registered.get();
}

void TeamColorsSetter::Awake() {
    // The first live setter wins. A later one returns before touching the registration or the
    // hook.
    if (registered && registered.get() != this) {
        engine::GameObject::Destroy(this);
        return;
    }
    registered = this;
    // The hook captures no setter and looks up the registered one on each call, so it does nothing
    // when there is none.
    PlayerManager::hooks.setTeamPlayer = [](int32_t idKits, int32_t idKitColor) {
        if (TeamColorsSetter* setter = Instance()) setter->SetPlayer(idKits, idKitColor);
    };
}

void TeamColorsSetter::OnDestroy() {
    // A duplicate removed in Awake also ends here, and without this check it would unhook the
    // setter still in use.
    if (registered.get() != this) return;
    registered = nullptr;
    PlayerManager::hooks.setTeamPlayer = nullptr;
}

TeamColorsSetter::TexturePtr TeamColorsSetter::Pick(const std::vector<TexturePtr>& list, int32_t id) {
    // An empty list must be caught before the clamp, whose upper bound would be -1, below its
    // lower bound of 0.
    if (list.empty()) {
        engine::Log::Error("TeamColorsSetter: a kit texture list is empty");
        return nullptr;
    }
    // With eight entries, id 12 gives entry 7 and id -1 gives entry 0.
    return list[static_cast<size_t>(std::clamp<int32_t>(id, 0, static_cast<int32_t>(list.size()) - 1))];
}

void TeamColorsSetter::SetPlayer(int32_t idPattern, int32_t idColor) {
    CorvathUtils::Log("SET PLAYER TEAM KIT " + std::to_string(idPattern) + " COLOR " +
                      std::to_string(idColor));
    SetPlayerPattern(idPattern);
    SetPlayerColor(idColor);
}

void TeamColorsSetter::SetPlayerPattern(int32_t idPattern) {
    teamPlayerMask = Pick(listPatterns, idPattern);
    engine::Shader::SetGlobalTexture(kPlayerMask, teamPlayerMask);
}

void TeamColorsSetter::SetPlayerColor(int32_t idColor) {
    teamPlayerColors = Pick(listColors, idColor);
    engine::Shader::SetGlobalTexture(kPlayerColors, teamPlayerColors);
}

void TeamColorsSetter::SetRival(int32_t idPattern, int32_t idColor) {
    teamRivalMask = Pick(listPatterns, idPattern);
    teamRivalColors = Pick(listColors, idColor);
    engine::Shader::SetGlobalTexture(kRivalMask, teamRivalMask);
    engine::Shader::SetGlobalTexture(kRivalColors, teamRivalColors);
}

void TeamColorsSetter::SetNewColors() {
    engine::Shader::SetGlobalTexture(kPlayerMask, teamPlayerMask);
    engine::Shader::SetGlobalTexture(kPlayerColors, teamPlayerColors);
    engine::Shader::SetGlobalTexture(kRivalMask, teamRivalMask);
    engine::Shader::SetGlobalTexture(kRivalColors, teamRivalColors);
}

std::vector<TeamColorsSetter::TexturePtr> TeamColorsSetter::MakeKitColorTextures() {
    // The shared colour table is filled on first need, so this works whether or not other code has
    // created it already.
    if (Structs::listKitColors.empty()) Structs::CreateKitColors();
    std::vector<TexturePtr> out;
    for (size_t i = 0; i < Structs::listKitColors.size(); ++i) {
        const Structs::KitColor& kit = Structs::listKitColors[i];
        auto texture = std::make_shared<engine::Texture2D>(Name("KitColors", static_cast<int>(i)), 3, 1);
        texture->SetPixel(0, 0, kit.color1);
        texture->SetPixel(1, 0, kit.color2);
        texture->SetPixel(2, 0, kit.color3);
        out.push_back(std::move(texture));
    }
    return out;
}

std::vector<TeamColorsSetter::TexturePtr> TeamColorsSetter::MakeKitPatternMasks(int count) {
    constexpr int kSize = 8;
    // Plain, vertical stripes, horizontal stripes, halves, hoops, sash, quarters, checks; then again.
    const auto firstColour = [](int pattern, int x, int y) {
        // The remainder repeats the eight designs, so pattern 9 looks like pattern 1.
        switch (pattern % 8) {
            case 0:
                return true;
            case 1:
                // Stripes are two pixels wide: columns 0 and 1 take the first colour, 2 and 3 the
                // second.
                return (x / 2) % 2 == 0;
            case 2:
                return (y / 2) % 2 == 0;
            case 3:
                return x < kSize / 2;
            case 4:
                return y < 2 || y >= kSize - 2;
            // Rows 0, 1, 6 and 7 take the first colour and rows 2 to 5 the second.
            case 5:
                // A diagonal band three pixels wide: in row 4 it covers columns 3 to 5.
                return std::abs(x - y) <= 1;
            case 6:
                // True where both coordinates lie in the same half, which colours two diagonally
                // opposite quarters alike.
                return (x < kSize / 2) == (y < kSize / 2);
            default:
                return (x + y) % 2 == 0;
        }
    };
    std::vector<TexturePtr> out;
    // A count of zero or less still draws one mask, so Pick has an entry to return.
    for (int p = 0; p < std::max(1, count); ++p) {
        auto texture = std::make_shared<engine::Texture2D>(Name("KitPattern", p), kSize, kSize);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                texture->SetPixel(x, y,
                                  firstColour(p, x, y) ? engine::Color::white() : engine::Color::black());
            }
        }
        out.push_back(std::move(texture));
    }
    return out;
}
