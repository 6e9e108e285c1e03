// The developer's autoplay of the first-run tutorial (kickvale --autoplay SEED): it does what the hints
// show, through the pointer events a finger makes. In the drill: a tap on the coach dialog, a drag along
// the hint hand's path, which carries the card onto the cap or flicks the cap, and the defence slide. In
// the scripted first match: a card carried onto the cap the script names and a full flick of its cap at
// the ball, one that scores when played on the match's hidden pitch.
// The seed decides whether the drill's first flick misses once, and which of the scripted match's two
// shots miss once. In the menu walkthrough: a tap on the one hotspot the hand points at, on the coach
// dialog and through the chest opening, then a nickname typed, a flag tapped and the name saved. Once the
// walkthrough has finished in the menu it ends the run.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class TutorialGameDirector;
class TutorialMatchDirector;

class TutorialAutoplay : public engine::Component {
  public:
    // How long a hint is shown before the autoplay acts on it, and a drag takes.
    static constexpr float kReadSeconds = 1.2f;
    static constexpr float kDragSeconds = 0.6f;
    static constexpr float kSwipeSeconds = 0.12f;
    // A missed flick is aimed this far to the side of the hint's end point.
    static constexpr float kMissOffset = 320.0f;
    // Screen pixels a flick is pulled back (the aim is full at 220).
    static constexpr float kFlickPixels = 200.0f;

    // Set before the game starts; the autoplay joins the game manager once the drill or the menu is loaded.
    static void Install(uint32_t seed);

    TutorialAutoplay();
    void Start() override;
    void Update() override;

    uint32_t seed = 0;

  private:
    engine::Routine Act(TutorialGameDirector* director);
    // One look at the menu walkthrough, once its hint has been shown long enough.
    void Walkthrough();
    engine::Routine Tap(engine::Vector2 at, const std::string& what);
    engine::Routine Nickname();
    // The scripted match's hints: true when one is up and the autoplay has started on it.
    bool MatchHint(TutorialMatchDirector* director);
    engine::Routine ActInMatch(TutorialMatchDirector* director);
    engine::Routine Drag(engine::Vector2 from, engine::Vector2 to, float seconds);
    // A point of the drill screen (local to its UI root) in screen pixels, origin bottom-left.
    static engine::Vector2 ToScreen(const TutorialGameDirector& director, engine::Vector3 ui);

    bool busy_ = false;
    bool missPending_ = false;
    bool sawDrill_ = false;
    bool reported_ = false;
    bool walkthroughSeen_ = false;
    bool finished_ = false;
    float menuHintSeen_ = -1.0f;
    float hintSeen_ = -1.0f;
    int32_t lastFlickPhase_ = -1;
    int32_t tries_ = 0;
    // The scripted match's shots still to miss on purpose (first, second), and the tries at each.
    bool missMatch_[2] = {false, false};
    int32_t matchTries_[2] = {0, 0};
};
