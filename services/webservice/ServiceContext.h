// What every service of the web service shares: its configuration, the payload cipher, the profile store,
// the base address it hands out, and the shipped game data it serves and checks saves against.
//
// The rules for a service (and for later ones): read and check the request's fields and decipher its
// payload before touching the store; change a player's record only through ChangePlayer (or, for a hot
// path, its steps as ProfileStore describes them); encipher the answer after letting go of the store.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Json.h"
#include "platform/Result.h"
#include "protocol/PayloadCipher.h"
#include "services/webservice/ProfileStore.h"
#include "services/webservice/ServiceConfig.h"
#include "services/webservice/ServiceRequest.h"

namespace webservice {

class ServiceContext {
  public:
    ServiceContext(ServiceConfig config, std::string_view passphrase, std::unique_ptr<ProfileStore> store);

    [[nodiscard]] const ServiceConfig& config() const { return config_; }
    [[nodiscard]] const protocol::PayloadCipher& cipher() const { return cipher_; }
    [[nodiscard]] ProfileStore& store() { return *store_; }

    void SetBaseUrl(std::string url);
    // The configured public address, else the server's own.
    [[nodiscard]] std::string baseUrl() const;

    // A read-modify-write of one active player's record: that player's lock, the record taken from the
    // store, change(profile) inside one transaction (store writes it makes belong to it), the record written
    // back and committed. The answer to give when the player is unknown (404) or disabled (403), when change
    // refuses (its answer) or when the store fails (500); nothing when the change was committed, with the
    // stored profile text in *profileText.
    using ProfileChange = std::function<std::optional<Answer>(platform::Json& profile)>;
    [[nodiscard]] std::optional<Answer> ChangePlayer(std::string_view service, int64_t id,
                                                     const ProfileChange& change,
                                                     std::string* profileText = nullptr);

    // An answer of status 200 whose body is the enciphered text.
    [[nodiscard]] Answer Enciphered(std::string_view plain) const;
    // The named field deciphered and parsed as a JSON object.
    [[nodiscard]] platform::Result<platform::Json> DecodePayload(const Fields& fields,
                                                                 std::string_view name) const;

    // The game data file, re-read when it changes: its enciphered text, the card ids it lists, the cards
    // a stadium's daily shop may offer (every row after the first, with its rarity and the stadium it
    // drops from) and the number of stadiums.
    struct ShopCard {
        int32_t idCard = 0;
        int32_t rarity = 0;  // CardRarity: Common 0, Rare 1, Epic 2, Legendary 3
        int32_t stadium = 0;
    };
    struct GameData {
        std::string enciphered;
        std::set<int64_t> cardIds;
        std::vector<ShopCard> shopCards;
        int32_t stadiums = 0;
    };
    [[nodiscard]] platform::Result<std::shared_ptr<const GameData>> gameData();
    // The chest table file, re-read when it changes, enciphered; it must hold a list "chests".
    [[nodiscard]] platform::Result<std::shared_ptr<const std::string>> chestTable();
    // The league definitions file, re-read when it changes: its enciphered text and each league's zones,
    // in league order; it must hold a list "leagues".
    struct LeagueZones {
        int64_t positionsUp = 0;
        int64_t positionsDown = 0;
    };
    struct LeagueTable {
        std::string enciphered;
        std::vector<LeagueZones> leagues;
    };
    [[nodiscard]] platform::Result<std::shared_ptr<const LeagueTable>> leagueTable();
    // The season divisions file, re-read when it changes, enciphered; it must hold a list "seasons".
    [[nodiscard]] platform::Result<std::shared_ptr<const std::string>> seasonTable();

    // A content pack of the bundle folder, re-read when it changes: its text and the SHA-256 (hex) of it.
    // Only the game's two packs, "characters" and "stadiums", are served.
    struct ContentPack {
        std::string text;
        std::string sha256;
    };
    [[nodiscard]] platform::Result<std::shared_ptr<const ContentPack>> contentPack(std::string_view name);

    // "yyyy-MM-dd HH:mm:ss" of the server clock (UTC), and that clock moved by some seconds.
    [[nodiscard]] static std::string NowText(int64_t offsetSeconds = 0);

  private:
    // A served JSON file, read again when its modification time changes.
    struct ServedFile {
        std::mutex mutex;
        std::filesystem::file_time_type time{};
        bool loaded = false;
    };
    // The file's text and parsed JSON object when it changed since the last read (or was never read);
    // nothing when it is unchanged; a failure when it is missing or no JSON object.
    struct FileRead {
        std::string text;
        platform::Json json;
    };
    [[nodiscard]] platform::Result<std::optional<FileRead>> ReadIfChanged(ServedFile& file,
                                                                          const std::string& path,
                                                                          const char* what);

    ServiceConfig config_;
    protocol::PayloadCipher cipher_;
    std::unique_ptr<ProfileStore> store_;
    mutable std::mutex baseMutex_;
    std::string baseUrl_;
    ServedFile gameDataFile_;
    std::shared_ptr<const GameData> gameData_;
    ServedFile chestFile_;
    std::shared_ptr<const std::string> chestTable_;
    ServedFile leagueFile_;
    std::shared_ptr<const LeagueTable> leagueTable_;
    ServedFile seasonFile_;
    std::shared_ptr<const std::string> seasonTable_;
    // The content packs by name, with what was last read of each.
    struct PackFile {
        ServedFile file;
        std::shared_ptr<const ContentPack> pack;
    };
    PackFile charactersPack_;
    PackFile stadiumsPack_;
};

}  // namespace webservice
