/*
 * Resolves crest ids into picture names and colours, writes them to the property block and copies
 * them to the sprites that are set. Prepare finds the panel and screen height from which SetValues
 * works out the clip limits, so it runs first. SetValues reads the names and colours, not the ids:
 * a changed name or colour shows at the next LateUpdate, a changed id only after Setup.
 */
#include "social/CrestCustomizer.h"

#include <cstdio>

#include "core/GameManager.h"
#include "core/Structs.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/UIAtlas.h"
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
    // An index outside the table gives white, so a bad colour id still draws.
    if (index < 0 || static_cast<size_t>(index) >= N) return engine::Color::white();
    return table[static_cast<size_t>(index)];
}

// The stand-in of "ClubCrestBackNone": a player in no club.
const engine::Color kNoClub = engine::Color::FromBytes(90, 100, 120);

}  // namespace

void CrestCustomizer::Setup(int32_t idClub, int32_t crest, int32_t colorTop, int32_t colorBottom,
                            int32_t pattern, int32_t colorPattern, int32_t sticker, engine::UIPanel* clip) {
    idCrest = crest;
    idColorCrestTop = colorTop;
    idColorCrestBottom = colorBottom;
    idPattern = pattern;
    idColorPattern = colorPattern;
    idSticker = sticker;
    // Only a negative club id means "no club"; 0 counts as a club.
    noClub_ = idClub < 0;
    Crest = noClub_ ? "ClubCrestBackNone" : "ClubCrestBack" + TwoDigits(crest);
    CrestTop = ColorAt(Structs::listColorClub, colorTop);
    CrestBottom = ColorAt(Structs::listColorClubBottom, colorBottom);
    Pattern = "ClubCrestPattern" + TwoDigits(pattern);
    PatternColor = ColorAt(Structs::listColorClub, colorPattern);
    Sticker = "ClubCrestSticker" + TwoDigits(sticker);
    panel = clip;
    // Remembered so that Prepare, which runs again on each enable, does not replace the caller's
    // panel with one found among the parents.
    givenPanel_ = clip != nullptr;
    Prepare();
    SetValues();
}

void CrestCustomizer::ForceRender() {
    bloc.Clear();
    // Worked out again from the name, because Crest may have been written directly since the last
    // Setup.
    noClub_ = Crest == "ClubCrestBackNone";
    SetValues();
}

void CrestCustomizer::ChangeSortingLayer(const std::string& newLayer) {
    SortingLayer = newLayer;
}

void CrestCustomizer::OnEnable() {
    Prepare();
}

void CrestCustomizer::LateUpdate() {
    SetValues();
}

void CrestCustomizer::Prepare() {
    bloc.Clear();
    if (!givenPanel_) panel = gameObject()->GetComponentInParent<engine::UIPanel>();
    GameManager* gm = GameManager::Instance();
    engine::Engine* e = engine::Engine::Current();
    // The fixed height also covers a missing engine and a width of 0, which the division below
    // could not take.
    if ((gm && gm->isNormalRatio) || !e || e->screenWidth() <= 0) {
        height = 1920.0f;
    } else {
        // The width counts as 1080 units and the height follows the screen's shape: 1440 x 2960
        // pixels give 2220 units.
        height = static_cast<float>(e->screenHeight()) / static_cast<float>(e->screenWidth()) * 1080.0f;
    }
}

void CrestCustomizer::SetValues() {
    bloc.SetTexture("_Crest", Crest);
    bloc.SetColor("_CrestTint", CrestTop);
    bloc.SetColor("_CrestGrad", CrestBottom);
    bloc.SetTexture("_Shape", Pattern);
    bloc.SetColor("_ShapeTint", PatternColor);
    bloc.SetTexture("_Sticker", Sticker);
    bloc.SetFloat("_StickerScale", kStickerScale);
    const engine::UIPanel* clip = panel.get();
    if (clip && clip->hasClipping()) {
        const float H = height;
        const engine::Vector4 region = clip->baseClipRegion();
        const float c = region.y;
        const float h = region.w;
        const float o = clip->clipOffset().y;
        const float p = clip->gameObject()->localPosition().y;
        ClipDown = (H / 2.0f - (o + h / 2.0f - c + p)) / H;
        // The region's upper edge as a share of the height, counted from the bottom. With H 1920,
        // c -300, h 600, o 0 and p 400 it is 1360 / 1920, about 0.71.
        ClipUp = (o + c + h / 2.0f + p + H / 2.0f) / H;
    } else {
        ClipDown = 0.0f;
        ClipUp = 1.0f;
    }
    // The shader gets both limits flipped, so the unclipped 0 and 1 arrive as 1 and 0.
    bloc.SetVector("_Clip", engine::Vector4(1.0f - ClipDown, 1.0f - ClipUp, 0.0f, 0.0f));
    if (UISpriteMOD* sprite = back.get()) {
        // The background as the crest look draws it: its gradient, or the no-club background. A base
        // sprite whose atlas holds the background's picture shows that picture.
        engine::UIAtlas* atlas = sprite->atlas();
        const bool pictured = atlas && atlas->GetSprite(Crest);
        // Assigned only when the atlas has the picture; otherwise the sprite keeps the one it was
        // built with.
        if (pictured) sprite->spriteName(Crest);
        // White leaves the gradient or picture untinted. The flat colour is needed only for a
        // player in no club whose background has no picture, as the gradient is off then.
        sprite->color(noClub_ && !pictured ? kNoClub : engine::Color::white());
        sprite->applyGradient(!noClub_);
        sprite->gradientTop(bloc.GetColor("_CrestTint"));
        sprite->gradientBottom(bloc.GetColor("_CrestGrad"));
    }
    if (UISpriteMOD* sprite = patternSprite.get()) {
        sprite->spriteName(Pattern);
        sprite->color(PatternColor);
    }
    if (UISpriteMOD* sprite = stickerSprite.get()) sprite->spriteName(Sticker);
}
