// A text input: selected by a press, it takes typed text (up to characterLimit, filtered by its
// validation), Backspace deletes, Return submits. Its label shows the value, or defaultText when empty.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"

namespace engine {

class UIInput : public Component, public UIEventHandler {
  public:
    enum class Validation { None, Integer, Float, Alphanumeric, Username, Name };

    UIInput() { EnableTicks(kTickUpdate); }

    UILabel* label = nullptr;
    std::string defaultText;
    int characterLimit = 0;
    Validation validation = Validation::None;
    Event<> onSubmit;
    Event<> onChange;
    [[nodiscard]] static UIInput* current();

    [[nodiscard]] const std::string& value() const { return mValue; }
    void value(const std::string& text);
    [[nodiscard]] bool isSelected() const { return mSelected; }
    void isSelected(bool selected);
    void RemoveFocus() { isSelected(false); }

    void Start() override { UpdateLabel(); }
    void Update() override;
    void OnSelect(bool selected) override { isSelected(selected); }

    // The character kept after validation, or 0 to drop it.
    [[nodiscard]] char32_t Validate(const std::string& text, char32_t ch) const;

  private:
    void UpdateLabel();
    std::string mValue;
    bool mSelected = false;
};

}  // namespace engine
