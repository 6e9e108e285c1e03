#include "match/ButtonExpression.h"

#include <algorithm>

#include "bot/IAExpressions.h"
#include "engine/GameObject.h"
#include "match/NetworkDirector.h"
#include "match/PanelGame.h"
#include "ui/UISpriteMOD.h"

std::string ButtonExpression::SpriteName(int32_t idEmoji) {
    return "Emoji" + std::to_string(idEmoji);
}

void ButtonExpression::Awake() {
    buttons_.push_back(this);
}

void ButtonExpression::OnDestroy() {
    buttons_.erase(std::remove(buttons_.begin(), buttons_.end(), this), buttons_.end());
}

void ButtonExpression::Setup(int32_t newIdEmoji) {
    idEmoji = newIdEmoji;
    if (icon) icon->spriteName(SpriteName(idEmoji));
    ChangeColor();
}

void ButtonExpression::OnClick() {
    if (NetworkDirector* network = NetworkDirector::Current()) network->DoSendExpression(idEmoji);
    if (PanelGame::isValid()) PanelGame::Instance()->ShowExpression(true, idEmoji);
    IAExpressions::OnPlayerExpression(idEmoji);
}

void ButtonExpression::DoChangeColor() {
    for (ButtonExpression* b : buttons_) b->ChangeColor();
}

void ButtonExpression::ChangeColor() {
    if (icon) icon->color(PanelGame::muteExpressions() ? kMutedColor : engine::Color::white());
}
