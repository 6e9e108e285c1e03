/*
 * Keeps preferences in a map and mirrors them to one SQLite table. Construction opens the file and
 * loads its rows; from then on getters and setters touch only memory, while setters and deletes
 * also record what changed in dirty_ or clearAll_. Save turns that record into one transaction and
 * clears it only after the commit, and the destructor saves whatever is still pending. With db_
 * null the store still works from memory, but a Save with pending changes fails.
 */
#include "platform/Preferences.h"

#include <sqlite3.h>

#include <memory>
#include <system_error>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/Paths.h"

namespace platform {
namespace {

// These numbers are stored in the kind column, so renumbering them would make existing files load
// with wrong types.
enum ValueKind : int { kInt = 0, kFloat = 1, kText = 2 };

// The running engine's store: one set by the app or a test, else one opened in the data folder.
struct CurrentStore {
    // Not owned; takes precedence over opened while non-null.
    Preferences* set = nullptr;
    std::unique_ptr<Preferences> opened;
};

// A prepared statement closed on scope exit.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    // sqlite3_finalize accepts null, so a statement that failed to prepare needs no special case.
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    [[nodiscard]] bool Ok() const { return rc_ == SQLITE_OK && stmt_ != nullptr; }
    [[nodiscard]] int PrepareCode() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_ERROR;
};

// Extended SQLite codes keep the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff
// is 11, SQLITE_CORRUPT. Other errors, such as a lock, give false, so they never cause the file to
// be moved aside.
bool IsCorruption(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    Open();
}

Preferences::~Preferences() {
    // A failure here is only logged; the pending changes then go with the object.
    if (clearAll_ || !dirty_.empty()) Save();
    Close();
    // Unregisters this store so Current() cannot hand out a dangling pointer.
    if (engine::Engine* e = engine::Engine::Current()) {
        if (CurrentStore* store = e->FindState<CurrentStore>(); store && store->set == this)
            store->set = nullptr;
    }
}

Preferences& Preferences::Current() {
    CurrentStore& store = engine::Engine::Get().State<CurrentStore>();
    if (store.set != nullptr) return *store.set;
    // Created once and kept even while another store is set, so SetCurrent(nullptr) returns to the
    // same instance.
    if (!store.opened) {
        auto folder = DataFolder::Ensure();
        if (!folder) engine::Log::Error("Preferences: " + folder.Error());
        store.opened = std::make_unique<Preferences>(DataFolder::Path() / kDefaultFileName);
    }
    return *store.opened;
}

void Preferences::SetCurrent(Preferences* prefs) {
    engine::Engine::Get().State<CurrentStore>().set = prefs;
}

// A non-null db_ after the first attempt means corruption: OpenDatabase closes the handle on other
// errors, and Load returns false for corruption alone. Only then is the file moved aside and one
// more attempt made.
void Preferences::Open() {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    if (OpenDatabase() && Load()) return;
    if (db_ == nullptr) return;  // not a corruption: the store runs from memory, Save reports failures
    MoveAside("not a valid preference database");
    if (!OpenDatabase() || !Load()) {
        engine::Log::Error("Preferences: cannot start a fresh store at " + file_.string());
        Close();
    }
}

bool Preferences::OpenDatabase() {
    // SQLite usually hands back a handle even when opening fails, so the error path must still
    // close it.
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        engine::Log::Error("Preferences: cannot open " + file_.string() + ": " + sqlite3_errstr(rc));
        Close();
        return false;
    }
    // Waits up to 2 seconds for another connection's lock before giving up with SQLITE_BUSY.
    sqlite3_busy_timeout(db_, 2000);
    // Opening does not read the content, so a file that is no database first shows up here. The
    // value column has no declared type, which lets SQLite keep each value as it was bound.
    rc = sqlite3_exec(db_,
                      "PRAGMA synchronous=FULL;"
                      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
                      " value) WITHOUT ROWID;",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // Copied first, because Close frees the handle that owns the text.
        const std::string message = sqlite3_errmsg(db_);
        if (IsCorruption(rc)) return false;  // the caller moves the file aside
        engine::Log::Error("Preferences: cannot prepare " + file_.string() + ": " + message);
        Close();
        return false;
    }
    return true;
}

bool Preferences::Load() {
    std::map<std::string, Value, std::less<>> loaded;
    Statement select(db_, "SELECT key, kind, value FROM prefs");
    int rc = select.PrepareCode();
    if (select.Ok()) {
        while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
            sqlite3_stmt* s = select.get();
            // The text is fetched before its byte count so that the count is for the UTF-8 form.
            // The explicit length keeps embedded NULs.
            const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
            switch (sqlite3_column_int(s, 1)) {
                case kInt:
                    loaded[key] = static_cast<int32_t>(sqlite3_column_int64(s, 2));
                    break;
                case kFloat:
                    loaded[key] = static_cast<float>(sqlite3_column_double(s, 2));
                    break;
                // Takes kText and any kind number not listed above.
                default: {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
                    loaded[key] =
                        std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, 2)));
                }
            }
        }
    }
    // Holds the prepare error if the loop never ran, otherwise the code of the last step.
    if (rc != SQLITE_DONE) {
        if (IsCorruption(rc)) return false;
        engine::Log::Error("Preferences: cannot read " + file_.string() + ": " + sqlite3_errstr(rc));
        return true;  // keep the file untouched; the store runs from what it has
    }
    // Unsaved values set before a reload win over the file.
    for (auto& [key, value] : values_) loaded[key] = value;
    values_ = std::move(loaded);
    return true;
}

void Preferences::MoveAside(std::string_view reason) {
    Close();
    std::filesystem::path aside = file_;
    aside += ".corrupt";
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    engine::Log::Error("Preferences: " + file_.string() + " is " + std::string(reason) + "; moved it to " +
                       aside.string() + (ec ? " (move failed: " + ec.message() + ")" : "") +
                       " and started an empty store");
    // If the rename failed, the damaged file must still go, or the next open would meet it again.
    if (ec) std::filesystem::remove(file_, ec);
    // SQLite finds these by name, so a leftover journal could be applied to the new database.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::filesystem::path side = file_;
        side += suffix;
        std::filesystem::remove(side, ec);
    }
}

void Preferences::Close() {
    if (db_ != nullptr) sqlite3_close_v2(db_);
    db_ = nullptr;
}

int32_t Preferences::GetInt(std::string_view key, int32_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* value = std::get_if<int32_t>(&it->second);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* value = std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (const auto* value = std::get_if<std::string>(&it->second)) return *value;
    }
    return std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int32_t value) {
    Set(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Preferences::GetBool(std::string_view key, bool defaultValue) const {
    // A key holding 0.5 reads as false, while a missing key or an int 1 gives defaultValue.
    return GetFloat(key, defaultValue ? 1.0f : 0.0f) == 1.0f;
}

void Preferences::SetBool(std::string_view key, bool value) {
    SetFloat(key, value ? 1.0f : 0.0f);
}

// Marks the key dirty even when the value is unchanged, and may change the key's type.
void Preferences::Set(std::string_view key, Value value) {
    std::string name(key);
    values_[name] = std::move(value);
    dirty_.insert(std::move(name));
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    // Must precede the erase, which destroys the key. Save deletes the row of a dirty key that has
    // no value.
    dirty_.insert(it->first);
    values_.erase(it);
}

// Earlier dirty keys can be dropped because Save empties the whole table first; keys set
// afterwards become dirty again and are written after that.
void Preferences::DeleteAll() {
    values_.clear();
    dirty_.clear();
    clearAll_ = true;
}

bool Preferences::Save() {
    if (!clearAll_ && dirty_.empty()) return true;
    if (db_ == nullptr) {
        engine::Log::Error("Preferences: cannot save, no store open at " + file_.string());
        return false;
    }
    auto fail = [this](const char* step) {
        // The error text is read before ROLLBACK, which would overwrite it.
        engine::Log::Error("Preferences: save to " + file_.string() + " failed (" + step +
                           "): " + sqlite3_errmsg(db_));
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    // Takes the write lock up front, so contention fails here and not halfway through the writes.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("begin");
    if (clearAll_ && sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail("clear");
    }
    Statement upsert(db_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
    Statement remove(db_, "DELETE FROM prefs WHERE key = ?1");
    if (!upsert.Ok() || !remove.Ok()) return fail("prepare");
    for (const std::string& key : dirty_) {
        auto it = values_.find(key);
        sqlite3_stmt* s = it == values_.end() ? remove.get() : upsert.get();
        // A statement that has been stepped must be reset before it accepts new bindings.
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        // SQLITE_STATIC makes no copy; dirty_ and values_ stay unchanged until the step has run.
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (it != values_.end()) {
            const Value& value = it->second;
            if (const auto* i = std::get_if<int32_t>(&value)) {
                sqlite3_bind_int(s, 2, kInt);
                sqlite3_bind_int64(s, 3, *i);
            } else if (const auto* f = std::get_if<float>(&value)) {
                sqlite3_bind_int(s, 2, kFloat);
                sqlite3_bind_double(s, 3, static_cast<double>(*f));
            } else {
                const auto& text = std::get<std::string>(value);
                sqlite3_bind_int(s, 2, kText);
                sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
        }
        if (sqlite3_step(s) != SQLITE_DONE) return fail("write");
    }
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("commit");
    // Reached only after the commit, so every failure above keeps the changes pending.
    dirty_.clear();
    clearAll_ = false;
    return true;
}

}  // namespace platform
