// The crest editor of the club create form: five scrolling lists (background shape, its colour,
// pattern, its colour, sticker), a live preview of the crest and an apply button. The element a list
// comes to rest on is the choice (from 2 s after opening, so the first centring changes nothing); a
// tap on an element chooses it at once.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/PanelTransitions.h"
#include "core/Structs.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
class ClubCrestElement;
class CrestCustomizer;
class UICenterOnChildMOD;

class PanelCrestClub : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelCrestClub";
    static constexpr const char* kAtlas = "Crest";
    // Elements of the shape, pattern and sticker lists (the colour lists follow the colour tables).
    static constexpr int32_t kBackgrounds = 6;
    static constexpr int32_t kPatterns = 6;
    static constexpr int32_t kForegrounds = 8;
    // Seconds before the lists are centred on the choice, and before a centring may choose.
    static constexpr float kCenterDelay = 0.05f;
    static constexpr float kSelectDelay = 2.0f;

    std::vector<engine::Ref<ClubCrestElement>> listBackgrounds;
    std::vector<engine::Ref<ClubCrestElement>> listBackgroundColors;
    std::vector<engine::Ref<ClubCrestElement>> listPatterns;
    std::vector<engine::Ref<ClubCrestElement>> listPatternColors;
    std::vector<engine::Ref<ClubCrestElement>> listForegrounds;
    engine::Ref<CrestCustomizer> crestCustom;
    engine::Ref<UICenterOnChildMOD> centerBackground;
    engine::Ref<UICenterOnChildMOD> centerBackgroundColor;
    engine::Ref<UICenterOnChildMOD> centerPattern;
    engine::Ref<UICenterOnChildMOD> centerPatternColor;
    engine::Ref<UICenterOnChildMOD> centerForeground;
    int32_t idBackground = 0;
    int32_t idBackgroundColor = 0;
    int32_t idPattern = 0;
    int32_t idPatternColor = 0;
    int32_t idForeground = 0;
    bool canCenterSelect = false;

    // The create form's side: it takes the applied ids (its UpdateCrestCustom), and shows its own crest
    // preview again when the editor closes.
    std::function<void(int32_t idBackground, int32_t idBackgroundColor, int32_t idPattern,
                       int32_t idPatternColor, int32_t idForeground)>
        updateCrestCustom;
    std::function<void()> showFormCrest;

    PanelCrestClub();

    // The editor, made on first use under parent (the screen that opens it); null when it cannot be made.
    static PanelCrestClub* Instance(engine::GameObject* parent);
    static void RegisterTemplate();

    void Setup(int32_t idBackground, int32_t idBackgroundColor, int32_t idPattern, int32_t idPatternColor,
               int32_t idForeground);
    void ApplyChanges();
    void OnClose();
    void ChangeBackground(int32_t id);
    void ChangeBackgroundColor(int32_t id);
    void ChangePattern(int32_t id);
    void ChangePatternColor(int32_t id);
    void ChangeForeground(int32_t id);
    // The Change operation of that kind of element.
    void Change(Structs::ClubCrestElement type, int32_t id);
    void CenterOnBackground(engine::GameObject* centered);
    void CenterOnBackgroundColor(engine::GameObject* centered);
    void CenterOnPattern(engine::GameObject* centered);
    void CenterOnPatternColor(engine::GameObject* centered);
    void CenterOnForeground(engine::GameObject* centered);
    void CenterElements();
    void ChangeCanSelect();

    void Awake() override;
    void OnDestroy() override;

  private:
    void Listen(bool on);
    void CenterOn(Structs::ClubCrestElement type, engine::GameObject* centered);
    [[nodiscard]] int32_t CurrentId(Structs::ClubCrestElement type) const;
    bool listening_ = false;
};
