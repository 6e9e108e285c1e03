// One side of a match, side 1 or side 2: its five caps and their start markers, its elixir (always
// within 0..10), its goals (up to the goal target), the defence moves planned for the current turn and
// the profile of the player behind it as the room publishes it. Side 2 places its caps from the chosen
// formation mirrored through the centre of the pitch.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class CapController;
class SpellBase;
class UIPlayer;

class PlayerController : public engine::Component {
  public:
    static constexpr float kMaxElixir = 10.0f;
    // The walk-on: each cap takes kWalkOnTime seconds, the next one leaves kWalkOnStagger seconds later.
    static constexpr float kWalkOnTime = 1.0f;
    static constexpr float kWalkOnStagger = 0.3f;

    // The player's profile as published in the room under "p" + side number + key (all texts).
    struct OnlineData {
        std::string flag = "1";
        std::string idclub = "-1";
        std::string ids = "0";
        std::string idcs = "0";
        std::string idp = "0";
        std::string idcp = "0";
        std::string idf = "0";
        std::string fb;
        std::string league = "0";
        std::string lvl = "1";
        std::string name = "Player";
        std::string ida = "0";
        std::string idk = "0";
        std::string idkc = "0";
    };

    int32_t IDPlayer = 1;
    std::string playerName;
    // The player's level: the level of a generic cap.
    int32_t level = 1;
    engine::Ref<UIPlayer> uiPlayer;
    // The five start markers of the caps, in cap order.
    std::vector<engine::Ref<engine::GameObject>> listPositions;
    // The five caps; the index is the cap's idElement.
    std::vector<engine::Ref<CapController>> listCaps;
    // The side's active zone spells.
    std::vector<engine::Ref<SpellBase>> listSpells;
    // Where the caps go when the match is closed.
    engine::Vector3 posInitCap;
    // The point every cap passes through on its walk to its start marker (x and y are used).
    engine::Vector3 posInitMidCap;
    // Cap index to planned defence direction, in the order the caps were first planned.
    OrderedMap<int32_t, engine::Vector2> listMoveDefenses;
    OnlineData onlineData;
    engine::Ref<PlayerController> playerControllerOpp;
    int32_t goals = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // IDPlayer is the local player's seat.
    [[nodiscard]] bool ItsMine() const;
    // IDPlayer is the side in turn.
    [[nodiscard]] virtual bool ItsTurn() const;
    // The local player's own side, in its turn.
    [[nodiscard]] virtual bool CanControl() const;

    [[nodiscard]] float currentElixir() const { return currentElixir_; }
    // Stores the value clamped to 0..10 and raises OnUpdateElixir.
    void currentElixir(float value);
    // Adds amount (which may be negative), clamped to 0..10, and raises OnUpdateElixir.
    void ChangeElixir(int32_t amount);
    [[nodiscard]] bool IsAlive() const { return isAlive_; }
    // A side that is not alive shows the disconnected mark on its badge.
    void IsAlive(bool value);

    // Fresh defaults, then, while the room client is connected, every field the room publishes for
    // player idPlayer. A flag, league, level or formation that is no number or out of range keeps its
    // default (logged).
    void SetOnlineData(int32_t idPlayer);
    // Badge, name, level and the other side; the start markers from the side's formation (mirrored on
    // side 2); the caps set up; the spells emptied; the local side's starting elixir; no goals. A failure
    // (an unknown formation, too few markers or caps) is logged and ends the set-up where it happened.
    void Setup(UIPlayer* badge, const std::string& nickName, int32_t newLevel, const std::string& imageFB,
               PlayerController* opp);
    // The walk-on of the caps to their start markers through posInitMidCap.
    void InitialRepositionCaps();
    // One more goal, up to the goal target; true when the target is reached.
    bool DoGoal();
    void SummonCharacter(int32_t idCap, int32_t idCharacter, int32_t characterLevel);
    // The opponent's aim of cap idElement, replayed on this device.
    void UpdateAim(int32_t idElement, int32_t gesturePhase, engine::Vector2 startPos, engine::Vector2 pos);
    // The opponent dropped the aim of cap idElement.
    void CancelDragDirection(int32_t idElement);
    // A shot begins: every cap stops its aura and clears its aiming aids.
    void DoShot();
    // Carries out the planned defence moves of the side's caps.
    void DoShotDefenses();
    void StopPedestalParticles();
    [[nodiscard]] bool CheckAllCapsStoped() const;
    [[nodiscard]] bool CheckAllCapsRepositioned() const;
    // Cap i walks back to the world position of start marker i.
    void Restart();
    // Every cap drops its character and goes to its closing place.
    void Reset();
    // A new empty plan of defence moves, then every cap reset (the hub's begin of turn).
    void BeginTurn();

  protected:
    // Whether this side takes the hub's elixir changes (not the bot's side 2).
    [[nodiscard]] virtual bool ListensToElixir() const;
    // Whether this side listens to the hub at all.
    [[nodiscard]] virtual bool ListensToHub() const { return true; }

  private:
    void Unsubscribe();

    float currentElixir_ = 0.0f;
    bool isAlive_ = true;
    bool listensBeginTurn_ = false;
    bool listensElixir_ = false;
};
