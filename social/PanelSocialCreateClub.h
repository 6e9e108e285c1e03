// The club form of the social page in two modes. Creating (the create tab of a player in no club): name,
// description, crest, location, cup minimum and entry type, for 100 gems. Changing (the settings of the
// own club, in place of the club chat): the same form filled from the club, with Change and Cancel. Both
// send "modifyClub.php"; a name that is empty once cleaned is refused with a message and not sent.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/ClubManager.h"
#include "core/PanelTransitions.h"
#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class UIInput;
class UILabel;
class UISprite;
}  // namespace engine
class CrestCustomizer;

class PanelSocialCreateClub : public PanelTransitions {
  public:
    // Where the form's record and its messages go; tests replace them.
    struct Hooks {
        std::function<void(const Club& club)> send;
        std::function<void(const std::string& text)> message;
    };
    static Hooks hooks;
    static Hooks DefaultHooks();

    int32_t rangeCups = 100;
    engine::Ref<CrestCustomizer> crestCustom;
    engine::Ref<engine::UIInput> inputName;
    engine::Ref<engine::UIInput> inputInfo;
    engine::Ref<engine::UILabel> labUbication;
    engine::Ref<engine::UILabel> labCups;
    engine::Ref<engine::UILabel> labType;
    engine::Ref<engine::UISprite> buttonCreate;
    engine::Ref<engine::GameObject> buttonChange;
    engine::Ref<engine::GameObject> buttonCancel;
    engine::Ref<engine::GameObject> containerUnlock;
    std::string guid;
    int32_t idclub = -1;
    int32_t idBackground = 0;
    int32_t idBackgroundColor = 0;
    int32_t idPattern = 0;
    int32_t idPatternColor = 0;
    int32_t idForeground = 0;
    int32_t members = 1;
    int32_t idUbication = 0;
    int32_t currentCups = 0;
    Structs::ClubType clubType = Structs::ClubType::Open;
    bool canCreate = false;

    // The form under parent (the social page), hidden.
    static PanelSocialCreateClub* Build(engine::GameObject* parent, int depth);

    // The base show; in create mode the form is reset first.
    void Show(float delay) override;
    // The form filled from the club for a change.
    void SetupClub(const Club& club);
    void UpdateCrestCustom(int32_t idBackground, int32_t idBackgroundColor, int32_t idPattern,
                           int32_t idPatternColor, int32_t idForeground);
    void ChangeLocationText(int32_t id);
    void CreateClub();
    void CancelUpdate();
    void ChangeCrest();
    void ChangeLocation();
    void ClearName();
    void PriorCups();
    void NextCups();
    void PriorType();
    void NextType();

  private:
    void ResetForm();
    void ShowType();
    void ShowCups();
};
