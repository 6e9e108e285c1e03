// The event hub of one cap: its shot and aim phases, its contacts, its stop and repositioning, goals, a
// new model, an altered state and its extra shot. Abilities, the bot, the tutorial and the ball subscribe
// to the hub of the cap they care about; each listener removes its own handlers.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"

// Pointers are all this header needs, so forward declarations are enough; a handler that reads the
// object must include its full header.
class AlteredState;
class CapController;

// Each Cast method raises the one event it is paired with and adds no check or state, so the
// caller decides when the moment has come. A handler's parameters must match the event's alias.
class CapEvents : public engine::Component {
  public:
    using ActionEvent = engine::Event<>;
    using ActionEventCapController = engine::Event<CapController*>;
    using ActionEventAlteredState = engine::Event<AlteredState*>;
    using ActionEventVector2 = engine::Event<engine::Vector2>;
    using ActionEventCapControllerBool = engine::Event<CapController*, bool>;

    // Subscribe with OnShot.Add(this, &MyClass::Handler) and unsubscribe with Remove.
    ActionEvent OnSummon;
    ActionEvent OnDead;
    // The defence variants are separate events: raising one does not raise the other, so a
    // listener that wants both kinds of contact must subscribe to both.
    ActionEventCapController OnHitPlayer;
    ActionEventCapController OnHitPlayerDefense;
    ActionEvent OnHitBall;
    ActionEvent OnHitBallDefense;
    ActionEventCapController OnBallHitPlayer;
    ActionEventCapController OnReceiveHitPlayer;
    ActionEventCapController OnPlayerCollision;
    ActionEventAlteredState OnAlteredState;
    ActionEvent OnChangeActions;
    ActionEvent OnMeGoal;
    ActionEvent OnTeamGoal;
    ActionEvent OnTeamReceiveGoal;
    // The number of handlers here matters, not just their presence: HasTrajectorySubscribers is
    // false with one handler and true with two, so adding a permanent handler changes its answer.
    ActionEventCapController OnTrajectory;
    ActionEvent OnFinishTrajectory;
    ActionEvent OnBeginTrajectory;
    ActionEvent OnCancelTrajectory;
    ActionEvent OnShot;
    ActionEvent OnPreShot;
    ActionEvent OnDefense;
    // Raised when a defence move has been planned, as the tutorial swipe does right after
    // SetMoveDefense; OnDefense is a separate event and is not raised along with it.
    ActionEvent OnDefensePrepared;
    ActionEvent OnStopPlayer;
    ActionEvent OnStartReposition;
    ActionEvent OnFinishReposition;
    ActionEventCapController OnHitOtherPlayer;
    ActionEventCapController OnShootCap;
    ActionEventCapControllerBool OnPrepareExtraShot;
    ActionEventCapController OnUseExtraShot;
    ActionEventVector2 OnAbilityForceShot;

    void CastSummon() { OnSummon.Raise(); }
    void CastDead() { OnDead.Raise(); }
    void CastHitPlayer(CapController* cap) { OnHitPlayer.Raise(cap); }
    void CastHitPlayerDefense(CapController* cap) { OnHitPlayerDefense.Raise(cap); }
    void CastHitBall() { OnHitBall.Raise(); }
    void CastHitBallDefense() { OnHitBallDefense.Raise(); }
    void CastBallHitPlayer(CapController* cap) { OnBallHitPlayer.Raise(cap); }
    void CastReceiveHitPlayer(CapController* cap) { OnReceiveHitPlayer.Raise(cap); }
    void CastAlteredState(AlteredState* alteredState) { OnAlteredState.Raise(alteredState); }
    void CastChangeActions() { OnChangeActions.Raise(); }
    // The three goal events are independent. A caller that wants both the scorer's and the team's
    // handlers to run has to make both calls.
    void CastMeGoal() { OnMeGoal.Raise(); }
    void CastTeamGoal() { OnTeamGoal.Raise(); }
    void CastTeamReceiveGoal() { OnTeamReceiveGoal.Raise(); }
    void CastTrajectory(CapController* cap) { OnTrajectory.Raise(cap); }
    void CastFinishTrajectory() { OnFinishTrajectory.Raise(); }
    void CastBeginTrajectory() { OnBeginTrajectory.Raise(); }
    void CastCancelTrajectory() { OnCancelTrajectory.Raise(); }
    void CastOnShot() { OnShot.Raise(); }
    void CastOnPreShot() { OnPreShot.Raise(); }
    void CastOnDefense() { OnDefense.Raise(); }
    void CastOnDefensePrepared() { OnDefensePrepared.Raise(); }
    void CastOnStopPlayer() { OnStopPlayer.Raise(); }
    void CastOnStartReposition() { OnStartReposition.Raise(); }
    void CastOnFinishReposition() { OnFinishReposition.Raise(); }
    void CastHitOtherPlayer(CapController* cap) { OnHitOtherPlayer.Raise(cap); }
    void CastPlayerCollision(CapController* cap) { OnPlayerCollision.Raise(cap); }
    void CastOnShootCap(CapController* cap) { OnShootCap.Raise(cap); }
    // The flag is passed through, not tested: a false condition still raises the event, so
    // handlers must check it themselves.
    void CastOnPrepareExtraShot(CapController* cap, bool condition) { OnPrepareExtraShot.Raise(cap, condition); }
    void CastOnUseExtraShot(CapController* cap) { OnUseExtraShot.Raise(cap); }
    void CastOnAbilityForceShot(engine::Vector2 direction) { OnAbilityForceShot.Raise(direction); }

    // More than one handler on OnTrajectory.
    [[nodiscard]] bool HasTrajectorySubscribers() const { return OnTrajectory.count() > 1; }
};
