#include "core/AssetBundleDirector.h"

#include <cstdio>

#include "engine/Log.h"
#include "engine/Resources.h"

std::string AssetBundleDirector::StadiumPath(int32_t id) {
    char path[40];
    std::snprintf(path, sizeof(path), "Stadiums/Stadium_%02d", id);
    return path;
}

std::optional<std::string> AssetBundleDirector::LoadStadium(int32_t id) {
    if (id < 0 || id >= kShippedStadiums) {
        engine::Log::Error("AssetBundleDirector.LoadStadium: stadium " + std::to_string(id) +
                           " comes from the stadiums bundle, which is not built");
        return std::nullopt;
    }
    std::string path = StadiumPath(id);
    if (!engine::Resources::HasTemplate(path)) {
        engine::Log::Error("AssetBundleDirector.LoadStadium: no shipped resource \"" + path + "\"");
        return std::nullopt;
    }
    return path;
}
