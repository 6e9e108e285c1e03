// Small helpers of the store's SQLite statements, shared by the tables that live in the profile store's
// database: binding a text, reading a text column, and a prepared statement reset and unbound when its
// scope ends.
#pragma once

#include <sqlite3.h>

#include <string>
#include <string_view>

namespace webservice::detail {

inline void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

inline std::string ColumnText(sqlite3_stmt* s, int column) {
    const unsigned char* text = sqlite3_column_text(s, column);
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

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

}  // namespace webservice::detail
