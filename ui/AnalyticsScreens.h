// The analytics screen names: the analytics screen parameter (commonScreen) takes the member's name.
#pragma once

#include <string>
#include <string_view>

enum class SCREENS {
    tienda = 0,
    cartas = 1,
    cartasEquipo1 = 2,
    cartasEquipo2 = 3,
    cartasEquipo3 = 4,
    cartasMazo = 5,
    cartasEscudo = 6,
    cartasEquipacion = 7,
    partidas = 8,
    partidasNew = 9,
    partidasRanking = 10,
    club = 11,
    eventos = 12,
    rate_us = 13,
};

class AnalyticsScreens {
  public:
    AnalyticsScreens() = delete;

    [[nodiscard]] static std::string_view Name(SCREENS screen);
    // Stages the screen's name as the analytics screen (nothing while the parameter store is not ready).
    static void SetScreen(SCREENS screen);
    static void SetScreen(std::string name);
};
