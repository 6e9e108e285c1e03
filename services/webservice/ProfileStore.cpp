#include "services/webservice/ProfileStore.h"

#include <sqlite3.h>

#include "platform/Json.h"

namespace webservice {

namespace {

// Finalizes a statement when it goes out of scope.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
    explicit operator bool() const { return stmt != nullptr; }
};

void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string TextField(const platform::Json& profile, const char* key) {
    auto it = profile.find(key);
    if (it == profile.end() || !it->is_string()) return {};
    return it->get<std::string>();
}

}  // namespace

ProfileStore::~ProfileStore() {
    if (db_) sqlite3_close(db_);
}

platform::Result<std::unique_ptr<ProfileStore>> ProfileStore::Open(const std::string& path) {
    std::unique_ptr<ProfileStore> store(new ProfileStore());
    if (sqlite3_open_v2(path.c_str(), &store->db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        std::string error = store->db_ ? sqlite3_errmsg(store->db_) : "out of memory";
        return platform::Fail("cannot open the store '" + path + "': " + error);
    }
    sqlite3_busy_timeout(store->db_, 5000);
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
        " itemId INTEGER NOT NULL, extra TEXT, at TEXT NOT NULL DEFAULT (datetime('now')));";
    if (auto s = store->Exec(schema); !s) return platform::Fail(s.Error());
    return store;
}

platform::Status ProfileStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string text = error ? error : "unknown error";
        sqlite3_free(error);
        return platform::Fail("store: " + text);
    }
    return {};
}

sqlite3_stmt* ProfileStore::Prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) return nullptr;
    return stmt;
}

ProfileStore::Transaction::Transaction(ProfileStore& store) : store_(store) {
    if (!store_.Exec("BEGIN IMMEDIATE")) done_ = true;
}

ProfileStore::Transaction::~Transaction() {
    if (!done_) (void)store_.Exec("ROLLBACK");
}

platform::Status ProfileStore::Transaction::Commit() {
    if (done_) return platform::Fail("store: no open transaction");
    done_ = true;
    return store_.Exec("COMMIT");
}

platform::Result<int64_t> ProfileStore::CreatePlayer(platform::Json profile) {
    Statement st{Prepare("INSERT INTO players (profile) VALUES ('{}')")};
    if (!st || sqlite3_step(st.stmt) != SQLITE_DONE) return platform::Fail("store: cannot create a player");
    int64_t id = sqlite3_last_insert_rowid(db_);
    profile["idplayers"] = id;
    profile["isactive"] = 1;
    if (auto s = SavePlayer(id, profile); !s) return platform::Fail(s.Error());
    return id;
}

std::optional<ProfileStore::Player> ProfileStore::LoadPlayer(int64_t id) {
    Statement st{Prepare("SELECT isactive, profile, updated FROM players WHERE id = ?1")};
    if (!st) return std::nullopt;
    sqlite3_bind_int64(st.stmt, 1, id);
    if (sqlite3_step(st.stmt) != SQLITE_ROW) return std::nullopt;
    Player p;
    p.id = id;
    p.active = sqlite3_column_int(st.stmt, 0) != 0;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, 1));
    auto parsed = platform::ParseJson(text ? text : "{}");
    p.profile = parsed && parsed.Value().is_object() ? parsed.Value() : platform::Json::object();
    const auto* updated = reinterpret_cast<const char*>(sqlite3_column_text(st.stmt, 2));
    p.updated = updated ? updated : "";
    p.profile["idplayers"] = id;
    p.profile["isactive"] = p.active ? 1 : 0;
    return p;
}

platform::Status ProfileStore::SavePlayer(int64_t id, const platform::Json& profile) {
    Statement st{
        Prepare("UPDATE players SET profile = ?1, guid = ?2, googleaccount = ?3, iosaccount = ?4, "
                "facebookaccount = ?5,"
                " updated = datetime('now') WHERE id = ?6")};
    if (!st) return platform::Fail("store: cannot prepare the profile update");
    const std::string text = platform::DumpJson(profile);
    BindText(st.stmt, 1, text);
    BindText(st.stmt, 2, TextField(profile, "guid"));
    BindText(st.stmt, 3, TextField(profile, "googleaccount"));
    BindText(st.stmt, 4, TextField(profile, "iosaccount"));
    BindText(st.stmt, 5, TextField(profile, "facebookaccount"));
    sqlite3_bind_int64(st.stmt, 6, id);
    if (sqlite3_step(st.stmt) != SQLITE_DONE)
        return platform::Fail(std::string("store: ") + sqlite3_errmsg(db_));
    return {};
}

platform::Status ProfileStore::SetActive(int64_t id, bool active) {
    Statement st{Prepare("UPDATE players SET isactive = ?1 WHERE id = ?2")};
    if (!st) return platform::Fail("store: cannot prepare");
    sqlite3_bind_int(st.stmt, 1, active ? 1 : 0);
    sqlite3_bind_int64(st.stmt, 2, id);
    if (sqlite3_step(st.stmt) != SQLITE_DONE)
        return platform::Fail(std::string("store: ") + sqlite3_errmsg(db_));
    return {};
}

std::optional<int64_t> ProfileStore::FindByGuid(std::string_view guid) {
    if (guid.empty()) return std::nullopt;
    Statement st{Prepare("SELECT id FROM players WHERE guid = ?1 ORDER BY id LIMIT 1")};
    if (!st) return std::nullopt;
    BindText(st.stmt, 1, guid);
    if (sqlite3_step(st.stmt) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int64(st.stmt, 0);
}

std::optional<int64_t> ProfileStore::FindActiveByAccount(std::string_view accountColumn,
                                                         std::string_view accountId, int64_t excludeId) {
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
    Statement st{Prepare(sql)};
    if (!st) return std::nullopt;
    BindText(st.stmt, 1, accountId);
    sqlite3_bind_int64(st.stmt, 2, excludeId);
    if (sqlite3_step(st.stmt) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int64(st.stmt, 0);
}

platform::Result<int64_t> ProfileStore::CardRowId(int64_t idPlayer, int64_t idCard) {
    {
        Statement ins{Prepare("INSERT OR IGNORE INTO cards (idPlayer, idCard) VALUES (?1, ?2)")};
        if (!ins) return platform::Fail("store: cannot prepare");
        sqlite3_bind_int64(ins.stmt, 1, idPlayer);
        sqlite3_bind_int64(ins.stmt, 2, idCard);
        if (sqlite3_step(ins.stmt) != SQLITE_DONE)
            return platform::Fail(std::string("store: ") + sqlite3_errmsg(db_));
    }
    Statement sel{Prepare("SELECT id FROM cards WHERE idPlayer = ?1 AND idCard = ?2")};
    if (!sel) return platform::Fail("store: cannot prepare");
    sqlite3_bind_int64(sel.stmt, 1, idPlayer);
    sqlite3_bind_int64(sel.stmt, 2, idCard);
    if (sqlite3_step(sel.stmt) != SQLITE_ROW) return platform::Fail("store: card row missing");
    return sqlite3_column_int64(sel.stmt, 0);
}

platform::Result<int64_t> ProfileStore::AddItem(int64_t idPlayer, std::string_view kind, int64_t itemId,
                                                std::string_view extra) {
    Statement st{Prepare("INSERT INTO items (idPlayer, kind, itemId, extra) VALUES (?1, ?2, ?3, ?4)")};
    if (!st) return platform::Fail("store: cannot prepare");
    sqlite3_bind_int64(st.stmt, 1, idPlayer);
    BindText(st.stmt, 2, kind);
    sqlite3_bind_int64(st.stmt, 3, itemId);
    BindText(st.stmt, 4, extra);
    if (sqlite3_step(st.stmt) != SQLITE_DONE)
        return platform::Fail(std::string("store: ") + sqlite3_errmsg(db_));
    return sqlite3_last_insert_rowid(db_);
}

int64_t ProfileStore::CountItems(int64_t idPlayer, std::string_view kind) {
    Statement st{Prepare("SELECT COUNT(*) FROM items WHERE idPlayer = ?1 AND kind = ?2")};
    if (!st) return 0;
    sqlite3_bind_int64(st.stmt, 1, idPlayer);
    BindText(st.stmt, 2, kind);
    if (sqlite3_step(st.stmt) != SQLITE_ROW) return 0;
    return sqlite3_column_int64(st.stmt, 0);
}

}  // namespace webservice
