// A check box or radio button: a click flips its value; toggles sharing a group other than 0 keep at
// most one on. The active widget is shown while the value is on.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIWidget.h"

namespace engine {

class UIToggle : public Component, public UIEventHandler {
  public:
    int group = 0;
    UIWidget* activeSprite = nullptr;
    bool startsActive = false;
    bool optionCanBeNone = false;
    Event<> onChange;
    // The toggle whose onChange is being raised.
    [[nodiscard]] static UIToggle* current();

    ~UIToggle() override;

    [[nodiscard]] bool value() const { return mIsActive; }
    void value(bool state);
    [[nodiscard]] static UIToggle* GetActiveToggle(int group);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick() override;

  private:
    void Set(bool state, bool force);
    bool mIsActive = false;
    // The running engine's enabled toggles.
    static std::vector<UIToggle*>& list();
};

}  // namespace engine
