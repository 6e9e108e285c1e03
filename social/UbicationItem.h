// One row of the location picker: a flag and a location's name, or the any-location row (-1). Rows
// are named so a grid ordering them by name keeps locations 0 to 6 first, in number order, and the others
// in the alphabetical order of their names.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class UbicationItem : public engine::Component {
  public:
    static constexpr const char* kTemplatePath = "UI/UbicationItem";
    static constexpr int kWidth = 600;
    static constexpr int kHeight = 70;

    engine::Ref<engine::UISprite> iconFlag;
    engine::Ref<engine::UILabel> labName;
    int32_t idUbication = -1;

    static void RegisterTemplate();

    void Setup(int32_t id);
    // Puts the location into the search or the club form, by the social page's tab, and closes the picker.
    void OnClick();
};
