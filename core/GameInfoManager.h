// The read-only game data: card definitions, character and spell stats with their level steps, match and
// economy tuning, stadiums, formations, emojis, kits and the career reward steps, with the lookups every
// subsystem uses. Stats that change with a card level are changed on copies (Clone), never on these rows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Structs.h"
#include "engine/Component.h"
#include "platform/Json.h"
#include "platform/Result.h"

class CardsManager;

class GameInfoManager : public engine::Component {
  public:
    // Card ids; member names are used by the draw-rule texts.
    enum class Cards : int32_t {
        Basic = 0,
        Chip = 1,
        Tamsin = 2,
        Engy = 3,
        Colm = 4,
        Gordon = 5,
        BebidaEnergetica = 6,
        TarjetaAmarilla = 7,
        Ovacion = 8,
        Nancy = 9,
        Finn = 10,
        Hammer = 11,
        Barro = 12,
        Mischung = 13,
        Katy = 14,
        Anjali = 15,
        Wayne = 16,
        Maldicion = 17,
        Curacion = 18,
        Dunkan = 19,
        Rognar = 20,
        Hilda = 21,
        Vitki = 22,
        Hielo = 23,
        Vuvucela = 24,
        Maki = 25,
        Masaru = 26,
        Anjo = 27,
        BBit = 28,
        Espejo = 29,
        Pelko = 30,
        Nicte = 31,
        Tembrel = 32,
        Rashid = 33,
        Cleo = 34,
        LaMomia = 35,
        Tarik = 36,
        TormentaDeArena = 37,
        Anubis = 38,
        Vantrel = 39,
        LastCard = 40
    };
    static constexpr int32_t kCardCount = 41;
    // The mirror card copies the last character played, at a level carried over from its own.
    static constexpr int32_t kMirrorCard = static_cast<int32_t>(Cards::Espejo);

    // Character ids (21, 26 and 27 are the chickens of the transformation ability and have no member).
    enum class Characters : int32_t {
        Basic = 0,
        Chip = 1,
        Tamsin = 2,
        Engy = 3,
        Colm = 4,
        Gordon = 5,
        Nancy = 6,
        Finn = 7,
        Hammer = 8,
        Mischung = 9,
        Katy = 10,
        Anjali = 11,
        Wayne = 12,
        Dunkan = 13,
        Rognar = 14,
        Hilda = 15,
        Vitki = 16,
        Maki = 17,
        Masaru = 18,
        Anjo = 19,
        BBit = 20,
        Vantrel = 22,
        Pelko = 23,
        Tembrel = 24,
        Nicte = 25,
        Rashid = 28,
        Cleo = 29,
        LaMomia = 30,
        Tarik = 31,
        Anubis = 32,
        Anubitos = 33
    };

    enum class Location : int32_t { Any = 0, Hand = 1, Field = 2 };

    // Member names of the three enumerations above, for the rule texts; nullopt for an unknown name.
    [[nodiscard]] static std::optional<Cards> ParseCardName(std::string_view name);
    [[nodiscard]] static std::optional<Location> ParseLocationName(std::string_view name);
    [[nodiscard]] static std::string_view CardName(Cards card);
    [[nodiscard]] static std::optional<Characters> ParseCharacterName(std::string_view name);

    struct CardStats {
        struct Rule {
            Cards card = Cards::Basic;
            Location location = Location::Any;
            float percent = 0.0f;
        };

        int32_t idCard = 0;
        std::string cardName;
        Structs::CardType cardType = Structs::CardType::None;
        int32_t idType = 0;
        Structs::CardRarity cardRarity = Structs::CardRarity::Common;
        int32_t costElixir = 0;
        int32_t idStadiums = 0;
        std::vector<Rule> rules;  // built from stringProbabilities, never read from the data
        std::string stringProbabilities;

        // Copies the definition without the draw rules.
        [[nodiscard]] CardStats Clone() const;
        // "Card:Location:percent, ..."; malformed rules are skipped. An empty text keeps the rules.
        void ParseProbabilities();
    };

    struct CharacterProgression {
        int32_t level = 0;
        Structs::ProgressCharType type = Structs::ProgressCharType::None;
        int32_t idType = 0;  // ability id
        Structs::AbilityTrigger triggerAbility = Structs::AbilityTrigger::OnSummon;
        Structs::AbilityTarget targetAbility = Structs::AbilityTarget::Myself;
        Structs::Affect affectAbility = Structs::Affect::Friends;
        Structs::AffectCharacter affectCharacter = Structs::AffectCharacter::OnlyGeneral;
        Structs::AffectCapSize affectCapSize = Structs::AffectCapSize::All;
        Structs::EffectType effectType = Structs::EffectType::None;
        float amount = 0.0f;
        float areaRadius = 0.0f;
        int32_t abilityLevel = 0;

        [[nodiscard]] CharacterProgression Clone() const { return *this; }
    };

    struct CardCharacterStats {
        int32_t idCard = 0;
        std::string cardName;
        float mass = 0.0f;
        float drag = 0.0f;
        float angularDrag = 0.0f;
        float friction = 0.0f;
        float bounciness = 0.0f;
        Structs::CapSize capSize = Structs::CapSize::Small;
        Structs::BarStaminaSize barStaminaSize = Structs::BarStaminaSize::Small;
        int32_t turns = 0;
        float force = 0.0f;
        float stamina = 0.0f;
        float hitPlayer = 0.0f;
        float resistencePlayer = 0.0f;
        float shotBall = 0.0f;
        float defense = 0.0f;
        float speedNormalRun = 0.0f;  // squared once per decode
        float abilityEffect = 0.0f;
        float shotWaitTime = 0.0f;
        // Level steps in ascending level. The steps are never changed, so copies may hold them by value.
        std::vector<CharacterProgression> progression;

        [[nodiscard]] CardCharacterStats Clone() const { return *this; }
        // Subtracts the other record's levelled stats (the gain shown for an upgrade).
        void SetDiferenceStats(const CardCharacterStats& cardStats);
    };

    struct SpellProgression {
        int32_t level = 0;
        Structs::ProgressSpellType type = Structs::ProgressSpellType::None;
        Structs::ProgressSpellAffect affect = Structs::ProgressSpellAffect::Area;
        float amount = 0.0f;

        [[nodiscard]] SpellProgression Clone() const { return *this; }
    };

    struct CardSpellStats {
        int32_t idCard = 0;
        std::string cardName;
        int32_t turns = 0;
        float radiusEffect = 0.0f;
        Structs::Affect affect = Structs::Affect::Friends;
        Structs::AffectCharacter affectCharacter = Structs::AffectCharacter::OnlyGeneral;
        Structs::EffectType effectType = Structs::EffectType::None;
        Structs::SpellType type = Structs::SpellType::ForTurnsDirect;
        Structs::SpellAmountTarget target = Structs::SpellAmountTarget::Unique;
        float amount = 0.0f;
        float amount2 = 0.0f;
        int32_t amountUpgrades = 0;
        std::vector<SpellProgression> progression;

        // A copy with amountUpgrades back to 0.
        [[nodiscard]] CardSpellStats Clone() const;
        void SetDiferenceStats(const CardSpellStats& cardSpellStats);
    };

    struct GameplayStat {
        int32_t lockedTimeStep = 0;
        int32_t goals = 0;
        int32_t initialElixir = 0;
        int32_t maxRangeShoot = 0;
        int32_t minRangeShoot = 0;
        int32_t minDistanceShoot = 0;
        int32_t angleView = 0;
        float factorForceSmall = 0.0f;
        float factorForceMedium = 0.0f;
        float factorForceBig = 0.0f;
        int32_t normalTurnTime = 0;
        int32_t normalTurnElixir = 0;
        int32_t extendedTurnTime = 0;
        int32_t extendedTurnElixir = 0;
        int32_t extended2TurnTime = 0;
        int32_t extended2TurnElixir = 0;
        int32_t gameTurns = 0;
        int32_t extendedTurns = 0;
        int32_t maxCups = 0;
        int32_t chestGoals = 0;
        int32_t waitIA = 0;
        int32_t initMatchsWinsFreeChest = 0;
        int32_t limitCupMatchmaking = 0;
        int32_t matchsForceIA = 0;
        int32_t popupCoins = 0;
        int32_t popupChest = 0;
        int32_t popupCups = 0;
        int32_t popupGoalChest = 0;
        int32_t popupReduceChest = 0;
        int32_t popupAddCardChest = 0;
        float ballMass = 0.0f;
        float ballDrag = 0.0f;
        float ballAngularDrag = 0.0f;
        float ballFriction = 0.0f;
        float ballRestitution = 0.0f;
        float ballMaxSpeed = 0.0f;
        float ballFactorTimeSpeed = 0.0f;
        float ballFixDrag = 0.0f;
        float ballFixDragWall = 0.0f;
        float wallFriction = 0.0f;
        float wallRestitution = 0.0f;
        float farShotDistance = 0.0f;
        float nearShotsAccuracy = 0.0f;
        float farShotsAccuracy = 0.0f;
        float reduceAngleFarShot = 0.0f;
        float timeLeftIA = 0.0f;
        float maxDefenseDistance = 0.0f;
        float maxRepositionY = 0.0f;
        float minRepositionBallDistance = 0.0f;
        float iaWeightGoal = 0.0f;
        float iaWeightPositionY = 0.0f;
        float iaWeightPositionX = 0.0f;
        float iaWeightHitsNumber = 0.0f;
        float iaWeightOwnCapsY = 0.0f;
        float iaWeightOppCapsY = 0.0f;
        float iaWeightBallBehind = 0.0f;
        float iaWeightTutorialGoal = 0.0f;
        float iaWeightTutorialPositionY = 0.0f;
        float iaWeightTutorialPositionX = 0.0f;
        float iaWeightTutorialOwnCapsX = 0.0f;
        float iaWeightTutorialOppCapsX = 0.0f;
        float iaWeightTutorialHitBall = 0.0f;
        float iaProbStick = 0.0f;
        float iaProbGoalMin = 0.0f;
        float iaProbGoalHarder = 0.0f;
        float iaProbGoalMax = 0.0f;
        float iaDifficultyMin = 0.0f;
        float iaDifficultyHarder = 0.0f;
        float iaDifficultyMax = 0.0f;
        int32_t matchmakingRangeCups = 0;
        int32_t matchmakingRangeRating = 0;
        int32_t matchmakingTrys = 0;
        int32_t winsRateUs = 0;
        int32_t maxCupsAimAssist = 0;
    };

    struct EconomyUpgradeCard {
        int32_t level = 0;
        int32_t cost = 0;
        int32_t cards = 0;
        int32_t exp = 0;
    };

    struct EconomyPlayerLevel {
        int32_t level = 0;
        int32_t exp = 0;
    };

    struct EconomyLevelCups {
        int32_t level = 0;
        int32_t min_exp = 0;
        int32_t max_exp = 0;
        int32_t min_cups = 0;
        int32_t harder_cups = 0;
        int32_t max_cups = 0;
    };

    struct EconomyStat {
        int32_t levelCommon = 0;
        int32_t levelRare = 0;
        int32_t levelEpic = 0;
        int32_t levelLegendary = 0;
        int32_t maxLevelCards = 0;
        float factorForceLevel = 0.0f;
        float factorStaminaLevel = 0.0f;
        float factorShootLevel = 0.0f;
        float factorHitPlayerLevel = 0.0f;
        float factorResistenceLevel = 0.0f;
        float factorAbilityLevel = 0.0f;
        int32_t priceCommon = 0;
        int32_t priceRare = 0;
        int32_t priceEpic = 0;
        int32_t priceLegendary = 0;
        int32_t priceAlignment = 0;
        int32_t priceEmoji = 0;
        int32_t priceKit = 0;
        int32_t streakMatchsOffer = 0;
        int32_t offersRounds = 0;
        int32_t commonWaitDonation = 0;
        int32_t rareWaitDonation = 0;
        int32_t epicWaitDonation = 0;
        int32_t commonGoldDonation = 0;
        int32_t rareGoldDonation = 0;
        int32_t epicGoldDonation = 0;
        int32_t commonExpDonation = 0;
        int32_t rareExpDonation = 0;
        int32_t epicExpDonation = 0;
        float newCommonCardPerc = 0.0f;
        float newRareCardPerc = 0.0f;
        float newEpicCardPerc = 0.0f;
        float newLegendaryCardPerc = 0.0f;
        float maxCardsPerc = 0.0f;
        float appearTimeFactor = 0.0f;
        std::vector<EconomyUpgradeCard> upgradeCards;
        std::vector<EconomyPlayerLevel> playerLevels;
        std::vector<EconomyLevelCups> levelCups;
    };

    struct StadiumCard {
        int32_t idCard = 0;
    };

    struct StadiumStat {
        int32_t idStadium = 0;
        std::string name;
        int32_t cups = 0;
        int32_t coins_win = 0;
        int32_t trophies_win = 0;
        int32_t trophies_lose = 0;
        int32_t common1 = 0;
        int32_t common2 = 0;
        int32_t common3 = 0;
        int32_t rare1 = 0;
        int32_t rare2 = 0;
        int32_t rare3 = 0;
        int32_t epic1 = 0;
        int32_t epic2 = 0;
        int32_t epic3 = 0;
        int32_t legendary1 = 0;
        int32_t legendary2 = 0;
        int32_t legendary3 = 0;
        int32_t commonDonationsRequest = 0;
        int32_t rareDonationsRequest = 0;
        int32_t epicDonationsRequest = 0;
        int32_t commonDonationsGive = 0;
        int32_t rareDonationsGive = 0;
        int32_t epicDonationsGive = 0;
        int32_t waitIA = 0;
        std::vector<StadiumCard> cards;
    };

    struct Divisions {
        int32_t idDivision = 0;
        std::string name;
        int32_t cups = 0;
        int32_t coins_win = 0;
    };

    struct AlignmentStat {
        int32_t idAlignment = 0;
        std::string alignmentName;
        Structs::AlignmentUnlockType unlock = Structs::AlignmentUnlockType::Level;
        int32_t amount = 0;
        float cap1x = 0.0f;
        float cap1y = 0.0f;
        float cap2x = 0.0f;
        float cap2y = 0.0f;
        float cap3x = 0.0f;
        float cap3y = 0.0f;
        float cap4x = 0.0f;
        float cap4y = 0.0f;
        float cap5x = 0.0f;
        float cap5y = 0.0f;
    };

    struct News {
        int32_t idNews = 0;
        int32_t isActive = 0;
        int32_t isMainNews = 0;
        std::string title;
        std::string date;
        int32_t typeNews = 0;
        int32_t typeLink = 0;
        int32_t size = 0;
        std::string externalURL;
    };

    struct Career {
        int32_t idCareer = 0;
        int32_t level = 0;
        int32_t exp = 0;
        Structs::CareerTypeReward typeReward = Structs::CareerTypeReward::Clubs;
        int32_t idReward = 0;
        int32_t amount = 0;
    };

    struct Emoji {
        int32_t idEmoji = 0;
        Structs::EmojiType type = Structs::EmojiType::Free;
    };

    struct Kit {
        int32_t idKit = 0;
        int32_t type = 0;
    };

    // ---- the tables (JSON keys are these names) ----
    bool IsCardsLoaded = false;
    std::vector<CardStats> listCards;
    GameplayStat gameplayStat;
    EconomyStat economyStat;
    std::vector<CardCharacterStats> listCardCharacters;  // index = character id
    std::vector<CardSpellStats> listCardSpells;          // index = spell id
    std::vector<StadiumStat> listStadiums;
    std::vector<Divisions> listDivisions;
    std::vector<AlignmentStat> listAlignments;
    std::vector<Emoji> listEmojis;
    std::vector<Kit> listKits;
    std::vector<News> listNews;
    std::vector<Career> listCareer;

    // The game data in use: set when the component wakes, cleared when it goes; tests set it directly.
    [[nodiscard]] static GameInfoManager* Instance() { return instance_; }
    static void SetInstance(GameInfoManager* manager) { instance_ = manager; }

    // Where the game data comes from: the device's cache, the data shipped with the game and the
    // game-data service, each holding the JSON enciphered with the payload cipher.
    static constexpr const char* kCacheKey = "GAME_INFO_DATA";
    static constexpr const char* kShippedResource = "Info";
    static constexpr const char* kService = "gameInfo.php";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Loads the tables from the cache; a cache that cannot be used falls back to LoadGameInfo.
    void LoadGameInfoFromFile();
    // Loads the tables from the game-data service when the version service says the shipped data is not
    // current (needToUpdateData), else from the shipped data, and writes the cache. Each call is a new
    // load with a fresh count of unusable answers: the eighth in a row ends in the disconnection message
    // "gameInfo:1". IsCardsLoaded becomes true when the tables are in place.
    void LoadGameInfo();
    // Applies the three remote values over the game data.
    void LoadInfoFromFirebase();

    // Decodes a deciphered game-data JSON onto the tables (absent keys keep the tables) and post-processes
    // them: the fixed draw rules of ten cards, the rule texts parsed, speedNormalRun squared. Fails when the
    // text is no JSON object or a card of the fixed draw rules is missing.
    [[nodiscard]] platform::Status LoadCardStats(std::string_view json);
    // Decodes only, without post-processing (the data check reads the data as authored).
    [[nodiscard]] platform::Status DecodeTables(std::string_view json);

    // ---- lookups ----
    [[nodiscard]] const CardStats* GetCardByID(int32_t id) const;
    [[nodiscard]] const CardStats* GetCardByID(Cards id) const {
        return GetCardByID(static_cast<int32_t>(id));
    }
    [[nodiscard]] int32_t GetIdCardFromIdCharacter(int32_t idCharacter) const;
    [[nodiscard]] int32_t GetIdCardFromIdSpell(int32_t idSpell) const;
    [[nodiscard]] std::vector<int32_t> GetCardsIdsByRarity(Structs::CardRarity rarity,
                                                           int32_t arenaIndex) const;
    [[nodiscard]] std::vector<int32_t> GetCardsNotOwnedByRarity(Structs::CardRarity rarity,
                                                                int32_t arenaIndex,
                                                                const CardsManager& collection) const;
    [[nodiscard]] int32_t GetMaxLevelByRarity(Structs::CardRarity rarity) const;
    [[nodiscard]] int32_t GetLevelByRarity(Structs::CardRarity rarity, int32_t level) const;
    [[nodiscard]] int32_t GetLevelFromCommonByRarity(Structs::CardRarity rarity, int32_t level) const;
    [[nodiscard]] int32_t GetLevelForCharacterSkill(int32_t idCharacter, int32_t skill) const;
    [[nodiscard]] int32_t GetLevelForSpellSkill(int32_t idSpell, int32_t skill) const;
    [[nodiscard]] EconomyLevelCups GetLevelCups(int32_t level, int32_t exp) const;
    [[nodiscard]] CharacterProgression GetCharacterProgression(int32_t idChar, int32_t level) const;
    // -1 when there is no career step at all.
    [[nodiscard]] int32_t GetRewardCareerNext(int32_t level, int32_t exp) const;
    // The number of steps when every step is reached.
    [[nodiscard]] int32_t GetRewardCareerNextIncludeLevel(int32_t level, int32_t exp) const;
    [[nodiscard]] const Career* GetCareerByLevelExp(int32_t level, int32_t exp) const;

    // The own-level ceiling of the card-level rules, whatever the data says.
    static constexpr int32_t kMaxOwnLevel = 13;

  private:
    void LoadFromServiceOrShipped();
    void RequestGameInfo();
    void OnGameInfoAnswer(const std::string& text);
    // Deciphers and loads a stored form; on success writes it as the cache and finishes the load.
    [[nodiscard]] platform::Status LoadStored(const std::string& cipherText, bool writeCache);

    int numTrys_ = 0;

    [[nodiscard]] int32_t FirstLevelOf(Structs::CardRarity rarity) const;
    [[nodiscard]] bool CareerStepReached(size_t index, int32_t level, int32_t exp) const;

    static inline GameInfoManager* instance_ = nullptr;
    static const bool resetRegistered_;
};

// JSON field lists (keys are the field names).
KV_JSON_FIELDS(GameInfoManager::CardStats, idCard, cardName, cardType, idType, cardRarity, costElixir,
               idStadiums, stringProbabilities)
KV_JSON_FIELDS(GameInfoManager::CharacterProgression, level, type, idType, triggerAbility, targetAbility,
               affectAbility, affectCharacter, affectCapSize, effectType, amount, areaRadius, abilityLevel)
KV_JSON_FIELDS(GameInfoManager::CardCharacterStats, idCard, cardName, mass, drag, angularDrag, friction,
               bounciness, capSize, barStaminaSize, turns, force, stamina, hitPlayer, resistencePlayer,
               shotBall, defense, speedNormalRun, abilityEffect, shotWaitTime, progression)
KV_JSON_FIELDS(GameInfoManager::SpellProgression, level, type, affect, amount)
KV_JSON_FIELDS(GameInfoManager::CardSpellStats, idCard, cardName, turns, radiusEffect, affect,
               affectCharacter, effectType, type, target, amount, amount2, amountUpgrades, progression)
KV_JSON_FIELDS(GameInfoManager::EconomyUpgradeCard, level, cost, cards, exp)
KV_JSON_FIELDS(GameInfoManager::EconomyPlayerLevel, level, exp)
KV_JSON_FIELDS(GameInfoManager::EconomyLevelCups, level, min_exp, max_exp, min_cups, harder_cups, max_cups)
KV_JSON_FIELDS(GameInfoManager::EconomyStat, levelCommon, levelRare, levelEpic, levelLegendary, maxLevelCards,
               factorForceLevel, factorStaminaLevel, factorShootLevel, factorHitPlayerLevel,
               factorResistenceLevel, factorAbilityLevel, priceCommon, priceRare, priceEpic, priceLegendary,
               priceAlignment, priceEmoji, priceKit, streakMatchsOffer, offersRounds, commonWaitDonation,
               rareWaitDonation, epicWaitDonation, commonGoldDonation, rareGoldDonation, epicGoldDonation,
               commonExpDonation, rareExpDonation, epicExpDonation, newCommonCardPerc, newRareCardPerc,
               newEpicCardPerc, newLegendaryCardPerc, maxCardsPerc, appearTimeFactor, upgradeCards,
               playerLevels, levelCups)
KV_JSON_FIELDS(GameInfoManager::StadiumCard, idCard)
KV_JSON_FIELDS(GameInfoManager::StadiumStat, idStadium, name, cups, coins_win, trophies_win, trophies_lose,
               common1, common2, common3, rare1, rare2, rare3, epic1, epic2, epic3, legendary1, legendary2,
               legendary3, commonDonationsRequest, rareDonationsRequest, epicDonationsRequest,
               commonDonationsGive, rareDonationsGive, epicDonationsGive, waitIA, cards)
KV_JSON_FIELDS(GameInfoManager::Divisions, idDivision, name, cups, coins_win)
KV_JSON_FIELDS(GameInfoManager::AlignmentStat, idAlignment, alignmentName, unlock, amount, cap1x, cap1y,
               cap2x, cap2y, cap3x, cap3y, cap4x, cap4y, cap5x, cap5y)
KV_JSON_FIELDS(GameInfoManager::News, idNews, isActive, isMainNews, title, date, typeNews, typeLink, size,
               externalURL)
KV_JSON_FIELDS(GameInfoManager::Career, idCareer, level, exp, typeReward, idReward, amount)
KV_JSON_FIELDS(GameInfoManager::Emoji, idEmoji, type)
KV_JSON_FIELDS(GameInfoManager::Kit, idKit, type)

KV_JSON_FIELDS(GameInfoManager::GameplayStat, lockedTimeStep, goals, initialElixir, maxRangeShoot,
               minRangeShoot, minDistanceShoot, angleView, factorForceSmall, factorForceMedium,
               factorForceBig, normalTurnTime, normalTurnElixir, extendedTurnTime, extendedTurnElixir,
               extended2TurnTime, extended2TurnElixir, gameTurns, extendedTurns, maxCups, chestGoals, waitIA,
               initMatchsWinsFreeChest, limitCupMatchmaking, matchsForceIA, popupCoins, popupChest, popupCups,
               popupGoalChest, popupReduceChest, popupAddCardChest, ballMass, ballDrag, ballAngularDrag,
               ballFriction, ballRestitution, ballMaxSpeed, ballFactorTimeSpeed, ballFixDrag, ballFixDragWall,
               wallFriction, wallRestitution, farShotDistance, nearShotsAccuracy, farShotsAccuracy,
               reduceAngleFarShot, timeLeftIA, maxDefenseDistance, maxRepositionY, minRepositionBallDistance,
               iaWeightGoal, iaWeightPositionY, iaWeightPositionX, iaWeightHitsNumber, iaWeightOwnCapsY,
               iaWeightOppCapsY, iaWeightBallBehind, iaWeightTutorialGoal, iaWeightTutorialPositionY,
               iaWeightTutorialPositionX, iaWeightTutorialOwnCapsX, iaWeightTutorialOppCapsX,
               iaWeightTutorialHitBall, iaProbStick, iaProbGoalMin, iaProbGoalHarder, iaProbGoalMax,
               iaDifficultyMin, iaDifficultyHarder, iaDifficultyMax, matchmakingRangeCups,
               matchmakingRangeRating, matchmakingTrys, winsRateUs, maxCupsAimAssist)
