/*
 * Runs one hand card from being dealt to being played. Setup() fills the slot, and elixir and
 * card-use events then recompute isActive_, which together with InputAllowed() gates taps and
 * drags. A drag moves the card, fades it into its marker and arms the shared drop zone; the
 * release in OnPress() either plays the card through that zone or sends it back to rest.
 * PlaySpellAt() and PlayOnCap() take the same steps without a finger. The zone and cardSelected
 * live in the hand manager and are shared by its cards, so selecting one card first deselects the
 * other. The wiggle is a routine that can outlive the card, so it checks wiggleId_ to learn
 * whether it still owns the run.
 */
#include "cards/CardGame.h"

#include <cstdio>
#include <exception>

#include "cards/FloorCardsContainer.h"
#include "cards/UICardGameManager.h"
#include "core/CardsManager.h"
#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"
#include "match/GameDirector.h"
#include "match/NetworkDirector.h"
#include "match/PanelGame.h"
#include "pitch/CapController.h"
#include "ui/PanelInfoText.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

// Without a director this is false, so the card is drawn grey and does not wiggle.
bool LocalTurn() {
    const GameDirector* director = GameDirector::Current();
    return director && director->isMyTurn();
}

// The player's record of a card: the owned one, else a fresh level-1 record.
CardPlayer RecordOf(int32_t idCard) {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->playerManager) return gm->playerManager->cardsManager.GetCardPlayer(idCard);
    CardPlayer fresh(idCard, 0);
    return fresh;
}

// Without a player the level is asked of a temporary, default CardsManager.
int32_t MirrorLevelOf(int32_t idCard) {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->playerManager) return gm->playerManager->cardsManager.GetLevelCardWithMirror(idCard);
    return CardsManager().GetLevelCardWithMirror(idCard);
}

// Pads the id to two digits: "Spell", 7 and "Name" give "Spell07Name", while 12 gives
// "Spell12Name". A key longer than 47 characters would be cut off, not written past the buffer.
std::string TwoDigitKey(const char* prefix, int32_t id, const char* suffix) {
    char key[48];
    std::snprintf(key, sizeof(key), "%s%02d%s", prefix, id, suffix);
    return key;
}

// Accepts null and calls SetActive() only when the state really changes.
void SetShown(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

// Each Add() here has its Remove() in OnDisable(); keep the two lists equal, or a disabled card
// would go on receiving events.
void CardGame::OnEnable() {
    EventsManager::OnUpdateElixir.Add(this, &CardGame::ChangeElixir);
    EventsManager::OnUseCardInGame.Add(this, &CardGame::OnUseCard);
    EventsManager::OnEndTurn.Add(this, &CardGame::EndTurn);
    StartWiggle();
}

void CardGame::OnDisable() {
    EventsManager::OnUpdateElixir.Remove(this, &CardGame::ChangeElixir);
    EventsManager::OnUseCardInGame.Remove(this, &CardGame::OnUseCard);
    EventsManager::OnEndTurn.Remove(this, &CardGame::EndTurn);
    // The routine usually runs on the game manager, so disabling the card does not end it. It has
    // to be stopped on the component that owns it.
    if (wiggleCorutine.IsRunning()) {
        if (auto runner = wiggleCorutine.lock(); runner && runner->owner)
            runner->owner->StopRoutine(wiggleCorutine);
        wiggleCorutine = engine::RoutineHandle();
        // A run that is still waiting fails its next ownership check and ends without touching the
        // card.
        ++wiggleId_;
        if (!LocalTurn()) {
            gameObject()->SetLocalPosition(posInit);
            gameObject()->SetLocalRotation(0.0f);
        }
    }
}

bool CardGame::InputAllowed() const {
    const GameDirector* director = GameDirector::Current();
    return director && director->isMyTurn() && director->gameState == Structs::GameState::StrategyPhase;
}

// A mirror card that carries nothing yet falls back to its own level.
int32_t CardGame::PlayLevel() const {
    return isMirror() && idCardMirror > 0 ? levelCardMirror : cardPlayer.level;
}

float CardGame::Height() const {
    return gameObject()->localPosition().y;
}

void CardGame::Setup(int32_t id, Structs::CardUIType type) {
    if (id <= 0) {
        // An empty hand place: nothing drawn, never playable.
        CardBase::Setup(CardPlayer(0, 0), type);
        // Set after the base setup so that nothing it filled in stays behind: isEmpty() reads
        // idCard, and with it at 0 ChangeElixir() returns early and cannot turn isActive_ on
        // again.
        idCard = 0;
        cardStat = GameInfoManager::CardStats{};
        isActive_ = false;
        isLocked_ = false;
        idCardMirror = 0;
        if (containerCard) SetShown(containerCard->gameObject(), false);
        if (containerDrag) containerDrag->alpha(0.0f);
        if (cardDisabled) SetShown(cardDisabled->gameObject(), false);
        return;
    }
    CardBase::Setup(RecordOf(id), type);
    if (containerCard) SetShown(containerCard->gameObject(), true);
    if (cardDisabled) SetShown(cardDisabled->gameObject(), false);
    // A lock belongs to the card that was here before, so a refilled slot starts unlocked.
    isLocked_ = false;
    // A mirror card dealt in mid-match copies what was played before it arrived. For other cards
    // OnUseCard() only puts the circle back.
    idCardMirror = uicardGameManager ? uicardGameManager->idLastCardUsed : 0;
    OnUseCard(idCardMirror);
    // This call returns at once outside the local turn, and DoBlackWhite() below draws the picture
    // in that case.
    ChangeElixir();
    if (!LocalTurn()) DoBlackWhite();
    if (NetworkDirector* network = NetworkDirector::Current()) network->ChangeDeckCard(orderCard, idCard);
    // The last card in this slot may have been dropped while shrunk to its marker by Morph(), so
    // scale and alpha are put back to the plain card picture.
    if (containerCard) {
        containerCard->gameObject()->SetLocalScale(engine::Vector3::one());
        containerCard->alpha(1.0f);
    }
    if (containerDrag) {
        containerDrag->gameObject()->SetLocalScale(engine::Vector3::one());
        containerDrag->alpha(0.0f);
    }
    if (cardMirrorOver) SetShown(cardMirrorOver->gameObject(), isMirror());
    // A mirror card has a cost to show only in the match hand and once it carries a card; other
    // cards show theirs in each case.
    if (containerCost) {
        containerCost->SetActive(!isMirror() || (type == Structs::CardUIType::Game && idCardMirror > 0));
    }
    // Stays last: it needs the stats and mirror level that OnUseCard() sets, and the ResetCircle()
    // in there would put a spell's circle back to scale 1.
    SetDragIcon();
}

void CardGame::ShowPicture(const std::string& sprite, float scale) {
    if (UISpriteMOD* picture = card.get()) {
        picture->spriteName(sprite);
        // An empty picture is drawn as nothing (a sprite without a name would show the atlas' first one).
        picture->SetEnabled(!sprite.empty());
        picture->gameObject()->SetLocalScale(engine::Vector3(scale, scale, scale));
    }
}

void CardGame::ShowMirrorOver(const std::string& sprite) {
    if (UISpriteMOD* over = cardMirrorOver.get()) over->spriteName(sprite);
}

// Outside the local turn nothing changes, isActive_ included; InputAllowed() is what blocks input
// then.
void CardGame::ChangeElixir() {
    if (!LocalTurn() || isEmpty()) return;
    // Elixir is fractional and is not rounded up: with a cost of 4, 3.9 elixir leaves the card
    // inactive and 4.0 makes it playable.
    isActive_ = !isLocked_ && UICardGameManager::LocalElixir() >= static_cast<float>(Cost());
    // A mirror card with nothing to copy stays unplayable, whatever the elixir.
    if (isMirror() && idCardMirror <= 0) isActive_ = false;
    if (!isMirror()) {
        ShowPicture(isActive_ ? PictureName(idCard) : GreyPictureName(idCard), 1.0f);
    } else if (isActive_ && cardUIType == Structs::CardUIType::Game) {
        // The mirror card draws the carried card's picture at 0.8 under its own overlay. It has
        // three looks: playable, carrying a card that cannot be played now, and carrying nothing,
        // where the picture is empty and only the overlay shows.
        ShowPicture(PictureName(idCardMirror), kMirrorScale);
        ShowMirrorOver("Card29Over");
    } else if (idCardMirror > 0 && cardUIType == Structs::CardUIType::Game) {
        ShowPicture(GreyPictureName(idCardMirror), kMirrorScale);
        ShowMirrorOver("Card29OverBn");
    } else {
        ShowPicture("", kMirrorScale);
        ShowMirrorOver("Card29Bn");
    }
    // The wiggle ends by itself when elixir drops or a drag starts, and an elixir change is one of
    // the things that start it again. A running one is left alone so it does not restart on each
    // update.
    if (!wiggleCorutine.IsRunning()) StartWiggle();
    if (PanelGame::isValid()) PanelGame::Instance()->CheckFullElixir();
}

// Changes pictures only and leaves isActive_ as it was. It draws the same grey looks as
// ChangeElixir(), so a change to the mirror overlays belongs in both.
void CardGame::DoBlackWhite() {
    if (isEmpty()) return;
    if (!isMirror()) {
        ShowPicture(GreyPictureName(idCard), 1.0f);
    } else if (idCardMirror > 0) {
        ShowPicture(GreyPictureName(idCardMirror), kMirrorScale);
        ShowMirrorOver("Card29OverBn");
    } else {
        ShowPicture("", kMirrorScale);
        ShowMirrorOver("Card29Bn");
    }
}

// A press only explains why a card cannot be played, and a release only ends a drag; a plain tap
// is handled by OnClick().
void CardGame::OnPress(bool pressed) {
    if (!InputAllowed() || isEmpty()) return;
    if (pressed) {
        if (isActive_) return;
        std::string key;
        // The first reason that fits wins, so a locked card reports the lock even when elixir is
        // short too. If none fits, the key stays empty and no notice appears.
        if (isLocked_) {
            key = "CardLocked";
        } else if (isMirror() && idCardMirror <= 0) {
            key = "NoMirrorCard";
        } else if (UICardGameManager::LocalElixir() < static_cast<float>(Cost())) {
            key = "NoElixir";
        }
        if (!key.empty() && uicardGameManager && uicardGameManager->panelInfoText) {
            uicardGameManager->panelInfoText->ShowText(CorvathUtils::GetTextFromSmartLoc(key),
                                                       kNoticePosition);
        }
        return;
    }
    // A tap also ends in a release; isDragging keeps it from being taken for a drop.
    if (!isActive_ || !isDragging) return;
    FloorCardsContainer* zone = uicardGameManager ? uicardGameManager->floorCardsContainer.get() : nullptr;
    if (zone && zone->CanUseCard()) {
        // The mirror card does not announce itself here, so its own id is not sent out as the card
        // just played.
        if (!isMirror()) EventsManager::CastUseCardInGame(idCard);
        // A mirror carrying a character holds that character's stats in cardStat and so takes the
        // summon branch.
        if (cardStat.cardType == Structs::CardType::Character) {
            zone->DoSummon();
        } else {
            zone->DoSpell();
        }
        zone->Deactive();
    } else if (Height() >= kMorphStart) {
        // Left over the pitch line: it stays lifted, and a press on the pitch can still place it.
        CancelCard(kOffsetSelected);
        // Comes after CancelCard(), which clears the zone's target, and arms the zone again, since
        // OnDrag() may have switched it off on the way back.
        if (zone) zone->Setup(cardStat, PlayLevel());
    } else {
        // Deselect() ends in UpdateSelect(), which kills the move tween just started and sets the
        // resting place at once. The scale and fade of the two containers still take their 0.2 s.
        CancelCard(engine::Vector3());
        Deselect();
        if (zone) zone->Deactive();
    }
    isDragging = false;
    engine::AudioSystem::Post("UI_Card_Drop", gameObject());
}

// Taps toggle. Selecting arms the zone with this card, so that a following press on the pitch can
// place it; a second tap disarms it.
void CardGame::OnClick() {
    if (!InputAllowed() || !isActive_) return;
    FloorCardsContainer* zone = uicardGameManager ? uicardGameManager->floorCardsContainer.get() : nullptr;
    if (!isSelected()) {
        DoSelect();
        if (zone) {
            zone->Setup(cardStat, PlayLevel());
            zone->CheckOverCap();
        }
    } else {
        Deselect();
        if (zone) zone->Deactive();
    }
}

void CardGame::OnDrag(engine::Vector2 /*delta*/) {
    if (!InputAllowed() || !isActive_) return;
    // The first drag event only starts the drag: it lifts the card one depth step, selects it and
    // returns. The card follows the finger from the second event on.
    if (!isDragging) {
        if (widgetCard) widgetCard->depth(kWidgetDepth + 1);
        engine::AudioSystem::Post("UI_Card_Drag", gameObject());
        if (!isSelected()) DoSelect();
        isDragging = true;
        return;
    }
    engine::Vector3 touch;
    if (engine::UISystem* ui = engine::UISystem::Get()) {
        if (auto* root = gameObject()->GetComponentInParent<engine::UIRoot>()) {
            touch = engine::Vector3(root->ScreenToUI(ui->lastPointerPosition()));
        }
    }
    // Must run before Height() is read below, since the height decides how far the card has turned
    // into its marker.
    UpdatePosition(touch);
    FloorCardsContainer* zone = uicardGameManager ? uicardGameManager->floorCardsContainer.get() : nullptr;
    const float y = Height();
    // b is the share of the card picture that is left: 1 up to y = 100, 0.5 at 160 ((120 - 60) /
    // 120) and 0 at 220. Higher up it goes negative, at 250 to -0.25, which means "over the
    // pitch"; exactly 220 does not count yet.
    float b = y < kMorphStart ? 1.0f : (kMorphRange - (y - kMorphStart)) / kMorphRange;
    if (b < 0.0f) {
        if (zone) {
            // The zone is set up only when it is off or holds another card; later drag events just
            // look for the cap again.
            if (!zone->isActive || zone->cardStat.idCard != cardStat.idCard)
                zone->Setup(cardStat, PlayLevel());
            zone->CheckOverCap();
        }
        b = 0.0f;
    } else if (zone && zone->isActive) {
        // Back from over the pitch, the card no longer drops, however fast the finger came back.
        zone->isActive = false;
    }
    Morph(b);
}

// Card and marker swap places as b falls: at b = 0.25 the card has scale and alpha 0.25 and the
// marker 0.75. CancelCard() tweens both back to the state of b = 1.
void CardGame::Morph(float b) {
    if (containerCard) {
        containerCard->gameObject()->SetLocalScale(engine::Vector3(b, b, b));
        containerCard->alpha(b);
    }
    if (containerDrag) {
        const float m = 1.0f - b;
        containerDrag->gameObject()->SetLocalScale(engine::Vector3(m, m, m));
        containerDrag->alpha(m);
    }
}

void CardGame::DoSelect() {
    isSelected(true);
    UpdateSelect();
    if (uicardGameManager) {
        CardGame* other = uicardGameManager->cardSelected.get();
        // The old card is deselected before cardSelected is replaced, so listeners hear its
        // deselection first and this card's selection last.
        if (other && other != this) other->Deselect();
        uicardGameManager->cardSelected = this;
    }
    // Listeners receive a pointer to this card's own cardStat, so what they read through it
    // changes when the slot is set up again.
    EventsManager::CastSelectCardGame(&cardStat, true);
}

void CardGame::Deselect() {
    isDragging = false;
    isSelected(false);
    UpdateSelect();
    EventsManager::CastSelectCardGame(&cardStat, false);
    // Clears the shared selection only if it is still this card, so a late Deselect() cannot drop
    // another card's selection.
    if (uicardGameManager && uicardGameManager->cardSelected == this)
        uicardGameManager->cardSelected = nullptr;
    // A drag ends the wiggle loop, so it is started again here if the bar is still nearly full.
    if (UICardGameManager::LocalElixir() > 9.0f && !wiggleCorutine.IsRunning()) StartWiggle();
}

// The lift is computed anew from posInit, so repeated calls do not add up: a rest at y = 0 gives
// 40 when selected and 0 when not. Running tweens are killed first, or they would pull the card
// away from the place set here.
void CardGame::UpdateSelect() {
    posInitOffset = posInit;
    if (isSelected()) posInitOffset = posInitOffset + kOffsetSelected;
    engine::DOKill(gameObject());
    gameObject()->SetLocalPosition(posInitOffset);
}

// Moves the card and undoes the drag but leaves the selection alone; callers that also want that
// cleared call Deselect(). A standard exception is logged and goes no further, and the steps after
// it are skipped.
void CardGame::CancelCard(engine::Vector3 offset) {
    try {
        engine::DOKill(gameObject());
        engine::DOLocalMove(gameObject(), posInit + offset, kCancelTime);
        if (containerCard) {
            engine::DOKill(containerCard->gameObject());
            engine::DOScale(containerCard->gameObject(), 1.0f, kCancelTime);
            engine::DOFade(containerCard.get(), 1.0f, kCancelTime);
        }
        if (containerDrag) {
            engine::DOKill(containerDrag->gameObject());
            engine::DOScale(containerDrag->gameObject(), 0.0f, kCancelTime);
            engine::DOFade(containerDrag.get(), 0.0f, kCancelTime);
        }
        if (widgetCard) widgetCard->depth(kWidgetDepth);
        isDragging = false;
        // The circle may still sit on a cap, outside the marker, and would not fade out with it.
        ResetCircle();
        FloorCardsContainer* zone =
            uicardGameManager ? uicardGameManager->floorCardsContainer.get() : nullptr;
        if (zone) zone->SetTarget(nullptr);
    } catch (const std::exception& e) {
        CorvathUtils::LogError(std::string("CardGame.CancelCard: ") + e.what());
    }
}

// Puts the circle back inside the marker, centred and at scale 1, so that it scales with the
// marker again.
void CardGame::ResetCircle() {
    UISpriteMOD* circle = circleEffect.get();
    if (!circle || !containerDrag) return;
    circle->gameObject()->SetParent(containerDrag->gameObject(), false);
    circle->gameObject()->SetLocalPosition(engine::Vector3());
    circle->gameObject()->SetLocalScale(engine::Vector3::one());
}

void CardGame::UpdatePosition(engine::Vector3 p) {
    engine::GameObject* self = gameObject();
    engine::GameObject* parent = self->parent();
    engine::GameObject* grandparent = parent ? parent->parent() : nullptr;
    const float parentY = parent ? parent->localPosition().y : 0.0f;
    const float grandparentY = grandparent ? grandparent->localPosition().y : 0.0f;
    // The card's height is taken relative to the grandparent: a touch at y = -300 with the
    // grandparent at -500 gives 200.
    const engine::Vector3 target(p.x, p.y - grandparentY, 0.0f);
    if (self->localPosition() == target) return;
    FloorCardsContainer* zone = uicardGameManager ? uicardGameManager->floorCardsContainer.get() : nullptr;
    UISpriteMOD* circle = circleEffect.get();
    if (cardStat.cardType == Structs::CardType::Character && circle) {
        // OnDrag() moves the card before it calls CheckOverCap(), so this is the target known from
        // before the current drag event.
        CapController* cap = zone ? zone->capAffected.get() : nullptr;
        engine::Camera* camera = engine::Camera::main();
        auto* root = self->GetComponentInParent<engine::UIRoot>();
        if (cap && camera && root && parent) {
            circle->gameObject()->SetParent(parent, false);
            const engine::Vector3 screen = camera->WorldToScreenPoint(cap->gameObject()->position());
            // World position to screen, then to UI units, then into the parent's space by taking
            // off both offsets: a UI height of 100 with the grandparent at -500 and the parent at
            // 20 gives 580.
            const engine::Vector3 ui = CorvathUtils::GetScreenPosition(screen, root->pixelSizeAdjustment());
            circle->gameObject()->SetLocalPosition(
                engine::Vector3(ui.x, ui.y - grandparentY - parentY, 0.0f));
            circle->gameObject()->SetLocalScale(areaRadius);
        } else {
            ResetCircle();
        }
    }
    self->SetLocalPosition(target);
}

// Runs for each card played and once from Setup(). Only a character replaces what the mirror
// carries; a spell, an unknown id or 0 leaves it as it was.
void CardGame::OnUseCard(int32_t idCardM) {
    if (isMirror()) {
        const GameInfoManager* data = GameInfoManager::Instance();
        const GameInfoManager::CardStats* played = data && idCardM > 0 ? data->GetCardByID(idCardM) : nullptr;
        if (played && played->cardType == Structs::CardType::Character) {
            idCardMirror = idCardM;
            SetStats(RecordOf(idCardM));
            // Built from the played card's own cost, so repeated calls do not pile up: a card of 4
            // with an amount2 of 1 costs 5. Cost() adds the slot's raise on top.
            cardStat.costElixir = played->costElixir + static_cast<int32_t>(cardSpellStat.amount2);
            levelCardMirror = MirrorLevelOf(idCardM);
            SetDragIcon();
        }
        if (containerCost) containerCost->SetActive(idCardMirror > 0);
        if (labCost) labCost->text(std::to_string(Cost()));
        // The cost has changed, so playability and picture must be worked out again.
        ChangeElixir();
    }
    ResetCircle();
}

void CardGame::SetDragIcon() {
    // Reset first, so a character without a summon area does not keep the last card's radius.
    areaRadius = engine::Vector3(1.0f, 1.0f, 1.0f);
    const GameInfoManager* data = GameInfoManager::Instance();
    if (cardStat.cardType == Structs::CardType::Character) {
        if (data) {
            const GameInfoManager::CharacterProgression step =
                data->GetCharacterProgression(cardStat.idType, PlayLevel());
            if (step.triggerAbility == Structs::AbilityTrigger::OnSummon &&
                (step.targetAbility == Structs::AbilityTarget::Area ||
                 step.targetAbility == Structs::AbilityTarget::MyselfArea)) {
                // Only an ability that fires on summon and hits an area widens the circle: an
                // areaRadius of 2.0 gives a scale of 1.8. UpdatePosition() applies it when the
                // circle sits on a cap; in the marker it stays at 1.
                const float r = 0.9f * step.areaRadius;
                areaRadius = engine::Vector3(r, r, r);
            }
        }
        if (circleEffect) circleEffect->gameObject()->SetLocalScale(engine::Vector3::one());
        if (labCard)
            labCard->text(
                CorvathUtils::GetTextFromSmartLoc(TwoDigitKey("Character", cardStat.idType, "Name")));
    } else {
        const float r = cardSpellStat.radiusEffect;
        if (circleEffect) circleEffect->gameObject()->SetLocalScale(engine::Vector3(r, r, r));
        if (isMirror()) {
            UpdateLabInfoCardMirror();
        } else if (labCard) {
            labCard->text(CorvathUtils::GetTextFromSmartLoc(TwoDigitKey("Spell", cardStat.idType, "Name")));
        }
    }
    if (labLevel) {
        labLevel->text(CorvathUtils::GetTextFromSmartLoc("InventaryLevelLabel") + " " +
                       std::to_string(PlayLevel()));
    }
}

// Names the carried character, or the mirror's own spell when nothing is carried or the id has no
// stats.
void CardGame::UpdateLabInfoCardMirror() {
    const GameInfoManager* data = GameInfoManager::Instance();
    const GameInfoManager::CardStats* mirrored =
        data && idCardMirror > 0 ? data->GetCardByID(idCardMirror) : nullptr;
    if (labCard) {
        labCard->text(
            mirrored ? CorvathUtils::GetTextFromSmartLoc(TwoDigitKey("Character", mirrored->idType, "Name"))
                     : CorvathUtils::GetTextFromSmartLoc(TwoDigitKey("Spell", cardStat.idType, "Name")));
    }
    if (labLevel) {
        labLevel->text(CorvathUtils::GetTextFromSmartLoc("InventaryLevelLabel") + " " +
                       std::to_string(PlayLevel()));
    }
}

// Placed on the preview in world space and then tweened to posInit in local space, because the two
// may have different parents. Without a preview the card grows in on its way from where it stands.
void CardGame::DoNextCard() {
    isDragging = false;
    engine::GameObject* self = gameObject();
    engine::DOKill(self);
    if (uicardGameManager && uicardGameManager->nextCard) {
        self->SetPosition(uicardGameManager->nextCard->gameObject()->position());
    }
    self->SetLocalScale(engine::Vector3());
    engine::DOScale(self, 1.0f, kArrivalTime);
    engine::DOLocalMove(self, posInit, kArrivalTime);
}

// Only stores the lock and shows the cover; isActive_ picks it up at the next ChangeElixir().
void CardGame::BlockCard(bool blocked) {
    isLocked_ = blocked;
    if (cardDisabled) SetShown(cardDisabled->gameObject(), blocked);
}

void CardGame::EndTurn() {
    CancelCard(engine::Vector3());
    FloorCardsContainer* zone = uicardGameManager ? uicardGameManager->floorCardsContainer.get() : nullptr;
    if (zone) zone->Deactive();
}

// Raising the id first takes ownership from any earlier run, even when nothing new is started
// below.
void CardGame::StartWiggle() {
    const uint64_t id = ++wiggleId_;
    engine::Ref<CardGame> self(this);
    GameManager* gm = GameManager::Instance();
    // The game manager is preferred, so the routine does not depend on the card staying active.
    // That is why OnDisable() has to stop it by hand.
    engine::Component* runner = gm && gm->isActiveAndEnabled() ? static_cast<engine::Component*>(gm) : this;
    if (!runner->isActiveAndEnabled()) return;
    wiggleCorutine = runner->StartRoutine(Wiggle(self, id));
}

// Does not stop the routine; it drops the handle, and the run ends itself at its next ownership
// check.
void CardGame::StopWiggle() {
    wiggleCorutine = engine::RoutineHandle();
    ++wiggleId_;
}

engine::Routine CardGame::Wiggle(engine::Ref<CardGame> self, uint64_t id) {
    // Runs on the game manager: every step checks that the card still exists and still owns this run.
    auto owns = [&self, id] { return self && self->wiggleId_ == id; };
    if (!owns()) co_return;
    engine::GameObject* object = self->gameObject();
    object->SetLocalRotation(0.0f);
    const engine::Vector3 home = object->position();
    // A card that is still growing in after DoNextCard() does not wiggle. Clearing the handle lets
    // a later elixir change try again.
    if (object->localScale() != engine::Vector3::one()) {
        self->wiggleCorutine = engine::RoutineHandle();
        co_return;
    }
    // Staggers the hand from left to right: a resting x of -257 starts at once, -57 after 0.2 s
    // and 143 after 0.4 s.
    co_await engine::WaitForSeconds((self->posInit.x + 257.0f) / 1000.0f);
    float t = 0.0f;
    while (owns() && UICardGameManager::LocalElixir() > 9.0f && !self->isDragging && LocalTurn()) {
        object = self->gameObject();
        if (t <= 0.0f) {
            // Each hop starts from the same spot, so what a cut-off punch left over cannot add up.
            object->SetPosition(home);
            engine::DOPunchPosition(object, engine::Vector3(0.0f, 50.0f, 0.0f), 0.25f, 10, 1.0f);
            t = 2.0f;
        }
        // One rock takes 0.28 s; the middle swing covers twice the angle and so gets twice the
        // time.
        for (const auto& [angle, time] :
             {std::pair{2.0f, 0.07f}, std::pair{-2.0f, 0.14f}, std::pair{0.0f, 0.07f}}) {
            engine::DOLocalRotate(self->gameObject(), angle, time);
            co_await engine::WaitForSeconds(time);
            // The card may have been destroyed or given a new run during the wait, so ownership is
            // tested before self is used again.
            if (!owns()) co_return;
        }
        // Falls once per rock, by five times the frame time: at 0.02 s a frame that is 0.1, so the
        // next hop comes after about 20 rocks.
        t -= 5.0f * engine::Time::deltaTime();
    }
    // Only the current owner clears the handle; an older run would otherwise wipe the one of its
    // successor.
    if (owns()) self->wiggleCorutine = engine::RoutineHandle();
}

bool CardGame::PlaySpellAt(engine::Vector2 worldPoint) {
    // A mirror carrying a character counts as a character card and is refused here; PlayOnCap()
    // takes it.
    if (!InputAllowed() || !isActive_ || cardStat.cardType != Structs::CardType::Spell) return false;
    FloorCardsContainer* zone = uicardGameManager ? uicardGameManager->floorCardsContainer.get() : nullptr;
    if (!zone) return false;
    DoSelect();
    zone->Setup(cardStat, PlayLevel());
    zone->CheckSpellAt(worldPoint);
    // The zone can judge the point only once it is armed, so selection and setup come first and
    // are undone again on a miss.
    if (!zone->CanUseCard()) {
        Deselect();
        zone->Deactive();
        return false;
    }
    EventsManager::CastUseCardInGame(idCard);
    zone->DoSpell();
    zone->Deactive();
    isDragging = false;
    engine::AudioSystem::Post("UI_Card_Drop", gameObject());
    return true;
}

bool CardGame::PlayOnCap(CapController* cap) {
    if (!cap || !InputAllowed() || !isActive_ || cardStat.cardType != Structs::CardType::Character)
        return false;
    FloorCardsContainer* zone = uicardGameManager ? uicardGameManager->floorCardsContainer.get() : nullptr;
    if (!zone) return false;
    DoSelect();
    zone->Setup(cardStat, PlayLevel());
    // The target is given directly, where a drag would find it through CheckOverCap(). It follows
    // Setup(), so it is set on a zone that already holds this card.
    zone->SetTarget(cap);
    if (!zone->CanUseCard()) {
        Deselect();
        zone->Deactive();
        return false;
    }
    // As on a finger's release, the mirror card does not send out its own id.
    if (!isMirror()) EventsManager::CastUseCardInGame(idCard);
    zone->DoSummon();
    zone->Deactive();
    isDragging = false;
    engine::AudioSystem::Post("UI_Card_Drop", gameObject());
    return true;
}
