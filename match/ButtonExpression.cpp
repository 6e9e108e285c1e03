/*
 * Draws an emote button and handles its press, with the mute setting deciding both its colour and
 * what a press does. Each button lists itself in a shared static list on Awake, so one
 * DoChangeColor call after a mute change reaches them all.
 */
#include "match/ButtonExpression.h"

#include <algorithm>
#include <cstdio>

#include "bot/IAExpressions.h"
#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "match/NetworkDirector.h"
#include "match/PanelGame.h"
#include "ui/UISpriteMOD.h"

// Id 7 gives "Emoji007"; a longer id such as 1234 keeps all its digits.
std::string ButtonExpression::SpriteName(int32_t idEmoji) {
    char name[24];
    std::snprintf(name, sizeof(name), "Emoji%03d", static_cast<int>(idEmoji));
    return name;
}

void ButtonExpression::Awake() {
    buttons_.push_back(this);
}

// The list holds raw pointers, so a button must leave it here or DoChangeColor would call a
// destroyed one.
void ButtonExpression::OnDestroy() {
    buttons_.erase(std::remove(buttons_.begin(), buttons_.end(), this), buttons_.end());
}

void ButtonExpression::Setup(int32_t newIdEmoji) {
    idEmoji = newIdEmoji;
    if (icon) icon->spriteName(SpriteName(idEmoji));
    ChangeColor();
}

void ButtonExpression::OnClick() {
    // The bot reacts to the player's emote whether or not emotes are muted.
    IAExpressions::OnPlayerExpression(idEmoji);
    if (PanelGame::muteExpressions()) {
        if (showNotice) showNotice("InfoMute");
        engine::GameObject* o = gameObject();
        // Finishes a punch still running before starting the next, so quick presses do not build
        // up a wrong scale.
        engine::DOKill(o, true);
        engine::DOPunchScale(o, engine::Vector3(0.2f, 0.2f, 0.0f), 0.3f);
        return;
    }
    if (PanelGame::isValid()) PanelGame::Instance()->ShowExpression(true, idEmoji);
    if (NetworkDirector* network = NetworkDirector::Current()) network->DoSendExpression(idEmoji);
}

void ButtonExpression::DoChangeColor() {
    for (ButtonExpression* b : buttons_) b->ChangeColor();
}

void ButtonExpression::ChangeColor() {
    const engine::Color tint = PanelGame::muteExpressions() ? kMutedColor : engine::Color::white();
    if (icon) icon->color(tint);
    if (auto* button = GetComponent<UISpriteMOD>()) button->color(tint);
}
