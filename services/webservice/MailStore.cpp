/*
 * Keeps mails in a table of the profile store's SQLite database. The methods that read or write
 * mails take the store's lock, bind their values to a statement from Prepared and turn a failed
 * step into a StoreError. AddMail and ClaimMail raise the store's written_ flag only after their
 * write has succeeded. The lock is declared before the statement holders, so these are destroyed
 * while it is still held.
 */
#include "services/webservice/MailStore.h"

#include <sqlite3.h>

#include "services/webservice/StoreStatement.h"

namespace webservice {

using detail::BindText;
using detail::ColumnText;
using detail::Use;

MailStore::MailStore(ProfileStore& store) : store_(store) {
    auto lock = store_.Lock();
    const char* schema =
        "CREATE TABLE IF NOT EXISTS mails ("
        " idMail INTEGER PRIMARY KEY, idPlayer INTEGER NOT NULL, title TEXT NOT NULL, text TEXT NOT NULL,"
        " type INTEGER NOT NULL, idType INTEGER NOT NULL, amount INTEGER NOT NULL,"
        " claimed INTEGER NOT NULL DEFAULT 0, created TEXT NOT NULL DEFAULT '');"
        "CREATE INDEX IF NOT EXISTS mails_player ON mails(idPlayer, claimed);";
    // A constructor has no result to return, so the failure is kept for schemaError, which
    // InboxServices::Register logs. The statements change nothing when the table and index exist.
    if (auto s = store_.Exec(schema); !s) schemaError_ = s.Error();
}

platform::Result<int64_t> MailStore::AddMail(const Mail& mail) {
    auto lock = store_.Lock();
    // The mail's id is not bound: SQLite makes idMail, an INTEGER PRIMARY KEY and so the row id,
    // and claimed starts at its default 0.
    Use st(
        store_.Prepared("INSERT INTO mails (idPlayer, title, text, type, idType, amount, created)"
                        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, datetime('now'))"));
    if (!st.stmt) return store_.StoreError("cannot prepare");
    sqlite3_bind_int64(st.stmt, 1, mail.idPlayer);
    BindText(st.stmt, 2, mail.title);
    BindText(st.stmt, 3, mail.text);
    sqlite3_bind_int(st.stmt, 4, mail.type);
    sqlite3_bind_int(st.stmt, 5, mail.idType);
    sqlite3_bind_int(st.stmt, 6, mail.amount);
    if (sqlite3_step(st.stmt) != SQLITE_DONE) return store_.StoreError("cannot add a mail");
    store_.written_ = true;
    // The last row id belongs to the connection, so it must be read before the lock goes, or
    // another insert could replace it.
    return sqlite3_last_insert_rowid(store_.db_);
}

platform::Result<std::vector<MailStore::Mail>> MailStore::Unclaimed(int64_t idPlayer) {
    auto lock = store_.Lock();
    Use st(
        store_.Prepared("SELECT idMail, idPlayer, title, text, type, idType, amount FROM mails"
                        " WHERE idPlayer = ?1 AND claimed = 0 ORDER BY idMail"));
    if (!st.stmt) return store_.StoreError("cannot prepare");
    sqlite3_bind_int64(st.stmt, 1, idPlayer);
    std::vector<Mail> mails;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(st.stmt)) == SQLITE_ROW) {
        mails.push_back(Mail{sqlite3_column_int64(st.stmt, 0), sqlite3_column_int64(st.stmt, 1),
                             ColumnText(st.stmt, 2), ColumnText(st.stmt, 3), sqlite3_column_int(st.stmt, 4),
                             sqlite3_column_int(st.stmt, 5), sqlite3_column_int(st.stmt, 6)});
    }
    // The loop also ends on an error, and then the rows read so far are dropped rather than passed
    // off as the full list.
    if (step != SQLITE_DONE) return store_.StoreError("cannot read the mails");
    return mails;
}

platform::Result<MailStore::Claim> MailStore::ClaimMail(int64_t idMail) {
    auto lock = store_.Lock();
    Use update(store_.Prepared("UPDATE mails SET claimed = 1 WHERE idMail = ?1 AND claimed = 0"));
    if (!update.stmt) return store_.StoreError("cannot prepare");
    sqlite3_bind_int64(update.stmt, 1, idMail);
    if (sqlite3_step(update.stmt) != SQLITE_DONE) return store_.StoreError("cannot claim a mail");
    // The claimed = 0 condition makes the claim happen once: the first claim of mail 7 changes one
    // row, the second none. No change leaves two cases, which the query below tells apart: a row
    // means claimed before, none means no such mail.
    if (sqlite3_changes(store_.db_) > 0) {
        store_.written_ = true;
        return Claim::Claimed;
    }
    Use known(store_.Prepared("SELECT 1 FROM mails WHERE idMail = ?1"));
    if (!known.stmt) return store_.StoreError("cannot prepare");
    sqlite3_bind_int64(known.stmt, 1, idMail);
    const int step = sqlite3_step(known.stmt);
    if (step == SQLITE_ROW) return Claim::AlreadyClaimed;
    if (step != SQLITE_DONE) return store_.StoreError("cannot read a mail");
    return Claim::Unknown;
}

platform::Json MailStore::ToProfileJson(const std::vector<Mail>& mails) {
    // Made an array up front, so that a player without mails gets an empty list and not null.
    platform::Json list = platform::Json::array();
    for (const Mail& m : mails) {
        list.push_back({{"idmail", m.id},
                        {"title", m.title},
                        {"text", m.text},
                        {"type", m.type},
                        {"idtype", m.idType},
                        {"amount", m.amount}});
    }
    return {{"listMails", list}};
}

}  // namespace webservice
