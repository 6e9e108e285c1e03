/*
 * Drops the claimed mail from the list first and then posts its id through the player's routine.
 * The removal stands whatever the service answers, and also when there is no profile to post with.
 */
#include "core/MailsManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "core/WebRequestDirector.h"
#include "engine/Log.h"

void MailsManager::ClaimMail(const MailPlayer& mailPlayer) {
    // Every entry with this id goes. Erasing shifts later entries and the id is read again below,
    // so mailPlayer must not refer into listMails.
    std::erase_if(listMails, [&](const MailPlayer& m) { return m.idmail == mailPlayer.idmail; });
    GameManager* gm = GameManager::Instance();
    PlayerManager* player = gm ? gm->playerManager.get() : nullptr;
    if (!player) {
        engine::Log::Error("MailsManager.ClaimMail: there is no profile to report the claim with");
        return;
    }
    platform::FormFields form{{"idMail", std::to_string(mailPlayer.idmail)}};
    player->StartRoutine(WebRequestDirector::Invoke(PlayerManager::ServiceUrl(kService), std::move(form),
                                                    WebRequestDirector::ERROR_TYPES::playerInfo,
                                                    [](int, const std::string&) {}));
}
