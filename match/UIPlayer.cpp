/*
 * Pushes a player's data into the widgets of the badge. Setup fills the whole badge, and the other
 * calls then change single parts. The score goes through the score field, from which the label is
 * rewritten.
 */
#include "match/UIPlayer.h"

#include "core/CorvathUtils.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

void UIPlayer::Setup(const std::string& playerName, int32_t newScore, int32_t idFlag, int32_t idLeague,
                     const std::string& picture) {
    if (labPlayerName) labPlayerName->text(playerName);
    score = newScore;
    UpdateScore();
    UpdateTimeSprite(1.0);
    if (flag) flag->spriteName("flag (" + std::to_string(idFlag) + ")");
    if (imgDisconnected) imgDisconnected->gameObject()->SetActive(false);
    const std::string shown = picture.empty() ? std::string(kNoPicture) : picture;
    if (imageFB) imageFB->spriteName(shown);
    // The darkened copy takes the same sprite name, so the two have to change together.
    if (imageFBBlack) imageFBBlack->spriteName(shown);
    CorvathUtils::SetupProfile(idLeague, backProfile.get(), overProfile.get(), 0.3f, 0.025f);
    CorvathUtils::SetupProfile(idLeague, backProfileBlack.get(), overProfileBlack.get(), 0.3f, 0.025f);
}

void UIPlayer::UpdateTimeSprite(double timeSprite) {
    for (const auto& sprite : timeSprites) {
        // A timeSprite of 0.25 gives the fill 0.75; an empty entry in the list is passed over.
        if (sprite) sprite->fillAmount(static_cast<float>(1.0 - timeSprite));
    }
}

void UIPlayer::IncScore(int32_t newScore) {
    score = newScore;
    UpdateScore();
}

void UIPlayer::ForceScore(int32_t newScore) {
    score = newScore;
    UpdateScore();
}

// Reads the score field, so the field has to be set before the call.
void UIPlayer::UpdateScore() {
    if (labPlayerScore) labPlayerScore->text(std::to_string(score));
}

void UIPlayer::SetWidgetColors(engine::Color color) {
    for (const auto& widget : listWidgetToBlack) {
        if (widget) widget->color(color);
    }
}

void UIPlayer::SetDisconnected(bool isAlive) {
    if (imgDisconnected) imgDisconnected->gameObject()->SetActive(!isAlive);
}
