#include "bot/IAOfensive.h"

#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "pitch/CapController.h"
#include "pitch/CapPhysics.h"
#include "pitch/CapSimulationCollider.h"
#include "pitch/SimulationPitch.h"

engine::Event<> IAOfensive::OnStartSimulation;
engine::Event<> IAOfensive::OnSimulatedGoal;
engine::Event<> IAOfensive::OnSimulatedOwnGoal;
engine::Event<> IAOfensive::OnBallHitted;
engine::Event<> IAOfensive::OnStickHitted;

const bool IAOfensive::resetRegistered_ = engine::OnProcessReset([] {
    instance_ = nullptr;
    for (engine::Event<>* event :
         {&OnStartSimulation, &OnSimulatedGoal, &OnSimulatedOwnGoal, &OnBallHitted, &OnStickHitted})
        event->Clear();
});

IAOfensive::IAOfensive() {
    instance_ = this;
    OnSimulatedGoal.Add(this, &IAOfensive::SetGoal);
    OnSimulatedOwnGoal.Add(this, &IAOfensive::SetOwnGoal);
    OnBallHitted.Add(this, &IAOfensive::SetBallHitted);
    OnStickHitted.Add(this, &IAOfensive::SetStickHitted);
}

IAOfensive::~IAOfensive() {
    OnSimulatedGoal.Remove(this, &IAOfensive::SetGoal);
    OnSimulatedOwnGoal.Remove(this, &IAOfensive::SetOwnGoal);
    OnBallHitted.Remove(this, &IAOfensive::SetBallHitted);
    OnStickHitted.Remove(this, &IAOfensive::SetStickHitted);
    if (instance_ == this) instance_ = nullptr;
}

engine::Vector2 IAOfensive::ShotForce(const CapController* cap, engine::Vector2 drag) {
    if (!cap || !cap->capPhysics) return {};
    const float low = static_cast<float>(engine::Mathf::FloorToInt(cap->characterStats.force * 0.5f));
    const float f = engine::Mathf::Clamp(cap->capPhysics->Force, low, CapController::kMaxShotForce);
    return drag * f * CapController::SizeFactor(cap->capPhysics->CapSize);
}

engine::Routine IAOfensive::SimulatePlayerShot(CapController* /*cap*/, engine::Vector2 shotDirection,
                                               OnShotCallback callback) {
    ++simulatedShots;
    co_await engine::NextFrame();
    if (callback) callback(shotDirection);
}

IAOfensive::SimulationResult IAOfensive::SimulateShot(
    CapController* cap, engine::Vector2 dragForce,
    const std::map<CapController*, engine::Vector2>& defenses) {
    SimulationResult result;
    SimulationPitch* pitch = SimulationPitch::Instance();
    if (!pitch || !cap || !cap->capSimulationCollider) {
        engine::Log::Error("IAOfensive.SimulateShot: no hidden pitch or no twin for the cap");
        return result;
    }
    capSelectedToSimulate = cap;
    hitsNumber = 0;
    goalSimulated = ownGoalSimulated = ballHitted = stickHitted = false;

    pitch->ResetTwins();
    cap->capSimulationCollider->DoShot(dragForce);
    for (const auto& [defender, force] : defenses) {
        if (defender && defender->capSimulationCollider) defender->capSimulationCollider->DoDefense(force);
    }
    for (result.steps = 1; result.steps <= kMaxSimulationSteps; ++result.steps) {
        if (pitch->Step()) {
            result.atRest = true;
            break;
        }
    }
    if (!result.atRest) result.steps = kMaxSimulationSteps;
    result.goalSimulated = goalSimulated;
    result.ownGoalSimulated = ownGoalSimulated;
    result.ballHitted = ballHitted;
    result.stickHitted = stickHitted;
    result.hitsNumber = hitsNumber;
    return result;
}
