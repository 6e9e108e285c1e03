// A stadium's icon with the badge of a season division, as the menu screens show them: it follows the
// player's stadium and division through the stadium-change event, and the versus screens set it to the
// match's stadium.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class UISpriteMOD;

class StadiumIcon : public engine::Component {
  public:
    // The atlas of the stadium and division icons.
    static constexpr const char* kAtlas = "Arena";

    engine::Ref<UISpriteMOD> iconStadium;
    engine::Ref<UISpriteMOD> iconDivision;

    // "stadium03_icon" for 3.
    [[nodiscard]] static std::string StadiumSprite(int32_t idStadium);
    // "SeasonIcon02" for 2.
    [[nodiscard]] static std::string DivisionSprite(int32_t idDivision);

    // An icon `size` units wide under parent, its badge at the lower right, its sprites from `depth` up.
    static StadiumIcon* Create(engine::GameObject* parent, int size, int depth);

    void Awake() override;
    void OnDestroy() override;

    // Shows that stadium; the badge only for a division 0 or above.
    void ChangeStadium(int32_t idstadium, int32_t iddivision);
};
