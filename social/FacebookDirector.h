// The social-network login: initialises the SDK, logs the player in with read permissions, links the
// account to the profile (with the account-recovery check), fetches the player's and the opponent's
// pictures and keeps the ids of the player's friends as the SDK reports them. The wish to be connected is
// kept in the preference store, so later starts log in by themselves until the player logs out.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/ui/Texture2D.h"
#include "platform/SocialSdk.h"

class FacebookDirector : public engine::Component {
  public:
    using Picture = std::shared_ptr<engine::Texture2D>;
    static constexpr const char* kWantConnectionKey = "FACEBOOK_WANT_CONNECTION";

    // The player's own picture, and the current opponent's; none until one arrives.
    Picture imageFB;
    Picture imageFBOpp;
    // Social-network ids of the player's friends, as the last good friends answer gave them.
    std::vector<std::string> listFriends;
    // The player wants the connection (mirrored under kWantConnectionKey).
    bool isWantConnection = false;
    // A login is under way; the game manager does not restart on return from the background meanwhile.
    bool isLogging = false;
    // The director counts the player as logged in.
    bool isLoggedIn = false;

    [[nodiscard]] bool isInitialized() const;
    [[nodiscard]] bool IsLoggedIn() const { return isLoggedIn; }

    // Registers itself in the game manager and reads the stored wish.
    void Start() override;

    // Initialises the SDK; its completion is OnInitComplete. False when there is no SDK.
    bool Init();
    // Logs in when the player wants the connection; else, when logged in, loads friends and pictures.
    void OnInitComplete();
    bool Login();
    void CallFBLogin();
    void CallFBLogout();
    bool Logout();
    void GetFriends();
    void GetImageMe();
    // A friend's picture; ids other than digits get nothing (the caller keeps its placeholder).
    void GetImagePlayer(const std::string& id, std::function<void(Picture)> updateTexture);
    void GetOppImage(const std::string& id);

    // The login's answer, and the account check's.
    void HandleResultConnection(const platform::SocialLoginResult& res);
    void OnFacebookUser(int32_t userID);
    void FriendsCallback(const platform::GraphResult& result);
    // The "data" entries of a graph answer; none when the key is missing or the text is not JSON.
    [[nodiscard]] static std::vector<std::string> DeserializeScores(std::string_view response);
    void DeserializeFriends(std::string_view result);

    // Social-network ids are digits; anything else names no picture file and no graph path.
    [[nodiscard]] static bool IsPictureId(std::string_view id);
    // The cached picture of that id when logged in, else none.
    [[nodiscard]] Picture LoadTextureFromFile(const std::string& filename) const;
    static void SaveTextureToFile(const Picture& texture, const std::string& filename);
    // The cache file of an id under the data folder ("FB/<id>.png"); empty for ids that are not digits.
    [[nodiscard]] static std::string PictureFile(std::string_view id);
    // The cached picture of that id whatever the login (rows show cached pictures of other players).
    [[nodiscard]] static Picture ReadCachedPicture(const std::string& id);
    // A texture of a picture the SDK gave; null for none.
    [[nodiscard]] static Picture ToTexture(const std::shared_ptr<const platform::SocialPicture>& picture,
                                           const std::string& name);

  private:
    engine::Routine DisableFBMain(int32_t id, std::string fb);
    void StoreWish(bool want);
};
