/*
 * Builds and runs the tap-by-tap guidance over the menu. SetTapHand arms one hotspot, and a tap on
 * it runs that hotspot's handler, which clears the hint through CommonTap, works the menu through
 * a hook in MenuTutorialLinks or through the open card screen, and moves the walkthrough director
 * on, at once or after a wait. The full-screen collider is what holds the menu back, so a handler
 * that gives the menu its taps again must switch it off. Hooks, director and most widgets may be
 * absent, and the steps that need them are then skipped.
 */
#include "tutorial/PanelMenuTutorial.h"

#include <string>

#include "core/AnalyticsManager.h"
#include "core/GameManager.h"
#include "core/PersistentDataObject.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIWidget.h"
#include "rewards/PanelCardStats.h"
#include "tutorial/DialogTutorial.h"
#include "tutorial/HandTutorial.h"
#include "tutorial/MenuTutorialLinks.h"
#include "tutorial/TutorialGameDirector.h"
#include "tutorial/TutorialMenuDirector.h"
#include "tutorial/TutorialScene.h"
#include "ui/MenuWidgets.h"
#include "ui/UIBuild.h"
#include "ui/UISpriteMOD.h"

namespace {

using engine::GameObject;
using Step = PersistentDataObject::FTUE_STEP_NAME;

engine::Ref<PanelMenuTutorial> instance;
// The constant exists for its initialiser, which registers the callback that clears the shared
// pointer on a process reset.
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });

// The drill's dialog and hand are laid out on its 1080-unit screen; the menu's is 720 units wide.
constexpr float kLayoutScale = 720.0f / 1080.0f;
// A hotspot's tappable square, in the layout's units.
constexpr int kHotspotSize = 170;
constexpr int kDepthBlocker = 0;
constexpr int kDepthCircle = 5;
constexpr int kDepthHotspot = 10;
// The spotlight ring's size at texture scale 1.
constexpr int kCircleSize = 60;

TutorialMenuDirector* Walkthrough() {
    return TutorialMenuDirector::Current();
}

void Record(Step step) {
    TutorialGameDirector::RecordStep(step);
}

// The card screen of the deck, when it is open.
PanelCardStats* CardStats() {
    // Handlers that get null from here skip their action on the card screen but still advance the
    // walkthrough.
    return PanelCardStats::isValid() ? PanelCardStats::Instance() : nullptr;
}

}  // namespace

// One shared set of hooks, made on the first call; whoever fills it and the overlay work on the
// same object. A hook may be left unset, so each is tested before it is called.
MenuTutorialLinks& MenuTutorial() {
    static MenuTutorialLinks links;
    return links;
}

// The template is registered once; later calls find it and do nothing.
void PanelMenuTutorial::Register() {
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &Build);
}

// An existing overlay is returned as it is, without being moved to another parent. Otherwise the
// template has to be registered before CreateOnFirstUse asks for it, and the parent comes from the
// overlayParent hook, which may be unset or give null; the position is reset only under a real
// parent.
PanelMenuTutorial* PanelMenuTutorial::Instance() {
    if (instance) return instance.get();
    Register();
    GameObject* parent = MenuTutorial().overlayParent ? MenuTutorial().overlayParent() : nullptr;
    PanelMenuTutorial* overlay = CreateOnFirstUse(instance, kTemplatePath, parent);
    if (overlay && parent) overlay->gameObject()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    return overlay;
}

bool PanelMenuTutorial::isValid() {
    return static_cast<bool>(instance);
}

// Depths decide who gets a tap: the blocker lies at 0, the ring at 5 and the hotspots at 10, so an
// armed hotspot wins over the blocker it sits on. Everything starts switched off, the root
// included, until Setup or SetTapHand shows it.
void PanelMenuTutorial::Build(GameObject& root) {
    auto* overlay = root.AddComponent<PanelMenuTutorial>();
    auto* uiPanel = root.AddComponent<engine::UIPanel>();
    uiPanel->depth(kDepth);
    overlay->panel = uiPanel;
    overlay->type = TypeTransitions::None;
    engine::Ref<PanelMenuTutorial> self(overlay);

    // Clear, but it takes every tap that no hotspot above it takes.
    overlay->fullCollider = MenuWidgets::Blocker(&root, 0.0f, kDepthBlocker)->gameObject();
    overlay->fullCollider->SetActive(false);

    // Everything under this node is given in the drill's units and shrunk by 2/3, so a hotspot of
    // 170 units covers about 113 on the menu. The blocker hangs on the root instead and is not
    // shrunk.
    GameObject* layout = GameObject::Create("Layout", &root);
    layout->SetLocalScale({kLayoutScale, kLayoutScale, 1.0f});
    UISpriteMOD* circle =
        ui_build::Sprite(layout, "TutorialCircle", engine::UIResources::GetAtlas("Tutorial"), "HandClick",
                         kCircleSize, kCircleSize, kDepthCircle, {}, UIBasicSpriteMOD::Type::Simple);
    // A light veil: the spot stays readable under it, ringed by the circle's edge.
    circle->color(engine::Color(1.0f, 1.0f, 1.0f, 0.35f));
    overlay->tutorialCircle = circle;
    overlay->SetCircleScale(0.01f);

    // The hotspots' handlers by number; 4 to 7 and 13 take no tap.
    using Handler = void (PanelMenuTutorial::*)();
    const Handler handlers[kHotspots] = {&PanelMenuTutorial::TapFreeChest,
                                         &PanelMenuTutorial::TapUnlockFreeChest,
                                         &PanelMenuTutorial::TapOpenFreeChest,
                                         &PanelMenuTutorial::TapShowDeck,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         &PanelMenuTutorial::TapCardPortero,
                                         &PanelMenuTutorial::TapUpgradeCardPortero,
                                         &PanelMenuTutorial::TapUpgradePortero,
                                         &PanelMenuTutorial::TapCloseUpgradePortero,
                                         &PanelMenuTutorial::TapShowMain,
                                         nullptr,
                                         &PanelMenuTutorial::TapPlayMatch};
    // Each hotspot is a pair: an anchor that is moved over the menu's control, and under it the
    // tappable square, which follows the anchor. Both lists are filled in the same pass, so one id
    // indexes the two of them.
    for (int id = 0; id < kHotspots; ++id) {
        GameObject* pos = GameObject::Create("PosTap" + std::to_string(id), layout);
        overlay->listPosTapFreeChest.emplace_back(pos);
        GameObject* tap = GameObject::Create("Tap" + std::to_string(id), pos);
        auto* widget = tap->AddComponent<engine::UIWidget>();
        widget->SetDimensions(kHotspotSize, kHotspotSize);
        widget->depth(kDepthHotspot);
        // Hotspots without a handler still get a square, which keeps the ids in step with the
        // lists.
        if (const Handler handler = handlers[id]) {
            ui_build::Tap(tap, [self, handler] {
                if (self) (self.get()->*handler)();
            });
        }
        tap->SetActive(false);
        overlay->listTaps.emplace_back(tap);
    }

    overlay->dialogTutorial = TutorialScene::BuildDialog(layout);
    overlay->handTutorial = TutorialScene::BuildHand(layout);
    root.SetActive(false);
}

void PanelMenuTutorial::Awake() {
    SetCircleScale(0.01f);
}

// Both tweens are stopped because they work on this overlay's ring. The shared pointer is cleared
// only if it still names this overlay, so a newer one is not forgotten.
void PanelMenuTutorial::OnDestroy() {
    circleMove_.Kill();
    circleScaleTween_.Kill();
    if (instance.get() == this) instance = nullptr;
}

// Needs both the square and the full collider to be active. A square left on after SetupFinish
// therefore does not count, and the answer is -1. SetTapHand arms one square at a time, so the
// first match is the current one.
int PanelMenuTutorial::activeHotspot() const {
    for (size_t i = 0; i < listTaps.size(); ++i) {
        if (listTaps[i] && listTaps[i]->activeSelf() && fullCollider && fullCollider->activeSelf())
            return static_cast<int>(i);
    }
    return -1;
}

// With the walkthrough active the collider goes on while no hotspot is armed, so the menu takes no
// taps until SetTapHand arms one. Otherwise the overlay is hidden.
void PanelMenuTutorial::Setup() {
    DisableTaps();
    if (dialogTutorial) dialogTutorial->ForceHide();
    if (handTutorial) handTutorial->ForceHide();
    GameManager* gm = GameManager::Instance();
    if (gm && gm->tutorialMenuActive) {
        if (fullCollider) fullCollider->SetActive(true);
        Show(0.0f);
    } else {
        Hide(true, 0.0f);
    }
}

// Releases the menu but leaves the overlay, its hand and its squares as they are.
void PanelMenuTutorial::SetupFinish() {
    if (fullCollider) fullCollider->SetActive(false);
}

void PanelMenuTutorial::DisableTaps() {
    for (auto& tap : listTaps) {
        if (tap) tap->SetActive(false);
    }
}

// An id outside the lists changes nothing. Otherwise all squares go off before the chosen one goes
// on, which keeps a single hotspot armed even when one hint follows another without a tap. An id
// without a handler, such as 4, can be pointed at, but its tap does nothing.
void PanelMenuTutorial::SetTapHand(int id, float delay) {
    engine::Log::Info("PanelMenuTutorial: the hint of hotspot " + std::to_string(id));
    if (id < 0 || static_cast<size_t>(id) >= listTaps.size() ||
        static_cast<size_t>(id) >= listPosTapFreeChest.size())
        return;
    if (!gameObject()->activeSelf()) Show(0.0f);
    DisableTaps();
    if (fullCollider) fullCollider->SetActive(true);
    GameObject* pos = listPosTapFreeChest[static_cast<size_t>(id)].get();
    // The anchor is placed from the control's current position at each hint, so it is right even
    // if the menu has moved since the last one. With no hook or no target it stays where it was.
    if (MenuTutorial().hotspotTarget && pos) {
        if (GameObject* target = MenuTutorial().hotspotTarget(id)) pos->SetPosition(target->position());
    }
    if (HandTutorial* hand = handTutorial.get(); hand && hand->handContainer && pos) {
        hand->handContainer->gameObject()->SetParent(pos, false);
        // The fingertip, not the hand's own place, touches the spot.
        hand->handContainer->gameObject()->SetLocalPosition(
            {-TutorialScene::kFingertipX, -TutorialScene::kFingertipY, 0.0f});
        hand->SetHandClick(delay);
    }
    // The square hangs under the anchor, so it is already over the control when it is switched on.
    if (GameObject* tap = listTaps[static_cast<size_t>(id)].get()) tap->SetActive(true);
    ShowCircle(pos);
}

// The opposite of SetTapHand: the squares and the collider go off, so the player's tap reaches the
// menu itself and no handler here runs. That release happens even when there is no hand or the id
// is out of range. The hand belongs to the match tab, so it is moved to the anchor's position but
// keeps its own parent.
void PanelMenuTutorial::SetTapHandPlayMatch(int id) {
    HandTutorial* hand = MenuTutorial().matchTabHand ? MenuTutorial().matchTabHand() : nullptr;
    if (hand) hand->gameObject()->SetActive(true);
    DisableTaps();
    if (fullCollider) fullCollider->SetActive(false);
    if (!hand || id < 0 || static_cast<size_t>(id) >= listPosTapFreeChest.size()) return;
    GameObject* pos = listPosTapFreeChest[static_cast<size_t>(id)].get();
    if (MenuTutorial().hotspotTarget && pos) {
        if (GameObject* target = MenuTutorial().hotspotTarget(id)) pos->SetPosition(target->position());
    }
    if (hand->handContainer && pos) hand->handContainer->gameObject()->SetPosition(pos->position());
    hand->SetHandClick(0.0f);
}

void PanelMenuTutorial::SetCircleScale(float scale) {
    circleScale_ = scale;
    if (tutorialCircle) tutorialCircle->gameObject()->SetLocalScale({scale, scale, 1.0f});
}

// With UICamera unset, the overlay's parent is stored there for later calls; with neither, no ring
// is shown. Move and growth run side by side, and each earlier tween is killed first so that two
// of them never pull at the ring together.
void PanelMenuTutorial::ShowCircle(GameObject* at) {
    if (!UICamera && gameObject()->parent()) UICamera = gameObject()->parent();
    if (!UICamera || !tutorialCircle || !at) return;
    GameObject* circle = tutorialCircle->gameObject();
    engine::Ref<GameObject> circleRef(circle);
    engine::Ref<GameObject> target(at);
    engine::Ref<PanelMenuTutorial> self(this);
    circleMove_.Kill();
    // Two legs: the ring snaps to the layout's centre in 0.01 s, then glides to the spot in 0.1 s.
    // The second leg is stored in the same member, so one Kill stops whichever leg is running. The
    // target's position is read only when the first leg ends, and the references are tested again
    // then.
    circleMove_ =
        engine::DOLocalMove(circle, {0.0f, 0.0f, 0.0f}, 0.01f).OnComplete([self, circleRef, target] {
            if (!self || !circleRef || !target) return;
            self->circleMove_ = engine::DOMove(circleRef.get(), target->position(), 0.1f);
        });
    circleScaleTween_.Kill();
    // Growth starts from the present scale, so a ring still shrinking from the last hint turns
    // round without a jump. At scale 4 the ring is 60 x 4 = 240 layout units wide, or 160 on the
    // menu.
    circleScaleTween_ = engine::Tweens::Float(circleScale_, 4.0f, 1.0f, [self](float v) {
                            if (self) self->SetCircleScale(v);
                        }).SetEase(engine::Ease::OutBounce);
    circleScaleTween_.SetTarget(circle);
}

// The ring shrinks to a tenth of its size and stays active, so the next ShowCircle only has to
// grow it again. A move still under way is left to finish.
void PanelMenuTutorial::HideCircle() {
    if (!tutorialCircle) return;
    circleScaleTween_.Kill();
    engine::Ref<PanelMenuTutorial> self(this);
    circleScaleTween_ = engine::Tweens::Float(circleScale_, 0.1f, 0.7f, [self](float v) {
                            if (self) self->SetCircleScale(v);
                        }).SetEase(engine::Ease::InOutSine);
    circleScaleTween_.SetTarget(tutorialCircle->gameObject());
}

// Switching the squares off first means a second tap cannot run the same handler again before the
// next hint arms one. The full collider stays on, so the menu remains held until the handler or
// the next phase releases it.
void PanelMenuTutorial::CommonTap() {
    DisableTaps();
    if (HandTutorial* hand = handTutorial.get()) {
        hand->KillTweenClick();
        hand->HideHand();
    }
    HideCircle();
}

// The wait runs as a routine of this overlay and the handler returns at once; without a director
// nothing is started.
void PanelMenuTutorial::Advance(float seconds, bool withSave) {
    if (TutorialMenuDirector* walkthrough = Walkthrough())
        StartRoutine(walkthrough->WaitForNextPhase(seconds, withSave));
}

// This handler and TapOpenFreeChest press the same slot, 0; the two hotspots differ in the step
// they record and in how they move on.
void PanelMenuTutorial::TapFreeChest() {
    Record(Step::TocaCofreBloqueado_1);
    CommonTap();
    if (MenuTutorial().tapChestSlot) MenuTutorial().tapChestSlot(0);
    Advance(0.2f, true);
}

void PanelMenuTutorial::TapUnlockFreeChest() {
    engine::Log::Warning("tap unlock free chest");
    Record(Step::DesbloqueaCofre_1);
    CommonTap();
    if (MenuTutorial().unlockChest) MenuTutorial().unlockChest();
    Advance(0.1f, true);
}

void PanelMenuTutorial::TapOpenFreeChest() {
    engine::Log::Warning("tap open free chest");
    Record(Step::AbrirCofre_1);
    CommonTap();
    if (MenuTutorial().tapChestSlot) MenuTutorial().tapChestSlot(0);
    if (TutorialMenuDirector* walkthrough = Walkthrough()) walkthrough->NextPhase(true, true);
    // The collider goes off after NextPhase, so the menu ends up released whatever the new phase
    // did to the collider during that call.
    if (fullCollider) fullCollider->SetActive(false);
}

// Records no progress step, unlike the chest handlers.
void PanelMenuTutorial::TapShowDeck() {
    CommonTap();
    if (MenuTutorial().pressDeckButton) MenuTutorial().pressDeckButton();
    Advance(0.3f, false);
}

void PanelMenuTutorial::TapCloseDialogShowDeck() {
    Record(Step::CerrarConversacion_7);
    if (dialogTutorial) dialogTutorial->HideDialog();
    Advance(0.3f, false);
}

void PanelMenuTutorial::TapCardPortero() {
    Record(Step::TocaCartaPersonaje_1);
    CommonTap();
    if (MenuTutorial().tapDeckCard) MenuTutorial().tapDeckCard(0);
    Advance(0.1f, false);
}

void PanelMenuTutorial::TapUpgradeCardPortero() {
    Record(Step::TocaBotonMejorar_1);
    CommonTap();
    if (MenuTutorial().openDeckCardInfo) MenuTutorial().openDeckCardInfo(0);
    Advance(0.3f, false);
}

// The phase moves on before the upgrade is started, so whatever OnUpgrade sets off already finds
// the new phase. TapCloseUpgradePortero works the other way round: it closes the screen first and
// then advances.
void PanelMenuTutorial::TapUpgradePortero() {
    Record(Step::TocaBotonMejorar_2);
    CommonTap();
    if (TutorialMenuDirector* walkthrough = Walkthrough()) walkthrough->NextPhase(false, true);
    if (PanelCardStats* stats = CardStats()) stats->OnUpgrade();
}

void PanelMenuTutorial::TapCloseUpgradePortero() {
    Record(Step::TocaBotonCerrar_2);
    CommonTap();
    if (PanelCardStats* stats = CardStats()) stats->OnClose();
    if (TutorialMenuDirector* walkthrough = Walkthrough()) walkthrough->NextPhase(true, true);
}

// Records the same step as TapCardPortero, so the progress steps do not tell the two cards apart;
// the difference is the deck index, 4 here and 0 there.
void PanelMenuTutorial::TapCardVarnholt() {
    Record(Step::TocaCartaPersonaje_1);
    CommonTap();
    if (MenuTutorial().tapDeckCard) MenuTutorial().tapDeckCard(4);
    if (TutorialMenuDirector* walkthrough = Walkthrough()) walkthrough->NextPhase(false, true);
}

void PanelMenuTutorial::TapUpgradeCardVarnholt() {
    Record(Step::TocaBotonMejorar_1);
    CommonTap();
    if (MenuTutorial().openDeckCardInfo) MenuTutorial().openDeckCardInfo(4);
    Advance(0.3f, false);
}

void PanelMenuTutorial::TapUpgradeVarnholt() {
    CommonTap();
    if (TutorialMenuDirector* walkthrough = Walkthrough()) walkthrough->NextPhase(false, true);
    if (PanelCardStats* stats = CardStats()) stats->OnUpgrade();
}

void PanelMenuTutorial::TapCloseUpgradeVarnholt() {
    CommonTap();
    if (PanelCardStats* stats = CardStats()) stats->OnClose();
    // Two phases are passed in one tap; the first call gets false for both arguments, and only the
    // second gets the values TapCloseUpgradePortero uses.
    if (TutorialMenuDirector* walkthrough = Walkthrough()) {
        walkthrough->NextPhase(false, false);
        walkthrough->NextPhase(true, true);
    }
}

void PanelMenuTutorial::TapShowMain() {
    Record(Step::VolverPrincipal_2);
    CommonTap();
    if (MenuTutorial().pressMatchButton) MenuTutorial().pressMatchButton();
    Advance(0.3f, false);
}

// Writes the step to the store directly instead of going through Record, and reports the landmark
// only after the step is set. With no initialised store both are left out, but Play is still
// pressed. As in TapOpenFreeChest, the collider is released last.
void PanelMenuTutorial::TapPlayMatch() {
    // Play starts the first match's steps again from 18, whatever step was reached before.
    if (PersistentDataObject* store = PersistentDataObject::instance; store && store->IsInitialized()) {
        store->SetFtueStep(Step::InicioPartido_1);
        if (AnalyticsManager* analytics = AnalyticsManager::instance) analytics->FtueLandmark();
    }
    CommonTap();
    if (MenuTutorial().pressPlay) MenuTutorial().pressPlay();
    if (TutorialMenuDirector* walkthrough = Walkthrough()) walkthrough->NextPhase(true, true);
    if (fullCollider) fullCollider->SetActive(false);
}
