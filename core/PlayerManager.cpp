// Load, creation, the pooled save and the first upload of the own profile.
#include "core/PlayerManager.h"

#include <array>

#include "core/AnalyticsManager.h"
#include "core/CorvathUtils.h"
#include "core/CryptManager.h"
#include "core/EventsManager.h"
#include "core/FirebaseManager.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/GeoDataManager.h"
#include "core/NetworkHooks.h"
#include "core/PersistentDataObject.h"
#include "core/RequestPlayer.h"
#include "core/ServiceHooks.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "platform/Numbers.h"
#include "platform/Preferences.h"
#include "protocol/DeckKeys.h"

namespace {

using Json = platform::Json;

// The hooks are static and would otherwise outlive a process reset, still pointing at whatever the
// previous run had installed.
const bool kReset = engine::OnProcessReset([] { PlayerManager::ResetHooks(); });

platform::Preferences& Prefs() {
    return platform::Preferences::Current();
}

// Writes one queued deck value into the profile's JSON, creating whatever is absent or mistyped on
// the way. A key without a position sets a plain member of the slot; one with a position sets an
// entry of the list under that member. The profile must already be an object, which ApplyPool
// checks.
void ApplyDeckValue(Json& profile, const protocol::DeckKey& key, int64_t value) {
    // Indexing an absent member creates a null, so the array test below covers both a missing and
    // a mistyped list. Padding then makes the deck reachable: for deck 2 in a list of one slot,
    // two default slots are added.
    Json& slots = profile["listCardsSlots"];
    if (!slots.is_array()) slots = Json::array();
    while (slots.size() <= key.deck) slots.push_back(platform::ToJson(DeckSlots{}));
    Json& slot = slots[key.deck];
    if (!slot.is_object()) slot = platform::ToJson(DeckSlots{});
    if (!key.position) {
        slot[key.member] = value;
        return;
    }
    Json& list = slot[key.member];
    if (!list.is_array()) list = Json::array();
    while (list.size() <= *key.position) list.push_back(0);
    // The list was padded with zeros up to this position: writing 7 at position 3 of an empty list
    // gives 0, 0, 0, 7.
    list[*key.position] = value;
}

// Null both before the game manager exists and while it has no version manager, so callers need
// just one test.
GameVersionManager* VersionManager() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->gameVersionManager.get() : nullptr;
}

// The fields of the first upload, in the order they are queued.
constexpr std::array<PlayerManager::UserFields, 93> kUploadOrder = [] {
    using F = PlayerManager::UserFields;
    // The size is the sum of the groups below: 14 + 10 + 1 + 36 + 32 = 93. Adding a field without
    // raising it breaks the constant evaluation; raising it too far leaves zero-valued entries at
    // the end, which would be queued as fields.
    std::array<F, 93> order{};
    size_t n = 0;
    for (F f : {F::locale, F::guid, F::nickname, F::level, F::exp, F::coins, F::gems, F::cups, F::stadium,
                F::idflag, F::tutorial_game, F::tutorial_menu, F::tutorial_menu_phase, F::goalschestcurrent})
        order[n++] = f;
    // These fields are picked by their enumeration numbers, so renumbering them changes what the
    // first upload contains. The same goes for 110 to 145 below.
    for (int32_t number = 90; number <= 99; ++number) order[n++] = static_cast<F>(number);
    order[n++] = F::show_chest_slot;
    for (int32_t number = 110; number <= 145; ++number) order[n++] = static_cast<F>(number);
    for (F f : {F::refresh_goal_chest, F::next_chest_id,       F::next_chest_type,
                F::stats_matchs_wins,  F::stats_matchs_loses,  F::stats_matchs_ties,
                F::stats_goal_favor,   F::stats_goal_against,  F::stats_matchs_wins_3_goals,
                F::max_cups,           F::show_coins,          F::show_gems,
                F::streak_tie,         F::streak_lose,         F::streak_forceia,
                F::current_league,     F::current_league_game, F::current_season,
                F::current_division,   F::current_club,        F::cm_facebook,
                F::cm_twitter,         F::cm_instagram,        F::cm_discord,
                F::cm_chest,           F::donation_common,     F::donation_rare,
                F::donation_epic,      F::career_claim,        F::rate_reward,
                F::googleaccount,      F::iosaccount})
        order[n++] = f;
    return order;
}();

}  // namespace

std::string_view PlayerManager::SaveKey(UserFields field) {
    return protocol::UserFieldName(field);
}

PlayerManager::PlayerManager() {
    // Binds the name that Start, OnEnable, OnDisable and the tick itself use to schedule or cancel
    // the operation; the strings have to match.
    DefineOperation("SaveTick", [this] { SaveTick(); });
}

PlayerManager::DateTime PlayerManager::ServerNow() {
    GameVersionManager* version = VersionManager();
    // A default time point means no server time has been set yet, in which case the device clock
    // stands in.
    if (version && version->currentTime != DateTime{}) return version->currentTime;
    return std::chrono::system_clock::now();
}

std::string PlayerManager::ServiceUrl(std::string_view file) {
    GameVersionManager* version = VersionManager();
    if (!version || version->urlWS.empty()) {
        engine::Log::Error("PlayerManager: no address of the web services for " + std::string(file));
        return std::string(file);
    }
    // The two parts are joined without a separator, so the configured address has to bring its own
    // trailing slash.
    return version->urlWS + std::string(file);
}

// ---------------------------------------------------------------- lifecycle and the save tick

void PlayerManager::Start() {
    // OnEnable schedules nothing until this is set, which leaves the first tick to the end of this
    // method, after the pending changes are restored.
    started_ = true;
    if (GameManager* gm = GameManager::Instance()) gm->playerManager = this;
    platform::Preferences& prefs = Prefs();
    idplayers = prefs.GetInt(kKeyIdPlayer, 0);
    // Writing the value back makes sure the key exists even on a first run, where the id is 0,
    // meaning a profile that lives only on the device.
    prefs.SetInt(kKeyIdPlayer, idplayers);
    tutorial_game = 1;
    tutorial_menu = 1;
    SubscribeRoleChanges();
    // Needs idplayers from above, because a stored pool is accepted only when its owner matches.
    RestorePending();
    Invoke("SaveTick", kSaveTickSeconds);
}

void PlayerManager::OnEnable() {
    // The tick reschedules itself, so scheduling it while one is already waiting would start a
    // second chain and double the sends.
    if (started_ && !IsInvoking("SaveTick")) Invoke("SaveTick", kSaveTickSeconds);
}

void PlayerManager::OnDisable() {
    CancelInvoke("SaveTick");
    // League answers can no longer arrive either; a count left above zero would make SendPool wait
    // for them forever.
    leagueCallsInFlight_ = 0;
    // The routines stop with the component: a save on its way will never be answered here.
    if (saveInFlight_) {
        PoolSaveData back = *saveInFlight_;
        // The pool that was on its way is the older one, so the changes queued since are merged
        // over it and win where both hold the same field.
        if (poolSaveData) back.Merge(*poolSaveData);
        poolSaveData = std::move(back);
        saveInFlight_.reset();
        // Moving the number on makes PostPool's callback ignore an answer to the abandoned save
        // should one still turn up.
        ++saveSeq_;
    }
}

void PlayerManager::OnDestroy() {
    EventsManager::OnChangePlayerRole.Remove(this, &PlayerManager::ChangePlayerRole);
    GameManager* gm = GameManager::Instance();
    // Another instance may have registered itself meanwhile; its registration is left in place.
    if (gm && gm->playerManager == this) gm->playerManager = nullptr;
}

void PlayerManager::SaveTick() {
    // With automatic saving off the changes simply stay in the pool. The tick is scheduled again
    // either way, so turning the flag back on is enough to resume.
    if (doAutoSavePool && poolSaveData) SendPool();
    Invoke("SaveTick", kSaveTickSeconds);
}

void PlayerManager::ChangePlayerRole(int32_t idplayer, Structs::ClubRoles role) {
    // The event reports role changes of other players as well; only the own one touches this
    // profile.
    if (idplayer == idplayers) currentClubRole(role);
}

void PlayerManager::SubscribeRoleChanges() {
    // The check makes a repeated call harmless, so a role change is not handled twice.
    if (!EventsManager::OnChangePlayerRole.Contains(this, &PlayerManager::ChangePlayerRole))
        EventsManager::OnChangePlayerRole.Add(this, &PlayerManager::ChangePlayerRole);
}

// ---------------------------------------------------------------- queuing

void PlayerManager::QueueField(std::string_view key, std::string_view value) {
    // The pool records who owned the changes when the first of them was queued. RestorePending and
    // LoadUserInfo compare that id before applying anything.
    if (!poolSaveData) poolSaveData = PoolSaveData(idplayers);
    poolSaveData->AddFieldValue(key, value);
}

// Serialises the profile once and picks the requested fields out of it by key, so callers change
// the member first and then name it here. A field that is absent or holds a list or object is
// logged and skipped, while the others are still queued.
void PlayerManager::SaveUser(bool autoSave, std::span<const UserFields> fields) {
    const Json record = ToJson();
    for (UserFields field : fields) {
        const std::string key(SaveKey(field));
        // Coins are read through their accessor and not from the serialised record, so the
        // accessor's value is what gets saved.
        if (field == UserFields::coins) {
            QueueField(key, std::to_string(pCoins()));
            continue;
        }
        auto it = record.find(key);
        if (it == record.end() || it->is_structured()) {
            engine::Log::Error("PlayerManager.SaveUser: field " +
                               std::to_string(static_cast<int32_t>(field)) + " is not a profile value");
            continue;
        }
        // Strings are queued raw, because dump would wrap them in quotes: a nickname stays Player,
        // while the number 250 becomes the text 250.
        QueueField(key, it->is_string() ? it->get<std::string>() : it->dump());
    }
    // An assignment, not a one-way switch: passing false also stops the tick from sending changes
    // queued earlier. Callers that must not do that keep the old value, as SaveUserForce and
    // OnLoadAnswer do.
    doAutoSavePool = autoSave;
    PersistPending();
}

// Takes key and text as given, with no look at the profile. This suits keys that are not plain
// members of it, such as the deck keys ApplyPool parses.
void PlayerManager::SaveUser(const std::string& field, const std::string& value) {
    QueueField(field, value);
    doAutoSavePool = true;
    PersistPending();
}

void PlayerManager::SaveUserForce(std::span<const UserFields> fields) {
    // Passing the current flag leaves automatic saving as it was; the immediate send comes from
    // the SendPool call.
    SaveUser(doAutoSavePool, fields);
    SendPool();
    // A save on its way keeps the pool back; it goes out as soon as that answer is in.
    if (IsSaving() && poolSaveData && !poolSaveData->IsEmpty()) sendAfterAnswer_ = true;
}

void PlayerManager::AddPoolCard(const CardPlayer& cardPlayer, bool autoSave) {
    // Unlike SaveUser, this only ever switches automatic saving on, so queuing a card with false
    // does not hold back other changes.
    if (autoSave) doAutoSavePool = true;
    if (!poolSaveData) poolSaveData = PoolSaveData(idplayers);
    poolSaveData->AddCard(cardPlayer);
    PersistPending();
}

// Lays queued changes over a profile in JSON form before it is read into the members. Each text is
// converted to the type the profile already holds: the text 12 stays text in a string field and
// becomes a number in a numeric one. Unknown keys and text that does not parse leave the profile
// as it was.
void PlayerManager::ApplyPool(Json& profile, const PoolSaveData& pool) {
    if (!profile.is_object()) return;
    for (const FieldValue& pair : pool.listFieldsValues) {
        // Deck keys address a place inside listCardsSlots and not a top-level member, so they are
        // handled before the lookup by name.
        if (auto deck = protocol::ParseDeckKey(pair.key)) {
            if (auto number = platform::ParseInteger(pair.value)) ApplyDeckValue(profile, *deck, *number);
            continue;
        }
        auto it = profile.find(pair.key);
        if (it == profile.end()) continue;
        if (it->is_string()) {
            *it = pair.value;
        } else if (it->is_number_integer()) {
            // Integers are tested first because the wider number test accepts them too and would
            // turn them into floating point.
            if (auto number = platform::ParseInteger(pair.value)) *it = *number;
        } else if (it->is_number()) {
            if (auto number = platform::ParseDouble(pair.value)) *it = *number;
        }
    }
    if (pool.listSaveCards.empty()) return;
    Json& manager = profile["cardsManager"];
    if (!manager.is_object()) manager = Json::object();
    Json& cards = manager["listCards"];
    if (!cards.is_array()) cards = Json::array();
    for (const CardPlayer& card : pool.listSaveCards) {
        bool found = false;
        for (Json& entry : cards) {
            // A mistyped entry of the answer is skipped, never read (value() would throw on it).
            if (!entry.is_object()) continue;
            auto id = entry.find("idCard");
            if (id == entry.end() || !id->is_number_integer() || id->get<int64_t>() != card.idCard) continue;
            CardPlayer merged = card;
            // A row id the service gave meanwhile is kept.
            if (merged.id < 0 && entry.contains("id") && entry["id"].is_number_integer())
                merged.id = entry["id"].get<int32_t>();
            entry = platform::ToJson(merged);
            found = true;
        }
        // A card the answer does not know yet, typically one won after it was composed, is
        // appended so that loading does not lose it.
        if (!found) cards.push_back(platform::ToJson(card));
    }
}

// ---------------------------------------------------------------- the pending pool on the device

PoolSaveData PlayerManager::Unconfirmed() const {
    // Merged from oldest to newest: changes restored from an earlier run, then the save on its
    // way, then what is queued now. With coins 100 in flight and 150 queued, the result holds 150.
    PoolSaveData all(idplayers);
    if (restored_) all.Merge(*restored_);
    if (saveInFlight_) all.Merge(*saveInFlight_);
    if (poolSaveData) all.Merge(*poolSaveData);
    return all;
}

// Writes everything unconfirmed as one encrypted record, so that a run ending before the answer
// loses nothing. It has to be called after each change to any of the three pools; when all are
// empty the record is removed, otherwise old changes would be laid over the profile at the next
// start.
void PlayerManager::PersistPending() {
    platform::Preferences& prefs = Prefs();
    PoolSaveData all = Unconfirmed();
    // Whether a first upload is under way is remembered only while the profile is still offline,
    // so the next run can resume it.
    const bool upload = (forceUploadData || restoredUpload_) && !IsOnline();
    if (all.IsEmpty()) {
        if (!prefs.HasKey(kKeyPendingSave)) return;
        prefs.DeleteKey(kKeyPendingSave);
    } else {
        Json record = {{"forceUploadData", upload}, {"pool", platform::ToJson(all)}};
        prefs.SetString(kKeyPendingSave, CryptManager::EncryptString(platform::DumpJson(record)));
    }
    prefs.Save();
}

// Places the stored changes in restored_ and not directly in the pool. LoadUser later lays them
// over the loaded profile and moves them into the pool, so nothing is sent before a profile is in
// place. A record that cannot be used is deleted, which keeps the same message from returning at
// every start.
void PlayerManager::RestorePending() {
    const std::string stored = Prefs().GetString(kKeyPendingSave);
    if (stored.empty()) return;
    auto plain = CryptManager::DecryptString(stored);
    // A decryption failure is passed on as a failed parse, so one test below handles both.
    platform::Result<Json> parsed =
        plain ? platform::ParseJson(plain.Value()) : platform::Fail(plain.Error());
    PoolSaveData pool;
    if (!parsed || !parsed.Value().is_object() || !platform::Read(parsed.Value(), "pool", pool)) {
        engine::Log::Error("PlayerManager: the pending save kept on the device is unreadable; dropped");
        Prefs().DeleteKey(kKeyPendingSave);
        return;
    }
    // Changes of another profile (the device switched accounts meanwhile) are not applied to this one.
    if (pool.idplayers != idplayers) {
        engine::Log::Warning("PlayerManager: the pending save kept on the device belongs to player " +
                             std::to_string(pool.idplayers) + "; dropped");
        Prefs().DeleteKey(kKeyPendingSave);
        return;
    }
    bool upload = false;
    // When the flag is absent, upload keeps its false and the pool is treated as ordinary changes.
    platform::Read(parsed.Value(), "forceUploadData", upload);
    restored_ = std::move(pool);
    restoredUpload_ = upload && !IsOnline();
}

// ---------------------------------------------------------------- sending the pool

void PlayerManager::SendPool() {
    // Sends the pool to the web service when the profile is online or being uploaded for the first
    // time; otherwise the whole profile goes into the device copy. Returning early for a league
    // call or another save leaves the pool untouched, so nothing is lost by calling this at any
    // time.
    if (!poolSaveData || poolSaveData->IsEmpty()) return;
    if (IsOnline() || forceUploadData) {
        // A league answer on its way may have been made before this save: it is applied first.
        if (leagueCallsInFlight_ > 0) {
            // Remembers that a send is owed once the league answer has been handled.
            sendAfterLeagueCall_ = true;
            return;
        }
        // One save at a time: answers then arrive in the order the service applied the saves.
        if (IsSaving()) return;
        PoolSaveData pool = std::move(*poolSaveData);
        pool.idplayers = idplayers;
        // Moving out of the optional leaves it engaged with an emptied value, so a fresh pool is
        // set explicitly; changes made from here on belong to the next save.
        poolSaveData = PoolSaveData(idplayers);
        // The copy is kept until the answer is understood, so that an unusable or refused save can
        // be put back.
        saveInFlight_ = pool;
        // Stored before the request leaves. The record still includes the save in flight, so
        // ending the run at this point does not lose it.
        PersistPending();
        PostPool(pool);
        return;
    }
    // The members already contain every queued change, so writing the full profile covers the
    // pool. It can then be emptied, and the pending record goes with it.
    ForceToSaveLocalData();
    poolSaveData = PoolSaveData(idplayers);
    PersistPending();
}

void PlayerManager::Post(std::string file, platform::FormFields form, WebRequestDirector::ERROR_TYPES type,
                         WebRequestDirector::ResponseDelegate answer) {
    // The request runs as a routine of this component and stops with it, which is why OnDisable
    // takes back the save in flight.
    StartRoutine(WebRequestDirector::Invoke(ServiceUrl(file), std::move(form), type, std::move(answer)));
}

void PlayerManager::PostPool(const PoolSaveData& pool) {
    numTrysSave.BeforeRequest();
    // The number ties an answer to its request. If save 4 is posted and OnDisable or LoadUserInfo
    // raises the counter to 5, an answer captured with 4 is ignored and cannot settle a later
    // save.
    const int64_t seq = ++saveSeq_;
    platform::FormFields form{{"json", CryptManager::EncryptString(platform::WriteJsonText(pool))}};
    Post("saveUserInfo.php", std::move(form), WebRequestDirector::ERROR_TYPES::savePlayerInfo,
         [this, seq](int, const std::string& text) {
             if (seq == saveSeq_) OnSaveAnswer(text);
         });
}

// Settles the save in flight. An unusable answer puts the changes back and may reload the profile;
// code 0 applies the returned profile, code 1 is a refusal and code 2 completes the first upload.
// A forced save that was waiting goes out last, and the pending record is rewritten to match.
void PlayerManager::OnSaveAnswer(const std::string& text) {
    if (!saveInFlight_) return;
    PoolSaveData sent = std::move(*saveInFlight_);
    // Cleared before LoadUser runs, because that lays every unconfirmed change over the answer,
    // and an applied save is already part of it.
    saveInFlight_.reset();

    ResponseData response;
    std::string message;
    bool readable = false;
    // Two layers of encryption: the answer decrypts to an object whose message is itself
    // encrypted. The answer counts as readable only when both open.
    if (auto plain = CryptManager::DecryptString(text)) {
        auto parsed = platform::ParseJson(plain.Value());
        if (parsed && parsed.Value().is_object() && parsed.Value().contains("response") &&
            platform::ReadValue(parsed.Value(), response)) {
            if (auto inner = CryptManager::DecryptString(response.response.message)) {
                message = inner.Value();
                readable = true;
            }
        }
    }
    const int32_t code = response.response.code;
    // Codes 0 and 2 carry the profile as the service now holds it; the first upload's carries the new id.
    if (readable && (code == 0 || code == 2) && !IsServiceProfile(message, code == 2)) readable = false;
    if (!readable) {
        engine::Log::Warning("PlayerManager: unusable save answer (" + std::to_string(text.size()) +
                             " characters)");
        // Whether the service applied it is unknown: the changes stay pending and are sent again. A first
        // upload sent again finds the profile it made (the service knows it by its guid).
        PoolSaveData back = std::move(sent);
        if (poolSaveData) back.Merge(*poolSaveData);
        poolSaveData = std::move(back);
        PersistPending();
        // After the last try (the disconnection message) the changes stay pending, but the tick stops
        // sending them until the next change or start: no resend loop, no message every second.
        doAutoSavePool = numTrysSave.Failed("saveUserInfo:1");
        // Reloading brings in the service's own state. The flag just set makes LoadUser keep
        // automatic saving on, so the tick sends the restored changes again.
        if (doAutoSavePool) LoadUserInfo();
        return;
    }

    // Copies the row ids the service assigned into the card list and into cards queued since the
    // save left, so that their next save carries the right row.
    auto applyCardIds = [this](const std::vector<RespCard>& cards) {
        for (const RespCard& card : cards) {
            cardsManager.UpdateIDCard(card.id, card.idCard);
            if (poolSaveData) {
                for (CardPlayer& pooled : poolSaveData->listSaveCards)
                    if (pooled.idCard == card.idCard) pooled.id = card.id;
            }
        }
    };
    bool refused = false;
    if (code == 0) {
        // Passing false keeps the queued pool and the streak counters: this is a routine
        // confirmation in the middle of play, not a fresh load.
        if (auto s = LoadUser(message, false); !s)
            engine::Log::Error("PlayerManager: save answer: " + s.Error());
        applyCardIds(response.listRespCard);
    } else if (code == 1) {
        refused = true;
        if (hooks.checkConnectionAndReconnect) {
            hooks.checkConnectionAndReconnect("saveplayer_code");
        } else if (!core::ForceReconnect()) {
            engine::Log::Error("PlayerManager: the web service refused the save (saveplayer_code)");
        }
    } else if (code == 2) {
        if (auto s = LoadUser(message, true); !s) {
            engine::Log::Error("PlayerManager: first upload answer: " + s.Error());
        } else {
            Prefs().SetInt(kKeyIdPlayer, idplayers);
            // Changes made during the upload were queued under the old id 0; without the new
            // owner, LoadUserInfo would drop them as another player's.
            if (poolSaveData) poolSaveData->idplayers = idplayers;
            applyCardIds(response.listRespCard);
            if (hooks.hideWaitOverlay) hooks.hideWaitOverlay();
            if (const auto& connectChat = core::Services().connectChat) connectChat();
        }
    }
    if (hooks.addOfferToShop) hooks.addOfferToShop(false);
    numTrysSave.Succeeded();
    // A forced save queued meanwhile goes out now, with only its own changes.
    if (sendAfterAnswer_) {
        sendAfterAnswer_ = false;
        // Has to happen before SendPool empties the queue. If coins 100 were refused and the
        // forced save carries coins 150, the 100 is taken out, so that sending the refused changes
        // later cannot overwrite the newer amount.
        if (refused && poolSaveData) sent.DropSupersededBy(*poolSaveData);
        SendPool();
    }
    if (refused) {
        // The refused changes stay pending, but the tick stops sending them until the next change or
        // start; they come before anything queued later.
        if (poolSaveData) sent.Merge(*poolSaveData);
        poolSaveData = std::move(sent);
        doAutoSavePool = false;
    }
    PersistPending();
}

// Checks that a message really is a profile before it replaces the own one. The idplayers member
// must be readable, and after a first upload it must also be positive, because 0 would leave the
// profile a local one.
bool PlayerManager::IsServiceProfile(std::string_view message, bool withNewId) {
    auto parsed = platform::ParseJson(message);
    if (!parsed || !parsed.Value().is_object()) return false;
    int32_t id = 0;
    if (!platform::Read(parsed.Value(), "idplayers", id)) return false;
    return !withNewId || id > 0;
}

// Stores the complete profile, encrypted, under the key LoadLocalProfile reads at the next offline
// start. The automatic save flag is added by hand, as a further member of the record.
void PlayerManager::ForceToSaveLocalData() {
    Json record = ToJson();
    record["doAutoSavePool"] = doAutoSavePool;
    platform::Preferences& prefs = Prefs();
    prefs.SetString(kKeyPlayerData, CryptManager::EncryptString(platform::DumpJson(record)));
    prefs.Save();
}

// Queues the entire local profile for its first upload; the next tick sends it. The flag lets
// SendPool use the web service although the profile has no id yet.
void PlayerManager::UploadFullPlayerInfo() {
    forceUploadData = true;
    next_chest_id = 1;
    next_chest_type = static_cast<int32_t>(Structs::ChestType::Magic);
    SaveUser(true, std::span<const UserFields>(kUploadOrder));
    // SaveUser refuses structured values, so the cards are queued one by one through their own
    // list.
    for (const CardPlayer& card : cardsManager.listCards) AddPoolCard(card, true);
}

// ---------------------------------------------------------------- loading

void PlayerManager::LoadUserInfo() {
    // A save whose answer never came (its routine gave up or was stopped) is pending again.
    if (saveInFlight_) {
        PoolSaveData back = *saveInFlight_;
        // The same order as in OnDisable: the unanswered save first, the newer changes over it.
        if (poolSaveData) back.Merge(*poolSaveData);
        poolSaveData = std::move(back);
        saveInFlight_.reset();
        ++saveSeq_;
    }
    // Changes queued for another player (the account was switched meanwhile) are not laid over this one.
    if (poolSaveData && poolSaveData->idplayers != idplayers) {
        engine::Log::Warning("PlayerManager: the changes pending for player " +
                             std::to_string(poolSaveData->idplayers) + " are dropped");
        // The dropped changes also take their owed send with them, and persisting replaces the
        // device record that still held them.
        poolSaveData = PoolSaveData(idplayers);
        sendAfterAnswer_ = false;
        PersistPending();
    }
    // Id 0 means the service has no such profile, so everything comes from the device and no
    // request is made.
    if (idplayers == 0) {
        LoadLocalProfile();
        return;
    }
    RequestPlayer request;
    request.idplayer = idplayers;
    request.locale = "XX";
    request.fullInfo = RequestPlayer::kOwnProfile;
    // Stays false until an answer has been applied, and also when the profile turns out to be
    // inactive.
    isUserLoaded = false;
    numTrysLoad.BeforeRequest();
    // Captured by value, because LoadUser overwrites idplayers before OnLoadAnswer compares the
    // two.
    const int32_t sent = idplayers;
    platform::FormFields form{{"info", CryptManager::EncryptString(platform::WriteJsonText(request))}};
    Post("userInfo.php", std::move(form), WebRequestDirector::ERROR_TYPES::playerInfo,
         [this, sent](int, const std::string& text) { OnLoadAnswer(sent, text); });
}

void PlayerManager::OnLoadAnswer(int32_t idSent, const std::string& text) {
    auto plain = CryptManager::DecryptString(text);
    platform::Status applied = plain ? LoadUser(plain.Value(), true) : platform::Fail(plain.Error());
    if (!applied) {
        engine::Log::Warning("PlayerManager: unusable profile answer: " + applied.Error());
        // While tries remain the load starts over, with LoadUserInfo counting the new request.
        if (numTrysLoad.Failed("userInfo:1")) LoadUserInfo();
        return;
    }
    numTrysLoad.Succeeded();
    Prefs().SetInt(kKeyIdPlayer, idplayers);
    // An answer carrying another id than the one asked for is taken as the first opening of that
    // profile.
    if (idplayers != idSent) FirstOpen();
    StageOffers();
    // An inactive player gets a message whose button reconnects. Returning here leaves
    // isUserLoaded false, so the profile is not reported as loaded.
    if (isactive == 0) {
        auto restart = [] { core::Reconnect(); };
        if (hooks.showMessage) {
            hooks.showMessage("TiendaErrorTitulo", "PlayerNoActive", "ButtonOK", restart);
        } else {
            engine::Log::Error("PlayerManager: this player is no longer active");
        }
        return;
    }
    isUserLoaded = true;
    GameManager* gm = GameManager::Instance();
    if (gm && gm->geoDataManager && locale != gm->geoDataManager->countryCode) {
        locale = gm->geoDataManager->countryCode;
        // SaveUser(false) would switch off automatic saving for the whole pool, so the earlier
        // setting is remembered and put back. With nothing else pending, the new locale waits for
        // the next save that goes out.
        const bool sending = doAutoSavePool;
        SaveUser(false, {UserFields::locale});
        // Changes laid back over the load keep going out.
        if (sending) doAutoSavePool = true;
    }
}

// Builds the starting profile as JSON text instead of filling the members directly, so
// LoadLocalProfile can store it and pass it through the same LoadUser as any other profile. The
// typed fields are set first; the remaining members are added to the record after it is
// serialised.
std::string PlayerManager::NewProfileJson() {
    PlayerManagerBase fresh;
    const std::string now = GameVersionManager::FormatTime(ServerNow());
    fresh.isactive = 1;
    GameManager* gm = GameManager::Instance();
    fresh.locale =
        gm && gm->geoDataManager ? gm->geoDataManager->countryCode : GeoDataManager::kFailedCountryCode;
    fresh.nickname = "Player";
    const core::ServiceHooks& services = core::Services();
    if (services.gamesServicesConnected && services.gamesServicesConnected() &&
        services.gamesServicesUserName) {
        // An empty name from the games service leaves the default nickname in place.
        if (std::string name = services.gamesServicesUserName(); !name.empty()) fresh.nickname = name;
    }
    // The account ids already known to this manager carry over, so replacing the profile does not
    // unlink them.
    fresh.googleaccount = googleaccount;
    fresh.iosaccount = iosaccount;
    fresh.guid = CorvathUtils::CreateGUID(kGuidLength);
    fresh.level = 1;
    fresh.coins = kNewProfileCoins;
    fresh.goalschestavailable = 1;
    fresh.goalschesttime = now;
    fresh.freechesttime = GameVersionManager::FormatTime(ServerNow() + std::chrono::minutes(15));
    fresh.tutorial_game = 1;
    fresh.tutorial_menu = 1;
    const std::vector<int32_t> startCards = {5, 4, 3, 8, 2, 1, 20, 22};
    fresh.cardsManager.listCards.clear();
    for (int32_t idCard : startCards) fresh.cardsManager.listCards.push_back(CardPlayer(idCard, 1));
    DeckSlots slot;
    slot.listCards = startCards;
    slot.idAlignment = 1;
    slot.listEmojis = {0, 1, 2, 3, 4, 5, 6, 7};
    // All three decks start out identical, with the eight starting cards, formation 1 and emojis 0
    // to 7.
    fresh.listCardsSlots = {slot, slot, slot};
    fresh.emojisManager.listEmojis.clear();
    for (int32_t id = 0; id < 8; ++id) fresh.emojisManager.AddEmoji(id);
    fresh.kitsManager.listKits = {KitPlayer{0}};
    fresh.show_chest_slot = -1;
    fresh.chest_slot0_time = fresh.chest_slot1_time = fresh.chest_slot2_time = fresh.chest_slot3_time = now;
    fresh.auto_refresh_shop = GameVersionManager::FormatTime(ServerNow() + std::chrono::hours(24));
    struct ShopCard {
        int32_t id, amount, cost;
    };
    const ShopCard shop[9] = {{4, 2, 3},  {5, 2, 0}, {20, 1, 0}, {3, 1, 1}, {2, 2, 0},
                              {22, 1, 0}, {0, 1, 1}, {9, 1, 1},  {1, 1, 1}};
    Json record = fresh.ToJson();
    // Expands the table into flat members numbered from 0 to 8. The first row gives shop_card0_id
    // 4, shop_card0_amount 2, shop_card0_cost 3 and shop_card0_used 0.
    for (int32_t i = 0; i < 9; ++i) {
        const std::string prefix = "shop_card" + std::to_string(i) + "_";
        record[prefix + "id"] = shop[i].id;
        record[prefix + "amount"] = shop[i].amount;
        record[prefix + "cost"] = shop[i].cost;
        record[prefix + "used"] = 0;
    }
    record["refresh_goal_chest"] = 1;
    record["alignmentsManager"] = {{"listAlignments", Json::array({Json{{"id", -1}, {"idAlignment", 1}},
                                                                   Json{{"id", -1}, {"idAlignment", 2}}})}};
    record["offersManager"] = {{"listOffers", Json::array()}};
    record["current_league"] = -1;
    record["current_league_game"] = -1;
    record["current_season"] = -1;
    record["current_division"] = -1;
    record["current_club"] = -1;
    record["current_club_role"] = 0;
    record["donation_common"] = record["donation_rare"] = record["donation_epic"] = now;
    record["season_finish_date"] = GameVersionManager::FormatTime(std::chrono::system_clock::now());
    record["career_claim"] = 0;
    record["rate_reward"] = 0;
    return platform::DumpJson(record);
}

// Loads the device copy, or makes a new profile when there is none, it cannot be read or it is
// empty. It finishes without waiting for any answer, so isUserLoaded is true on return.
void PlayerManager::LoadLocalProfile() {
    platform::Preferences& prefs = Prefs();
    bool haveProfile = false;
    const std::string stored = prefs.GetString(kKeyPlayerData);
    if (!stored.empty()) {
        auto plain = CryptManager::DecryptString(stored);
        platform::Status applied = plain ? LoadUser(plain.Value(), true) : platform::Fail(plain.Error());
        if (applied) {
            // A copy that reads well but has neither an id nor any deck slot holds nothing
            // playable and is replaced.
            haveProfile = idplayers != 0 || !listCardsSlots.empty();
        } else {
            // An unreadable device copy must not leave the loading waiting: start again with a new profile.
            engine::Log::Error("PlayerManager: \"PLAYER_DATA\" is unreadable (" + applied.Error() +
                               "); a new profile is made");
        }
    }
    if (!haveProfile) {
        const std::string json = NewProfileJson();
        prefs.SetString(kKeyPlayerData, CryptManager::EncryptString(json));
        if (auto s = LoadUser(json, true); !s) engine::Log::Error("PlayerManager: new profile: " + s.Error());
        prefs.Save();
        FirstOpen();
    }
    // Changes kept from an earlier run reach the device copy at once.
    if (poolSaveData && !poolSaveData->IsEmpty() && !forceUploadData) SendPool();
    isUserLoaded = true;
}

void PlayerManager::FirstOpen() {
    if (FirebaseManager* firebase = FirebaseManager::instance) {
        // The user id is set before the event is sent, so the event is attributed to this profile.
        firebase->SetUserId(guid);
        firebase->SendEvent("kickvale_first_open");
    }
}

// Gives no value when the list is missing, empty or not an array, or when its first entry has no
// integer idOffer. Only the first entry is looked at; a later valid one is not searched for.
std::optional<int32_t> PlayerManager::FirstOfferId() const {
    const auto offers = offersManager.find("listOffers");
    if (offers == offersManager.end() || !offers->is_array() || offers->empty()) return std::nullopt;
    const auto& first = offers->front();
    // Falling back to the end iterator for a non-object lets the test below cover both a wrong
    // type and a missing member.
    const auto id = first.is_object() ? first.find("idOffer") : first.end();
    if (id == first.end() || !id->is_number_integer()) return std::nullopt;
    return id->get<int32_t>();
}

void PlayerManager::StageOffers() {
    std::string keys;
    const auto offers = offersManager.find("listOffers");
    if (offers != offersManager.end() && offers->is_array()) {
        for (const auto& offer : *offers) {
            auto key = offer.find("keyOffer");
            // Each key is followed by a comma, the last one included: offers a and b give "a,b,".
            // Entries without a text key are left out.
            if (key != offer.end() && key->is_string()) keys += key->get<std::string>() + ",";
        }
    }
    // Staged first, so that the list is in the store when OffersShown is called.
    PersistentDataObject::Stage(PersistentDataObject::STRING_PARAMS::offers_ids, keys);
    if (AnalyticsManager* analytics = AnalyticsManager::instance) analytics->OffersShown();
}

void PlayerManager::ParseDates() {
    // Every date of the game is UTC, the device's fallback "now" included: the profile's dates are compared
    // with the server clock, and two devices in different time zones must read a date alike.
    const DateTime now = std::chrono::system_clock::now();
    auto parse = [now](const std::string& text) { return GameVersionManager::ParseTime(text).value_or(now); };
    goalsChestDateTime = parse(goalschesttime);
    freeChestDateTime = parse(freechesttime);
    chestSlot0Time = parse(chest_slot0_time);
    chestSlot1Time = parse(chest_slot1_time);
    chestSlot2Time = parse(chest_slot2_time);
    chestSlot3Time = parse(chest_slot3_time);
}

// Replaces the own profile with the given JSON while keeping local changes the service has not
// confirmed. Text that does not parse to an object fails before any member is touched. The steps
// depend on their order: overlay the pending changes, read the fields, refresh what derives from
// them, then rebuild the pool.
platform::Status PlayerManager::LoadUser(std::string_view json, bool clearPool) {
    auto parsed = platform::ParseJson(json);
    if (!parsed) return platform::Fail("profile: " + parsed.Error());
    if (!parsed.Value().is_object()) return platform::Fail("profile: not a JSON object");
    Json profile = std::move(parsed).Value();

    // The changes the service has not confirmed are newer than any answer: they are laid over it.
    const PoolSaveData pending = Unconfirmed();
    ApplyPool(profile, pending);
    // Decided before the pool is rebuilt. Changes restored from an earlier run are always sent
    // again; those of this run only if automatic saving was already on.
    const bool keepSending = (restored_ && !restored_->IsEmpty()) || (doAutoSavePool && !pending.IsEmpty());
    ReadFields(profile);
    if (FirebaseManager* firebase = FirebaseManager::instance) firebase->SetUserId(guid);

    ParseDates();
    // The fields just read are passed back through their own setters. For coins this matters to
    // saving as well, since SaveUser queues what pCoins returns.
    pGoogleAccount(googleaccount);
    pIosAccount(iosaccount);
    pGuid(guid);
    pLevel(level);
    pCoins(coins);
    pGems(gems);
    pCups(cups);
    pStadium(stadium);
    pStats_matchs_wins(stats_matchs_wins);
    pStats_matchs_loses(stats_matchs_loses);
    pStats_matchs_ties(stats_matchs_ties);
    pStats_goal_favor(stats_goal_favor);
    pStats_goal_against(stats_goal_against);
    pStats_total_matches(stats_total_matches);
    pSeason(current_season);
    pDivision(current_division);
    pLeague(current_league);
    if (GameManager* gm = GameManager::Instance()) {
        // Only the value 1 means the tutorial is active; any other number counts as finished.
        gm->tutorialGameActive = tutorial_game == 1;
        gm->tutorialMenuActive = tutorial_menu == 1;
    }
    leaguePositions.UpdateFinish();
    // Needs the idplayers that ReadFields has just loaded.
    leaguePositions.UpdateCurrentPosition(idplayers);
    auto parse = [](const std::string& text) {
        return GameVersionManager::ParseTime(text).value_or(std::chrono::system_clock::now());
    };
    seasonFinishDate = parse(season_finish_date);
    donationCommonDate = parse(donation_common);
    donationRareDate = parse(donation_rare);
    donationEpicDate = parse(donation_epic);
    autoRefreshShop = parse(auto_refresh_shop);
    doAutoSavePool = keepSending;
    if (clearPool) {
        // What was waiting to go out stays in the new pool; only a save on its way is left alone.
        PoolSaveData pool(idplayers);
        // Restored changes are older than those of this run, so they are merged first and lose
        // where both hold a field.
        if (restored_) pool.Merge(*restored_);
        if (poolSaveData) pool.Merge(*poolSaveData);
        poolSaveData = std::move(pool);
        // A full load starts these counters over, whereas an ordinary save confirmation leaves
        // them running.
        streak_offer = 0;
        amountOfferRounds = 0;
        streak_matches = 0;
    } else if (!poolSaveData) {
        poolSaveData = PoolSaveData(idplayers);
        if (restored_) poolSaveData->Merge(*restored_);
    } else if (restored_) {
        // With a pool already present, the restored changes are put underneath it, again so that
        // newer values win.
        PoolSaveData pool = std::move(*restored_);
        pool.Merge(*poolSaveData);
        poolSaveData = std::move(pool);
    }
    if (restored_) {
        // An upload interrupted in an earlier run resumes, but only while the profile just loaded
        // still has no place online.
        if (restoredUpload_ && !IsOnline()) forceUploadData = true;
        // The restored changes now live in the pool; keeping them here as well would let old
        // values come back after the pool has been sent.
        restored_.reset();
        restoredUpload_ = false;
    }
    // The changes may have moved between pools and the upload flag may have changed, so the device
    // record is written afresh.
    if (!pending.IsEmpty()) PersistPending();
    return {};
}
