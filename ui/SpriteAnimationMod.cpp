#include "ui/SpriteAnimationMod.h"

#include <algorithm>

#include "core/EventsManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UISprite.h"

void SpriteAnimationMod::Play() {
    directionForward = true;
    mActive = true;
}

void SpriteAnimationMod::PlayReversed() {
    directionForward = false;
    mActive = true;
}

void SpriteAnimationMod::ResetToBeginning() {
    mActive = true;
    frameIndex = 0;
    if (mSprite && !mSpriteNames.empty()) ShowFrame();
}

engine::Color SpriteAnimationMod::Color() const {
    return mSprite ? mSprite->color() : engine::Color::white();
}

void SpriteAnimationMod::Color(engine::Color value) {
    if (mSprite) mSprite->color(value);
}

void SpriteAnimationMod::namePrefix(const std::string& value) {
    if (value == Prefix) return;
    Prefix = value;
    RebuildSpriteList();
}

void SpriteAnimationMod::RebuildSpriteList() {
    if (!mSprite) mSprite = GetComponent<engine::UISprite>();
    mSpriteNames.clear();
    if (!mSprite || !mSprite->atlas()) return;
    for (const auto& sp : mSprite->atlas()->spriteList()) {
        if (sp.name.starts_with(Prefix)) mSpriteNames.push_back(sp.name);
    }
    std::sort(mSpriteNames.begin(), mSpriteNames.end());
}

void SpriteAnimationMod::Start() {
    RebuildSpriteList();
}

void SpriteAnimationMod::OnEnable() {
    EventsManager::OnUpdate.Add(this, &SpriteAnimationMod::DoUpdate);
}

void SpriteAnimationMod::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &SpriteAnimationMod::DoUpdate);
}

void SpriteAnimationMod::DoUpdate() {
    if (!mActive || mSpriteNames.size() < 2 || FPS < 1) return;
    // Real time, so the menus animate while the game is paused; one long frame counts as one second.
    mDelta += std::min(1.0f, engine::Time::unscaledDeltaTime());
    float rate = 1.0f / float(FPS);
    while (mDelta > rate) {
        mDelta -= rate;
        frameIndex += directionForward ? 1 : -1;
    }
    int n = frames();
    // Only a step in the run's own direction leaves the range: a backwards run that starts at the index a
    // forwards run left behind (n) is on its way back, even before its first step.
    const bool left = directionForward ? frameIndex >= n : frameIndex < 0;
    if (left) {
        frameIndex = frameIndex < 0 ? 0 : n;
        mActive = Loop;
        if (!Loop && DestroyAtFinish) engine::GameObject::Destroy(gameObject());
    }
    if (!mActive) return;
    if (frameIndex >= n) {
        // Still at the forwards run's end: its last frame stays shown until the first step back.
        if (!directionForward) return;
        frameIndex = 0;
    }
    ShowFrame();
}

void SpriteAnimationMod::ShowFrame() {
    if (!mSprite) return;
    mSprite->spriteName(mSpriteNames[static_cast<size_t>(frameIndex)]);
    if (Snap) mSprite->MakePixelPerfect();
}
