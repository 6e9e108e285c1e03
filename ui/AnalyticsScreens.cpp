/*
 * Turns a screen identifier into the text stored as commonScreen in the analytics parameters. The
 * enum overload goes through Name and the string overload, so both end in the same Stage call.
 */
#include "ui/AnalyticsScreens.h"

#include "core/PersistentDataObject.h"

std::string_view AnalyticsScreens::Name(SCREENS screen) {
    switch (screen) {
        case SCREENS::tienda:
            return "tienda";
        case SCREENS::cartas:
            return "cartas";
        case SCREENS::cartasEquipo1:
            return "cartasEquipo1";
        case SCREENS::cartasEquipo2:
            return "cartasEquipo2";
        case SCREENS::cartasEquipo3:
            return "cartasEquipo3";
        case SCREENS::cartasMazo:
            return "cartasMazo";
        case SCREENS::cartasEscudo:
            return "cartasEscudo";
        case SCREENS::cartasEquipacion:
            return "cartasEquipacion";
        case SCREENS::partidas:
            return "partidas";
        case SCREENS::partidasNew:
            return "partidasNew";
        case SCREENS::partidasRanking:
            return "partidasRanking";
        case SCREENS::club:
            return "club";
        case SCREENS::eventos:
            return "eventos";
        case SCREENS::rate_us:
            return "rate_us";
    }
    // Reached only by a value outside the enumerators, such as a cast 14, which is then named like
    // partidas.
    return "partidas";
}

void AnalyticsScreens::SetScreen(SCREENS screen) {
    // The explicit std::string picks the string overload; Name returns a view, which does not
    // convert to one implicitly.
    SetScreen(std::string(Name(screen)));
}

void AnalyticsScreens::SetScreen(std::string name) {
    PersistentDataObject::Stage(PersistentDataObject::STRING_PARAMS::commonScreen, std::move(name));
}
