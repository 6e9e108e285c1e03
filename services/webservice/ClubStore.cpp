#include "services/webservice/ClubStore.h"

#include <sqlite3.h>

#include <mutex>

namespace webservice {

namespace {

void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* s, int column) {
    const unsigned char* text = sqlite3_column_text(s, column);
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

// A prepared statement of the store, reset and unbound when the scope ends.
struct Use {
    explicit Use(sqlite3_stmt* s) : stmt(s) {}
    ~Use() {
        if (stmt) {
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
        }
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    sqlite3_stmt* stmt;
};

}  // namespace

ClubStore::ClubStore(ProfileStore& store) : store_(store) {
    auto lock = store_.Lock();
    const char* schema =
        "CREATE TABLE IF NOT EXISTS clubs ("
        " idClub INTEGER PRIMARY KEY, name TEXT NOT NULL, type INTEGER NOT NULL DEFAULT 0,"
        " minCups INTEGER NOT NULL DEFAULT 0, created TEXT NOT NULL DEFAULT '',"
        " lastRecord INTEGER NOT NULL DEFAULT 0);"
        "CREATE TABLE IF NOT EXISTS clubMembers ("
        " idPlayer INTEGER PRIMARY KEY, idClub INTEGER NOT NULL, role INTEGER NOT NULL,"
        " nickname TEXT NOT NULL DEFAULT '', joined TEXT NOT NULL DEFAULT '');"
        "CREATE INDEX IF NOT EXISTS clubMembers_club ON clubMembers(idClub);"
        "CREATE TABLE IF NOT EXISTS clubJoinRequests ("
        " idRequest INTEGER PRIMARY KEY, idClub INTEGER NOT NULL, idPlayer INTEGER NOT NULL,"
        " nickname TEXT NOT NULL, role INTEGER NOT NULL, record INTEGER NOT NULL, created TEXT NOT NULL,"
        " open INTEGER NOT NULL DEFAULT 1);"
        "CREATE INDEX IF NOT EXISTS clubJoinRequests_club ON clubJoinRequests(idClub, open);"
        "CREATE TABLE IF NOT EXISTS clubCardRequests ("
        " idRequest INTEGER PRIMARY KEY, idClub INTEGER NOT NULL, idPlayer INTEGER NOT NULL,"
        " idCard INTEGER NOT NULL, rarity INTEGER NOT NULL, received INTEGER NOT NULL DEFAULT 0,"
        " maximum INTEGER NOT NULL, record INTEGER NOT NULL, created TEXT NOT NULL,"
        " open INTEGER NOT NULL DEFAULT 1);"
        "CREATE INDEX IF NOT EXISTS clubCardRequests_club ON clubCardRequests(idClub, open);";
    if (auto s = store_.Exec(schema); !s) schemaError_ = s.Error();
}

platform::Result<int64_t> ClubStore::CreateClub(int64_t id, std::string_view name, int32_t type,
                                                int64_t minCups) {
    auto lock = store_.Lock();
    Use st(store_.Prepared(
        "INSERT INTO clubs (idClub, name, type, minCups, created) VALUES (?1, ?2, ?3, ?4, datetime('now'))"));
    if (!st.stmt) return store_.StoreError("cannot prepare");
    if (id > 0) {
        sqlite3_bind_int64(st.stmt, 1, id);
    } else {
        sqlite3_bind_null(st.stmt, 1);
    }
    BindText(st.stmt, 2, name);
    sqlite3_bind_int(st.stmt, 3, type);
    sqlite3_bind_int64(st.stmt, 4, minCups);
    if (sqlite3_step(st.stmt) != SQLITE_DONE) return store_.StoreError("cannot create a club");
    store_.written_ = true;
    return sqlite3_last_insert_rowid(store_.db_);
}

std::optional<ClubStore::Club> ClubStore::LoadClub(int64_t id) {
    auto lock = store_.Lock();
    Use st(store_.Prepared("SELECT idClub, name, type, minCups, created FROM clubs WHERE idClub = ?1"));
    if (!st.stmt) return std::nullopt;
    sqlite3_bind_int64(st.stmt, 1, id);
    if (sqlite3_step(st.stmt) != SQLITE_ROW) return std::nullopt;
    return Club{sqlite3_column_int64(st.stmt, 0), ColumnText(st.stmt, 1), sqlite3_column_int(st.stmt, 2),
                sqlite3_column_int64(st.stmt, 3), ColumnText(st.stmt, 4)};
}

platform::Status ClubStore::SetMember(int64_t idClub, int64_t idPlayer, int32_t role,
                                      std::string_view nickname) {
    auto lock = store_.Lock();
    Use st(store_.Prepared(
        "INSERT INTO clubMembers (idPlayer, idClub, role, nickname, joined) VALUES (?1, ?2, ?3, ?4, "
        "datetime('now')) ON CONFLICT(idPlayer) DO UPDATE SET idClub = ?2, role = ?3, nickname = ?4"));
    if (!st.stmt) return store_.StoreError("cannot prepare");
    sqlite3_bind_int64(st.stmt, 1, idPlayer);
    sqlite3_bind_int64(st.stmt, 2, idClub);
    sqlite3_bind_int(st.stmt, 3, role);
    BindText(st.stmt, 4, nickname);
    if (sqlite3_step(st.stmt) != SQLITE_DONE) return store_.StoreError("cannot write a member");
    store_.written_ = true;
    return {};
}

platform::Status ClubStore::RemoveMember(int64_t idPlayer) {
    auto lock = store_.Lock();
    Use st(store_.Prepared("DELETE FROM clubMembers WHERE idPlayer = ?1"));
    if (!st.stmt) return store_.StoreError("cannot prepare");
    sqlite3_bind_int64(st.stmt, 1, idPlayer);
    if (sqlite3_step(st.stmt) != SQLITE_DONE) return store_.StoreError("cannot remove a member");
    store_.written_ = true;
    return {};
}

std::optional<ClubStore::Member> ClubStore::MemberOf(int64_t idPlayer) {
    auto lock = store_.Lock();
    Use st(store_.Prepared("SELECT idClub, role, nickname FROM clubMembers WHERE idPlayer = ?1"));
    if (!st.stmt) return std::nullopt;
    sqlite3_bind_int64(st.stmt, 1, idPlayer);
    if (sqlite3_step(st.stmt) != SQLITE_ROW) return std::nullopt;
    return Member{sqlite3_column_int64(st.stmt, 0), idPlayer, sqlite3_column_int(st.stmt, 1),
                  ColumnText(st.stmt, 2)};
}

int64_t ClubStore::CountMembers(int64_t idClub) {
    auto lock = store_.Lock();
    Use st(store_.Prepared("SELECT COUNT(*) FROM clubMembers WHERE idClub = ?1"));
    if (!st.stmt) return 0;
    sqlite3_bind_int64(st.stmt, 1, idClub);
    return sqlite3_step(st.stmt) == SQLITE_ROW ? sqlite3_column_int64(st.stmt, 0) : 0;
}

platform::Result<int64_t> ClubStore::NextRecordNumber(int64_t idClub) {
    auto lock = store_.Lock();
    {
        Use st(store_.Prepared("UPDATE clubs SET lastRecord = lastRecord + 1 WHERE idClub = ?1"));
        if (!st.stmt) return store_.StoreError("cannot prepare");
        sqlite3_bind_int64(st.stmt, 1, idClub);
        if (sqlite3_step(st.stmt) != SQLITE_DONE) return store_.StoreError("cannot count a record");
        if (sqlite3_changes(store_.db_) != 1) return platform::Fail("no club " + std::to_string(idClub));
    }
    Use st(store_.Prepared("SELECT lastRecord FROM clubs WHERE idClub = ?1"));
    if (!st.stmt) return store_.StoreError("cannot prepare");
    sqlite3_bind_int64(st.stmt, 1, idClub);
    if (sqlite3_step(st.stmt) != SQLITE_ROW) return store_.StoreError("cannot read a record number");
    store_.written_ = true;
    return sqlite3_column_int64(st.stmt, 0);
}

platform::Result<int64_t> ClubStore::AddJoinRequest(int64_t idClub, int64_t idPlayer,
                                                    std::string_view nickname, int32_t role, int64_t record,
                                                    std::string_view created) {
    auto lock = store_.Lock();
    Use st(
        store_.Prepared("INSERT INTO clubJoinRequests (idClub, idPlayer, nickname, role, record, created) "
                        "VALUES (?1, ?2, ?3, ?4, ?5, ?6)"));
    if (!st.stmt) return store_.StoreError("cannot prepare");
    sqlite3_bind_int64(st.stmt, 1, idClub);
    sqlite3_bind_int64(st.stmt, 2, idPlayer);
    BindText(st.stmt, 3, nickname);
    sqlite3_bind_int(st.stmt, 4, role);
    sqlite3_bind_int64(st.stmt, 5, record);
    BindText(st.stmt, 6, created);
    if (sqlite3_step(st.stmt) != SQLITE_DONE) return store_.StoreError("cannot add a join request");
    store_.written_ = true;
    return sqlite3_last_insert_rowid(store_.db_);
}

platform::Result<int64_t> ClubStore::AddCardRequest(int64_t idClub, int64_t idPlayer, int64_t idCard,
                                                    int32_t rarity, int32_t maximum, int64_t record,
                                                    std::string_view created) {
    auto lock = store_.Lock();
    Use st(store_.Prepared(
        "INSERT INTO clubCardRequests (idClub, idPlayer, idCard, rarity, maximum, record, created) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"));
    if (!st.stmt) return store_.StoreError("cannot prepare");
    sqlite3_bind_int64(st.stmt, 1, idClub);
    sqlite3_bind_int64(st.stmt, 2, idPlayer);
    sqlite3_bind_int64(st.stmt, 3, idCard);
    sqlite3_bind_int(st.stmt, 4, rarity);
    sqlite3_bind_int(st.stmt, 5, maximum);
    sqlite3_bind_int64(st.stmt, 6, record);
    BindText(st.stmt, 7, created);
    if (sqlite3_step(st.stmt) != SQLITE_DONE) return store_.StoreError("cannot add a card request");
    store_.written_ = true;
    return sqlite3_last_insert_rowid(store_.db_);
}

int64_t ClubStore::CountOpenJoinRequests(int64_t idClub) {
    auto lock = store_.Lock();
    Use st(store_.Prepared("SELECT COUNT(*) FROM clubJoinRequests WHERE idClub = ?1 AND open = 1"));
    if (!st.stmt) return 0;
    sqlite3_bind_int64(st.stmt, 1, idClub);
    return sqlite3_step(st.stmt) == SQLITE_ROW ? sqlite3_column_int64(st.stmt, 0) : 0;
}

int64_t ClubStore::CountOpenCardRequests(int64_t idClub) {
    auto lock = store_.Lock();
    Use st(store_.Prepared("SELECT COUNT(*) FROM clubCardRequests WHERE idClub = ?1 AND open = 1"));
    if (!st.stmt) return 0;
    sqlite3_bind_int64(st.stmt, 1, idClub);
    return sqlite3_step(st.stmt) == SQLITE_ROW ? sqlite3_column_int64(st.stmt, 0) : 0;
}

}  // namespace webservice
