#include "core/PlayerManagerFacebook.h"

#include "core/CryptManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "core/RequestPlayer.h"
#include "engine/Log.h"

void PlayerManagerFacebook::ShowProfile(int32_t id, bool isFromClub) {
    GameManager* gm = GameManager::Instance();
    if (!gm) {
        engine::Log::Error("PlayerManagerFacebook: no game manager to load player " + std::to_string(id));
        return;
    }
    if (PlayerManager::hooks.showWaitOverlay) PlayerManager::hooks.showWaitOverlay();
    idplayers = id;
    LoadUserInfo();
    // A second tap while the first load is pending opens the screen once, for the newest request.
    if (waiting_.IsRunning()) gm->StopRoutine(waiting_);
    waiting_ = gm->StartRoutine(WaitForProfile(this, isFromClub));
}

void PlayerManagerFacebook::LoadUserInfo() {
    GameManager* gm = GameManager::Instance();
    if (!gm) {
        engine::Log::Error("PlayerManagerFacebook: no game manager to load player " +
                           std::to_string(idplayers));
        return;
    }
    RequestPlayer request;
    request.idplayer = idplayers;
    request.locale = "XX";
    request.fullInfo = RequestPlayer::kOtherProfile;
    isUserLoaded = false;
    numTrysLoad.BeforeRequest();
    platform::FormFields form{{"info", CryptManager::EncryptString(platform::WriteJsonText(request))}};
    // The request belongs to the game manager, so it goes on when the tapped row is hidden; an answer that
    // arrives after the row is gone is dropped.
    engine::Ref<PlayerManagerFacebook> self(this);
    const int64_t seq = ++requestSeq_;
    gm->StartRoutine(WebRequestDirector::Invoke(PlayerManager::ServiceUrl("userInfo.php"), std::move(form),
                                                WebRequestDirector::ERROR_TYPES::playerInfo,
                                                [self, seq](int, const std::string& text) {
                                                    if (PlayerManagerFacebook* record = self.get())
                                                        record->OnLoadAnswer(seq, text);
                                                }));
}

void PlayerManagerFacebook::OnLoadAnswer(int64_t seq, const std::string& text) {
    // A second tap asked for another player meanwhile: this answer is not the one to show.
    if (seq != requestSeq_) return;
    auto plain = CryptManager::DecryptString(text);
    platform::Status applied = plain ? LoadJson(plain.Value()) : platform::Fail(plain.Error());
    if (!applied) {
        engine::Log::Warning("PlayerManagerFacebook: unusable profile answer: " + applied.Error());
        if (numTrysLoad.Failed("userInfo:1")) LoadUserInfo();
        return;
    }
    numTrysLoad.Succeeded();
    isUserLoaded = true;
}

void PlayerManagerFacebook::UpdatePlayerData(const PlayerManagerBase& playerManager) {
    ReadFields(playerManager.ToJson());
    isUserLoaded = playerManager.isUserLoaded;
}

engine::Routine PlayerManagerFacebook::WaitForProfile(engine::Ref<PlayerManagerFacebook> self,
                                                      bool isFromClub) {
    while (true) {
        PlayerManagerFacebook* record = self.get();
        if (!record) {
            // The row went away before its answer: the overlay must not stay up.
            if (PlayerManager::hooks.hideWaitOverlay) PlayerManager::hooks.hideWaitOverlay();
            co_return;
        }
        if (record->isUserLoaded) break;
        co_await engine::NextFrame();
    }
    if (PlayerManager::hooks.hideWaitOverlay) PlayerManager::hooks.hideWaitOverlay();
    if (PlayerManager::hooks.showPlayerProfile) {
        PlayerManager::hooks.showPlayerProfile(isFromClub, *self.get());
    } else {
        engine::Log::Warning("PlayerManagerFacebook: no player profile screen to open");
    }
}
