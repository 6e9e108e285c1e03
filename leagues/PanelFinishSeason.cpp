/*
 * Shows the end of a season, then gives the season chest and resets the cups once the player
 * claims it. ShowFinish prepares hidden widgets and ShowSequence reveals them, working out on the
 * way the cups the player will keep. Unlike the result display, all profile changes wait for
 * Reclaim, which the button triggers after the sequence has run. The popup chain resumes when the
 * chest has been opened, through a one-time subscription to that event. A stored mark built from
 * season and finish date prevents a second claim and makes a later visit report the end again.
 */
#include "leagues/PanelFinishSeason.h"

#include <algorithm>

#include "core/AnalyticsManager.h"
#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/PersistentDataObject.h"
#include "core/PlayerManager.h"
#include "core/PopupChain.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/audio/AudioSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "leagues/LeagueWidgets.h"
#include "leagues/SeasonsManager.h"
#include "match/GameDirector.h"
#include "menu/MenuDirector.h"
#include "platform/Preferences.h"
#include "rewards/PanelOpenChest.h"
#include "rewards/PanelShowResources.h"
#include "ui/MenuWidgets.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using W = MenuWidgets;
using UserFields = PlayerManager::UserFields;
using namespace league_ui;

engine::Ref<PanelFinishSeason> instance;
// Drops the reference on a process reset, so that Instance builds a fresh popup in the next run.
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });

constexpr float kFade = 0.3f;
// An amount for the flight animation alone; it is not added to the player's cups.
constexpr int32_t kFlyingCups = 1000;
constexpr int32_t kIconSlots = 4;

PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

// Null when there is no game or seasons manager. The pointer leads into the manager's own table,
// so callers fetch it again instead of keeping it.
const std::vector<Season>* Divisions() {
    GameManager* gm = GameManager::Instance();
    SeasonsManager* seasons = gm ? gm->seasonsManager.get() : nullptr;
    return seasons ? &seasons->seasons : nullptr;
}

void ClearScheduledPopUp() {
    GameManager* gm = GameManager::Instance();
    if (GameDirector* director = gm ? gm->gameDirector.get() : nullptr) director->scheduledPopUp = false;
}

void PunchBy(GameObject* go, float size, float duration, int vibrato) {
    league_ui::Punch(go, size, duration, vibrato, 0.2f);
}

void FadeIn(UILabelMOD* label) {
    if (label) engine::DOFade(label, 1.0f, kFade);
}

}  // namespace

PanelFinishSeason::PanelFinishSeason() {
    type = TypeTransitions::Fade;
}

PanelFinishSeason* PanelFinishSeason::Instance() {
    if (instance) return instance.get();
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &BuildTemplate);
    return CreateOnFirstUse(instance, kTemplatePath, MenuDirector::PopupParent());
}

bool PanelFinishSeason::isValid() {
    return static_cast<bool>(instance);
}

void PanelFinishSeason::Awake() {
    if (!instance) instance = this;
}

void PanelFinishSeason::OnDestroy() {
    // An event must not call into a destroyed popup, so a subscription still waiting for its chest
    // is taken back here.
    if (subscribed_) EventsManager::OnFinishOpenChest.Remove(this, &PanelFinishSeason::FinishOpenChest);
    if (instance.get() == this) instance = nullptr;
}

// Joins the season and its finish date, so a change in either makes a new mark and allows the next
// claim. Both callers have checked the player before they use the result.
std::string PanelFinishSeason::ReclaimMark() {
    const PlayerManager* player = Player();
    if (!player) return {};
    return std::to_string(player->current_season) + "|" + player->season_finish_date;
}

void PanelFinishSeason::ShowFinish() {
    PlayerManager* player = Player();
    if (!player) return;
    // Reclaimed already, but the service's answer never came: report again, give nothing twice.
    if (platform::Preferences::Current().GetString(kKeyReclaimed, "") == ReclaimMark()) {
        engine::Log::Info("PanelFinishSeason: this season's end was reclaimed already; it is reported again");
        // The popup is not shown on this path and Reclaim will not run, so the report, the flag
        // and the chain are dealt with here.
        player->FinishSeason();
        ClearScheduledPopUp();
        core::ContinuePopupChain(core::PopupStep::SeasonEnd, {});
        return;
    }
    Show(0.0f);
    // Kept because Reclaim overwrites the player's division but still needs the finished one for
    // the chest and the statistics.
    idDivision_ = player->pDivision();
    const int32_t divisions = Divisions() ? static_cast<int32_t>(Divisions()->size()) : 0;

    if (labInfoFinish) labInfoFinish->alpha(0.0f);
    if (labName) {
        labName->alpha(0.0f);
        labName->text(Text("SeasonsDivision" + CorvathUtils::TwoDigits(idDivision_)));
    }
    for (const auto& icon : iconSeason) {
        if (icon) icon->gameObject()->SetActive(false);
    }
    // Three divisions share one icon slot: 0 to 2 use slot 0, 3 to 5 slot 1, and from 9 on the
    // last of four. A division of -1 divides to 0. The inner maximum keeps the clamp's bounds in
    // order when there are no slots, and the next line then skips the access.
    idIcon_ = std::clamp(idDivision_ / 3, 0, std::max(0, static_cast<int32_t>(iconSeason.size()) - 1));
    if (idIcon_ < static_cast<int32_t>(iconSeason.size()) && iconSeason[static_cast<size_t>(idIcon_)])
        iconSeason[static_cast<size_t>(idIcon_)]->spriteName("SeasonIcon" +
                                                             CorvathUtils::TwoDigits(idDivision_));

    if (labBestPosition) labBestPosition->alpha(0.0f);
    if (containerCups) containerCups->alpha(0.0f);
    if (labCups) labCups->text(std::to_string(player->max_cups_season));

    SetActive(containerChest.get(), false);
    // Numbers run against the index: in a table of ten, index 0 reads 10 and index 9 reads 1.
    if (labDivisionChest)
        labDivisionChest->text(Text("SeasonsDivisionTitle") + " " + std::to_string(divisions - idDivision_));
    if (labReclaim) labReclaim->alpha(0.0f);
    SetActive(buttonReclaim.get(), false);
    StartRoutine(ShowSequence());
}

// Reveals title, icon, name, best cups and chest one after another, lets cups fly, and shows the
// button after 5.75 seconds of waits.
engine::Routine PanelFinishSeason::ShowSequence() {
    co_await engine::WaitForSeconds(0.3f);
    engine::AudioSystem::Post("UI_Final_Temporada", gameObject());
    FadeIn(labInfoFinish.get());
    co_await engine::WaitForSeconds(0.5f);

    // Tested again because the slot index is 0 even for an empty list.
    if (idIcon_ < static_cast<int32_t>(iconSeason.size())) {
        if (UISpriteMOD* icon = iconSeason[static_cast<size_t>(idIcon_)].get()) {
            icon->gameObject()->SetActive(true);
            PunchBy(icon->gameObject(), 0.4f, 0.7f, 3);
        }
    }
    co_await engine::WaitForSeconds(0.3f);

    FadeIn(labName.get());
    PlayFx(fxCelebration.get());
    co_await engine::WaitForSeconds(0.25f);

    FadeIn(labBestPosition.get());
    co_await engine::WaitForSeconds(0.3f);

    if (engine::UIPanel* cups = containerCups.get()) {
        cups->alpha(1.0f);
        PunchBy(cups->gameObject(), 0.6f, 0.5f, 3);
    }
    co_await engine::WaitForSeconds(0.3f);

    if (GameObject* chest = containerChest.get()) {
        chest->SetActive(true);
        if (auto* chestPanel = chest->GetComponent<engine::UIPanel>()) {
            // The alpha is set to zero right after activation, within the same step, so the chest
            // fades in without first appearing whole.
            chestPanel->alpha(0.0f);
            engine::DOFade(chestPanel, 1.0f, kFade);
        }
    }
    co_await engine::WaitForSeconds(0.5f);

    MenuDirector* menu = MenuDirector::Instance();
    if (PanelShowResources* show = menu ? menu->panelShowResources.get() : nullptr) {
        // The cups start at the cup icon, or at the popup's own position if there is no icon.
        const Vector3 from = cupIcon ? cupIcon->position() : gameObject()->position();
        show->ShowResources(0, PanelShowResources::Kind::Cups, kFlyingCups, from, false);
    }
    const PlayerManager* player = Player();
    const std::vector<Season>* divisions = Divisions();
    const int32_t threshold = divisions && !divisions->empty() ? divisions->front().cups : 0;
    // The player keeps at most the first division's cups. With a threshold of 4000, 5200 cups
    // become 4000 and 3500 stay 3500. Reclaim relies on this value, and the button that leads
    // there appears later in this sequence.
    lastCups_ = player ? std::min(threshold, player->cups) : threshold;
    co_await engine::WaitForSeconds(1.5f);

    PlayFx(fxChest.get());
    PlayFx(fxChestGlow.get());
    co_await engine::WaitForSeconds(0.8f);
    // Only the burst is stopped; the glow behind the chest plays on.
    StopFx(fxChest.get());
    co_await engine::WaitForSeconds(1.0f);

    FadeIn(labReclaim.get());
    if (GameObject* button = buttonReclaim.get()) {
        button->SetActive(true);
        PunchBy(button, 0.4f, 0.5f, 4);
    }
}

// Hides the popup and clears the director's flag even without a player. Otherwise it sets the
// mark, opens the chest, moves the season's cups into the last and best records, and then cuts the
// current cups and saves.
void PanelFinishSeason::Reclaim() {
    PlayerManager* player = Player();
    Hide();
    ClearScheduledPopUp();
    if (!player) return;
    // The mark goes into the same write as the profile changes below.
    platform::Preferences::Current().SetString(kKeyReclaimed, ReclaimMark());
    if (PanelOpenChest* show = PanelOpenChest::Instance())
        show->ShowChest(Structs::ChestType::Season, idDivision_, false);
    PersistentDataObject::Stage(PersistentDataObject::INT_PARAMS::division, idDivision_);
    if (AnalyticsManager* analytics = AnalyticsManager::instance) analytics->EndSeason();

    // Read before the cut below, as both records need the full count. With 5200 cups, a best of
    // 5000 and a threshold of 4000, last and best become 5200 while current and maximum become
    // 4000.
    const int32_t cups = player->pCups();
    player->cups_last_season = cups;
    if (player->cups_best_season < cups) player->cups_best_season = cups;
    player->pCups(lastCups_);
    player->max_cups_season = lastCups_;
    const std::vector<Season>* divisions = Divisions();
    const int32_t threshold = divisions && !divisions->empty() ? divisions->front().cups : 0;
    // Since lastCups_ was capped at the threshold, reaching the other branch means equalling it.
    // That player starts again in division 0 and the season is finished; one below it leaves the
    // divisions, with -1 for both division and season.
    if (lastCups_ < threshold) {
        player->pDivision(-1);
        player->pSeason(-1);
    } else {
        player->pDivision(0);
        player->FinishSeason();
    }
    player->SaveUser(false, {UserFields::cups, UserFields::max_cups_season, UserFields::current_division,
                             UserFields::cups_best_season, UserFields::cups_last_season});
    platform::Preferences::Current().Save();
    // Sent after the division has been set, so listeners receive the new one.
    EventsManager::CastChangeStadium(player->pStadium(), player->pDivision());
    // The flag keeps a second claim from adding the same handler twice while the first still
    // waits.
    if (!subscribed_) {
        EventsManager::OnFinishOpenChest.Add(this, &PanelFinishSeason::FinishOpenChest);
        subscribed_ = true;
    }
    ClearScheduledPopUp();
}

void PanelFinishSeason::FinishOpenChest() {
    // Unsubscribes before the chain runs, so a chest opened later by the chain or elsewhere does
    // not start the chain from here again.
    EventsManager::OnFinishOpenChest.Remove(this, &PanelFinishSeason::FinishOpenChest);
    subscribed_ = false;
    core::RunPopupChain({.forceCheckSlot = true});
}

void PanelFinishSeason::UpdateCups(int32_t val) {
    // Changes the label alone; the profile and the cups kept for Reclaim are untouched.
    if (labCups) labCups->text(std::to_string(val));
}

void PanelFinishSeason::BuildTemplate(GameObject& root) {
    auto* popup = root.AddComponent<PanelFinishSeason>();
    popup->panel = root.AddComponent<engine::UIPanel>();
    popup->panel->depth(34);
    W::Blocker(&root, 0.75f, 0);
    W::Sprite(&root, "Background", "Spr_MessageBack", {0, 20, 0}, 640, 1000, 1, true, W::kPanelsAtlas);
    popup->labInfoFinish =
        W::Label(&root, "LabInfoFinish", {0, 440, 0}, 580, 60, 44, 4, "SeasonsFinishTitle");
    popup->fxCelebration = MakeFx(&root, "FxCelebration", {0, 250, 0}, 420, 2, 2.0f);
    // The slots lie on top of each other and start hidden; ShowFinish picks one by division and
    // the sequence activates it.
    for (int32_t i = 0; i < kIconSlots; ++i) {
        UISpriteMOD* icon = W::Sprite(&root, "IconSeason" + std::to_string(i), "SeasonIcon00", {0, 250, 0},
                                      200, 200, 3, false, "Leagues");
        icon->gameObject()->SetActive(false);
        popup->iconSeason.emplace_back(icon);
    }
    popup->labName = W::Label(&root, "LabName", {0, 120, 0}, 560, 50, 38, 4);
    popup->labBestPosition =
        W::Label(&root, "LabBestPosition", {0, 50, 0}, 560, 40, 28, 4, "SeasonsBestCups");
    engine::UIPanel* cups = W::Panel(&root, "ContainerCups", 36);
    cups->gameObject()->SetLocalPosition({0, -10, 0});
    popup->cupIcon =
        W::Sprite(cups->gameObject(), "CupIcon", "Spr_Cup", {-70, 0, 0}, 56, 56, 2, false, "Leagues")
            ->gameObject();
    popup->labCups = W::Label(cups->gameObject(), "LabCups", {40, 0, 0}, 200, 50, 40, 2);
    popup->containerCups = cups;
    // A panel rather than a plain object, because the sequence looks up this component to fade the
    // chest as a whole.
    engine::UIPanel* chest = W::Panel(&root, "ContainerChest", 36);
    chest->gameObject()->SetLocalPosition({0, -170, 0});
    popup->fxChestGlow = MakeFx(chest->gameObject(), "FxChestGlow", {0, 0, 0}, 230, 1);
    popup->fxChest = MakeFx(chest->gameObject(), "FxChest", {0, 0, 0}, 180, 1);
    // Tints both effects gold through their Glow child, found by path; an effect without that
    // child or without a sprite on it keeps its colour.
    for (const char* fx : {"FxChestGlow", "FxChest"}) {
        if (auto* glow = chest->gameObject()->FindChild(std::string(fx) + "/Glow")) {
            if (auto* sprite = glow->GetComponent<UISpriteMOD>())
                sprite->color(engine::Color{1.0f, 0.85f, 0.35f, 1.0f});
        }
    }
    W::Sprite(chest->gameObject(), "Chest", "ChestTexture_07", {0, 0, 0}, 180, 150, 2, false, "MatchTab");
    popup->labDivisionChest = W::Label(chest->gameObject(), "LabDivisionChest", {0, -100, 0}, 400, 40, 30, 3);
    popup->containerChest = chest->gameObject();
    popup->labReclaim = W::Label(&root, "LabReclaim", {0, -335, 0}, 560, 40, 28, 4, "SeasonsReclaimInfo");
    UISpriteMOD* button = W::Sprite(&root, "ButtonReclaim", "Spr_ButtonYellow", {0, -420, 0}, 280, 90, 5,
                                    true, W::kPanelsAtlas);
    W::Label(button->gameObject(), "Label", {0, 2, 0}, 260, 60, 36, 6, "ButtonClaim");
    W::Button(button)->onClick.Add(popup, &PanelFinishSeason::Reclaim);
    popup->buttonReclaim = button->gameObject();
    root.SetActive(false);
}
