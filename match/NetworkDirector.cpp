#include "match/NetworkDirector.h"

#include "core/CorvathUtils.h"
#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/PlayerController.h"
#include "social/ChatDirector.h"
#include "ui/PanelMessagesDirector.h"

void NetworkDirector::Start() {
    if (GameManager* gm = GameManager::Instance()) gm->networkDirector = this;
}

void NetworkDirector::Awake() {
    current_ = this;
}

void NetworkDirector::OnDestroy() {
    if (current_ == this) current_ = nullptr;
}

NetworkDirector* NetworkDirector::Current() {
    if (GameManager* gm = GameManager::Instance()) {
        if (gm->networkDirector) return gm->networkDirector.get();
    }
    return current_;
}

std::string NetworkDirector::GetUserName(const std::string& user) {
    const size_t hash = user.rfind('#');
    return hash == std::string::npos ? user : user.substr(0, hash);
}

void NetworkDirector::SetRoomProperty(const std::string& key, std::string text) {
    roomProperties_[key] = std::move(text);
}

std::optional<std::string> NetworkDirector::RoomProperty(const std::string& key) const {
    auto it = roomProperties_.find(key);
    if (it == roomProperties_.end()) return std::nullopt;
    return it->second;
}

std::string NetworkDirector::GetPlayerValue(const std::string& field) const {
    return RoomProperty(field).value_or(std::string());
}

void NetworkDirector::DoBeginShot(int32_t idElement, engine::Vector2 direction,
                                  const std::vector<Structs::CapExtraForce>& listExtraForce) {
    ShotMessage message{idElement, direction, listExtraForce, {}};
    GameDirector* director = GameDirector::Current();
    const bool botShot = director && director->vsIA && !director->isMyTurn();
    if (!botShot && GameScene::isValid()) {
        if (PlayerController* opp = GameScene::Instance()->playerOpp.get()) {
            for (const auto& move : opp->listMoveDefenses) message.listMoveDefenses.push_back(move);
        }
    }
    sentShots.push_back(std::move(message));
}

void NetworkDirector::DoEndShotTurn() {
    GameDirector* director = GameDirector::Current();
    sentEndShots.push_back({director && (director->isMyTurn() || director->vsIA)});
}

void NetworkDirector::DoUpdateAim(int32_t idElement, int32_t gesturePhase, engine::Vector2 startPos,
                                  engine::Vector2 pos) {
    const float now = engine::Time::time();
    const bool always = gesturePhase == 1 || gesturePhase == 3;
    if (!always && lastAimTime_ >= 0.0f && now - lastAimTime_ < kAimInterval) return;
    lastAimTime_ = now;
    if (myPlayerID == 2) {
        startPos = -startPos;
        pos = -pos;
    }
    sentAims.push_back({idElement, gesturePhase, startPos, pos, now});
}

void NetworkDirector::DoCancelDragDirection(int32_t idElement) {
    sentCancelDrags.push_back(idElement);
}

void NetworkDirector::DoMoveDefense(int32_t idElement, engine::Vector2 direction) {
    GameDirector* director = GameDirector::Current();
    const bool local =
        director && (director->vsIA || director->matchOpponentType == Structs::MatchOpponentType::Tutorial);
    if (local) {
        MoveDefense(idElement, direction);
        return;
    }
    sentMoveDefenses.push_back({idElement, direction});
}

void NetworkDirector::MoveDefense(int32_t idElement, engine::Vector2 direction) {
    GameDirector* director = GameDirector::Current();
    GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
    if (!director || !scene || director->gameState != Structs::GameState::StrategyPhase) return;
    const bool local = director->vsIA || director->matchOpponentType == Structs::MatchOpponentType::Tutorial;
    if (!local && !director->isMyTurn()) return;
    PlayerController* side = local ? scene->playerMe.get() : scene->playerOpp.get();
    if (side) side->listMoveDefenses[idElement] = direction;
}

bool NetworkDirector::ForceReconnect() {
    engine::Log::Warning("NetworkDirector.ForceReconnect: no room-service connection (not available yet)");
    return false;
}

bool NetworkDirector::Reconnect() {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->chatDirector) gm->chatDirector->Disconnect();
    if (!engine::SceneManager::HasScene(kLoadingScene)) {
        engine::Log::Error(std::string("NetworkDirector.Reconnect: the loading scene \"") + kLoadingScene +
                           "\" is not available yet");
        return false;
    }
    engine::SceneManager::LoadSceneAsync(kLoadingScene);
    return true;
}

void NetworkDirector::ReconnectWithMessage(const std::string& errCode) {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->gameDirector) gm->gameDirector->gameState = Structs::GameState::NoGame;
    const std::string title = CorvathUtils::GetTextFromSmartLoc("NetworkDisconnected");
    const std::string text =
        DisconnectionText(CorvathUtils::GetTextFromSmartLoc("NetworkLostConnection"), errCode);
    PanelMessagesDirector* boxes = gm ? gm->panelMessagesDirector.get() : nullptr;
    if (!boxes) {
        engine::Log::Error("NetworkDirector.ReconnectWithMessage: " + title + ": " + text +
                           " (no message boxes in this scene)");
        return;
    }
    engine::Ref<NetworkDirector> self(this);
    boxes->ShowMessage1Button(title, text, CorvathUtils::GetTextFromSmartLoc("ButtonOK"), [self] {
        if (self) self->Reconnect();
    });
}

std::string NetworkDirector::DisconnectionText(const std::string& lostConnectionText,
                                               const std::string& errCode) {
    std::string text = lostConnectionText + "\n\n";
    if (!errCode.empty()) text += " [" + errCode + "]";
    return text;
}
