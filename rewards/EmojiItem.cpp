/*
 * Shows an emoji as owned or not and turns a tap into a deck change. Setup chooses the emoji and
 * reads ownership, a purchase event lights the item later, and OnClick works with the container,
 * which holds the change mode and the emoji being placed.
 */
#include "rewards/EmojiItem.h"

#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "match/ButtonExpression.h"
#include "rewards/ContainerEmoji.h"
#include "ui/UISpriteMOD.h"

namespace {

PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

}  // namespace

std::string EmojiItem::SpriteName(int32_t idEmoji) {
    return ButtonExpression::SpriteName(idEmoji);
}

void EmojiItem::OnEnable() {
    EventsManager::OnBuyEmoji.Add(this, &EmojiItem::BuyEmoji);
}

// Mirrors OnEnable. A purchase made while the item is disabled is missed, so Setup has to read
// ownership again.
void EmojiItem::OnDisable() {
    EventsManager::OnBuyEmoji.Remove(this, &EmojiItem::BuyEmoji);
}

void EmojiItem::Setup(int32_t id) {
    idEmoji = id;
    if (UISpriteMOD* sprite = emoji.get()) sprite->spriteName(SpriteName(id));
    const PlayerManager* player = Player();
    SetState(player && player->emojisManager.HasEmoji(id));
}

void EmojiItem::SetState(bool active) {
    hasEmoji = active;
    if (UISpriteMOD* sprite = emoji.get())
        sprite->color(active ? engine::Color::white() : engine::Color::black());
}

void EmojiItem::BuyEmoji(int32_t id) {
    if (id == idEmoji) SetState(true);
}

void EmojiItem::OnClick() {
    if (!hasEmoji) {
        if (ContainerEmoji::showNotice) ContainerEmoji::showNotice("NotObtained");
        return;
    }
    PlayerManager* player = Player();
    ContainerEmoji* section = container.get();
    if (!player || !section) return;
    const bool inDeck = player->EmojiHasInDeck(idEmoji);
    if (section->isModeChange) {
        // Only a deck slot takes the emoji being placed. The slot shows it first, then the deck is
        // updated and the table refreshed.
        if (inDeck && idSlot >= 0) {
            Setup(section->idEmojiSelected);
            player->UpdateEmojiDeck(player->deckselected, idSlot, section->idEmojiSelected);
            section->RefreshEmojiTable();
        }
        // Every owned emoji tapped in change mode ends that mode, whether or not it was replaced.
        section->ActiveCollection();
        return;
    }
    if (!inDeck) section->ActiveChangeEmoji(idEmoji);
}
