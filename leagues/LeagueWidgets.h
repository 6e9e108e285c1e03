// Small helpers shared by the league and season screens: localised texts, row backgrounds and sprites,
// and the glow effects of the popups.
#pragma once

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace league_ui {

// The text of a localisation key.
[[nodiscard]] std::string Text(const std::string& key);
// A glow effect of the menu layer under parent (stopped); a one-shot effect when duration > 0.
engine::GameObject* MakeFx(engine::GameObject* parent, const std::string& name, engine::Vector3 at, int size,
                           int depth, float duration = 0.0f);
// Plays or stops the glow effect of that object; nothing for none.
void PlayFx(engine::GameObject* fx);
void StopFx(engine::GameObject* fx);
void SetActive(engine::GameObject* go, bool active);
// A scale punch by size of (1, 1, 1); nothing for none.
void Punch(engine::GameObject* go, float size, float duration, int vibrato, float elasticity);

// The row backgrounds of the league and ranking rows: the own row, else by the parity of the place.
[[nodiscard]] const char* RowBackground(bool own, int32_t place);
[[nodiscard]] const char* CupBackground(bool own);
// "Card" + the rarity's name ("CardCommon"...).
[[nodiscard]] std::string RaritySprite(int32_t rarity);
[[nodiscard]] std::string FlagSprite(int32_t flag);
// The player's id; 0 without a profile.
[[nodiscard]] int32_t OwnId();

}  // namespace league_ui
