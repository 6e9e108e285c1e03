// One side of the match: its id, level, five caps and the defence moves planned for them. Only what the
// pitch uses exists so far; the match issue completes the side.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class CapController;

class PlayerController : public engine::Component {
  public:
    int32_t IDPlayer = 1;
    // The player's level: the level of a generic cap.
    int32_t level = 1;
    std::vector<CapController*> listCaps;
    engine::Vector3 posInitCap;
    // Cap index to planned defence direction.
    std::map<int32_t, engine::Vector2> listMoveDefenses;

    // IDPlayer is the local player's seat.
    [[nodiscard]] bool ItsMine() const;
    // IDPlayer is the side in turn.
    [[nodiscard]] virtual bool ItsTurn() const;
    // The local player's own side, in its turn.
    [[nodiscard]] virtual bool CanControl() const;

    // The opponent's aim of cap idElement, replayed on this device.
    void UpdateAim(int32_t idElement, int32_t gesturePhase, engine::Vector2 startPos, engine::Vector2 pos);
    // The opponent dropped the aim of cap idElement.
    void CancelDragDirection(int32_t idElement);

    // A new empty plan of defence moves, then every cap reset.
    void BeginTurn();
    // Carries out the planned defence moves of the side's caps.
    void DoShotDefenses();
    void StopPedestalParticles();
};
