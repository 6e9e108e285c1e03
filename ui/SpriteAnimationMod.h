// Plays a sprite-sheet animation on the atlas sprite of its own object: the sprite cycles through every
// sprite of its atlas whose name begins with Prefix (sorted by name), FPS frames a second of real time,
// forwards or backwards. Ticked by the event hub's update while enabled.
//
// A forwards loop wraps from the last frame to the first; a backwards loop stops moving at frame 0 and
// keeps showing it. A run that does not loop stops on the last frame shown, with frameIndex at frames()
// after a forwards run and 0 after a backwards one.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class UISprite;
}

class SpriteAnimationMod : public engine::Component {
  public:
    int frameIndex = 0;
    int FPS = 30;
    std::string Prefix;
    bool Loop = true;
    // Destroy the object when a run that does not loop ends.
    bool DestroyAtFinish = false;
    // Size the sprite to each frame's pixel size.
    bool Snap = true;
    bool directionForward = false;

    void Play();
    void PlayReversed();
    void Pause() { mActive = false; }
    void ResetToBeginning();

    [[nodiscard]] engine::Color Color() const;
    void Color(engine::Color value);
    [[nodiscard]] int frames() const { return static_cast<int>(mSpriteNames.size()); }
    [[nodiscard]] int framesPerSecond() const { return FPS; }
    void framesPerSecond(int value) { FPS = value; }
    [[nodiscard]] const std::string& namePrefix() const { return Prefix; }
    void namePrefix(const std::string& value);
    [[nodiscard]] bool loop() const { return Loop; }
    void loop(bool value) { Loop = value; }
    [[nodiscard]] bool isPlaying() const { return mActive; }

    // Takes every sprite of the atlas whose name begins with Prefix, sorted by name.
    void RebuildSpriteList();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    // One tick of the event hub's update.
    virtual void DoUpdate();

  private:
    void ShowFrame();

    engine::Ref<engine::UISprite> mSprite;
    float mDelta = 0.0f;
    bool mActive = true;
    std::vector<std::string> mSpriteNames;
};
