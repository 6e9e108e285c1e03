// The match tab of the main menu (the page "ContainerMatch"): the Play button, the player card, the free
// and goals chests, the four chest slots, the stadium icon, the news badge, the league arrow and, during
// the first wins, the bar towards the second win. Every time the menu is set up, the player comes back
// from a match or one of its popups closes, the tab runs one chain of checks that shows at most one popup
// (a club acceptance, a new stadium, the rescue of bought contents, the end of a season or a league, a
// rise in the league, an offer); when none is due, the chest won in the match flies into its slot and the
// match's coins, gems and goals are credited with their fly-in. A popup whose screen does not exist is
// passed over as one whose conditions fail.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/PopupChain.h"
#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"

class ChestSlot;
class FreeChest;
class GoalChest;
class HandTutorial;
class MainPlayerInfo;
class PanelChangeLeaguePositions;
class PanelEvolveChest;
class PanelMatchmaking;
class PanelPopupDailyOffer;
class PanelPopupOffer;
class PanelPopupOfferMultiple;
namespace engine {
class UILabel;
class UIProgressBar;
class UIWidget;
}  // namespace engine

class PanelMatch : public engine::Component {
  public:
    enum class Directions { none = 0, up = 1, down = 2 };

    // The chest-slot hint waits this long before pointing at a Locked chest.
    static constexpr float kHintWait = 10.0f;
    static constexpr int32_t kHintWins = 4;
    // The rate of the offer rotation: one return in three never offers; the others need these wins.
    static constexpr int32_t kOfferRounds = 3;
    static constexpr int32_t kOfferWinsSecondRound = 16;
    static constexpr int32_t kOfferWinsFirstRound = 8;
    static constexpr int32_t kOfferMinWins = 10;
    // The size of a league table, for the relegation places.
    static constexpr int32_t kLeagueSize = 50;

    // The tab of the loaded menu; null without one.
    [[nodiscard]] static PanelMatch* Instance();

    engine::Ref<PanelMatchmaking> panelMatchmaking;
    engine::Ref<PanelEvolveChest> panelEvolveChest;
    engine::Ref<PanelPopupOffer> panelPopupOffer;
    engine::Ref<PanelPopupDailyOffer> panelPopupDailyOffer;
    engine::Ref<PanelPopupOfferMultiple> panelPopupOfferMultiple;
    engine::Ref<PanelChangeLeaguePositions> panelChangeLeaguePositions;

    engine::Ref<engine::UIWidget> containerProgressTutorial;
    engine::Ref<engine::UIProgressBar> progressTutorial;
    engine::Ref<engine::UILabel> labProgressTutorial;
    engine::Ref<engine::GameObject> containerReward1;
    engine::Ref<engine::UIWidget> foregroundReward1;

    engine::Ref<engine::GameObject> stadium;
    engine::Ref<MainPlayerInfo> containerPlayer;
    engine::Ref<FreeChest> freeChest;
    engine::Ref<GoalChest> goalChest;
    engine::Ref<engine::GameObject> buttonMatch;
    std::vector<engine::Ref<ChestSlot>> listChestSlots;
    engine::Ref<engine::GameObject> iconLastNews;
    engine::Ref<engine::GameObject> fullCollider;
    engine::Ref<engine::GameObject> iconChangePositionLeagueUp;
    engine::Ref<engine::GameObject> iconChangePositionLeagueDown;
    engine::Ref<HandTutorial> handPanel;

    // The tab's widgets on its page of the menu.
    static void BuildPage(engine::GameObject* page, PanelMatch* tab);

    // Called once when the menu is built.
    void Setup();
    // One step of the popup chain: true when it showed a popup or began what ends the chain.
    struct PopupRow {
        core::PopupStep step;
        const char* name;
        bool (PanelMatch::*show)(const core::PopupChainRun& run);
    };
    // The chain's steps in their order.
    [[nodiscard]] static const std::vector<PopupRow>& PopupRows();

    // The popup chain: its steps from the first, then what follows every run.
    void CheckSetup(bool forceCheckSlot, bool offerBreak, bool neverShow);
    // The chain's steps after `after`, as one of its popups closes.
    void ContinueChain(core::PopupStep after, const core::PopupChainRun& run);
    // The chest-slot sequence; with onlySetup only the slots are drawn.
    void CheckSlotToShowChest(bool onlySetup);
    // The chain's steps; each is true when it showed a popup.
    bool CheckFinishSeason();
    bool CheckFinishLeague();
    bool CheckChangePositionLeague(bool showPanel);
    bool CheckPopupOffer(bool forceShow, bool offerBreak, bool neverShow);
    void SetChangePositionIcon(Directions dir);
    // Every offer of the list (indexes into the player's offers) was bought.
    [[nodiscard]] bool FullPurchased(const std::vector<int32_t>& offers) const;
    // The result of a finished league from the player's final place P and the league's zones.
    [[nodiscard]] static Structs::FinishLeague FinishKind(int32_t place, int32_t positionsUp,
                                                          int32_t positionsDown, int32_t rewards);

    void OnButtonPlay();
    void OnOpenProfile();
    void OnStadium();

    // The slot operations.
    void SetupChest(int32_t idSlot, bool checkHands);
    void SetupChestOnlyGeo(int32_t idSlot, bool createGeo);
    // The arrival of a chest model into slot idSlot; finishSeq runs when the model lands.
    void ShowChestIntSlot(engine::GameObject* model, int32_t idSlot, std::function<void()> finishSeq);
    // The Silver-to-Gold upgrade of slot idSlot's chest, run on the game manager.
    void ShowChestEvolve(int32_t idSlot);
    void CheckChestSlotHand();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    [[nodiscard]] ChestSlot* Slot(int32_t idSlot) const;
    // Runs the chain's steps from the row at `first` until one shows something.
    void RunChain(size_t first, const core::PopupChainRun& run);
    // The chain's steps.
    bool ShowClubAccepted(const core::PopupChainRun& run);
    bool ShowNewStadium(const core::PopupChainRun& run);
    bool ShowRescuePurchases(const core::PopupChainRun& run);
    bool ShowSeasonEnd(const core::PopupChainRun& run);
    bool ShowLeagueEnd(const core::PopupChainRun& run);
    bool EndAfterPractice(const core::PopupChainRun& run);
    bool ShowLeagueRise(const core::PopupChainRun& run);
    bool ShowOffer(const core::PopupChainRun& run);
    bool ShowChestSlots(const core::PopupChainRun& run);
    // After the return from a match with no popup of the chain scheduled, the rate-us prompt.
    void OfferRateUs();
    // The landing of a newly won chest in its slot: the upgrade offer for a Silver chest, else the slot is
    // shown and forgotten.
    void OnChestArrived(int32_t idSlot);
    void OnEndRescuePurchase(bool forceCheckSlot, bool offerBreak, bool neverShow);
    engine::Routine HintRoutine();
    static engine::Routine EvolveRoutine(engine::Ref<PanelMatch> tab, int32_t idSlot);

    engine::RoutineHandle hint_;
    engine::Tween progressTween_;
};
