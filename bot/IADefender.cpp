/*
 * Plans the bot's defence moves while the human aims. Setup subscribes to the aim event of the
 * human's caps, and each event rebuilds bot->listMoveDefenses: first up to two caps that can reach
 * the ball's expected path, then others that gain from a step on the influence grid. The grid is
 * evaluated when the defence turn begins and queried while planning, so OnBeginTurnDefense has to
 * come before the aims of that turn. Moves are unit directions keyed by the cap's index in the
 * bot's list.
 */
#include "bot/IADefender.h"

#include <algorithm>
#include <cmath>

#include "bot/IABehaviour.h"
#include "bot/IAGrid.h"
#include "core/CorvathUtils.h"
#include "core/PlayerManager.h"
#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/ProcessReset.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsScene2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "match/MatchContext.h"
#include "match/PlayerController.h"
#include "pitch/BallController.h"
#include "pitch/CapController.h"
#include "pitch/CapDirection.h"
#include "pitch/CapEvents.h"
#include "pitch/CapPhysics.h"

namespace {

using engine::Vector2;

// The point of the segment a..b nearest to p.
Vector2 Project(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float length = ab.sqrMagnitude();
    // When both ends coincide there is nothing to project on, and the division below would be by
    // zero.
    if (length <= 0.0f) return a;
    const float t = engine::Mathf::Clamp01(Vector2::Dot(p - a, ab) / length);
    return a + ab * t;
}

}  // namespace

int32_t IADefender::beginTurnDefenses = 0;

// Initialising this constant is what registers the callback; its value is of no other use here.
const bool IADefender::resetRegistered_ = engine::OnProcessReset([] {
    instance_ = nullptr;
    beginTurnDefenses = 0;
});

// The caps' events hold a pointer to this object, so it must leave them before it goes. The
// instance is cleared only if it is still this one, which spares a defender set up later.
IADefender::~IADefender() {
    Unsubscribe();
    if (instance_ == this) instance_ = nullptr;
}

void IADefender::Setup() {
    instance_ = this;
    if (iaBehaviour) {
        playerIA = iaBehaviour->playerIA;
        ball = iaBehaviour->ball;
    }
    // Drops the listeners of an earlier Setup first, so a cap never calls the handler twice for
    // one aim.
    Unsubscribe();
    PlayerController* human = iaBehaviour ? iaBehaviour->playerMe.get() : nullptr;
    if (!human) return;
    for (const auto& ref : human->listCaps) {
        CapController* cap = ref.get();
        if (!cap || !cap->capEvents) continue;
        cap->capEvents->OnTrajectory.Add(this, &IADefender::OnDoTrajectory);
        // The caps are remembered here so that Unsubscribe reaches the same ones even if the
        // human's list has changed since.
        watched_.emplace_back(cap);
    }
}

void IADefender::Unsubscribe() {
    for (const auto& ref : watched_) {
        if (CapController* cap = ref.get(); cap && cap->capEvents)
            cap->capEvents->OnTrajectory.Remove(this, &IADefender::OnDoTrajectory);
    }
    watched_.clear();
}

void IADefender::OnBeginTurnDefense() {
    ++beginTurnDefenses;
    if (instance_) instance_->OnBeginDefense();
}

void IADefender::OnBeginDefense() {
    PlayerController* human = iaBehaviour ? iaBehaviour->playerMe.get() : nullptr;
    PlayerController* bot = playerIA.get();
    if (!human || !bot) return;
    IAGrid::EvaluateRegions(human->listCaps, bot->listCaps, false);
}

void IADefender::OnDoTrajectory(CapController* cap) {
    PlayerController* bot = playerIA.get();
    BallController* realBall = ball.get();
    if (!bot || !realBall || !cap || !cap->capPhysics || !cap->capDirection) return;
    PlayerManager* profile = match::Profile();
    // Eagerness runs from 0 at no cups to 1 from 1000 on. The chance of a cap being considered for
    // blocking thus goes from 0.1 to 0.95; for a grid step it starts at 0.2 and is certain from
    // about 445 cups.
    const float e = static_cast<float>(std::min(1000, profile ? profile->pCups() : 0)) / 1000.0f;
    const float reach = iaBehaviour ? iaBehaviour->maxDefenseDistance : 4.0f;

    // The plan starts empty on each aim update and the draws are made anew, so a cap may lose a
    // move it had a moment ago.
    bot->listMoveDefenses.clear();
    allCapsToDefend.clear();
    engine::PhysicsScene2D& world = engine::PhysicsSystem::Get().defaultScene();
    // The cast starts inside the aimed cap itself, which is not what it looks for.
    const bool startInColliders = world.queriesStartInColliders;
    world.queriesStartInColliders = false;
    const engine::RaycastHit2D hit = world.CircleCast(cap->capPhysics->Position(), cap->capPhysics->Radius(),
                                                      cap->capDirection->shootDirection, kPathLength, kPathLayers);
    // The scene is shared with other physics queries, so its setting is put back straight after
    // the cast.
    world.queriesStartInColliders = startInColliders;

    if (hit && hit.collider->gameObject()->CompareTag(Structs::TagBall)) {
        const Vector2 center = realBall->Position();
        // A ball struck at the contact point leaves along the line from there through its centre.
        // Hit at (2, 0) with its centre at (2, 1), it heads for (0, 1).
        const Vector2 n = (center - hit.point).normalized();
        for (size_t i = 0; i < bot->listCaps.size(); ++i) {
            const bool chance = CorvathUtils::RandomRangeFloat(0.0f, 1.0f) < 0.85f * e + 0.1f;
            CapController* own = bot->listCaps[i].get();
            if (!chance || !own || !own->capPhysics || !IABehaviour::CanShoot(own)) continue;
            const Vector2 p = own->capPhysics->Position();
            if (!(p.y > center.y)) continue;
            const Vector2 q = Project(p, center, n * 100.0f);
            const float d1 = Vector2::Distance(p, q);
            const float d2 = Vector2::Distance(center, q);
            const float r = own->capPhysics->Radius();
            // A cap within its own radius of the path already stands in it and needs no move. With
            // a reach of 4 and a radius of 0.5, distances between 0.5 and 6.5 qualify.
            if (d1 > r && d1 < 1.5f * reach + r) allCapsToDefend.push_back({static_cast<int32_t>(i), d2, q - p});
        }
        // Caps that meet the path closest to the ball come first, and the stable sort keeps list
        // order on equal distances. Only the first two get a move.
        std::stable_sort(allCapsToDefend.begin(), allCapsToDefend.end(),
                         [](const BestToDefend& a, const BestToDefend& b) { return a.weight < b.weight; });
        for (size_t k = 0; k < allCapsToDefend.size() && k < 2; ++k)
            bot->listMoveDefenses[allCapsToDefend[k].idCap] = allCapsToDefend[k].dir.normalized();
    }

    for (size_t i = 0; i < bot->listCaps.size(); ++i) {
        const bool chance = CorvathUtils::RandomRangeFloat(0.0f, 1.0f) < 1.8f * e + 0.2f;
        CapController* own = bot->listCaps[i].get();
        const auto index = static_cast<int32_t>(i);
        // A cap already sent to block keeps that move.
        if (!chance || !own || !own->capPhysics || bot->listMoveDefenses.count(index) > 0) continue;
        const Vector2 p = own->capPhysics->Position();
        const float w0 = IAGrid::GetWeight(p, 1.0f, 1.0f);
        float best = w0;
        bool chosen = false;
        Vector2 to;
        // Tries twelve points one unit away. The sine is subtracted, so 90 degrees means a step
        // towards lower y.
        for (int32_t degrees = 0; degrees < 360; degrees += 30) {
            const float a = static_cast<float>(degrees) * engine::Mathf::Deg2Rad;
            // From y 15.5 on, only steps that lower y are tried.
            if (p.y >= 15.5f && std::sin(a) <= 0.0f) continue;
            const Vector2 point(p.x + std::cos(a), p.y - std::sin(a));
            const float w = IAGrid::GetWeight(point, 1.0f, 1.0f);
            // A point must beat the best so far and also undercut the present place by more than
            // 0.1. From 0.8, a weight of 0.72 is ignored while 0.65 is taken, so small gains move
            // no cap.
            if (w < best && w < w0 - 0.1f) {
                to = point;
                best = w;
                chosen = true;
            }
        }
        if (chosen) bot->listMoveDefenses[index] = (to - p).normalized();
    }
}
