#include "services/webservice/FriendServices.h"

#include "platform/Json.h"

namespace webservice {

void FriendServices::Register(ServiceTable& table) {
    table["friendsInfo.php"] = [this](const Fields& f) { return FriendsInfo(f); };
}

Answer FriendServices::FriendsInfo(const Fields& f) {
    auto idPlayer = IntField(f, "idPlayer");
    if (!idPlayer || *idPlayer <= 0) return BadRequest("friendsInfo needs idPlayer");
    {
        ProfileStore& store = context_.store();
        auto lock = store.Lock();
        if (!store.LoadPlayer(*idPlayer)) return UnknownPlayer();
    }
    const platform::Json answer = {{"friends", platform::Json::array()}};
    return context_.Enciphered(platform::DumpJson(answer));
}

}  // namespace webservice
