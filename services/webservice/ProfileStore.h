// The web service's SQLite store: player profiles as JSON records keyed by player id, the server row ids
// of owned cards, purchase/result rows and the league groups. Every statement binds its values; nothing
// from a request is ever spliced into SQL.
//
// One connection guarded by one (recursive) mutex that every operation takes;
// a request's writes are one Transaction under Lock(). A read-modify-write of a player's record first
// holds that player's lock (LockPlayer, never taken while holding Lock()), takes the record with
// TakePlayer, changes it without holding Lock(), and writes it back in a Transaction: so one player's
// requests follow each other while other players' requests go on.
//
// The last committed state of recently used profiles is also kept in memory (a bounded cache), so a
// save does not read and parse its profile row again; a rolled-back write never reaches the cache. A
// file store is mostly checkpointed by a thread of its own, so requests seldom wait on the disk's flushes.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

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

    // cachedProfiles: how many profiles the memory cache holds at most (0: none). A file that is no
    // database (or a damaged one) fails, or with replaceCorrupt is moved aside as "<path>.corrupt", with a
    // logged error, and a fresh store started in its place.
    [[nodiscard]] static platform::Result<std::unique_ptr<ProfileStore>> Open(const std::string& path,
                                                                              size_t cachedProfiles = 4096,
                                                                              bool replaceCorrupt = false);

    [[nodiscard]] std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock(mutex_); }

    // Begins a transaction (check Begun() before writing) that rolls back unless Commit succeeds. A
    // failed COMMIT rolls back as well, so the connection is never left inside an open transaction.
    class Transaction {
      public:
        explicit Transaction(ProfileStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        [[nodiscard]] bool Begun() const { return begun_; }
        [[nodiscard]] const std::string& error() const { return error_; }
        [[nodiscard]] platform::Status Commit();

      private:
        void Rollback();

        ProfileStore& store_;
        bool begun_ = false;
        bool done_ = false;
        std::string error_;
    };

    // Held across one player's read-modify-write.
    class PlayerLock {
      public:
        [[nodiscard]] int64_t id() const { return id_; }

      private:
        friend class ProfileStore;
        PlayerLock(std::mutex& stripe, int64_t id) : lock_(stripe), id_(id) {}
        std::unique_lock<std::mutex> lock_;
        int64_t id_;
    };
    [[nodiscard]] PlayerLock LockPlayer(int64_t id);

    struct Player {
        int64_t id = 0;
        bool active = false;
        std::string updated;  // "yyyy-MM-dd HH:mm:ss" (UTC) of the last write
        platform::Json profile;
    };

    // Creates a player from a profile record (its idplayers and isactive are set by the store).
    [[nodiscard]] platform::Result<int64_t> CreatePlayer(platform::Json profile);
    // A copy of the player's record, its profile carrying its idplayers and isactive.
    [[nodiscard]] std::optional<Player> LoadPlayer(int64_t id);
    // The same for a read-modify-write: the cached record is handed over rather than copied, and comes
    // back to the cache when its SavePlayer commits.
    [[nodiscard]] std::optional<Player> TakePlayer(const PlayerLock& player);
    // Writes the profile back (the account ids and guid columns follow it) and returns its stored text.
    [[nodiscard]] platform::Result<std::string> SavePlayer(int64_t id, platform::Json profile);
    // The same with the profile's text already made by DumpJson (outside the lock).
    [[nodiscard]] platform::Status SaveDumped(int64_t id, platform::Json profile, std::string_view text);
    // SaveDumped in a transaction of its own, shared with the writes of other requests waiting at the
    // same time: one transaction commits the whole group, so many clients saving at once share one
    // commit. Returns when the group has committed; a failed commit fails every write of the group.
    // Called without holding Lock().
    [[nodiscard]] platform::Status SaveInGroup(int64_t id, platform::Json profile, std::string_view text);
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
    // Whether the player has a row of that kind for that item.
    [[nodiscard]] bool HasItem(int64_t idPlayer, std::string_view kind, int64_t itemId);
    // A player's friends, by player id: added once each, listed in the order added, all removed at once.
    [[nodiscard]] platform::Status AddFriend(int64_t idPlayer, int64_t idFriend);
    [[nodiscard]] std::vector<int64_t> Friends(int64_t idPlayer);
    [[nodiscard]] platform::Status RemoveFriends(int64_t idPlayer);

    // League groups: tables of up to a group size of players of one league, each with its window (start
    // and finish as date texts). A player is in at most one group it has not finished.
    struct LeagueMember {
        int64_t idPlayer = 0;
        int64_t goals = 0;
        // The final place the player reported when it took the group's result; 0 before.
        int64_t position = 0;
    };
    struct LeagueGroup {
        int64_t id = 0;
        int64_t league = 0;
        std::string start;
        std::string finish;
        // Most goals first; among equal goals, who joined first.
        std::vector<LeagueMember> members;
    };
    // The group the player is in and has not finished.
    [[nodiscard]] std::optional<int64_t> CurrentLeagueGroup(int64_t idPlayer);
    // Puts the player into the oldest group of the league whose window is open at `now`, that has room and
    // that the player has not been in, else into a new group running from now to finish; returns the
    // group's id.
    [[nodiscard]] platform::Result<int64_t> JoinLeagueGroup(int64_t idPlayer, int64_t league,
                                                            std::string_view now, std::string_view finish,
                                                            int64_t groupSize);
    // The player has taken the group's result at that final place: the group is no longer its current one.
    [[nodiscard]] platform::Status FinishLeagueGroup(int64_t idPlayer, int64_t idGroup, int64_t position);
    [[nodiscard]] std::optional<LeagueGroup> LoadLeagueGroup(int64_t idGroup);
    // Adds goals to the player's row of a group it has not finished; false when it has no such row.
    [[nodiscard]] platform::Result<bool> AddLeagueGoals(int64_t idGroup, int64_t idPlayer, int64_t goals);
    // Moves a group's window (operators and tests closing a window early).
    [[nodiscard]] platform::Status SetLeagueWindow(int64_t idGroup, std::string_view start,
                                                   std::string_view finish);

    // Cup rankings: active players by cups (most first; among equal cups, the lower id), all of them or
    // those of one flag (idFlag below 0: all), at most limit.
    struct RankedPlayer {
        int64_t id = 0;
        platform::Json profile;
    };
    [[nodiscard]] std::vector<RankedPlayer> TopPlayersByCups(int64_t idFlag, size_t limit);

    // Tests: SQLite refuses the transaction statements ("BEGIN", "COMMIT", "ROLLBACK") for which the
    // predicate is true, as a busy or failing database would; an empty predicate refuses nothing.
    void RefuseTransactionStatements(std::function<bool(std::string_view statement)> refuse);
    // Tests: SQLite interrupts every group write of this player (0: none), which rolls back the whole
    // group's transaction as a full disk or an I/O error can.
    void InterruptGroupWritesOf(int64_t id);
    // Tests: how many writes wait for SaveInGroup's next commit.
    [[nodiscard]] size_t QueuedGroupWrites();

  private:
    // The club tables live in this store's database and its transactions.
    friend class ClubStore;
    friend class MailStore;
    class Statement;

    ProfileStore() = default;
    std::optional<Player> ReadPlayer(int64_t id);
    std::optional<Player> Pending(int64_t id);
    static void MoveAside(const std::string& path, const std::string& reason);
    void CheckpointLoop(std::string path);
    platform::Status Exec(const char* sql);
    // One statement of SQL text without results, prepared once.
    platform::Status Run(const char* sql);
    // A prepared statement for this SQL text, made once and reset after each use.
    sqlite3_stmt* Prepared(const char* sql);
    [[nodiscard]] platform::Failure StoreError(std::string_view what) const;

    // The cache (under cacheMutex_): committed records by id, most recently used first. Writes of the
    // open transaction wait in pending_ (under mutex_) until it commits.
    void Remember(Player player);
    void Forget(int64_t id);
    // A copy of the cached record, or the record itself taken out of the cache.
    std::optional<Player> Cached(int64_t id, bool take);
    void Stage(Player player);

    sqlite3* db_ = nullptr;
    std::recursive_mutex mutex_;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
    std::function<bool(std::string_view)> refuse_;

    std::mutex cacheMutex_;
    size_t cacheLimit_ = 0;
    std::list<Player> recent_;
    std::unordered_map<int64_t, std::list<Player>::iterator> byId_;
    bool inTransaction_ = false;
    // The thread whose transaction is open, so others never look at its pending writes.
    std::atomic<std::thread::id> transactionThread_{};
    std::unordered_map<int64_t, Player> pending_;

    // Writes waiting for SaveInGroup's next commit; one waiting request at a time commits them.
    struct GroupWrite {
        int64_t id = 0;
        platform::Json profile;
        std::string_view text;
        platform::Status result;
        std::condition_variable wake;
        bool done = false;
        bool commits = false;  // this request commits the next group
    };
    void CommitGroup(std::vector<GroupWrite*>& group);
    int64_t interruptWritesOf_ = 0;
    std::mutex groupMutex_;
    std::vector<GroupWrite*> groupQueue_;
    bool groupCommitting_ = false;

    // A player's lock is held until its group has committed, so two players sharing a stripe wait a whole
    // commit for each other: enough stripes that players with nearby ids never share one.
    static constexpr size_t kPlayerStripes = 4096;
    std::mutex playerStripes_[kPlayerStripes];

    std::thread checkpointer_;
    std::mutex checkpointMutex_;
    std::condition_variable checkpointWake_;
    bool stopCheckpoints_ = false;
    // Something was written since the checkpointer last looked.
    std::atomic<bool> written_{false};
};

}  // namespace webservice
