// A fair-play rule of matches against the bot: time spent with the game in the background while the bot
// is taking its turn adds up; the first time the sum reaches timeToDisconnect a warning is shown, and the
// next return during a bot turn after that ends the match with the disconnection message. The count is
// one for the whole game and starts again with every match.
#pragma once

#include "engine/Component.h"

class AntiSploitBackground : public engine::Component {
  public:
    float timeToDisconnect = 10.0f;

    // Device clock readings in seconds (a full time stamp, millisecond precision): when the game last went
    // to the background during a bot turn (0 when none is pending), and the background time counted since
    // the last reset.
    static inline double initTime = 0.0;
    static inline double totalTime = 0.0;
    static inline bool warned = false;

    // The background time of the absence now pending; 0 when none.
    [[nodiscard]] static double currentTime();
    static void Reset();

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    // Subscribes the reset to the start of a match again (after the hub was cleared).
    void Subscribe();
    void CheckTime();
    void EndAction();

  private:
    // The hub's handler takes no arguments and is a member.
    void ResetCount() { Reset(); }
};
