/*
 * Builds a stadium picture with a smaller division badge on top and keeps both in step with the
 * player. Awake subscribes to the stadium-change event and then applies the player's current
 * values, since the event only reports later changes. Both routes end in ChangeStadium, which
 * other code can also call directly.
 */
#include "leagues/StadiumIcon.h"

#include <cstdio>

#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIWidget.h"
#include "ui/UIBuild.h"
#include "ui/UISpriteMOD.h"

namespace {

// Pads to at least two digits, so 3 gives "03" and 12 stays "12"; snprintf cuts off whatever
// exceeds 63 characters.
std::string Numbered(const char* prefix, int32_t n, const char* suffix = "") {
    char text[64];
    std::snprintf(text, sizeof text, "%s%02d%s", prefix, n, suffix);
    return text;
}

}  // namespace

std::string StadiumIcon::StadiumSprite(int32_t idStadium) {
    return Numbered("stadium", idStadium, "_icon");
}

std::string StadiumIcon::DivisionSprite(int32_t idDivision) {
    return Numbered("SeasonIcon", idDivision);
}

StadiumIcon* StadiumIcon::Create(engine::GameObject* parent, int size, int depth) {
    engine::GameObject* go = engine::GameObject::Create("StadiumIcon", parent);
    go->AddComponent<engine::UIWidget>()->SetDimensions(size, size);
    engine::UIAtlas* atlas = engine::UIResources::GetAtlas(kAtlas);
    using Type = UIBasicSpriteMOD::Type;
    UISpriteMOD* stadium =
        ui_build::Sprite(go, "IconStadium", atlas, StadiumSprite(0), size, size, depth, {}, Type::Simple);
    // The badge takes two fifths of the size in whole units. For size 100 it is 40 wide and its
    // centre moves by (100 - 40) / 2 = 30, so its edge lies at 30 + 20 = 50, flush with the
    // icon's.
    const int badge = size * 2 / 5;
    const float corner = static_cast<float>(size - badge) / 2.0f;
    UISpriteMOD* division = ui_build::Sprite(go, "IconDivision", atlas, DivisionSprite(0), badge, badge,
                                             depth + 1, {corner, -corner, 0.0f}, Type::Simple);
    // The icon is complete before it wakes, so that it shows the player's stadium at once.
    go->SetActive(false);
    auto* icon = go->AddComponent<StadiumIcon>();
    icon->iconStadium = stadium;
    icon->iconDivision = division;
    go->SetActive(true);
    return icon;
}

void StadiumIcon::Awake() {
    EventsManager::OnChangeStadium.Add(this, &StadiumIcon::ChangeStadium);
    GameManager* gm = GameManager::Instance();
    const PlayerManager* player = gm ? gm->playerManager.get() : nullptr;
    if (player) ChangeStadium(player->pStadium(), player->pDivision());
}

// Undoes the subscription made in Awake, so the event no longer calls a destroyed icon.
void StadiumIcon::OnDestroy() {
    EventsManager::OnChangeStadium.Remove(this, &StadiumIcon::ChangeStadium);
}

void StadiumIcon::ChangeStadium(int32_t idstadium, int32_t iddivision) {
    if (UISpriteMOD* stadium = iconStadium.get()) stadium->spriteName(StadiumSprite(idstadium));
    UISpriteMOD* division = iconDivision.get();
    if (!division) return;
    // A negative division hides the badge and leaves its last sprite name in place; 0 is a real
    // division and shows.
    division->gameObject()->SetActive(iddivision >= 0);
    if (iddivision >= 0) division->spriteName(DivisionSprite(iddivision));
}
