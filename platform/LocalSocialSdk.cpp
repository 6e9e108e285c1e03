/*
 * Answers social-network calls on the device itself from a fixture file, from canned answers and
 * from a few flags. Init, login and graph calls queue a closure in pending_, and Update runs the
 * queue, so a callback is not run inside the call that asked for it. Login succeeds only once the
 * queued Init has run, and graph paths without a canned answer need that login. The user id comes
 * from one lookup, which keeps login, token, profile and picture in agreement.
 */
#include "platform/LocalSocialSdk.h"

#include <algorithm>
#include <cctype>

#include "platform/Json.h"
#include "platform/PersistentFiles.h"

namespace platform {

SocialSdk* SocialSdk::Installed() {
    engine::Engine* running = engine::Engine::Current();
    return running ? running->GetSystem<SocialSdk>() : nullptr;
}

namespace {
// Gives an object in every case, because callers go straight to looking up keys in it. The file is
// read again on each call, so an edited fixture counts from the next answer.
Json ReadFixture(const std::filesystem::path& file) {
    if (file.empty()) return Json::object();
    auto text = PersistentFiles(file.parent_path()).Read(file.filename().string());
    if (!text) return Json::object();
    auto parsed = ParseJson(text.Value());
    return parsed && parsed.Value().is_object() ? parsed.Value() : Json::object();
}
}  // namespace

void LocalSocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> /*onHideUnity*/) {
    ++initCalls_;
    Later([this, done = std::move(onInitComplete)] {
        initialized_ = true;
        if (done) done();
    });
}

// A string id in the fixture wins over options_.userId. With {"me": {"id": "42"}} the result is
// "42"; with the number 42 instead, the type test fails and the option is used.
std::string LocalSocialSdk::UserId() const {
    const Json fixture = ReadFixture(options_.fixtureFile);
    const Json me = fixture.value("me", Json::object());
    if (me.is_object() && me.contains("id") && me["id"].is_string()) return me["id"].get<std::string>();
    return options_.userId;
}

std::string LocalSocialSdk::TokenUserId() const {
    return loggedIn_ ? UserId() : std::string();
}

void LocalSocialSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                              std::function<void(const SocialLoginResult&)> done) {
    ++loginCalls_;
    auto has = [&](const char* p) {
        return std::find(permissions.begin(), permissions.end(), p) != permissions.end();
    };
    const bool permitted = has("public_profile") && has("email") && has("user_friends");
    // The permissions are checked before queuing, as the caller's vector may be gone by the time
    // this runs. The outcome and initialized_ are read here, so changes made before the next
    // Update still count. A refused login leaves an earlier loggedIn_ as it was.
    Later([this, permitted, done = std::move(done)] {
        SocialLoginResult result;
        if (!initialized_) {
            result.error = "the SDK is not initialised";
        } else if (loginOutcome_ == LoginOutcome::Cancelled) {
            result.cancelled = true;
        } else if (loginOutcome_ == LoginOutcome::Failed || !permitted) {
            result.error = permitted ? "login failed" : "missing read permissions";
        } else {
            loggedIn_ = true;
            result.loggedIn = true;
            result.userId = UserId();
            result.accessToken = "local-token-" + result.userId;
        }
        if (done) done(result);
    });
}

void LocalSocialSdk::SetGraphAnswer(const std::string& path, const std::string& raw,
                                    const std::string& error) {
    GraphResult result;
    result.rawResult = raw;
    result.error = error;
    answers_[path] = std::move(result);
}

SocialPicture LocalSocialSdk::Placeholder(const std::string& id, int size) {
    uint32_t hash = 2166136261u;
    // The bytes are taken as unsigned so that characters above 127 mix the same way everywhere;
    // the 32-bit product wraps, and equal ids give equal colours.
    for (unsigned char c : id) hash = (hash ^ c) * 16777619u;
    SocialPicture picture;
    picture.width = picture.height = size;
    picture.rgba.resize(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
    const uint8_t r = static_cast<uint8_t>(hash), g = static_cast<uint8_t>(hash >> 8),
                  b = static_cast<uint8_t>(hash >> 16);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // A round face on a plain ground, in the id's colour.
            const int dx = x - size / 2, dy = y - size * 2 / 5;
            // For size 230 the face is centred at (115, 92) with a radius of about 57, and the
            // body fills the rows below 138 within 69 columns of the centre.
            const bool face = dx * dx + dy * dy < size * size / 16;
            const bool body = y > size * 3 / 5 && std::abs(dx) < size * 3 / 10;
            uint8_t* p =
                &picture
                     .rgba[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4];
            const bool figure = face || body;
            p[0] = figure ? 240 : r;
            p[1] = figure ? 240 : g;
            p[2] = figure ? 240 : b;
            p[3] = 255;
        }
    }
    return picture;
}

GraphResult LocalSocialSdk::Answer(const std::string& path) const {
    // Canned answers match the full text, query included, and come before the login check, so they
    // work while logged out.
    if (auto it = answers_.find(path); it != answers_.end()) return it->second;
    GraphResult result;
    if (!loggedIn_) {
        result.error = "not logged in";
        return result;
    }
    const std::string bare = path.substr(0, path.find('?'));
    const Json fixture = ReadFixture(options_.fixtureFile);
    if (bare == "/me") {
        Json me = fixture.value("me", Json::object());
        if (!me.is_object()) me = Json::object();
        // Overwrites whatever id the fixture holds, so the profile agrees with UserId even when
        // that id is missing or not a string.
        me["id"] = UserId();
        result.rawResult = DumpJson(me);
    } else if (bare == "/me/friends") {
        Json friends = fixture.value("friends", Json::array());
        result.rawResult = DumpJson(Json{{"data", friends.is_array() ? friends : Json::array()}});
    } else if (bare.size() > 8 && bare.ends_with("/picture")) {
        // Drops the leading slash and the 8 characters of "/picture": "/42/picture" has 11, so 2
        // are kept, "42".
        std::string id = bare.substr(1, bare.size() - 9);
        if (id == "me") id = UserId();
        int size = 230;
        if (auto at = path.find("height="); at != std::string::npos)
            size = std::clamp(std::atoi(path.c_str() + at + 7), 8, 512);
        result.rawResult = "{}";
        result.picture = std::make_shared<SocialPicture>(Placeholder(id, size));
    } else {
        result.error = "unknown path " + bare;
    }
    return result;
}

void LocalSocialSdk::Graph(const std::string& path, std::function<void(const GraphResult&)> done) {
    graphPaths_.push_back(path);
    // The answer is worked out on delivery, so a login, logout or SetGraphAnswer made before the
    // next Update shows in it.
    Later([this, path, done = std::move(done)] {
        if (done) done(Answer(path));
    });
}

void LocalSocialSdk::Update(float /*dt*/) {
    // The queue is emptied before anything runs; what a callback queues lands in pending_ and
    // waits for the next Update.
    auto due = std::move(pending_);
    pending_.clear();
    for (auto& answer : due) answer();
}

}  // namespace platform
