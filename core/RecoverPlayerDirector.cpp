/*
 * Checks an outside account id with the web service and settles which of two player profiles goes
 * on. CheckID keeps the caller's action and posts the request; OnAnswer deciphers and reads the
 * reply, and repeats the request while the retry counter allows it. A record of another profile
 * ends in RecoverYes or RecoverNo, directly or through a message box. These work from the stored
 * record and type, so both are set before either is called.
 */
#include "core/RecoverPlayerDirector.h"

#include "core/CorvathUtils.h"
#include "core/CryptManager.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/PlayerManager.h"
#include "core/StartupHooks.h"
#include "engine/Log.h"

namespace {

// Searching goes on behind the inserted text, so a replacement that itself holds the marker is not
// replaced again. The marker must not be empty, or the loop would not end. "Level #" with "12" for
// "#" gives "Level 12".
std::string Replace(std::string text, std::string_view what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

PlayerManager* Profile() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

}  // namespace

void RecoverPlayerDirector::Start() {
    if (GameManager* gm = GameManager::Instance()) gm->recoverPlayerDirector = this;
}

void RecoverPlayerDirector::CheckID(RecoverType checkType, const std::string& id,
                                    std::function<void(int32_t)> action) {
    type = checkType;
    actionOnUser = std::move(action);
    Send(checkType, id);
}

void RecoverPlayerDirector::Send(RecoverType sentType, const std::string& id) {
    PlayerManager* profile = Profile();
    const int32_t idPlayer = profile ? profile->idplayers : 0;
    // Plain fields: the service reads them as they are.
    platform::FormFields form{{"idPlayer", std::to_string(idPlayer)},
                              {"idType", std::to_string(static_cast<int32_t>(sentType))},
                              {"id", id}};
    numTrys.BeforeRequest();
    GameManager* gm = GameManager::Instance();
    const std::string urlWS = gm && gm->gameVersionManager ? gm->gameVersionManager->urlWS : std::string();
    // The type and id are captured by value, so a retry repeats this same check whatever the type
    // field holds by then.
    StartRoutine(WebRequestDirector::Invoke(
        urlWS + kService, std::move(form), WebRequestDirector::ERROR_TYPES::saveFriend,
        [this, sentType, id](int, const std::string& text) { OnAnswer(sentType, id, text); }));
}

void RecoverPlayerDirector::OnAnswer(RecoverType sentType, const std::string& id, const std::string& text) {
    ResponseData response;
    PlayerResponse other;
    auto plain = CryptManager::DecryptString(text);
    platform::Status usable = plain ? platform::ReadJsonText(plain.Value(), response)
                                    : platform::Status(platform::Fail(plain.Error()));
    // The message is JSON text inside the JSON answer and is read as a profile record only for
    // code 1. Deciphering, the outer text and the record share one failure path below.
    if (usable && response.code == 1) usable = platform::ReadJsonText(response.message, other);
    if (!usable) {
        engine::Log::Warning("RecoverPlayerDirector.CheckID: unusable answer (" + usable.Error() + ")");
        if (numTrys.Failed("checkID:1")) Send(sentType, id);
        return;
    }
    numTrys.Succeeded();
    if (response.code != 1) {
        if (actionOnUser) actionOnUser(0);
        return;
    }
    // Stored only once the whole answer has been read, so an unusable one leaves the previous
    // record in place.
    player = other;
    type = sentType;
    PlayerManager* profile = Profile();
    if (!profile || profile->idplayers == 0) {
        RecoverYes();
        return;
    }
    // A lower level on the other profile loses without a question: 8 against a local 12 keeps the
    // local one.
    if (player.level < player.levelLocal) {
        RecoverNo();
        return;
    }
    GameManager* gm = GameManager::Instance();
    if (gm && gm->panelMessagesDirector) {
        const std::string level = CorvathUtils::GetTextFromSmartLoc("CareerLevel");
        const std::string title = CorvathUtils::GetTextFromSmartLoc("MessageUser");
        const std::string message =
            Replace(Replace(CorvathUtils::GetTextFromSmartLoc("MessageAccountFounded"), "$", player.nickname),
                    "@", std::to_string(player.level));
        const std::string theirs = player.nickname + "\n" + Replace(level, "#", std::to_string(player.level));
        const std::string mine =
            player.nickLocal + "\n" + Replace(level, "#", std::to_string(player.levelLocal));
        // The box may be answered after this component has gone; the reference then reads as null
        // and the press does nothing.
        engine::Ref<RecoverPlayerDirector> self = this;
        const bool shown = core::ShowMessage2Button(
            title, message, theirs, mine,
            [self] {
                if (self) self->RecoverYes();
            },
            [self] {
                if (self) self->RecoverNo();
            });
        if (shown) return;
    }
    // Nobody to ask: the higher level wins, and equal levels keep the local profile.
    if (player.levelLocal < player.level) {
        RecoverYes();
    } else {
        RecoverNo();
    }
}

void RecoverPlayerDirector::RecoverYes() {
    if (actionOnUser) actionOnUser(player.idPlayer);
}

void RecoverPlayerDirector::RecoverNo() {
    if (type == RecoverType::Facebook) {
        if (PlayerManager* profile = Profile()) {
            profile->ismainfacebook = 0;
            profile->SaveUser(true, {PlayerManager::UserFields::ismainfacebook});
        }
        return;
    }
    // The routine runs on the game manager and gets the ids by value, touching no member of this
    // component.
    if (GameManager* gm = GameManager::Instance())
        gm->StartRoutine(DisableID(player.idPlayer, player.idClub));
    if (actionOnUser) actionOnUser(0);
}

engine::Routine RecoverPlayerDirector::DisableID(int32_t id, int32_t idclub) {
    GameManager* gm = GameManager::Instance();
    if (!gm) co_return;
    co_await gm->DisableID(id, idclub);
}
