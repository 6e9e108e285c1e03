/*
 * Draws the aiming arrow of a cap: a base, a row of segments that light up with the strength of
 * the shot, and a particle burst at full strength. DoUpdateArrow receives the aim and stores it as
 * a target; FrameTick then eases the drawn direction and scale towards that target each frame and
 * calls Draw. Scale is the fraction of the shooting range, shared by the segments, the base's
 * alpha and the burst. DoReset hides everything and releases the cap, so the next aim binds it
 * again.
 */
#include "pitch/ArrowCap.h"

#include <string>

#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SpriteRenderer.h"
#include "pitch/CapController.h"
#include "pitch/CapDirection.h"
#include "pitch/PitchMatch.h"
#include "pitch/PitchSprites.h"

namespace {

using engine::Color;
using engine::Vector2;

// Layout of the arrow built by Create, in world units from the cap's centre.
constexpr float kFirstSegment = 2.6f;
// Greater than kSegmentSize, which leaves a gap of 0.2 between neighbouring segments at normal
// scale.
constexpr float kSegmentSpacing = 1.3f;
constexpr float kSegmentSize = 1.1f;
// The base reaches 2.1 from the centre, and the first segment begins at 2.6 - 0.55 = 2.05, so the
// row starts right at the base's edge.
constexpr float kBaseSize = 4.2f;
// At or below this scale FrameTick treats the arrow as gone and resets it.
constexpr float kVanishingScale = 0.01f;
const Color kExhaustedGrey(0.5f, 0.5f, 0.5f, 1.0f);

void SetWhiteAlpha(engine::SpriteRenderer* sprite, float alpha) {
    if (sprite) sprite->color = Color(1.0f, 1.0f, 1.0f, alpha);
}

engine::SpriteRenderer* AddSprite(engine::GameObject* object, const char* name, float size, int order) {
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->atlas = PitchSprites::Atlas();
    sprite->spriteName = name;
    sprite->size = Vector2(size, size);
    sprite->sortingOrder = order;
    // Parts start fully transparent, so nothing shows until an aim is drawn.
    sprite->color = Color::clear();
    return sprite;
}

}  // namespace

ArrowCap* ArrowCap::Create(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::Create("ArrowCap", parent);
    auto* arrow = root->AddComponent<ArrowCap>();
    engine::GameObject* base = engine::GameObject::Create("Base", root);
    // The base lies under the cap.
    arrow->baseSprite = AddSprite(base, "ArrowBase", kBaseSize, -1);
    engine::GameObject* basic = engine::GameObject::Create("BaseBasic", root);
    arrow->basicSprite = AddSprite(basic, "ArrowBase", kBaseSize, -1);
    for (int i = 0; i < kSegments; ++i) {
        engine::GameObject* segment = engine::GameObject::Create("Segment" + std::to_string(i), root);
        // Segments run along local y: the first at 2.6, the second at 3.9, the third at 5.2. The
        // burst takes the place one step beyond the last.
        segment->SetLocalPosition(
            engine::Vector3(0.0f, kFirstSegment + kSegmentSpacing * static_cast<float>(i), 0.0f));
        arrow->listSprites.push_back(AddSprite(segment, "ArrowSegment", kSegmentSize, 3));
    }
    engine::GameObject* fx = engine::GameObject::Create("FullShot", root);
    fx->SetLocalPosition(engine::Vector3(0.0f, kFirstSegment + kSegmentSpacing * kSegments, 0.0f));
    auto* burst = fx->AddComponent<engine::ParticleSystem>();
    burst->playOnAwake = false;
    burst->startLifetime = 0.5f;
    burst->startSpeed = 3.0f;
    burst->startSize = 0.6f;
    burst->rateOverTime = 30.0f;
    burst->startColor = Color(1.0f, 0.85f, 0.2f, 1.0f);
    burst->colorOverLifeEnd = Color(1.0f, 1.0f, 1.0f, 0.0f);
    arrow->fxFullShot = burst;
    // Runs last because it hides the sprites and stops the burst, which must already be assigned.
    arrow->DoReset();
    return arrow;
}

void ArrowCap::OnEnable() {
    EventsManager::OnUpdate.Add(this, &ArrowCap::FrameTick);
    // The easing speed is chosen once per enabling. The own rate applies on the player's turn and
    // also when there is no match; a change of turn while enabled does not alter it.
    factorLerp_ = CapDirection::TotalMatches() == 0 || PitchMatch::Current().isMyTurn() ? kFactorLerpOwn
                                                                                        : kFactorLerpOpponent;
}

void ArrowCap::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &ArrowCap::FrameTick);
}

float ArrowCap::CalculateRotation(Vector2 direction) {
    return CapDirection::CalculateRotation(direction);
}

void ArrowCap::UpdateAlphaSprites(float alpha) {
    SetWhiteAlpha(currentSpriteBase, alpha);
}

bool ArrowCap::CapExhausted() const {
    return capController_ && capController_->HasAlteredState(Structs::AlteredStates::Exhausted);
}

int ArrowCap::LitSegments() const {
    // Draw hides a segment through its alpha alone, so alpha is what tells lit from unlit.
    int lit = 0;
    for (const engine::SpriteRenderer* sprite : listSprites) lit += sprite->color.a > 0.0f ? 1 : 0;
    return lit;
}

void ArrowCap::DoUpdateArrow(CapController* cap, engine::Vector3 position, float distance,
                             Vector2 direction) {
    // Since DoReset clears the cap, this also runs when the same cap is aimed again, and the pulse
    // then follows its present exhausted state. The cap must be stored before BuildPulse, which
    // asks CapExhausted about it.
    if (cap != capController_.get() || !capController_) {
        capController_ = cap;
        currentSpriteBase = baseSprite;
        currentListSprites = listSprites;
        BuildPulse();
    }
    // A negative distance cancels the aim.
    if (distance < 0.0f) {
        DoReset();
        return;
    }
    const PitchMatch& match = PitchMatch::Current();
    // In a networked match, player 2 has the direction reversed on their own turn only; on the
    // opponent's turn it is used as given.
    if (CapDirection::TotalMatches() >= 1 && match.isMyTurn() && match.HasNetwork() &&
        match.myPlayerID() == 2) {
        direction = -direction;
    }
    gameObject()->SetPosition(position);
    lastDir_ = direction;
    const GameInfoManager* data = GameInfoManager::Instance();
    const float range =
        data ? static_cast<float>(data->gameplayStat.maxRangeShoot - data->gameplayStat.minRangeShoot) : 0.0f;
    // With a range of 8, a distance of 2 gives a scale of 0.25. Missing game data or a range that
    // is not positive gives zero, which hides an active arrow.
    lastScale_ = range > 0.0f ? distance / range : 0.0f;
    // After a reset the drawn values are zero, so they jump to the target here; the arrow appears
    // at its aim instead of swinging and growing into place.
    if (currentDir_ == Vector2()) currentDir_ = lastDir_;
    if (currentScale_ == 0.0f) currentScale_ = lastScale_;
    if (lastScale_ > 0.0f) {
        if (!isActive_) {
            isActive_ = true;
            UpdateAlphaSprites(1.0f);
            // Drawn at once, so the arrow does not wait for the next FrameTick to appear.
            Draw();
            seqSprites_.Play();
        }
    } else if (isActive_) {
        DoReset();
    }
}

void ArrowCap::FrameTick() {
    if (!isActive_) return;
    const float dt = engine::Time::deltaTime();
    currentDir_ = Vector2::Lerp(currentDir_, lastDir_, engine::Mathf::Clamp01(dt * factorLerp_));
    // The scale eases much like the direction but at a fixed rate: a frame of 0.01 seconds covers
    // half the gap, taking 0.2 to 0.4 when the target is 0.6.
    currentScale_ = engine::Mathf::Lerp(currentScale_, lastScale_, dt * 50.0f);
    if (currentScale_ <= kVanishingScale) {
        currentScale_ = 0.0f;
        DoReset();
        return;
    }
    Draw();
}

void ArrowCap::Draw() {
    gameObject()->SetRotation(CalculateRotation(currentDir_));
    // Below half strength the base fades from 0.1 up to 1; a scale of 0.25 gives 0.55. The two
    // branches meet at 0.5, so there is no jump.
    const float baseAlpha =
        currentScale_ > 0.0f && currentScale_ < 0.5f ? currentScale_ * 2.0f * 0.9f + 0.1f : 1.0f;
    UpdateAlphaSprites(baseAlpha);
    const bool exhausted = CapExhausted();
    // Each tenth of the scale lights one segment, rounded down: 0.35 lights three.
    const int n = engine::Mathf::FloorToInt(currentScale_ * 10.0f);
    for (int i = 0; i < static_cast<int>(currentListSprites.size()); ++i) {
        engine::SpriteRenderer* sprite = currentListSprites[static_cast<size_t>(i)];
        if (i < n) {
            sprite->color = exhausted ? kExhaustedGrey : Color::white();
        } else {
            SetWhiteAlpha(sprite, 0.0f);
        }
    }
    // The flag makes the burst start once on reaching full strength rather than every frame. An
    // exhausted cap sets the flag too but gets no burst.
    if (currentScale_ == 1.0f && !isFullShot_) {
        isFullShot_ = true;
        if (!exhausted && fxFullShot) fxFullShot->Play();
    } else if (currentScale_ < 1.0f && isFullShot_) {
        isFullShot_ = false;
        if (fxFullShot) fxFullShot->Stop();
    }
}

void ArrowCap::DoReset() {
    SetWhiteAlpha(baseSprite, 0.0f);
    SetWhiteAlpha(basicSprite, 0.0f);
    // Zeroed drawn values are the sign by which DoUpdateArrow knows to jump straight to the next
    // aim.
    lastDir_ = currentDir_ = Vector2();
    currentScale_ = lastScale_ = 0.0f;
    isFullShot_ = false;
    isActive_ = false;
    for (engine::SpriteRenderer* sprite : listBasicSprites) SetWhiteAlpha(sprite, 0.0f);
    for (engine::SpriteRenderer* sprite : listSprites) SetWhiteAlpha(sprite, 0.0f);
    if (fxFullShot) fxFullShot->Stop();
    // Paused rather than killed; BuildPulse disposes of the old sequence when the next cap is
    // bound.
    seqSprites_.Pause();
    capController_.reset();
}

void ArrowCap::BuildPulse() {
    gameObject()->SetLocalScale(engine::Vector3::one());
    seqSprites_.Kill();
    seqSprites_ = engine::Tweens::Sequence();
    const bool exhausted = CapExhausted();
    // An exhausted cap pulses more slowly: each segment takes twice as long and the delay between
    // segments is tripled.
    const float duration = exhausted ? timeScaleSprite * 2.0f : timeScaleSprite;
    const float step = exhausted ? delayScaleSprite * 3.0f : delayScaleSprite;
    float t = 0.0f;
    for (engine::SpriteRenderer* sprite : currentListSprites) {
        engine::GameObject* segment = sprite->gameObject();
        // The killed sequence may have stopped partway, so each segment returns to scale one
        // before its new tween is added.
        segment->SetLocalScale(engine::Vector3::one());
        // Each segment grows and shrinks back, starting one step after the one before, so a wave
        // runs outwards. With a step of 0.1 and a duration of 0.2, three segments start at 0, 0.1
        // and 0.2, and the wave repeats after 0.6.
        seqSprites_.Insert(
            t, engine::DOScale(segment, scaleSprite, duration).SetLoops(2, engine::LoopType::Yoyo));
        t += step;
    }
    seqSprites_.SetLoops(-1).SetTarget(gameObject());
}
