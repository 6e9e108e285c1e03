/*
 * Keeps clubs, their members and their join and card requests in SQLite tables on the connection
 * owned by the ProfileStore. An operation takes the store's lock, prepares a statement through the
 * store, binds its values, steps it and turns the outcome into a Status, a Result, an optional, a
 * list or a count. Writes set the store's written_ flag once they have succeeded. Reads share
 * column lists whose order the row builders rely on by index. Requests are closed by clearing
 * their open column, so their rows stay until the whole club is deleted.
 */
#include "services/webservice/ClubStore.h"

#include <sqlite3.h>

#include <mutex>

#include "services/webservice/StoreStatement.h"

namespace webservice {

using detail::BindText;
using detail::ColumnText;
using detail::Use;

// Brings the tables up to date on each construction: the base schema first, then the later
// columns, since ALTER TABLE needs the table to exist. A constructor has no status to return, so a
// schema failure is kept in schemaError_ for the owner to look at before using the object.
ClubStore::ClubStore(ProfileStore& store) : store_(store) {
    auto lock = store_.Lock();
    // Each CREATE has IF NOT EXISTS, so running this against a filled database leaves its rows
    // alone. clubMembers has idPlayer alone as its primary key, which is what holds a player to
    // one club and gives SetMember its conflict to resolve. No table declares a foreign key, so
    // deleting a club does not cascade.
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
    // Only this step's error is recorded; the ALTER statements below run either way, and their
    // results are dropped.
    if (auto s = store_.Exec(schema); !s) schemaError_ = s.Error();
    // Columns added after the first tables were made; an existing column makes ALTER fail, which is fine.
    for (const char* column :
         {"ALTER TABLE clubs ADD COLUMN idUbication INTEGER NOT NULL DEFAULT 0",
          "ALTER TABLE clubs ADD COLUMN totalCups INTEGER NOT NULL DEFAULT 0",
          "ALTER TABLE clubs ADD COLUMN details TEXT NOT NULL DEFAULT '{}'",
          "ALTER TABLE clubCardRequests ADD COLUMN completed INTEGER NOT NULL DEFAULT 0"})
        (void)store_.Exec(column);
}

// Inserts the club with totalCups, lastRecord and details left at their column defaults, so a new
// club starts with 0 cups and its first record number will be 1. An id that is already taken
// breaks the primary key and comes back as an error, leaving the existing club as it was.
platform::Result<int64_t> ClubStore::CreateClub(int64_t id, std::string_view name, int32_t type,
                                                int64_t minCups) {
    auto lock = store_.Lock();
    Use st(store_.Prepared(
        "INSERT INTO clubs (idClub, name, type, minCups, created) VALUES (?1, ?2, ?3, ?4, datetime('now'))"));
    if (!st.stmt) return store_.StoreError("cannot prepare");
    // A NULL bound to an INTEGER PRIMARY KEY makes SQLite choose the id, normally one above the
    // largest in the table: with clubs 3 and 9 present, the new one gets 10. Zero and negative ids
    // both take this path.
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
    // The last rowid belongs to the connection, not to the statement, so it has to be read while
    // the lock still keeps other inserts out.
    return sqlite3_last_insert_rowid(store_.db_);
}

namespace {

// ClubRow reads these columns by position, so a change here needs the same change there. The text
// ends after the alias c, ready for a WHERE clause that uses it. The member count is computed per
// club by the subquery, so there is no stored total to keep in step.
constexpr const char* kClubColumns =
    "SELECT c.idClub, c.name, c.type, c.minCups, c.created, c.idUbication, c.totalCups, c.details,"
    " (SELECT COUNT(*) FROM clubMembers m WHERE m.idClub = c.idClub) AS members FROM clubs c ";

// Builds a Club from the statement's current row; the caller must have just had SQLITE_ROW from a
// query using kClubColumns.
ClubStore::Club ClubRow(sqlite3_stmt* s) {
    ClubStore::Club club;
    club.id = sqlite3_column_int64(s, 0);
    club.name = ColumnText(s, 1);
    club.type = sqlite3_column_int(s, 2);
    club.minCups = sqlite3_column_int64(s, 3);
    club.created = ColumnText(s, 4);
    club.idUbication = sqlite3_column_int64(s, 5);
    club.totalCups = sqlite3_column_int64(s, 6);
    auto details = platform::ParseJson(ColumnText(s, 7));
    // Text that does not parse, or parses to something other than an object such as an array,
    // leaves the default empty object in place, so callers can rely on details being an object.
    if (details && details.Value().is_object()) club.details = std::move(details).Value();
    club.members = sqlite3_column_int64(s, 8);
    return club;
}

// The braces fill JoinRequest in the order its fields are declared, which must stay the order of
// kJoinColumns too: id, club, player, nickname, role, record, created.
ClubStore::JoinRequest JoinRow(sqlite3_stmt* s) {
    return ClubStore::JoinRequest{sqlite3_column_int64(s, 0),
                                  sqlite3_column_int64(s, 1),
                                  sqlite3_column_int64(s, 2),
                                  ColumnText(s, 3),
                                  sqlite3_column_int(s, 4),
                                  sqlite3_column_int64(s, 5),
                                  ColumnText(s, 6)};
}

constexpr const char* kJoinColumns =
    "SELECT idRequest, idClub, idPlayer, nickname, role, record, created FROM clubJoinRequests ";

// A LIKE pattern matching texts that hold `part` as typed: its own wildcards and the escape are escaped.
std::string ContainsPattern(std::string_view part) {
    // For example, 50%_a becomes %50\%\_a%, which finds names holding exactly 50%_a. An empty part
    // gives %%, which matches every name. The backslash works as an escape only because the query
    // says ESCAPE.
    std::string out = "%";
    for (char c : part) {
        if (c == '%' || c == '_' || c == '\\') out += '\\';
        out += c;
    }
    out += '%';
    return out;
}

}  // namespace

// An empty result covers both a club that does not exist and a statement that could not be
// prepared.
std::optional<ClubStore::Club> ClubStore::LoadClub(int64_t id) {
    auto lock = store_.Lock();
    static const std::string sql = std::string(kClubColumns) + "WHERE c.idClub = ?1";
    Use st(store_.Prepared(sql.c_str()));
    if (!st.stmt) return std::nullopt;
    sqlite3_bind_int64(st.stmt, 1, id);
    if (sqlite3_step(st.stmt) != SQLITE_ROW) return std::nullopt;
    return ClubRow(st.stmt);
}

// Leaves totalCups, members, created and lastRecord out, so a Club loaded earlier cannot overwrite
// newer cups or the record counter with stale values; cups go through SetTotalCups. An id without
// a row changes nothing and still returns success, because an UPDATE that matches no row also ends
// in SQLITE_DONE.
platform::Status ClubStore::UpdateClub(const Club& club) {
    auto lock = store_.Lock();
    Use st(
        store_.Prepared("UPDATE clubs SET name = ?2, type = ?3, minCups = ?4, idUbication = ?5, details = ?6 "
                        "WHERE idClub = ?1"));
    if (!st.stmt) return store_.StoreError("cannot prepare");
    sqlite3_bind_int64(st.stmt, 1, club.id);
    BindText(st.stmt, 2, club.name);
    sqlite3_bind_int(st.stmt, 3, club.type);
    sqlite3_bind_int64(st.stmt, 4, club.minCups);
    sqlite3_bind_int64(st.stmt, 5, club.idUbication);
    BindText(st.stmt, 6, platform::DumpJson(club.details));
    if (sqlite3_step(st.stmt) != SQLITE_DONE) return store_.StoreError("cannot write a club");
    store_.written_ = true;
    return {};
}

platform::Status ClubStore::SetTotalCups(int64_t idClub, int64_t totalCups) {
    auto lock = store_.Lock();
    Use st(store_.Prepared("UPDATE clubs SET totalCups = ?2 WHERE idClub = ?1"));
    if (!st.stmt) return store_.StoreError("cannot prepare");
    sqlite3_bind_int64(st.stmt, 1, idClub);
    sqlite3_bind_int64(st.stmt, 2, totalCups);
    if (sqlite3_step(st.stmt) != SQLITE_DONE) return store_.StoreError("cannot write a club's cups");
    store_.written_ = true;
    return {};
}

// Removes the dependent rows first and the club last, closed requests included. These are four
// separate statements: a failure partway returns at once with the earlier deletes already carried
// out, so a caller that needs all or nothing wraps the call in a transaction.
platform::Status ClubStore::DeleteClub(int64_t idClub) {
    auto lock = store_.Lock();
    for (const char* sql :
         {"DELETE FROM clubMembers WHERE idClub = ?1", "DELETE FROM clubJoinRequests WHERE idClub = ?1",
          "DELETE FROM clubCardRequests WHERE idClub = ?1", "DELETE FROM clubs WHERE idClub = ?1"}) {
        Use st(store_.Prepared(sql));
        if (!st.stmt) return store_.StoreError("cannot prepare");
        sqlite3_bind_int64(st.stmt, 1, idClub);
        if (sqlite3_step(st.stmt) != SQLITE_DONE) return store_.StoreError("cannot delete a club");
    }
    store_.written_ = true;
    return {};
}

// Returns the clubs with the most cups first, ties going to the lower id so the order is stable
// between calls. An empty list means no match or a failed prepare.
std::vector<ClubStore::Club> ClubStore::SearchClubs(const Search& search) {
    auto lock = store_.Lock();
    // The club query is wrapped in an outer SELECT so that the computed members column can be
    // filtered by name; SELECT * keeps the column order ClubRow expects. Any negative location
    // turns that filter off. BETWEEN includes both ends, so 0 and 0, the defaults in Search, find
    // only clubs without members. The cups threshold is compared with the club's totalCups, not
    // with its own minCups.
    static const std::string sql = "SELECT * FROM (" + std::string(kClubColumns) +
                                   "WHERE c.name LIKE ?1 ESCAPE '\\' AND (?2 < 0 OR c.idUbication = ?2)"
                                   " AND c.totalCups >= ?5) WHERE members BETWEEN ?3 AND ?4"
                                   " ORDER BY totalCups DESC, idClub LIMIT ?6";
    std::vector<Club> out;
    Use st(store_.Prepared(sql.c_str()));
    if (!st.stmt) return out;
    BindText(st.stmt, 1, ContainsPattern(search.name));
    sqlite3_bind_int64(st.stmt, 2, search.idUbication);
    sqlite3_bind_int64(st.stmt, 3, search.fromMembers);
    sqlite3_bind_int64(st.stmt, 4, search.untilMembers);
    sqlite3_bind_int64(st.stmt, 5, search.minCups);
    sqlite3_bind_int64(st.stmt, 6, static_cast<int64_t>(search.limit));
    while (sqlite3_step(st.stmt) == SQLITE_ROW) out.push_back(ClubRow(st.stmt));
    return out;
}

// The player id breaks ties between members whose joined times are equal, which can happen because
// datetime('now') has a resolution of one second.
std::vector<ClubStore::Member> ClubStore::Members(int64_t idClub) {
    auto lock = store_.Lock();
    std::vector<Member> out;
    Use st(store_.Prepared(
        "SELECT idPlayer, role, nickname FROM clubMembers WHERE idClub = ?1 ORDER BY joined, idPlayer"));
    if (!st.stmt) return out;
    sqlite3_bind_int64(st.stmt, 1, idClub);
    while (sqlite3_step(st.stmt) == SQLITE_ROW)
        out.push_back(Member{idClub, sqlite3_column_int64(st.stmt, 0), sqlite3_column_int(st.stmt, 1),
                             ColumnText(st.stmt, 2)});
    return out;
}

// One statement covers joining, moving and changing a role: a player without a row gets one, and a
// player with a row has it rewritten, which takes them out of the former club.
platform::Status ClubStore::SetMember(int64_t idClub, int64_t idPlayer, int32_t role,
                                      std::string_view nickname) {
    auto lock = store_.Lock();
    // The joined time is set on insert and left out of the update, so promoting or renaming a
    // member does not change their place in the list from Members.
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

// Needs no club id, since a player has one row at most. Removing a player who is in no club
// succeeds without changing anything.
platform::Status ClubStore::RemoveMember(int64_t idPlayer) {
    auto lock = store_.Lock();
    Use st(store_.Prepared("DELETE FROM clubMembers WHERE idPlayer = ?1"));
    if (!st.stmt) return store_.StoreError("cannot prepare");
    sqlite3_bind_int64(st.stmt, 1, idPlayer);
    if (sqlite3_step(st.stmt) != SQLITE_DONE) return store_.StoreError("cannot remove a member");
    store_.written_ = true;
    return {};
}

// The primary key on idPlayer allows one row at most, so a single step settles it.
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
    // COUNT gives a row even for an unknown club, so 0 is the normal answer there; the same 0 is
    // returned when the query fails.
    return sqlite3_step(st.stmt) == SQLITE_ROW ? sqlite3_column_int64(st.stmt, 0) : 0;
}

// Adds one to the counter and reads it back under a single hold of the lock, so two threads cannot
// be given the same number. With lastRecord at 7, the row becomes 8 and 8 is returned.
platform::Result<int64_t> ClubStore::NextRecordNumber(int64_t idClub) {
    auto lock = store_.Lock();
    {
        Use st(store_.Prepared("UPDATE clubs SET lastRecord = lastRecord + 1 WHERE idClub = ?1"));
        if (!st.stmt) return store_.StoreError("cannot prepare");
        sqlite3_bind_int64(st.stmt, 1, idClub);
        if (sqlite3_step(st.stmt) != SQLITE_DONE) return store_.StoreError("cannot count a record");
        // The update also ends in SQLITE_DONE when no club has this id; the count of changed rows
        // is what tells the two cases apart.
        if (sqlite3_changes(store_.db_) != 1) return platform::Fail("no club " + std::to_string(idClub));
    }
    Use st(store_.Prepared("SELECT lastRecord FROM clubs WHERE idClub = ?1"));
    if (!st.stmt) return store_.StoreError("cannot prepare");
    sqlite3_bind_int64(st.stmt, 1, idClub);
    if (sqlite3_step(st.stmt) != SQLITE_ROW) return store_.StoreError("cannot read a record number");
    store_.written_ = true;
    return sqlite3_column_int64(st.stmt, 0);
}

// Stores the record number and creation text as the caller gives them, and returns the new
// request's id. The open column takes its default of 1. Nothing here stops a player from having
// several open requests to one club, which is why OpenJoinRequestOf has to pick one.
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

// The received and completed counts start at their default of 0 and the request starts open;
// UpdateCardRequest moves them on later. The returned value is the request id, which is separate
// from the record number passed in.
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

// The filter on idClub and open matches the clubJoinRequests_club index, so closed requests that
// pile up do not have to be scanned.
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

namespace webservice {

// A closed request is reported like a missing one, so a caller cannot answer the same request
// again after CloseJoinRequest.
std::optional<ClubStore::JoinRequest> ClubStore::OpenJoinRequest(int64_t idRequest) {
    auto lock = store_.Lock();
    static const std::string sql = std::string(kJoinColumns) + "WHERE idRequest = ?1 AND open = 1";
    Use st(store_.Prepared(sql.c_str()));
    if (!st.stmt) return std::nullopt;
    sqlite3_bind_int64(st.stmt, 1, idRequest);
    if (sqlite3_step(st.stmt) != SQLITE_ROW) return std::nullopt;
    return JoinRow(st.stmt);
}

// If the player has open requests 12 and 15 to this club, 12 is returned; 15 only shows up once 12
// is closed.
std::optional<ClubStore::JoinRequest> ClubStore::OpenJoinRequestOf(int64_t idClub, int64_t idPlayer) {
    auto lock = store_.Lock();
    static const std::string sql =
        std::string(kJoinColumns) +
        "WHERE idClub = ?1 AND idPlayer = ?2 AND open = 1 ORDER BY idRequest LIMIT 1";
    Use st(store_.Prepared(sql.c_str()));
    if (!st.stmt) return std::nullopt;
    sqlite3_bind_int64(st.stmt, 1, idClub);
    sqlite3_bind_int64(st.stmt, 2, idPlayer);
    if (sqlite3_step(st.stmt) != SQLITE_ROW) return std::nullopt;
    return JoinRow(st.stmt);
}

std::vector<ClubStore::JoinRequest> ClubStore::OpenJoinRequests(int64_t idClub) {
    auto lock = store_.Lock();
    static const std::string sql =
        std::string(kJoinColumns) + "WHERE idClub = ?1 AND open = 1 ORDER BY idRequest";
    std::vector<JoinRequest> out;
    Use st(store_.Prepared(sql.c_str()));
    if (!st.stmt) return out;
    sqlite3_bind_int64(st.stmt, 1, idClub);
    while (sqlite3_step(st.stmt) == SQLITE_ROW) out.push_back(JoinRow(st.stmt));
    return out;
}

// A positive idRequest selects the row by its id and idPlayer is ignored; otherwise every request
// of idPlayer is closed, whichever club it went to. Closing what is already closed, or matching
// nothing, still succeeds.
platform::Status ClubStore::CloseJoinRequest(int64_t idRequest, int64_t idPlayer) {
    auto lock = store_.Lock();
    Use st(store_.Prepared(idRequest > 0 ? "UPDATE clubJoinRequests SET open = 0 WHERE idRequest = ?1"
                                         : "UPDATE clubJoinRequests SET open = 0 WHERE idPlayer = ?2"));
    if (!st.stmt) return store_.StoreError("cannot prepare");
    // The binding has to follow the same test as the SQL text: the first statement has only
    // parameter 1, and in the second a value bound to 1 would leave ?2 as NULL, which matches no
    // row.
    if (idRequest > 0) {
        sqlite3_bind_int64(st.stmt, 1, idRequest);
    } else {
        sqlite3_bind_int64(st.stmt, 2, idPlayer);
    }
    if (sqlite3_step(st.stmt) != SQLITE_DONE) return store_.StoreError("cannot close a join request");
    store_.written_ = true;
    return {};
}

namespace {

// CardRow depends on this order by index. It differs from the field order of CardRequest, so the
// fields are assigned one by one there.
constexpr const char* kCardColumns =
    "SELECT idRequest, idPlayer, idCard, rarity, received, maximum, record, created, idClub, completed, open "
    "FROM clubCardRequests ";

ClubStore::CardRequest CardRow(sqlite3_stmt* st) {
    ClubStore::CardRequest c;
    c.id = sqlite3_column_int64(st, 0);
    c.idPlayer = sqlite3_column_int64(st, 1);
    c.idCard = sqlite3_column_int64(st, 2);
    c.rarity = sqlite3_column_int(st, 3);
    c.received = sqlite3_column_int(st, 4);
    c.maximum = sqlite3_column_int(st, 5);
    c.record = sqlite3_column_int64(st, 6);
    c.created = ColumnText(st, 7);
    c.idClub = sqlite3_column_int64(st, 8);
    c.completed = sqlite3_column_int(st, 9);
    c.open = sqlite3_column_int(st, 10) != 0;
    return c;
}

}  // namespace

// Lists the club's open requests by ascending id.
std::vector<ClubStore::CardRequest> ClubStore::OpenCardRequests(int64_t idClub) {
    auto lock = store_.Lock();
    std::vector<CardRequest> out;
    static const std::string sql =
        std::string(kCardColumns) + "WHERE idClub = ?1 AND open = 1 ORDER BY idRequest";
    Use st(store_.Prepared(sql.c_str()));
    if (!st.stmt) return out;
    sqlite3_bind_int64(st.stmt, 1, idClub);
    while (sqlite3_step(st.stmt) == SQLITE_ROW) out.push_back(CardRow(st.stmt));
    return out;
}

// Unlike OpenJoinRequest this does not filter on open, so the caller must look at the open field
// itself before treating the request as active.
std::optional<ClubStore::CardRequest> ClubStore::LoadCardRequest(int64_t idRequest) {
    auto lock = store_.Lock();
    static const std::string sql = std::string(kCardColumns) + "WHERE idRequest = ?1";
    Use st(store_.Prepared(sql.c_str()));
    if (!st.stmt) return std::nullopt;
    sqlite3_bind_int64(st.stmt, 1, idRequest);
    if (sqlite3_step(st.stmt) != SQLITE_ROW) return std::nullopt;
    return CardRow(st.stmt);
}

// Writes the three changing values as absolute numbers, not increments. A caller that loads a
// request, adds to received and writes it back must hold the store's lock across both calls, or a
// change made in between is lost. The limits between received, maximum and completed are not
// checked here.
platform::Status ClubStore::UpdateCardRequest(const CardRequest& request) {
    auto lock = store_.Lock();
    Use st(store_.Prepared(
        "UPDATE clubCardRequests SET received = ?2, completed = ?3, open = ?4 WHERE idRequest = ?1"));
    if (!st.stmt) return store_.StoreError("cannot prepare");
    sqlite3_bind_int64(st.stmt, 1, request.id);
    sqlite3_bind_int(st.stmt, 2, request.received);
    sqlite3_bind_int(st.stmt, 3, request.completed);
    sqlite3_bind_int(st.stmt, 4, request.open ? 1 : 0);
    if (sqlite3_step(st.stmt) != SQLITE_DONE) return store_.StoreError("cannot change a card request");
    store_.written_ = true;
    return {};
}

}  // namespace webservice
