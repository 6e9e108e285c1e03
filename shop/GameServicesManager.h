// The games-services sign-in: the state, and a sign-in that ends at once as not connected so that no
// caller waits for an answer that cannot come.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"

class GameServicesManager : public engine::Component {
  public:
    enum class ConnectionStates : int32_t {
        None = 0,
        Disconnected = 1,
        Connecting = 2,
        Connected = 3,
        Error = 4
    };

    static GameServicesManager* Instance() { return instance; }

    ConnectionStates connectionState = ConnectionStates::Disconnected;

    [[nodiscard]] std::string GetUserId() const { return {}; }
    [[nodiscard]] std::string GetUserName() const { return {}; }

    // Only when Disconnected; calls back once with the resulting state.
    void Login(const std::function<void(ConnectionStates)>& callback);
    // When not Disconnected signs out; in every case then runs the callback if one is given.
    void Logout(const std::function<void()>& callback);

    void Awake() override;
    void OnDestroy() override;

  private:
    static inline GameServicesManager* instance = nullptr;
    static const bool resetRegistered_;
};
