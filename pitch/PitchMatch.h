// What the pitch asks of the match it is played in: the match director's turn, the room client's seat and
// messages, the match scene's shared objects, the sides the caps play for and the bot's part in a shot.
// The match installs its answer when its templates are registered or its first director, scene or side
// wakes; until then the pitch plays with no match around it (no director, no room client, no scene).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/Structs.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class ArrowCap;
class BallController;
class CapController;
class PlayerController;
namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class PitchMatch {
  public:
    virtual ~PitchMatch() = default;

    // The installed match, or the empty one.
    [[nodiscard]] static PitchMatch& Current();
    // match stays the answer until the process state is reset; null puts the empty one back.
    static void Install(PitchMatch* match);

    // ---- the match director (the getters give its defaults when there is none) ----
    [[nodiscard]] virtual bool HasDirector() const { return false; }
    [[nodiscard]] virtual Structs::GameState gameState() const { return Structs::GameState::NoGame; }
    [[nodiscard]] virtual bool isMyTurn() const { return false; }
    [[nodiscard]] virtual int32_t idTurn() const { return 0; }
    [[nodiscard]] virtual bool vsIA() const { return false; }
    [[nodiscard]] virtual Structs::MatchOpponentType matchOpponentType() const {
        return Structs::MatchOpponentType::Normal;
    }
    [[nodiscard]] virtual bool isGoal() const { return false; }
    virtual void SetHasShot() {}
    virtual void DoShot(bool /*withCheckEnd*/) {}
    // A card of the match screen's hand is selected or being dragged.
    [[nodiscard]] virtual bool handCardSelected() const { return false; }

    // ---- the room client ----
    [[nodiscard]] virtual bool HasNetwork() const { return false; }
    [[nodiscard]] virtual int32_t myPlayerID() const { return 1; }
    virtual void DoBeginShot(int32_t /*idElement*/, engine::Vector2 /*direction*/,
                             const std::vector<Structs::CapExtraForce>& /*listExtraForce*/) {}
    virtual void DoUpdateAim(int32_t /*idElement*/, int32_t /*gesturePhase*/, engine::Vector2 /*startPos*/,
                             engine::Vector2 /*pos*/) {}
    virtual void DoCancelDragDirection(int32_t /*idElement*/) {}
    virtual void DoMoveDefense(int32_t /*idElement*/, engine::Vector2 /*direction*/) {}

    // ---- the match scene: OpenScene finds it or makes it from its template; the rest never makes it ----
    virtual bool OpenScene() { return false; }
    [[nodiscard]] virtual bool HasScene() const { return false; }
    [[nodiscard]] virtual BallController* ball() const { return nullptr; }
    [[nodiscard]] virtual CapController* capSeletedToShoot() const { return nullptr; }
    virtual void capSeletedToShoot(CapController* /*cap*/) {}
    virtual void capWaitShot(float /*seconds*/) {}
    [[nodiscard]] virtual engine::Camera* mainCamera() const { return nullptr; }
    [[nodiscard]] virtual ArrowCap* arrowCap() const { return nullptr; }
    [[nodiscard]] virtual PlayerController* playerMe() const { return nullptr; }
    [[nodiscard]] virtual PlayerController* playerOpp() const { return nullptr; }

    // ---- a side of caps (never null) ----
    // Points ref at side (with no match a cap plays for no side).
    virtual void SetSide(engine::Ref<PlayerController>& ref, PlayerController* /*side*/) { ref.reset(); }
    [[nodiscard]] virtual int32_t IDPlayer(const PlayerController& /*side*/) const { return 1; }
    [[nodiscard]] virtual bool ItsMine(const PlayerController& /*side*/) const { return false; }
    [[nodiscard]] virtual bool ItsTurn(const PlayerController& /*side*/) const { return false; }
    [[nodiscard]] virtual bool CanControl(const PlayerController& /*side*/) const { return false; }
    [[nodiscard]] virtual int32_t level(const PlayerController& /*side*/) const { return 1; }
    [[nodiscard]] virtual engine::GameObject* SideObject(const PlayerController& /*side*/) const {
        return nullptr;
    }
    [[nodiscard]] virtual const std::vector<engine::Ref<CapController>>& listCaps(
        const PlayerController& side) const;
    [[nodiscard]] virtual engine::Vector3 posInitCap(const PlayerController& /*side*/) const { return {}; }
    virtual void SetMoveDefense(PlayerController& /*side*/, int32_t /*idElement*/, engine::Vector2 /*dir*/) {}
    virtual void StopPedestalParticles(PlayerController& /*side*/) {}
    virtual void DoShotDefenses(PlayerController& /*side*/) {}

    // ---- the bot ----
    // The aim assist of a human flick (ends by calling `callback` once with the vector to shoot), or
    // nothing when the match has no bot controller.
    virtual std::optional<engine::Routine> AimAssist(CapController* /*cap*/,
                                                     engine::Vector2 /*shotDirection*/,
                                                     std::function<void(engine::Vector2)> /*callback*/) {
        return std::nullopt;
    }
    // The drag force of the bot's chosen shot when `cap` is the cap it chose.
    [[nodiscard]] virtual std::optional<engine::Vector2> BotShotForce(const CapController* /*cap*/) const {
        return std::nullopt;
    }
    // The ball struck a post of the bot's goal.
    virtual void BotStickHitted() {}
};
