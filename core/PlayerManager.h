// The player's own profile: the record with its numbered user fields, plus the machinery that keeps it in
// step with the game's web service (load or creation at start, the once-a-second pooled save, the first
// upload of a profile made on the device), the resource properties and progression rules, and the deck,
// card, chest-slot and purchase operations.
//
// Saves are sent one at a time, and every answer is applied with the changes queued since the request
// went out laid back over it, so no change is overwritten by an older answer. The changes not yet
// confirmed by the service are also kept on the device ("PLAYER_PENDING_SAVE") and sent again on the next
// start, so a change survives the game being killed before the pool was posted.
//
// The league refresh, the end of a league and the end of a season ask the service to move the player on;
// each answer is a profile applied over this one without clearing the pool. Such a call and a save are
// never on their way at once, so a league answer made before a save cannot undo it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/CardPlayer.h"
#include "core/PlayerGoods.h"
#include "core/PlayerManagerBase.h"
#include "core/PoolSaveData.h"
#include "core/Structs.h"
#include "core/WebRequestDirector.h"
#include "engine/Math.h"
#include "platform/Result.h"
#include "protocol/UserFields.h"

class PlayerManager : public PlayerManagerBase {
  public:
    using UserFields = protocol::UserFields;
    using DateTime = std::chrono::system_clock::time_point;

    // The key under which a field is saved: the member's name.
    [[nodiscard]] static std::string_view SaveKey(UserFields field);

    // ======== load, creation and pooled save ========

    static constexpr const char* kKeyPlayerData = "PLAYER_DATA";
    static constexpr const char* kKeyIdPlayer = "IDPLAYER";
    // The changes not yet confirmed by the web service, enciphered like "PLAYER_DATA".
    static constexpr const char* kKeyPendingSave = "PLAYER_PENDING_SAVE";
    static constexpr float kSaveTickSeconds = 1.0f;
    static constexpr int32_t kNewProfileCoins = 100;
    static constexpr int32_t kGuidLength = 12;

    // What the profile asks of the rest of the game (panels, match screens, room service). Tests and the
    // later subsystems install these; unset ones are logged or skipped.
    struct Hooks {
        // The room-service client's check-connection-and-reconnect (a refused save: "saveplayer_code").
        std::function<void(const std::string& errorPlace)> checkConnectionAndReconnect;
        // A one-button message box: title, text, button, button action (texts are localised keys).
        std::function<void(const std::string&, const std::string&, const std::string&, std::function<void()>)>
            showMessage;
        // The menu's experience-gain effect, moved to a world position and played.
        std::function<void(engine::Vector3)> playExperienceEffect;
        // The match tab's player box refreshes level and experience bar.
        std::function<void()> updateExp;
        // World position of the card details screen's upgrade button.
        std::function<engine::Vector3()> upgradeButtonPosition;
        // The menu's wait overlay is shown and hidden (the first upload, another player's profile, the end
        // of a league).
        std::function<void()> showWaitOverlay;
        std::function<void()> hideWaitOverlay;
        // The rankings screen redraws its league tab from the profile's league table.
        std::function<void()> refreshLeagueRank;
        // The match tab opens the end-of-league popup when the league has finished; true when it did.
        std::function<bool()> checkFinishLeague;
        // The player profile screen is set up with another player's record and opened (isFromClub: the
        // tap came from the club member list).
        std::function<void(bool isFromClub, PlayerManagerBase& player)> showPlayerProfile;
        // The shop lays out the offers again.
        std::function<void(bool forceReposition)> addOfferToShop;
        // The team colour setter of the current scene gets the selected kit.
        std::function<void(int32_t idKits, int32_t idKitColor)> setTeamPlayer;
    };
    static inline Hooks hooks;
    static void ResetHooks() { hooks = {}; }

    PlayerManager();

    // The changes waiting to be sent; absent before the first load.
    std::optional<PoolSaveData> poolSaveData;
    bool doAutoSavePool = false;
    bool forceUploadData = false;
    ContentRetry numTrysLoad;
    ContentRetry numTrysSave;
    ContentRetry numTrysAlign;
    ContentRetry numTrysEmoji;
    ContentRetry numTrysChest;
    ContentRetry numTrysOffer;
    DateTime goalsChestDateTime{};
    DateTime freeChestDateTime{};
    DateTime chestSlot0Time{};
    DateTime chestSlot1Time{};
    DateTime chestSlot2Time{};
    DateTime chestSlot3Time{};
    DateTime autoRefreshShop{};
    DateTime seasonFinishDate{};
    DateTime donationCommonDate{};
    DateTime donationRareDate{};
    DateTime donationEpicDate{};

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void LoadUserInfo();
    // Applies a profile JSON and refreshes what is derived from it. Fails (changing nothing) on text
    // that is no JSON object.
    platform::Status LoadUser(std::string_view json, bool clearPool);
    void SaveUser(bool autoSave, std::span<const UserFields> fields);
    void SaveUser(bool autoSave, std::initializer_list<UserFields> fields) {
        SaveUser(autoSave, std::span<const UserFields>(fields.begin(), fields.size()));
    }
    void SaveUser(const std::string& field, const std::string& value);
    void SaveUserForce(std::span<const UserFields> fields);
    void SaveUserForce(std::initializer_list<UserFields> fields) {
        SaveUserForce(std::span<const UserFields>(fields.begin(), fields.size()));
    }
    void AddPoolCard(const CardPlayer& cardPlayer, bool autoSave);
    void ForceToSaveLocalData();
    void UploadFullPlayerInfo();
    [[nodiscard]] bool IsOnline() const { return idplayers > 0; }
    void ChangePlayerRole(int32_t idplayer, Structs::ClubRoles role);
    // Listens to the hub's role changes (once); at start and again after every loading empties the hub.
    void SubscribeRoleChanges();

    // A save request is on its way; the next one waits for its answer.
    [[nodiscard]] bool IsSaving() const { return saveInFlight_.has_value(); }
    // A profile JSON with a pool's field values and cards laid over it.
    static void ApplyPool(platform::Json& profile, const PoolSaveData& pool);

    // ======== resources, statistics and progression ========

    static constexpr const char* kKeyLevel = "level";
    static constexpr const char* kKeyCoins = "coins";
    static constexpr const char* kKeyGems = "gems";
    static constexpr const char* kKeyCups = "cups";
    static constexpr int32_t kStadiumDemotionMargin = 50;
    static constexpr int32_t kWinsForStadiumMove = 2;

    [[nodiscard]] std::string pGuid() const { return guid; }
    void pGuid(const std::string& value);
    [[nodiscard]] int32_t pLevel();
    void pLevel(int32_t value);
    [[nodiscard]] int32_t pCoins();
    void pCoins(int32_t value);
    [[nodiscard]] int32_t pGems();
    void pGems(int32_t value);
    [[nodiscard]] int32_t pCups();
    void pCups(int32_t value);
    [[nodiscard]] int32_t pStadium() const { return stadium; }
    void pStadium(int32_t value);
    [[nodiscard]] int32_t pStats_matchs_wins() const { return stats_matchs_wins; }
    void pStats_matchs_wins(int32_t value);
    [[nodiscard]] int32_t pStats_matchs_loses() const { return stats_matchs_loses; }
    void pStats_matchs_loses(int32_t value);
    [[nodiscard]] int32_t pStats_matchs_ties() const { return stats_matchs_ties; }
    void pStats_matchs_ties(int32_t value);
    [[nodiscard]] int32_t pStats_total_matches() const { return stats_total_matches; }
    void pStats_total_matches(int32_t value);
    [[nodiscard]] int32_t pStats_matchs_wins_3_goals() const { return stats_matchs_wins_3_goals; }
    void pStats_matchs_wins_3_goals(int32_t value) { stats_matchs_wins_3_goals = value; }
    [[nodiscard]] int32_t pStats_goal_favor() const { return stats_goal_favor; }
    void pStats_goal_favor(int32_t value);
    [[nodiscard]] int32_t pStats_goal_against() const { return stats_goal_against; }
    void pStats_goal_against(int32_t value);
    [[nodiscard]] int32_t pSeason() const { return current_season; }
    void pSeason(int32_t value);
    [[nodiscard]] int32_t pDivision() const { return current_division; }
    void pDivision(int32_t value);
    [[nodiscard]] int32_t pLeague() const { return current_league; }
    void pLeague(int32_t value);
    [[nodiscard]] int32_t pClub() const { return current_club; }
    void pClub(int32_t value) { current_club = value; }
    [[nodiscard]] std::string pGoogleAccount() const { return googleaccount; }
    void pGoogleAccount(const std::string& value);
    [[nodiscard]] std::string pIosAccount() const { return iosaccount; }
    void pIosAccount(const std::string& value);

    // Applies a change of the goods whole: refused, writing nothing, when it pays more coins or gems than
    // the balance (cups are no payment); otherwise the balances and cards are written, exactly the changed
    // fields queued for saving, the analytics staged and one change of the player's currencies raised.
    // What the change led to (the chest's slot, a level gained) goes to applied when given.
    GoodsResult Apply(const GoodsTransaction& change, GoodsApplied* applied = nullptr);

    // Adds experience and gains at most one level; true when the player went up a level.
    bool AddExperience(int32_t amount, engine::Vector3 posResources, bool forceSave);
    bool UpgradeCard(CardPlayer cardPlayer, int32_t needCards);
    // One stadium or division step by the cups; true when something changed.
    bool CheckUpgradeStadium();

    // ======== leagues and seasons ========

    // Reloads the league part of the profile; nothing at level 2 or below. With withCheckFinish the wait
    // overlay is hidden and the match tab checks the end of the league once the answer is in.
    void GetOnlyLeagues(bool withCheckFinish);
    // Posts the goals of a match to the player's league group; the answer, whatever it holds, reloads the
    // league table without the end-of-league check.
    void SaveGoalsLeague(int32_t amount);
    // Reports that the player has taken the end-of-league result, with the player's final place.
    void FinishLeague();
    // Reports that the player has taken the end-of-season result.
    void FinishSeason();
    // The season's best cups reached the first division and the season's end has passed.
    [[nodiscard]] bool SeasonFinished() const;

    // ======== decks, cards, chest slots and purchases ========

    static constexpr int32_t kDeckCount = 3;
    static constexpr int32_t kChestSlots = 4;

    void UpdateCardDeck(int32_t idDeck, int32_t idSlot, int32_t idCard);
    void UpdateCardAllDeck(int32_t idSlot, int32_t idCard);
    void UpdateEmojiDeck(int32_t idDeck, int32_t idSlot, int32_t idEmoji);
    void UpdateCrestDeck(int32_t idDeck, int32_t idColor, int32_t idPattern, int32_t idDetail);
    void UpdateAlignmentDeck(int32_t idDeck, int32_t idAlign);
    void UpdateKitDeck(int32_t idDeck, int32_t idKit, int32_t idKitColor);
    [[nodiscard]] bool CardHasInDeck(int32_t idCard, int32_t idDeck) const;
    [[nodiscard]] bool EmojiHasInDeck(int32_t idEmoji) const;
    [[nodiscard]] bool HasKit(int32_t idKit) const;
    void SetTeamPlayer();

    void AddCards(int32_t idCard, int32_t amount);
    void UpdateCardAmount(CardPlayer card);
    void UpdateCardAppearTime(CardPlayer card, int32_t appearTime);
    void UpdateLevelCard(CardPlayer card, int32_t needCards, bool sendEvent);
    void AddUsedToCharacter(int32_t idCharacter);
    void AddGoalToCharacter(int32_t idCharacter);

    // The five saved fields of chest slot 0 to 3 (any other number: slot 3), with the parsed unlock time.
    struct ChestSlotFields {
        int32_t* state;
        int32_t* type;
        std::string* time;
        int32_t* arena;
        int32_t* ad;
        DateTime* timeParsed;
    };
    enum class ChestSlotPart : int32_t { state = 0, type = 1, time = 2, arena = 3, ad = 4 };
    [[nodiscard]] ChestSlotFields ChestSlotAt(int32_t slot);
    [[nodiscard]] ChestSlotFields ChestSlotAt(int32_t slot) const;
    // The user field of one part of a slot: 90 + 5 x slot + part.
    [[nodiscard]] static UserFields ChestSlotField(int32_t slot, ChestSlotPart part);
    // Sets a slot's unlock time, parsed and as its text.
    void SetChestSlotTime(int32_t slot, DateTime time);

    // The slot index (0 to 3) the chest went to, or -1 when every slot is taken.
    int32_t AddChest(Structs::ChestType type);
    // The saved fields of a chest won into slot s: its state, type, arena and ad, and show_chest_slot.
    [[nodiscard]] static std::vector<UserFields> ChestFields(int32_t s);
    [[nodiscard]] bool HasChestSlotState(int32_t state) const;
    [[nodiscard]] bool HasChestSlotOpening() const;
    [[nodiscard]] int32_t GetIDSlot(int32_t state) const;
    void GetNextChestType();

    void BuyAlignment(int32_t idAlignment);
    void BuyEmoji(int32_t idEmoji);
    void BuyKit(int32_t idKit);
    void BuyOffer(int32_t idOffer, const std::string& dateEnd);

    // The server clock (the version service's), else the device clock.
    [[nodiscard]] static DateTime ServerNow();
    // The base address of the web services followed by the file name.
    [[nodiscard]] static std::string ServiceUrl(std::string_view file);

    // The idOffer of the first of the player's offers; nothing when there is none.
    [[nodiscard]] std::optional<int32_t> FirstOfferId() const;

  private:
    // The fields an experience gain saves.
    static constexpr UserFields kExperienceFields[] = {UserFields::coins, UserFields::gems, UserFields::exp,
                                                       UserFields::level};
    // Adds experience and gains at most one level, without saving; true on a level gained.
    bool GainExperience(int32_t amount, engine::Vector3 posResources);
    // Puts a chest into the first empty slot without saving; its slot, or -1 when every slot is taken.
    int32_t PutChest(Structs::ChestType type);
    void SaveTick();
    void SendPool();
    void PostPool(const PoolSaveData& pool);
    void OnLoadAnswer(int32_t idSent, const std::string& text);
    void OnSaveAnswer(const std::string& text);
    // Deciphers and applies a profile answer of the league calls (the pool is kept); false when unusable.
    bool ApplyLeagueAnswer(const std::string& text, const char* service);
    // Posts a league call once no save is on its way; saves wait for its answer.
    void PostLeagueCall(std::string file, platform::FormFields form, WebRequestDirector::ERROR_TYPES type,
                        WebRequestDirector::ResponseDelegate answer);
    engine::Routine LeagueCall(std::string file, platform::FormFields form,
                               WebRequestDirector::ERROR_TYPES type,
                               WebRequestDirector::ResponseDelegate answer);
    // A profile as the service sends it back: a JSON object with its player id (a new one after the first
    // upload).
    [[nodiscard]] static bool IsServiceProfile(std::string_view message, bool withNewId);
    void LoadLocalProfile();
    [[nodiscard]] std::string NewProfileJson();
    void ParseDates();
    // A profile new to this device: the analytics user id and the first-open event.
    void FirstOpen();
    // The keys of the loaded offers for analytics, and the offers-shown event.
    void StageOffers();
    void QueueField(std::string_view key, std::string_view value);
    void PersistPending();
    void RestorePending();
    [[nodiscard]] PoolSaveData Unconfirmed() const;
    void SaveStadiumChange();
    [[nodiscard]] DeckSlots* Deck(int32_t idDeck);
    void PostBuy(std::string file, platform::FormFields form, WebRequestDirector::ERROR_TYPES type,
                 ContentRetry& tries, std::function<bool(const std::string& plain)> accept, std::string code);
    void Post(std::string file, platform::FormFields form, WebRequestDirector::ERROR_TYPES type,
              WebRequestDirector::ResponseDelegate answer);

    bool started_ = false;
    // The pool posted and not yet answered.
    std::optional<PoolSaveData> saveInFlight_;
    // Changes of an earlier run that the service never confirmed, until the load lays them back.
    std::optional<PoolSaveData> restored_;
    bool restoredUpload_ = false;
    // Numbers the save requests; an answer to an abandoned one is ignored.
    int64_t saveSeq_ = 0;
    // A forced save met a save on its way: the pool goes out with that answer.
    bool sendAfterAnswer_ = false;
    // League calls on their way (or waiting for a save's answer), and a send they held back.
    int leagueCallsInFlight_ = 0;
    bool sendAfterLeagueCall_ = false;
};
