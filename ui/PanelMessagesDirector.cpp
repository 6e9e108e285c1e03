/*
 * Turns message requests into boxes on screen and connects the game core to them. Start publishes
 * the director on the game manager and installs callbacks in the core's hooks; those callbacks
 * look the director up again on each call. A request goes through CreateBox, which picks camera
 * and layer and instantiates the template, and the new box then fills and shows itself. A
 * file-level pointer records whose hooks are installed, so that the destruction of another
 * director leaves them in place.
 */
#include "ui/PanelMessagesDirector.h"

#include "core/EasyLocalizationDataBase.h"
#include "core/GameManager.h"
#include "core/GameVersionManager.h"
#include "core/PlayerManager.h"
#include "core/StartupHooks.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/Resources.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISystem.h"
#include "ui/PanelMessages.h"
#include "ui/SceneUICamera.h"

namespace {

// With no camera chosen yet, the box goes under the first UI root, so it is still seen.
engine::GameObject* AnyUIRoot() {
    // Takes the first root in list order that is active and enabled. The result is null without a
    // UI system or such a root, and CreateBox then passes null on as the parent.
    engine::UISystem* ui = engine::UISystem::Get();
    if (!ui) return nullptr;
    for (engine::UIRoot* root : ui->roots()) {
        if (root->isActiveAndEnabled()) return root->gameObject();
    }
    return nullptr;
}

// The director whose hooks are installed; the process reset empties them.
PanelMessagesDirector* hooksOwner = nullptr;

// Must undo everything InstallHooks sets: a hook added there outside core::Messages() needs its
// own line here. The owner is cleared too, so a second removal is not attempted.
void RemoveHooks() {
    GameVersionManager::showMessage = nullptr;
    PlayerManager::hooks.showMessage = nullptr;
    core::Messages() = {};
    hooksOwner = nullptr;
}

// The constant exists so that the registration runs during static initialisation. With no owner
// recorded there is nothing to remove.
const bool kReset = engine::OnProcessReset([] {
    if (hooksOwner) RemoveHooks();
});

// Looked up on each call, so the hooks hold no pointer to a director that may be gone.
PanelMessagesDirector* Director() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->panelMessagesDirector.get() : nullptr;
}

}  // namespace

// The hooks reach the director only through the game manager. Without one they are still
// installed, but find no director until the manager's field is set.
void PanelMessagesDirector::Start() {
    if (GameManager* gm = GameManager::Instance()) gm->panelMessagesDirector = this;
    InstallHooks();
}

// If director B starts after A, B owns the hooks, and A's later destruction must not empty them.
void PanelMessagesDirector::OnDestroy() {
    if (hooksOwner == this) RemoveHooks();
}

// The latest director to start takes over, overwriting the hooks of an earlier one.
void PanelMessagesDirector::InstallHooks() {
    hooksOwner = this;
    // The core's messages name their texts by key.
    GameVersionManager::showMessage = [](const GameVersionManager::Message& m) {
        if (PanelMessagesDirector* d = Director()) {
            // Keys are turned into text when the message is shown, so the box uses the language
            // table as it stands then.
            d->ShowMessage1Button(EasyLocalizationDataBase::Text(m.title),
                                  EasyLocalizationDataBase::Text(m.text),
                                  EasyLocalizationDataBase::Text(m.button), m.action);
        } else {
            // Without a director the message is only logged, by its title key, and its action does
            // not run.
            engine::Log::Warning("PanelMessagesDirector: no message boxes for \"" + m.title + "\"");
        }
    };
    PlayerManager::hooks.showMessage = [](const std::string& title, const std::string& text,
                                          const std::string& button, std::function<void()> action) {
        if (PanelMessagesDirector* d = Director()) {
            d->ShowMessage1Button(EasyLocalizationDataBase::Text(title), EasyLocalizationDataBase::Text(text),
                                  EasyLocalizationDataBase::Text(button), std::move(action));
        } else {
            engine::Log::Warning("PanelMessagesDirector: no message boxes for \"" + title + "\"");
        }
    };
    // The core's other messages come with their texts localised.
    core::MessageHooks& boxes = core::Messages();
    boxes.showMessage1Button = [](const std::string& title, const std::string& message,
                                  const std::string& button, std::function<void()> onclick) {
        PanelMessagesDirector* d = Director();
        if (d) d->ShowMessage1Button(title, message, button, std::move(onclick));
        // True means that a director took the request, not that a box appeared: CreateBox can
        // still fail, which it logs.
        return d != nullptr;
    };
    boxes.showMessage2Button = [](const std::string& title, const std::string& message,
                                  const std::string& button1, const std::string& button2,
                                  std::function<void()> onclick1, std::function<void()> onclick2) {
        PanelMessagesDirector* d = Director();
        if (d)
            d->ShowMessage2Button(title, message, button1, button2, std::move(onclick1), std::move(onclick2));
        return d != nullptr;
    };
}

// Does two jobs at once: Choose receives currentCamera_ to update, and the kind it returns selects
// the layer. Any kind other than the chest or loading one gets layer 8.
int PanelMessagesDirector::CheckCamera() {
    switch (SceneUICamera::Choose(currentCamera_)) {
        case SceneUICamera::Kind::MenuChest:
            return kLayerChest;
        case SceneUICamera::Kind::Loading:
            return kLayerLoading;
        default:
            return kLayerDefault;
    }
}

PanelMessages* PanelMessagesDirector::CreateBox() {
    // Must come before currentCamera_ is read; otherwise the box would go under the camera chosen
    // for the previous request, perhaps in another scene.
    const int layer = CheckCamera();
    engine::GameObject* camera = currentCamera_.get();
    if (!camera) {
        // The warning is logged whether or not a root turns up as a substitute.
        camera = AnyUIRoot();
        engine::Log::Warning("PanelMessagesDirector: the active scene has no UI camera for message boxes");
    }
    // Only the default path has a template built in code. Any other boxTemplate must be known to
    // the resource system already.
    if (boxTemplate == PanelMessages::kTemplatePath) PanelMessages::RegisterTemplate();
    engine::GameObject* go = engine::Resources::Instantiate(boxTemplate, camera);
    // Covers two failures with one test below: nothing was instantiated, or the object has no
    // PanelMessages component.
    PanelMessages* box = go ? go->GetComponent<PanelMessages>() : nullptr;
    if (!box) {
        engine::Log::Error("PanelMessagesDirector: the template \"" + boxTemplate +
                           "\" makes no message box");
        // An object without the component is removed, so it does not stay in the scene.
        if (go) engine::GameObject::Destroy(go);
        return nullptr;
    }
    // Recorded only on success, so after a failure the accessor still gives the previous box. That
    // earlier box is neither hidden nor destroyed here.
    panelMessages_ = box;
    go->SetLayer(layer);
    // Only the chest layer changes depth position and sorting order; for the others the template's
    // own values stay, such as panel depth 100.
    if (layer == kLayerChest) {
        go->SetLocalPosition({0.0f, 0.0f, kChestBoxZ});
        if (engine::UIPanel* p = box->panel.get()) p->sortingOrder(kChestBoxSortingOrder);
    }
    return box;
}

void PanelMessagesDirector::ShowMessage1Button(const std::string& title, const std::string& message,
                                               const std::string& button, std::function<void()> onclick) {
    ShowMessage1Button(title, message, button, Structs::SpriteButtonColor::Spr_ButtonBlue,
                       std::move(onclick));
}

void PanelMessagesDirector::ShowMessage1Button(const std::string& title, const std::string& message,
                                               const std::string& button,
                                               Structs::SpriteButtonColor buttonColor,
                                               std::function<void()> onclick) {
    // When no box can be made the request is dropped: the callback is not run, and CreateBox has
    // logged the reason.
    if (PanelMessages* box = CreateBox())
        box->ShowMessage1Button(title, message, button, buttonColor, std::move(onclick));
}

void PanelMessagesDirector::ShowMessage2Button(const std::string& title, const std::string& message,
                                               const std::string& button1, const std::string& button2,
                                               std::function<void()> onclick1,
                                               std::function<void()> onclick2) {
    ShowMessage2Button(title, message, button1, button2, Structs::SpriteButtonColor::Spr_ButtonBlue,
                       Structs::SpriteButtonColor::Spr_ButtonBlue, std::move(onclick1), std::move(onclick2));
}

void PanelMessagesDirector::ShowMessage2Button(const std::string& title, const std::string& message,
                                               const std::string& button1, const std::string& button2,
                                               Structs::SpriteButtonColor buttonColor1,
                                               Structs::SpriteButtonColor buttonColor2,
                                               std::function<void()> onclick1,
                                               std::function<void()> onclick2) {
    // Both callbacks are moved into the box, which runs at most the one belonging to the pressed
    // button per press.
    if (PanelMessages* box = CreateBox()) {
        box->ShowMessage2Button(title, message, button1, button2, buttonColor1, buttonColor2,
                                std::move(onclick1), std::move(onclick2));
    }
}
