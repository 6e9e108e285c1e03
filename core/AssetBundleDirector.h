// Where the game's pictures and templates come from: the shipped resources by a fixed path, or for the
// later stadiums and characters a downloaded bundle. Only the stadium loader exists here; the downloads
// are not built, so a stadium of a bundle (index 4 and above) gives nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class AssetBundleDirector {
  public:
    AssetBundleDirector() = delete;

    // Stadiums 0 to 3 ship with the game.
    static constexpr int32_t kShippedStadiums = 4;

    // "Stadiums/Stadium_03" for 3.
    [[nodiscard]] static std::string StadiumPath(int32_t id);
    // The template path of the stadium background, when that template exists; nothing otherwise (logged).
    [[nodiscard]] static std::optional<std::string> LoadStadium(int32_t id);
};
