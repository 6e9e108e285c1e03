// A club crest from its five choices: background shape and colour, pattern and its colour, and sticker.
// It keeps the ids, the textures and colours they name, and the per-object shader values a crest is drawn
// with ("_Crest", "_CrestTint", "_CrestGrad", "_Shape", "_ShapeTint", "_Sticker", "_StickerScale" and
// "_Clip", the clip limits of the scroll panel holding it), set again before every frame is drawn, so
// crests sharing one look can differ and a scrolled list moves their clip. The crest art does not ship: the
// base sprite shows the background's gradient from "_CrestTint" down to "_CrestGrad".
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/MaterialPropertyBlock.h"

class UISpriteMOD;
namespace engine {
class UIPanel;
}

class CrestCustomizer : public engine::Component {
  public:
    static constexpr float kStickerScale = 8.9f;

    int32_t idCrest = 0;
    int32_t idColorCrestTop = 0;
    int32_t idColorCrestBottom = 0;
    int32_t idPattern = 0;
    int32_t idColorPattern = 0;
    int32_t idSticker = 0;

    // Written directly by the crest editor and the create form; the next draw uses them.
    std::string Crest;
    std::string Pattern;
    std::string Sticker;
    engine::Color CrestTop = engine::Color::white();
    engine::Color CrestBottom = engine::Color::white();
    engine::Color PatternColor = engine::Color::white();

    engine::MaterialPropertyBlock bloc;
    std::string SortingLayer = "Default";
    // The clip limits last computed (0 and 1 outside a clipping panel).
    float ClipDown = 0.0f;
    float ClipUp = 1.0f;
    // The virtual screen's height in UI units.
    float height = 1920.0f;

    // The sprite the crest is drawn on (it takes the background's picture when its atlas has it), and
    // optional sprites over it showing the pattern (tinted) and the
    // sticker by their names, for views that show the choices themselves (the crest editor).
    engine::Ref<UISpriteMOD> back;
    engine::Ref<UISpriteMOD> patternSprite;
    engine::Ref<UISpriteMOD> stickerSprite;
    engine::Ref<engine::UIPanel> panel;

    // Callers pass the club's idColorShape as both colour ids; panel is the list's, or null for the
    // nearest panel among the parents.
    void Setup(int32_t idClub, int32_t idCrest, int32_t idColorCrestTop, int32_t idColorCrestBottom,
               int32_t idPattern, int32_t idColorPattern, int32_t idSticker, engine::UIPanel* panel);
    // A new block with every value set at once.
    void ForceRender();
    void ChangeSortingLayer(const std::string& newLayer);

    CrestCustomizer() { EnableTicks(engine::kTickLateUpdate); }

    void OnEnable() override;
    // Before the frame is drawn.
    void LateUpdate() override;

  private:
    void Prepare();
    void SetValues();
    bool noClub_ = false;
    bool givenPanel_ = false;
};
