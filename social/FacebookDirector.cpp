/*
 * Runs the login as a chain of SDK callbacks: Init leads to OnInitComplete, Login to CallFBLogin
 * and HandleResultConnection, and that to the "/me" answer, which links the account to the profile
 * and starts the recovery check. Friends and pictures are fetched through separate graph requests,
 * with a file cache behind the pictures. Results land in the public fields, and EventsManager
 * casts tell the screens to read them again. Callbacks that use the director hold a Ref and test
 * it, since an answer can come after the director is gone.
 */
#include "social/FacebookDirector.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "core/AnalyticsManager.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "core/RecoverPlayerDirector.h"
#include "core/WebRequestDirector.h"
#include "engine/Log.h"
#include "engine/ui/PngImage.h"
#include "platform/Json.h"
#include "platform/PersistentFiles.h"
#include "platform/Preferences.h"

namespace {

// Looked up anew at each use; null when no SDK is installed, which callers have to test.
platform::SocialSdk* Sdk() {
    return platform::SocialSdk::Installed();
}

PlayerManager* Profile() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

void Social(const std::string& action) {
    if (AnalyticsManager* analytics = AnalyticsManager::instance) analytics->SocialAction(action);
}

}  // namespace

bool FacebookDirector::isInitialized() const {
    platform::SocialSdk* sdk = Sdk();
    return sdk && sdk->IsInitialized();
}

void FacebookDirector::Start() {
    if (GameManager* gm = GameManager::Instance()) gm->facebookDirector = this;
    platform::Preferences& prefs = platform::Preferences::Current();
    // The wish is stored as a float, 1 for yes. A missing key counts as no wish.
    isWantConnection = prefs.HasKey(kWantConnectionKey) && prefs.GetFloat(kWantConnectionKey) == 1.0f;
}

void FacebookDirector::StoreWish(bool want) {
    // The field and the stored value are written together so that they agree after a restart.
    isWantConnection = want;
    platform::Preferences::Current().SetFloat(kWantConnectionKey, want ? 1.0f : 0.0f);
}

bool FacebookDirector::Init() {
    platform::SocialSdk* sdk = Sdk();
    if (!sdk) {
        engine::Log::Warning("FacebookDirector: there is no social-network SDK");
        return false;
    }
    engine::Ref<FacebookDirector> self(this);
    sdk->Init(
        [self] {
            if (self) self->OnInitComplete();
        },
        [](bool) {});
    // True says only that initialisation was requested; its outcome shows in OnInitComplete.
    return true;
}

void FacebookDirector::OnInitComplete() {
    platform::SocialSdk* sdk = Sdk();
    if (!sdk || !sdk->IsInitialized()) return;
    if (isWantConnection && !sdk->IsLoggedIn()) {
        // The SDK is known to be initialised here, so Login goes straight to CallFBLogin and does
        // not come back through Init.
        Login();
        return;
    }
    if (!sdk->IsLoggedIn()) return;
    GetFriends();
    if (PlayerManager* profile = Profile()) imageFB = LoadTextureFromFile(profile->facebookaccount);
    GetImageMe();
    EventsManager::CastFacebookConnected();
    isLoggedIn = true;
}

bool FacebookDirector::Login() {
    // Stays set across the whole exchange: a failed login result clears it, or else the answer to
    // "/me".
    isLogging = true;
    Social("login");
    if (isInitialized()) {
        CallFBLogin();
        // The login has been requested, not completed; the outcome reaches HandleResultConnection.
        return true;
    }
    return Init();
}

void FacebookDirector::CallFBLogin() {
    platform::SocialSdk* sdk = Sdk();
    if (!sdk) return;
    engine::Ref<FacebookDirector> self(this);
    sdk->LogInWithReadPermissions({"public_profile", "email", "user_friends"},
                                  [self](const platform::SocialLoginResult& res) {
                                      if (self) self->HandleResultConnection(res);
                                  });
}

void FacebookDirector::CallFBLogout() {
    if (platform::SocialSdk* sdk = Sdk()) sdk->LogOut();
}

void FacebookDirector::HandleResultConnection(const platform::SocialLoginResult& res) {
    platform::SocialSdk* sdk = Sdk();
    // The SDK's own state decides, not the result, whose error text is used only for the log. This
    // has to be set before the cached picture is loaded below, because LoadTextureFromFile returns
    // nothing while it is false.
    isLoggedIn = sdk && sdk->IsLoggedIn();
    if (!isLoggedIn) {
        // A cancelled or failed login ends the login under way, so the background reconnect is back on.
        isLogging = false;
        engine::Log::Info("FacebookDirector: not logged in" +
                          (res.error.empty() ? std::string() : ": " + res.error));
        // Cast after a failure as well, so listeners must read isLoggedIn and not take the event
        // as a sign of success.
        EventsManager::CastFacebookConnected();
        return;
    }
    // The wish is stored only once a login has worked, so a cancelled first attempt does not make
    // later starts log in by themselves.
    StoreWish(true);
    GetImageMe();
    // The cached picture, if there is one, serves until the answer to GetImageMe replaces it.
    imageFB = LoadTextureFromFile(res.userId);
    engine::Ref<FacebookDirector> self(this);
    sdk->Graph("/me?fields=id,name,gender", [self](const platform::GraphResult& answer) {
        FacebookDirector* director = self.get();
        if (!director) return;
        // Cleared before the error test, so a failed answer also ends the login under way. The
        // player then stays logged in, but this answer brings no link, event or friends.
        director->isLogging = false;
        if (!answer.error.empty()) {
            engine::Log::Warning("FacebookDirector: the user's information did not come: " + answer.error);
            return;
        }
        platform::SocialSdk* sdk = Sdk();
        const std::string tokenUser = sdk ? sdk->TokenUserId() : std::string();
        PlayerManager* profile = Profile();
        // Linking and the recovery check run only for an account other than the stored one;
        // logging in again with the same account skips both. An empty token id is ignored, so it
        // cannot wipe the stored account.
        if (profile && !tokenUser.empty() && tokenUser != profile->facebookaccount) {
            profile->facebookaccount = tokenUser;
            profile->ismainfacebook = 1;
            profile->SaveUser(true, {PlayerManager::UserFields::facebookaccount,
                                     PlayerManager::UserFields::ismainfacebook});
            GameManager* gm = GameManager::Instance();
            if (gm && gm->recoverPlayerDirector) {
                gm->recoverPlayerDirector->CheckID(RecoverPlayerDirector::RecoverType::Facebook, tokenUser,
                                                   [self](int32_t userID) {
                                                       if (self) self->OnFacebookUser(userID);
                                                   });
            }
        }
        EventsManager::CastFacebookConnected();
        director->GetFriends();
    });
}

void FacebookDirector::OnFacebookUser(int32_t userID) {
    PlayerManager* profile = Profile();
    if (!profile) return;
    // A userID of 0 skips the service call. The profile is marked and saved in both cases.
    if (userID != 0) StartRoutine(DisableFBMain(profile->idplayers, profile->facebookaccount));
    profile->ismainfacebook = 1;
    profile->SaveUser(true, {PlayerManager::UserFields::ismainfacebook});
}

// The text is taken by value, so the routine keeps its own copy even if the profile's account
// changes while it runs.
engine::Routine FacebookDirector::DisableFBMain(int32_t id, std::string fb) {
    // Sent once, outside the web-request path; the answer is only logged.
    auto request = WebRequestDirector::Client().PostForm(
        PlayerManager::ServiceUrl("disableFBMain.php"), {{"idPlayer", std::to_string(id)}, {"facebook", fb}});
    while (!request->isDone()) co_await engine::NextFrame();
    engine::Log::Info("FacebookDirector: disableFBMain answered " + std::to_string(request->status()));
}

bool FacebookDirector::Logout() {
    isWantConnection = false;
    // Cleared before the events below are cast, so their listeners already find the player logged
    // out.
    isLoggedIn = false;
    StoreWish(false);
    Social("logout");
    if (PlayerManager* profile = Profile()) {
        // With the stored account empty, the next login counts as a new account and goes through
        // linking and the recovery check again.
        profile->facebookaccount.clear();
        profile->ismainfacebook = 0;
        profile->SaveUser(
            true, {PlayerManager::UserFields::facebookaccount, PlayerManager::UserFields::ismainfacebook});
    }
    EventsManager::CastChangeFriends();
    CallFBLogout();
    // Both pictures are dropped before the image event, so listeners that read them get null and
    // not the old picture.
    imageFB = nullptr;
    imageFBOpp = nullptr;
    EventsManager::CastChangeImageFB();
    EventsManager::CastFacebookConnected();
    return true;
}

void FacebookDirector::GetFriends() {
    platform::SocialSdk* sdk = Sdk();
    if (!sdk) return;
    engine::Ref<FacebookDirector> self(this);
    sdk->Graph("/me/friends", [self](const platform::GraphResult& result) {
        if (self) self->FriendsCallback(result);
    });
}

void FacebookDirector::FriendsCallback(const platform::GraphResult& result) {
    // A failed answer keeps the earlier friends list and casts no event.
    if (!result.error.empty()) return;
    DeserializeFriends(result.rawResult);
    EventsManager::CastChangeFriends();
}

std::vector<std::string> FacebookDirector::DeserializeScores(std::string_view response) {
    std::vector<std::string> entries;
    auto parsed = platform::ParseJson(response);
    if (!parsed || !parsed.Value().is_object()) return entries;
    auto it = parsed.Value().find("data");
    if (it == parsed.Value().end() || !it->is_array()) return entries;
    // Each entry goes back to JSON text whatever its kind, so callers parse and check it again. A
    // "data" array holding one object and the number 5 gives two texts, and DeserializeFriends
    // skips the second.
    for (const auto& entry : *it) entries.push_back(platform::DumpJson(entry));
    return entries;
}

void FacebookDirector::DeserializeFriends(std::string_view result) {
    std::vector<std::string> ids;
    for (const std::string& text : DeserializeScores(result)) {
        auto entry = platform::ParseJson(text);
        if (!entry || !entry.Value().is_object()) continue;
        const auto& e = entry.Value();
        // An entry whose id is missing or not a string adds nothing.
        if (auto id = e.find("id"); id != e.end() && id->is_string()) ids.push_back(id->get<std::string>());
        if (auto name = e.find("name"); name != e.end() && name->is_string())
            engine::Log::Info("FacebookDirector: friend " + name->get<std::string>());
    }
    // The list is built aside and replaced as a whole, so an answer without usable entries empties
    // it.
    listFriends = std::move(ids);
}

bool FacebookDirector::IsPictureId(std::string_view id) {
    // The check takes unsigned char because std::isdigit is undefined for negative values, which
    // bytes above 127 become where char is signed. An empty id or one over 32 characters fails
    // too.
    return !id.empty() && id.size() <= 32 &&
           std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::string FacebookDirector::PictureFile(std::string_view id) {
    // "123" gives "FB/123.png"; "12a" gives an empty string, which the cache functions take as "no
    // file".
    return IsPictureId(id) ? "FB/" + std::string(id) + ".png" : std::string();
}

void FacebookDirector::GetImageMe() {
    platform::SocialSdk* sdk = Sdk();
    if (!sdk) return;
    engine::Ref<FacebookDirector> self(this);
    sdk->Graph("/me/picture?height=230&width=230", [self](const platform::GraphResult& result) {
        FacebookDirector* director = self.get();
        if (!director || !result.error.empty() || !result.picture) return;
        PlayerManager* profile = Profile();
        director->imageFB = ToTexture(result.picture, profile ? profile->facebookaccount : std::string());
        EventsManager::CastChangeImageFB();
        // Filed under the profile's account as it stands when the answer arrives; with no account
        // linked, nothing is written.
        if (profile) SaveTextureToFile(director->imageFB, profile->facebookaccount);
    });
}

void FacebookDirector::GetImagePlayer(const std::string& id, std::function<void(Picture)> updateTexture) {
    platform::SocialSdk* sdk = Sdk();
    // An early return never calls updateTexture, and neither does a failed answer. The request
    // holds no reference to the director, so the callback can run after it is gone and must guard
    // whatever it captures itself.
    if (!sdk || !IsPictureId(id)) return;
    sdk->Graph("/" + id + "/picture?height=150&width=150",
               [id, updateTexture = std::move(updateTexture)](const platform::GraphResult& result) {
                   if (!result.error.empty() || !result.picture) return;
                   // Null when the picture's size is not positive, so updateTexture has to accept
                   // null.
                   Picture texture = ToTexture(result.picture, id);
                   if (updateTexture) updateTexture(texture);
                   SaveTextureToFile(texture, id);
               });
}

void FacebookDirector::GetOppImage(const std::string& id) {
    // Replaces the previous opponent's picture at once, with the cached one or with null, so the
    // old face does not stay up while the request runs.
    imageFBOpp = LoadTextureFromFile(id);
    platform::SocialSdk* sdk = Sdk();
    if (!sdk || !IsPictureId(id)) return;
    engine::Ref<FacebookDirector> self(this);
    // Unlike the other two picture requests, this one does not write its answer to the cache.
    sdk->Graph("/" + id + "/picture?height=230&width=230", [self, id](const platform::GraphResult& result) {
        if (self && result.error.empty() && result.picture) self->imageFBOpp = ToTexture(result.picture, id);
    });
}

FacebookDirector::Picture FacebookDirector::LoadTextureFromFile(const std::string& filename) const {
    // Bound to the login, unlike ReadCachedPicture, which rows of other players use directly.
    return isLoggedIn ? ReadCachedPicture(filename) : nullptr;
}

FacebookDirector::Picture FacebookDirector::ReadCachedPicture(const std::string& id) {
    const std::string file = PictureFile(id);
    if (file.empty()) return nullptr;
    platform::PersistentFiles files;
    if (!files.Exists(file)) return nullptr;
    auto bytes = files.Read(file);
    // An unreadable file gives null, just like a bad id or a missing file, so callers need one
    // test.
    return bytes ? engine::DecodePng(bytes.Value(), id) : nullptr;
}

void FacebookDirector::SaveTextureToFile(const Picture& texture, const std::string& filename) {
    const std::string file = PictureFile(filename);
    if (!texture || file.empty()) return;
    auto png = engine::EncodePng(*texture);
    if (!png) {
        engine::Log::Info("FacebookDirector: the picture could not be encoded");
        return;
    }
    auto written = platform::PersistentFiles().Write(file, *png);
    // A failed write is only logged: the texture in memory stays usable, and the cache simply
    // lacks this picture.
    if (!written) engine::Log::Info("FacebookDirector: the picture was not kept: " + written.Error());
}

FacebookDirector::Picture FacebookDirector::ToTexture(
    const std::shared_ptr<const platform::SocialPicture>& picture, const std::string& name) {
    // No picture, or a width or height of 0 or less, gives null; SaveTextureToFile accepts that
    // and writes nothing.
    if (!picture || picture->width <= 0 || picture->height <= 0) return nullptr;
    return std::make_shared<engine::Texture2D>("FB " + name, picture->width, picture->height, picture->rgba);
}
