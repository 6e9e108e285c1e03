/*
 * Keeps player profiles and their cards, items, league groups and friends in one SQLite database,
 * with a cache of recently used profiles in front of it. The public calls take mutex_, and some
 * call others that take it again, as CreatePlayer does through SavePlayer and SaveDumped, so it
 * has to be a recursive mutex. A saved profile goes to its row first and then through Stage:
 * straight to the cache, or into pending_ while a transaction is open, from where Commit moves it
 * to the cache and Rollback drops it. SaveInGroup joins saves from several threads into one
 * transaction, and a background thread copies the write-ahead log into the database file.
 */
#include "services/webservice/ProfileStore.h"

#include <pthread.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"
#include "protocol/DateText.h"

namespace webservice {

namespace {

// SQLITE_TRANSIENT makes SQLite copy the text before the bind returns, so the caller's buffer may
// go away before the statement runs. The length is passed explicitly, since a string_view need not
// end in a zero byte.
void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// A missing key and a value of another kind both give an empty text; a number is not converted.
std::string TextField(const platform::Json& profile, const char* key) {
    auto it = profile.find(key);
    if (it == profile.end() || !it->is_string()) return {};
    return it->get<std::string>();
}

std::string NowText() {
    return protocol::FormatDateText(
        std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
}

// Held while a checkpoint runs, and by a fork() until it is done: a child process must not inherit the
// checkpointer inside SQLite (holding SQLite's own locks), or its first SQLite call would wait for ever.
std::mutex& CheckpointGuard() {
    static std::mutex guard;
    return guard;
}

void GuardCheckpointsAcrossFork() {
    // Fork handlers cannot be removed and would add up with each store opened. Registered twice,
    // the handler that runs before a fork would lock the same guard twice and hang, hence the once
    // flag.
    static std::once_flag once;
    std::call_once(once, [] {
        // The first handler runs in the parent before the fork and waits for a running checkpoint
        // to end. The other two release the guard in the parent and in the child, which each have
        // their own copy of it afterwards.
        pthread_atfork([] { CheckpointGuard().lock(); }, [] { CheckpointGuard().unlock(); },
                       [] { CheckpointGuard().unlock(); });
    });
}

// A progress handler that interrupts a running UPDATE.
int InterruptUpdates(void* db) {
    for (sqlite3_stmt* st = sqlite3_next_stmt(static_cast<sqlite3*>(db), nullptr); st;
         st = sqlite3_next_stmt(static_cast<sqlite3*>(db), st)) {
        // Only a statement that has been stepped and not yet reset counts as busy, so a cached
        // UPDATE lying idle does not trigger the interrupt, and the SELECT that SaveDumped runs
        // first gets through.
        if (sqlite3_stmt_busy(st) && std::string_view(sqlite3_sql(st)).rfind("UPDATE", 0) == 0) return 1;
    }
    return 0;
}

// SQLite calls this while it prepares a statement; for BEGIN, COMMIT and ROLLBACK the operation is
// that word. A denial makes the prepare fail, so Prepared gives nullptr and Run returns an error.
// A failed prepare is not cached, so the next attempt asks the function again.
int Authorize(void* user, int action, const char* operation, const char*, const char*, const char*) {
    auto* refuse = static_cast<std::function<bool(std::string_view)>*>(user);
    if (action == SQLITE_TRANSACTION && operation && *refuse && (*refuse)(operation)) return SQLITE_DENY;
    return SQLITE_OK;
}

}  // namespace

// A cached prepared statement in use: reset and unbound when the scope ends.
class ProfileStore::Statement {
  public:
    // Equal SQL text gives the same sqlite3_stmt, so two live Statements with one text would
    // disturb each other. Declare it after the lock on mutex_: locals are destroyed in reverse
    // order, so the reset then still happens under the lock.
    Statement(ProfileStore& store, const char* sql) : stmt(store.Prepared(sql)) {}
    ~Statement() {
        if (stmt) {
            // A SELECT stopped after its first row stays open and holds its read until it is
            // reset. Clearing the bindings keeps one call's values from showing up as parameters
            // of the next.
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
        }
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return stmt != nullptr; }

    // Not owned: the statement belongs to statements_ and is finalized by the store.
    sqlite3_stmt* stmt;
};

ProfileStore::~ProfileStore() {
    // The checkpointer uses this object's members through a raw pointer, so it has to end before
    // anything is torn down. The flag is set under checkpointMutex_ so that the thread cannot test
    // it, miss the change and then go to sleep past the notify.
    if (checkpointer_.joinable()) {
        {
            std::lock_guard lock(checkpointMutex_);
            stopCheckpoints_ = true;
        }
        checkpointWake_.notify_all();
        checkpointer_.join();
    }
    // sqlite3_close refuses to close a connection that still has unfinalized statements, so these
    // go first.
    for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
    if (db_) sqlite3_close(db_);
}

platform::Result<std::unique_ptr<ProfileStore>> ProfileStore::Open(const std::string& path,
                                                                   size_t cachedProfiles,
                                                                   bool replaceCorrupt) {
    std::unique_ptr<ProfileStore> store(new ProfileStore());
    store->cacheLimit_ = cachedProfiles;
    // SQLite usually gives a handle even when opening fails, which is why the error text can be
    // read from it and why the destructor still closes it. FULLMUTEX lets several threads use this
    // one connection.
    if (sqlite3_open_v2(path.c_str(), &store->db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        std::string error = store->db_ ? sqlite3_errmsg(store->db_) : "out of memory";
        return platform::Fail("cannot open the store '" + path + "': " + error);
    }
    sqlite3_busy_timeout(store->db_, 5000);
    // Every statement can be run again on an existing store. The profile column holds the whole
    // record as JSON; guid and the three account columns repeat four of its fields so that lookups
    // can use an index. With synchronous=NORMAL in WAL mode a commit does not wait for a flush, so
    // a power cut can lose the latest commits but leaves the database consistent.
    const char* schema =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS players ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT, guid TEXT, isactive INTEGER NOT NULL DEFAULT 1,"
        " googleaccount TEXT, iosaccount TEXT, facebookaccount TEXT, profile TEXT NOT NULL,"
        " updated TEXT NOT NULL DEFAULT (datetime('now')));"
        "CREATE INDEX IF NOT EXISTS players_guid ON players(guid);"
        "CREATE INDEX IF NOT EXISTS players_google ON players(googleaccount);"
        "CREATE INDEX IF NOT EXISTS players_ios ON players(iosaccount);"
        "CREATE INDEX IF NOT EXISTS players_facebook ON players(facebookaccount);"
        "CREATE TABLE IF NOT EXISTS cards ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT, idPlayer INTEGER NOT NULL, idCard INTEGER NOT NULL,"
        " UNIQUE(idPlayer, idCard));"
        "CREATE TABLE IF NOT EXISTS items ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT, idPlayer INTEGER NOT NULL, kind TEXT NOT NULL,"
        " itemId INTEGER NOT NULL, extra TEXT, at TEXT NOT NULL DEFAULT (datetime('now')));"
        "CREATE TABLE IF NOT EXISTS leagueGroups ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT, league INTEGER NOT NULL, start TEXT NOT NULL,"
        " finish TEXT NOT NULL);"
        "CREATE INDEX IF NOT EXISTS leagueGroups_open ON leagueGroups(league, finish);"
        "CREATE TABLE IF NOT EXISTS leagueMembers ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT, idGroup INTEGER NOT NULL, idPlayer INTEGER NOT NULL,"
        " goals INTEGER NOT NULL DEFAULT 0, finished INTEGER NOT NULL DEFAULT 0,"
        " position INTEGER NOT NULL DEFAULT 0, UNIQUE(idGroup, idPlayer));"
        "CREATE INDEX IF NOT EXISTS leagueMembers_player ON leagueMembers(idPlayer, finished);"
        "CREATE TABLE IF NOT EXISTS friends ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT, idPlayer INTEGER NOT NULL, idFriend INTEGER NOT NULL,"
        " UNIQUE(idPlayer, idFriend));";
    if (auto s = store->Exec(schema); !s) {
        // Extended result codes keep the primary code in their low byte: 779
        // (SQLITE_CORRUPT_INDEX) & 0xff is 11, SQLITE_CORRUPT. Other failures, such as a locked or
        // read-only file, say nothing about the content and must not cause the store to be
        // replaced.
        const int code = sqlite3_errcode(store->db_) & 0xff;
        if (code != SQLITE_NOTADB && code != SQLITE_CORRUPT) return platform::Fail(s.Error());
        if (!replaceCorrupt) return platform::Fail("the store '" + path + "' is corrupt (" + s.Error() + ")");
        // Closes the connection before its files are moved. The checkpointer has not been started
        // yet, so the destructor has no thread to join.
        store.reset();
        MoveAside(path, s.Error());
        // Passing false limits this to one retry: if the fresh store is found corrupt too, the
        // call fails instead of recursing.
        return Open(path, cachedProfiles, false);
    }
    // A file store in WAL mode: the checkpointer's connection copies the log into the database file and
    // flushes it, without waiting for the writer; the writer's own checkpoints, which let the log start
    // again from its beginning, then find little left to do and come rarely (every 4000 pages, 16 MB).
    const char* file = sqlite3_db_filename(store->db_, "main");
    // The name is empty for an in-memory or temporary database. A second connection could not see
    // such a database, so no checkpointer is started for it.
    if (file && *file) {
        if (auto s = store->Exec("PRAGMA wal_autocheckpoint=4000"); !s) return platform::Fail(s.Error());
        GuardCheckpointsAcrossFork();
        ProfileStore* raw = store.get();
        // The thread gets its own copy of the path, and the raw pointer stays valid because the
        // destructor joins the thread.
        store->checkpointer_ = std::thread([raw, path] { raw->CheckpointLoop(path); });
    }
    return store;
}

void ProfileStore::MoveAside(const std::string& path, const std::string& reason) {
    // The name is fixed, so a later corrupt store replaces the one kept from before.
    const std::string aside = path + ".corrupt";
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    engine::Log::Error("webservice: the store '" + path + "' is corrupt (" + reason + "); moved it to '" +
                       aside + "'" + (ec ? " (move failed: " + ec.message() + ")" : "") +
                       " and started a fresh one");
    // The file has to leave its path even when it cannot be renamed, or the next open would meet
    // the same corrupt content. This reuses ec, so the log line above has to come first.
    if (ec) std::filesystem::remove(path, ec);
    // A log or journal left behind belongs to the old database and must not be applied to the new
    // file of the same name.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) std::filesystem::remove(path + suffix, ec);
}

// Runs on its own thread with its own connection, which no other thread touches; that is why
// NOMUTEX is enough here. Without this thread the store still works, and the writer's automatic
// checkpoints do the copying.
void ProfileStore::CheckpointLoop(std::string path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        engine::Log::Error("webservice: the store's checkpointer cannot open '" + path +
                           "'; the WAL file grows");
        // A handle from a failed open has to be closed as well; closing a null one does nothing.
        sqlite3_close(db);
        return;
    }
    sqlite3_busy_timeout(db, 1000);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    constexpr auto kInterval = std::chrono::milliseconds(100);
    std::unique_lock lock(checkpointMutex_);
    // wait_for gives the predicate's value: false after 100 ms without a stop, which runs the
    // body, and true once the destructor asks for the end. The body clears written_ before it
    // copies, so a write that lands during the checkpoint sets it again and is picked up in the
    // next round.
    while (!checkpointWake_.wait_for(lock, kInterval, [this] { return stopCheckpoints_; })) {
        // Nothing written since the last checkpoint: an idle store is not touched.
        if (!written_.exchange(false)) continue;
        // The copying may take a while, and checkpointMutex_ is only for the stop flag, so the
        // destructor can set that flag meanwhile.
        lock.unlock();
        {
            // Copies what is committed into the database file without waiting for the writer.
            std::lock_guard guard(CheckpointGuard());
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
        lock.lock();
    }
    sqlite3_close(db);
}

// For statements that give no rows: a row counts as a failure here, since only SQLITE_DONE is
// accepted. The error text is built before the Statement is reset, while the connection still
// describes the failure.
platform::Status ProfileStore::Run(const char* sql) {
    Statement st(*this, sql);
    if (!st) return StoreError(sql);
    if (sqlite3_step(st.stmt) != SQLITE_DONE) return StoreError(sql);
    return {};
}

// Unlike Run, this takes several statements in one text and does not cache them. Execution stops
// at the first that fails, with those before it already carried out.
platform::Status ProfileStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string text = error ? error : "unknown error";
        // SQLite allocates the message, so it is copied first and then released with SQLite's own
        // function.
        sqlite3_free(error);
        return platform::Fail("store: " + text);
    }
    return {};
}

// Call it holding mutex_, since statements_ has no lock of its own. A nullptr means the prepare
// failed; the reason is then in sqlite3_errmsg, where StoreError reads it.
sqlite3_stmt* ProfileStore::Prepared(const char* sql) {
    auto it = statements_.find(sql);
    if (it != statements_.end()) return it->second;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
        return nullptr;
    statements_.emplace(sql, stmt);
    return stmt;
}

// Reads the connection's last error, so call it right after the failing step, before another
// SQLite call replaces the message.
platform::Failure ProfileStore::StoreError(std::string_view what) const {
    return platform::Fail("store: " + std::string(what) + ": " + sqlite3_errmsg(db_));
}

void ProfileStore::RefuseTransactionStatements(std::function<bool(std::string_view)> refuse) {
    std::lock_guard lock(mutex_);
    refuse_ = std::move(refuse);
    // SQLite keeps the address of refuse_, not a copy, so the function has to stay in that member
    // while the authorizer is set. An empty function removes the authorizer.
    sqlite3_set_authorizer(db_, refuse_ ? Authorize : nullptr, refuse_ ? &refuse_ : nullptr);
    // The authorizer judges statements as they are prepared: prepare them again.
    for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
    statements_.clear();
}

// Counts the writes waiting for the next group; those in the group being committed have already
// left the queue.
size_t ProfileStore::QueuedGroupWrites() {
    std::lock_guard lock(groupMutex_);
    return groupQueue_.size();
}

// ---- transactions ----

ProfileStore::Transaction::Transaction(ProfileStore& store) : store_(store) {
    // This lock ends with the constructor, but the transaction belongs to the shared connection.
    // The caller has to hold mutex_ for the transaction's whole life, as CommitGroup does, or
    // another thread's writes would become part of it.
    std::lock_guard lock(store_.mutex_);
    if (store_.inTransaction_) {
        error_ = "store: a transaction is already open";
        return;
    }
    // IMMEDIATE takes the write lock at once, so a store that is busy elsewhere is reported here
    // and not at a later write.
    if (auto s = store_.Run("BEGIN IMMEDIATE"); !s) {
        error_ = s.Error();
        return;
    }
    begun_ = true;
    store_.inTransaction_ = true;
    // Pending compares this id with the calling thread to decide who may see the uncommitted
    // profiles.
    store_.transactionThread_ = std::this_thread::get_id();
}

ProfileStore::Transaction::~Transaction() {
    // Leaving the scope without a successful Commit, by an early return or an exception, undoes
    // the writes.
    if (begun_ && !done_) Rollback();
}

platform::Status ProfileStore::Transaction::Commit() {
    std::lock_guard lock(store_.mutex_);
    if (!begun_ || done_) return platform::Fail("store: no open transaction");
    if (auto s = store_.Run("COMMIT"); !s) {
        // A failed COMMIT can leave the transaction open, so it is ended here. Rollback sets
        // done_, so the destructor does not try again.
        Rollback();
        return s;
    }
    done_ = true;
    // Stage set this flag when the writes were made, but the checkpointer may have cleared it
    // before they were committed. Setting it again gets the committed pages copied.
    store_.written_ = true;
    store_.inTransaction_ = false;
    store_.transactionThread_ = std::thread::id();
    // Other threads read the cache without mutex_, so staged profiles enter it only now that they
    // are committed.
    for (auto& [id, player] : store_.pending_) store_.Remember(std::move(player));
    store_.pending_.clear();
    return {};
}

void ProfileStore::Transaction::Rollback() {
    std::lock_guard lock(store_.mutex_);
    done_ = true;
    store_.inTransaction_ = false;
    store_.transactionThread_ = std::thread::id();
    // The cache needs no repair here, since staged profiles were never put into it.
    store_.pending_.clear();
    // After some errors SQLite has already rolled back by itself, and this ROLLBACK then fails.
    // Autocommit being on again shows that no transaction is left, so only a failure with it still
    // off is logged.
    if (auto s = store_.Run("ROLLBACK"); !s && !sqlite3_get_autocommit(store_.db_)) {
        // Nothing can be written until this clears; say so loudly.
        engine::Log::Error("webservice: the store cannot roll back and stays inside a transaction: " +
                           s.Error());
    }
}

// ---- cache ----

void ProfileStore::Remember(Player player) {
    // A limit of 0 turns the cache off. Otherwise recent_ holds the profiles from newest to oldest
    // use and byId_ points into it. With a limit of 2 and the order 7, 4, remembering 9 gives 9,
    // 7, 4 and then drops 4 from both.
    if (cacheLimit_ == 0) return;
    std::lock_guard lock(cacheMutex_);
    // One entry per id: the older copy leaves both containers before the new one goes to the
    // front.
    if (auto it = byId_.find(player.id); it != byId_.end()) {
        recent_.erase(it->second);
        byId_.erase(it);
    }
    recent_.push_front(std::move(player));
    byId_[recent_.front().id] = recent_.begin();
    while (recent_.size() > cacheLimit_) {
        byId_.erase(recent_.back().id);
        recent_.pop_back();
    }
}

void ProfileStore::Forget(int64_t id) {
    std::lock_guard lock(cacheMutex_);
    auto it = byId_.find(id);
    if (it == byId_.end()) return;
    recent_.erase(it->second);
    byId_.erase(it);
}

// With take false the caller gets a copy and the entry becomes the most recent. With take true the
// entry is moved out, which spares copying a large profile but leaves the cache without it until
// it is saved or loaded again.
std::optional<ProfileStore::Player> ProfileStore::Cached(int64_t id, bool take) {
    std::lock_guard lock(cacheMutex_);
    auto it = byId_.find(id);
    if (it == byId_.end()) return std::nullopt;
    if (!take) {
        // splice relinks the list node in place, so the iterator kept in byId_ stays valid.
        recent_.splice(recent_.begin(), recent_, it->second);
        return recent_.front();
    }
    Player p = std::move(*it->second);
    recent_.erase(it->second);
    byId_.erase(it);
    return p;
}

// Reads pending_ without taking mutex_: the thread check lets only the transaction's own thread
// reach the map, so that thread sees its own saves while others keep getting the committed state.
std::optional<ProfileStore::Player> ProfileStore::Pending(int64_t id) {
    // Only the thread holding the store has an open transaction.
    if (transactionThread_.load() != std::this_thread::get_id()) return std::nullopt;
    auto it = pending_.find(id);
    if (it == pending_.end()) return std::nullopt;
    return it->second;
}

void ProfileStore::Stage(Player player) {
    // Tells the checkpointer that there is something to copy.
    written_ = true;
    if (inTransaction_) {
        const int64_t id = player.id;
        // A second save of the same player in one transaction replaces the first.
        pending_.insert_or_assign(id, std::move(player));
    } else {
        Remember(std::move(player));
    }
}

// ---- players ----

platform::Result<int64_t> ProfileStore::CreatePlayer(platform::Json profile) {
    std::lock_guard lock(mutex_);
    // The record has to contain its own id, which exists only after the insert. So an empty object
    // goes in first, and SavePlayer then writes the full profile with the id set.
    Statement st(*this, "INSERT INTO players (profile) VALUES ('{}')");
    if (!st || sqlite3_step(st.stmt) != SQLITE_DONE) return StoreError("cannot create a player");
    // mutex_ keeps other threads from inserting on this connection in between, so this is the id
    // of the row just added.
    int64_t id = sqlite3_last_insert_rowid(db_);
    profile["idplayers"] = id;
    profile["isactive"] = 1;
    if (auto s = SavePlayer(id, std::move(profile)); !s) return platform::Fail(s.Error());
    return id;
}

ProfileStore::PlayerLock ProfileStore::LockPlayer(int64_t id) {
    // Players share a fixed number of mutexes: if kPlayerStripes were 64, ids 5 and 69 would both
    // use stripe 5 and wait for each other. The unsigned cast keeps the index in range for a
    // negative id.
    return PlayerLock(playerStripes_[static_cast<uint64_t>(id) % kPlayerStripes], id);
}

std::optional<ProfileStore::Player> ProfileStore::LoadPlayer(int64_t id) {
    if (auto p = Pending(id)) return p;
    if (auto p = Cached(id, false)) return p;
    // Reading the row and remembering it happen under one hold of mutex_. Otherwise a save could
    // finish between the two and have its newer cache entry replaced by the older row.
    std::lock_guard lock(mutex_);
    if (auto p = Pending(id)) return p;
    auto p = ReadPlayer(id);
    // Inside a transaction a row read here may hold this transaction's own writes: not cached.
    if (p && !inTransaction_) Remember(*p);
    return p;
}

// For reading a profile in order to change and save it: the PlayerLock parameter makes the caller
// hold that player's lock. A profile found in the cache leaves it, and one read from the row is
// not added; the save that follows puts the new version in. If no save follows, the next load
// reads the row.
std::optional<ProfileStore::Player> ProfileStore::TakePlayer(const PlayerLock& player) {
    const int64_t id = player.id();
    if (auto p = Pending(id)) return p;
    if (auto p = Cached(id, true)) return p;
    std::lock_guard lock(mutex_);
    return ReadPlayer(id);
}

std::optional<ProfileStore::Player> ProfileStore::ReadPlayer(int64_t id) {
    Statement st(*this, "SELECT isactive, profile, updated FROM players WHERE id = ?1");
    if (!st) return std::nullopt;
    sqlite3_bind_int64(st.stmt, 1, id);
    if (sqlite3_step(st.stmt) != SQLITE_ROW) return std::nullopt;
    Player p;
    p.id = id;
    p.active = sqlite3_column_int(st.stmt, 0) != 0;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, 1));
    auto parsed = platform::ParseJson(text ? text : "{}");
    // Text that does not parse to a JSON object gives an empty object, so setting keys below works
    // in every case.
    p.profile = parsed && parsed.Value().is_object() ? std::move(parsed).Value() : platform::Json::object();
    const auto* updated = reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, 2));
    p.updated = updated ? updated : "";
    // The columns win over the JSON text: SetActive changes only the isactive column, so the
    // stored text may still carry the old value.
    p.profile["idplayers"] = id;
    p.profile["isactive"] = p.active ? 1 : 0;
    return p;
}

// Returns the text that was stored, so the caller can use it without dumping the profile again.
platform::Result<std::string> ProfileStore::SavePlayer(int64_t id, platform::Json profile) {
    std::string text = platform::DumpJson(profile);
    if (auto s = SaveDumped(id, std::move(profile), text); !s) return platform::Fail(s.Error());
    return text;
}

// text has to be the dump of this same profile: the row gets text while the cache gets profile,
// and the two must agree.
platform::Status ProfileStore::SaveDumped(int64_t id, platform::Json profile, std::string_view text) {
    std::lock_guard lock(mutex_);
    const std::string identity[] = {TextField(profile, "guid"), TextField(profile, "googleaccount"),
                                    TextField(profile, "iosaccount"), TextField(profile, "facebookaccount")};
    bool active = false;
    bool sameIdentity = true;
    {
        Statement sel(
            *this,
            "SELECT isactive, guid, googleaccount, iosaccount, facebookaccount FROM players WHERE id = ?1");
        if (!sel) return StoreError("cannot prepare the profile read");
        sqlite3_bind_int64(sel.stmt, 1, id);
        if (sqlite3_step(sel.stmt) != SQLITE_ROW) {
            // Without a row, a copy left in the cache or in pending_ would make the player seem to
            // exist.
            Forget(id);
            pending_.erase(id);
            return platform::Fail("store: no player " + std::to_string(id));
        }
        // The state comes from the column, not from the profile passed in, so saving an old copy
        // cannot switch a disabled account on again.
        active = sqlite3_column_int(sel.stmt, 0) != 0;
        for (int i = 0; i < 4; ++i) {
            const auto* stored = reinterpret_cast<const char*>(sqlite3_column_text(sel.stmt, i + 1));
            // A NULL column counts as different, so the first save of a new row writes all four
            // identity columns, with empty texts for fields the profile lacks.
            sameIdentity = sameIdentity && stored && identity[i] == stored;
        }
    }
    // The indexed identity columns are written only when they change.
    Statement st(*this, sameIdentity
                            ? "UPDATE players SET profile = ?1, updated = ?2 WHERE id = ?3"
                            : "UPDATE players SET profile = ?1, updated = ?2, guid = ?4, googleaccount = ?5, "
                              "iosaccount = ?6, facebookaccount = ?7 WHERE id = ?3");
    // Both texts give the profile, the date and the id the same numbers, ?1 to ?3, so those binds
    // serve either one.
    if (!st) return StoreError("cannot prepare the profile update");
    const std::string updated = NowText();
    BindText(st.stmt, 1, text);
    BindText(st.stmt, 2, updated);
    sqlite3_bind_int64(st.stmt, 3, id);
    // The parameters follow the order of identity: i = 0 binds guid as ?4 and i = 3 binds
    // facebookaccount as ?7.
    if (!sameIdentity)
        for (int i = 0; i < 4; ++i) BindText(st.stmt, 4 + i, identity[i]);
    if (sqlite3_step(st.stmt) != SQLITE_DONE) {
        Forget(id);
        pending_.erase(id);
        return StoreError("cannot write the profile");
    }
    Player p;
    p.id = id;
    p.active = active;
    p.updated = updated;
    // Gives the kept copy the same id and state that ReadPlayer would set from the columns.
    profile["idplayers"] = id;
    profile["isactive"] = active ? 1 : 0;
    p.profile = std::move(profile);
    Stage(std::move(p));
    return {};
}

// Returns once this write is committed or has failed. Do not call it while holding mutex_: the
// thread that commits the group needs that mutex and would wait for this one, which is waiting for
// it.
platform::Status ProfileStore::SaveInGroup(int64_t id, platform::Json profile, std::string_view text) {
    GroupWrite write;
    write.id = id;
    write.profile = std::move(profile);
    write.text = text;
    std::unique_lock lock(groupMutex_);
    // The queue holds a pointer to this function's own local, so the function must not return
    // before the write has been dealt with.
    groupQueue_.push_back(&write);
    if (groupCommitting_) {
        // A waiter wakes for one of two reasons: its write is done, or it is first in the queue
        // and has to commit the next group itself. Say A is committing while B and C queue up: A
        // then sets commits on B, and B commits both its own write and C's and wakes C as done.
        write.wake.wait(lock, [&] { return write.done || write.commits; });
        if (write.done) return write.result;
    }
    // This request commits every write queued so far, its own among them, then hands the next group to
    // the first request that queued meanwhile. Each waiter is woken once, under the mutex, so it cannot
    // leave (and take its GroupWrite off the stack) before being told.
    groupCommitting_ = true;
    std::vector<GroupWrite*> group;
    // Emptying the queue while groupMutex_ is held decides the group; writes arriving later go
    // into the next one.
    group.swap(groupQueue_);
    // Other requests have to be able to queue while the disk is busy, as that is how the next
    // group fills up.
    lock.unlock();
    CommitGroup(group);
    lock.lock();
    for (GroupWrite* w : group) {
        w->done = true;
        if (w != &write) w->wake.notify_one();
    }
    if (groupQueue_.empty()) {
        groupCommitting_ = false;
    } else {
        // groupCommitting_ stays true during the handover, so a request arriving now queues
        // instead of starting a second group. The chosen write stays in the queue and so becomes
        // part of the group it commits.
        groupQueue_.front()->commits = true;
        groupQueue_.front()->wake.notify_one();
    }
    return write.result;
}

void ProfileStore::CommitGroup(std::vector<GroupWrite*>& group) {
    // Held until the transaction has ended, so no other thread's write gets into it.
    std::lock_guard lock(mutex_);
    Transaction tx(*this);
    if (!tx.Begun()) {
        // Nothing was written, so every request in the group gets the same error.
        for (GroupWrite* w : group) w->result = platform::Fail(tx.error());
        return;
    }
    for (size_t i = 0; i < group.size(); ++i) {
        GroupWrite* w = group[i];
        // The handler is set for this one save with a period of one instruction, so it stops the
        // UPDATE as it starts. SQLite rolls back the whole transaction when a write inside it is
        // interrupted, which leads to the branch below.
        if (w->id == interruptWritesOf_) sqlite3_progress_handler(db_, 1, InterruptUpdates, db_);
        // A save that fails alone, for example for a player without a row, keeps its own error and
        // the rest of the group goes on.
        w->result = SaveDumped(w->id, std::move(w->profile), w->text);
        if (w->id == interruptWritesOf_) sqlite3_progress_handler(db_, 0, nullptr, nullptr);
        // A failure that made SQLite roll the whole transaction back (a full disk, an I/O error) undid the
        // writes before it; those after it are not made, since they would no longer be part of the group.
        if (sqlite3_get_autocommit(db_)) {
            const platform::Status lost = StoreError("the group's transaction was rolled back");
            // The write that caused the rollback keeps its own error and the others get the
            // general one. If the second of three fails this way, the first and third report the
            // lost transaction, the third without having been tried.
            for (size_t j = 0; j < group.size(); ++j)
                if (j != i || group[j]->result) group[j]->result = lost;
            return;
        }
    }
    // A failed commit undoes the whole group, so the writes that had succeeded now report it,
    // while those that had failed keep their own reason.
    if (auto s = tx.Commit(); !s) {
        for (GroupWrite* w : group)
            if (w->result) w->result = s;
    }
}

void ProfileStore::InterruptGroupWritesOf(int64_t id) {
    std::lock_guard lock(mutex_);
    // Stays in effect until another id is set, and touches only saves that go through CommitGroup.
    interruptWritesOf_ = id;
}

// Changes only the column and not the JSON text; ReadPlayer and SaveDumped take the state from the
// column. An id without a row changes nothing and still counts as success.
platform::Status ProfileStore::SetActive(int64_t id, bool active) {
    std::lock_guard lock(mutex_);
    Statement st(*this, "UPDATE players SET isactive = ?1 WHERE id = ?2");
    if (!st) return StoreError("cannot prepare");
    sqlite3_bind_int(st.stmt, 1, active ? 1 : 0);
    sqlite3_bind_int64(st.stmt, 2, id);
    // Whatever happens, the next read of this player goes to the row.
    Forget(id);
    // Nothing staged is lost: an earlier save in this transaction is already in the row, and the
    // next read on this connection finds it there.
    pending_.erase(id);
    if (sqlite3_step(st.stmt) != SQLITE_DONE) return StoreError("cannot change the account state");
    written_ = true;
    return {};
}

// Disabled players are found too, and the lowest id wins when several share a guid.
std::optional<int64_t> ProfileStore::FindByGuid(std::string_view guid) {
    std::lock_guard lock(mutex_);
    // Profiles without a guid are stored with an empty text, so an empty search would match one of
    // them.
    if (guid.empty()) return std::nullopt;
    Statement st(*this, "SELECT id FROM players WHERE guid = ?1 ORDER BY id LIMIT 1");
    if (!st) return std::nullopt;
    BindText(st.stmt, 1, guid);
    if (sqlite3_step(st.stmt) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int64(st.stmt, 0);
}

// Gives the lowest id among the active players holding the account, other than excludeId. An
// unknown column name, an empty account id and a failed read all give no result, just as when
// nobody holds it.
std::optional<int64_t> ProfileStore::FindActiveByAccount(std::string_view accountColumn,
                                                         std::string_view accountId, int64_t excludeId) {
    std::lock_guard lock(mutex_);
    if (accountId.empty()) return std::nullopt;
    // The column name comes from a fixed list, never from the request.
    const char* sql = nullptr;
    if (accountColumn == "googleaccount")
        sql =
            "SELECT id FROM players WHERE googleaccount = ?1 AND isactive = 1 AND id <> ?2 ORDER BY id LIMIT "
            "1";
    else if (accountColumn == "iosaccount")
        sql =
            "SELECT id FROM players WHERE iosaccount = ?1 AND isactive = 1 AND id <> ?2 ORDER BY id LIMIT 1";
    else if (accountColumn == "facebookaccount")
        sql =
            "SELECT id FROM players WHERE facebookaccount = ?1 AND isactive = 1 AND id <> ?2 ORDER BY id "
            "LIMIT 1";
    else
        return std::nullopt;
    Statement st(*this, sql);
    if (!st) return std::nullopt;
    BindText(st.stmt, 1, accountId);
    sqlite3_bind_int64(st.stmt, 2, excludeId);
    if (sqlite3_step(st.stmt) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int64(st.stmt, 0);
}

// Gives each pair of player and card one lasting row id: the existing row's if there is one,
// otherwise that of a row added now.
platform::Result<int64_t> ProfileStore::CardRowId(int64_t idPlayer, int64_t idCard) {
    std::lock_guard lock(mutex_);
    {
        Statement sel(*this, "SELECT id FROM cards WHERE idPlayer = ?1 AND idCard = ?2");
        if (!sel) return StoreError("cannot prepare");
        sqlite3_bind_int64(sel.stmt, 1, idPlayer);
        sqlite3_bind_int64(sel.stmt, 2, idCard);
        if (sqlite3_step(sel.stmt) == SQLITE_ROW) return sqlite3_column_int64(sel.stmt, 0);
    }
    Statement ins(*this, "INSERT INTO cards (idPlayer, idCard) VALUES (?1, ?2)");
    if (!ins) return StoreError("cannot prepare");
    sqlite3_bind_int64(ins.stmt, 1, idPlayer);
    sqlite3_bind_int64(ins.stmt, 2, idCard);
    if (sqlite3_step(ins.stmt) != SQLITE_DONE) return StoreError("cannot add a card row");
    written_ = true;
    return sqlite3_last_insert_rowid(db_);
}

// Nothing makes these rows unique, so adding the same item twice gives two rows. CountItems counts
// both, while HasItem only asks whether there is one.
platform::Result<int64_t> ProfileStore::AddItem(int64_t idPlayer, std::string_view kind, int64_t itemId,
                                                std::string_view extra) {
    std::lock_guard lock(mutex_);
    Statement st(*this, "INSERT INTO items (idPlayer, kind, itemId, extra) VALUES (?1, ?2, ?3, ?4)");
    if (!st) return StoreError("cannot prepare");
    sqlite3_bind_int64(st.stmt, 1, idPlayer);
    BindText(st.stmt, 2, kind);
    sqlite3_bind_int64(st.stmt, 3, itemId);
    BindText(st.stmt, 4, extra);
    if (sqlite3_step(st.stmt) != SQLITE_DONE) return StoreError("cannot add a row");
    written_ = true;
    return sqlite3_last_insert_rowid(db_);
}

// The newest membership not yet finished. It does not look at the group's finish date, so a group
// whose time is over is still given until FinishLeagueGroup marks it.
std::optional<int64_t> ProfileStore::CurrentLeagueGroup(int64_t idPlayer) {
    std::lock_guard lock(mutex_);
    Statement st(
        *this,
        "SELECT idGroup FROM leagueMembers WHERE idPlayer = ?1 AND finished = 0 ORDER BY id DESC LIMIT 1");
    if (!st) return std::nullopt;
    sqlite3_bind_int64(st.stmt, 1, idPlayer);
    if (sqlite3_step(st.stmt) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int64(st.stmt, 0);
}

platform::Result<int64_t> ProfileStore::JoinLeagueGroup(int64_t idPlayer, int64_t league,
                                                        std::string_view now, std::string_view finish,
                                                        int64_t groupSize) {
    std::lock_guard lock(mutex_);
    std::optional<int64_t> group;
    {
        // The oldest group of the league whose window is still open, that has room and that the player
        // has not been in.
        Statement sel(*this,
                      "SELECT g.id FROM leagueGroups g WHERE g.league = ?1 AND g.finish > ?2 AND"
                      " (SELECT COUNT(*) FROM leagueMembers m WHERE m.idGroup = g.id) < ?3 AND NOT EXISTS"
                      " (SELECT 1 FROM leagueMembers m WHERE m.idGroup = g.id AND m.idPlayer = ?4)"
                      " ORDER BY g.id LIMIT 1");
        if (!sel) return StoreError("cannot prepare");
        // now and finish are compared as plain text, so they need one format in which later dates
        // also sort later. With a groupSize of 50, a group of 49 members still takes a player and
        // one of 50 does not; finished members count as well.
        sqlite3_bind_int64(sel.stmt, 1, league);
        BindText(sel.stmt, 2, now);
        sqlite3_bind_int64(sel.stmt, 3, groupSize);
        sqlite3_bind_int64(sel.stmt, 4, idPlayer);
        if (sqlite3_step(sel.stmt) == SQLITE_ROW) group = sqlite3_column_int64(sel.stmt, 0);
    }
    // No group fits, so a new one opens: its window starts now and its first member is this
    // player.
    if (!group) {
        Statement ins(*this, "INSERT INTO leagueGroups (league, start, finish) VALUES (?1, ?2, ?3)");
        if (!ins) return StoreError("cannot prepare");
        sqlite3_bind_int64(ins.stmt, 1, league);
        BindText(ins.stmt, 2, now);
        BindText(ins.stmt, 3, finish);
        if (sqlite3_step(ins.stmt) != SQLITE_DONE) return StoreError("cannot add a league group");
        group = sqlite3_last_insert_rowid(db_);
    }
    Statement join(*this, "INSERT INTO leagueMembers (idGroup, idPlayer) VALUES (?1, ?2)");
    if (!join) return StoreError("cannot prepare");
    sqlite3_bind_int64(join.stmt, 1, *group);
    sqlite3_bind_int64(join.stmt, 2, idPlayer);
    if (sqlite3_step(join.stmt) != SQLITE_DONE) return StoreError("cannot add a league member");
    written_ = true;
    return *group;
}

// The row stays with finished set. CurrentLeagueGroup then skips it and AddLeagueGoals no longer
// changes it, but JoinLeagueGroup still sees it and will not put the player into that group again.
platform::Status ProfileStore::FinishLeagueGroup(int64_t idPlayer, int64_t idGroup, int64_t position) {
    std::lock_guard lock(mutex_);
    Statement st(*this,
                 "UPDATE leagueMembers SET finished = 1, position = ?3 WHERE idGroup = ?1 AND idPlayer = ?2");
    if (!st) return StoreError("cannot prepare");
    sqlite3_bind_int64(st.stmt, 1, idGroup);
    sqlite3_bind_int64(st.stmt, 2, idPlayer);
    sqlite3_bind_int64(st.stmt, 3, position);
    if (sqlite3_step(st.stmt) != SQLITE_DONE) return StoreError("cannot finish a league membership");
    written_ = true;
    return {};
}

std::optional<ProfileStore::LeagueGroup> ProfileStore::LoadLeagueGroup(int64_t idGroup) {
    std::lock_guard lock(mutex_);
    LeagueGroup group;
    {
        Statement st(*this, "SELECT league, start, finish FROM leagueGroups WHERE id = ?1");
        if (!st) return std::nullopt;
        sqlite3_bind_int64(st.stmt, 1, idGroup);
        if (sqlite3_step(st.stmt) != SQLITE_ROW) return std::nullopt;
        group.id = idGroup;
        group.league = sqlite3_column_int64(st.stmt, 0);
        // Both columns are declared NOT NULL, which is what allows building the strings straight
        // from the returned pointers.
        group.start = reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, 1));
        group.finish = reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, 2));
    }
    // Members come by goals, highest first; with equal goals the one who joined earlier comes
    // first. The position read here is the one FinishLeagueGroup stored, and 0 until then.
    Statement members(
        *this,
        "SELECT idPlayer, goals, position FROM leagueMembers WHERE idGroup = ?1 ORDER BY goals DESC, id");
    if (!members) return std::nullopt;
    sqlite3_bind_int64(members.stmt, 1, idGroup);
    while (sqlite3_step(members.stmt) == SQLITE_ROW) {
        group.members.push_back({sqlite3_column_int64(members.stmt, 0), sqlite3_column_int64(members.stmt, 1),
                                 sqlite3_column_int64(members.stmt, 2)});
    }
    return group;
}

bool ProfileStore::HasItem(int64_t idPlayer, std::string_view kind, int64_t itemId) {
    std::lock_guard lock(mutex_);
    Statement st(*this, "SELECT 1 FROM items WHERE idPlayer = ?1 AND kind = ?2 AND itemId = ?3 LIMIT 1");
    if (!st) return false;
    sqlite3_bind_int64(st.stmt, 1, idPlayer);
    BindText(st.stmt, 2, kind);
    sqlite3_bind_int64(st.stmt, 3, itemId);
    return sqlite3_step(st.stmt) == SQLITE_ROW;
}

// The sum is made inside the UPDATE, so there is no old total to go stale: 3 stored goals plus 2
// become 5. The result is false when the player has no unfinished membership in the group, which
// is not an error.
platform::Result<bool> ProfileStore::AddLeagueGoals(int64_t idGroup, int64_t idPlayer, int64_t goals) {
    std::lock_guard lock(mutex_);
    Statement st(*this,
                 "UPDATE leagueMembers SET goals = goals + ?3 WHERE idGroup = ?1 AND idPlayer = ?2 AND"
                 " finished = 0");
    if (!st) return StoreError("cannot prepare");
    sqlite3_bind_int64(st.stmt, 1, idGroup);
    sqlite3_bind_int64(st.stmt, 2, idPlayer);
    sqlite3_bind_int64(st.stmt, 3, goals);
    if (sqlite3_step(st.stmt) != SQLITE_DONE) return StoreError("cannot add league goals");
    written_ = true;
    // Counts the rows changed by the UPDATE just run; mutex_ keeps another write from changing the
    // number first.
    return sqlite3_changes(db_) > 0;
}

// The finish set here is what JoinLeagueGroup compares with the current date, so moving it can
// close the group to new members or open it again. The texts need the format used there.
platform::Status ProfileStore::SetLeagueWindow(int64_t idGroup, std::string_view start,
                                               std::string_view finish) {
    std::lock_guard lock(mutex_);
    Statement st(*this, "UPDATE leagueGroups SET start = ?2, finish = ?3 WHERE id = ?1");
    if (!st) return StoreError("cannot prepare");
    sqlite3_bind_int64(st.stmt, 1, idGroup);
    BindText(st.stmt, 2, start);
    BindText(st.stmt, 3, finish);
    if (sqlite3_step(st.stmt) != SQLITE_DONE) return StoreError("cannot move a league window");
    written_ = true;
    return {};
}

// A negative idFlag means players of every flag. The casts make values stored as text sort as
// numbers, so 100 cups rank above 9, and equal cups go by lower id. No index covers these
// expressions, so a call goes through the whole players table.
std::vector<ProfileStore::RankedPlayer> ProfileStore::TopPlayersByCups(int64_t idFlag, size_t limit) {
    std::lock_guard lock(mutex_);
    std::vector<RankedPlayer> out;
    Statement st(*this,
                 "SELECT id, profile FROM players WHERE isactive = 1 AND"
                 " (?1 < 0 OR CAST(json_extract(profile, '$.idflag') AS INTEGER) = ?1)"
                 " ORDER BY CAST(json_extract(profile, '$.cups') AS INTEGER) DESC, id LIMIT ?2");
    if (!st) return out;
    sqlite3_bind_int64(st.stmt, 1, idFlag);
    sqlite3_bind_int64(st.stmt, 2, static_cast<int64_t>(limit));
    while (sqlite3_step(st.stmt) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(st.stmt, 1);
        // A row whose text is missing or is not a JSON object is left out after the limit was
        // applied, so the list can be shorter than limit.
        if (!text) continue;
        auto profile = platform::ParseJson(reinterpret_cast<const char*>(text));
        if (profile && profile.Value().is_object())
            out.push_back({sqlite3_column_int64(st.stmt, 0), std::move(profile).Value()});
    }
    return out;
}

// A failed read also gives 0, so this cannot tell an error from having no items.
int64_t ProfileStore::CountItems(int64_t idPlayer, std::string_view kind) {
    std::lock_guard lock(mutex_);
    Statement st(*this, "SELECT COUNT(*) FROM items WHERE idPlayer = ?1 AND kind = ?2");
    if (!st) return 0;
    sqlite3_bind_int64(st.stmt, 1, idPlayer);
    BindText(st.stmt, 2, kind);
    if (sqlite3_step(st.stmt) != SQLITE_ROW) return 0;
    return sqlite3_column_int64(st.stmt, 0);
}

// Adds one direction only: idFriend's own list does not change. A pair already present is ignored
// and counts as success, so the call can be repeated.
platform::Status ProfileStore::AddFriend(int64_t idPlayer, int64_t idFriend) {
    std::lock_guard lock(mutex_);
    Statement st(*this, "INSERT OR IGNORE INTO friends (idPlayer, idFriend) VALUES (?1, ?2)");
    if (!st) return StoreError("cannot prepare");
    sqlite3_bind_int64(st.stmt, 1, idPlayer);
    sqlite3_bind_int64(st.stmt, 2, idFriend);
    if (sqlite3_step(st.stmt) != SQLITE_DONE) return StoreError("cannot add a friend");
    written_ = true;
    return {};
}

// Friends come in the order they were added; a failed prepare gives an empty list.
std::vector<int64_t> ProfileStore::Friends(int64_t idPlayer) {
    std::lock_guard lock(mutex_);
    std::vector<int64_t> ids;
    Statement st(*this, "SELECT idFriend FROM friends WHERE idPlayer = ?1 ORDER BY id");
    if (!st) return ids;
    sqlite3_bind_int64(st.stmt, 1, idPlayer);
    while (sqlite3_step(st.stmt) == SQLITE_ROW) ids.push_back(sqlite3_column_int64(st.stmt, 0));
    return ids;
}

// Clears this player's own list only; rows in which others name the player as a friend stay. An
// empty list is a success.
platform::Status ProfileStore::RemoveFriends(int64_t idPlayer) {
    std::lock_guard lock(mutex_);
    Statement st(*this, "DELETE FROM friends WHERE idPlayer = ?1");
    if (!st) return StoreError("cannot prepare");
    sqlite3_bind_int64(st.stmt, 1, idPlayer);
    if (sqlite3_step(st.stmt) != SQLITE_DONE) return StoreError("cannot remove friends");
    written_ = true;
    return {};
}

}  // namespace webservice
