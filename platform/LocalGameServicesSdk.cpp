/*
 * Answers calls through callbacks held in pending_, each with a countdown of frames that Update
 * lowers. Reports (unlock, increment, score) have their success decided at the call by
 * TakeReportFailure, but change the stored state only when the answer runs. Sign-in and the two
 * load calls look at the state when the answer runs.
 */
#include "platform/LocalGameServicesSdk.h"

#include <algorithm>

namespace platform {

GameServicesSdk* GameServicesSdk::Installed() {
    engine::Engine* running = engine::Engine::Current();
    return running ? running->GetSystem<GameServicesSdk>() : nullptr;
}

void LocalGameServicesSdk::Later(std::function<void()> answer) {
    // At least one frame, so an answer never runs inside the call that asked for it. With 3 frames
    // the count goes 2, 1, 0 and the answer comes in the third Update.
    pending_.push_back({std::max(answerFrames_, 1), std::move(answer)});
}

void LocalGameServicesSdk::Update(float /*dt*/) {
    // Due answers are collected first and run after the walk, because an answer that calls Later
    // would grow pending_ and invalidate the iterator.
    std::vector<std::function<void()>> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (--it->frames <= 0) {
            due.push_back(std::move(it->answer));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Answers may make new calls; those wait for a later frame.
    for (auto& answer : due) answer();
}

void LocalGameServicesSdk::Authenticate(std::function<void(bool success)> done) {
    ++signInCalls_;
    Later([this, done = std::move(done)] {
        // A failed attempt also ends an existing sign-in.
        signedIn_ = signInSucceeds_;
        if (done) done(signedIn_);
    });
}

// True means the report fails. A report made while signed out fails without using up failReports_:
// after FailNextReports(2), three signed-in reports fail, fail and succeed.
bool LocalGameServicesSdk::TakeReportFailure() {
    ++reportCalls_;
    if (!signedIn_) return true;
    if (failReports_ > 0) {
        --failReports_;
        return true;
    }
    return false;
}

void LocalGameServicesSdk::UnlockAchievement(const std::string& id, std::function<void(bool success)> done) {
    const bool failed = TakeReportFailure();
    Later([this, id, failed, done = std::move(done)] {
        // Indexing creates the entry on first use, so a failed report leaves no trace in the map.
        if (!failed) achievements_[id].unlocked = true;
        if (done) done(!failed);
    });
}

void LocalGameServicesSdk::IncrementAchievement(const std::string& id, int steps,
                                                std::function<void(bool success)> done) {
    const bool failed = TakeReportFailure();
    Later([this, id, steps, failed, done = std::move(done)] {
        if (!failed) achievements_[id].steps += steps;
        if (done) done(!failed);
    });
}

void LocalGameServicesSdk::ReportScore(const std::string& leaderboard, int64_t score,
                                       std::function<void(bool success)> done) {
    const bool failed = TakeReportFailure();
    Later([this, leaderboard, score, failed, done = std::move(done)] {
        if (!failed) {
            // The first score is stored as it is, even a negative one, which a comparison with a
            // default of 0 would lose. After 120, a report of 90 keeps 120 and one of 150 replaces
            // it.
            auto [it, added] = bestScores_.emplace(leaderboard, score);
            if (!added) it->second = std::max(it->second, score);
        }
        if (done) done(!failed);
    });
}

void LocalGameServicesSdk::LoadScores(const std::string& leaderboard,
                                      std::function<void(std::vector<GameServicesScore>)> done) {
    Later([this, leaderboard, done = std::move(done)] {
        // Reads the lists put in by SetScores, not the bestScores_ that ReportScore fills. An
        // unknown leaderboard gives an empty list.
        auto it = scores_.find(leaderboard);
        if (done) done(it == scores_.end() ? std::vector<GameServicesScore>{} : it->second);
    });
}

void LocalGameServicesSdk::LoadUsers(const std::vector<std::string>& ids,
                                     std::function<void(std::vector<GameServicesUser>)> done) {
    Later([this, ids, done = std::move(done)] {
        std::vector<GameServicesUser> found;
        for (const std::string& id : ids) {
            auto it = users_.find(id);
            // Unknown ids are left out, so the result can be shorter than the request and must be
            // matched by id, not by position.
            if (it != users_.end()) found.push_back(it->second);
        }
        if (done) done(std::move(found));
    });
}

}  // namespace platform
