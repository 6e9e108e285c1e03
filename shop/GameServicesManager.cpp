/*
 * Keeps one sign-in state for the platform's game services and passes sign-in, reports, screens
 * and leaderboard loads to the installed SDK. Login and the two Show methods go through
 * TryConnect, whose answer moves the state, raises the events and then runs the callback. Reports
 * start only while Connected and run as TryReport routines that repeat a refused report. The
 * loaders return a shared, still empty container at once and fill it when the SDK answers, so
 * callers keep the pointer and look again later.
 */
#include "shop/GameServicesManager.h"

#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "platform/GameServicesSdk.h"

namespace {
using States = GameServicesManager::ConnectionStates;
// Looked up anew on each use and not stored; the result may be null, so callers test it first.
platform::GameServicesSdk* Sdk() {
    return platform::GameServicesSdk::Installed();
}
}  // namespace

// The pointer and the three events are static and would otherwise carry handlers of the previous
// run into the next one after a process reset.
const bool GameServicesManager::resetRegistered_ = engine::OnProcessReset([] {
    instance = nullptr;
    OnLogin.Clear();
    OnLogout.Clear();
    OnConnectResult.Clear();
});

// The new value is stored before the events are raised, so a handler that reads the state sees the
// new one. Writing the same value again raises nothing.
GameServicesManager::State& GameServicesManager::State::operator=(ConnectionStates value) {
    if (value == value_) return *this;
    value_ = value;
    if (value == States::Disconnected) OnLogout.Raise();
    if (value == States::Connected) OnLogin.Raise();
    return *this;
}

// The first manager to wake stays the instance; a later one does not replace it.
void GameServicesManager::Awake() {
    if (!instance) instance = this;
}

void GameServicesManager::OnDestroy() {
    if (instance == this) instance = nullptr;
    OnLogin.Clear();
    OnLogout.Clear();
    OnConnectResult.Clear();
}

// Empty without an SDK. The connection state is not consulted here, so the text is whatever the
// SDK reports at that moment.
std::string GameServicesManager::GetUserId() const {
    platform::GameServicesSdk* sdk = Sdk();
    return sdk ? sdk->UserId() : std::string();
}

std::string GameServicesManager::GetUserName() const {
    platform::GameServicesSdk* sdk = Sdk();
    return sdk ? sdk->UserName() : std::string();
}

std::string GameServicesManager::GetUserMail() const {
    platform::GameServicesSdk* sdk = Sdk();
    return sdk ? sdk->UserEmail() : std::string();
}

// A call while Connecting or Connected is ignored and its callback is not run, so two sign-ins
// started through here cannot overlap.
void GameServicesManager::Login(const std::function<void(ConnectionStates)>& callback) {
    if (connectionState != States::Disconnected) return;
    TryConnect(callback);
}

void GameServicesManager::TryConnect(std::function<void(ConnectionStates)> callback) {
    // Written directly to the value; Connecting has no event of its own.
    connectionState.value_ = States::Connecting;
    // The manager may be gone when the answer arrives, hence the test of self, and the callback
    // may destroy it, hence the second test. The order is state event, callback, OnConnectResult.
    // A refused sign-in goes from Connecting (2) to Disconnected (1), which is a change, so it
    // raises OnLogout too.
    auto answer = [self = engine::Ref<GameServicesManager>(this), callback = std::move(callback)](bool ok) {
        if (!self) return;
        self->connectionState = ok ? States::Connected : States::Disconnected;
        if (callback) callback(self->connectionState);
        if (self) OnConnectResult.Raise(self->connectionState);
    };
    platform::GameServicesSdk* sdk = Sdk();
    // Without an SDK the answer is given on the spot: the callback has already run with
    // Disconnected when TryConnect returns.
    if (!sdk) {
        engine::Log::Warning("GameServicesManager: there is no game-services SDK; not signed in");
        answer(false);
        return;
    }
    sdk->Authenticate(std::move(answer));
}

// OnLogout is raised before the callback runs. Connecting also counts as something to sign out
// from.
void GameServicesManager::Logout(const std::function<void()>& callback) {
    if (connectionState != States::Disconnected) {
        if (platform::GameServicesSdk* sdk = Sdk()) sdk->SignOut();
        connectionState = States::Disconnected;
    }
    if (callback) callback();
}

// The argument is ignored and the manager's own state decides. After a sign-in the method calls
// itself once more and then takes the Connected branch, because TryConnect sets the state before
// it runs the callback.
void GameServicesManager::ShowAchievements(ConnectionStates) {
    if (connectionState == States::Connected) {
        if (platform::GameServicesSdk* sdk = Sdk()) sdk->ShowAchievementsUI();
    } else if (connectionState == States::Disconnected) {
        // One sign-in; after a failed one the screen is not asked again.
        TryConnect([self = engine::Ref<GameServicesManager>(this)](ConnectionStates state) {
            if (self && state == States::Connected) self->ShowAchievements(state);
        });
    }
}

void GameServicesManager::ShowLeaderboards(ConnectionStates) {
    if (connectionState == States::Connected) {
        if (platform::GameServicesSdk* sdk = Sdk()) sdk->ShowLeaderboardUI();
    } else if (connectionState == States::Disconnected) {
        TryConnect([self = engine::Ref<GameServicesManager>(this)](ConnectionStates state) {
            if (self && state == States::Connected) self->ShowLeaderboards(state);
        });
    }
}

void GameServicesManager::ReportAchievement(const std::string& achievementId, int step) {
    if (step <= 0) {
        UnlockAchievement(achievementId);
    } else {
        IncrementAchievement(achievementId, step);
    }
}

void GameServicesManager::UnlockAchievement(const std::string& achievementId) {
    // TryReport tests the SDK again before each try, which is what lets the lambda below use Sdk()
    // without a test.
    if (connectionState != States::Connected || !Sdk()) return;
    StartRoutine(
        TryReport([achievementId](auto done) { Sdk()->UnlockAchievement(achievementId, std::move(done)); },
                  "unlock " + achievementId));
}

void GameServicesManager::IncrementAchievement(const std::string& achievementId, int step) {
    if (connectionState != States::Connected || !Sdk()) return;
    StartRoutine(
        TryReport([achievementId,
                   step](auto done) { Sdk()->IncrementAchievement(achievementId, step, std::move(done)); },
                  "increment " + achievementId));
}

void GameServicesManager::ReportScore(const std::string& leaderboardId, int score) {
    if (connectionState != States::Connected || !Sdk()) return;
    StartRoutine(TryReport(
        [leaderboardId, score](auto done) { Sdk()->ReportScore(leaderboardId, score, std::move(done)); },
        "score " + leaderboardId));
}

// Answers of false, false, true end the routine quietly on the third try; three times false ends
// in the warning. If the SDK disappears between tries, it stops without one.
engine::Routine GameServicesManager::TryReport(Report report, std::string what) {
    auto success = std::make_shared<bool>(false);
    auto failures = std::make_shared<int>(0);
    for (int tries = 0; tries < kReportTries; ++tries) {
        if (!Sdk()) co_return;
        // A fresh flag for each try, shared with the callback, so that the answer to an earlier
        // try cannot end the wait for this one.
        auto answered = std::make_shared<bool>(false);
        report([success, failures, answered, max = maxAttempts](bool ok) {
            *answered = true;
            if (ok) {
                *success = true;
            } else if (*failures < max) {
                ++*failures;
            }
        });
        // The least time between two tries, 0.5 s, even when the answer comes at once.
        co_await engine::WaitForSeconds(reconnectTime);
        // A slow answer is waited for rather than reported twice.
        co_await engine::WaitUntil([answered] { return *answered; });
        if (*success) {
            co_await engine::WaitForEndOfFrame();
            co_return;
        }
    }
    engine::Log::Warning("GameServicesManager: the service did not take the report (" + what + ")");
}

// The answer replaces the contents of the vector the caller already holds. Without an SDK it stays
// empty.
std::shared_ptr<GameServicesManager::Users> GameServicesManager::LoadUsers(
    const std::vector<std::string>& userIds) {
    auto users = std::make_shared<Users>();
    if (platform::GameServicesSdk* sdk = Sdk())
        sdk->LoadUsers(userIds, [users](Users found) { *users = std::move(found); });
    return users;
}

// The pointer leads into users and is valid only while that vector lives unchanged; null when the
// id is absent.
const platform::GameServicesUser* GameServicesManager::FindUser(const Users& users,
                                                                const std::string& userId) {
    for (const auto& user : users)
        if (user.id == userId) return &user;
    return nullptr;
}

std::shared_ptr<std::vector<GameServicesManager::ScoreData>> GameServicesManager::LoadLeaderboards(
    const std::string& leaderboardId) {
    auto rows = std::make_shared<std::vector<ScoreData>>();
    platform::GameServicesSdk* sdk = Sdk();
    if (!sdk) return rows;
    sdk->LoadScores(leaderboardId, [rows](std::vector<platform::GameServicesScore> scores) {
        if (scores.empty()) return;
        std::vector<std::string> ids;
        ids.reserve(scores.size());
        for (const auto& s : scores) ids.push_back(s.userId);
        // Looked up again, since this runs when the scores arrive and not when they were asked
        // for.
        platform::GameServicesSdk* sdk = Sdk();
        if (!sdk) return;
        // The rows are made once the names have arrived.
        sdk->LoadUsers(ids, [rows, scores = std::move(scores)](Users users) {
            // Rows keep the order of the scores. A player the service did not return still gets a
            // row, with an empty userName.
            for (const auto& s : scores) {
                const platform::GameServicesUser* user = FindUser(users, s.userId);
                rows->push_back({s.rank, s.userId, user ? user->userName : std::string(), s.value, s.date,
                                 s.formattedValue});
            }
        });
    });
    return rows;
}
