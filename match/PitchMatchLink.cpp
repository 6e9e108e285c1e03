/*
 * Answers the pitch's questions and carries out its commands by forwarding them to the match's
 * director, network director, scene, sides and bot. The adapter holds no state of its own: the
 * current object is looked up again on each call, so a director or scene that is replaced between
 * two calls is picked up at once. When the object is absent, queries give false, null, nothing or
 * the base class's value, and commands do nothing. InstallPitchMatch hands the single adapter to
 * PitchMatch.
 */
#include "match/PitchMatchLink.h"

#include <utility>

#include "bot/IABehaviour.h"
#include "cards/UICardGameManager.h"
#include "core/GameManager.h"
#include "engine/input/Camera.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/NetworkDirector.h"
#include "match/PanelGame.h"
#include "match/PlayerController.h"
#include "pitch/ArrowCap.h"
#include "pitch/BallController.h"
#include "pitch/CapController.h"
#include "pitch/PitchMatch.h"

namespace {

// Instance is reached only after isValid has said yes, so code that goes through this helper gets
// null when there is no valid scene. OpenScene calls Instance directly instead.
GameScene* Scene() {
    return GameScene::isValid() ? GameScene::Instance() : nullptr;
}

// The class has no fields, which is why one shared object can serve one match after another. New
// overrides should look their target up on each call too and not store the pointer.
class MatchOnPitch final : public PitchMatch {
  public:
    [[nodiscard]] bool HasDirector() const override { return GameDirector::Current() != nullptr; }
    // The fallback is the base class's own answer, as in idTurn and matchOpponentType, so the
    // value used without a match is defined in one place, PitchMatch.
    [[nodiscard]] Structs::GameState gameState() const override {
        const GameDirector* d = GameDirector::Current();
        return d ? d->gameState : PitchMatch::gameState();
    }
    [[nodiscard]] bool isMyTurn() const override {
        const GameDirector* d = GameDirector::Current();
        return d && d->isMyTurn();
    }
    [[nodiscard]] int32_t idTurn() const override {
        const GameDirector* d = GameDirector::Current();
        return d ? d->idTurn : PitchMatch::idTurn();
    }
    [[nodiscard]] bool vsIA() const override {
        const GameDirector* d = GameDirector::Current();
        return d && d->vsIA;
    }
    [[nodiscard]] Structs::MatchOpponentType matchOpponentType() const override {
        const GameDirector* d = GameDirector::Current();
        return d ? d->matchOpponentType : PitchMatch::matchOpponentType();
    }
    [[nodiscard]] bool isGoal() const override {
        const GameDirector* d = GameDirector::Current();
        return d && d->isGoal;
    }
    // This only ever raises the flag; clearing it is left to the director's side.
    void SetHasShot() override {
        if (GameDirector* d = GameDirector::Current()) d->hasShot = true;
    }
    void DoShot(bool withCheckEnd) override {
        if (GameDirector* d = GameDirector::Current()) d->DoShot(withCheckEnd);
    }
    // The panel is tested with isValid before Instance is touched, and the card bar may itself be
    // absent. Either gap counts as no card selected.
    [[nodiscard]] bool handCardSelected() const override {
        if (!PanelGame::isValid()) return false;
        const UICardGameManager* bar = PanelGame::Instance()->uiCardGameManager.get();
        return bar && bar->cardSelected;
    }

    [[nodiscard]] bool HasNetwork() const override { return NetworkDirector::Current() != nullptr; }
    [[nodiscard]] int32_t myPlayerID() const override {
        const NetworkDirector* n = NetworkDirector::Current();
        return n ? n->myPlayerID : PitchMatch::myPlayerID();
    }
    // Without a network director the shot is dropped silently, as are the aim, cancel and defence
    // commands below. A caller that must know whether it was passed on has to ask HasNetwork
    // first.
    void DoBeginShot(int32_t idElement, engine::Vector2 direction,
                     const std::vector<Structs::CapExtraForce>& listExtraForce) override {
        if (NetworkDirector* n = NetworkDirector::Current())
            n->DoBeginShot(idElement, direction, listExtraForce);
    }
    void DoUpdateAim(int32_t idElement, int32_t gesturePhase, engine::Vector2 startPos,
                     engine::Vector2 pos) override {
        if (NetworkDirector* n = NetworkDirector::Current())
            n->DoUpdateAim(idElement, gesturePhase, startPos, pos);
    }
    void DoCancelDragDirection(int32_t idElement) override {
        if (NetworkDirector* n = NetworkDirector::Current()) n->DoCancelDragDirection(idElement);
    }
    void DoMoveDefense(int32_t idElement, engine::Vector2 direction) override {
        if (NetworkDirector* n = NetworkDirector::Current()) n->DoMoveDefense(idElement, direction);
    }

    bool OpenScene() override { return GameScene::Instance() != nullptr; }
    [[nodiscard]] bool HasScene() const override { return Scene() != nullptr; }
    [[nodiscard]] BallController* ball() const override {
        const GameScene* s = Scene();
        return s ? s->ball.get() : nullptr;
    }
    [[nodiscard]] CapController* capSeletedToShoot() const override {
        const GameScene* s = Scene();
        return s ? s->capSeletedToShoot.get() : nullptr;
    }
    // Without a scene the selection is not stored, so reading it back through the getter gives
    // null even right after a cap was set.
    void capSeletedToShoot(CapController* cap) override {
        if (GameScene* s = Scene()) s->capSeletedToShoot = cap;
    }
    void capWaitShot(float seconds) override {
        if (GameScene* s = Scene()) s->capWaitShot = seconds;
    }
    [[nodiscard]] engine::Camera* mainCamera() const override {
        const GameScene* s = Scene();
        return s ? s->mainCamera.get() : nullptr;
    }
    [[nodiscard]] ArrowCap* arrowCap() const override {
        const GameScene* s = Scene();
        return s ? s->arrowCap.get() : nullptr;
    }
    [[nodiscard]] PlayerController* playerMe() const override {
        const GameScene* s = Scene();
        return s ? s->playerMe.get() : nullptr;
    }
    [[nodiscard]] PlayerController* playerOpp() const override {
        const GameScene* s = Scene();
        return s ? s->playerOpp.get() : nullptr;
    }

    void SetSide(engine::Ref<PlayerController>& ref, PlayerController* side) override { ref = side; }
    // The side queries take a reference and have no fallback, unlike the lookups above: the caller
    // must have ruled out a null side before it gets here.
    [[nodiscard]] int32_t IDPlayer(const PlayerController& side) const override { return side.IDPlayer; }
    [[nodiscard]] bool ItsMine(const PlayerController& side) const override { return side.ItsMine(); }
    [[nodiscard]] bool ItsTurn(const PlayerController& side) const override { return side.ItsTurn(); }
    [[nodiscard]] bool CanControl(const PlayerController& side) const override { return side.CanControl(); }
    [[nodiscard]] int32_t level(const PlayerController& side) const override { return side.level; }
    [[nodiscard]] engine::GameObject* SideObject(const PlayerController& side) const override {
        return side.gameObject();
    }
    // This is the side's own vector, not a copy. Changing listCaps while iterating over the result
    // can invalidate the iterators.
    [[nodiscard]] const std::vector<engine::Ref<CapController>>& listCaps(
        const PlayerController& side) const override {
        return side.listCaps;
    }
    [[nodiscard]] engine::Vector3 posInitCap(const PlayerController& side) const override {
        return side.posInitCap;
    }
    void SetMoveDefense(PlayerController& side, int32_t idElement, engine::Vector2 dir) override {
        // Indexing inserts or overwrites, so a cap planned twice in a turn keeps only its last
        // direction. The index is not checked here; DoShotDefenses looks entries up by cap index,
        // so one outside listCaps has no effect.
        side.listMoveDefenses[idElement] = dir;
    }
    void StopPedestalParticles(PlayerController& side) override { side.StopPedestalParticles(); }
    void DoShotDefenses(PlayerController& side) override { side.DoShotDefenses(); }

    // The scene's bot is preferred and the game manager's is the substitute when there is no scene
    // or the scene has none. With neither, the result is empty and the callback is never called,
    // so the caller must go on without assistance. Otherwise the bot's routine is handed back to
    // the caller; it is not started here.
    std::optional<engine::Routine> AimAssist(CapController* cap, engine::Vector2 shotDirection,
                                             std::function<void(engine::Vector2)> callback) override {
        GameScene* scene = Scene();
        IABehaviour* bot = scene ? scene->iaController.get() : nullptr;
        if (!bot) {
            if (GameManager* gm = GameManager::Instance()) bot = gm->iaController.get();
        }
        if (!bot) return std::nullopt;
        return bot->iaOfensive.SimulatePlayerShot(cap, shotDirection, std::move(callback));
    }
    [[nodiscard]] std::optional<engine::Vector2> BotShotForce(const CapController* cap) const override {
        const GameScene* s = Scene();
        // The bot's force is given only for the cap it has selected. If it has chosen cap 3,
        // asking about cap 2 gives nothing, and the caller must take the force from elsewhere.
        if (!s || !s->iaController || s->iaController->iaOfensive.selectedShot.cap.get() != cap)
            return std::nullopt;
        return s->iaController->iaOfensive.selectedShot.iaConditions.dragForce;
    }
    void BotStickHitted() override {
        if (GameScene* s = Scene(); s && s->iaController) s->iaController->iaExpressions.OnStickHitted();
    }
};

}  // namespace

void InstallPitchMatch() {
    // The function-local static is built on the first call and lives until the program ends, so
    // the pointer given to Install does not dangle between matches. Repeated calls pass the same
    // address, which lets directors, scenes and sides all call this when they wake.
    static MatchOnPitch match;
    PitchMatch::Install(&match);
}
