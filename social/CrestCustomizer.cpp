#include "social/CrestCustomizer.h"

#include <cstdio>

#include "core/Structs.h"
#include "engine/ui/UIPanel.h"
#include "ui/UISpriteMOD.h"

namespace {

std::string TwoDigits(int32_t n) {
    char text[16];
    std::snprintf(text, sizeof(text), "%02d", n);
    return text;
}

template <size_t N>
engine::Color ColorAt(const std::array<engine::Color, N>& table, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= N) return engine::Color::white();
    return table[static_cast<size_t>(index)];
}

}  // namespace

void CrestCustomizer::Setup(int32_t idClub, int32_t crest, int32_t colorTop, int32_t colorBottom,
                            int32_t pattern, int32_t colorPattern, int32_t sticker, engine::UIPanel* clip) {
    idCrest = crest;
    idColorCrestTop = colorTop;
    idColorCrestBottom = colorBottom;
    idPattern = pattern;
    idColorPattern = colorPattern;
    idSticker = sticker;
    Crest = idClub < 0 ? "ClubCrestBackNone" : "ClubCrestBack" + TwoDigits(crest);
    CrestTop = ColorAt(Structs::listColorClub, colorTop);
    CrestBottom = ColorAt(Structs::listColorClubBottom, colorBottom);
    Pattern = "ClubCrestPattern" + TwoDigits(pattern);
    PatternColor = ColorAt(Structs::listColorClub, colorPattern);
    Sticker = "ClubCrestSticker" + TwoDigits(sticker);
    panel = clip;
    if (UISpriteMOD* sprite = back.get())
        sprite->color(idClub < 0 ? engine::Color::FromBytes(90, 100, 120) : CrestTop);
}
