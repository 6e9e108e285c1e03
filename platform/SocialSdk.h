// The social-network SDK as the game sees it: initialisation with a completion, login with read
// permissions giving the user id and an access token, logout, and graph requests by path whose answers
// carry the raw JSON text, an error text and, for picture paths, a picture. Answers arrive on the main
// thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A decoded picture: RGBA pixels, row by row from the top.
struct SocialPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

struct SocialLoginResult {
    bool loggedIn = false;
    bool cancelled = false;
    std::string error;
    std::string userId;       // "user_id"
    std::string accessToken;  // the access token's text
};

struct GraphResult {
    std::string error;  // empty when the request succeeded
    std::string rawResult;
    std::shared_ptr<const SocialPicture> picture;  // for picture paths
};

class SocialSdk {
  public:
    virtual ~SocialSdk() = default;
    // The SDK installed as a system of the running engine, or null when there is none.
    [[nodiscard]] static SocialSdk* Installed();

    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onHideUnity) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    [[nodiscard]] virtual bool IsLoggedIn() const = 0;
    // The logged-in user's id as the access token gives it; empty when not logged in.
    [[nodiscard]] virtual std::string TokenUserId() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const SocialLoginResult&)> done) = 0;
    virtual void LogOut() = 0;
    // GET of a graph path ("/me/friends", "/123/picture?height=150&width=150").
    virtual void Graph(const std::string& path, std::function<void(const GraphResult&)> done) = 0;
};

}  // namespace platform
