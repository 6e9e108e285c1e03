#include "match/PlayerController.h"

#include <exception>

#include "cards/CharacterAlteredStates.h"
#include "cards/CharacterBase.h"
#include "core/CorvathUtils.h"
#include "core/GameInfoManager.h"
#include "engine/Log.h"
#include "match/GameDirector.h"
#include "match/NetworkDirector.h"
#include "pitch/CapController.h"
#include "pitch/CapDirection.h"
#include "pitch/CapEvents.h"
#include "pitch/CapParticles.h"
#include "pitch/CapPhysics.h"
#include "pitch/ElementsCap.h"

bool PlayerController::ItsMine() const {
    NetworkDirector* network = NetworkDirector::Current();
    return IDPlayer == (network ? network->myPlayerID : 1);
}

bool PlayerController::ItsTurn() const {
    GameDirector* director = GameDirector::Current();
    return director && IDPlayer == director->idTurn;
}

bool PlayerController::CanControl() const {
    GameDirector* director = GameDirector::Current();
    return ItsMine() && director && director->isMyTurn();
}

void PlayerController::UpdateAim(int32_t idElement, int32_t gesturePhase, engine::Vector2 startPos,
                                 engine::Vector2 pos) {
    if (idElement < 0 || idElement >= static_cast<int32_t>(listCaps.size())) return;
    listCaps[static_cast<size_t>(idElement)]->capDirection->DoManagerDirection(gesturePhase, startPos, pos, true);
}

void PlayerController::CancelDragDirection(int32_t idElement) {
    if (idElement < 0 || idElement >= static_cast<int32_t>(listCaps.size())) return;
    listCaps[static_cast<size_t>(idElement)]->capDirection->CancelDragDirection();
}

void PlayerController::BeginTurn() {
    listMoveDefenses.clear();
    for (CapController* cap : listCaps) cap->ResetCap();
}

void PlayerController::DoShotDefenses() {
    try {
        const GameInfoManager* data = GameInfoManager::Instance();
        const float maxRange = data ? static_cast<float>(data->gameplayStat.maxRangeShoot) : 0.0f;
        for (const auto& [index, move] : listMoveDefenses) {
            if (index < 0 || index >= static_cast<int32_t>(listCaps.size())) continue;
            CapController* cap = listCaps[static_cast<size_t>(index)];
            if (CapPhysics::IsZero(move) || !cap->CanShoot()) continue;
            CapPhysics* body = cap->capPhysics;
            engine::Vector2 force = CorvathUtils::RoundVector(
                move * maxRange * body->Defense * engine::Mathf::Clamp(body->Force, 0.0f, 175.0f) / 100.0f);
            cap->capEvents->CastOnDefense();
            body->AddForce(force);
            cap->capDirection->UpdateLastRotation(force, CapDirection::RotationSpeed::Fast);
            cap->capDirection->BeginDefense();
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("PlayerController.DoShotDefenses: ") + e.what());
    }
    for (CapController* cap : listCaps) {
        if (cap->capParticles) cap->capParticles->DoDefense();
    }
}

void PlayerController::StopPedestalParticles() {
    for (CapController* cap : listCaps) {
        if (cap->capParticles) cap->capParticles->StopAuras();
    }
}
