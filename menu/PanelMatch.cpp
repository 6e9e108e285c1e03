/*
 * Runs the match tab of the menu: it decides which popup comes next, lands the chest won in a
 * match and starts matchmaking. Setup prepares the widgets and calls CheckSetup, which walks an
 * ordered table of popup steps until one takes over; ContinueChain resumes the walk after a given
 * step. The last step lands the pending chest and pays out the coins and gems waiting in the
 * profile. The steps share that profile and the GameDirector's scheduledPopUp flag, which the
 * rate-us prompt reads after the chain. Awake has to run first, because it registers the tab and
 * its callbacks.
 */
#include "menu/PanelMatch.h"

#include <algorithm>
#include <cmath>

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/LeagueHooks.h"
#include "core/PlayerManager.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/audio/AudioSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "leagues/LeaguesManager.h"
#include "leagues/PanelArenaScroll.h"
#include "leagues/PanelChangeLeaguePositions.h"
#include "leagues/PanelFinishLeague.h"
#include "leagues/PanelFinishSeason.h"
#include "leagues/PanelNewStadium.h"
#include "match/GameDirector.h"
#include "match/NetworkDirector.h"
#include "match/PanelMatchmaking.h"
#include "menu/BottomButtons.h"
#include "menu/ButtonMainBottom.h"
#include "menu/MainPlayerInfo.h"
#include "menu/MenuDirector.h"
#include "menu/PanelMenu.h"
#include "menu/PanelScreens.h"
#include "rewards/ChestSlot.h"
#include "rewards/DailyRewardManager.h"
#include "rewards/FreeChest.h"
#include "rewards/GoalChest.h"
#include "rewards/PanelCareer.h"
#include "rewards/PanelShowResources.h"
#include "rewards/ShowParticles.h"
#include "shop/OffersManager.h"
#include "shop/PanelPopup.h"
#include "shop/PanelPopupDailyOffer.h"
#include "shop/PanelPopupOffer.h"
#include "shop/PanelPopupOfferMultiple.h"
#include "shop/PanelRateUs.h"
#include "shop/PanelShop.h"
#include "shop/RescuePurchase.h"
#include "social/NewsManager.h"
#include "social/PanelMessageFromUser.h"
#include "tutorial/HandTutorial.h"
#include "tutorial/TutorialMenuDirector.h"
#include "ui/PanelInfoText.h"
#include "ui/PanelMessagesDirector.h"

namespace {

using Phase = Structs::TutorialMenuPhase;
using UserFields = PlayerManager::UserFields;

engine::Ref<PanelMatch> instance;
// The constant exists for its initializer, which registers a callback that clears the static
// instance on a process reset.
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });

GameManager* Manager() {
    return GameManager::Instance();
}

PlayerManager* Player() {
    GameManager* gm = Manager();
    return gm ? gm->playerManager.get() : nullptr;
}

GameDirector* Director() {
    GameManager* gm = Manager();
    return gm ? gm->gameDirector.get() : nullptr;
}

// The last write wins: a later step of the same chain can clear what an earlier one set.
// OfferRateUs reads the result, so a step that opens a popup and returns true without setting the
// flag does not hold that prompt back.
void SetScheduledPopUp(bool value) {
    if (GameDirector* director = Director()) director->scheduledPopUp = value;
}

// A popup that is due but not there: the chain steps over it.
void PassOver(const char* popup) {
    engine::Log::Info(std::string("PanelMatch: the ") + popup +
                      " popup is not there; the step is passed over");
}

int32_t Wins() {
    PlayerManager* player = Player();
    return player ? player->pStats_matchs_wins() : 0;
}

// The menu walkthrough's phase; a game without a walkthrough director counts as past it.
Phase MenuPhase() {
    TutorialMenuDirector* tutorial = TutorialMenuDirector::Current();
    return tutorial ? tutorial->tutorialMenuPhase() : Phase::FinishTutorial;
}

void ShowTutorialPhase() {
    if (TutorialMenuDirector* tutorial = TutorialMenuDirector::Current()) tutorial->ShowTutorialPhase();
}

// The alpha of whatever draws the object: its widget, else its panel.
template <class T>
void SetAlpha(T* component, float alpha) {
    if (!component) return;
    engine::GameObject* go = component->gameObject();
    if (auto* widget = go->template GetComponent<engine::UIWidget>()) {
        widget->alpha(alpha);
    } else if (auto* panel = go->template GetComponent<engine::UIPanel>()) {
        panel->alpha(alpha);
    }
}

// A missing object gives the origin, so a fly-in that starts from it still has a valid start
// point.
engine::Vector3 PositionOf(const engine::Ref<engine::GameObject>& go) {
    return go ? go->position() : engine::Vector3{};
}

// The menu's video reward popup, when the menu has one.
PanelPopup* VideoPopup() {
    MenuDirector* menu = MenuDirector::Instance();
    // The cast gives null when the menu's popup is of another type, which callers treat the same
    // as having no popup.
    return menu ? dynamic_cast<PanelPopup*>(menu->panelPopup.get()) : nullptr;
}

PanelShop* Shop() {
    MenuDirector* menu = MenuDirector::Instance();
    PanelMenu* panel = menu ? menu->panelMenu.get() : nullptr;
    PanelScreens* screens = panel ? panel->panelScreens.get() : nullptr;
    return screens ? screens->panelShop.get() : nullptr;
}

PanelShowResources* FlyIn() {
    MenuDirector* menu = MenuDirector::Instance();
    PanelShowResources* display = menu ? menu->panelShowResources.get() : nullptr;
    // Only the animation is lost here. The coins and gems are applied to the profile before the
    // display is asked for, so a missing display does not cost the player the grant.
    if (!display) engine::Log::Warning("PanelMatch: no fly-in display; the grant is not shown flying");
    return display;
}

// The 3D turn of a chest model, drawn as a squeeze of its "Turn" holder by the cosines of the x and y
// angles, with the z angle as its rotation.
void SetModelTurn(engine::GameObject* model, engine::Vector3 degrees) {
    engine::GameObject* turn = model ? model->FindChild("Turn") : nullptr;
    if (!turn) return;
    constexpr float kDegToRad = 3.14159265f / 180.0f;
    // The absolute value drops the mirroring that a negative cosine would give, and the floor of
    // 0.05 keeps the model from collapsing to zero width at 90 degrees. For a turn of x 20 and y
    // -165 the scale is about 0.97 wide and 0.94 high.
    auto squeeze = [](float c) { return std::max(0.05f, std::fabs(c)); };
    turn->SetLocalScale(
        {squeeze(std::cos(degrees.y * kDegToRad)), squeeze(std::cos(degrees.x * kDegToRad)), 1.0f});
    turn->SetLocalRotation(degrees.z);
}

// A point of the uniform Catmull-Rom curve through a, b and c (the end points doubled), t in 0..1.
engine::Vector3 CatmullRom(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, float t) {
    // Doubling the ends gives both segments the four control points they need: a, a, b, c for the
    // first and a, b, c, c for the second. The curve passes through b at t = 0.5.
    const engine::Vector3 pts[] = {a, a, b, c, c};
    const float scaled = std::clamp(t, 0.0f, 1.0f) * 2.0f;
    // At t = 1 scaled is 2, and without the cap the segment would be 2 and the lookup would read
    // past the five points. Capped, the segment is 1 with u = 1, which gives exactly c. At t =
    // 0.25 the segment is 0 with u = 0.5.
    const int seg = std::min(static_cast<int>(scaled), 1);
    const float u = scaled - static_cast<float>(seg);
    const engine::Vector3 p0 = pts[seg], p1 = pts[seg + 1], p2 = pts[seg + 2], p3 = pts[seg + 3];
    auto axis = [u](float q0, float q1, float q2, float q3) {
        return 0.5f * ((2.0f * q1) + (-q0 + q2) * u + (2.0f * q0 - 5.0f * q1 + 4.0f * q2 - q3) * u * u +
                       (-q0 + 3.0f * q1 - 3.0f * q2 + q3) * u * u * u);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y), axis(p0.z, p1.z, p2.z, p3.z)};
}

}  // namespace

PanelMatch* PanelMatch::Instance() {
    return instance.get();
}

void PanelMatch::Awake() {
    instance = this;
    // The callbacks below outlive this call and OnDestroy does not remove them, so they hold a Ref
    // and test it on each call instead of capturing this.
    engine::Ref<PanelMatch> self(this);
    core::PopupChain().checkSetup = [self](core::PopupChainRun run) {
        if (PanelMatch* tab = self.get()) tab->CheckSetup(run.forceCheckSlot, run.offerBreak, run.neverShow);
    };
    core::PopupChain().continueAfter = [self](core::PopupStep after, core::PopupChainRun run) {
        if (PanelMatch* tab = self.get()) tab->ContinueChain(after, run);
    };
    PanelNewStadium::openShop = [] {
        if (PanelShop* shop = Shop()) shop->Repositions();
        MenuDirector* menu = MenuDirector::Instance();
        BottomButtons* bar = menu && menu->panelMenu ? menu->panelMenu->bottomButtons.get() : nullptr;
        if (bar && bar->buttonShop) bar->buttonShop->OnClick();
    };
    // Without a tab the hook answers false, the same answer as when no league has finished.
    PlayerManager::hooks.checkFinishLeague = [self] {
        PanelMatch* tab = self.get();
        return tab ? tab->CheckFinishLeague() : false;
    };
    // Experience added to the profile, or flying in, redraws the player card's bar.
    PlayerManager::hooks.updateExp = [self] {
        PanelMatch* tab = self.get();
        if (MainPlayerInfo* card = tab ? tab->containerPlayer.get() : nullptr) card->UpdateExp();
    };
}

void PanelMatch::OnDestroy() {
    // The test matters when another PanelMatch has already registered itself: destroying the older
    // one must not clear the newer one's entry.
    if (instance.get() == this) instance = nullptr;
}

void PanelMatch::OnEnable() {
    if (MenuPhase() > Phase::WaitChangeProfile) {
        if (DailyRewardManager* daily = DailyRewardManager::Instance()) daily->CheckReward();
    }
    // Paired with the Remove in OnDisable, so a disabled tab does not restart the popup chain when
    // a rescue ends.
    EventsManager::OnEndRescuePurchase.Add(this, &PanelMatch::OnEndRescuePurchase);
}

void PanelMatch::OnDisable() {
    EventsManager::OnEndRescuePurchase.Remove(this, &PanelMatch::OnEndRescuePurchase);
}

void PanelMatch::OnEndRescuePurchase(bool forceCheckSlot, bool offerBreak, bool neverShow) {
    // Starts again at the first step instead of resuming after the rescue step.
    // ShowRescuePurchases lets the chain go on once its list is empty.
    CheckSetup(forceCheckSlot, offerBreak, neverShow);
}

ChestSlot* PanelMatch::Slot(int32_t idSlot) const {
    if (idSlot < 0 || static_cast<size_t>(idSlot) >= listChestSlots.size()) return nullptr;
    return listChestSlots[static_cast<size_t>(idSlot)].get();
}

// ---------------------------------------------------------------- set-up

void PanelMatch::Setup() {
    // The tab's own reference comes first and the singleton is the fallback; isValid is asked
    // before Instance. With neither, there is nothing to hide.
    PanelMatchmaking* matchmaking = panelMatchmaking              ? panelMatchmaking.get()
                                    : PanelMatchmaking::isValid() ? PanelMatchmaking::Instance()
                                                                  : nullptr;
    if (matchmaking) matchmaking->Hide(true, 0.0f);
    if (PanelCareer::isValid()) PanelCareer::Instance()->Hide(true, 0.0f);
    if (PanelArenaScroll::isValid()) PanelArenaScroll::Instance()->Hide(true, 0.0f);
    if (fullCollider) fullCollider->SetActive(false);

    if (MainPlayerInfo* card = containerPlayer.get()) card->Setup();
    if (FreeChest* free = freeChest.get()) free->Setup();
    if (GoalChest* goals = goalChest.get()) goals->Setup();
    // The slots are drawn before the chain runs, because a popup may stop the chain before its
    // chest step and the tab still needs its slots filled.
    CheckSlotToShowChest(true);
    // Both arrows are cleared first, since CheckChangePositionLeague leaves them untouched when
    // the place has not changed.
    SetChangePositionIcon(Directions::none);
    // The neverShow flag keeps offers out of this run, while the other steps can still open their
    // popups.
    CheckSetup(true, false, true);

    GameManager* gm = Manager();
    if (iconLastNews) iconLastNews->SetActive(gm && gm->newsManager && gm->newsManager->hasNewNews);
    if (gm) gm->StartRoutine(PanelCareer::UpdateCompleteCareerRewards());
    if (gm && gm->gameVersionManager) gm->gameVersionManager->RefreshTime();
}

// ---------------------------------------------------------------- the chain

const std::vector<PanelMatch::PopupRow>& PanelMatch::PopupRows() {
    using Step = core::PopupStep;
    // The order of the rows is the priority of the popups. A step returns true when it takes over
    // or ends the chain and false to let the next one try. ChestSlots returns true without a
    // condition, so a row placed after it would be reached only through ContinueChain.
    static const std::vector<PopupRow> rows = {
        {Step::ClubAccepted, "club acceptance", &PanelMatch::ShowClubAccepted},
        {Step::NewStadium, "new stadium", &PanelMatch::ShowNewStadium},
        {Step::RescuePurchases, "rescue of bought contents", &PanelMatch::ShowRescuePurchases},
        {Step::SeasonEnd, "end of season", &PanelMatch::ShowSeasonEnd},
        {Step::LeagueEnd, "end of league", &PanelMatch::ShowLeagueEnd},
        {Step::PracticeReturn, "return from practice", &PanelMatch::EndAfterPractice},
        {Step::LeagueRise, "league rise", &PanelMatch::ShowLeagueRise},
        {Step::Offer, "offer", &PanelMatch::ShowOffer},
        {Step::ChestSlots, "chest slots", &PanelMatch::ShowChestSlots},
    };
    return rows;
}

void PanelMatch::CheckSetup(bool forceCheckSlot, bool offerBreak, bool neverShow) {
    // Whatever step stops the chain, control comes back here, so the shop layout and the
    // end-of-initialize event follow even while a popup is open. ContinueChain goes straight to
    // RunChain and repeats none of this.
    RunChain(0, {.forceCheckSlot = forceCheckSlot, .offerBreak = offerBreak, .neverShow = neverShow});
    if (PanelShop* shop = Shop()) shop->Repositions();
    EventsManager::CastEndInitialize();
    // Only the return from a match runs the chain with the offer break.
    if (offerBreak) OfferRateUs();
}

void PanelMatch::ContinueChain(core::PopupStep after, const core::PopupChainRun& run) {
    const std::vector<PopupRow>& rows = PopupRows();
    // Resumes at the row after the named step: after SeasonEnd, row 3 of the table counted from 0,
    // the walk starts at row 4, LeagueEnd. A step that is not in the table runs nothing.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].step == after) {
            RunChain(i + 1, run);
            return;
        }
    }
}

void PanelMatch::RunChain(size_t first, const core::PopupChainRun& run) {
    const std::vector<PopupRow>& rows = PopupRows();
    for (size_t i = first; i < rows.size(); ++i) {
        if ((this->*rows[i].show)(run)) return;
    }
}

bool PanelMatch::ShowClubAccepted(const core::PopupChainRun& /*run*/) {
    GameDirector* director = Director();
    if (!director || !director->needToReconnect) return false;
    // Cleared before the message is shown, so the next run of the chain does not announce the same
    // acceptance again.
    director->needToReconnect = false;
    GameManager* gm = Manager();
    PanelMessagesDirector* messages = gm ? gm->panelMessagesDirector.get() : nullptr;
    auto text = [](const char* key) { return CorvathUtils::GetTextFromSmartLoc(key); };
    // Handed to the message box as its button action. It looks the managers up when it runs,
    // because they may have changed while the box was open.
    auto reconnect = [] {
        GameManager* manager = GameManager::Instance();
        if (manager && manager->networkDirector) manager->networkDirector->Reconnect();
    };
    if (messages) {
        messages->ShowMessage1Button(text("MessageTitle"), text("ClubYouAccepted"), text("ButtonOK"),
                                     reconnect);
    } else {
        engine::Log::Warning("PanelMatch: no message boxes for \"ClubYouAccepted\"");
    }
    return true;
}

bool PanelMatch::ShowNewStadium(const core::PopupChainRun& /*run*/) {
    PlayerManager* player = Player();
    if (!player || !player->CheckUpgradeStadium()) return false;
    const std::vector<int32_t> divisions = core::DivisionCups();
    // The popup is for players below the first division only; with no divisions defined, everyone
    // counts as below. If the first division starts at 4000 cups, a player with 4100 gets the
    // stadium change without the popup.
    const bool belowSeasons = divisions.empty() || player->pCups() < divisions.front();
    PanelNewStadium* popup = PanelNewStadium::Instance();
    if (player->max_stadium < player->pStadium() && belowSeasons && popup) {
        // Raising max_stadium to the current stadium and saving it makes the popup appear once per
        // new stadium: the comparison above fails from then on, even if the player drops and
        // climbs back.
        player->max_stadium = player->pStadium();
        player->SaveUser(true, {UserFields::max_stadium});
        popup->Open();
    } else {
        if (player->max_stadium < player->pStadium() && belowSeasons) {
            // The popup is not there to say so: the new stadium is kept, and the chain goes on.
            PassOver("new-stadium");
            player->max_stadium = player->pStadium();
            player->SaveUser(true, {UserFields::max_stadium});
        }
        EventsManager::CastChangeStadium(player->pStadium(), player->pDivision());
        // This nested call runs the whole chain from its first step. Returning true below stops
        // the outer run, which would otherwise go through the later steps a second time.
        CheckSetup(true, false, false);
    }
    SetScheduledPopUp(true);
    return true;
}

bool PanelMatch::ShowRescuePurchases(const core::PopupChainRun& /*run*/) {
    GameManager* gm = Manager();
    RescuePurchase* rescue = gm ? gm->rescuePurchase.get() : nullptr;
    if (!rescue || rescue->currentListIsEmpty()) return false;
    rescue->ExecuteListContent();
    return true;
}

bool PanelMatch::ShowSeasonEnd(const core::PopupChainRun& /*run*/) {
    return CheckFinishSeason();
}

bool PanelMatch::ShowLeagueEnd(const core::PopupChainRun& /*run*/) {
    return CheckFinishLeague();
}

// After a practice match the chain ends with the season and league checks.
bool PanelMatch::EndAfterPractice(const core::PopupChainRun& /*run*/) {
    GameDirector* director = Director();
    return director && director->matchOpponentType == Structs::MatchOpponentType::Practice;
}

bool PanelMatch::ShowLeagueRise(const core::PopupChainRun& /*run*/) {
    return CheckChangePositionLeague(true);
}

bool PanelMatch::ShowOffer(const core::PopupChainRun& run) {
    // The chain offers something only when forceCheckSlot is set, and that same value is passed as
    // forceShow, so from here the match streak is not a condition.
    return run.forceCheckSlot && CheckPopupOffer(run.forceCheckSlot, run.offerBreak, run.neverShow);
}

bool PanelMatch::ShowChestSlots(const core::PopupChainRun& /*run*/) {
    CheckSlotToShowChest(false);
    return true;
}

void PanelMatch::OfferRateUs() {
    GameDirector* director = Director();
    const GameInfoManager* data = GameInfoManager::Instance();
    // The prompt gives way to a popup scheduled by the chain and waits for two wins more than the
    // configured number: with winsRateUs at 5, it first appears at 7 wins.
    if (!director || director->scheduledPopUp || !data || Wins() < data->gameplayStat.winsRateUs + 2) return;
    if (PanelRateUs* prompt = PanelRateUs::Instance()) {
        prompt->Show(0.0f);
    } else {
        PassOver("rate-us");
    }
}

bool PanelMatch::CheckFinishSeason() {
    PlayerManager* player = Player();
    const std::vector<int32_t> divisions = core::DivisionCups();
    // The season must have ended by server time, not by the device clock. The test uses the
    // highest cups of the season, so a player who reached the first division and then fell below
    // it still gets the ending.
    const bool due = player && !divisions.empty() && player->pSeason() >= 0 &&
                     player->seasonFinishDate <= PlayerManager::ServerNow() &&
                     player->max_cups_season >= divisions.front();
    PanelFinishSeason* popup = due ? PanelFinishSeason::Instance() : nullptr;
    if (due && !popup) PassOver("end-of-season");
    if (popup) {
        popup->ShowFinish();
        SetScheduledPopUp(true);
        return true;
    }
    // Not only a query: a negative answer also clears the scheduled flag, dropping a value left
    // from before. In the chain, this gives the later steps a clean start.
    SetScheduledPopUp(false);
    return false;
}

Structs::FinishLeague PanelMatch::FinishKind(int32_t place, int32_t positionsUp, int32_t positionsDown,
                                             int32_t rewards) {
    // The order of the tests decides: the zones for rising and falling win over the rewards. With
    // 3 places up and 5 rewards, place 3 is Ascent and 4 is OnlyReward, while 6 is Nothing unless
    // it lies in the descent zone, the last positionsDown places of the table.
    if (place <= positionsUp) return Structs::FinishLeague::Ascent;
    if (positionsDown >= 1 && place > kLeagueSize - positionsDown) return Structs::FinishLeague::Descent;
    if (place > rewards) return Structs::FinishLeague::Nothing;
    return Structs::FinishLeague::OnlyReward;
}

bool PanelMatch::CheckFinishLeague() {
    PlayerManager* player = Player();
    if (!player || !player->leaguePositions.LeagueFinished()) return false;
    PanelFinishLeague* popup = PanelFinishLeague::Instance();
    if (!popup) {
        PassOver("end-of-league");
        return false;
    }
    GameManager* gm = Manager();
    const LeaguesManager* leagues = gm ? gm->leaguesManager.get() : nullptr;
    const LeaguesManager::League* league = leagues ? leagues->GetLeague(player->pLeague()) : nullptr;
    // Stands in for an undefined league so that the finished league is still closed with a popup.
    // It lives until the end of the function, which covers the use through the pointer below.
    LeaguesManager::League none;
    if (!league) {
        engine::Log::Warning("PanelMatch: no definition of league " + std::to_string(player->pLeague()) +
                             "; it ends with no zones and no rewards");
        league = &none;
    }
    const int32_t place = player->leaguePositions.GetCurrentLeaguePosition().position;
    popup->ShowFinish(FinishKind(place, league->positionsUp, league->positionsDown,
                                 static_cast<int32_t>(league->listRewards.size())));
    SetScheduledPopUp(true);
    return true;
}

bool PanelMatch::CheckChangePositionLeague(bool showPanel) {
    PlayerManager* player = Player();
    if (!player) return false;
    const int32_t current = player->leaguePositions.currentPositionID;
    const int32_t last = player->leaguePositions.lastPositionID;
    // No earlier place (a player not yet ranked in a league) or no row in the new table is no change.
    if (last < 0 || current < 0 || current == last) return false;
    // A smaller ID is a better place: going from 5 to 3 is a rise and from 3 to 5 a fall. A fall
    // only sets the arrow and lets the chain go on.
    if (current > last) {
        SetChangePositionIcon(Directions::down);
        return false;
    }
    SetChangePositionIcon(Directions::up);
    // Without the panel, the caller gets the arrow and a true answer for the rise, and the
    // scheduled flag stays as it was.
    if (!showPanel) return true;
    PanelChangeLeaguePositions* popup = panelChangeLeaguePositions.get();
    if (!popup) {
        PassOver("league-rise");
        return false;
    }
    popup->ShowPosition();
    SetScheduledPopUp(true);
    return true;
}

bool PanelMatch::CheckPopupOffer(bool forceShow, bool offerBreak, bool neverShow) {
    if (neverShow) return false;
    PlayerManager* player = Player();
    if (!player) return false;
    const int32_t wins = player->pStats_matchs_wins();
    if (offerBreak) {
        // Counts the returns from a match around a cycle of kOfferRounds. Round 0 shows no offer,
        // rounds 1 and 2 each need their own number of wins, and any later round has no extra
        // condition. The counter advances even when the offer is then refused.
        player->amountOfferRounds = (player->amountOfferRounds + 1) % kOfferRounds;
        if (player->amountOfferRounds == 0) return false;
        if (player->amountOfferRounds == 2 && wins < kOfferWinsSecondRound) return false;
        if (player->amountOfferRounds == 1 && wins < kOfferWinsFirstRound) return false;
    }
    const GameInfoManager* data = GameInfoManager::Instance();
    const int32_t streakNeeded = data ? data->economyStat.streakMatchsOffer : 0;
    bool result = false;
    // The general conditions hold for forced offers too: forceShow replaces only the streak of
    // matches, not the stadium or the minimum number of wins.
    if (player->pStadium() > 0 && wins >= kOfferMinWins &&
        (forceShow || player->streak_matches >= streakNeeded)) {
        using Type = Structs::OfferType;
        const auto now = PlayerManager::ServerNow();
        const OffersManager offers = OffersManager::FromJson(player->offersManager);
        // The order is the rotation. streak_offer is an index into this list, so reordering or
        // inserting a type changes which offer a stored value leads to.
        const std::vector<std::vector<int32_t>> lists = {
            offers.GetIDOfferType(Type::Stadiums, now),     offers.GetIDOfferType(Type::Mega, now),
            offers.GetIDOfferType(Type::Weekend, now),      offers.GetIDOfferType(Type::Weekly, now),
            offers.GetIDOfferType(Type::Chests, now),       offers.GetIDOfferType(Type::MaxCharacters, now),
            offers.GetIDOfferTypeAndToday(Type::Flash, now)};
        // Starts at the stored position, with negative values raised to 0, and skips types that
        // have no current offer. If streak_offer is 2 and lists 2 and 3 are empty, list 4, Chests,
        // is shown and 5 is stored. Nothing left up to the end means the daily offer, after which
        // the rotation starts again at 0.
        int32_t at = std::max(0, player->streak_offer);
        while (static_cast<size_t>(at) < lists.size() && lists[static_cast<size_t>(at)].empty()) ++at;
        const bool found = static_cast<size_t>(at) < lists.size();
        const std::vector<int32_t>* list = found ? &lists[static_cast<size_t>(at)] : nullptr;
        // The ids in the lists are indices into listOffers. The type of the first one is enough,
        // as each list is requested for a single type.
        const bool flash = list && offers.listOffers[static_cast<size_t>(list->front())].type == Type::Flash;
        const bool popupThere = !found ? static_cast<bool>(panelPopupDailyOffer)
                                       : (flash ? static_cast<bool>(panelPopupOfferMultiple)
                                                : static_cast<bool>(panelPopupOffer));
        // The streak values are changed only when the popup exists, so an offer that could not be
        // shown stays next in the rotation.
        if (!popupThere) PassOver("offer");
        if (popupThere) {
            player->streak_matches = 0;
            player->streak_offer = at;
            if (!found) {
                panelPopupDailyOffer->ShowPopup();
                player->streak_offer = 0;
            } else {
                if (flash) {
                    panelPopupOfferMultiple->Setup();
                    // Flash offers go into the popup together, one call for each, while the other
                    // types show only the first offer of their list.
                    for (int32_t idOffer : *list) panelPopupOfferMultiple->ShowPopup(idOffer);
                } else {
                    panelPopupOffer->ShowPopup(list->front());
                }
                player->streak_offer = at + 1;
            }
            result = true;
        }
    }
    if (PanelShop* shop = Shop()) shop->Repositions();
    SetScheduledPopUp(result);
    return result;
}

void PanelMatch::SetChangePositionIcon(Directions dir) {
    if (iconChangePositionLeagueUp) iconChangePositionLeagueUp->SetActive(dir == Directions::up);
    if (iconChangePositionLeagueDown) iconChangePositionLeagueDown->SetActive(dir == Directions::down);
}

bool PanelMatch::FullPurchased(const std::vector<int32_t>& offers) const {
    PlayerManager* player = Player();
    if (!player) return false;
    const OffersManager manager = OffersManager::FromJson(player->offersManager);
    // An unknown index counts as not purchased. An empty list falls through the loop and counts as
    // fully purchased.
    for (int32_t index : offers) {
        if (index < 0 || static_cast<size_t>(index) >= manager.listOffers.size()) return false;
        if (!manager.listOffers[static_cast<size_t>(index)].purchased) return false;
    }
    return true;
}

// ---------------------------------------------------------------- the chest-slot sequence

void PanelMatch::CheckSlotToShowChest(bool onlySetup) {
    PlayerManager* player = Player();
    // show_chest_slot names the slot whose new chest has not been presented yet; -1 means none.
    // The slot helpers ignore -1, so the calls below need no test of their own.
    const int32_t shown = player ? player->show_chest_slot : -1;
    if (onlySetup) {
        for (size_t i = 0; i < listChestSlots.size(); ++i) {
            // The pending slot is left out so that its chest does not appear before the flight. It
            // gets its full Setup in OnChestArrived.
            if (static_cast<int32_t>(i) == shown) continue;
            if (ChestSlot* slot = listChestSlots[i].get()) slot->Setup(static_cast<int32_t>(i));
        }
        SetupChestOnlyGeo(shown, false);
    } else {
        SetupChestOnlyGeo(shown, true);
    }
    if (foregroundReward1) foregroundReward1->alpha(0.0f);

    const int32_t wins = Wins();
    bool arrival = false;
    bool barAnimated = false;
    if (!onlySetup && shown >= 0) {
        ChestSlot* slot = Slot(shown);
        arrival = slot != nullptr;
        if (slot) {
            engine::Ref<PanelMatch> self(this);
            // The flight ends in OnChestArrived, which may happen inside this very call when the
            // slot has no model to move.
            ShowChestIntSlot(slot->chest.get(), shown, [self, shown] {
                if (PanelMatch* tab = self.get()) tab->OnChestArrived(shown);
            });
        }
        engine::AudioSystem::Post("Chest_New", gameObject());
        // After the first win the bar fills from 0 to 1 * 0.5 = 0.5, half of the two wins it
        // counts. It starts after a second, the time the chest's flight takes.
        if (wins == 1 && progressTutorial) {
            barAnimated = true;
            engine::Ref<engine::UIProgressBar> bar(progressTutorial.get());
            engine::Ref<PanelMatch> self(this);
            // Stops a fill still running from an earlier call, so that two tweens do not drive the
            // bar at once.
            progressTween_.Kill();
            progressTween_ = engine::Tweens::Float(0.0f, static_cast<float>(wins) * 0.5f, 0.5f,
                                                   [bar](float v) {
                                                       if (bar) bar->value(v);
                                                   })
                                 .SetDelay(1.0f)
                                 .OnComplete([self] {
                                     PanelMatch* tab = self.get();
                                     // The number of wins is read again because it can change
                                     // during the delay; the reward is highlighted only if the
                                     // first-win stage still applies.
                                     if (!tab || Wins() != 1) return;
                                     if (tab->foregroundReward1) tab->foregroundReward1->alpha(1.0f);
                                     if (engine::GameObject* reward = tab->containerReward1.get())
                                         engine::DOPunchScale(reward, {0.3f, 0.3f, 0.3f}, 0.2f, 3, 1.0f);
                                 });
        }
    }

    if (containerProgressTutorial) containerProgressTutorial->alpha(0.0f);
    // Everything is made visible first and hidden again only in the one-win case, so the widgets
    // come back once the player has moved past that stage.
    SetAlpha(containerPlayer.get(), 1.0f);
    SetAlpha(freeChest.get(), 1.0f);
    SetAlpha(goalChest.get(), 1.0f);
    if (wins == 2) {
        // With a chest on its way the walkthrough is not moved on here; OnChestArrived does that
        // after the landing, if the phase calls for it.
        if (!arrival && MenuPhase() < Phase::FinishTutorial) ShowTutorialPhase();
    } else if (wins == 1) {
        if (GoalChest* goals = goalChest.get()) goals->Setup();
        if (containerProgressTutorial) containerProgressTutorial->alpha(1.0f);
        SetAlpha(containerPlayer.get(), 0.0f);
        SetAlpha(freeChest.get(), 0.0f);
        SetAlpha(goalChest.get(), 0.0f);
        // When no fill was started, the bar is set straight to its end state and the walkthrough
        // step is shown now.
        if (!barAnimated) {
            if (progressTutorial) progressTutorial->value(0.5f);
            if (foregroundReward1) foregroundReward1->alpha(1.0f);
            ShowTutorialPhase();
        }
        if (labProgressTutorial) labProgressTutorial->text(std::to_string(wins) + " / 2");
    }
    // The set-up pass must stop here: what follows starts the hint and pays out grants, which
    // belongs to the chain's last step.
    if (onlySetup) return;

    CheckChestSlotHand();
    if (!player) return;
    PanelShowResources* display = nullptr;
    const engine::Vector3 from = PositionOf(buttonMatch);
    // Only the difference flies in: with 12 goals counted and 9 already shown, 3 are sent from the
    // match button.
    if (GoalChest* goals = goalChest.get(); goals && player->goalschestcurrent > goals->goalsShowed) {
        if ((display = FlyIn()))
            display->ShowResources(0, Structs::ResourcesAnimated::Goals,
                                   player->goalschestcurrent - goals->goalsShowed, from, true);
    }
    if (player->show_coins > 0) {
        // The amount is copied first because the grant sets show_coins to 0, and the animation
        // below still needs the number.
        const int32_t amount = player->show_coins;
        // Adding the coins and clearing show_coins go into one saved change. Split into two saves,
        // an interruption between them could pay the coins twice or lose them. The gems below
        // follow the same pattern.
        player->Apply({.reason = "match coins",
                       .coins = amount,
                       .alsoWrite = [](PlayerManager& p) { p.show_coins = 0; },
                       .alsoSave = {UserFields::show_coins},
                       .saveNow = true});
        if ((display = FlyIn()))
            display->ShowResources(0, Structs::ResourcesAnimated::Coins, amount, from, true);
    }
    if (player->show_gems > 0) {
        const int32_t amount = player->show_gems;
        player->Apply({.reason = "match gems",
                       .gems = amount,
                       .alsoWrite = [](PlayerManager& p) { p.show_gems = 0; },
                       .alsoSave = {UserFields::show_gems},
                       .saveNow = true});
        if ((display = FlyIn()))
            display->ShowResources(0, Structs::ResourcesAnimated::Gems, amount, from, true);
    }
}

void PanelMatch::SetupChest(int32_t idSlot, bool checkHands) {
    if (ChestSlot* slot = Slot(idSlot)) slot->Setup(idSlot);
    if (checkHands) CheckChestSlotHand();
}

void PanelMatch::SetupChestOnlyGeo(int32_t idSlot, bool createGeo) {
    if (ChestSlot* slot = Slot(idSlot)) slot->SetupOnlyGeo(idSlot, createGeo);
}

void PanelMatch::ShowChestIntSlot(engine::GameObject* model, int32_t idSlot,
                                  std::function<void()> finishSeq) {
    ChestSlot* slot = Slot(idSlot);
    if (!model || !slot) {
        // Nothing to fly: the chest lands at once.
        if (finishSeq) finishSeq();
        return;
    }
    // The world position is set first and the local one read back, because the flight runs in the
    // slot's local space and ends at its origin.
    if (stadium) model->SetPosition(stadium->position());
    const engine::Vector3 start = model->localPosition();
    // The real scale has to be read before the model is shrunk to zero, as the grow tween needs it
    // for its end value.
    const engine::Vector3 scale = model->localScale();
    model->SetLocalScale({0.0f, 0.0f, 0.0f});
    const engine::Vector3 turnFrom{20.0f, -165.0f, 0.0f};
    SetModelTurn(model, turnFrom);
    // The high point of the arc, halfway across and 200 units above the start: a start at (300,
    // 400) gives (150, 600).
    const engine::Vector3 middle{start.x / 2.0f, start.y + 200.0f, 0.0f};
    const engine::Vector3 end{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::GameObject> ref(model);
    // The timeline is 1.3 seconds: the flight takes the first second, then finishSeq runs and the
    // slot gets a 0.3 second nudge. Growing (0.5 s) and turning (1.3 s) are inserted at 0, so they
    // run beside the flight and the turn ends with the nudge.
    engine::Sequence seq = engine::Tweens::Sequence();
    seq.Append(engine::Tweens::Float(0.0f, 1.0f, 1.0f, [ref, start, middle, end](float t) {
                   if (ref) ref->SetLocalPosition(CatmullRom(start, middle, end, t));
               }).SetEase(engine::Ease::InCubic));
    seq.AppendCallback([finishSeq] {
        if (finishSeq) finishSeq();
    });
    seq.Append(engine::DOPunchPosition(slot->gameObject(), {0.0f, -10.0f, 0.0f}, 0.3f, 0, 1.0f));
    seq.Insert(0.0f, engine::DOScale(model, scale, 0.5f));
    seq.Insert(0.0f, engine::Tweens::To<engine::Vector3>(
                         [turnFrom] { return turnFrom; },
                         [ref](engine::Vector3 deg) { SetModelTurn(ref.get(), deg); },
                         engine::Vector3{0.0f, 0.0f, 0.0f}, 1.3f));
    seq.SetTarget(model);
}

void PanelMatch::OnChestArrived(int32_t idSlot) {
    GameManager* gm = Manager();
    // Checked before the slot is set up; the phase read here is the one the walkthrough was in
    // while the chest was flying.
    if (gm && gm->tutorialMenuActive && MenuPhase() == Phase::TapFreeChest2) ShowTutorialPhase();
    SetupChest(idSlot, true);
    PlayerManager* player = Player();
    if (!player) return;
    const bool silver = *player->ChestSlotAt(idSlot).type == static_cast<int32_t>(Structs::ChestType::Silver);
    const GameInfoManager* data = GameInfoManager::Instance();
    const int32_t chance = data ? data->gameplayStat.popupChest : 0;
    // popupChest is a percentage compared with a roll that starts at 1, so 0 never makes the
    // offer. On this path show_chest_slot stays set until one of the two callbacks clears it.
    if (silver && CorvathUtils::RandomRange(1, 101) <= chance) {
        engine::Ref<PanelMatch> self(this);
        auto videoReward = [self] {
            PlayerManager* profile = Player();
            // A cleared slot means the chest was already settled, so a second call cannot upgrade
            // anything.
            if (!profile || profile->show_chest_slot < 0) return;
            const int32_t slot = profile->show_chest_slot;
            profile->show_chest_slot = -1;
            *profile->ChestSlotAt(slot).type = static_cast<int32_t>(Structs::ChestType::Gold);
            // The new type and the cleared slot are saved together, and before the animation
            // starts, because the evolve routine rebuilds the chest from the profile.
            profile->SaveUser(true, {PlayerManager::ChestSlotField(slot, PlayerManager::ChestSlotPart::type),
                                     UserFields::show_chest_slot});
            if (PanelMatch* tab = self.get()) tab->ShowChestEvolve(slot);
        };
        auto close = [] {
            PlayerManager* profile = Player();
            if (!profile) return;
            profile->show_chest_slot = -1;
            profile->SaveUser(true, {UserFields::show_chest_slot});
        };
        if (PanelPopup* popup = VideoPopup()) {
            popup->ShowEvolveChestEndMatch(videoReward, close);
        } else {
            PanelPopup::NotShown(close);
        }
        return;
    }
    player->show_chest_slot = -1;
    player->SaveUser(true, {UserFields::show_chest_slot});
}

void PanelMatch::ShowChestEvolve(int32_t idSlot) {
    // The routine runs on the GameManager and not on this tab, which is why it takes the tab as a
    // Ref.
    if (GameManager* gm = Manager()) gm->StartRoutine(EvolveRoutine(engine::Ref<PanelMatch>(this), idSlot));
}

engine::Routine PanelMatch::EvolveRoutine(engine::Ref<PanelMatch> tab, int32_t idSlot) {
    PanelMatch* self = tab.get();
    if (!self) co_return;
    // The collider is switched on for the two waits, about one second in all, and off again at the
    // end.
    if (self->fullCollider) self->fullCollider->SetActive(true);
    engine::AudioSystem::Post("Chest_ChangeGold", self->gameObject());
    ChestSlot* slot = self->Slot(idSlot);
    if (slot) {
        if (ShowParticles* fx = slot->fxDestroyChest.get()) fx->Play();
        // The shrink takes 0.4 seconds and the wait below 0.5, so the old model has gone from view
        // before its geometry is destroyed.
        if (engine::GameObject* model = slot->chest.get()) engine::DOScale(model, 0.0f, 0.4f);
    }
    co_await engine::WaitForSeconds(0.5f);
    // The tab may be gone after a wait, so it is looked up again each time and the routine ends if
    // it is missing. The slot is fetched anew for the same reason.
    if (!(self = tab.get())) co_return;
    if ((slot = self->Slot(idSlot))) {
        // The old geometry has to go before SetupChest, which draws the slot again with the gold
        // type already in the profile.
        slot->DestroyGeo();
        self->SetupChest(idSlot, true);
        if (engine::GameObject* model = slot->chest.get())
            engine::DOPunchScale(model, {0.05f, 0.05f, 0.05f}, 0.5f, 7, 1.0f);
    }
    co_await engine::WaitForSeconds(0.5f);
    if (!(self = tab.get())) co_return;
    if (self->fullCollider) self->fullCollider->SetActive(false);
}

void PanelMatch::CheckChestSlotHand() {
    if (Wins() < kHintWins) return;
    // A new check replaces a waiting one, so repeated calls restart the wait instead of stacking
    // up hints.
    StopRoutine(hint_);
    hint_ = StartRoutine(HintRoutine());
}

engine::Routine PanelMatch::HintRoutine() {
    // Whether a chest is opening is noted before the wait, while the Locked state is read after
    // it. A chest that starts to open during the wait is therefore passed over, but the next
    // locked one can still get the hand.
    bool anyOpening = false;
    for (const engine::Ref<ChestSlot>& slot : listChestSlots) {
        if (!slot) continue;
        if (HandTutorial* hand = slot->handTutorial.get()) {
            hand->KillAllTween();
            hand->gameObject()->SetActive(false);
        }
        anyOpening = anyOpening || slot->chestState == Structs::ChestState::Opening;
    }
    co_await engine::WaitForSeconds(kHintWait);
    if (anyOpening) co_return;
    for (const engine::Ref<ChestSlot>& slot : listChestSlots) {
        if (!slot || slot->chestState != Structs::ChestState::Locked) continue;
        if (HandTutorial* hand = slot->handTutorial.get()) hand->SetHandClick(0.0f);
        // Ends at the first locked slot even if that slot has no hand, so at most one hint is
        // shown.
        co_return;
    }
}

// ---------------------------------------------------------------- buttons

void PanelMatch::OnButtonPlay() {
    if (MenuDirector::Instance()) {
        if (HandTutorial* hand = handPanel.get()) {
            hand->KillAllTween();
            hand->ForceHide();
        }
    }
    GameManager* gm = Manager();
    // Tested before any match state is touched, so a refused press leaves the opponent type and
    // the game state as they were.
    if (gm && gm->isInMaintenance) {
        MenuDirector* menu = MenuDirector::Instance();
        if (PanelInfoText* notice = menu ? menu->panelInfoText.get() : nullptr) {
            notice->ShowText(CorvathUtils::GetTextFromSmartLoc("AdviseGameOff"));
        } else {
            engine::Log::Warning("PanelMatch: the game is in maintenance (\"AdviseGameOff\")");
        }
        return;
    }
    // Replaces a Practice value left from an earlier match, which would otherwise end the popup
    // chain at EndAfterPractice on the next return.
    if (GameDirector* director = Director()) director->matchOpponentType = Structs::MatchOpponentType::Normal;
    if (PanelMessageFromUser* messages = PanelMessageFromUser::Instance()) messages->CancelChallenge();
    if (GameDirector* director = Director()) director->gameState = Structs::GameState::Matchmaking;
    PanelMatchmaking* matchmaking = panelMatchmaking ? panelMatchmaking.get() : PanelMatchmaking::Instance();
    // The overlay is shown before connecting, and it also appears when there is no client to
    // connect with.
    if (matchmaking) matchmaking->Show(0.0f);
    if (gm && gm->networkDirector) {
        gm->networkDirector->Connect();
    } else {
        engine::Log::Warning("PanelMatch: no room-service client; Play connects nowhere");
    }
}

void PanelMatch::OnOpenProfile() {
    if (PanelCareer* career = PanelCareer::Instance()) career->Setup();
}

void PanelMatch::OnStadium() {
    GameManager* gm = Manager();
    if (!gm || !gm->standardMemory) return;
    // A season that is due to end comes first: its popup takes the place of the arena list on this
    // press.
    if (CheckFinishSeason()) return;
    PanelArenaScroll* arena = PanelArenaScroll::Instance();
    if (!arena) return;
    // The list is built on first use only; later presses just show it again.
    if (!arena->isSetted) arena->Setup();
    arena->Show(0.0f);
}
