// The offer popups of the match tab; only their entry points exist so far.
#include "engine/Log.h"
#include "shop/PanelPopupDailyOffer.h"
#include "shop/PanelPopupOffer.h"
#include "shop/PanelPopupOfferMultiple.h"

void PanelPopupOffer::ShowPopup(int32_t idOffer) {
    engine::Log::Warning("PanelPopupOffer: the offer popup is empty; offer " + std::to_string(idOffer) +
                         " is not shown");
}

void PanelPopupOfferMultiple::Setup() {}

void PanelPopupOfferMultiple::ShowPopup(int32_t idOffer) {
    engine::Log::Warning("PanelPopupOfferMultiple: the flash-offer popup is empty; offer " +
                         std::to_string(idOffer) + " is not shown");
}

void PanelPopupDailyOffer::ShowPopup() {
    engine::Log::Warning("PanelPopupDailyOffer: the daily-offer popup is empty; nothing is shown");
}
