/*
 * Draws a card's upgrade progress from its level, rarity and card count. Setup stores the count
 * and the need, then chooses between the last-level look and the ordinary one. The enable and
 * disable handlers reuse those two numbers to run or stop the glow, so Setup has to come first for
 * the glow to match the card. The two external update methods change what is displayed and leave
 * the stored count alone.
 */
#include "rewards/ProgressCard.h"

#include <string>

#include "core/CardsManager.h"
#include "core/GameInfoManager.h"
#include "engine/GameObject.h"
#include "engine/ui/UIProgressBar.h"
#include "pitch/FXBarFull.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {}  // namespace

// Setup compares with >=, so a Legendary card at level 5 already counts as finished. The default
// covers the remaining rarity values with 13.
int32_t ProgressCard::MaxLevel(Structs::CardRarity rarity) {
    switch (rarity) {
        case Structs::CardRarity::Rare:
            return 11;
        case Structs::CardRarity::Epic:
            return 9;
        case Structs::CardRarity::Legendary:
            return 5;
        default:
            return 13;
    }
}

const char* ProgressCard::MaxBarSprite(Structs::CardRarity rarity) {
    switch (rarity) {
        case Structs::CardRarity::Rare:
            return "Spr_BarRed";
        case Structs::CardRarity::Epic:
            return "Spr_BarPurple";
        case Structs::CardRarity::Legendary:
            return "Spr_BarGreen";
        default:
            return "Spr_BarGrey";
    }
}

void ProgressCard::Setup(const CardPlayer& cardPlayer, Structs::CardUIType type) {
    // Activating the object can run OnEnable while the counts still belong to the previous card.
    // The Play or Stop further down then sets the glow for the new one.
    ActiveProgress(cardPlayer.owner && type != Structs::CardUIType::Stadium);
    // An unowned card in the shop still gets its counts and texts although its bar was just
    // hidden; elsewhere the earlier values stay.
    if (!cardPlayer.owner && type != Structs::CardUIType::Shop) return;

    const Structs::CardRarity rarity = CardsManager::RarityOf(cardPlayer.idCard);
    amountCards = cardPlayer.amountCards;
    needCards = CardsManager().GetCardsNeedToUpdate(cardPlayer.level, rarity);
    engine::UIProgressBar* bar = progressCard.get();
    UILabelMOD* label = labProgressCard.get();
    UISpriteMOD* foreground = progressForeground.get();
    UISpriteMOD* arrow = spriteArrowUp.get();

    if (cardPlayer.level >= MaxLevel(rarity)) {
        if (bar) bar->value(1.0f);
        if (label) label->text(std::to_string(amountCards) + " /MAX");
        if (foreground) foreground->spriteName(MaxBarSprite(rarity));
        if (arrow) arrow->spriteName("CardMaxIcon");
        ArrowMoving(false);
        if (fxBarFull) fxBarFull->Stop();
    } else {
        const bool enough = amountCards >= needCards;
        // The cast avoids integer division: 5 of 20 cards gives 0.25 instead of 0. A need of 0 or
        // less shows a full bar and avoids dividing by zero.
        if (bar)
            bar->value(needCards > 0 ? static_cast<float>(amountCards) / static_cast<float>(needCards)
                                     : 1.0f);
        if (label) label->text(std::to_string(amountCards) + " / " + std::to_string(needCards));
        if (foreground) foreground->spriteName(enough ? "Spr_BarYellow" : "Spr_BarBlue");
        if (arrow) arrow->spriteName(enough ? "Spr_ArrowYellow" : "Spr_ArrowAzul");
        if (fxBarFull) {
            if (enough) {
                fxBarFull->Play();
            } else {
                fxBarFull->Stop();
            }
        }
        ArrowMoving(enough);
    }
    // Pausing the tween leaves the arrow wherever its move had got to, so its height goes back to
    // 0; x and z are kept.
    if (arrow) {
        engine::GameObject* go = arrow->gameObject();
        const engine::Vector3 at = go->localPosition();
        go->SetLocalPosition({at.x, 0.0f, at.z});
    }
}

void ProgressCard::ActiveProgress(bool active) {
    gameObject()->SetActive(active);
}

// Uses the need from the last Setup: with a need of 20, passing 12 shows "12 / 20". amountCards
// does not change, so arrow and glow keep their state.
void ProgressCard::UpdateTextExternaly(int32_t current) {
    if (UILabelMOD* label = labProgressCard.get())
        label->text(std::to_string(current) + " / " + std::to_string(needCards));
}

void ProgressCard::UpdateBarExternaly(float value) {
    if (engine::UIProgressBar* bar = progressCard.get()) bar->value(value);
}

void ProgressCard::OnEnable() {
    if (!fxBarFull) return;
    if (GlowDue()) {
        fxBarFull->Play();
    } else {
        fxBarFull->Stop();
    }
}

void ProgressCard::OnDisable() {
    if (fxBarFull && (needCards <= 0 || amountCards >= needCards)) fxBarFull->Stop();
}

void ProgressCard::ArrowMoving(bool on) {
    if (on) {
        arrowTween.Play();
    } else {
        arrowTween.Pause();
    }
}

// Arrow and glow are left unset here; Setup checks each before using it.
ProgressCard* ProgressCard::Build(engine::GameObject* parent, engine::UIAtlas* atlas, engine::Vector3 at,
                                  int height, int labelHeight, int fontSize) {
    auto* barGo = engine::GameObject::Create("Progress", parent);
    barGo->SetLocalPosition(at);
    auto* progress = barGo->AddComponent<ProgressCard>();
    UISpriteMOD* back = ui_build::Sprite(barGo, "Back", atlas, "Spr_BarBack", 150, height, 4);
    UISpriteMOD* front = ui_build::Sprite(barGo, "Foreground", atlas, "Spr_BarBlue", 150, height, 5);
    auto* bar = barGo->AddComponent<engine::UIProgressBar>();
    bar->foregroundWidget = front;
    bar->backgroundWidget = back;
    progress->progressCard = bar;
    progress->progressForeground = front;
    progress->labProgressCard = ui_build::Label(barGo, "Count", 140, labelHeight, fontSize, 8);
    return progress;
}
