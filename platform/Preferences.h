// The device's key-value preference store: typed int, float and text keys kept in memory and written to
// one SQLite file on Save (one transaction, synchronous=FULL: durable once Save returns).
// Reading a key as another type than it was stored with gives the caller's default. Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace platform {

class Preferences {
  public:
    static constexpr const char* kDefaultFileName = "prefs.db";

    // Opens (or creates) the store at this path. A file that is not a usable database is logged, moved
    // aside as "<file>.corrupt" and replaced by an empty store.
    explicit Preferences(std::filesystem::path file);
    // Writes unsaved changes, as the device does when the app quits.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The running engine's store. Set by the app and by tests; when none was set, a store in the data
    // folder ("prefs.db") is opened on first use and closed with the engine.
    static Preferences& Current();
    // Non-owning, for the running engine; nullptr goes back to the default store.
    static void SetCurrent(Preferences* prefs);

    [[nodiscard]] int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // Booleans kept as floats: 1 for true, 0 for false; only a stored 1 reads as true.
    [[nodiscard]] bool GetBool(std::string_view key, bool defaultValue = false) const;
    void SetBool(std::string_view key, bool value);

    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every change since the last save in one transaction. Returns false (and logs) on failure;
    // the changes stay pending so a later Save can retry.
    bool Save();

    [[nodiscard]] const std::filesystem::path& File() const { return file_; }

  private:
    using Value = std::variant<int32_t, float, std::string>;

    void Open();
    bool OpenDatabase();
    bool Load();
    void MoveAside(std::string_view reason);
    void Close();
    void Set(std::string_view key, Value value);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> dirty_;
    bool clearAll_ = false;
};

}  // namespace platform
