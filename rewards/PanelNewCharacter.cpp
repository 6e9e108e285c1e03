/*
 * Builds and plays two celebration panels over the chest show, one for a character and one for a
 * spell. Each class keeps a single panel in a file-level Ref: Instance registers the template if
 * needed and makes the panel on first use, and Open and Close switch its pieces. The spell panel
 * just turns its text and confetti on and off. The character panel runs routines: Entrance places
 * the model, then starts Centring and Glow side by side, and Glow ends by showing a label.
 * isLegendary has to be set before Open, which reads it at once.
 */
#include "rewards/PanelNewCharacter.h"

#include "cards/CharacterAnimator.h"
#include "core/AssetBundleDirector.h"
#include "core/GameInfoManager.h"
#include "engine/ProcessReset.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/tween/TransformTweens.h"
#include "menu/MenuDirector.h"
#include "ui/MenuWidgets.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

engine::Ref<PanelNewCharacter> characterInstance;
engine::Ref<PanelNewSpell> spellInstance;
// Clears both references on a process reset, so that Instance builds new panels afterwards. The
// constant exists to run the registration while the file's statics are initialised.
const bool kReset = engine::OnProcessReset([] {
    characterInstance = nullptr;
    spellInstance = nullptr;
});

engine::GameObject* ChestParent() {
    MenuDirector* menu = MenuDirector::Instance();
    if (menu && menu->cameraChest) return menu->cameraChest.get();
    return MenuDirector::PopupParent();
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.get()) go->SetActive(active);
}

}  // namespace

PanelNewCharacter* PanelNewCharacter::Instance() {
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &BuildTemplate);
    return CreateOnFirstUse(characterInstance, kTemplatePath, ChestParent());
}

// Tells whether the panel exists without making it. Asking through Instance would create it.
bool PanelNewCharacter::isValid() {
    return static_cast<bool>(characterInstance);
}

void PanelNewCharacter::Open(const CardPlayer& card) {
    Show(0.0f);
    cardPlayer = card;
    SetActive(legendaryVFX, isLegendary);
    SetActive(NewCharacterConfetti, true);
    StartRoutine(Entrance());
}

// Reads cardPlayer after the first wait, so Open has to store the card before starting this. The
// model goes in after 0.5 s, or after 2 s for a legendary card. Without a card row, an anchor or a
// loadable model the rest still plays, just with no character on the base.
engine::Routine PanelNewCharacter::Entrance() {
    co_await engine::WaitForSeconds(0.5f);
    if (isLegendary) co_await engine::WaitForSeconds(1.5f);
    if (engine::GameObject* base = ModelBase.get()) base->SetLocalScale(engine::Vector3::zero());
    engine::GameObject* anchor = characterPos.get();
    const GameInfoManager* data = GameInfoManager::Instance();
    const GameInfoManager::CardStats* row = data ? data->GetCardByID(cardPlayer.idCard) : nullptr;
    if (anchor && row) {
        if (auto path = AssetBundleDirector::LoadCharacter(row->idType)) {
            if (engine::GameObject* model = engine::Resources::Instantiate(*path, anchor)) {
                // Kept so that Centring can move the model and Close can destroy it. The model
                // starts at height 5 and falls to 0.5 in 0.4 s; Centring takes over at that moment
                // and brings it down to 0.
                character = model;
                model->SetLocalPosition({0.0f, 5.0f, 0.0f});
                engine::DOLocalMoveY(model, 0.5f, 0.4f);
                model->SetLocalScale(engine::Vector3::one() * 0.5f);
                engine::DOScale(model, 1.0f, 0.8f);
                model->SetLocalRotation(180.0f);
                if (auto* animator = model->GetComponentInChildren<CharacterAnimator>())
                    animator->DoComeinUI();
            }
        }
    }
    StartRoutine(Centring());
    StartRoutine(Glow());
}

engine::Routine PanelNewCharacter::Centring() {
    co_await engine::WaitForSeconds(0.4f);
    if (engine::GameObject* model = character.get()) engine::DOLocalMoveY(model, 0.0f, 0.4f);
    // The punch starts 0.7 s into the routine, 0.1 s before the move to height 0 ends, so the
    // model and the base shake as it lands.
    co_await engine::WaitForSeconds(0.3f);
    if (engine::GameObject* model = character.get())
        engine::DOPunchPosition(model, {0.0f, -1.0f, 0.0f}, 0.4f, 1, 0.0f);
    if (engine::GameObject* base = ModelBase.get())
        engine::DOPunchScale(base, engine::Vector3::one() * 0.1f, 0.45f, 1, 0.0f);
}

// The base grows from the zero scale that Entrance gave it, so Glow must not run before Entrance
// has set that scale.
engine::Routine PanelNewCharacter::Glow() {
    co_await engine::WaitForSeconds(0.5f);
    if (engine::GameObject* base = ModelBase.get()) engine::DOScale(base, 1.0f, 0.2f);
    if (engine::GameObject* light = roundLight.get()) {
        light->SetLocalScale(engine::Vector3::one() * 2.5f);
        engine::DOScale(light, 1.3f, 0.8f);
    }
    co_await engine::WaitForSeconds(0.8f);
    if (engine::GameObject* light = roundLight.get()) engine::DOScale(light, 2.5f, 0.3f);
    // The white flash of the character fades over glowFadeTime.
    for (float t = 0.0f; t < glowFadeTime;) {
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
    }
    // Exactly one of the two labels shows. With glowFadeTime at 0.5 it comes 0.5 + 0.8 + 0.5 = 1.8
    // s after Glow starts, to which Entrance adds its own 0.5 s or 2 s.
    SetActive(newSigning, !isLegendary);
    SetActive(legendaryLabel, isLegendary);
}

void PanelNewCharacter::Close() {
    if (engine::GameObject* model = character.get()) engine::GameObject::Destroy(model);
    // The Ref is emptied at once, so a later step that looks for the model finds none.
    character = nullptr;
    if (engine::GameObject* base = ModelBase.get()) engine::DOScale(base, 0.0f, 0.3f);
    SetActive(newSigning, false);
    SetActive(legendaryLabel, false);
    SetActive(NewCharacterConfetti, false);
    SetActive(legendaryVFX, false);
    Hide();
}

PanelNewSpell* PanelNewSpell::Instance() {
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &BuildTemplate);
    return CreateOnFirstUse(spellInstance, kTemplatePath, ChestParent());
}

bool PanelNewSpell::isValid() {
    return static_cast<bool>(spellInstance);
}

void PanelNewSpell::Open() {
    SetActive(newSpellText, true);
    SetActive(newSpellConfettiVFX, true);
    Show(0.0f);
}

void PanelNewSpell::Close() {
    SetActive(newSpellConfettiVFX, false);
    SetActive(newSpellText, false);
    Hide();
}

// ---- templates: over the chest show, a base and a light under the character, the labels above it ----

namespace {

using W = MenuWidgets;

void Panel(engine::GameObject& root, PanelTransitions* popup, int depth) {
    popup->panel = root.AddComponent<engine::UIPanel>();
    popup->panel->depth(depth);
    popup->type = PanelTransitions::TypeTransitions::Fade;
    popup->FadeTime = 0.2f;
}

}  // namespace

void PanelNewCharacter::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<PanelNewCharacter>();
    Panel(root, popup, 40);
    popup->roundLight =
        W::Sprite(&root, "RoundLight", "Particle", {0.0f, 40.0f, 0.0f}, 220, 220, 1, false, W::kCommonAtlas)
            ->gameObject();
    popup->ModelBase =
        W::Sprite(&root, "ModelBase", "ModelCircle", {0.0f, -60.0f, 0.0f}, 220, 70, 2, false, "Collection")
            ->gameObject();
    engine::GameObject* anchor = engine::GameObject::Create("CharacterPos", &root);
    anchor->SetLocalPosition({0.0f, 0.0f, 0.0f});
    popup->characterPos = anchor;
    popup->NewCharacterConfetti =
        W::Sprite(&root, "Confetti", "Particle", {0.0f, 200.0f, 0.0f}, 500, 300, 3, false, W::kCommonAtlas)
            ->gameObject();
    popup->legendaryVFX =
        W::Sprite(&root, "LegendaryVFX", "Particle", {0.0f, 40.0f, 0.0f}, 420, 420, 0, false, W::kCommonAtlas)
            ->gameObject();
    UILabelMOD* signing = W::Label(&root, "NewSigning", {0.0f, 260.0f, 0.0f}, 560, 70, 52, 4,
                                   "NewCharacterLabel", TextTypes::TEXT_TYPES::Header1);
    popup->newSigning = signing->gameObject();
    // The legendary label has the same place and size as the label above, so the two must never be
    // on together. Glow picks one and Close turns both off.
    UILabelMOD* legendary = W::Label(&root, "LegendaryLabel", {0.0f, 260.0f, 0.0f}, 560, 70, 52, 4,
                                     "NewLegendaryLabel", TextTypes::TEXT_TYPES::Header1);
    popup->legendaryLabel = legendary->gameObject();
    // The pieces start switched off, and Open and Glow turn them on. The base and the light stay
    // on and are hidden or shown by their scale and by the root.
    for (auto* go : {popup->NewCharacterConfetti.get(), popup->legendaryVFX.get(), popup->newSigning.get(),
                     popup->legendaryLabel.get()})
        go->SetActive(false);
    root.SetActive(false);
}

void PanelNewSpell::BuildTemplate(engine::GameObject& root) {
    auto* popup = root.AddComponent<PanelNewSpell>();
    Panel(root, popup, 40);
    popup->newSpellText = W::Label(&root, "NewSpellText", {0.0f, 260.0f, 0.0f}, 560, 70, 52, 4,
                                   "NewSpellLabel", TextTypes::TEXT_TYPES::Header1)
                              ->gameObject();
    popup->newSpellConfettiVFX =
        W::Sprite(&root, "Confetti", "Particle", {0.0f, 200.0f, 0.0f}, 500, 300, 3, false, W::kCommonAtlas)
            ->gameObject();
    popup->newSpellText->SetActive(false);
    popup->newSpellConfettiVFX->SetActive(false);
    root.SetActive(false);
}
