/*
 * Shows the result of a match and leads the player out of it. Setup stores the result and fills in
 * names, scores and rewards, while enabling the object starts Reveal, a routine that moves the
 * cards, marks the goals, shows the rewards and ends by bringing the home button or a popup. The
 * two meet through result_, containersRewards_ and the active state of the goal balls, which
 * Reveal reads only after its first waits, so Setup must have run by then. Disabling the object
 * puts the cards and buttons back to their starting pose for the next opening. Rewards arrive
 * through callbacks that may come late or twice, so flags let each offer pay once.
 */
#include "match/PanelGameover.h"

#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/PlayerController.h"
#include "match/ResultScreenHooks.h"
#include "platform/Numbers.h"
#include "shop/AdsDirector.h"
#include "tutorial/HandTutorial.h"

namespace {

using Opponent = Structs::MatchOpponentType;
using Result = Structs::ResultMatch;

// The opponent's published league; the default frame (-1) when it is not a number.
int32_t LeagueOf(const PlayerController& opp) {
    // The text is read as a 64-bit number and checked against the 32-bit range before the cast, so
    // a value such as 3000000000 gives -1 and not a wrapped number.
    const std::optional<int64_t> league = platform::ParseInteger(opp.onlineData.league);
    if (!league || *league < std::numeric_limits<int32_t>::min() ||
        *league > std::numeric_limits<int32_t>::max())
        return -1;
    return static_cast<int32_t>(*league);
}

// Null while there is no game manager or it holds no player; each caller here tests for that.
PlayerManager* Profile() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

// Pads with a zero to two digits, as the chest keys and textures need: 7 gives "07" and 12 gives
// "12". A longer number is kept whole, and 16 characters hold any 32-bit value.
std::string TwoDigits(int32_t n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

std::string Text(const char* key) {
    return CorvathUtils::GetTextFromSmartLoc(key);
}

// An unset reference is skipped, which lets Setup and Reveal run on a layout that lacks some of
// the parts.
void Activate(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// For fields that hold a widget: it switches the widget's whole object, children included, and not
// just the widget.
template <class T>
void ActivateOwner(const engine::Ref<T>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}

void SetX(engine::GameObject* o, float x) {
    engine::Vector3 p = o->localPosition();
    p.x = x;
    o->SetLocalPosition(p);
}

// Any slot other than 0, 1 or 2 is read as the last one, so the caller has to check the range
// first, as Setup does.
int32_t ChestType(const PlayerManager& p, int32_t slot) {
    switch (slot) {
        case 0:
            return p.chest_slot0_type;
        case 1:
            return p.chest_slot1_type;
        case 2:
            return p.chest_slot2_type;
        default:
            return p.chest_slot3_type;
    }
}

// The result points into the list of the game data and must not be kept beyond a change of that
// list. It is null without game data or when no entry has the player's stadium id; Setup then
// shows 0 trophies.
const GameInfoManager::StadiumStat* CurrentStadium(const PlayerManager& p) {
    const GameInfoManager* data = GameInfoManager::Instance();
    if (!data) return nullptr;
    for (const auto& s : data->listStadiums) {
        if (s.idStadium == p.pStadium()) return &s;
    }
    return nullptr;
}

}  // namespace

// The coin multiplier for a roll: up to 20 gives 4, 21 to 50 gives 5, and 51 or more gives 6. Of
// the rolls 0 to 99 that is 21, 30 and 49 values.
int32_t PanelGameover::FactorFromRoll(int32_t r) {
    if (r < 21) return 4;
    if (r < 51) return 5;
    return 6;
}

void PanelGameover::Awake() {
    current_ = this;
}

void PanelGameover::OnDestroy() {
    // Cleared only when it still points at this screen. Otherwise an older screen destroyed late
    // would wipe out the entry of a newer one.
    if (current_ == this) current_ = nullptr;
}

void PanelGameover::StartHandTap() {
    if (HandTutorial* hand = handTutorial.get()) hand->SetHandClick(0.0f);
}

void PanelGameover::StopHand() {
    if (HandTutorial* hand = handTutorial.get()) hand->KillAllTween();
}

// Each activation plays the opening from the start, which relies on OnDisable having put the cards
// and buttons back.
void PanelGameover::OnEnable() {
    Open();
}

void PanelGameover::OnDisable() {
    ResetScreen();
}

// Without a UI panel there is nothing for the transition to work on, so the object is switched off
// at once, isShowing is cleared by hand, and both arguments are ignored.
void PanelGameover::Hide(bool obligue, float delay) {
    if (!panel) {
        gameObject()->SetActive(false);
        isShowing = false;
        return;
    }
    PanelTransitions::Hide(obligue, delay);
}

bool PanelGameover::GameMatch() const {
    GameDirector* director = GameDirector::Current();
    return director && director->IsGameMatch();
}

// Prepares the screen for one result; idSlot is the chest slot the win filled, and a value outside
// 0 to 3 means that no slot was free. The variable step is raised before each block so that the
// log can tell which one threw. An exception ends the preparation there, and what was set before
// it stays on the screen.
void PanelGameover::Setup(Result result, int32_t idSlot) {
    int32_t step = 1;
    try {
        result_ = result;
        PlayerManager* profile = Profile();
        GameDirector* director = GameDirector::Current();
        GameManager* gm = GameManager::Instance();
        GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
        PlayerController* opp = scene ? scene->playerOpp.get() : nullptr;
        // Without a director the match counts as one against a normal opponent, but GameMatch is
        // false, so trophies and rewards stay hidden.
        const Opponent type = director ? director->matchOpponentType : Opponent::Normal;
        const bool gameMatch = GameMatch();
        const bool menuTutorial = gm && gm->tutorialMenuActive;
        const int32_t wins = profile ? profile->pStats_matchs_wins() : 0;

        // 1.
        Show(0.0f);
        // The rewards and both buttons are switched off after Show and come back later: the chest,
        // the coins and the home button in Reveal, the multiplier button further down for a win.
        Activate(containerChest, false);
        Activate(containerCoins, false);
        ActivateOwner(buttonFactorCoins, false);
        ActivateOwner(buttonMenu, false);
        // Both flags are cleared for each new result, so the video and the cups offer can pay
        // again once per match.
        isVideoShowed_ = false;
        cupsRecovered_ = false;
        step = 2;
        // The hint hand taps only in a game match while the profile has at most 2 wins. Otherwise
        // its tweens are stopped and its object is switched off.
        if (HandTutorial* hand = handTutorial.get()) {
            if (wins <= 2 && gameMatch) {
                hand->SetHandClick(0.0f);
            } else {
                hand->KillAllTween();
                hand->gameObject()->SetActive(false);
            }
        }
        step = 3;
        // A tutorial opponent has no published league and gets 0. Any other opponent gets its
        // parsed league, or -1 when there is no opponent object.
        const int32_t leagueOpp = type == Opponent::Tutorial ? 0 : (opp ? LeagueOf(*opp) : -1);
        CorvathUtils::SetupProfile(profile ? profile->pLeague() : -1, profileMeBack.get(),
                                   profileMeOver.get(), 0.8f, 0.0f);
        CorvathUtils::SetupProfile(leagueOpp, profileOppBack.get(), profileOppOver.get(), 0.8f, 0.0f);
        step = 4;
        Activate(crestMe, false);
        Activate(crestOpp, false);
        step = 5;
        std::string me = profile ? profile->nickname : std::string();
        std::string other = opp ? opp->playerName : std::string();
        // The menu tutorial replaces both names and is tested first; a practice match replaces
        // only the opponent's and keeps the player's nickname.
        if (menuTutorial) {
            me = Text("TutorialJugador");
            other = Text("TutorialEntrenador");
        } else if (type == Opponent::Practice) {
            other = Text("TutorialEntrenador");
        }
        if (labMe) labMe->text(me);
        if (labOpp) labOpp->text(other);
        step = 6;
        if (labScoreMe) labScoreMe->text("0");
        if (labScoreOpp) labScoreOpp->text("0");
        Activate(lightsMe, false);
        Activate(lightsOpp, false);
        step = 7;
        if (flagMe && profile) flagMe->spriteName("flag (" + std::to_string(profile->idflag) + ")");
        if (flagOpp && opp) flagOpp->spriteName("flag (" + opp->onlineData.flag + ")");
        step = 8;
        if (imageFBMe) imageFBMe->spriteName("ImageNoFB");
        if (imageFBOpp) {
            const bool coach = menuTutorial || type == Opponent::Practice;
            imageFBOpp->spriteName(coach ? "Coach" : "ImageNoFB");
        }
        step = 9;
        Activate(containerTrophies, wins > 2 && gameMatch);
        step = 10;
        const GameInfoManager::StadiumStat* stadium = profile ? CurrentStadium(*profile) : nullptr;
        // Cleared before the result is looked at, and set only in the win case. If Setup throws
        // earlier, Reveal skips the rewards instead of showing half-filled ones.
        containersRewards_ = false;
        // Only dresses the home button with its sprite, effect and caption. The button stays
        // hidden until ActiveButtonMenu.
        auto homeButton = [this](const char* sprite, bool effect, const char* key) {
            if (buttonMenu) buttonMenu->spriteName(sprite);
            Activate(fxButtonMenu, effect);
            if (labButtonMenu) labButtonMenu->text(Text(key));
        };
        switch (result) {
            case Result::WinOpp:
                if (particleWinner && containerOpp)
                    SetX(particleWinner.get(), containerOpp->localPosition().x);
                // The banner stays off here and is only moved to the opponent's side below.
                // MarkerGoal switches it on when the winning side's second goal is marked, so the
                // result is not given away early.
                Activate(winnerBanner, false);
                ActivateOwner(tieBanner, false);
                if (winnerBanner && containerOpp) SetX(winnerBanner.get(), containerOpp->localPosition().x);
                if (labTrophies)
                    labTrophies->text("-" + std::to_string(stadium ? stadium->trophies_lose : 0));
                Activate(containerChest, false);
                Activate(containerCoins, false);
                ActivateOwner(buttonFactorCoins, false);
                homeButton("Spr_ButtonBlue", false, "GameOverHome");
                engine::AudioSystem::Post("State_Lose", gameObject());
                break;
            case Result::Tie:
                Activate(particleWinner, false);
                if (labTrophies) labTrophies->text("+0");
                Activate(winnerBanner, false);
                // A tie has no deciding goal to wait for, so its banner is on from the start and
                // the winner's parts stay off.
                ActivateOwner(tieBanner, true);
                ActivateOwner(buttonFactorCoins, false);
                homeButton("Spr_ButtonBlue", false, "GameOverHome");
                engine::AudioSystem::Post("State_Empate", gameObject());
                break;
            case Result::WinMe: {
                if (particleWinner && containerMe) SetX(particleWinner.get(), containerMe->localPosition().x);
                ActivateOwner(tieBanner, false);
                if (labTrophies) labTrophies->text("+" + std::to_string(stadium ? stadium->trophies_win : 0));
                Activate(winnerBanner, false);
                if (winnerBanner && containerMe) SetX(winnerBanner.get(), containerMe->localPosition().x);
                if (type == Opponent::ForceFriend)
                    homeButton("Spr_ButtonBlue", false, "GameOverHome");
                else
                    homeButton("Spr_ButtonYellow", true, "TutorialHome");
                step = 11;
                // With a valid slot the chest's name and texture come from its type: type 7 gives
                // the key "TiendaCaja07" and the sprite "ChestTexture_07". Without a slot or a
                // profile the slots-full text and its own texture take their place.
                if (idSlot >= 0 && idSlot <= 3 && profile) {
                    const std::string t = TwoDigits(ChestType(*profile, idSlot));
                    if (labChestName) labChestName->text(Text(("TiendaCaja" + t).c_str()));
                    if (chestTexture) chestTexture->spriteName("ChestTexture_" + t);
                } else {
                    if (labChestName) labChestName->text(Text("CajasSlotsFull"));
                    if (chestTexture) chestTexture->spriteName("ChestTexture_99");
                }
                step = 12;
                containersRewards_ = true;
                const int32_t coins = profile ? profile->show_coins : 0;
                // The gems are tested first, so a player with fewer than 3 wins sees gems even
                // when show_coins is 0. Only after that do 0 coins mean that the coin limit text
                // is shown.
                if (wins < 3) {
                    if (labCoins) labCoins->text("+" + std::to_string(profile ? profile->show_gems : 0));
                    if (iconCoins) iconCoins->spriteName("gameOver_gems_icon");
                } else if (coins < 1) {
                    if (labCoins) labCoins->text(Text("GameOverMaxCoins"));
                    if (iconCoins) iconCoins->spriteName("GameOverCoinsNone");
                } else {
                    if (labCoins) labCoins->text("+" + std::to_string(coins));
                    if (iconCoins) iconCoins->spriteName("gameOver_coins_icon");
                }
                step = 13;
                // Rolled once per win and kept, so the factor written on the button is the one
                // OnShowVideo pays.
                factorCoins_ = FactorFromRoll(CorvathUtils::RandomRange(0, 100));
                if (gameMatch && wins > 2) {
                    if (labFactorCoins) labFactorCoins->text("x" + std::to_string(factorCoins_));
                    if (buttonFactorCoins) {
                        buttonFactorCoins->spriteName("Spr_ButtonGreenSmall");
                        // The button needs at least 10 wins, the same limit under which Reveal
                        // fades it in. The two tests have to be changed together.
                        ActivateOwner(buttonFactorCoins, wins > 9);
                        if (buttonMenu) {
                            buttonFactorCoins->gameObject()->SetLocalPosition(
                                {kFactorButtonX, buttonMenu->gameObject()->localPosition().y, 0.0f});
                        }
                    }
                    if (gm && gm->adsDirector)
                        gm->adsDirector->PrepareRewardRequest(Structs::VideoType::factorCoins);
                } else {
                    // With no multiplier button beside it, the home button moves to the middle.
                    if (buttonMenu) SetX(buttonMenu->gameObject(), 0.0f);
                    ActivateOwner(buttonFactorCoins, false);
                }
                engine::AudioSystem::Post("State_Win", gameObject());
                break;
            }
        }
        step = 14;
        const int32_t goalsMe = scene && scene->playerMe ? scene->playerMe->goals : 0;
        const int32_t goalsOpp = opp ? opp->goals : 0;
        // Ball k is active when its side has more than k goals: 2 goals switch on balls 0 and 1
        // but not 2. The active state tells Reveal which goals to mark, and alpha 0 keeps the
        // balls unseen until then. Lists shorter than three and empty entries are skipped.
        for (size_t k = 0; k < 3; ++k) {
            for (int side = 0; side < 2; ++side) {
                const auto& list = side == 0 ? listBallsMe : listBallsOpp;
                if (k >= list.size() || !list[k]) continue;
                const bool on = (side == 0 ? goalsMe : goalsOpp) > static_cast<int32_t>(k);
                list[k]->gameObject()->SetActive(on);
                list[k]->alpha(0.0f);
            }
        }
        step = 15;
        // Placed last so that it overrides the switch made in the win case: with 0 coins there is
        // nothing to multiply.
        if (profile && profile->show_coins == 0) ActivateOwner(buttonFactorCoins, false);
    } catch (const std::exception& e) {
        engine::Log::Error("PanelGameover.Setup: " + std::string(e.what()) + " (step " +
                           std::to_string(step) + ")");
    }
}

// Slides both cards in sideways and starts the routine at the same time. The slide takes 0.3 s and
// Reveal begins with a wait of 0.8 s, so the cards have arrived before they move up.
void PanelGameover::Open() {
    for (const auto& card : containerPlayer) {
        if (card) engine::DOLocalMoveX(card.get(), 0.0f, 0.3f);
    }
    StartRoutine(Reveal());
}

// Marks goal k (counted from 0) of one side and sets that side's score to k + 1. The ball must
// exist and not be empty, which Reveal checks before the call; the list of bursts may be shorter.
void PanelGameover::MarkerGoal(bool mine, size_t k) {
    const auto& balls = mine ? listBallsMe : listBallsOpp;
    const auto& bursts = mine ? fxBallsMe : fxBallsOpp;
    engine::UILabel* score = mine ? labScoreMe.get() : labScoreOpp.get();
    if (score) {
        score->text(std::to_string(k + 1));
        engine::DOPunchScale(score->gameObject(), engine::Vector3(0.3f, 0.3f, 0.3f), 0.2f, 0, 1.0f);
    }
    engine::UISprite* ball = balls[k].get();
    // White with full alpha makes the ball visible again after Setup's alpha of 0.
    ball->color(engine::Color::white());
    engine::GameObject* o = ball->gameObject();
    o->SetLocalScale(engine::Vector3(0.4f, 0.4f, 0.4f));
    engine::DOScale(o, 1.0f, 0.3f);
    engine::DOPunchPosition(o, engine::Vector3(0.0f, 100.0f, 0.0f), 0.45f, 0, 1.0f);
    engine::AudioSystem::Post("Game_Final_Score", o);
    if (k < bursts.size()) Activate(bursts[k], true);
    // The second goal of a side counts as the deciding one: it lights that side, starts the win or
    // lose particles and shows the winner's banner that Setup has already placed.
    if (k == 1) {
        Activate(mine ? lightsMe : lightsOpp, true);
        Activate(mine ? particleWin : particleLose, true);
        Activate(particleWinner, true);
        if (winnerBanner) {
            winnerBanner->SetActive(true);
            engine::DOPunchScale(winnerBanner.get(), engine::Vector3(0.3f, 0.3f, 0.3f), 0.3f, 0, 1.0f);
        }
    }
}

// Plays the opening in a fixed order, giving control back at each wait. Its last step is the home
// button on every path except the one where the cups popup opens, and there the popup's callbacks
// take over.
engine::Routine PanelGameover::Reveal() {
    co_await engine::WaitForSeconds(0.8f);
    for (const auto& card : containerPlayer) {
        if (card) engine::DOLocalMoveY(card.get(), kCardsUpY, 0.8f);
    }
    for (const auto& block : playerScores) {
        if (block) engine::DOFade(block.get(), 1.0f, 0.3f).SetDelay(0.2f);
    }
    co_await engine::WaitForSeconds(0.8f);
    GameManager* gm = GameManager::Instance();
    if (!(gm && gm->tutorialMenuActive)) {
        for (const auto& crest : {crestMe, crestOpp}) {
            if (!crest) continue;
            crest->SetActive(true);
            engine::DOPunchScale(crest.get(), engine::Vector3(0.1f, 0.1f, 0.1f), 0.5f, 0, 1.0f);
        }
    }
    // Goals are marked in turn, the player's first, whatever order they fell in. A result of 2 to
    // 1 is marked as mine, theirs, mine, with 0.5 s after each, so 1.5 s in all.
    for (size_t k = 0; k < 2; ++k) {
        for (bool mine : {true, false}) {
            const auto& balls = mine ? listBallsMe : listBallsOpp;
            if (k < balls.size() && balls[k] && balls[k]->gameObject()->activeSelf()) {
                MarkerGoal(mine, k);
                co_await engine::WaitForSeconds(0.5f);
            }
        }
    }
    GameDirector* director = GameDirector::Current();
    PlayerManager* profile = Profile();
    const bool gameMatch = GameMatch();
    if (result_ == Result::WinMe && containersRewards_ && gameMatch) {
        Activate(containerChest, true);
        Activate(containerCoins, true);
        // The coins' container is already on, but its text and icon stay unseen for 0.3 s so that
        // the chest pops first and the coins follow.
        if (labCoins) labCoins->alpha(0.0f);
        if (iconCoins) iconCoins->alpha(0.0f);
        if (containerChest)
            engine::DOPunchScale(containerChest.get(), engine::Vector3(0.2f, 0.2f, 0.2f), 0.4f, 0, 1.0f);
        co_await engine::WaitForSeconds(0.3f);
        if (labCoins) labCoins->alpha(1.0f);
        if (iconCoins) iconCoins->alpha(1.0f);
        if (containerCoins)
            engine::DOPunchScale(containerCoins.get(), engine::Vector3(0.2f, 0.2f, 0.2f), 0.4f, 0, 1.0f);
        const auto type = director ? director->matchOpponentType : Opponent::Normal;
        const int32_t wins = profile ? profile->pStats_matchs_wins() : 0;
        // With 10 wins or more the multiplier button is offered first, and the home button follows
        // a second later so that the offer is seen. With fewer wins only the one second passes.
        if ((type == Opponent::Normal || type == Opponent::ForceIA) && wins >= 10) {
            co_await engine::WaitForSeconds(0.9f);
            if (buttonFactorCoins && buttonFactorCoins->gameObject()->activeSelf())
                engine::DOFade(buttonFactorCoins.get(), 1.0f, 0.4f);
            co_await engine::WaitForSeconds(1.0f);
        } else {
            co_await engine::WaitForSeconds(1.0f);
        }
        ActiveButtonMenu();
        // A win ends here, so the cups offer below is reached only by other results.
        co_return;
    }
    if (gameMatch && result_ != Result::WinMe) {
        const GameInfoManager* data = GameInfoManager::Instance();
        // Used as a chance out of 100: with 30, the rolls 1 to 30 bring the popup. Without game
        // data it is 0, and as the rolls start at 1 the popup is not offered. OfferRecoverCups
        // runs only after a fitting roll, and when it gives false the home button comes as usual.
        const int32_t popupCups = data ? data->gameplayStat.popupCups : 0;
        // The popup's close brings the home button.
        if (CorvathUtils::RandomRange(1, 101) <= popupCups && OfferRecoverCups()) co_return;
    }
    ActiveButtonMenu();
}

// Returns what the popup's hook reports. On false the caller must bring the home button itself,
// since neither callback will do it and the screen would be left without a way out.
bool PanelGameover::OfferRecoverCups() {
    const auto& show = match::ResultScreen().showRecoverCups;
    GameDirector* director = GameDirector::Current();
    if (!show || !director) {
        engine::Log::Warning("PanelGameover: the recover-cups popup is not available");
        return false;
    }
    engine::GameObject* parent = gameObject()->parent();
    // Read once and captured by value, so the amount paid back is the one the popup was given,
    // even if the director is gone by then.
    const int32_t cups = director->cupsToLose();
    engine::Ref<PanelGameover> self(this);
    return show(
        parent ? *parent : *gameObject(), cups,
        [self, cups] {
            // A second reward of the same offer (two presses while the video was on) pays nothing.
            if (!self || self->cupsRecovered_) return;
            // Set before the cups are added, so a second callback stops at the test above.
            self->cupsRecovered_ = true;
            if (PlayerManager* profile = Profile()) {
                profile->pCups(profile->pCups() + cups);
                profile->SaveUser(true, {PlayerManager::UserFields::cups});
            }
            // The match tab's player card shows the cups again.
            EventsManager::CastChangePlayerStats();
            // Leaves the match directly, so the home button is not needed after a recovery.
            self->GoHome();
        },
        [self] {
            if (self) self->ActiveButtonMenu();
        });
}

// The object is activated before the fade, which starts from the alpha of 0 that ResetScreen left.
void PanelGameover::ActiveButtonMenu() {
    if (!buttonMenu) return;
    buttonMenu->gameObject()->SetActive(true);
    engine::DOFade(buttonMenu.get(), 1.0f, 0.4f);
}

// Restores the pose from which Open and Reveal start: score blocks and buttons at alpha 0, the
// first card off to the left and the second off to the right. Goal balls, banners and texts are
// not touched here, as Setup sets them for each result.
void PanelGameover::ResetScreen() {
    for (const auto& block : playerScores) {
        if (block) block->alpha(0.0f);
    }
    if (containerPlayer[0]) containerPlayer[0]->SetLocalPosition({-kCardsOffX, kCardsY, 0.0f});
    if (containerPlayer[1]) containerPlayer[1]->SetLocalPosition({kCardsOffX, kCardsY, 0.0f});
    for (const auto& button : {buttonMenu, buttonFactorCoins}) {
        if (!button) continue;
        button->alpha(0.0f);
        button->gameObject()->SetActive(false);
    }
}

// Offers the video that multiplies the coins. The flag is not set here but when the reward
// arrives, so a video that brings no reward leaves the button usable.
void PanelGameover::OnShowVideo() {
    if (isVideoShowed_) return;
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->adsDirector) return;
    engine::Ref<PanelGameover> self(this);
    gm->adsDirector->ShowAd(Structs::VideoType::factorCoins, [self] {
        // A reward that arrives after the multiplier was used (two presses while a video was on) pays once.
        if (!self || self->isVideoShowed_) return;
        PanelGameover& s = *self;
        s.isVideoShowed_ = true;
        PlayerManager* profile = Profile();
        if (profile) {
            // The stored amount itself is multiplied, so this must run once per match: 20 coins
            // with factor 5 become 100, and the label shows "+100".
            profile->show_coins *= s.factorCoins_;
            if (s.labCoins) s.labCoins->text("+" + std::to_string(profile->show_coins));
            profile->SaveUser(true, {PlayerManager::UserFields::show_coins});
        }
        // The multiplier is used up, so its button goes and the home button takes the middle, as
        // in Setup's layout without it.
        ActivateOwner(s.buttonFactorCoins, false);
        if (s.buttonMenu) SetX(s.buttonMenu->gameObject(), 0.0f);
        Activate(s.fxCoins, true);
        engine::AudioSystem::Post("UI_CoinExplosion", s.gameObject());
    });
}

// Stops the hint hand, hides the screen and then has the director leave the match. Without a
// director the screen is still hidden, and the error goes to the log.
void PanelGameover::GoHome() {
    if (HandTutorial* hand = handTutorial.get()) hand->KillAllTween();
    Hide(false, 0.0f);
    if (GameDirector* director = GameDirector::Current()) {
        director->ExitGame();
    } else {
        engine::Log::Error("PanelGameover.GoHome: there is no match director to leave the match");
    }
}
