/*
 * Backs the analytics store with one map per value type, each keyed by its enumeration. Every
 * setter and getter first passes CheckInitialized, so InitParameters has to run before direct use,
 * while the static Stage overloads silently drop the value when no initialised store exists. Reads
 * go through Lookup, which throws for a key that was never written instead of inventing a default.
 * The name tables are expanded from the same macro lists as the enumerations, which lets Name turn
 * a key into its text by plain indexing.
 */
#include "core/PersistentDataObject.h"

#include <array>
#include <random>

#include "core/FirebaseManager.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "engine/ProcessReset.h"
#include "engine/Settings.h"
#include "platform/Preferences.h"

namespace {

// Registered during static initialisation. Awake takes the shared slot only when it is empty, so a
// pointer left over from before a reset would keep the next store from registering.
const bool kReset = engine::OnProcessReset([] { PersistentDataObject::instance = nullptr; });

// Turns each list entry into a quoted name with a trailing comma. The header expands the same
// lists into the enumerators, so entry n of a table is the name of the enumerator with value n;
// the enumerators must keep their implicit numbering for this to hold.
#define KICKVALE_PARAM_NAME_(name) #name,
constexpr std::array kBoolNames{KICKVALE_BOOL_PARAMS(KICKVALE_PARAM_NAME_)};
constexpr std::array kIntNames{KICKVALE_INT_PARAMS(KICKVALE_PARAM_NAME_)};
constexpr std::array kFloatNames{KICKVALE_FLOAT_PARAMS(KICKVALE_PARAM_NAME_)};
constexpr std::array kStringNames{KICKVALE_STRING_PARAMS(KICKVALE_PARAM_NAME_)};
constexpr std::array kStepNames{KICKVALE_FTUE_STEPS(KICKVALE_PARAM_NAME_)};
#undef KICKVALE_PARAM_NAME_

template <class Names, class Key>
std::string_view NameIn(const Names& names, Key key) {
    // A negative key wraps to a huge unsigned index, so the single upper bound check rejects it
    // too and an empty view comes back. This matters for steps, which InitParameters casts from a
    // stored number without a range check.
    const auto index = static_cast<size_t>(key);
    return index < names.size() ? std::string_view(names[index]) : std::string_view();
}

// A new identifier in the 8-4-4-4-12 hexadecimal form (version 4, random).
std::string NewIdentifier() {
    // Seeded once, on the first call, and then shared by later calls, so successive identifiers
    // continue one random sequence.
    static std::mt19937_64 random{std::random_device{}()};
    std::array<uint8_t, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 8) {
        // Two 64-bit draws fill the sixteen bytes, lowest byte of each draw first.
        uint64_t chunk = random();
        for (size_t b = 0; b < 8; ++b) bytes[i + b] = static_cast<uint8_t>(chunk >> (8 * b));
    }
    // The high half of byte 6 becomes the version digit: 0xAB turns into 0x4B.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);
    // The top two bits of byte 8 become 10, the variant mark: 0xFF turns into 0xBF, so this digit
    // is 8, 9, a or b.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0f];
    }
    return text;
}

// Uses find because operator[] would insert a default and hide a key nobody staged. The result
// refers into the map, so a string obtained through GetString changes with the next write of that
// key and dangles once InitParameters clears the maps.
template <class Map, class Key>
const typename Map::mapped_type& Lookup(const Map& map, Key key) {
    auto it = map.find(key);
    if (it == map.end()) {
        throw PersistentDataObject::MissingParameter("the analytics parameter '" +
                                                     std::string(PersistentDataObject::Name(key)) +
                                                     "' was never staged");
    }
    return it->second;
}

}  // namespace

std::string_view PersistentDataObject::Name(BOOL_PARAMS key) {
    return NameIn(kBoolNames, key);
}
std::string_view PersistentDataObject::Name(INT_PARAMS key) {
    return NameIn(kIntNames, key);
}
std::string_view PersistentDataObject::Name(FLOAT_PARAMS key) {
    return NameIn(kFloatNames, key);
}
std::string_view PersistentDataObject::Name(STRING_PARAMS key) {
    return NameIn(kStringNames, key);
}
std::string_view PersistentDataObject::Name(FTUE_STEP_NAME step) {
    return NameIn(kStepNames, step);
}

void PersistentDataObject::Awake() {
    // The first store to wake keeps the slot; a second one does not replace it, and its
    // destruction leaves the slot alone.
    if (!instance) instance = this;
}

void PersistentDataObject::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PersistentDataObject::InitParameters() {
    boolDictionary.clear();
    intDictionary.clear();
    floatDictionary.clear();
    stringDictionary.clear();
    // Must precede the defaults below, because each setter throws while this flag is false.
    initialized_ = true;

    if (FirebaseManager* firebase = FirebaseManager::instance) {
        firebase->SetUserProperty("ram_device", std::to_string(GameManager::SystemMemoryMB()));
    }

    GameManager* gm = GameManager::Instance();
    using B = BOOL_PARAMS;
    using I = INT_PARAMS;
    using F = FLOAT_PARAMS;
    using S = STRING_PARAMS;
    // Without a game manager the session counts as the first.
    SetBool(B::commonFirstSession, gm ? gm->firstSession : true);
    SetBool(B::commonJustPaid, false);
    SetInt(I::commonABTesting, 0);
    SetString(S::clientVersion,
              engine::Settings::Global().GetString(GameVersionManager::kGameVersionSetting,
                                                   GameVersionManager::kDefaultGameVersion));
    SetString(S::missionCategory, "tutorial");
    SetString(S::missionEventID, "0");
    for (I key : {I::progressVictory, I::progressLose, I::progressTie, I::progress_matches,
                  I::progressGoalsAgainst, I::progressGoalsInFavor, I::balance_gold, I::balance_gem,
                  I::resourceBalanceCommonCards, I::resourceBalanceRareCards, I::resourceBalanceEpicCards,
                  I::resourceBalanceLegendaryCards, I::balance_card, I::balance_trophy}) {
        SetInt(key, 0);
    }
    SetString(S::currencyCode, "USD");
    SetString(S::commonScreen, "partidas");
    SetInt(I::user_level, 0);
    SetInt(I::userXP, 0);
    SetInt(I::userScore, 0);
    SetString(S::mission_deck, "Deck1");
    SetString(S::missionSand, "Arena1");
    SetFloat(F::missionDeckAverage, 0.0f);
    SetFloat(F::missionDeckAverageEnemy, 0.0f);
    SetString(S::missionDeckEnemy, "");
    SetString(S::missionAlign, "");
    SetBool(B::missionExtension, false);
    SetInt(I::missionGoalsInFavor, 0);
    SetInt(I::missionGoalsAgainst, 0);
    SetInt(I::missionMoves, 0);
    // Every call draws a fresh identifier, so initialising again also changes level_id.
    SetString(S::level_id, NewIdentifier());
    SetBool(B::isTutorial, false);
    SetBool(B::missionBot, true);
    SetString(S::missionIDMatch, "");
    SetInt(I::kit, 0);
    SetInt(I::kitcolor, 0);
    SetInt(I::playTrys, 1);
    SetString(S::ftue_result, "");
    SetString(S::kickvale_userID, "");
    SetInt(I::productAmount, 0);

    const int32_t stored =
        gm ? gm->ftueStep : platform::Preferences::Current().GetInt(GameManager::kKeyFtueStep, 0);
    // Only currentStep is restored here. The step_number and ftueStepName parameters have no
    // default, so reading them throws until SetFtueStep has run.
    currentStep = static_cast<FTUE_STEP_NAME>(stored);
}

void PersistentDataObject::CheckInitialized() const {
    if (!initialized_) throw MissingParameter("the analytics parameters are not initialised yet");
}

void PersistentDataObject::SetBool(BOOL_PARAMS key, bool value) {
    CheckInitialized();
    boolDictionary[key] = value;
}
void PersistentDataObject::SetInt(INT_PARAMS key, int32_t value) {
    CheckInitialized();
    intDictionary[key] = value;
}
void PersistentDataObject::SetFloat(FLOAT_PARAMS key, float value) {
    CheckInitialized();
    floatDictionary[key] = value;
}
void PersistentDataObject::SetString(STRING_PARAMS key, std::string value) {
    CheckInitialized();
    stringDictionary[key] = std::move(value);
}

bool PersistentDataObject::GetBool(BOOL_PARAMS key) const {
    CheckInitialized();
    return Lookup(boolDictionary, key);
}
int32_t PersistentDataObject::GetInt(INT_PARAMS key) const {
    CheckInitialized();
    return Lookup(intDictionary, key);
}
float PersistentDataObject::GetFloat(FLOAT_PARAMS key) const {
    CheckInitialized();
    return Lookup(floatDictionary, key);
}
const std::string& PersistentDataObject::GetString(STRING_PARAMS key) const {
    CheckInitialized();
    return Lookup(stringDictionary, key);
}

// Keeps the member and both parameters in step. For InicioTutorial, the third entry of the list,
// step_number becomes 2 and ftueStepName becomes "InicioTutorial".
void PersistentDataObject::SetFtueStep(FTUE_STEP_NAME step) {
    currentStep = step;
    SetInt(INT_PARAMS::step_number, static_cast<int32_t>(step));
    SetString(STRING_PARAMS::ftueStepName, std::string(Name(step)));
}

// A value staged too early is discarded, not kept for later, so a fact known before InitParameters
// has to be staged again afterwards.
void PersistentDataObject::Stage(BOOL_PARAMS key, bool value) {
    if (instance && instance->initialized_) instance->SetBool(key, value);
}
void PersistentDataObject::Stage(INT_PARAMS key, int32_t value) {
    if (instance && instance->initialized_) instance->SetInt(key, value);
}
void PersistentDataObject::Stage(FLOAT_PARAMS key, float value) {
    if (instance && instance->initialized_) instance->SetFloat(key, value);
}
void PersistentDataObject::Stage(STRING_PARAMS key, std::string value) {
    if (instance && instance->initialized_) instance->SetString(key, std::move(value));
}
