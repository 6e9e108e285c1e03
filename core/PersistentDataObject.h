// The analytics parameter store: every part of the game that knows an analytics fact stages it here under
// an enumerated key, and the event builders (AnalyticsManager) read it back when they compose an event.
// It also holds the current first-run step. Nothing is written to disk: the store is filled with its
// defaults once per run, when the analytics service reports ready, and lives until the process ends.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Component.h"

// The key vocabularies, in declaration order; a key is sent under its member's name.
#define KICKVALE_BOOL_PARAMS(X) \
    X(commonFirstSession)       \
    X(commonJustPaid) X(missionExtension) X(isTutorial) X(missionBot) X(tocaPelota) X(hizoGol)
#define KICKVALE_INT_PARAMS(X)                                                                               \
    X(progressVictory)                                                                                       \
    X(progressTie) X(progressLose) X(progress_matches) X(progressGoalsAgainst) X(progressGoalsInFavor)       \
        X(balance_gold) X(balance_gem) X(resourceBalanceCommonCards) X(resourceBalanceRareCards)             \
            X(resourceBalanceEpicCards) X(resourceBalanceLegendaryCards) X(balance_card) X(balance_trophy)   \
                X(commonABTesting) X(user_level) X(userScore) X(userXP) X(missionGoalsAgainst)               \
                    X(missionGoalsInFavor) X(missionMoves) X(missionWinTrophy) X(missionLoseTrophy)          \
                        X(missionDuration) X(kit) X(kitcolor) X(nivelCarta) X(progresoCarta)                 \
                            X(progresoTotalCarta) X(tocaJugador) X(progresoHabilidades) X(step_number)       \
                                X(EventCheckpointNumber) X(EventTotalLevels) X(EventLevelCheckpoint1)        \
                                    X(EventLevelCheckpoint2) X(EventLevelCheckpoint3)                        \
                                        X(EventLevelCheckpoint4) X(itemCost) X(productAmount) X(productCost) \
                                            X(realCurrencyAmount) X(playTrys) X(ping) X(leagueGoals)         \
                                                X(leagueRank) X(division)
#define KICKVALE_FLOAT_PARAMS(X) X(missionDeckAverage) X(missionDeckAverageEnemy)
#define KICKVALE_STRING_PARAMS(X)                                                                          \
    X(commonScreen)                                                                                        \
    X(userCountry) X(userLocale) X(clientVersion) X(kickvale_userID) X(level_id) X(missionCategory)        \
        X(missionLabel) X(level_name) X(missionEventID) X(mission_deck) X(missionDeckEnemy) X(missionSand) \
            X(missionAlign) X(missionIDMatch) X(card_goals) X(cards_to_levelup) X(cards_level) X(league)   \
                X(season) X(division) X(card_id) X(offers_ids) X(offer_id) X(stadium_id) X(nombreCarta)    \
                    X(tipoCofre) X(ftueStepName) X(socialActionName) X(customADType) X(customADScreen)     \
                        X(customADName) X(EventID) X(itemName) X(itemRarity) X(productName) X(productID)   \
                            X(currencyCode) X(specialOfferName) X(ftue_result) X(gameState) X(errorPlace)  \
                                X(forceResult) X(requestName) X(networkReachability) X(leagueName)         \
                                    X(id_club)
#define KICKVALE_FTUE_STEPS(X)                                                                               \
    X(None)                                                                                                  \
    X(NuevoJugador) X(InicioTutorial) X(CerrarConversacion_1) X(DisparoChapa_1) X(Gol_1) X(DisparoChapa_2)   \
        X(CerrarConversacion_2) X(Invocar_1) X(DisparoChapa_3) X(Gol_2) X(Defensa_1) X(AbrirConversacion_3)  \
            X(CerrarConversacion_3) X(Invocar_2) X(DisparoChapa_4) X(Gol_3) X(FinParteTutorial_1)            \
                X(InicioPartido_1) X(MostrarConversacion_4) X(CerrarConversacion_4) X(MostrarConversacion_5) \
                    X(CerrarConversacion_5) X(Invocar_3) X(Invocar_4) X(DisparoChapa_5) X(Gol_4)             \
                        X(CerrarConversacion_6) X(Defensa_2) X(Defensa_3) X(Invocar_5) X(DisparoChapa_6)     \
                            X(Gol_5) X(PantallaVictoria_2) X(CierraPantallaVictoria_2)                       \
                                X(TocaCofreBloqueado_1) X(DesbloqueaCofre_1) X(AbrirCofre_1)                 \
                                    X(TocaCofreAbierto_1) X(CerrarRecuento_1) X(TocaInventario_1)            \
                                        X(CerrarConversacion_7) X(TocaCartaPersonaje_1)                      \
                                            X(TocaBotonMejorar_1) X(TocaBotonMejorar_2) X(TocaBotonCerrar_2) \
                                                X(VolverPrincipal_2) X(TocaBotonAplicar) X(TocaDailyReward)
#define KICKVALE_PARAM_MEMBER_(name) name,

class PersistentDataObject : public engine::Component {
  public:
    enum class BOOL_PARAMS : int32_t { KICKVALE_BOOL_PARAMS(KICKVALE_PARAM_MEMBER_) };
    enum class INT_PARAMS : int32_t { KICKVALE_INT_PARAMS(KICKVALE_PARAM_MEMBER_) };
    enum class FLOAT_PARAMS : int32_t { KICKVALE_FLOAT_PARAMS(KICKVALE_PARAM_MEMBER_) };
    enum class STRING_PARAMS : int32_t { KICKVALE_STRING_PARAMS(KICKVALE_PARAM_MEMBER_) };
    // The first-run steps 0 to 48.
    enum class FTUE_STEP_NAME : int32_t { KICKVALE_FTUE_STEPS(KICKVALE_PARAM_MEMBER_) };

    // A read of a key nothing has written, or any use before InitParameters.
    class MissingParameter : public std::out_of_range {
      public:
        using std::out_of_range::out_of_range;
    };

    // The member names (what a parameter is sent as, what a step is stored as).
    [[nodiscard]] static std::string_view Name(BOOL_PARAMS key);
    [[nodiscard]] static std::string_view Name(INT_PARAMS key);
    [[nodiscard]] static std::string_view Name(FLOAT_PARAMS key);
    [[nodiscard]] static std::string_view Name(STRING_PARAMS key);
    [[nodiscard]] static std::string_view Name(FTUE_STEP_NAME step);

    // The shared store: set when the component wakes, cleared when it goes.
    static inline PersistentDataObject* instance = nullptr;

    FTUE_STEP_NAME currentStep = FTUE_STEP_NAME::None;

    void Awake() override;
    void OnDestroy() override;

    // Creates the four maps, sets the "ram_device" user property and writes the defaults; the current
    // step becomes the stored first-run step.
    void InitParameters();
    [[nodiscard]] bool IsInitialized() const { return initialized_; }

    // Insert or overwrite; throw MissingParameter before InitParameters.
    void SetBool(BOOL_PARAMS key, bool value);
    void SetInt(INT_PARAMS key, int32_t value);
    void SetFloat(FLOAT_PARAMS key, float value);
    void SetString(STRING_PARAMS key, std::string value);
    // The stored value; a key never written throws MissingParameter.
    [[nodiscard]] bool GetBool(BOOL_PARAMS key) const;
    [[nodiscard]] int32_t GetInt(INT_PARAMS key) const;
    [[nodiscard]] float GetFloat(FLOAT_PARAMS key) const;
    [[nodiscard]] const std::string& GetString(STRING_PARAMS key) const;

    // Records the step with its number (step_number) and name (ftueStepName); any step, any order.
    void SetFtueStep(FTUE_STEP_NAME step);
    [[nodiscard]] FTUE_STEP_NAME GetFtueStep() const { return currentStep; }

    // Staging for parts that may run without the store (tests, tools, before start-up ends): does
    // nothing while there is no initialised store.
    static void Stage(BOOL_PARAMS key, bool value);
    static void Stage(INT_PARAMS key, int32_t value);
    static void Stage(FLOAT_PARAMS key, float value);
    static void Stage(STRING_PARAMS key, std::string value);

  private:
    void CheckInitialized() const;

    bool initialized_ = false;
    std::map<BOOL_PARAMS, bool> boolDictionary;
    std::map<INT_PARAMS, int32_t> intDictionary;
    std::map<FLOAT_PARAMS, float> floatDictionary;
    std::map<STRING_PARAMS, std::string> stringDictionary;
};
