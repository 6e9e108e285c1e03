/*
 * Lets the player edit the nickname and flag, and writes both to the profile on saving. Build lays
 * out the popup and fills its table with flag items; a click on one leads to SelectFlag and typing
 * leads to OnNick, and both end in ActiveButtonSave, which decides whether the save button is on
 * view. The choice stays in idFlagSelected and the input until OnSave copies it to PlayerManager,
 * so closing discards it. Show fills the input before it calls Setup, which reads it. Saving also
 * moves the walkthrough on and uploads a profile that is not yet online.
 */
#include "social/PanelNick.h"

#include <cstdio>
#include <string>

#include "core/AnalyticsManager.h"
#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/PersistentDataObject.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/ProcessReset.h"
#include "engine/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UIWidget.h"
#include "menu/MenuDirector.h"
#include "rewards/DailyRewardManager.h"
#include "tutorial/TutorialMenuDirector.h"
#include "ui/AndroidBack.h"
#include "ui/MenuWidgets.h"
#include "ui/UIDragScrollViewMOD.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using engine::GameObject;
using Step = PersistentDataObject::FTUE_STEP_NAME;
using W = MenuWidgets;
using F = PlayerManager::UserFields;

engine::Ref<PanelNick> instance;
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });

constexpr int kFlagColumns = 5;
constexpr int kFlagWidth = 96;
constexpr int kFlagHeight = 64;
constexpr int kListWidth = 580;
constexpr int kListHeight = 520;

PlayerManager* Profile() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

// Null until the store is initialised, so steps are neither compared nor recorded before its data
// is there.
PersistentDataObject* Store() {
    PersistentDataObject* store = PersistentDataObject::instance;
    return store && store->IsInitialized() ? store : nullptr;
}

// Records `step` (and reports it) when the current step is `after`.
void RecordAfter(Step after, Step step) {
    PersistentDataObject* store = Store();
    if (!store || store->currentStep != after) return;
    store->SetFtueStep(step);
    if (AnalyticsManager* analytics = AnalyticsManager::instance) analytics->FtueLandmark();
}

void SetActive(const engine::Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

// ---------------------------------------------------------------- the template

void PanelNick::Register() {
    // Build fills the flag table through ResetFlags, which instantiates the flag template, so that
    // template has to be registered by the time Build runs. The HasTemplate checks keep a repeated
    // call from registering twice.
    if (!engine::Resources::HasTemplate(kFlagTemplatePath))
        engine::Resources::RegisterTemplate(kFlagTemplatePath, &BuildFlag);
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &Build);
}

void PanelNick::BuildFlag(GameObject& root) {
    auto* item = root.AddComponent<FlagItem>();
    auto* widget = root.AddComponent<engine::UIWidget>();
    // The cell is 12 larger than the picture each way, 108 x 76, which leaves a frame of 6 units
    // where the selection mark shows around the flag.
    widget->SetDimensions(kFlagWidth + 12, kFlagHeight + 12);
    widget->depth(2);
    root.AddComponent<engine::UIBoxCollider>();
    root.AddComponent<UIDragScrollViewMOD>();
    item->selected = W::Sprite(&root, "Selected", "Spr_CardSelected", {0, 0, 0}, kFlagWidth + 12,
                               kFlagHeight + 12, 3, true, "Cards")
                         ->gameObject();
    item->selected->SetActive(false);
    item->flag =
        W::Sprite(&root, "Flag", "flag (0)", {0, 0, 0}, kFlagWidth, kFlagHeight, 4, false, "PlayerCard")
            ->gameObject();
    // The flag's number, so a flag without its own picture can still be told apart.
    W::Label(&root, "Id", {0.0f, 0.0f, 0.0f}, kFlagWidth, kFlagHeight, 22, 5);
    engine::Ref<FlagItem> ref(item);
    engine::UIEventListener::Get(&root)->onClick = [ref](GameObject*) {
        if (ref) ref->OnClick();
    };
}

void PanelNick::Build(GameObject& root) {
    auto* screen = root.AddComponent<PanelNick>();
    screen->panel = root.AddComponent<engine::UIPanel>();
    screen->panel->depth(kDepth);
    screen->type = TypeTransitions::Fade;
    screen->FadeTime = 0.2f;
    W::Blocker(&root, 0.75f, 0);
    W::Sprite(&root, "Background", "Spr_MessageBack", {0, 0, 0}, 660, 960, 1, true, W::kPanelsAtlas);
    W::Label(&root, "Title", {0.0f, 410.0f, 0.0f}, 600, 70, 44, 2, "NickTitle",
             TextTypes::TEXT_TYPES::TopBar);

    // The name input.
    UISpriteMOD* field = W::Sprite(&root, "InputNick", "CounterBack", {0.0f, 300.0f, 0.0f}, 560, 90, 2, true);
    field->gameObject()->AddComponent<engine::UIBoxCollider>();
    UILabelMOD* text = W::Label(field->gameObject(), "Label", {0, 0, 0}, 520, 70, 40, 3);
    auto* input = field->gameObject()->AddComponent<engine::UIInput>();
    input->label = text;
    input->characterLimit = 16;
    input->defaultText = "...";
    // Fires for changes made from code too, which is why Show sets loadingName_ around its own
    // write.
    input->onChange.Add(screen, &PanelNick::OnNick);
    screen->inputNick = input;

    // The flags: a clipped scroll of a five-column table, ordered by the items' names.
    engine::UIPanel* clip = W::Panel(&root, "ScrollFlags", kDepth + 1);
    clip->clipping(engine::UIPanel::Clipping::SoftClip);
    clip->baseClipRegion({0.0f, 0.0f, static_cast<float>(kListWidth), static_cast<float>(kListHeight)});
    clip->clipSoftness({0.0f, 10.0f});
    clip->gameObject()->SetLocalPosition({0.0f, -30.0f, 0.0f});
    auto* scroll = clip->gameObject()->AddComponent<engine::UIScrollView>();
    scroll->movement = engine::UIScrollView::Movement::Vertical;
    screen->scrollFlags = scroll;
    GameObject* area = GameObject::Create("DragArea", clip->gameObject());
    auto* areaWidget = area->AddComponent<engine::UIWidget>();
    areaWidget->SetDimensions(kListWidth, kListHeight);
    areaWidget->depth(0);
    area->AddComponent<engine::UIBoxCollider>();
    area->AddComponent<UIDragScrollViewMOD>();
    GameObject* tableGo = GameObject::Create("TableFlags", clip->gameObject());
    // Offsets count from the clip's centre: -580 / 2 + 10 = -280 and 520 / 2 - 10 = 250, a corner
    // 10 units inside. Five cells of 108 take 540 of the 580 width.
    tableGo->SetLocalPosition({-kListWidth / 2.0f + 10.0f, kListHeight / 2.0f - 10.0f, 0.0f});
    auto* table = tableGo->AddComponent<engine::UITable>();
    table->columns = kFlagColumns;
    table->sorting = engine::UITable::Sorting::Alphabetic;
    screen->tableFlags = table;
    screen->centerOnFlag = tableGo->AddComponent<engine::UICenterOnChild>();
    screen->ResetFlags();

    UISpriteMOD* save = W::Sprite(&root, "ButtonSave", "Spr_ButtonGreen", {0.0f, -380.0f, 0.0f}, 300, 100, 3,
                                  true, W::kPanelsAtlas);
    W::Button(save)->onClick.Add(screen, &PanelNick::OnSave);
    W::Label(save->gameObject(), "Label", {0, 0, 0}, 280, 70, 40, 4, "NickSave",
             TextTypes::TEXT_TYPES::ButtonGreen);
    screen->buttonSave = save->gameObject();
    UISpriteMOD* close =
        W::Sprite(&root, "Close", "Close", {290.0f, 440.0f, 0.0f}, 76, 76, 4, false, W::kCommonAtlas);
    W::Button(close, "Close")->onClick.Add(screen, &PanelNick::OnClose);
    screen->buttonClose = close->gameObject();
    root.SetActive(false);
}

// ---------------------------------------------------------------- the editor

PanelNick* PanelNick::Instance() {
    if (instance) return instance.get();
    Register();
    return CreateOnFirstUse(instance, kTemplatePath, MenuDirector::PopupParent());
}

bool PanelNick::isValid() {
    return static_cast<bool>(instance);
}

// The punch works on the save button and the back action points at this object, so both are ended
// here. The shared reference is cleared only when it refers to this panel; destroying another copy
// leaves it.
void PanelNick::OnDestroy() {
    punch_.Kill();
    if (AndroidBack* back = AndroidBack::Instance()) back->RemoveAction(this, &PanelNick::OnClose);
    if (instance.get() == this) instance = nullptr;
}

void PanelNick::ResetFlags() {
    if (!tableFlags) return;
    // Walks a copy of the child list, since destroying children may change the original during the
    // loop.
    for (GameObject* child : std::vector<GameObject*>(tableFlags->gameObject()->children()))
        GameObject::Destroy(child);
    listFlags.clear();
    // Flag n is looked up at listFlags[n - 1], so the ids are appended in rising order from 1.
    for (int32_t id = 1; id <= kFlags; ++id) {
        GameObject* go = engine::Resources::Instantiate(kFlagTemplatePath, tableFlags->gameObject());
        FlagItem* item = go ? go->GetComponent<FlagItem>() : nullptr;
        if (!item) continue;
        item->Setup(id);
        listFlags.emplace_back(item);
    }
    tableFlags->Reposition();
    if (scrollFlags) scrollFlags->ResetPosition();
}

void PanelNick::Show(float delay) {
    PanelTransitions::Show(delay);
    SetActive(buttonClose, true);
    SetActive(buttonSave, true);
    PlayerManager* profile = Profile();
    // Loading the name is no edit of it.
    loadingName_ = true;
    if (inputNick) inputNick->value(profile ? profile->nickname : std::string());
    loadingName_ = false;
    Setup();
    if (AndroidBack* back = AndroidBack::Instance()) {
        back->RemoveAction(this, &PanelNick::OnClose);
        back->AddAction(this, &PanelNick::OnClose);
    }
}

// Show turns both buttons on, so hiding them has to follow it. The save button comes back through
// ActiveButtonSave once the name or flag is changed and the choice is complete; the close button
// stays hidden until the next Show.
void PanelNick::ShowForWalkthrough() {
    Show(0.0f);
    if (inputNick) inputNick->isSelected(true);
    SetActive(buttonClose, false);
    SetActive(buttonSave, false);
}

void PanelNick::Setup() {
    PlayerManager* profile = Profile();
    const int32_t id = profile ? profile->idflag : 0;
    for (auto& item : listFlags) {
        if (item) item->SelectFlag(false);
    }
    // An id outside the list, such as the 0 used without a profile, marks nothing. idFlagSelected
    // still takes it, and 0 makes ActiveButtonSave hide the save button.
    FlagItem* marked = id >= 1 && id <= static_cast<int32_t>(listFlags.size())
                           ? listFlags[static_cast<size_t>(id - 1)].get()
                           : nullptr;
    if (marked) marked->SelectFlag(true);
    // Flags up to kFlagsInView can be seen from the top, so for them the scroll is just reset. A
    // later one has to be centred, and the component is switched on for this call alone.
    if (marked && id > kFlagsInView && centerOnFlag) {
        centerOnFlag->SetEnabled(true);
        centerOnFlag->CenterOn(marked->gameObject());
    } else if (scrollFlags) {
        scrollFlags->ResetPosition();
    }
    idFlagSelected = id;
    // Later drags of the list do not snap to a flag.
    if (centerOnFlag) centerOnFlag->SetEnabled(false);
    // Notes a name still equal to kPlaceholderName: ActiveButtonSave then hides the save button
    // until OnNick reports an edit.
    needChangeName_ = inputNick && inputNick->value() == kPlaceholderName;
}

void PanelNick::SelectFlag(int32_t id) {
    if (idFlagSelected > 0 && idFlagSelected <= static_cast<int32_t>(listFlags.size())) {
        if (FlagItem* old = listFlags[static_cast<size_t>(idFlagSelected - 1)].get()) old->SelectFlag(false);
    }
    idFlagSelected = id;
    if (id > 0 && id <= static_cast<int32_t>(listFlags.size())) {
        if (FlagItem* item = listFlags[static_cast<size_t>(id - 1)].get()) item->SelectFlag(true);
    }
    ActiveButtonSave();
}

void PanelNick::ActiveButtonSave() {
    if (!buttonSave) return;
    // A name that strips to nothing could not be saved.
    const std::string name =
        inputNick ? CorvathUtils::RemoveSpecialCharacters(inputNick->value()) : std::string();
    // All three must hold. The name "Ana" with flag 0 gives no save button; picking flag 12 then
    // shows it, unless the name is still the unedited placeholder.
    const bool show = !name.empty() && !needChangeName_ && idFlagSelected != 0;
    const bool wasShown = buttonSave->activeSelf();
    buttonSave->SetActive(show);
    // The punch marks the change from hidden to shown, so further typing does not repeat it. The
    // old tween is killed and the scale put back to 1 first, or a punch cut short could leave the
    // button at an odd size.
    if (show && !wasShown) {
        punch_.Kill();
        buttonSave->SetLocalScale({1.0f, 1.0f, 1.0f});
        punch_ = engine::DOPunchScale(buttonSave.get(), {0.2f, 0.2f, 0.2f}, 0.2f, 5, 1.0f);
    }
}

void PanelNick::OnNick() {
    if (loadingName_) return;
    needChangeName_ = false;
    ActiveButtonSave();
}

void PanelNick::OnSave() {
    PlayerManager* profile = Profile();
    if (!profile || !inputNick) return;
    RecordAfter(Step::VolverPrincipal_2, Step::TocaBotonAplicar);
    profile->nickname = CorvathUtils::RemoveSpecialCharacters(inputNick->value());
    profile->idflag = idFlagSelected;
    profile->SaveUser(true, {F::nickname, F::idflag});
    EventsManager::CastChangePlayerStats();
    Hide();
    if (AndroidBack* back = AndroidBack::Instance()) back->RemoveAction(this, &PanelNick::OnClose);
    TutorialMenuDirector* walkthrough = TutorialMenuDirector::Current();
    if (walkthrough && walkthrough->tutorialMenuPhase() == Structs::TutorialMenuPhase::WaitChangeProfile)
        walkthrough->NextPhase(true, true);
    // For a profile not yet online, the save of two fields is followed by the deck alignment and a
    // full upload, behind the wait panel if the menu has one.
    if (!profile->IsOnline()) {
        MenuDirector* menu = MenuDirector::Instance();
        if (PanelTransitions* wait = menu ? menu->panelWaitAdsMenu.get() : nullptr) wait->Show(0.0f);
        profile->UpdateAlignmentDeck(profile->deckselected, 2);
        profile->UploadFullPlayerInfo();
    }
    if (DailyRewardManager* daily = DailyRewardManager::Instance()) daily->CheckReward();
    // Passes if the step is still TocaBotonAplicar by now, so one save that starts from
    // VolverPrincipal_2 can record two steps in a row.
    RecordAfter(Step::TocaBotonAplicar, Step::TocaDailyReward);
}

// While the profile is missing or offline, the popup and its back action both stay in place, so
// the back key keeps calling this without effect.
void PanelNick::OnClose() {
    PlayerManager* profile = Profile();
    // The first name of a new player must be saved: it also makes the profile known to the web service.
    if (!profile || !profile->IsOnline()) return;
    if (AndroidBack* back = AndroidBack::Instance()) back->RemoveAction(this, &PanelNick::OnClose);
    Hide();
}

// ---------------------------------------------------------------- one flag

void FlagItem::Setup(int32_t id) {
    idflag = id;
    if (selected) selected->SetActive(false);
    if (flag) {
        if (auto* sprite = flag->GetComponent<UISpriteMOD>())
            sprite->spriteName("flag (" + std::to_string(id) + ")");
    }
    if (GameObject* number = gameObject()->FindChild("Id")) {
        if (auto* label = number->GetComponent<UILabelMOD>()) label->text(std::to_string(id));
    }
    // Padded to three digits because the table sorts by name: Flag002 comes before Flag010, while
    // Flag2 would land after Flag10. The 16 bytes hold "Flag", the 11 characters of the longest
    // int32_t and the terminator.
    char name[16];
    std::snprintf(name, sizeof name, "Flag%03d", static_cast<int>(id));
    gameObject()->SetName(name);
}

void FlagItem::SelectFlag(bool select) {
    if (selected) selected->SetActive(select);
}

// The choice is left to the panel, which also has to clear the mark of the flag chosen before.
void FlagItem::OnClick() {
    if (PanelNick* nick = PanelNick::Instance()) nick->SelectFlag(idflag);
}
