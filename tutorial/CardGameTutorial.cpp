/*
 * Moves a card with the finger, fades its face into a drag picture over the pitch and settles the
 * outcome on release. Setup puts the card at rest; OnDrag then follows the pointer and keeps the
 * cap under it in capSelected, which OnPress reads to choose between a summon and a tween back to
 * posInit. isDragging links the two, so a release without a drag does nothing. Each touch is
 * converted twice: to UI units for placing the card and to world space for finding the cap.
 */
#include "tutorial/CardGameTutorial.h"

#include <algorithm>
#include <cstdio>

#include "cards/CardBase.h"
#include "core/CardsManager.h"
#include "core/CorvathUtils.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"
#include "pitch/CapController.h"
#include "pitch/CapParticles.h"
#include "tutorial/TutorialGameDirector.h"
#include "ui/UILabelMOD.h"

namespace {

void Look(engine::UIWidget* widget, float scaleAlpha) {
    if (!widget) return;
    widget->gameObject()->SetLocalScale(engine::Vector3(scaleAlpha, scaleAlpha, scaleAlpha));
    widget->alpha(scaleAlpha);
}

// Without a game manager or profile the record is built from the id alone, so the card can still
// be shown.
CardPlayer RecordOf(int32_t idCard) {
    GameManager* gm = GameManager::Instance();
    PlayerManager* profile = gm ? gm->playerManager.get() : nullptr;
    if (profile) return profile->cardsManager.GetCardPlayer(idCard);
    return CardPlayer(idCard, 0);
}

}  // namespace

void CardGameTutorial::Setup(int32_t id, Structs::CardUIType type) {
    idCard = id;
    const CardPlayer record = RecordOf(id);
    if (cardBase) cardBase->Setup(record, type);
    engine::GameObject* o = gameObject();
    // OnPress disables the collider and scales the card to zero after a summon; both must be
    // undone here before the card can be dragged again.
    if (auto* collider = GetComponent<engine::UIBoxCollider>()) collider->SetEnabled(true);
    o->SetLocalPosition(posInit);
    o->SetLocalScale(engine::Vector3::one());
    if (containerCard) containerCard->gameObject()->SetLocalScale(engine::Vector3::one());
    if (containerDrag) containerDrag->gameObject()->SetLocalScale(engine::Vector3::one());
    if (containerDrag) containerDrag->alpha(0.0f);
    if (containerCard) containerCard->alpha(1.0f);
    // Ids are padded to two digits, so id 7 looks up Character07Name.
    char key[32];
    std::snprintf(key, sizeof key, "Character%02dName", static_cast<int>(id));
    if (labCard) labCard->text(CorvathUtils::GetTextFromSmartLoc(key));
    if (labLevel) {
        labLevel->text(CorvathUtils::GetTextFromSmartLoc("InventaryLevelLabel") + " " +
                       std::to_string(record.level));
    }
    isDragging = false;
    capSelected = nullptr;
}

engine::Vector2 CardGameTutorial::Touch() const {
    // A negative x means no override, so 0 is still a usable position.
    if (touchOverride.x >= 0.0f) return touchOverride;
    engine::UISystem* ui = engine::UISystem::Get();
    return ui ? ui->lastPointerPosition() : engine::Vector2();
}

void CardGameTutorial::Shrink(float y) {
    // c falls from 1 at kPitchY to 0 at kShrinkRange above it: y 100 gives 1, y 160 gives 0.5, y
    // 220 and beyond 0. The drag picture takes the rest, so the two scales add up to 1.
    const float c = std::max(0.0f, (kShrinkRange - (y - kPitchY)) / kShrinkRange);
    Look(containerCard.get(), std::min(c, 1.0f));
    Look(containerDrag.get(), 1.0f - std::min(c, 1.0f));
}

void CardGameTutorial::OnDrag(engine::Vector2 /*delta*/) {
    // The first drag event only starts the drag and posts the sound; the card moves from the
    // second one on.
    if (!isDragging) {
        isDragging = true;
        engine::AudioSystem::Post("UI_Card_Drag", gameObject());
        return;
    }
    TutorialGameDirector* director = TutorialGameDirector::Current();
    engine::Engine* e = engine::Engine::Current();
    const float a = director && director->rootTutorial ? director->rootTutorial->pixelSizeAdjustment() : 1.0f;
    const float w = e ? static_cast<float>(e->screenWidth()) : 0.0f;
    const float h = e ? static_cast<float>(e->screenHeight()) : 0.0f;
    const engine::Vector2 touch = Touch();
    // Moves the origin from the screen corner to the centre: with a at 1 and w at 1000, touch.x
    // 750 becomes 250.
    engine::Vector3 p(touch.x * a - w * a / 2.0f, touch.y * a - h * a / 2.0f, 0.0f);
    if (engine::GameObject* parent = gameObject()->parent()) p.y -= parent->localPosition().y;
    gameObject()->SetLocalPosition(p);
    if (p.y < kPitchY) return;

    engine::Camera* camera = engine::Camera::main();
    engine::Collider2D* hit = nullptr;
    if (camera) {
        // The cap is looked up from raw screen pixels, not from p, which is in the UI's units.
        const engine::Vector3 world = camera->ScreenToWorldPoint({touch.x, touch.y, 0.0f});
        hit = engine::Physics2D::OverlapPoint({world.x, world.y}, 1u << kLayerPlayerCaps);
    }
    engine::GameObject* hitObject = hit ? hit->gameObject() : nullptr;
    if (!hitObject) {
        if (capSelected && capSelected->capParticles) capSelected->capParticles->DoSelectable();
        capSelected = nullptr;
    } else if (hitObject->CompareTag(Structs::TagPlayer)) {
        // The old cap is reset before the new one is marked, so a cap that stays under the finger
        // ends up marked again.
        if (capSelected && capSelected->capParticles) capSelected->capParticles->DoSelectable();
        capSelected = hitObject->GetComponentInParent<CapController>();
        if (capSelected && capSelected->capParticles) capSelected->capParticles->DoSumonable();
    }
    Shrink(p.y);
}

void CardGameTutorial::OnPress(bool pressed) {
    if (pressed || !isDragging) return;
    if (CapController* cap = capSelected.get()) {
        const GameInfoManager* data = GameInfoManager::Instance();
        int32_t character = idCard;
        // idCard is used as an index into listCards; outside its range the id itself serves as the
        // character.
        if (data && idCard >= 0 && static_cast<size_t>(idCard) < data->listCards.size()) {
            character = data->listCards[static_cast<size_t>(idCard)].idType;
        }
        cap->SummonCharacter(character, 1);
        gameObject()->SetLocalScale(engine::Vector3::zero());
        // A hidden card takes no touches: the cap under it is flicked next.
        if (auto* collider = GetComponent<engine::UIBoxCollider>()) collider->SetEnabled(false);
        capSelected = nullptr;
        engine::AudioSystem::Post("UI_Card_Drop", gameObject());
        TutorialGameDirector* director = TutorialGameDirector::Current();
        using Phase = Structs::TutorialGamePhase;
        if (director && (director->tutorialPhase == Phase::ShowColmCard ||
                         director->tutorialPhase == Phase::ShowAbilityInfoSummonChip)) {
            director->HideInstruction();
        }
    } else {
        // Undoes Shrink: the face goes back to 1 and the drag picture to 0, in the same 0.2
        // seconds as the move.
        engine::DOLocalMove(gameObject(), posInit, 0.2f);
        if (containerCard) {
            engine::DOScale(containerCard->gameObject(), 1.0f, 0.2f);
            engine::DOFade(containerCard.get(), 1.0f, 0.2f);
        }
        if (containerDrag) {
            engine::DOScale(containerDrag->gameObject(), 0.0f, 0.2f);
            engine::DOFade(containerDrag.get(), 0.0f, 0.2f);
        }
    }
    isDragging = false;
}
