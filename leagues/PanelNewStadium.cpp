/*
 * Plays the show for a newly reached stadium as a list of timed steps, with an asset download
 * running beside it when that stadium needs one. BuildTemplate makes the tree and the steps once;
 * each Open hides again what the steps reveal, chooses what the last step shows and starts the
 * show. Midway a step calls ChangeStadium, which swaps the previous stadium for the new one and
 * announces it. The last step is shared state: Open points it at the close button or the progress
 * bar, and ProgressRoutine turns it back to the button when the download ends in time. Close lets
 * the popup chain go on, and GoToOffer closes before it opens the shop.
 */
#include "leagues/PanelNewStadium.h"

#include "core/AssetBundleDirector.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "core/PopupChain.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "leagues/ArenaNames.h"
#include "leagues/StadiumIcon.h"
#include "leagues/StadiumItem.h"
#include "match/GameDirector.h"
#include "menu/MenuDirector.h"
#include "ui/MenuWidgets.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

engine::Ref<PanelNewStadium> instance;
// Both statics are cleared on a process reset, so openShop has to be set again afterwards; until
// then GoToOffer closes the popup and only logs a warning.
const bool kReset = engine::OnProcessReset([] {
    instance = nullptr;
    PanelNewStadium::openShop = nullptr;
});

using W = MenuWidgets;
using Style = TextTypes::TEXT_TYPES;
using Action = PanelTransitions::SpecialActions;

constexpr int kDepth = 60;

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

// Gives null for an unset reference, which SetActive above accepts, so Open can hide its elements
// without a check for each.
template <class T>
engine::GameObject* Go(const engine::Ref<T>& widget) {
    T* w = widget.get();
    return w ? w->gameObject() : nullptr;
}

AssetBundleDirector* Bundles() {
    return AssetBundleDirector::instance;
}

// No director means no download to wait for, so it counts as loaded and the offer button is not
// blocked.
bool BundlesLoaded() {
    const AssetBundleDirector* bundles = Bundles();
    return !bundles || bundles->isBundlesLoaded;
}

}  // namespace

PanelNewStadium::PanelNewStadium() {
    type = TypeTransitions::Fade;
    FadeTime = 0.2f;
}

// The template is registered only when the path has none yet, so one registered earlier under that
// path stays in use.
PanelNewStadium* PanelNewStadium::Instance() {
    if (instance) return instance.get();
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &BuildTemplate);
    return CreateOnFirstUse(instance, kTemplatePath, MenuDirector::PopupParent());
}

bool PanelNewStadium::isValid() {
    return static_cast<bool>(instance);
}

// A window: the title, the stadium row, its name and the two notices, the stadium pack offer, and at the
// bottom either the close button or the download's progress. The steps reveal them one by one.
void PanelNewStadium::BuildTemplate(engine::GameObject& root) {
    using Type = UIBasicSpriteMOD::Type;
    auto* popup = root.AddComponent<PanelNewStadium>();
    auto* uiPanel = root.AddComponent<engine::UIPanel>();
    uiPanel->depth(kDepth);
    popup->panel = uiPanel;
    engine::UIAtlas* atlas = engine::UIResources::GetAtlas(StadiumIcon::kAtlas);
    W::Blocker(&root, 0.7f, 0);
    W::Sprite(&root, "Window", "Spr_MessageBack", {0, 0, 0}, 680, 1080, 1, true, W::kPanelsAtlas);
    popup->sectionTitle = W::Label(&root, "SectionTitle", {0.0f, 470.0f, 0.0f}, 560, 70, 50, 3,
                                   "NewStadiumTitle", Style::Header1)
                              ->gameObject();
    popup->stadiumItem = StadiumItem::Create(&root, false);
    popup->stadiumItem->gameObject()->SetLocalPosition({0.0f, 250.0f, 0.0f});
    popup->labStadiumName =
        W::Label(&root, "LabStadiumName", {0.0f, 45.0f, 0.0f}, 600, 64, 48, 3, {}, Style::Header2);
    popup->congratLab = W::Label(&root, "CongratLab", {0.0f, -10.0f, 0.0f}, 600, 44, 30, 3,
                                 "NewStadiumCongrat", Style::BodyText)
                            ->gameObject();
    popup->labUnlock = W::Label(&root, "LabUnlock", {0.0f, -55.0f, 0.0f}, 600, 44, 28, 3, "NewStadiumUnlock",
                                Style::BodyText);

    engine::GameObject* offerGo = engine::GameObject::Create("SectionOffer", &root);
    offerGo->SetLocalPosition({0.0f, -230.0f, 0.0f});
    auto* offer = offerGo->AddComponent<engine::UIWidget>();
    offer->SetDimensions(580, 230);
    popup->sectionOffer = offer;
    ui_build::Sprite(offerGo, "Back", atlas, "OfferWaiting", 580, 230, 2);
    popup->labTitle = W::Label(offerGo, "LabTitle", {0.0f, 85.0f, 0.0f}, 540, 44, 32, 4,
                               "NewStadiumOfferTitle", Style::Header2)
                          ->gameObject();
    engine::GameObject* tableGo = engine::GameObject::Create("Table", offerGo);
    tableGo->SetLocalPosition({-130.0f, -20.0f, 0.0f});
    popup->table = tableGo;
    engine::GameObject* iconGo = engine::GameObject::Create("IconOffer", tableGo);
    auto* icon = iconGo->AddComponent<engine::UITexture>();
    icon->SetDimensions(240, 130);
    icon->depth(4);
    popup->iconOffer = icon;
    popup->waiting = ui_build::Sprite(tableGo, "Waiting", atlas, "OfferWaiting", 240, 130, 3)->gameObject();
    UISpriteMOD* get = W::Sprite(offerGo, "LabGet", "Spr_ButtonYellow", {150.0f, -20.0f, 0.0f}, 220, 90, 4,
                                 true, W::kPanelsAtlas);
    W::Label(get->gameObject(), "Label", {0.0f, 2.0f, 0.0f}, 200, 56, 30, 5, "NewStadiumGet",
             Style::ButtonGreen);
    W::Button(get)->onClick.Add(popup, &PanelNewStadium::GoToOffer);
    popup->labGet = get->gameObject();

    UISpriteMOD* close = W::Sprite(&root, "ButtonClose", "Spr_ButtonGreen", {0.0f, -440.0f, 0.0f}, 300, 100,
                                   6, true, W::kPanelsAtlas);
    W::Label(close->gameObject(), "Label", {0.0f, 2.0f, 0.0f}, 280, 60, 36, 7, "ButtonOK",
             Style::ButtonGreen);
    W::Button(close, "Close")->onClick.Add(popup, &PanelNewStadium::Close);
    popup->buttonClose = close->gameObject();

    engine::GameObject* downloadGo = engine::GameObject::Create("ContainerDownload", &root);
    downloadGo->SetLocalPosition({0.0f, -440.0f, 0.0f});
    auto* download = downloadGo->AddComponent<engine::UIWidget>();
    download->SetDimensions(520, 110);
    popup->containerDownload = download;
    W::Label(downloadGo, "LabDownload", {0.0f, 30.0f, 0.0f}, 520, 40, 26, 6, "AssetDownload",
             Style::BodyText);
    UISpriteMOD* barBack =
        ui_build::Sprite(downloadGo, "ProgressBack", atlas, "DownloadBack", 480, 36, 6, {0.0f, -20.0f, 0.0f});
    UISpriteMOD* fill = ui_build::Sprite(downloadGo, "ProgressFill", atlas, "DownloadFill", 472, 28, 7,
                                         {-236.0f, -20.0f, 0.0f});
    // With the pivot at the left, a change of the fill's width moves only its right edge.
    fill->pivot(engine::UIPivot::Left);
    auto* bar = barBack->gameObject()->AddComponent<engine::UIProgressBar>();
    bar->foregroundWidget = fill;
    bar->value(0.0f);
    popup->progressDownload = bar;
    (void)Type::Simple;

    // The steps: the title, the new stadium (the action), its name and texts, the offer, then the last
    // element, which Open chooses.
    auto step = [&](float delay, engine::GameObject* element, Action action, float duration = 0.0f,
                    float value = 0.0f) {
        SpecialMove move;
        move.delay = delay;
        move.element = element;
        move.specialAction = action;
        move.duration = duration;
        move.value = value;
        popup->listSpecialMoves.push_back(move);
    };
    step(0.5f, popup->sectionTitle.get(), Action::ActivePunch, 0.3f, 0.3f);
    // This step has no element: it stands for the callback that Open puts in listActions, so the
    // list needs its one entry before the show starts.
    step(0.8f, nullptr, Action::Action, 0.0f, 0.0f);
    step(0.3f, popup->labStadiumName->gameObject(), Action::ActivePunch, 0.3f, 0.3f);
    step(0.3f, popup->congratLab.get(), Action::Active);
    step(0.3f, popup->labUnlock->gameObject(), Action::Active);
    step(0.3f, tableGo, Action::Active);
    // Open sets the section's alpha to 0 and this step fades it to 1. The table was made active
    // one step earlier, so it comes into view together with the section.
    step(0.1f, offerGo, Action::Fade, 0.3f, 1.0f);
    step(0.3f, popup->labTitle.get(), Action::Active);
    step(0.0f, popup->iconOffer->gameObject(), Action::Active);
    step(0.2f, popup->labGet.get(), Action::ActivePunch, 0.3f, 0.2f);
    // This must stay the last step. Open and ProgressRoutine reach it through back() and replace
    // its element, so a step added after it would lose its own element instead.
    step(0.4f, popup->buttonClose.get(), Action::ActivePunch, 0.3f, 0.3f);
    root.SetActive(false);
}

void PanelNewStadium::Awake() {
    // The first popup to wake keeps the place; a second one does not replace it.
    if (!instance) instance = this;
}

void PanelNewStadium::OnDestroy() {
    // Only the registered popup clears the reference, so destroying another copy leaves the
    // current one reachable.
    if (instance.get() == this) instance = nullptr;
}

// Prepares a reused popup from scratch, since the steps only reveal things and an earlier show
// leaves them visible. Without a profile it returns before it touches anything.
void PanelNewStadium::Open() {
    PlayerManager* player = arena::Player();
    if (!player) {
        engine::Log::Warning("PanelNewStadium: no profile; nothing is shown");
        return;
    }
    if (progressDownload) progressDownload->value(0.0f);
    engine::GameObject* last = buttonClose.get();
    AssetBundleDirector* bundles = Bundles();
    if (player->max_stadium == kDownloadStadium && bundles) {
        GameManager* gm = GameManager::Instance();
        // The download runs on the game manager, or on the director when there is none, and not on
        // this popup: the popup may still be inactive here, and the download should not depend on
        // its being shown.
        engine::Component* runner = gm ? static_cast<engine::Component*>(gm) : bundles;
        runner->StartRoutine(bundles->Initialize());
        last = Go(containerDownload);
    }
    // Written at every Open, also without a download, because an earlier show may have left the
    // progress container in the last step.
    if (!listSpecialMoves.empty()) listSpecialMoves.back().element = last;

    const int32_t stadium = player->pStadium();
    if (StadiumItem* item = stadiumItem.get()) {
        item->KillCards();
        // The show starts from the stadium before the new one, with its icon black: when the
        // profile is at stadium 4, this sets up 3 and ChangeStadium later sets up 4.
        item->Setup(stadium - 1, false);
        item->SetDesign();
        if (item->iconStadium) item->iconStadium->color(engine::Color::black());
    }
    // Assigned and not appended, so opening the popup again does not pile up callbacks.
    listActions = {[this] { ChangeStadium(); }};
    if (iconOffer) iconOffer->mainTexture(nullptr);

    if (labStadiumName) labStadiumName->text(arena::Text(arena::Numbered("Estadio", stadium)));
    SetActive(sectionTitle.get(), false);
    SetActive(congratLab.get(), false);
    SetActive(Go(labStadiumName), false);
    SetActive(Go(labUnlock), false);
    const GameInfoManager* data = GameInfoManager::Instance();
    // Stadium numbers start at 0, so in a list of 12 the last is 11, and 12 == 11 + 1 holds. The
    // notice is hidden by alpha because its step will still set the label active.
    const bool lastStadium = data && static_cast<int32_t>(data->listStadiums.size()) == stadium + 1;
    if (labUnlock) labUnlock->alpha(lastStadium ? 0.0f : 1.0f);

    SetActive(table.get(), false);
    if (sectionOffer) sectionOffer->alpha(0.0f);
    SetActive(labTitle.get(), false);
    SetActive(Go(iconOffer), false);
    SetActive(labGet.get(), false);
    SetActive(buttonClose.get(), false);
    if (engine::UIWidget* download = containerDownload.get()) {
        // A fade-out of an earlier show would play again once the container is shown.
        if (auto* fade = download->gameObject()->GetComponent<engine::TweenAlpha>()) fade->SetEnabled(false);
        // ShowCloseAtOnce fades the container to 0, so its alpha has to be restored or the next
        // download's bar would stay unseen.
        download->alpha(1.0f);
        download->gameObject()->SetActive(false);
    }
    // Comes after all the resets, so nothing left from an earlier show is seen when the popup
    // appears.
    Show(0.0f);
    // The popup's object is active from its show on.
    if (last != buttonClose.get()) StartRoutine(ProgressRoutine());
}

void PanelNewStadium::OpenWithDelay(float delay) {
    StartRoutine(OpenAfter(delay));
}

// Open reads the profile after the wait, so the popup shows the stadium the player has by then,
// not the one at the time of the call.
engine::Routine PanelNewStadium::OpenAfter(float delay) {
    co_await engine::WaitForSeconds(delay);
    Open();
}

// Called by the action step, in the middle of the show. The event therefore goes out when the new
// stadium is revealed, not at Open, and it goes out even if the popup has no stadium item.
void PanelNewStadium::ChangeStadium() {
    const PlayerManager* player = arena::Player();
    if (!player) return;
    if (StadiumItem* item = stadiumItem.get()) {
        item->KillCards();
        item->Setup(player->pStadium(), true);
        item->SetDesign();
    }
    EventsManager::CastChangeStadium(player->pStadium(), player->pDivision());
}

// Follows the download; once the packs are in (or their download failed) the close button is the last
// step, or shows at once when the steps are over.
engine::Routine PanelNewStadium::ProgressRoutine() {
    // The first look at the download falls a frame after Open, so even one that is finished or has
    // failed at once is handled after Show has been called.
    co_await engine::NextFrame();
    while (true) {
        // Fetched again each frame, as the director may go away during the wait; its loss is
        // treated like a failed download, so the player still gets the close button.
        const AssetBundleDirector* bundles = Bundles();
        if (!bundles || bundles->hasFailed) {
            // The loader's error message is up and the steps were stopped with its routines.
            ShowCloseAtOnce();
            co_return;
        }
        if (bundles->isBundlesLoaded) break;
        // The loader counts 0 to 1 for each of its two packs.
        if (progressDownload) progressDownload->value(std::min(1.0f, bundles->currentProgress / 2.0f));
        co_await engine::NextFrame();
    }
    if (progressDownload) progressDownload->value(1.0f);
    // While the steps still run, a change of the last element is enough: the close button then
    // appears in its turn and the progress container is never shown. Once they are over, the
    // container is already up and has to be replaced directly.
    if (isSpecialMoves && !listSpecialMoves.empty()) {
        listSpecialMoves.back().element = buttonClose;
    } else {
        ShowCloseAtOnce();
    }
}

// The button and the progress container sit at the same place, so one fades out as the other
// appears. The container stays active at alpha 0 until the next Open resets it.
void PanelNewStadium::ShowCloseAtOnce() {
    if (engine::GameObject* download = Go(containerDownload)) engine::TweenAlpha::Begin(download, 0.2f, 0.0f);
    if (engine::GameObject* close = buttonClose.get()) {
        close->SetActive(true);
        engine::DOPunchScale(close, engine::Vector3::one() * 0.3f, 0.15f, 10, 1.0f);
    }
}

// The way out for both the button and GoToOffer. It hides the popup, runs the popup chain again
// and only then clears the game director's scheduledPopUp; with no manager or director the flag is
// left as it is.
void PanelNewStadium::Close() {
    Hide();
    core::RunPopupChain({.forceCheckSlot = true});
    GameManager* gm = GameManager::Instance();
    if (gm && gm->gameDirector) gm->gameDirector->scheduledPopUp = false;
}

void PanelNewStadium::GoToOffer() {
    // A tap during the download does nothing and leaves the popup open, so the shop is not reached
    // before the packs are loaded.
    if (!BundlesLoaded()) return;
    // The popup closes and the chain runs before the shop is opened, and both happen even when
    // openShop is not set.
    Close();
    if (openShop) {
        openShop();
    } else {
        engine::Log::Warning("PanelNewStadium: nothing opens the shop");
    }
}
