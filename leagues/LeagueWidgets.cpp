/*
 * Turns league data into sprite names and wraps effect and object calls for the league screens.
 * The wrappers accept a null object, so callers can pass the result of a Ref's get() unchecked.
 */
#include "leagues/LeagueWidgets.h"

#include "core/CorvathUtils.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/tween/TransformTweens.h"
#include "rewards/ShowParticles.h"
#include "ui/MenuWidgets.h"
#include "ui/UISpriteMOD.h"

namespace league_ui {

std::string Text(const std::string& key) {
    return CorvathUtils::GetTextFromSmartLoc(key);
}

engine::GameObject* MakeFx(engine::GameObject* parent, const std::string& name, engine::Vector3 at, int size,
                           int depth, float duration) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLocalPosition(at);
    UISpriteMOD* glow = MenuWidgets::Sprite(go, "Glow", "Particle", {0, 0, 0}, size, size, depth, false,
                                            MenuWidgets::kCommonAtlas);
    // Starts fully transparent, so the glow is not seen before PlayFx.
    glow->alpha(0.0f);
    auto* fx = go->AddComponent<ShowParticles>();
    fx->sprite = glow;
    fx->duration = duration;
    return go;
}

// An object without a ShowParticles component is skipped just like a null one.
void PlayFx(engine::GameObject* fx) {
    if (ShowParticles* p = fx ? fx->GetComponent<ShowParticles>() : nullptr) p->Play();
}

void StopFx(engine::GameObject* fx) {
    if (ShowParticles* p = fx ? fx->GetComponent<ShowParticles>() : nullptr) p->Stop();
}

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

void Punch(engine::GameObject* go, float size, float duration, int vibrato, float elasticity) {
    if (go) engine::DOPunchScale(go, engine::Vector3::one() * size, duration, vibrato, elasticity);
}

// The own row wins over parity. For other players, place 3 gives "Ranking2" and place 4 gives
// "Ranking1", so neighbouring rows alternate.
const char* RowBackground(bool own, int32_t place) {
    if (own) return "RankingYou";
    return place % 2 != 0 ? "Ranking2" : "Ranking1";
}

const char* CupBackground(bool own) {
    return own ? "CupBgYou" : "CupBg";
}

// Values outside 0 to 3 fall back to the common card, which keeps the array index in range: 2
// gives "CardEpic", 7 gives "CardCommon".
std::string RaritySprite(int32_t rarity) {
    static const char* const kNames[] = {"Common", "Rare", "Epic", "Legendary"};
    const int32_t i = rarity < 0 || rarity > 3 ? 0 : rarity;
    return std::string("Card") + kNames[i];
}

std::string FlagSprite(int32_t flag) {
    return "flag (" + std::to_string(flag) + ")";
}

int32_t OwnId() {
    GameManager* gm = GameManager::Instance();
    const PlayerManager* player = gm ? gm->playerManager.get() : nullptr;
    return player ? player->idplayers : 0;
}

}  // namespace league_ui
