/*
 * Drives the versus screen from the search to the start of play. Show resets the parts, spins the
 * reel and subscribes FindOpp to the begin-match event. From there control passes through FindOpp,
 * WaitPicture, the reel's own FindOpp and Tick, the onStopped callback, Reveal, the fade and
 * EnterMatch. A cancel leaves that path: it drops the subscription and runs LeaveAfterCancel,
 * which exits the room and hides the screen. The flags leaving_ and cancelInitMatch_ hold the
 * cancel state, and Show clears both for the next search.
 */
#include "match/PanelMatchmaking.h"

#include <exception>
#include <string>

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "core/ScreenParts.h"
#include "core/ServiceHooks.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/particles/CosmeticRandom.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "leagues/StadiumIcon.h"
#include "match/GameDirector.h"
#include "match/MatchContext.h"
#include "match/NetworkDirector.h"
#include "match/PanelGame.h"
#include "match/ScriptedMatchHooks.h"
#include "menu/MenuDirector.h"
#include "menu/PanelMenu.h"
#include "protocol/RoomKeys.h"
#include "social/CrestCustomizer.h"
#include "tutorial/TutorialMenuDirector.h"
#include "ui/PanelFade.h"
#include "ui/PanelInfoText.h"
#include "ui/UIBuild.h"
#include "ui/UISpriteMOD.h"

namespace keys = protocol::roomkeys;

namespace {

// The versus screen's pictures, flags and buttons.
constexpr const char* kAtlas = "Matchmaking";

using OpponentType = Structs::MatchOpponentType;

// Without a current director the win count alone decides. Show uses the answer to swap the
// nickname for a tutorial text, hide the player's flag and block the cancel button.
bool FirstMatchOrTutorial() {
    GameDirector* director = GameDirector::Current();
    return match::ProfileWins() == 1 || (director && director->matchOpponentType == OpponentType::Tutorial);
}

// No current director counts as no practice.
bool Practice() {
    GameDirector* director = GameDirector::Current();
    return director && director->matchOpponentType == OpponentType::Practice;
}

// The key is localised first, so the log fallback carries the same text the player would have read
// on the notice panel.
void Notice(const std::string& key) {
    MenuDirector* menu = MenuDirector::Instance();
    const std::string text = CorvathUtils::GetTextFromSmartLoc(key);
    if (PanelInfoText* notice = menu ? menu->panelInfoText.get() : nullptr) {
        notice->ShowText(text);
    } else {
        engine::Log::Info("PanelMatchmaking: " + text);
    }
}

// Builds the two-digit part of localisation keys: 7 gives "07" and 12 gives "12". A negative
// number gets no padding, so -3 stays "-3".
std::string TwoDigits(int32_t n) {
    return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n);
}

// The game manager's object runs the leave after a cancel, so hiding the screen does not stop it.
engine::Routine LeaveAfterCancel() {
    // This runs after OnCancelMatchmaking has closed the room; the short pause separates the close
    // from the exit.
    co_await engine::WaitForSeconds(0.2f);
    if (NetworkDirector* network = NetworkDirector::Current()) network->ExitRoom();
    // The wait for the leave is bounded at kLeaveWait, 5 seconds, so a room service that does not
    // confirm cannot hold the player on this screen.
    const float deadline = engine::Time::realtimeSinceStartup() + PanelMatchmaking::kLeaveWait;
    while (true) {
        // The director is fetched again on each pass because it may go away between frames; its
        // absence ends the wait just as a confirmed leave does.
        NetworkDirector* network = NetworkDirector::Current();
        if (!network || network->leaveComplete) break;
        if (engine::Time::realtimeSinceStartup() > deadline) {
            // A timeout tells the player and then carries on with the same clean-up as a confirmed
            // leave.
            Notice("NetworkNoRooms");
            break;
        }
        co_await engine::NextFrame();
    }
    GameManager* gm = GameManager::Instance();
    engine::AudioSystem::Post("State_Menu", gm ? gm->gameObject() : nullptr);
    // Instance() would build a screen if there were none, so isValid() is asked first to avoid
    // creating one merely to hide it.
    if (PanelMatchmaking* screen = PanelMatchmaking::isValid() ? PanelMatchmaking::Instance() : nullptr) {
        screen->Hide(true, 0.0f);
    }
    PlayerManager* profile = match::Profile();
    TutorialMenuDirector* tutorial = TutorialMenuDirector::Current();
    // A player whose match total is 1 and whose menu tutorial waits for the next chest is moved to
    // the step of tapping play. The phase has to be set before Setup and ShowTutorialPhase run, so
    // that they work from the new step.
    if (profile && profile->pStats_total_matches() == 1 && tutorial &&
        tutorial->tutorialMenuPhase() == Structs::TutorialMenuPhase::WaitNextChest) {
        tutorial->tutorialMenuPhase(Structs::TutorialMenuPhase::TapPlayMatch);
        tutorial->Setup();
        tutorial->ShowTutorialPhase();
    }
}

}  // namespace

// ---- the reel ----

void ImageBlurMatchmaking::OnEnable() {
    EventsManager::OnUpdate.Add(this, &ImageBlurMatchmaking::Tick);
}

void ImageBlurMatchmaking::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &ImageBlurMatchmaking::Tick);
}

// Needs two pictures to place them one heightImage apart: the first at 200, the second at 0 in the
// window. The first therefore wraps below as soon as the reel moves. Speed starts at 0 and is
// tweened to speedTop, and idImageStop_ goes back to -1 so a reel that stopped in an earlier
// search can pick a new stopping picture.
void ImageBlurMatchmaking::Setup() {
    if (listImages.size() >= 2) {
        if (listImages[0])
            listImages[0]->gameObject()->SetLocalPosition(engine::Vector3(0.0f, float(heightImage), 0.0f));
        if (listImages[1]) listImages[1]->gameObject()->SetLocalPosition(engine::Vector3());
    }
    phase = PhaseMatchmaking::Fast;
    currentList_ = &listImageFBBlurTop;
    currentSpeed_ = 0.0f;
    TweenSpeed(speedTop);
    idImageStop_ = -1;
    currentIdImage_ = -1;
}

// The running tween is killed first, otherwise two tweens would write currentSpeed_ at once. The
// new one starts from the speed reached so far, so a change from 60 to 30 has no jump. The lambdas
// hold a Ref and check it because the tween may outlive the component.
void ImageBlurMatchmaking::TweenSpeed(float to) {
    speedTween_.Kill();
    engine::Ref<ImageBlurMatchmaking> self(this);
    speedTween_ = engine::Tweens::To<float>([self] { return self ? self->currentSpeed_ : 0.0f; },
                                            [self](float v) {
                                                if (self) self->currentSpeed_ = v;
                                            },
                                            to, timeChangeSpeed);
}

int32_t ImageBlurMatchmaking::NextImage(int32_t n) {
    // With fewer than two entries the loop below could not find a different index and would spin
    // forever.
    if (n < 2) return 0;
    int32_t next = currentIdImage_;
    // Draws again until the index differs from the last one: with n = 3 and a previous index of 1,
    // the result is 0 or 2. The last index is shared by the three blur lists, so a change of list
    // does not repeat it either.
    while (next == currentIdImage_) {
        next = static_cast<int32_t>(engine::CosmeticRandom::Shared().NextUInt() % static_cast<uint32_t>(n));
    }
    currentIdImage_ = next;
    return next;
}

// Names the shipped sprite used when no downloaded picture came. It is separate from
// match::OpponentPicture(), which gives the downloaded one.
std::string ImageBlurMatchmaking::OpponentPicture() const {
    GameManager* gm = GameManager::Instance();
    if ((gm && gm->tutorialMenuActive) || Practice()) return "Coach";
    return imageNoFB;
}

void ImageBlurMatchmaking::Tick() {
    // Phase None is the resting state, both before Setup and after the stop. Fast and Slow are
    // handled alike here; Stop is the phase that changes what a wrap does.
    if (phase == PhaseMatchmaking::None || listImages.size() < 2) return;
    for (size_t i = 0; i < 2; ++i) {
        engine::UISprite* image = listImages[i].get();
        if (!image) continue;
        engine::GameObject* o = image->gameObject();
        const float before = o->localPosition().y;
        // The speed is a distance per tick and is not scaled by the frame time.
        o->SetLocalPosition(engine::Vector3(0.0f, before + currentSpeed_, 0.0f));
        // The stop needs the picture that was given the opponent's image, and it must cross the
        // centre from below in this tick. At speed 12, a picture at -5 moves to 7, passes the test
        // and is snapped to 0.
        if (phase == PhaseMatchmaking::Stop && idImageStop_ == static_cast<int32_t>(i) && before < 0.0f &&
            o->localPosition().y > 0.0f) {
            phase = PhaseMatchmaking::None;
            o->SetLocalPosition(engine::Vector3());
            // The other picture is parked one height below. At -200, with a height of 140, it lies
            // outside the 150-high clip window.
            if (engine::UISprite* other = listImages[1 - i].get()) {
                other->gameObject()->SetLocalPosition(engine::Vector3(0.0f, -float(heightImage), 0.0f));
            }
            // The phase is already None and both pictures are in place when the callback runs. The
            // return then keeps the loop from moving the second picture off its parked position.
            if (onStopped) onStopped();
            return;
        }
        // Subtracting two heights instead of setting a fixed position keeps the overshoot, so the
        // pictures stay 200 apart: 215 becomes -185.
        if (o->localPosition().y > float(heightImage)) {
            o->SetLocalPosition(
                engine::Vector3(0.0f, o->localPosition().y - 2.0f * float(heightImage), 0.0f));
            // The first picture to wrap after the phase turns to Stop takes the opponent's image
            // while it is out of the window. It then has to rise to the centre before the test
            // above ends the reel.
            if (phase == PhaseMatchmaking::Stop && idImageStop_ < 0) {
                idImageStop_ = static_cast<int32_t>(i);
                // The opponent's social-network picture when it came, else the shipped one.
                auto picture = match::OpponentPicture();
                // The name is logged before the picture is moved into ShowPicture below.
                if (picture)
                    engine::Log::Info("PanelMatchmaking: the reel stops on '" + picture->name() + "'");
                match::ShowPicture(image, std::move(picture), OpponentPicture());
            } else if (currentList_ && !currentList_->empty()) {
                image->spriteName(
                    (*currentList_)[static_cast<size_t>(NextImage(int32_t(currentList_->size())))]);
            }
        }
    }
}

// Slows the reel in two steps of timeChangeSpeed each, changing the blur list with the speed. The
// list applies to a picture at its next wrap, so the one in view keeps its sprite. After about a
// second the phase becomes Stop and Tick finishes the job, so the end of this routine is not yet
// the end of the reel; onStopped marks that.
engine::Routine ImageBlurMatchmaking::FindOpp() {
    currentList_ = &listImageFBBlurMid;
    TweenSpeed(speedMid);
    co_await engine::WaitForSeconds(timeChangeSpeed);
    phase = PhaseMatchmaking::Slow;
    co_await engine::NextFrame();
    currentList_ = &listImageFBBlurFind;
    TweenSpeed(speedFind);
    co_await engine::WaitForSeconds(timeChangeSpeed);
    phase = PhaseMatchmaking::Stop;
}

// ---- the screen ----

PanelMatchmaking* PanelMatchmaking::Instance() {
    // Awake, not this method, records the instance. A null parent is allowed: Create then makes a
    // UI root.
    if (instance_) return instance_;
    engine::GameObject* parent = nullptr;
    if (MenuDirector* menu = MenuDirector::Instance()) parent = menu->cameraUI.get();
    return Create(parent);
}

void PanelMatchmaking::Awake() {
    // The first screen stays the shared one; a later copy does not replace it.
    if (!instance_) instance_ = this;
}

void PanelMatchmaking::OnDestroy() {
    // The begin-match subscription is made in Show and outlives OnDisable, so it has to be dropped
    // here or the event would call a destroyed screen. A second copy must not clear the pointer to
    // the shared screen, hence the comparison.
    EventsManager::OnCancelInitMatch.Remove(this, &PanelMatchmaking::CancelInitMatch);
    EventsManager::OnBeginMatch.Remove(this, &PanelMatchmaking::FindOpp);
    if (instance_ == this) instance_ = nullptr;
}

void PanelMatchmaking::OnEnable() {
    // The called-off event is heard while the screen is enabled, and OnDisable ends it.
    EventsManager::OnCancelInitMatch.Add(this, &PanelMatchmaking::CancelInitMatch);
}

void PanelMatchmaking::OnDisable() {
    EventsManager::OnCancelInitMatch.Remove(this, &PanelMatchmaking::CancelInitMatch);
}

bool PanelMatchmaking::cancelEnabled() const {
    return buttonCancelCollider && buttonCancelCollider->enabled();
}

// Puts back everything an earlier search changed, since the same screen object is reused: the
// faded search widgets, the opponent's name, flag and crest, the cancel button and both cancel
// flags.
void PanelMatchmaking::Show(float delay) {
    PanelTransitions::Show(delay);
    cancelInitMatch_ = false;
    leaving_ = false;
    engine::AudioSystem::Post("State_Vs", gameObject());
    if (labSearching) labSearching->alpha(1.0f);
    if (ballSearching) ballSearching->alpha(1.0f);
    if (labNickP2) labNickP2->text(kUnknownOpponent);
    PlayerManager* profile = match::Profile();
    if (stadiumIcon && profile) stadiumIcon->ChangeStadium(profile->pStadium(), profile->pDivision());
    // Without a profile the league passed is -1. The opponent's frame starts at league 0 and gets
    // its real value in Reveal.
    CorvathUtils::SetupProfile(profile ? profile->current_league : -1, backProfilePlayer.get(),
                               overProfilePlayer.get(), kFrameScale, kFrameOffset);
    CorvathUtils::SetupProfile(0, backProfileOpp.get(), overProfileOpp.get(), kFrameScale, kFrameOffset);
    if (crestCustomMe) {
        match::SetupCrest(crestCustomMe.get(), profile ? match::OwnCrest(*profile) : match::CrestIds{});
        GameManager* gm = GameManager::Instance();
        crestCustomMe->gameObject()->SetActive(!(gm && gm->tutorialMenuActive));
    }
    if (const auto& dropOpponentPicture = core::Services().askOpponentPicture) dropOpponentPicture("");
    match::ShowPicture(imageFBMe.get(), match::OwnPicture(), "ImageNoFB");
    if (imageFBOpp) imageFBOpp->Setup();
    // Removing before adding leaves a single subscription even if Show is called again before a
    // match has begun.
    EventsManager::OnBeginMatch.Remove(this, &PanelMatchmaking::FindOpp);
    EventsManager::OnBeginMatch.Add(this, &PanelMatchmaking::FindOpp);
    subscribedFind_ = true;
    if (FirstMatchOrTutorial()) {
        if (labNickP1) labNickP1->text(CorvathUtils::GetTextFromSmartLoc("TutorialJugador"));
        if (flagP1) flagP1->gameObject()->SetActive(false);
        DisableButtonCancel();
    } else {
        if (labNickP1) labNickP1->text(profile ? profile->nickname : std::string());
        if (flagP1) {
            flagP1->gameObject()->SetActive(true);
            flagP1->spriteName("flag (" + std::to_string(profile ? profile->idflag : 0) + ")");
        }
        if (buttonCancelCollider) buttonCancelCollider->SetEnabled(true);
        if (buttonCancel) buttonCancel->spriteName("Spr_Button_Red");
    }
    if (flagP2) {
        flagP2->gameObject()->SetActive(false);
        flagP2->spriteName("flag (0)");
    }
    if (geoImageOpp) geoImageOpp->SetLocalRotation(0.0f);
    if (crestCustomOpp) crestCustomOpp->gameObject()->SetActive(false);
    if (containerTip) {
        // The tip is hidden while tutorial_menu is 1; a missing profile still gets one.
        const bool hideTip = profile && profile->tutorial_menu == 1;
        containerTip->SetActive(!hideTip);
        if (!hideTip) SetTip();
    }
}

void PanelMatchmaking::Hide(bool obligue, float delay) {
    PanelTransitions::Hide(obligue, delay);
}

void PanelMatchmaking::SetTip() {
    const GameInfoManager* data = match::GameData();
    const int32_t n = data ? static_cast<int32_t>(data->listCards.size()) : 0;
    // The modulo below divides by n - 2, so fewer than three cards must leave here; with exactly
    // two it would be a division by zero.
    if (n < 3) return;
    // The tip only passes the wait, so it draws from the cosmetic stream.
    const auto id =
        static_cast<int32_t>(1 + engine::CosmeticRandom::Shared().NextUInt() % static_cast<uint32_t>(n - 2));
    // Ids run from 1 to n - 2: with 30 cards the draw gives 1 to 28. The id is stored even when
    // the list holds no card with it, in which case the texts keep what they showed.
    idCardTip = id;
    const GameInfoManager::CardStats* card = nullptr;
    for (const auto& c : data->listCards) {
        // The loop does not stop at a match, so the later of two entries with the same id wins.
        if (c.idCard == id) card = &c;
    }
    if (!card) return;
    // For type 7 a character reads "Character07Skill1Description" and "Character07Name", a spell
    // "Spell07Skill1" and "Spell07Name".
    const std::string digits = TwoDigits(card->idType);
    const bool character = card->cardType == Structs::CardType::Character;
    if (labTip) {
        labTip->text(CorvathUtils::GetTextFromSmartLoc(character ? "Character" + digits + "Skill1Description"
                                                                 : "Spell" + digits + "Skill1"));
    }
    if (labNameCardTip) {
        labNameCardTip->text(
            CorvathUtils::GetTextFromSmartLoc((character ? "Character" : "Spell") + digits + "Name"));
    }
    twTip_.Kill();
    if (containerTip) {
        // A punch killed halfway may leave the container enlarged, so the scale is reset before
        // the new one starts from it.
        containerTip->SetLocalScale(engine::Vector3::one());
        twTip_ = engine::DOPunchScale(containerTip.get(), engine::Vector3(0.2f, 0.2f, 0.2f), 0.4f, 5, 1.0f);
    }
}

// The collider is what blocks the press and what cancelEnabled reports; the grey sprite is just
// its visible sign.
void PanelMatchmaking::DisableButtonCancel() {
    if (buttonCancelCollider) buttonCancelCollider->SetEnabled(false);
    if (buttonCancel) buttonCancel->spriteName("Spr_ButtonGreySmall");
}

void PanelMatchmaking::OnCancelMatchmaking() {
    DisableButtonCancel();
    // One leave per search, however many cancels arrive.
    if (leaving_) return;
    // Set before anything else is touched, so a second cancel returns above without closing the
    // room or starting another leave routine.
    leaving_ = true;
    NetworkDirector* network = NetworkDirector::Current();
    if (network) network->CloseRoom();
    if (GameDirector* director = GameDirector::Current()) director->gameState = Structs::GameState::NoGame;
    // A begin-match event that arrives after the cancel must not start the reveal.
    EventsManager::OnBeginMatch.Remove(this, &PanelMatchmaking::FindOpp);
    subscribedFind_ = false;
    GameManager* gm = GameManager::Instance();
    if (gm) {
        gm->StartRoutine(LeaveAfterCancel());
    } else {
        StartRoutine(LeaveAfterCancel());
    }
}

// The event can come after the match has begun, when the reel or the reveal is already running and
// dropping the subscription has no effect on them. The flag is for that case: Reveal reads it
// before it goes on to the match.
void PanelMatchmaking::CancelInitMatch() {
    OnCancelMatchmaking();
    cancelInitMatch_ = true;
}

// Unsubscribes itself first, so one search starts one reveal. From here on the button is off,
// though CancelInitMatch can still call the match off.
void PanelMatchmaking::FindOpp() {
    EventsManager::OnBeginMatch.Remove(this, &PanelMatchmaking::FindOpp);
    subscribedFind_ = false;
    DisableButtonCancel();
    StartRoutine(WaitPicture());
}

engine::Routine PanelMatchmaking::WaitPicture() {
    NetworkDirector* network = NetworkDirector::Current();
    // Player values are stored under a key built from the opponent's player ID. Without a network
    // director or a published id the string is empty and the reel slows down at once.
    const std::string fb = network
                               ? network->GetPlayerValue(keys::SideKey(network->oppPlayerID, keys::kFacebook))
                               : std::string();
    if (!fb.empty()) {
        // The reel keeps spinning until the opponent's picture is there, for 4 s at most.
        if (const auto& askPicture = core::Services().askOpponentPicture) askPicture(fb);
        const float start = engine::Time::time();
        co_await engine::NextFrame();
        while (!match::OpponentPicture() && engine::Time::time() - start <= kPictureWait)
            co_await engine::NextFrame();
    }
    if (imageFBOpp) {
        engine::Ref<PanelMatchmaking> self(this);
        // The callback must be in place before the reel's routine starts, as it is the link from
        // the reel to Reveal. The Ref covers a screen destroyed while the reel is still turning.
        imageFBOpp->onStopped = [self] {
            if (self) self->StartRoutine(self->Reveal());
        };
        imageFBOpp->StartRoutine(imageFBOpp->FindOpp());
    } else {
        // Without a reel nothing would call back, so the reveal is started directly.
        StartRoutine(Reveal());
    }
    // The fades start alongside the slowing reel, not after it.
    if (labSearching) engine::DOFade(labSearching.get(), 0.0f, 0.5f);
    if (ballSearching) engine::DOFade(ballSearching.get(), 0.0f, 0.5f);
}

engine::Routine PanelMatchmaking::Reveal() {
    // An exception while filling in the opponent is logged and swallowed, so the routine still
    // reaches the wait and the match instead of leaving the player on this screen.
    try {
        NetworkDirector* network = NetworkDirector::Current();
        const int opp = network ? network->oppPlayerID : 2;
        if (labNickP2) {
            labNickP2->text(
                match::ProfileWins() == 1 || Practice()
                    ? CorvathUtils::GetTextFromSmartLoc("TutorialEntrenador")
                    : (network ? network->GetPlayerValue(keys::SideKey(opp, keys::kName)) : std::string()));
        }
        if (flagP2) {
            flagP2->gameObject()->SetActive(true);
            // A room without the opponent's flag (the bot's) shows flag 0.
            std::string id =
                network ? network->GetPlayerValue(keys::SideKey(opp, keys::kFlag)) : std::string();
            if (id.empty()) id = "0";
            flagP2->spriteName("flag (" + id + ")");
        }
        if (crestCustomOpp && network) {
            auto number = [&](const char* key, int32_t fallback) {
                return match::PublishedNumber(network->GetPlayerValue(keys::SideKey(opp, key)), fallback);
            };
            match::SetupCrest(crestCustomOpp.get(),
                              {number(keys::kIdClub, -1), number(keys::kIdShape, 0),
                               number(keys::kIdColorShape, 0), number(keys::kIdPattern, 0),
                               number(keys::kIdColorPattern, 0), number(keys::kIdForeground, 0)});
            GameManager* gm = GameManager::Instance();
            crestCustomOpp->gameObject()->SetActive(!(gm && gm->tutorialMenuActive));
        }
        // A missing director gives league -1, the same value that Show passes for a missing
        // profile.
        CorvathUtils::SetupProfile(
            network ? match::PublishedNumber(network->GetPlayerValue(keys::SideKey(opp, keys::kLeague)), -1)
                    : -1,
            backProfileOpp.get(), overProfileOpp.get(), kFrameScale, kFrameOffset);
        if (containerPlayerOpp)
            engine::DOPunchScale(containerPlayerOpp.get(), engine::Vector3(0.2f, 0.2f, 0.2f), 0.5f, 8);
        if (fxFoundOpp) fxFoundOpp->Play();
        engine::AudioSystem::Post("UI_Vs_Player", gameObject());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("PanelMatchmaking.Reveal: ") + e.what());
    }
    co_await engine::WaitForSeconds(kRevealTime);
    // The flag is read after the wait, so a call-off during the 3 seconds of the reveal still
    // counts. CancelInitMatch has already started the leave, so leaving_ stops the call below from
    // starting a second; this branch adds the notice and keeps the match from being entered.
    if (cancelInitMatch_) {
        Notice("GameOverDisconnected");
        OnCancelMatchmaking();
        co_return;
    }
    MenuDirector* menu = MenuDirector::Instance();
    PanelFade* fade = menu ? menu->panelFade.get() : nullptr;
    // Without a fade panel there is no callback to wait for, so the match is entered directly.
    if (!fade) {
        EnterMatch();
        co_return;
    }
    engine::Ref<PanelMatchmaking> self(this);
    fade->DoFade(kFadeTime, [self] {
        if (self) self->EnterMatch();
    });
}

// Runs after the fade or straight from Reveal. It returns early for a finished match or a scripted
// one that started; otherwise it falls through to the ordinary start.
void PanelMatchmaking::EnterMatch() {
    GameDirector* director = GameDirector::Current();
    if (director && director->gameState == Structs::GameState::FinishGame) {
        // The match was played out while this screen was up (a device too slow for the room): its result
        // is already shown, so no preparation follows.
        Hide(true, 0.0f);
        return;
    }
    MenuDirector* menu = MenuDirector::Instance();
    if (menu && menu->panelMenu) menu->panelMenu->Hide(true, 0.0f);
    Hide(true, 0.0f);
    PanelGame* hud = PanelGame::Instance();
    if (hud) hud->Show(0.0f);
    PlayerManager* profile = match::Profile();
    match::ScriptedMatchHooks& scripted = match::ScriptedMatch();
    // Practice is a bot match whatever the player's matches.
    const bool practice = director && director->matchOpponentType == Structs::MatchOpponentType::Practice;
    if (profile && profile->pStats_total_matches() == 1 && !practice && scripted.startMatch) {
        // The first match is the scripted one: the match director and the match screen stop listening to
        // the hub and the scripted match drives them.
        if (director) director->ListenToHub(false);
        if (hud) hud->ListenToHub(false);
        // When the scripted start returns false, the code below turns the hub listening back on
        // for both the match screen and the director, undoing the two calls above.
        if (scripted.startMatch()) return;
        engine::Log::Error(
            "PanelMatchmaking: the scripted first match did not start; an ordinary match runs");
    }
    if (hud) {
        hud->SetEnabled(true);
        hud->ListenToHub(true);
    }
    // Reached for ordinary matches and also after a failed scripted start.
    if (scripted.disableTutorial) scripted.disableTutorial();
    if (director) {
        director->SetEnabled(true);
        // Enabled and listening before StartMatch, so hub events raised during the start find the
        // director subscribed.
        director->ListenToHub(true);
        director->StartMatch();
    }
}

// Builds the whole hierarchy in code and returns it inactive; texts and pictures set here are
// placeholders until Show fills them in.
PanelMatchmaking* PanelMatchmaking::Create(engine::GameObject* parent) {
    if (!parent) {
        // A scene without the menu's UI camera: the screen brings a UI root of its own.
        parent = engine::GameObject::Create("UI Root (matchmaking)");
        parent->AddComponent<engine::UIRoot>()->manualHeight = 1280;
        parent->AddComponent<engine::UIPanel>();
    }
    engine::GameObject* root = engine::GameObject::Create("PanelMatchmaking", parent);
    auto* screen = root->AddComponent<PanelMatchmaking>();
    screen->panel = root->AddComponent<engine::UIPanel>();
    screen->panel->depth(30);
    ScreenParts::Sprite(root, "Background", "Common", "Pitch", 720, 1280, engine::Vector3(), 0);
    auto label = [](engine::GameObject* under, const char* name, engine::Vector3 pos) {
        return ScreenParts::Label(under, name, 600, 60, pos, 40, 3);
    };
    auto sprite = [](engine::GameObject* under, const char* name, const char* picture, int w, int h,
                     engine::Vector3 pos) {
        return ScreenParts::Sprite(under, name, kAtlas, picture, w, h, pos, 2);
    };
    auto picture = [&sprite](engine::GameObject* under, const char* name, engine::Vector3 pos) {
        return sprite(under, name, "ImageNoFB", 140, 140, pos);
    };
    auto flag = [&sprite](engine::GameObject* under, const char* name, engine::Vector3 pos) {
        return sprite(under, name, "flag (0)", 90, 60, pos);
    };
    screen->labNickP1 = label(root, "LabNickP1", engine::Vector3(0.0f, -260.0f, 0.0f));
    screen->flagP1 = flag(root, "FlagP1", engine::Vector3(-240.0f, -260.0f, 0.0f));
    screen->imageFBMe = picture(root, "ImageFBMe", engine::Vector3(0.0f, -380.0f, 0.0f));
    // League frames behind a picture (the front one rings it), and a crest beside it.
    auto frames = [&](engine::GameObject* under, engine::Vector3 at, engine::Ref<engine::UISprite>& back,
                      engine::Ref<engine::UISprite>& over) {
        back = ScreenParts::Sprite(under, "BackProfile", kFrameAtlas, "", 300, 300, at, 1);
        over = ScreenParts::Sprite(under, "OverProfile", kFrameAtlas, "LeagueProfile00", 170, 170, at, 1);
    };
    auto crest = [](engine::GameObject* under, engine::Vector3 at) {
        engine::GameObject* o = engine::GameObject::Create("Crest", under);
        o->SetLocalPosition(at);
        auto* c = o->AddComponent<CrestCustomizer>();
        c->back =
            ui_build::Sprite(o, "Back", engine::UIResources::GetAtlas(kCrestAtlas), "CrestSample", 56, 64, 3);
        return c;
    };
    frames(root, engine::Vector3(0.0f, -380.0f, 0.0f), screen->backProfilePlayer, screen->overProfilePlayer);
    screen->crestCustomMe = crest(root, engine::Vector3(240.0f, -260.0f, 0.0f));
    // The opponent's parts share this container, so the punch in Reveal scales them together and
    // their positions are relative to it.
    engine::GameObject* opp = engine::GameObject::Create("ContainerPlayerOpp", root);
    opp->SetLocalPosition(engine::Vector3(0.0f, 300.0f, 0.0f));
    screen->containerPlayerOpp = opp;
    screen->labNickP2 = label(opp, "LabNickP2", engine::Vector3(0.0f, -100.0f, 0.0f));
    screen->flagP2 = flag(opp, "FlagP2", engine::Vector3(-240.0f, -100.0f, 0.0f));
    frames(opp, engine::Vector3(0.0f, 70.0f, 0.0f), screen->backProfileOpp, screen->overProfileOpp);
    screen->crestCustomOpp = crest(opp, engine::Vector3(240.0f, -100.0f, 0.0f));
    screen->crestCustomOpp->gameObject()->SetActive(false);
    screen->fxFoundOpp =
        match::ScreenBurst(opp, "FxFoundOpp", 30, 260.0f, 18.0f, engine::Color(1.0f, 0.82f, 0.23f, 1.0f));
    engine::GameObject* reelHolder = engine::GameObject::Create("GeoImageOpp", opp);
    // The same offset as the opponent's league frames, which puts the reel inside them.
    reelHolder->SetLocalPosition(engine::Vector3(0.0f, 70.0f, 0.0f));
    screen->geoImageOpp = reelHolder;
    // The reel shows through a window of one picture.
    auto* window = reelHolder->AddComponent<engine::UIPanel>();
    // One above the screen's own panel depth of 30, so the reel draws over the screen's other
    // parts.
    window->depth(31);
    window->clipping(engine::UIPanel::Clipping::SoftClip);
    window->baseClipRegion({0.0f, 0.0f, 150.0f, 150.0f});
    auto* reel = reelHolder->AddComponent<ImageBlurMatchmaking>();
    // Setup and Tick address the pictures by index 0 and 1, so both must be added. They start at
    // the same spot and Setup spreads them apart.
    reel->listImages.emplace_back(picture(reelHolder, "Image0", engine::Vector3()));
    reel->listImages.emplace_back(picture(reelHolder, "Image1", engine::Vector3()));
    screen->imageFBOpp = reel;
    screen->stadiumIcon = StadiumIcon::Create(root, 130, 3);
    screen->stadiumIcon->gameObject()->SetLocalPosition(engine::Vector3(-240.0f, 10.0f, 0.0f));
    screen->labSearching = label(root, "LabSearching", engine::Vector3(0.0f, 0.0f, 0.0f));
    // The field is a plain widget because it is only faded like the ball. The cast holds because
    // label() created the object just above.
    static_cast<engine::UILabel*>(screen->labSearching.get())->text("...");
    screen->ballSearching =
        sprite(root, "BallSearching", "Searching", 48, 48, engine::Vector3(120.0f, 0.0f, 0.0f));
    engine::GameObject* tip = engine::GameObject::Create("ContainerTip", root);
    tip->SetLocalPosition(engine::Vector3(0.0f, -500.0f, 0.0f));
    screen->containerTip = tip;
    screen->labNameCardTip = label(tip, "LabNameCardTip", engine::Vector3(0.0f, 40.0f, 0.0f));
    screen->labTip = label(tip, "LabTip", engine::Vector3(0.0f, -20.0f, 0.0f));
    engine::UISprite* cancel =
        ScreenParts::Sprite(root, "ButtonCancel", kAtlas, "Spr_Button_Red", 220, 90,
                            engine::Vector3(0.0f, -590.0f, 0.0f), 2, engine::UIBasicSprite::Type::Sliced);
    ScreenParts::Label(cancel->gameObject(), "LabCancel", 200, 60, engine::Vector3(), 36, 3)
        ->text(CorvathUtils::GetTextFromSmartLoc("ButtonCancel"));
    screen->buttonCancel = cancel;
    screen->buttonCancelCollider = cancel->gameObject()->AddComponent<engine::UIBoxCollider>();
    auto* button = cancel->gameObject()->AddComponent<engine::UIButton>();
    // The button calls the same method as a called-off set-up, but it does not set
    // cancelInitMatch_.
    button->onClick.Add(screen, &PanelMatchmaking::OnCancelMatchmaking);
    root->SetActive(false);
    return screen;
}
