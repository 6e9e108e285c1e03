/*
 * Closes a finished league: ShowFinish works out and grants the reward of the final place, then
 * ResultSequence reveals the outcome step by step. Everything that changes the profile happens in
 * ShowFinish, before the animation starts, so breaking off the animation costs the player nothing.
 * The league, place and reward are kept in members because the sequence and Close need them after
 * the player's own league has been finished. The button appears last, and Close flies the granted
 * amounts in and restarts the popup chain. A mark in the preferences, holding the league group,
 * keeps one group from being granted twice.
 */
#include "leagues/PanelFinishLeague.h"

#include <algorithm>
#include <vector>

#include "core/AnalyticsManager.h"
#include "core/CorvathUtils.h"
#include "core/GameInfoManager.h"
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
#include "engine/ui/UITable.h"
#include "leagues/LeagueRankItem.h"
#include "leagues/LeagueWidgets.h"
#include "match/GameDirector.h"
#include "menu/MenuDirector.h"
#include "platform/Preferences.h"
#include "rewards/ChestsManager.h"
#include "rewards/PanelShowResources.h"
#include "ui/MenuWidgets.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Kind = Structs::FinishLeague;
using UserFields = PlayerManager::UserFields;
using W = MenuWidgets;
using Style = TextTypes::TEXT_TYPES;
using namespace league_ui;

engine::Ref<PanelFinishLeague> instance;
// Registered during static initialisation, after the reference it clears. Emptying it on a process
// reset keeps Instance from handing out a popup of the run before.
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });

PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

// Null when a manager is absent or the league is not found; ShowFinish then grants nothing.
const LeaguesManager::League* LeagueOf(int32_t index) {
    GameManager* gm = GameManager::Instance();
    const LeaguesManager* leagues = gm ? gm->leaguesManager.get() : nullptr;
    return leagues ? leagues->GetLeague(index) : nullptr;
}

// The same test decides the grant, the fading in of the reward area and the flight of the rewards,
// so the three agree on which kinds carry a reward.
bool WithReward(Kind kind) {
    return kind == Kind::Ascent || kind == Kind::OnlyReward;
}

// The result texts by kind: the league shown, the title, the text, the button's sprite and text.
struct ResultTexts {
    // Added to the finished league to get the one shown at the end: from league 3, a promotion
    // shows 4, a relegation 2, and the other kinds stay at 3.
    int32_t leagueStep;
    const char* title;
    const char* text;
    const char* button;
    const char* buttonText;
};
ResultTexts TextsOf(Kind kind) {
    switch (kind) {
        case Kind::Ascent:
            return {1, "LeagueResultsTitleWin", "LeagueResultsTextWin", "Spr_ButtonYellow", "ButtonClaim"};
        case Kind::Descent:
            return {-1, "LeagueResultsTitleLose", "LeagueResultsTextLose", "Spr_ButtonBlue", "ButtonOK"};
        case Kind::OnlyReward:
            return {0, "LeagueResultsTitleWin", "LeagueResultsTextDraw", "Spr_ButtonYellow", "ButtonClaim"};
        case Kind::Nothing:
        // A kind without a case of its own is treated as no reward. The texts equal those of
        // OnlyReward; just the button differs, OK in place of claim.
        default:
            return {0, "LeagueResultsTitleWin", "LeagueResultsTextDraw", "Spr_ButtonBlue", "ButtonOK"};
    }
}

void PunchBy(GameObject* go, float size, float duration) {
    Punch(go, size, duration, 8, 0.8f);
}

// Turns an empty reference into a null object, which lets callers pass optional widgets on without
// a test of their own.
template <class T>
GameObject* Go(const engine::Ref<T>& widget) {
    T* w = widget.get();
    return w ? w->gameObject() : nullptr;
}

}  // namespace

PanelFinishLeague::PanelFinishLeague() {
    type = TypeTransitions::Fade;
}

PanelFinishLeague* PanelFinishLeague::Instance() {
    if (instance) return instance.get();
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &BuildTemplate);
    return CreateOnFirstUse(instance, kTemplatePath, MenuDirector::PopupParent());
}

bool PanelFinishLeague::isValid() {
    return static_cast<bool>(instance);
}

void PanelFinishLeague::Awake() {
    // The first popup to wake keeps the role; a second copy does not replace it.
    if (!instance) instance = this;
}

void PanelFinishLeague::OnDestroy() {
    // A spare copy that is destroyed must not clear the reference to the popup in use.
    if (instance.get() == this) instance = nullptr;
}

// The order matters here. The widgets are blanked first, the place is copied next, then the reward
// is granted and saved, and after that the league is finished on the player. Starting the sequence
// comes last, since it reads the members filled on the way.
void PanelFinishLeague::ShowFinish(Kind kind) {
    PlayerManager* player = Player();
    Show(0.0f);
    finishLeagueType = kind;
    for (UILabelMOD* label : {labResult.get(), labResultInfo.get(), labReclaim.get()}) {
        if (label) label->alpha(0.0f);
    }
    if (containerReward) containerReward->alpha(0.0f);
    SetActive(Go(buttonOk), false);
    SetActive(Go(itemRank), false);
    if (!player) return;

    // Copies taken while the player still holds the finished league. The sequence and the row
    // below use these and do not ask the player again.
    currentLeague_ = player->pLeague();
    currentLeaguePosition_ = player->leaguePositions.GetCurrentLeaguePosition();
    const int32_t place = currentLeaguePosition_.position;
    using Stats = PersistentDataObject;
    Stats::Stage(Stats::INT_PARAMS::leagueGoals, currentLeaguePosition_.goals);
    Stats::Stage(Stats::INT_PARAMS::leagueRank, place);
    Stats::Stage(Stats::STRING_PARAMS::leagueName, "League" + std::to_string(currentLeague_));

    // Cleared so that a second visit to the same league carries no amounts over: analytics then
    // gets zeros and Close flies nothing.
    reward_ = {};
    idCardReward_ = 0;
    SetActive(containerRewardCoins.get(), false);
    SetActive(containerRewardGems.get(), false);
    SetActive(containerRewardCards.get(), false);
    const LeaguesManager::League* league = LeagueOf(currentLeague_);
    platform::Preferences& prefs = platform::Preferences::Current();
    // The mark holds one group, so granting the next league overwrites it. A stored value that
    // differs from the current group counts as not granted.
    const std::string group = std::to_string(player->current_league_game);
    const bool granted = prefs.GetString(kKeyGranted, "") == group;
    if (granted) engine::Log::Info("PanelFinishLeague: this league's reward was granted already");
    // Places count from 1 and the list from 0: place 1 takes entry 0, and with ten entries place
    // 10 takes entry 9. Place 0, place 11 or a missing league gets no reward but still reaches the
    // branch below that sets the mark.
    if (!granted && WithReward(kind) && league && place >= 1 &&
        place <= static_cast<int32_t>(league->listRewards.size())) {
        reward_ = league->listRewards[static_cast<size_t>(place - 1)];
        // Collects the profile fields that are really changed, so the save names coins or gems
        // just when the reward holds some.
        std::vector<UserFields> fields;
        if (reward_.coins > 0) {
            SetActive(containerRewardCoins.get(), true);
            player->pCoins(player->pCoins() + reward_.coins);
            fields.push_back(UserFields::coins);
            if (labAmountCoins) labAmountCoins->text("x" + std::to_string(reward_.coins));
        }
        if (reward_.gems > 0) {
            SetActive(containerRewardGems.get(), true);
            player->pGems(player->pGems() + reward_.gems);
            fields.push_back(UserFields::gems);
            if (labAmountGems) labAmountGems->text("x" + std::to_string(reward_.gems));
        }
        // Cards only of a rarity the player owns some of.
        const int32_t drawn =
            reward_.cardAmount > 0 ? player->cardsManager.GetRandomCard(reward_.cardType) : 0;
        // A failed draw also clears the amount. Analytics and Close read it later and would
        // otherwise report and show cards that were not given.
        if (drawn < 1) reward_.cardAmount = 0;
        if (reward_.cardAmount > 0) {
            SetActive(containerRewardCards.get(), true);
            idCardReward_ = drawn;
            if (ChestsManager* chests = ChestsManager::Instance()) {
                chests->UpdateCard(idCardReward_, reward_.cardAmount);
            } else {
                // Without a chests manager the card's count is raised on a local copy, which
                // changes nothing until it is handed back through UpdateCardAmount.
                CardPlayer card = player->cardsManager.GetCardPlayer(idCardReward_);
                card.amountCards += reward_.cardAmount;
                player->UpdateCardAmount(card);
            }
            if (sprCard) sprCard->spriteName("Card" + std::to_string(idCardReward_));
            if (labAmountCards) labAmountCards->text("x" + std::to_string(reward_.cardAmount));
            const GameInfoManager* data = GameInfoManager::Instance();
            const GameInfoManager::CardStats* card = data ? data->GetCardByID(idCardReward_) : nullptr;
            // The lookup serves the statistics and nothing else; a card missing from the game data
            // has been granted by now all the same.
            if (card) {
                Stats::Stage(Stats::STRING_PARAMS::productName,
                             card->cardName + "_" + Structs::ToString(card->cardRarity));
            }
        }
        // Has to follow the switching of the three containers, because it counts the active ones.
        CentreRewards();
        // The mark goes out in the same write as the granted fields.
        prefs.SetString(kKeyGranted, group);
        player->SaveUserForce(fields);
        prefs.Save();
        engine::Log::Info("PanelFinishLeague: the reward of place " + std::to_string(place) + " is granted");
    } else if (!granted) {
        prefs.SetString(kKeyGranted, group);
        prefs.Save();
    }
    if (AnalyticsManager* analytics = AnalyticsManager::instance)
        analytics->EndLeague(reward_.coins, reward_.gems, reward_.cardAmount);
    if (itemRank) itemRank->Setup(currentLeaguePosition_);
    // Runs for an already granted group too, which is how a final place whose report got no answer
    // is sent again.
    player->FinishLeague();

    if (iconLeague) {
        iconLeague->alpha(0.0f);
        // The finished league is shown first, even for a promotion or relegation; the sequence
        // swaps the icon and the name about two seconds later.
        iconLeague->spriteName("League" + CorvathUtils::TwoDigits(currentLeague_));
        engine::DOFade(iconLeague.get(), 1.0f, 0.3f);
    }
    if (labLeague) {
        labLeague->alpha(0.0f);
        labLeague->text(Text("LeagueName" + CorvathUtils::TwoDigits(currentLeague_)));
        engine::DOFade(labLeague.get(), 1.0f, 0.3f);
    }
    StartRoutine(ResultSequence());
}

// Reveals the result in a fixed rhythm: sound and effect after one second, the league change after
// two, then title, text with rank row, and finally reward and button after about 3.5 seconds.
engine::Routine PanelFinishLeague::ResultSequence() {
    co_await engine::NextFrame();
    co_await engine::WaitForSeconds(1.0f);
    const Kind kind = finishLeagueType;
    if (kind == Kind::Descent) {
        PlayFx(fxLose.get());
        engine::AudioSystem::Post("UI_Descender", gameObject());
    } else if (kind == Kind::Ascent) {
        PlayFx(fxCelebration.get());
        engine::AudioSystem::Post("UI_Ascender", gameObject());
    } else {
        engine::AudioSystem::Post("UI_Mantenerse", gameObject());
    }
    co_await engine::WaitForSeconds(1.0f);

    const ResultTexts texts = TextsOf(kind);
    // Icon and name change only when the league does, so a player who stays sees no punch on them.
    if (texts.leagueStep != 0) {
        const int32_t shown = currentLeague_ + texts.leagueStep;
        if (iconLeague) {
            iconLeague->spriteName("League" + CorvathUtils::TwoDigits(shown));
            PunchBy(iconLeague->gameObject(), 0.8f, 0.5f);
        }
        if (labLeague) {
            labLeague->text(Text("LeagueName" + CorvathUtils::TwoDigits(shown)));
            PunchBy(labLeague->gameObject(), 0.5f, 0.5f);
        }
    }
    // The two result labels still have alpha 0 here, so their texts can change unseen before the
    // fades below.
    if (labResult) labResult->text(Text(texts.title));
    if (labResultInfo) labResultInfo->text(Text(texts.text));
    if (buttonOk) buttonOk->spriteName(texts.button);
    if (labButtonOk) labButtonOk->text(Text(texts.buttonText));
    co_await engine::WaitForSeconds(0.5f);

    if (labResult) engine::DOFade(labResult.get(), 1.0f, 0.5f);
    co_await engine::WaitForSeconds(0.5f);

    if (labResultInfo) engine::DOFade(labResultInfo.get(), 1.0f, 0.5f);
    if (GameObject* row = Go(itemRank)) {
        // Scaled to zero before it is activated, so the row does not flash up at full size ahead
        // of the tween.
        row->SetLocalScale(Vector3::zero());
        row->SetActive(true);
        engine::DOScale(row, 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
    }
    co_await engine::WaitForSeconds(0.5f);

    if (WithReward(kind)) {
        if (labReclaim) engine::DOFade(labReclaim.get(), 1.0f, 0.3f);
        if (containerReward) engine::DOFade(containerReward.get(), 1.0f, 0.3f);
    }
    // Activating the button last means Close cannot be clicked while the result is still being
    // revealed.
    if (GameObject* button = Go(buttonOk)) {
        button->SetActive(true);
        PunchBy(button, 0.3f, 0.3f);
    }
}

void PanelFinishLeague::Close() {
    // Display only: the profile received these amounts in ShowFinish, so a missing menu or
    // resources panel loses the flight but not the reward.
    if (WithReward(finishLeagueType)) {
        MenuDirector* menu = MenuDirector::Instance();
        if (PanelShowResources* show = menu ? menu->panelShowResources.get() : nullptr) {
            using Fly = PanelShowResources::Kind;
            if (reward_.coins > 0) show->ShowResources(0, Fly::Coins, reward_.coins, Vector3::zero(), true);
            if (reward_.gems > 0) show->ShowResources(0, Fly::Gems, reward_.gems, Vector3::zero(), true);
            // Cards need both an id and an amount, as the id picks which card flies.
            if (idCardReward_ > 0 && reward_.cardAmount > 0)
                show->ShowResources(idCardReward_, Fly::Cards, reward_.cardAmount, Vector3::zero(), true);
        }
    }
    StopFx(fxCelebration.get());
    StopFx(fxLose.get());
    Hide();
    core::RunPopupChain({.forceCheckSlot = true});
    GameManager* gm = GameManager::Instance();
    if (GameDirector* director = gm ? gm->gameDirector.get() : nullptr) director->scheduledPopUp = false;
}

// Shifts the grid left by half the width between its first and last cell. At a cell width of 170,
// three rewards give -170, two give -85 and one gives 0. The sum counts on inactive containers
// taking no cell.
void PanelFinishLeague::CentreRewards() {
    engine::UIGrid* grid = gridReward.get();
    if (!grid) return;
    grid->Reposition();
    int shown = 0;
    for (GameObject* child :
         {containerRewardCards.get(), containerRewardCoins.get(), containerRewardGems.get()})
        if (child && child->activeSelf()) ++shown;
    // The lower bound of zero keeps an empty row at the centre, where the plain formula would move
    // it half a cell to the right.
    grid->gameObject()->SetLocalPosition(
        {-grid->cellWidth * static_cast<float>(std::max(0, shown - 1)) / 2.0f, 0, 0});
}

// Builds the popup in code and leaves it inactive. Texts, sprites and amounts that depend on the
// result are placeholders here, and ShowFinish or the sequence fills them in.
void PanelFinishLeague::BuildTemplate(GameObject& root) {
    auto* popup = root.AddComponent<PanelFinishLeague>();
    popup->panel = root.AddComponent<engine::UIPanel>();
    popup->panel->depth(34);
    W::Blocker(&root, 0.75f, 0);
    W::Sprite(&root, "Background", "Spr_MessageBack", {0, 20, 0}, 640, 1000, 1, true, W::kPanelsAtlas);
    W::Label(&root, "Title", {0, 450, 0}, 580, 60, 44, 4, "LeagueResultsHeader", Style::Header1);
    popup->fxCelebration = MakeFx(&root, "FxCelebration", {0, 290, 0}, 380, 2, 2.0f);
    popup->fxLose = MakeFx(&root, "FxLose", {0, 290, 0}, 300, 2, 2.0f);
    popup->iconLeague =
        W::Sprite(&root, "IconLeague", "League00", {0, 290, 0}, 150, 150, 3, false, "Leagues");
    popup->labLeague = W::Label(&root, "LabLeague", {0, 180, 0}, 560, 50, 38, 4);
    popup->labResult = W::Label(&root, "LabResult", {0, 100, 0}, 580, 60, 44, 4, {}, Style::Header1);
    popup->labResultInfo = W::Label(&root, "LabResultInfo", {0, 30, 0}, 580, 70, 28, 4);
    popup->itemRank = LeagueRankItem::Build(&root, "ItemRank", 3);
    popup->itemRank->gameObject()->SetLocalPosition({0, -70, 0});
    popup->labReclaim = W::Label(&root, "LabReclaim", {0, -160, 0}, 560, 40, 28, 4, "LeagueResultsReward");
    // The rewards sit in a panel of their own, above the root's depth of 34, so a single alpha can
    // fade the whole row.
    engine::UIPanel* reward = W::Panel(&root, "ContainerReward", 36);
    reward->gameObject()->SetLocalPosition({0, -250, 0});
    GameObject* gridGo = GameObject::Create("GridReward", reward->gameObject());
    auto* grid = gridGo->AddComponent<engine::UIGrid>();
    grid->cellWidth = 170.0f;
    grid->cellHeight = 110.0f;
    popup->gridReward = grid;
    // Cards, coins and gems are created in the order in which they stand in the grid from left to
    // right.
    GameObject* cards = GameObject::Create("ContainerRewardCards", gridGo);
    popup->sprCard = W::Sprite(cards, "SprCard", "Card0", {0, 10, 0}, 70, 90, 2, false, "Cards");
    popup->labAmountCards = W::Label(cards, "LabAmountCards", {0, -48, 0}, 120, 36, 28, 3);
    popup->containerRewardCards = cards;
    GameObject* coins = GameObject::Create("ContainerRewardCoins", gridGo);
    W::Sprite(coins, "Icon", "Spr_Coin", {0, 10, 0}, 70, 70, 2, false, "Shop");
    popup->labAmountCoins = W::Label(coins, "LabAmountCoins", {0, -48, 0}, 140, 36, 28, 3);
    popup->containerRewardCoins = coins;
    GameObject* gems = GameObject::Create("ContainerRewardGems", gridGo);
    W::Sprite(gems, "Icon", "Spr_Gem", {0, 10, 0}, 70, 70, 2, false, "Shop");
    popup->labAmountGems = W::Label(gems, "LabAmountGems", {0, -48, 0}, 140, 36, 28, 3);
    popup->containerRewardGems = gems;
    popup->containerReward = reward;
    UISpriteMOD* ok =
        W::Sprite(&root, "ButtonOk", "Spr_ButtonYellow", {0, -410, 0}, 280, 90, 5, true, W::kPanelsAtlas);
    popup->labButtonOk =
        W::Label(ok->gameObject(), "Label", {0, 2, 0}, 260, 60, 36, 6, "ButtonClaim", Style::ButtonGreen);
    W::Button(ok)->onClick.Add(popup, &PanelFinishLeague::Close);
    popup->buttonOk = ok;
    root.SetActive(false);
}
