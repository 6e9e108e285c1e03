// The chain of popups the match tab runs when the menu is set up, when the player comes back from a match
// and when one of its popups closes: its steps in their order, each ending the chain when it shows
// something, the chest-slot sequence last. The menu's match tab fills the hooks while it lives; the
// popups of the later folders (the new stadium, the ends of seasons and leagues, the league rise, the
// offers) and the match's return to the menu reach the chain through them. Empty hooks log "not
// available" and do nothing.
#pragma once

#include <functional>

namespace core {

enum class PopupStep {
    ClubAccepted,
    NewStadium,
    RescuePurchases,
    SeasonEnd,
    LeagueEnd,
    PracticeReturn,
    LeagueRise,
    Offer,
    ChestSlots,
};

// The three flags of a run of the chain.
struct PopupChainRun {
    bool forceCheckSlot = false;
    bool offerBreak = false;
    bool neverShow = false;
};

struct PopupChainHooks {
    // Runs the chain from its first step, then what follows every run.
    std::function<void(PopupChainRun run)> checkSetup;
    // Goes on with the steps after `after` (a popup of the chain closed), without what follows a run.
    std::function<void(PopupStep after, PopupChainRun run)> continueAfter;
};

PopupChainHooks& PopupChain();

// The hooks' calls; each logs when the chain is not there.
void RunPopupChain(PopupChainRun run);
void ContinuePopupChain(PopupStep after, PopupChainRun run);

}  // namespace core
