// The bot's emotes: it may greet at the start of a match and react to goals, to a shot on a post of the
// human's goal, to the human's own emotes, to turn starts and to the end of the match. How eagerly it
// reacts to each moment is a personality drawn at every bot match from a source seeded with the bot's
// name, so one name always behaves alike; a human who emotes more makes bots chattier. Each emote shows on
// the opponent's side of the match screen after a short, human-like delay.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Routine.h"

class PlayerController;

class IAExpressions {
  public:
    enum class Emotes : int32_t {
        Victory = 0,
        AngryFuming = 1,
        Crying = 2,
        JawDrop = 3,
        ThumbsUp = 4,
        Laughing = 5,
        Sweating = 6,
        AngryTantrum = 7,
        Dab = 8,
        AngryRedFace = 9,
        Kiss = 10,
        Robot = 11,
        OkSign = 12,
        WideEyes = 13,
        PeaceSign = 14,
        Sunglasses = 15
    };
    static constexpr int32_t TotalNumEmotes = 16;
    static const std::vector<int32_t> GoodEmotes;
    static const std::vector<int32_t> BadEmotes;
    // Hash of the tutorial coach's shown name; 0 until first computed.
    static int32_t hashCodeEntrenador;

    // The emote part of the running bot match; null outside one.
    [[nodiscard]] static IAExpressions* Instance() { return instance_; }

    IAExpressions();
    ~IAExpressions();
    IAExpressions(const IAExpressions&) = delete;
    IAExpressions& operator=(const IAExpressions&) = delete;

    // Reply candidates of each emote, by emote id.
    std::vector<std::vector<int32_t>> EmoteReplys;
    int32_t playerEmoteCount = 0;
    int32_t playerMatchCount = 0;
    int32_t maxIdEmote = 8;
    float baseReactionTime = 0.0f;
    bool emotesOnPlayerEmote = false;
    float chanceOnPlayerEmote = 0.0f;
    bool emotesMoreThanOnce = false;
    float chanceMoreThanOnce = 0.0f;
    bool emotesRandomized = false;
    float chanceRandomized = 0.0f;
    bool emotesOnStartMatch = false;
    float chanceOnStartMatch = 0.0f;
    bool emotesOnBeginAttack = false;
    float chanceOnBeginAttack = 0.0f;
    bool emotesOnBeginDefense = false;
    float chanceOnBeginDefense = 0.0f;
    bool emotesOnEndMatch = false;
    float chanceOnEndMatch = 0.0f;
    bool emotesOnGoal = false;
    float chanceOnGoal = 0.0f;
    bool emotesOnOponentGoal = false;
    float chanceOnOponentGoal = 0.0f;
    bool emotesOnStickHitted = false;
    float chanceOnStickHitted = 0.0f;

    // The string hash the personality is seeded with (the same for a name within one build).
    [[nodiscard]] static int32_t NameHash(const std::string& name);
    // The bound of the personality's whole-number draws: lower for a human who emotes more.
    [[nodiscard]] static int32_t DrawBound(int32_t playerEmoteCount, int32_t playerMatchCount);

    // The bot match's set-up with the bot's side: counts the match, draws the personality from the bot's
    // level and name, then the start-of-match reaction.
    void Setup(PlayerController* playerIA);
    void SetIAExpressionsType(int32_t playerLevel, const std::string& playerName);

    // The human sent an emote.
    static void OnPlayerExpression(int32_t idEmote);
    // A new global turn of a bot match starts: the bot attacks, or the human does.
    static void OnBeginTurnAttack();
    static void OnBeginTurnDefense();
    static int32_t beginTurnAttacks;
    static int32_t beginTurnDefenses;
    // The ball struck a post of the human's goal.
    void OnStickHitted();
    int32_t stickHits = 0;
    // The end of the bot match, with whether the human won; the part stands down afterwards.
    void OnEndMatch(bool winMe);
    // The hub's goal event (isMeGoal: the human scored).
    void OnGoal(bool isMeGoal);

    // Picks within maxIdEmote.
    int32_t ReplyTo(int32_t idEmote);
    int32_t GoodEmote();
    int32_t BadEmote();
    int32_t RandomEmote();
    // Starts the show of an emote after `delay` seconds, and maybe its echoes.
    void Emote(int32_t idEmote, float delay);

    // Emotes put on screen so far, in order (kept by the shows, which may outlive this part).
    [[nodiscard]] const std::vector<int32_t>& shown() const { return *shown_; }

  private:
    [[nodiscard]] bool Chance(float chance);
    float Range(float low, float high);
    int32_t PickFrom(const std::vector<int32_t>& list);
    void StartShow(int32_t idEmote, float delay);
    static engine::Routine ShowEmote(int32_t idEmote, float wait, std::shared_ptr<std::vector<int32_t>> log);
    void Subscribe(bool on);

    std::mt19937 random_;
    bool subscribed_ = false;
    std::shared_ptr<std::vector<int32_t>> shown_ = std::make_shared<std::vector<int32_t>>();
    static inline IAExpressions* instance_ = nullptr;
};
