// The nickname and flag editor: a name input and the 197 country flags. It opens from the profile
// screen's edit button, and the menu walkthrough opens it with the name input selected and both buttons
// hidden. A save strips the name, stores name and flag, advances the walkthrough, uploads a profile the
// web service does not know yet, and runs the daily reward check. A new player cannot close it before the
// first save.
#pragma once

#include <cstdint>
#include <vector>

#include "core/PanelTransitions.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class UICenterOnChild;
class UIInput;
class UIScrollView;
class UITable;
}  // namespace engine
class FlagItem;

class PanelNick : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelNick";
    static constexpr const char* kFlagTemplatePath = "UI/FlagItem";
    static constexpr const char* kPlaceholderName = "player";
    static constexpr int32_t kFlags = 197;
    // Flags above this one are scrolled to on opening; the first rows show without scrolling.
    static constexpr int32_t kFlagsInView = 17;
    static constexpr int kDepth = 48;

    engine::Ref<engine::UIInput> inputNick;
    engine::Ref<engine::GameObject> buttonClose;
    engine::Ref<engine::GameObject> buttonSave;
    std::vector<engine::Ref<FlagItem>> listFlags;
    engine::Ref<engine::UITable> tableFlags;
    engine::Ref<engine::UIScrollView> scrollFlags;
    engine::Ref<engine::UICenterOnChild> centerOnFlag;
    int32_t idFlagSelected = 0;

    // The editor, made on first use under the menu.
    [[nodiscard]] static PanelNick* Instance();
    [[nodiscard]] static bool isValid();
    static void Register();

    void OnDestroy() override;

    using PanelTransitions::Show;
    void Show(float delay) override;
    // The walkthrough's opening: the name input selected, close and save hidden.
    void ShowForWalkthrough();
    void Setup();
    void SelectFlag(int32_t id);
    void ActiveButtonSave();
    void OnNick();
    void OnSave();
    void OnClose();
    void ResetFlags();

    [[nodiscard]] bool needChangeName() const { return needChangeName_; }

  private:
    static void Build(engine::GameObject& root);
    static void BuildFlag(engine::GameObject& root);

    bool needChangeName_ = false;
    bool loadingName_ = false;
    engine::Tween punch_;
};

// One flag of the editor's list.
class FlagItem : public engine::Component {
  public:
    int32_t idflag = 0;
    engine::Ref<engine::GameObject> flag;
    engine::Ref<engine::GameObject> selected;

    void Setup(int32_t id);
    void SelectFlag(bool select);
    void OnClick();
};

// A marker component some templates carry; nothing reads it.
class InOutTintText : public engine::Component {};
