/*
 * Plays the tutorial by itself: it waits until a hint has been on screen long enough to read, then
 * sends the pointer events a finger would. Install attaches the component to the game manager's
 * object when a fitting scene loads, and Update then serves the drill, the scripted match or the
 * menu walkthrough, whichever is running. Each action is a routine, and the shared busy_ flag
 * keeps a second one from starting until the first has finished and cleared it. The seed decides
 * which shots are missed on purpose, so a run can be repeated. The engine is told to quit once the
 * walkthrough has been seen and is over.
 */
#include "tutorial/TutorialAutoplay.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/GameManager.h"
#include "core/SplashDirector.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "rewards/PanelOpenChest.h"
#include "social/PanelNick.h"
#include "tutorial/DialogTutorial.h"
#include "tutorial/HandTutorial.h"
#include "tutorial/PanelGameTutorial.h"
#include "tutorial/PanelMenuTutorial.h"
#include "tutorial/TutorialGameDirector.h"
#include "tutorial/TutorialMatchDirector.h"
#include "tutorial/TutorialMenuDirector.h"
#include "tutorial/TutorialScene.h"

namespace {

// Carries the seed from Install to the scene callback, which captures nothing.
uint32_t& PendingSeed() {
    static uint32_t seed = 0;
    return seed;
}

// Every event goes to the UI and to the gesture recogniser, because a press on a widget and a
// flick on the pitch are read by different systems. Down, Move and Up must all use pointer 0, or
// the recogniser would not see them as one finger.
void Down(engine::Vector2 p) {
    const double now = engine::Time::realtimeSinceStartup();
    if (engine::UISystem* ui = engine::UISystem::Get()) ui->PointerDown(p);
    engine::GestureRecognizer::Get().PointerDown(0, p, now);
}

void Move(engine::Vector2 p) {
    const double now = engine::Time::realtimeSinceStartup();
    if (engine::UISystem* ui = engine::UISystem::Get()) ui->PointerMove(p);
    engine::GestureRecognizer::Get().PointerMove(0, p, now);
}

void Up(engine::Vector2 p) {
    const double now = engine::Time::realtimeSinceStartup();
    if (engine::UISystem* ui = engine::UISystem::Get()) ui->PointerUp(p);
    engine::GestureRecognizer::Get().PointerUp(0, p, now);
}

}  // namespace

// Has to be called before the scene it should act on is loaded, since only the load event attaches
// the component. The static's address serves as the owner key of the subscription.
void TutorialAutoplay::Install(uint32_t seed) {
    PendingSeed() = seed;
    static int owner = 0;
    engine::SceneManager::sceneLoaded().Add(
        &owner, "TutorialAutoplay", [](engine::Scene* scene, engine::LoadSceneMode) {
            GameManager* gm = GameManager::Instance();
            if (!scene || !gm) return;
            if (scene->name() != TutorialScene::kSceneName && scene->name() != SplashDirector::kMenuScene)
                return;
            // Both the drill's scene and the menu's pass the test above, so without this check the
            // second load would add a second driver.
            if (gm->gameObject()->GetComponent<TutorialAutoplay>()) return;
            // The seed is assigned after AddComponent returns, so the constructor cannot use it;
            // that is why Start works out the misses.
            gm->gameObject()->AddComponent<TutorialAutoplay>()->seed = PendingSeed();
        });
}

TutorialAutoplay::TutorialAutoplay() {
    EnableTicks(engine::kTickUpdate);
}

void TutorialAutoplay::Start() {
    // An odd seed misses the first flick once.
    missPending_ = (seed % 2) == 1;
    // The scripted match: an odd seed misses each shot once, a seed of 2 modulo 4 only the second.
    missMatch_[0] = (seed % 2) == 1;
    missMatch_[1] = (seed % 2) == 1 || (seed % 4) == 2;
    engine::Log::Info("TutorialAutoplay: seed " + std::to_string(seed) +
                      (missPending_ ? ", one miss" : ", no miss"));
}

// UI coordinates have their origin at the screen's centre, pixels at the bottom left. With an
// adjustment of 1.5 on a 1080 x 1920 screen, (150, -750) becomes (100 + 540, -500 + 960) = (640,
// 460).
engine::Vector2 TutorialAutoplay::ToScreen(const TutorialGameDirector& director, engine::Vector3 ui) {
    engine::Engine* e = engine::Engine::Current();
    const float w = e ? static_cast<float>(e->screenWidth()) : 0.0f;
    const float h = e ? static_cast<float>(e->screenHeight()) : 0.0f;
    const float a = director.rootTutorial ? director.rootTutorial->pixelSizeAdjustment() : 1.0f;
    return {ui.x / a + w / 2.0f, ui.y / a + h / 2.0f};
}

// The drill's director takes precedence. Without it a scripted match is tried first, and a hint
// handled there ends the frame; after that comes the menu walkthrough.
void TutorialAutoplay::Update() {
    TutorialGameDirector* director = TutorialGameDirector::Current();
    if (TutorialMatchDirector* match = TutorialMatchDirector::Current(); match && !director) {
        if (!busy_ && MatchHint(match)) return;
    }
    if (!director) {
        // Reported once, and only when the drill has been seen, the menu scene is loaded and the
        // drill's scene is gone.
        if (sawDrill_ && !reported_ && engine::SceneManager::GetSceneByName(SplashDirector::kMenuScene) &&
            !engine::SceneManager::GetSceneByName(SplashDirector::kTutorialScene)) {
            reported_ = true;
            engine::Log::Info("TutorialAutoplay: the drill is over and the menu is up");
        }
        Walkthrough();
        return;
    }
    sawDrill_ = true;
    if (busy_) return;
    PanelGameTutorial* screen = director->panelGameTutorial.get();
    DialogTutorial* dialog = screen ? screen->dialogTutorial.get() : nullptr;
    HandTutorial* hand = screen ? screen->handTutorial.get() : nullptr;
    const bool hint = (dialog && dialog->isShown()) || (hand && (hand->isDragging() || hand->isSliding()));
    if (!hint) {
        // A negative time means that no hint is being timed. A hint that vanishes early resets the
        // clock, so the next one gets its full reading time.
        hintSeen_ = -1.0f;
        return;
    }
    const float now = engine::Time::time();
    if (hintSeen_ < 0.0f) hintSeen_ = now;
    if (now - hintSeen_ < kReadSeconds) return;
    hintSeen_ = -1.0f;
    // Set before the routine starts, so that the next Update does not start another.
    busy_ = true;
    StartRoutine(Act(director));
}

engine::Routine TutorialAutoplay::Act(TutorialGameDirector* director) {
    engine::Ref<TutorialGameDirector> ref(director);
    PanelGameTutorial* screen = director->panelGameTutorial.get();
    DialogTutorial* dialog = screen ? screen->dialogTutorial.get() : nullptr;
    HandTutorial* hand = screen ? screen->handTutorial.get() : nullptr;
    // The hand's drag points are places of the hand itself; adding this offset gives the point its
    // fingertip touches.
    const engine::Vector3 tip(TutorialScene::kFingertipX, TutorialScene::kFingertipY, 0.0f);
    if (dialog && dialog->isShown()) {
        const engine::Vector2 p = ToScreen(*director, {0.0f, 0.0f, 0.0f});
        engine::Log::Info("TutorialAutoplay: taps the coach dialog");
        Down(p);
        co_await engine::NextFrame();
        Up(p);
    } else if (hand && (hand->isDragging() || hand->isSliding())) {
        const bool slide = hand->isSliding();
        engine::Vector3 to = hand->dragTo() + tip;
        // The same drag hint means a shot at goal while the director allows one, and otherwise
        // moving the card.
        const bool flick = !slide && director->canShot;
        bool wide = false;
        if (flick && missPending_) {
            // Used up by the first flick, so later ones are aimed properly.
            missPending_ = false;
            wide = true;
            to.x += kMissOffset;
            engine::Log::Info("TutorialAutoplay: flicks wide on purpose");
        }
        engine::Log::Info(std::string("TutorialAutoplay: ") + (slide   ? "slides"
                                                               : flick ? "flicks"
                                                                       : "drags the card"));
        const engine::Vector2 from = ToScreen(*director, hand->dragFrom() + tip);
        engine::Vector2 end = ToScreen(*director, to);
        // A finger pulls a flick back about as far as the aim goes, along the hint's direction.
        if (flick && !wide && (end - from).magnitude() > 0.0f) {
            // A flick that did not score is tried again a little to one side, then the other.
            static constexpr float kTurns[] = {0.0f, 7.0f, -7.0f, 15.0f, -15.0f, 25.0f, -25.0f};
            const int32_t phase = static_cast<int32_t>(director->tutorialPhase);
            // Counts repeats within one phase: the first flick goes straight, the second is turned
            // 7 degrees, the third -7, and the eighth starts the list again. A new phase starts
            // from zero, and the deliberate miss is not counted.
            tries_ = phase == lastFlickPhase_ ? tries_ + 1 : 0;
            lastFlickPhase_ = phase;
            const float turn = kTurns[tries_ % 7] * engine::Mathf::Deg2Rad;
            // The direction is reduced to unit length and rotated, then stretched to the fixed
            // flick length, so a turn changes the aim but not the strength. The length test above
            // keeps a zero vector from being normalised.
            const engine::Vector2 d = (end - from).normalized();
            const engine::Vector2 turned(d.x * std::cos(turn) - d.y * std::sin(turn),
                                         d.x * std::sin(turn) + d.y * std::cos(turn));
            end = from + turned * kFlickPixels;
        } else if (flick) {
            // The deliberate miss gets the same length, so its sideways offset shows up only as a
            // different angle.
            end = from + (end - from).normalized() * kFlickPixels;
        }
        co_await Drag(from, end, slide ? kSwipeSeconds : kDragSeconds);
    }
    // Time for the drill to take the action in before the next look.
    co_await engine::WaitForSeconds(1.0f);
    busy_ = false;
}

namespace {

// Screen pixels of a menu object (origin bottom-left), through the UI root it hangs under.
std::optional<engine::Vector2> ScreenOf(const engine::GameObject* go) {
    if (!go) return std::nullopt;
    const engine::UIRoot* root = go->GetComponentInParent<engine::UIRoot>();
    if (!root) return std::nullopt;
    return root->UIToScreen(root->gameObject()->InverseTransformPoint(go->position()));
}

bool Showing(const PanelTransitions* panel) {
    return panel && panel->gameObject()->activeInHierarchy() && panel->isShowing;
}

}  // namespace

// Acts only while the menu scene is loaded and the drill's scene is not, so it never taps a menu
// that still lies under the drill.
void TutorialAutoplay::Walkthrough() {
    GameManager* gm = GameManager::Instance();
    TutorialMenuDirector* walkthrough = TutorialMenuDirector::Current();
    if (!gm || !walkthrough || busy_ || finished_) return;
    if (!engine::SceneManager::GetSceneByName(SplashDirector::kMenuScene) ||
        engine::SceneManager::GetSceneByName(SplashDirector::kTutorialScene))
        return;
    if (gm->tutorialMenuActive) walkthroughSeen_ = true;
    // An inactive walkthrough means two things: before it has been seen it has not begun, and the
    // driver waits; afterwards it is over, and finished_ makes sure the quit is asked for once.
    if (!gm->tutorialMenuActive) {
        if (!walkthroughSeen_) return;
        finished_ = true;
        engine::Log::Info("TutorialAutoplay: the walkthrough is over in the menu; the run ends");
        if (engine::Engine* e = engine::Engine::Current()) e->Quit();
        return;
    }
    // Instance() would create the overlay, so isValid() is asked first; looking for a hint must
    // not bring one into being.
    PanelMenuTutorial* overlay = PanelMenuTutorial::isValid() ? PanelMenuTutorial::Instance() : nullptr;
    PanelNick* nick = PanelNick::isValid() ? PanelNick::Instance() : nullptr;
    PanelOpenChest* chest = PanelOpenChest::isValid() ? PanelOpenChest::Instance() : nullptr;
    const int hotspot = overlay ? overlay->activeHotspot() : -1;
    const bool dialog = overlay && overlay->dialogTutorial && overlay->dialogTutorial->isShown();
    // The nickname panel counts only in the phase that waits for the profile change, so in other
    // phases it is left alone.
    const bool naming =
        Showing(nick) && walkthrough->tutorialMenuPhase() == Structs::TutorialMenuPhase::WaitChangeProfile;
    const bool opening = Showing(chest);
    if (hotspot < 0 && !dialog && !naming && !opening) {
        menuHintSeen_ = -1.0f;
        return;
    }
    const float now = engine::Time::time();
    if (menuHintSeen_ < 0.0f) menuHintSeen_ = now;
    // The opened chest's hand starts after its delay; every hint is read before it is followed.
    const float wait = walkthrough->tutorialMenuPhase() == Structs::TutorialMenuPhase::TapOpenFreeChest2
                           ? TutorialMenuDirector::kOpenChestDelay + kReadSeconds
                           : kReadSeconds;
    if (now - menuHintSeen_ < wait) return;
    menuHintSeen_ = -1.0f;
    busy_ = true;
    // The order matters when several hints are up together: naming comes before the dialog, the
    // dialog before a hotspot, and the chest opening, which takes a tap anywhere, comes last.
    if (naming) {
        StartRoutine(Nickname());
    } else if (dialog) {
        const auto at = ScreenOf(overlay->dialogTutorial->gameObject());
        StartRoutine(Tap(at.value_or(engine::Vector2()), "taps the walkthrough's coach dialog"));
    } else if (hotspot >= 0) {
        const auto at = ScreenOf(overlay->listTaps[static_cast<size_t>(hotspot)].get());
        StartRoutine(Tap(at.value_or(engine::Vector2()), "taps hotspot " + std::to_string(hotspot)));
    } else {
        engine::Engine* e = engine::Engine::Current();
        const engine::Vector2 centre(e ? e->screenWidth() / 2.0f : 0.0f, e ? e->screenHeight() / 2.0f : 0.0f);
        StartRoutine(Tap(centre, "taps the chest opening"));
    }
}

// Press and release fall in different frames, so each is seen by its own update. The half second
// afterwards lets the menu react before busy_ allows another look.
engine::Routine TutorialAutoplay::Tap(engine::Vector2 at, const std::string& what) {
    engine::Log::Info("TutorialAutoplay: " + what);
    Down(at);
    co_await engine::NextFrame();
    Up(at);
    co_await engine::WaitForSeconds(0.5f);
    busy_ = false;
}

// Each part is skipped if its widget is missing, and busy_ is cleared at the end either way. The
// panel is held by reference and tested again after the waits, because it may close between
// frames.
engine::Routine TutorialAutoplay::Nickname() {
    PanelNick* nick = PanelNick::Instance();
    engine::Ref<PanelNick> ref(nick);
    if (nick && nick->inputNick) {
        engine::Log::Info("TutorialAutoplay: types a nickname");
        nick->inputNick->isSelected(true);
        std::string typed;
        // The whole text so far is set each frame, "A", then "Au", then "Aut", so the field
        // changes step by step as in typing.
        for (char c : std::string("Autoplayer")) {
            typed += c;
            if (ref && ref->inputNick) ref->inputNick->value(typed);
            co_await engine::NextFrame();
        }
        if (ref && ref->inputNick) ref->inputNick->RemoveFocus();
    }
    // A flag from the list's first row, then the save button it brings up.
    if (ref && !ref->listFlags.empty() && ref->listFlags.front()) {
        if (const auto at = ScreenOf(ref->listFlags.front()->gameObject())) {
            engine::Log::Info("TutorialAutoplay: taps a flag");
            Down(*at);
            co_await engine::NextFrame();
            Up(*at);
            co_await engine::WaitForSeconds(0.5f);
        }
    }
    // Looked at only after the flag's tap and its wait, since the button may not be active before
    // that.
    if (ref && ref->buttonSave && ref->buttonSave->activeInHierarchy()) {
        if (const auto at = ScreenOf(ref->buttonSave.get())) {
            engine::Log::Info("TutorialAutoplay: saves the nickname");
            Down(*at);
            co_await engine::NextFrame();
            Up(*at);
        }
    }
    co_await engine::WaitForSeconds(1.0f);
    busy_ = false;
}

// The finger rests a frame after touching down and another before lifting, which keeps press,
// movement and release apart. The last step is clamped: with 1 second and frames of 0.4, k runs
// 0.4, 0.8, 1, so the final move lands exactly on the target. A duration of zero sends no move at
// all.
engine::Routine TutorialAutoplay::Drag(engine::Vector2 from, engine::Vector2 to, float seconds) {
    Down(from);
    co_await engine::NextFrame();
    float t = 0.0f;
    while (t < seconds) {
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
        const float k = t < seconds ? t / seconds : 1.0f;
        Move(from + (to - from) * k);
    }
    co_await engine::NextFrame();
    Up(to);
}
