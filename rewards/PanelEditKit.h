// The kit editor over the deck screen: one of the player's characters (or, without a character card, the
// plain cap) wearing the kit on a model turned by dragging, two carousels of owned patterns and of kit
// colour sets, and the save button. The player's team wears the editor's choice while it is open and
// the deck's saved kit again once it closes.
#pragma once

#include <cstdint>
#include <vector>

#include "core/PanelTransitions.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class CharacterBase;
class ColorKitItem;
class KitScroll;
class UICenterOnChildMOD;
class UIGeoModel;
class UISpriteMOD;
namespace engine {
class UIGrid;
class UIScrollView;
}  // namespace engine

class PanelEditKit : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelEditKit";
    // Seconds from showing to the moment the carousels start choosing.
    static constexpr float kInitDelay = 0.1f;
    // The layer the preview is drawn on.
    static constexpr int kPreviewLayer = 8;

    engine::Ref<UIGeoModel> geoModel;
    engine::Ref<UICenterOnChildMOD> centerPattern;
    engine::Ref<UICenterOnChildMOD> centerColor;
    engine::Ref<engine::UIGrid> gridPattern;
    engine::Ref<engine::UIScrollView> scrollPattern;
    engine::Ref<engine::UIGrid> gridColor;
    engine::Ref<engine::UIScrollView> scrollColor;
    engine::Ref<engine::GameObject> buttonNext;
    engine::Ref<engine::GameObject> buttonPrior;
    // Page k is kit k of the game data, and colour set k of the kit colour table.
    std::vector<engine::Ref<KitScroll>> listPatterns;
    std::vector<engine::Ref<ColorKitItem>> listColors;
    // The cap drawn on the model: body, ring and centre in the colour set's three colours, the pattern's
    // icon on it.
    engine::Ref<UISpriteMOD> capBody;
    engine::Ref<UISpriteMOD> capRing;
    engine::Ref<UISpriteMOD> capCentre;
    engine::Ref<UISpriteMOD> capPattern;

    PanelEditKit();

    // The editor, made on first use under parent (the deck screen); null when it cannot be made.
    static PanelEditKit* Instance(engine::GameObject* parent);
    [[nodiscard]] static bool isValid();
    static void RegisterTemplate();

    void Show(float delay) override;
    void SaveKit();
    void Close();
    void OnNextCharacter();
    void OnPriorCharacter();
    void InitPattern();
    void InitColor();
    void CenterOnPattern(engine::GameObject* centered);
    void CenterOnColor(engine::GameObject* centered);
    void CreateCharacter();

    [[nodiscard]] int32_t kit() const { return idKit; }
    [[nodiscard]] int32_t color() const { return idColor; }
    [[nodiscard]] int32_t card() const { return idCard; }
    [[nodiscard]] const std::vector<int32_t>& characterCards() const { return listIDChars; }
    // The preview on the model: the character, or the plain cap without a character card.
    [[nodiscard]] engine::GameObject* preview() const { return preview_.get(); }

  private:
    void ShowCharacterButtons();
    // The character card step places on in the list, when there is one.
    void StepCharacter(int32_t step);
    // The cap of the preview in the kit chosen now: its three colours and the pattern's icon.
    void PaintCap();
    void Wire(UICenterOnChildMOD* center, void (PanelEditKit::*handler)(engine::GameObject*), bool on);

    engine::Ref<engine::GameObject> preview_;

    int32_t idDeck = 0;
    int32_t idKit = 0;
    int32_t idColor = 0;
    bool canChangePattern = false;
    bool canChangeColor = false;
    // Carried over from one opening to the next.
    int32_t idxCard = 0;
    int32_t idCard = -1;
    int32_t idChar = -1;
    std::vector<int32_t> listIDChars;
};
