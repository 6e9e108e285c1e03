/*
 * Small helpers through which the match reads the profile, the game data and the social pictures,
 * and shows crests, pictures and bursts on its screens. Lookups that find nothing give null, -1 or
 * a fallback, so a bare pitch can run without the managers. Nothing is cached: each call reads the
 * current state again.
 */
#include "match/MatchContext.h"

#include <climits>
#include <optional>

#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "core/ServiceHooks.h"
#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UISprite.h"
#include "platform/Numbers.h"
#include "social/CrestCustomizer.h"
#include "ui/UIBuild.h"
#include "ui/UISpriteMOD.h"

namespace match {

PlayerManager* Profile() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

// The -1 keeps a missing profile apart from a player with 0 wins.
int32_t ProfileWins() {
    const PlayerManager* profile = Profile();
    return profile ? profile->stats_matchs_wins : -1;
}

GameInfoManager* GameData() {
    return GameInfoManager::Instance();
}

int32_t ClubNumber(const PlayerManager& profile, const char* key) {
    const Club& club = profile.clubManager.club;
    // The view makes the comparisons below go by text, not by pointer; key must not be null.
    const std::string_view k = key;
    if (k == "idShape") return club.idShape;
    if (k == "idColorShape") return club.idColorShape;
    if (k == "idPattern") return club.idPattern;
    if (k == "idColorPattern") return club.idColorPattern;
    if (k == "idForeground") return club.idForeground;
    return 0;
}

int32_t PublishedNumber(const std::string& text, int32_t fallback) {
    const std::optional<int64_t> value = platform::ParseInteger(text);
    // The range is tested on the 64-bit value before the cast. The text "3000000000" parses but
    // exceeds 2147483647, so it gives the fallback and not a wrapped negative number.
    if (!value || *value < INT32_MIN || *value > INT32_MAX) return fallback;
    return static_cast<int32_t>(*value);
}

CrestIds OwnCrest(const PlayerManager& profile) {
    CrestIds ids;
    // Leaves before the club is read, so club -1 never goes out with shape or colour numbers left
    // in the club data.
    if (profile.current_club < 0) return ids;
    ids.club = profile.current_club;
    const Club& club = profile.clubManager.club;
    ids.shape = club.idShape;
    ids.shapeColor = club.idColorShape;
    ids.pattern = club.idPattern;
    ids.patternColor = club.idColorPattern;
    ids.foreground = club.idForeground;
    return ids;
}

void SetupCrest(CrestCustomizer* crest, const CrestIds& ids) {
    if (!crest) return;
    // The one shape colour is passed twice, for the top and the bottom of the shape.
    crest->Setup(ids.club, ids.shape, ids.shapeColor, ids.shapeColor, ids.pattern, ids.patternColor,
                 ids.foreground, nullptr);
}

void ShowDefaultCrest(engine::GameObject* holder, int w, int h, int depth) {
    if (!holder) return;
    auto* crest = holder->GetComponent<CrestCustomizer>();
    // Only the first call on a holder uses w, h and depth. A holder that already has a crest keeps
    // its back sprite at the size it has.
    if (!crest) {
        crest = holder->AddComponent<CrestCustomizer>();
        crest->back = ui_build::Sprite(holder, "Back", engine::UIResources::GetAtlas("Collection"),
                                       "CrestSample", w, h, depth);
    }
    crest->Setup(-1, 0, 0, 0, 0, 0, 0, nullptr);
    holder->SetActive(true);
}

// With a rate of 0, all particles come from the single burst at time 0. They live 0.8 s, longer
// than the 0.3 s duration, so a particle at speed 5 covers about 4 units while its alpha runs down
// to 0.
engine::ParticleSystem* ScreenBurst(engine::GameObject* parent, const char* name, int count, float speed,
                                    float size, engine::Color color) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* ps = object->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = false;
    ps->duration = 0.3f;
    ps->rateOverTime = 0.0f;
    ps->bursts.push_back({0.0f, count});
    ps->startLifetime = 0.8f;
    ps->startSpeed = speed;
    ps->startSize = size;
    ps->startColor = color;
    ps->colorOverLifeEnd = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    ps->worldSpace = false;
    return ps;
}

std::shared_ptr<engine::Texture2D> OwnPicture() {
    // A hook that was never filled counts as no picture, and ShowPicture then shows its fallback.
    const auto& hook = core::Services().ownPicture;
    return hook ? hook() : nullptr;
}

std::shared_ptr<engine::Texture2D> OpponentPicture() {
    const auto& hook = core::Services().opponentPicture;
    return hook ? hook() : nullptr;
}

void ShowPicture(engine::UISprite* sprite, std::shared_ptr<engine::Texture2D> picture,
                 const std::string& fallback) {
    if (!sprite) return;
    if (picture) {
        sprite->SetTexture(std::move(picture));
    } else {
        sprite->spriteName(fallback);
    }
}

}  // namespace match
