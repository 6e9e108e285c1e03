/*
 * Builds the numbered keys, localised texts and row objects the arena ladder is made of, and looks
 * up season thresholds and the player's profile. Division indexes start at 0, in the order of
 * core::DivisionCups, while the numbers shown count down.
 */
#include "leagues/ArenaNames.h"

#include <cstdio>
#include <vector>

#include "core/CorvathUtils.h"
#include "core/GameManager.h"
#include "core/LeagueHooks.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIWidget.h"
#include "leagues/StadiumIcon.h"
#include "ui/UIBuild.h"
#include "ui/UISpriteMOD.h"

namespace arena {

std::string Numbered(const char* prefix, int32_t n) {
    // Two digits are a minimum, so 3 gives "03" and 120 stays "120". A result beyond 63 characters
    // is cut off.
    char text[64];
    std::snprintf(text, sizeof text, "%s%02d", prefix, n);
    return text;
}

std::string Text(const std::string& key) {
    return CorvathUtils::GetTextFromSmartLoc(key);
}

int32_t DivisionCount() {
    return static_cast<int32_t>(core::DivisionCups().size());
}

std::string DivisionNumber(int32_t idDivision) {
    // With 10 divisions, index 0 shows as 10 and index 9 as 1.
    return Text("SeasonsDivisionTitle") + " " + std::to_string(DivisionCount() - idDivision);
}

bool DivisionCups(int32_t idDivision, int32_t& cups) {
    const std::vector<int32_t> divisions = core::DivisionCups();
    // Negative ids are refused before the cast, which would turn them into huge indexes. cups is
    // left unchanged on false.
    if (idDivision < 0 || static_cast<size_t>(idDivision) >= divisions.size()) return false;
    cups = divisions[static_cast<size_t>(idDivision)];
    return true;
}

PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    // The game manager keeps ownership.
    return gm ? gm->playerManager.get() : nullptr;
}

Row MakeRow(engine::GameObject* parent, const char* name, const char* backSprite, int w, int h) {
    engine::UIAtlas* atlas = engine::UIResources::GetAtlas(StadiumIcon::kAtlas);
    Row row;
    row.go = engine::GameObject::Create(name, parent);
    row.go->AddComponent<engine::UIWidget>()->SetDimensions(w, h);
    row.back = ui_build::Sprite(row.go, "Back", atlas, backSprite, w, h, 2);
    // 16 larger than the row, so the ring stands out 8 on each side.
    UISpriteMOD* ring = ui_build::Sprite(row.go, "BackPanel", atlas, "RowHighlight", w + 16, h + 16, 3);
    // Only the ring: the row shows through.
    ring->fillCenter(false);
    row.highlight = ring->gameObject();
    return row;
}

}  // namespace arena
