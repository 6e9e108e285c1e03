// The web service's SQLite store: player profiles as JSON records keyed by player id, the server row ids
// of owned cards, and purchase/result rows. Every statement binds its values; nothing from a request is
// ever spliced into SQL. One connection guarded by one mutex: callers hold Lock() across a whole request
// so a read-modify-write of a profile is atomic, and use Transaction() to commit it in one write.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include "platform/Json.h"

#include "platform/Result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace webservice {

class ProfileStore {
  public:
    ~ProfileStore();
    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;

    [[nodiscard]] static platform::Result<std::unique_ptr<ProfileStore>> Open(const std::string& path);

    [[nodiscard]] std::unique_lock<std::mutex> Lock() { return std::unique_lock(mutex_); }

    // Begins a transaction that rolls back unless Commit is called.
    class Transaction {
      public:
        explicit Transaction(ProfileStore& store);
        ~Transaction();
        [[nodiscard]] platform::Status Commit();

      private:
        ProfileStore& store_;
        bool done_ = false;
    };

    struct Player {
        int64_t id = 0;
        bool active = false;
        std::string updated;  // "yyyy-MM-dd HH:mm:ss" (UTC) of the last write
        platform::Json profile;
    };

    // Creates a player from a profile record (its idplayers and isactive are set by the store).
    [[nodiscard]] platform::Result<int64_t> CreatePlayer(platform::Json profile);
    [[nodiscard]] std::optional<Player> LoadPlayer(int64_t id);
    // Writes the profile back (the account ids and guid columns follow it).
    [[nodiscard]] platform::Status SavePlayer(int64_t id, const platform::Json& profile);
    [[nodiscard]] platform::Status SetActive(int64_t id, bool active);
    [[nodiscard]] std::optional<int64_t> FindByGuid(std::string_view guid);
    // accountColumn is one of "googleaccount", "iosaccount", "facebookaccount".
    [[nodiscard]] std::optional<int64_t> FindActiveByAccount(std::string_view accountColumn,
                                                             std::string_view accountId, int64_t excludeId);
    // The server row id of a player's card, made on first use.
    [[nodiscard]] platform::Result<int64_t> CardRowId(int64_t idPlayer, int64_t idCard);
    // A purchase or result row ("alignment", "emoji", "kit", "offer", "league", "season"); returns its id.
    [[nodiscard]] platform::Result<int64_t> AddItem(int64_t idPlayer, std::string_view kind, int64_t itemId,
                                                    std::string_view extra);
    [[nodiscard]] int64_t CountItems(int64_t idPlayer, std::string_view kind);

  private:
    ProfileStore() = default;
    platform::Status Exec(const char* sql);
    sqlite3_stmt* Prepare(const char* sql);

    sqlite3* db_ = nullptr;
    std::mutex mutex_;
};

}  // namespace webservice
