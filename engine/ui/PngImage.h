// PNG files of textures: encoding a texture's pixels and decoding file bytes into a new texture, for
// pictures the game keeps on disk (downloaded profile pictures).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Texture2D.h"

namespace engine {

// The largest picture side a decoded file may have; bigger files are refused.
inline constexpr int kMaxPngSide = 2048;

// The PNG bytes of the texture; nothing when encoding failed.
[[nodiscard]] std::optional<std::string> EncodePng(const Texture2D& texture);
// A texture of that name from PNG bytes; null for bytes that are no PNG or a picture too large.
[[nodiscard]] std::shared_ptr<Texture2D> DecodePng(std::string_view bytes, std::string name);

}  // namespace engine
