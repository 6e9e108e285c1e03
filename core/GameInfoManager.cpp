/*
 * Loads the game's data tables from one enciphered JSON text and answers lookups on them. The text
 * comes from the preferences cache, the shipped resource or the web service, and all three routes
 * meet in LoadStored, which deciphers, decodes, optionally caches, lays the remote settings on top
 * and only then raises IsCardsLoaded. A cached text that fails leads to a fresh load, and an
 * unusable service answer is asked for again up to a limit. The lookups read the tables in place,
 * so they belong after a successful load, and pointers they return last only until the tables are
 * next replaced.
 */
#include "core/GameInfoManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "core/CardsManager.h"
#include "core/CryptManager.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/RemoteConfigDefault.h"
#include "core/WebRequestDirector.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/Resources.h"
#include "platform/Preferences.h"

namespace {

// The position of a name is its Cards value, so the order is part of the data: "Gordon" at index 5
// parses to 5. Inserting a name in the middle would shift the cards after it.
constexpr std::array<std::string_view, GameInfoManager::kCardCount> kCardNames = {"Basic",
                                                                                  "Chip",
                                                                                  "Tamsin",
                                                                                  "Engy",
                                                                                  "Colm",
                                                                                  "Gordon",
                                                                                  "BebidaEnergetica",
                                                                                  "TarjetaAmarilla",
                                                                                  "Ovacion",
                                                                                  "Nancy",
                                                                                  "Finn",
                                                                                  "Hammer",
                                                                                  "Barro",
                                                                                  "Mischung",
                                                                                  "Katy",
                                                                                  "Anjali",
                                                                                  "Wayne",
                                                                                  "Maldicion",
                                                                                  "Curacion",
                                                                                  "Dunkan",
                                                                                  "Rognar",
                                                                                  "Hilda",
                                                                                  "Vitki",
                                                                                  "Hielo",
                                                                                  "Vuvucela",
                                                                                  "Maki",
                                                                                  "Masaru",
                                                                                  "Anjo",
                                                                                  "BBit",
                                                                                  "Espejo",
                                                                                  "Pelko",
                                                                                  "Nicte",
                                                                                  "Tembrel",
                                                                                  "Rashid",
                                                                                  "Cleo",
                                                                                  "LaMomia",
                                                                                  "Tarik",
                                                                                  "TormentaDeArena",
                                                                                  "Anubis",
                                                                                  "Vantrel",
                                                                                  "LastCard"};

// Characters are numbered apart from cards and with gaps (21, 26 and 27 have no name), so each
// name carries its number instead of relying on position. Nancy, for one, is card 9 but character
// 6.
constexpr std::array<std::pair<std::string_view, int32_t>, 31> kCharacterNames = {{
    {"Basic", 0},     {"Chip", 1},    {"Tamsin", 2},  {"Engy", 3},     {"Colm", 4},   {"Gordon", 5},
    {"Nancy", 6},     {"Finn", 7},    {"Hammer", 8},  {"Mischung", 9}, {"Katy", 10},  {"Anjali", 11},
    {"Wayne", 12},    {"Dunkan", 13}, {"Rognar", 14}, {"Hilda", 15},   {"Vitki", 16}, {"Maki", 17},
    {"Masaru", 18},   {"Anjo", 19},   {"BBit", 20},   {"Vantrel", 22}, {"Pelko", 23}, {"Tembrel", 24},
    {"Nicte", 25},    {"Rashid", 28}, {"Cleo", 29},   {"LaMomia", 30}, {"Tarik", 31}, {"Anubis", 32},
    {"Anubitos", 33},
}};

// The draw rules the client fixes at every load, whatever the data holds.
constexpr std::string_view kRuleBigCaps =
    "Gordon:Hand:0.85, Gordon:Field:0.75, Hammer:Hand:0.85, Hammer:Field:0.75, Wayne:Hand:0.85, "
    "Wayne:Field:0.75, Masaru:Hand:0.85, Masaru:Field:0.75, Pelko:Hand:0.85, Pelko:Field:0.75";
constexpr std::string_view kRuleControl =
    "Nancy:Any:0.8, Vuvucela:Any:0.8, Espejo:Any:0.8, Barro:Any:0.8, TormentaDeArena:Any:0.8";
// Differs from kRuleControl in two entries: Nancy and Espejo stand at 0.6 instead of 0.8.
constexpr std::string_view kRuleControlSoft =
    "Nancy:Any:0.6, Vuvucela:Any:0.8, Espejo:Any:0.6, Barro:Any:0.8, TormentaDeArena:Any:0.8";

// Pairs a card id with its rule text; the view points at a string literal, so it stays valid for
// the whole run.
struct ForcedRule {
    int32_t card;
    std::string_view text;
};
// Each id must be present in the loaded card list, or LoadCardStats fails. Read as positions in
// kCardNames, the first five are the cards named in kRuleBigCaps, and the other five those named
// in the two control rules.
constexpr std::array<ForcedRule, 10> kForcedRules = {{{5, kRuleBigCaps},
                                                      {11, kRuleBigCaps},
                                                      {16, kRuleBigCaps},
                                                      {26, kRuleBigCaps},
                                                      {30, kRuleBigCaps},
                                                      {12, kRuleControl},
                                                      {24, kRuleControl},
                                                      {37, kRuleControl},
                                                      {9, kRuleControlSoft},
                                                      {29, kRuleControlSoft}}};

// Returns a narrower view of the same characters, so the caller's text must outlive the result. A
// text of white space alone becomes empty.
std::string_view Trim(std::string_view s) {
    auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Empty parts are kept: "a::b" split at ':' gives three parts, and an empty text gives one empty
// part. ParseProbabilities depends on this when it counts the parts. The parts are views into the
// input.
std::vector<std::string_view> Split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = s.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(s.substr(start));
            return parts;
        }
        parts.push_back(s.substr(start, at - start));
        start = at + 1;
    }
}

// A decimal number in the invariant culture: optional sign, digits with a point, an exponent; white space
// around it is allowed, nothing else.
std::optional<float> ParseInvariantFloat(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts a minus sign but no leading plus, so the plus is taken off first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    float value = 0.0f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping before the end counts as failure, so "0.85x" is refused instead of being read as
    // 0.85. A number outside the range of float is refused too.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// ---- names ----

const bool GameInfoManager::resetRegistered_ = engine::OnProcessReset([] { instance_ = nullptr; });

// The match is exact, including upper and lower case; the caller trims the name beforehand.
std::optional<GameInfoManager::Cards> GameInfoManager::ParseCardName(std::string_view name) {
    for (size_t i = 0; i < kCardNames.size(); ++i) {
        if (kCardNames[i] == name) return static_cast<Cards>(i);
    }
    return std::nullopt;
}

std::string_view GameInfoManager::CardName(Cards card) {
    // A negative value becomes a very large index in this conversion, so the one comparison below
    // covers both ends of the range.
    auto index = static_cast<size_t>(card);
    return index < kCardNames.size() ? kCardNames[index] : std::string_view();
}

std::optional<GameInfoManager::Location> GameInfoManager::ParseLocationName(std::string_view name) {
    if (name == "Any") return Location::Any;
    if (name == "Hand") return Location::Hand;
    if (name == "Field") return Location::Field;
    return std::nullopt;
}

std::optional<GameInfoManager::Characters> GameInfoManager::ParseCharacterName(std::string_view name) {
    for (const auto& [memberName, value] : kCharacterNames) {
        if (memberName == name) return static_cast<Characters>(value);
    }
    return std::nullopt;
}

// ---- records ----

GameInfoManager::CardStats GameInfoManager::CardStats::Clone() const {
    // Builds a fresh record and copies the listed fields. The rule text and the parsed rules are
    // not among them, so the copy has those at their defaults.
    CardStats copy;
    copy.idCard = idCard;
    copy.cardName = cardName;
    copy.cardType = cardType;
    copy.idType = idType;
    copy.cardRarity = cardRarity;
    copy.costElixir = costElixir;
    copy.idStadiums = idStadiums;
    return copy;
}

// Turns a text such as "Gordon:Hand:0.85, Gordon:Field:0.75" into rules of card, location and
// number. An empty text leaves the present rules alone; any other text replaces them, even when
// none of its items can be used.
void GameInfoManager::CardStats::ParseProbabilities() {
    if (stringProbabilities.empty()) return;
    std::vector<Rule> parsed;
    for (std::string_view item : Split(stringProbabilities, ',')) {
        // The items are separated by a comma and a space, so the space has to go before the card
        // name is looked up.
        std::vector<std::string_view> parts = Split(Trim(item), ':');
        // A malformed item is passed over and the rest still count; the same holds below for an
        // unknown card or location and an unreadable number.
        if (parts.size() != 3) continue;
        auto card = ParseCardName(Trim(parts[0]));
        auto location = ParseLocationName(Trim(parts[1]));
        auto percent = ParseInvariantFloat(parts[2]);
        if (!card || !location || !percent) continue;
        parsed.push_back(Rule{*card, *location, *percent});
    }
    // Replacing the list instead of appending to it keeps a repeated parse from doubling the
    // rules.
    rules = std::move(parsed);
}

// Subtracts in place: afterwards this record holds its old values minus the argument's, so a force
// of 12 against 10 becomes 2. Fields not listed here keep their own values. Call it on a copy when
// the original stats are still needed.
void GameInfoManager::CardCharacterStats::SetDiferenceStats(const CardCharacterStats& cardStats) {
    stamina -= cardStats.stamina;
    force -= cardStats.force;
    hitPlayer -= cardStats.hitPlayer;
    resistencePlayer -= cardStats.resistencePlayer;
    shotBall -= cardStats.shotBall;
    defense -= cardStats.defense;
    abilityEffect -= cardStats.abilityEffect;
}

GameInfoManager::CardSpellStats GameInfoManager::CardSpellStats::Clone() const {
    // Everything is copied, then the upgrade count starts again from zero.
    CardSpellStats copy = *this;
    copy.amountUpgrades = 0;
    return copy;
}

// Works as the character version does: this record is overwritten with the difference, and fields
// other than these three stay as they were.
void GameInfoManager::CardSpellStats::SetDiferenceStats(const CardSpellStats& cardSpellStats) {
    turns -= cardSpellStats.turns;
    radiusEffect -= cardSpellStats.radiusEffect;
    amount -= cardSpellStats.amount;
}

// ---- component ----

void GameInfoManager::Awake() {
    // The latest component to wake becomes the shared instance.
    instance_ = this;
    IsCardsLoaded = false;
}

void GameInfoManager::Start() {
    if (GameManager* gm = GameManager::Instance()) gm->gameInfoManager = this;
    // The flag is lowered here a second time, so a load has to finish after Start for its result
    // to stay visible.
    IsCardsLoaded = false;
}

void GameInfoManager::OnDestroy() {
    // The check keeps an older component from clearing the pointer when a newer one has already
    // taken its place.
    if (instance_ == this) instance_ = nullptr;
}

// ---- loading ----

platform::Status GameInfoManager::LoadStored(const std::string& cipherText, bool writeCache) {
    // The single path by which stored data becomes live. A failure at either of the first two
    // steps returns its reason without touching the cache or raising IsCardsLoaded.
    auto plain = CryptManager::DecryptString(cipherText);
    if (!plain) return platform::Fail("it does not decipher (" + plain.Error() + ")");
    // Decoding writes straight into the live tables, so after a failure here they may already hold
    // part of the new data.
    if (auto loaded = LoadCardStats(plain.Value()); !loaded) return loaded;
    // The cache is written only after the text has decoded, so an unusable answer cannot displace
    // a cached text that works. What is kept is the enciphered text, as LoadStored deciphers it
    // again on the next read.
    if (writeCache) {
        platform::Preferences& prefs = platform::Preferences::Current();
        prefs.SetString(kCacheKey, cipherText);
        prefs.Save();
    }
    // Has to follow the decoding, which reads gameplayStat from the data and could otherwise
    // overwrite the remote values.
    LoadInfoFromFirebase();
    // Raised last, so whoever waits on the flag finds the tables, rules and remote values in
    // place.
    IsCardsLoaded = true;
    return {};
}

void GameInfoManager::LoadGameInfoFromFile() {
    const std::string cached = platform::Preferences::Current().GetString(kCacheKey, "");
    // The text has just come from the cache, so it is not written back.
    if (auto loaded = LoadStored(cached, false); !loaded) {
        engine::Log::Info("GameInfoManager: the cached game data is not usable (" + loaded.Error() +
                          "); loading it afresh");
        LoadGameInfo();
    }
}

void GameInfoManager::LoadGameInfo() {
    // Each fresh load gets the full number of tries, whatever an earlier one used up.
    numTrys_ = 0;
    LoadFromServiceOrShipped();
}

void GameInfoManager::LoadFromServiceOrShipped() {
    GameManager* gm = GameManager::Instance();
    GameVersionManager* version = gm ? gm->gameVersionManager.get() : nullptr;
    // When the version check asks for newer data, the shipped copy is skipped altogether and the
    // service is the only source.
    if (version && version->needToUpdateData) {
        RequestGameInfo();
        return;
    }
    const std::optional<std::string> shipped = engine::Resources::LoadText(kShippedResource);
    // A missing resource is turned into a failed status, so it shares the log line and the
    // fallback with a resource that does not decode.
    platform::Status loaded = shipped ? LoadStored(*shipped, true) : platform::Fail("it is missing");
    if (loaded) return;
    // The shipped data comes with the game and should always load; the service has the same data.
    engine::Log::Error("GameInfoManager: the shipped game data \"" + std::string(kShippedResource) +
                       "\" is not usable (" + loaded.Error() + ")");
    // The service is a fallback only when its address is known; otherwise loading ends here with
    // IsCardsLoaded as it was.
    if (version && !version->urlWS.empty()) RequestGameInfo();
}

void GameInfoManager::RequestGameInfo() {
    GameManager* gm = GameManager::Instance();
    GameVersionManager* version = gm ? gm->gameVersionManager.get() : nullptr;
    // The tables count as not loaded while an answer is awaited, even if earlier data was in use.
    IsCardsLoaded = false;
    // Counted before the request starts, so OnGameInfoAnswer sees a number that includes the
    // request it is answering.
    ++numTrys_;
    StartRoutine(
        WebRequestDirector::Invoke((version ? version->urlWS : std::string()) + kService, std::nullopt,
                                   WebRequestDirector::ERROR_TYPES::gameInfo,
                                   [this](int, const std::string& text) { OnGameInfoAnswer(text); }));
}

void GameInfoManager::OnGameInfoAnswer(const std::string& text) {
    // A usable answer is cached as well, so LoadGameInfoFromFile can use it later without asking
    // the service.
    if (auto loaded = LoadStored(text, true); loaded) {
        numTrys_ = 0;
        return;
    } else {
        engine::Log::Warning("GameInfoManager: unusable game-data answer (" + loaded.Error() + ")");
    }
    // The limit covers requests in total, the first included: with a limit of 3, the third
    // unusable answer would go to the reconnect message instead of a fourth request.
    if (numTrys_ < WebRequestDirector::kMaxContentTries) {
        RequestGameInfo();
    } else {
        WebRequestDirector::ReconnectWithMessage("gameInfo:1");
    }
}

void GameInfoManager::LoadInfoFromFirebase() {
    // These three values replace whatever the game data carried for them; the other gameplay
    // values stay as decoded.
    gameplayStat.matchsForceIA = RemoteConfigDefault::RemoteInt(RemoteConfigDefault::kMatchsForceIA);
    gameplayStat.winsRateUs = RemoteConfigDefault::RemoteInt(RemoteConfigDefault::kWinsRateUs);
    gameplayStat.maxCupsAimAssist = RemoteConfigDefault::RemoteInt(RemoteConfigDefault::kMaxCupsAimAssist);
}

// Fills the member tables directly from the JSON object. The results of the separate reads are not
// checked, so success says only that the text parsed and is an object, not that each table was in
// it.
platform::Status GameInfoManager::DecodeTables(std::string_view json) {
    auto parsed = platform::ParseJson(json);
    if (!parsed) return platform::Fail("game data: " + parsed.Error());
    const platform::Json& j = parsed.Value();
    if (!j.is_object()) return platform::Fail("game data: not a JSON object");
    platform::Read(j, "listCards", listCards);
    platform::Read(j, "gameplayStat", gameplayStat);
    platform::Read(j, "economyStat", economyStat);
    platform::Read(j, "listCardCharacters", listCardCharacters);
    platform::Read(j, "listCardSpells", listCardSpells);
    platform::Read(j, "listStadiums", listStadiums);
    platform::Read(j, "listDivisions", listDivisions);
    platform::Read(j, "listAlignments", listAlignments);
    platform::Read(j, "listEmojis", listEmojis);
    platform::Read(j, "listKits", listKits);
    platform::Read(j, "listNews", listNews);
    platform::Read(j, "listCareer", listCareer);
    return {};
}

// Decodes the tables and then applies the client's own adjustments. The order matters: the forced
// texts must be in place before the rules are parsed from them.
platform::Status GameInfoManager::LoadCardStats(std::string_view json) {
    if (auto decoded = DecodeTables(json); !decoded) return decoded;
    for (const ForcedRule& forced : kForcedRules) {
        auto it = std::find_if(listCards.begin(), listCards.end(),
                               [&](const CardStats& c) { return c.idCard == forced.card; });
        if (it == listCards.end()) {
            // A list without one of these cards is taken as unusable as a whole, which sends the
            // caller on to its next source.
            return platform::Fail("game data: card " + std::to_string(forced.card) + " is missing");
        }
        it->stringProbabilities = std::string(forced.text);
    }
    // Runs over all cards, so those without a forced text get their rules from the text in the
    // data.
    for (CardStats& card : listCards) card.ParseProbabilities();
    for (CardCharacterStats& character : listCardCharacters) {
        // The speed is held squared from here on, so 3 is stored as 9. This may happen only once
        // per decoded value; a second pass would make it 81.
        character.speedNormalRun = character.speedNormalRun * character.speedNormalRun;
    }
    return {};
}

// ---- lookups ----

const GameInfoManager::CardStats* GameInfoManager::GetCardByID(int32_t id) const {
    // Searches by id instead of using it as a position, so the order of the list does not matter.
    // The pointer goes stale when the list is reloaded.
    for (const CardStats& card : listCards) {
        if (card.idCard == id) return &card;
    }
    return nullptr;
}

int32_t GameInfoManager::GetIdCardFromIdCharacter(int32_t idCharacter) const {
    // Stays 0 when no card of this type refers to the character. The loop runs to the end, so of
    // several matches the last one counts.
    int32_t found = 0;
    for (const CardStats& card : listCards) {
        if (card.cardType == Structs::CardType::Character && card.idType == idCharacter) found = card.idCard;
    }
    return found;
}

int32_t GameInfoManager::GetIdCardFromIdSpell(int32_t idSpell) const {
    int32_t found = 0;
    for (const CardStats& card : listCards) {
        // Both the type and the number must match, as idType is compared with character numbers
        // for one card type and with spell numbers for the other.
        if (card.cardType == Structs::CardType::Spell && card.idType == idSpell) found = card.idCard;
    }
    return found;
}

std::vector<int32_t> GameInfoManager::GetCardsIdsByRarity(Structs::CardRarity rarity,
                                                          int32_t arenaIndex) const {
    std::vector<int32_t> ids;
    // Starts at 1, so the first entry of the list is never offered; an empty list gives an empty
    // result.
    for (size_t i = 1; i < listCards.size(); ++i) {
        const CardStats& card = listCards[i];
        // The arena limit is inclusive: with an arena index of 3, cards of stadiums up to and
        // including 3 qualify.
        if (card.cardRarity == rarity && card.idStadiums <= arenaIndex) ids.push_back(card.idCard);
    }
    return ids;
}

std::vector<int32_t> GameInfoManager::GetCardsNotOwnedByRarity(Structs::CardRarity rarity, int32_t arenaIndex,
                                                               const CardsManager& collection) const {
    // Narrows the list by rarity and arena to the ids the collection lacks, keeping their order.
    std::vector<int32_t> ids;
    for (int32_t id : GetCardsIdsByRarity(rarity, arenaIndex)) {
        if (!collection.HasCard(id)) ids.push_back(id);
    }
    return ids;
}

// Gives the level on the common scale at which a rarity begins. The conversions below rest on it;
// Common and any unlisted value begin at 1.
int32_t GameInfoManager::FirstLevelOf(Structs::CardRarity rarity) const {
    switch (rarity) {
        case Structs::CardRarity::Rare:
            return economyStat.levelRare;
        case Structs::CardRarity::Epic:
            return economyStat.levelEpic;
        case Structs::CardRarity::Legendary:
            return economyStat.levelLegendary;
        default:
            return 1;
    }
}

int32_t GameInfoManager::GetMaxLevelByRarity(Structs::CardRarity rarity) const {
    if (rarity == Structs::CardRarity::Common) return economyStat.maxLevelCards;
    // Counts both ends: with a maximum of 13 and a rarity that begins at 3, levels 3 to 13 give 11
    // levels of its own.
    return economyStat.maxLevelCards - FirstLevelOf(rarity) + 1;
}

int32_t GameInfoManager::GetLevelByRarity(Structs::CardRarity rarity, int32_t level) const {
    if (rarity == Structs::CardRarity::Common) return level;
    // From a rarity's own level to the common scale: own level 1 of a rarity that begins at 3 is
    // common level 3, and own level 4 is 6.
    return level + FirstLevelOf(rarity) - 1;
}

// The way back from GetLevelByRarity: common level 6 of a rarity that begins at 3 gives 4. The
// result is held between 1 and kMaxOwnLevel, so common level 1, which would give -1, becomes 1.
int32_t GameInfoManager::GetLevelFromCommonByRarity(Structs::CardRarity rarity, int32_t level) const {
    int32_t own = rarity == Structs::CardRarity::Common ? level : level - FirstLevelOf(rarity) + 1;
    return std::clamp(own, 1, kMaxOwnLevel);
}

int32_t GameInfoManager::GetLevelForCharacterSkill(int32_t idCharacter, int32_t skill) const {
    // The id is used as a position in the list, so the characters must be stored in the order of
    // their numbers. One outside the list gets level 1.
    if (idCharacter < 0 || static_cast<size_t>(idCharacter) >= listCardCharacters.size()) return 1;
    int32_t count = 0;
    for (const CharacterProgression& step :
         listCardCharacters[static_cast<size_t>(idCharacter)].progression) {
        if (step.type != Structs::ProgressCharType::Ability) continue;
        // Skills count from 1 over the ability steps alone: with abilities at levels 3 and 6,
        // skill 2 gives 6. A skill of zero or less, or beyond the last ability, never matches and
        // ends at 1.
        if (++count == skill) return step.level;
    }
    return 1;
}

int32_t GameInfoManager::GetLevelForSpellSkill(int32_t idSpell, int32_t skill) const {
    // The first skill needs no upgrade and so has level 1. This also keeps skill - 1 below at 1 or
    // more.
    if (skill <= 1 || idSpell < 0 || static_cast<size_t>(idSpell) >= listCardSpells.size()) return 1;
    int32_t count = 0;
    for (const SpellProgression& step : listCardSpells[static_cast<size_t>(idSpell)].progression) {
        if (step.type != Structs::ProgressSpellType::Upgrade) continue;
        // Skill 2 belongs to the first upgrade step, one place earlier than in the character
        // version.
        if (++count == skill - 1) return step.level;
    }
    return 1;
}

GameInfoManager::EconomyLevelCups GameInfoManager::GetLevelCups(int32_t level, int32_t exp) const {
    for (const EconomyLevelCups& row : economyStat.levelCups) {
        // Both bounds are inclusive, and the first fitting row wins. When none fits, the caller
        // gets a default record instead of an error.
        if (row.level == level && row.min_exp <= exp && exp <= row.max_exp) return row;
    }
    return EconomyLevelCups{};
}

GameInfoManager::CharacterProgression GameInfoManager::GetCharacterProgression(int32_t idChar,
                                                                               int32_t level) const {
    CharacterProgression found;
    if (idChar < 0 || static_cast<size_t>(idChar) >= listCardCharacters.size()) return found;
    for (const CharacterProgression& step : listCardCharacters[static_cast<size_t>(idChar)].progression) {
        // Keeps the last fitting step in list order, which is the highest one as long as the steps
        // are sorted by level. With abilities at 3, 6 and 9, level 7 gives the step of level 6;
        // level 2 gives a default record.
        if (step.type == Structs::ProgressCharType::Ability && step.level <= level) found = step;
    }
    return found;
}

// Compares level first and experience only within the same level. A step at level 3 with 50
// experience is reached by level 4 with 0 and by level 3 with 50, but not by level 3 with 49. The
// index is not checked here; callers keep it inside listCareer.
bool GameInfoManager::CareerStepReached(size_t index, int32_t level, int32_t exp) const {
    const Career& step = listCareer[index];
    return step.level < level || (step.level == level && exp >= step.exp);
}

int32_t GameInfoManager::GetRewardCareerNext(int32_t level, int32_t exp) const {
    if (listCareer.empty()) return -1;
    // Stops short of the last step, because its index is the answer both when it comes next and
    // when everything is reached.
    for (size_t i = 0; i + 1 < listCareer.size(); ++i) {
        if (!CareerStepReached(i, level, exp)) return static_cast<int32_t>(i);
    }
    return static_cast<int32_t>(listCareer.size() - 1);
}

// Unlike GetRewardCareerNext, it tells a finished career apart: with three steps all reached it
// gives 3, where the other gives 2. An empty list gives 0 instead of -1.
int32_t GameInfoManager::GetRewardCareerNextIncludeLevel(int32_t level, int32_t exp) const {
    for (size_t i = 0; i < listCareer.size(); ++i) {
        if (!CareerStepReached(i, level, exp)) return static_cast<int32_t>(i);
    }
    return static_cast<int32_t>(listCareer.size());
}

const GameInfoManager::Career* GameInfoManager::GetCareerByLevelExp(int32_t level, int32_t exp) const {
    for (const Career& step : listCareer) {
        // Only an exact pair of level and experience matches; values between two steps give null.
        if (step.level == level && step.exp == exp) return &step;
    }
    return nullptr;
}
