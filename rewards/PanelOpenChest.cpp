/*
 * Runs a chest's opening from the roll of its rewards to the closing of the panel, as a state
 * machine moved on by taps. ShowChest fills listRewards, places the chest model and takes the
 * first step through OnNext. ShowCard starts RevealCard, which flies one card out; CardLanded ends
 * the flight and advances currentIDReward. When the rewards run out, OnNext starts ResultGrid,
 * which may offer a card swap by video, and ClosePanel ends the show. The steps share routine
 * handles, tweens tagged kTweenId and canTap, so a step cut short has to have its leftovers
 * stopped.
 */
#include "rewards/PanelOpenChest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "core/AnalyticsManager.h"
#include "core/CardsManager.h"
#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/PersistentDataObject.h"
#include "core/PlayerManager.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "menu/MenuDirector.h"
#include "rewards/CardChest.h"
#include "rewards/ChestController.h"
#include "rewards/ChestModelAnimator.h"
#include "rewards/ChestsManager.h"
#include "rewards/ShowParticles.h"
#include "shop/AdsDirector.h"
#include "tutorial/TutorialMenuDirector.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"
#include "ui/UITableMOD.h"

using State = Structs::ChestOpenState;
using Rarity = Structs::CardRarity;

namespace {

// A reference: a copy that never woke (its template starts hidden) still reads as gone once destroyed.
engine::Ref<PanelOpenChest> instance;
// A function-local static is built on its first use, so the hooks can be set from other files
// during static initialisation whatever the order of those files.
PanelOpenChest::NewCardPanels& Panels() {
    static PanelOpenChest::NewCardPanels panels;
    return panels;
}
// A process reset drops the panel and also the hooks to the new-card panels. They have to be set
// again afterwards, or new cards show without those panels.
const bool kReset = engine::OnProcessReset([] {
    instance = nullptr;
    Panels() = {};
});

constexpr const char* kTweenId = CardChest::kTweenId;
constexpr int32_t kFirstStepOpen = 37;  // the analytics first-run step before the first chest
constexpr int32_t kStepOpened = 38;     // TocaCofreAbierto_1
constexpr int32_t kStepClosed = 39;     // CerrarRecuento_1
constexpr float kButtonsY = -950.0f;

PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

const GameInfoManager::CardStats* CardRow(int32_t idCard) {
    const GameInfoManager* data = GameInfoManager::Instance();
    return data ? data->GetCardByID(idCard) : nullptr;
}

CardPlayer Entry(int32_t idCard) {
    PlayerManager* player = Player();
    return player ? player->cardsManager.GetCardPlayer(idCard) : CardPlayer(idCard, 0);
}

// Sets alpha and active state together and at once. Skip uses it to jump to the end state that the
// fades would have reached.
void SetVisible(engine::UIWidget* widget, bool visible) {
    if (!widget) return;
    widget->alpha(visible ? 1.0f : 0.0f);
    widget->gameObject()->SetActive(visible);
}

// A turn of the card shaken back and forth by `punch` degrees, fading out over `duration`.
engine::Tween PunchRotation(CardChest* card, engine::Vector3 punch, float duration) {
    engine::Ref<CardChest> target(card);
    const engine::Vector3 start = card->rotation();
    return engine::Tweens::Float(0.0f, 1.0f, duration, [target, start, punch](float t) {
        if (!target) return;
        // The sine makes two full swings while (1 - t) shrinks them to nothing, so the card ends
        // at its starting turn. With a punch of -13 degrees, t = 0.125 gives 1 x 0.875, a turn of
        // about -11.4 degrees.
        const float swing = std::sin(t * 3.14159265f * 4.0f) * (1.0f - t);
        target->rotation(start + punch * swing);
    });
}

// Turns the card from whatever rotation it has to `end`. Getter and setter both go through the
// Ref, so a card destroyed during the turn is left alone.
engine::Tween RotateCard(CardChest* card, engine::Vector3 end, float duration) {
    engine::Ref<CardChest> target(card);
    return engine::Tweens::To<engine::Vector3>(
               [target] { return target ? target->rotation() : engine::Vector3(); },
               [target](engine::Vector3 v) {
                   if (target) target->rotation(v);
               },
               end, duration)
        .SetTarget(card->gameObject());
}

}  // namespace

PanelOpenChest::NewCardPanels& PanelOpenChest::newCardPanels() {
    return Panels();
}

// The chest model templates are registered here too, because ShowChest instantiates a model by its
// template path. The panel goes under the menu's chest camera, or gets a null parent when there is
// no menu or camera.
PanelOpenChest* PanelOpenChest::Instance() {
    if (instance) return instance.get();
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &BuildTemplate);
    ChestController::RegisterTemplates();
    MenuDirector* menu = MenuDirector::Instance();
    return CreateOnFirstUse(instance, kTemplatePath, menu ? menu->cameraChest.get() : nullptr);
}

bool PanelOpenChest::isValid() {
    return static_cast<bool>(instance);
}

// cardInfoHome has to be taken before anything moves the description block. DescriptionRoutine
// lifts the block for a new character and needs this place to bring it back for the next card.
void PanelOpenChest::Awake() {
    if (!instance) instance = this;
    if (cardInfo) cardInfoHome = cardInfo->localPosition();
}

void PanelOpenChest::OnEnable() {
    EventsManager::OnUpdate.Add(this, &PanelOpenChest::DoUpdate);
}

void PanelOpenChest::OnDisable() {
    EventsManager::OnUpdate.Remove(this, &PanelOpenChest::DoUpdate);
}

// testShow and testHide are one-shot switches: each is cleared before its call, so setting one
// runs the call once and not on every update.
void PanelOpenChest::DoUpdate() {
    if (testShow) {
        testShow = false;
        ShowCardInfo();
    }
    if (testHide) {
        testHide = false;
        HideCardInfo();
    }
}

// Five or six rewards go in rows of three, nine or more in rows of five, and other counts in rows
// of four. Seven rewards thus give rows of 4 and 3, and nine give 5 and 4.
int PanelOpenChest::ResultColumns(size_t rewards) {
    if (rewards == 5 || rewards == 6) return 3;
    if (rewards >= 9) return 5;
    return 4;
}

void PanelOpenChest::PostAudio(const std::string& name) {
    engine::AudioSystem::Post(name, gameObject());
}

bool PanelOpenChest::TutorialActive() const {
    GameManager* gm = GameManager::Instance();
    return gm && gm->tutorialMenuActive;
}

// The hook may be unset, in which case no panel counts as showing and taps go straight to the
// state machine.
bool PanelOpenChest::NewCardPanelShowing() const {
    return Panels().isShowing && Panels().isShowing();
}

// The widget is switched on and made invisible right away, even when the fade itself is delayed.
// The tween is kept in infoFades_ so that Skip can finish it and StopDescriptionRoutines can kill
// it.
void PanelOpenChest::FadeIn(engine::UIWidget* widget, float duration, float delay) {
    if (!widget) return;
    widget->gameObject()->SetActive(true);
    widget->alpha(0.0f);
    infoFades_.push_back(engine::DOFade(widget, 1.0f, duration).SetDelay(delay));
}

// ---- the entry ----

void PanelOpenChest::ShowChest(Structs::ChestType type, int32_t arena, bool openWithGems) {
    if (panelInfoSkill) panelInfoSkill->gameObject()->SetActive(false);
    chestType = type;
    // The state must be Close and canTap true before the OnNext at the end of this method, since
    // that call is what opens the chest. Without them the model would stay closed until a tap.
    chestOpenStateR = State::Close;
    // Invisible buttons take no taps either.
    for (engine::UIWidget* w :
         std::initializer_list<engine::UIWidget*>{labInfoVideo.get(), buttonVideo.get(), buttonClose.get()}) {
        if (w) w->alpha(0.0f);
    }
    if (buttonVideo) buttonVideo->gameObject()->SetActive(false);
    if (buttonClose) buttonClose->gameObject()->SetActive(false);
    canChangeCard = true;
    canTap = true;
    SetStaticTexts();

    // Moves the first-run step from 37 to 38, and only from 37, so later chests don't report it
    // again. ClosePanel takes the step from 38 to 39.
    PersistentDataObject* store = PersistentDataObject::instance;
    if (store && static_cast<int32_t>(store->currentStep) == kFirstStepOpen) {
        store->SetFtueStep(static_cast<PersistentDataObject::FTUE_STEP_NAME>(kStepOpened));
        if (AnalyticsManager::instance) AnalyticsManager::instance->FtueLandmark();
    }
    PostAudio("State_Unboxing");

    // The end of a show slides the holder to posYFinishChest, so it has to be put back to its
    // starting height before the next chest. Only y is changed.
    if (engine::GameObject* holder = geoChest.get()) {
        const engine::Vector3 at = holder->localPosition();
        holder->SetLocalPosition({at.x, posYInitChest, at.z});
    }
    // The previous show's routines and cards go.
    for (engine::RoutineHandle* h :
         {&cardRoutine_, &descriptionRoutine_, &countRoutine_, &barRoutine_, &gridRoutine_})
        StopRoutine(*h);
    // A description still waiting in its delayed call would otherwise open over the new chest. The
    // routines above are stopped before their cards are destroyed, because ResultGrid loops over a
    // card list across its waits.
    pendingDescription_.Kill();
    for (const engine::Ref<CardChest>& card : listCardChest) {
        if (card) engine::GameObject::Destroy(card->gameObject());
    }
    listCardChest.clear();
    cardChestCurrent = nullptr;
    cardChestLast = nullptr;

    Show(0.0f);
    if (fxNewCard) fxNewCard->Stop();
    if (labObtained) engine::Tweens::Kill(labObtained.get());
    for (engine::UIWidget* w : std::initializer_list<engine::UIWidget*>{
             labNewCard.get(), labObtained.get(), labNameCard.get(), labRarityCard.get(), labLevelCard.get(),
             progressWidget.get(), resourceWidget.get()}) {
        if (w) w->alpha(0.0f);
    }

    currentIDReward = 0;
    ChestsManager* manager = ChestsManager::Instance();
    // listRewards is dereferenced without a check from here on, so it must never be null. With no
    // chest table it becomes an empty list, and the show then ends in an empty result grid.
    if (manager) {
        listRewards = manager->GenerateChestReward(type, arena);
    } else {
        engine::Log::Error("PanelOpenChest.ShowChest: no chest table to roll the chest from");
        listRewards = std::make_shared<std::vector<RewardChest>>();
    }

    if (chest) engine::GameObject::Destroy(chest->gameObject());
    chest = nullptr;
    listCardsResult.clear();
    if (UITableMOD* table = tableResult.get()) {
        for (engine::GameObject* child : table->gameObject()->children()) engine::GameObject::Destroy(child);
    }
    const std::string modelPath = ChestController::TemplatePath(type);
    if (engine::GameObject* model = engine::Resources::Instantiate(modelPath, geoChest.get())) {
        chest = model->GetComponent<ChestController>();
    }
    // Setup gives the model this panel before its first step. OnNext at the end of this method
    // makes a second DoNext call, so the model takes two steps in one ShowChest.
    if (ChestController* model = chest.get()) {
        model->Setup(this);
        model->DoNext();
    } else {
        engine::Log::Error("PanelOpenChest.ShowChest: no chest model \"" + modelPath + "\"");
    }
    PostAudio("Chest_Fall_" + CorvathUtils::TwoDigits(static_cast<int32_t>(type)));
    if (containerCardsLeft) containerCardsLeft->SetActive(false);

    PersistentDataObject::Stage(PersistentDataObject::STRING_PARAMS::tipoCofre, Structs::ToString(type));
    if (AnalyticsManager::instance) AnalyticsManager::instance->OpenChest(openWithGems);
    OnNext();
}

void PanelOpenChest::SetStaticTexts() {
    auto set = [](UILabelMOD* label, const std::string& text) {
        if (label) label->text(text);
    };
    set(labNewCard.get(), CorvathUtils::GetTextFromSmartLoc("OpenchestNewCard"));
    set(labObtained.get(), CorvathUtils::GetTextFromSmartLoc("OpenchestObtained"));
    set(labInfoVideo.get(), CorvathUtils::GetTextFromSmartLoc("OpenchestChangeCard"));
    // The caption is looked up as a child named "Label". A button without that child, or a child
    // without the label component, is skipped by `set`.
    auto buttonLabel = [](engine::UIWidget* button) -> UILabelMOD* {
        engine::GameObject* child = button ? button->gameObject()->FindChild("Label") : nullptr;
        return child ? child->GetComponent<UILabelMOD>() : nullptr;
    };
    set(buttonLabel(buttonVideo.get()), CorvathUtils::GetTextFromSmartLoc("OpenchestVideo"));
    set(buttonLabel(buttonClose.get()), CorvathUtils::GetTextFromSmartLoc("OpenchestClose"));
}

// ---- taps ----

void PanelOpenChest::OnNext() {
    // While canTap is false the whole machine stands still. BringCardFromChest turns it off for a
    // new card and DescriptionRoutine turns it on again at its end.
    if (!canTap) return;
    if (panelInfoSkill) panelInfoSkill->gameObject()->SetActive(false);
    // With a new-card panel up, the tap is used to close it and the state stays as it is, so the
    // next step needs another tap. The chest also slides back to the x kept in chestPosition by
    // ShowCardInfo, as PunchCelebration may have pushed it aside; a zero vector there counts as no
    // place recorded.
    if (NewCardPanelShowing()) {
        ChestController* model = chest.get();
        if (model && model->gameObject()->localPosition() != chestPosition &&
            chestPosition != engine::Vector3()) {
            engine::DOLocalMoveX(model->gameObject(), chestPosition.x, 0.12f);
        }
        if (Panels().close) Panels().close();
        return;
    }
    switch (chestOpenStateR) {
        case State::Close:
            if (chest) chest->DoNext();
            chestOpenStateR = State::Opening;
            PostAudio("Chest_Open_" + CorvathUtils::TwoDigits(static_cast<int32_t>(chestType)));
            break;
        case State::ShowingCard:
            Skip();
            break;
        case State::FinishShowingCard:
            // currentIDReward counts the cards that have landed. With three rewards it is 3 after
            // the last one, and the next tap lays out the grid. The state is set to FinishChest
            // first, so that a late ShowCardInfo returns without showing anything.
            if (currentIDReward >= static_cast<int32_t>(listRewards->size())) {
                chestOpenStateR = State::FinishChest;
                if (cardChestCurrent) cardChestCurrent->Hide();
                // A celebration still waiting must not bring the description back over the grid.
                StopDescriptionRoutines();
                HideCardInfo();
                if (engine::GameObject* holder = geoChest.get())
                    engine::DOLocalMoveY(holder, posYFinishChest, 0.2f).SetId(kTweenId);
                gridRoutine_ = StartRoutine(ResultGrid());
            } else {
                // The tap only moves the model on and waits. Further taps do nothing in the
                // Waiting state until the next card is revealed.
                if (chest) chest->DoNext();
                chestOpenStateR = State::Waiting;
            }
            break;
        case State::FinishChest:
            // Free and Goals chests outside the tutorial don't close on a stray tap, because their
            // grid may offer the card swap by video.
            if (TutorialActive() ||
                (chestType != Structs::ChestType::Free && chestType != Structs::ChestType::Goals)) {
                ClosePanel();
            }
            break;
        case State::Opening:
        case State::Waiting:
        case State::FinishResume:
            break;
    }
}

void PanelOpenChest::ShowCard() {
    // A reveal asked for while taps are off is dropped. currentIDReward moves on only when a card
    // lands, so until then it names the card being shown.
    if (!canTap) return;
    if (currentIDReward < static_cast<int32_t>(listRewards->size())) {
        cardRoutine_ = StartRoutine(RevealCard(currentIDReward));
        if (engine::GameObject* counter = containerCardsLeft.get()) {
            counter->SetActive(true);
            // The card now flying out is not counted as left: with four rewards the first reveal
            // shows 3 and the last shows 0.
            if (labCardsLeft)
                labCardsLeft->text(
                    std::to_string(static_cast<int32_t>(listRewards->size()) - currentIDReward - 1));
            counter->SetLocalScale(engine::Vector3::one() * 0.3f);
            tweenerContainerCardsLeft.Kill();
            tweenerContainerCardsLeft =
                engine::DOPunchScale(counter, engine::Vector3::one() * 0.2f, 0.04f, 0, 1.0f);
        }
    } else if (chestOpenStateR == State::Opening) {
        // A chest without rewards: the next tap lays out its (empty) result.
        chestOpenStateR = State::FinishShowingCard;
    }
}

// ---- one reward ----

engine::Routine PanelOpenChest::RevealCard(int32_t index) {
    PostAudio("Chest_Card_Move");
    chestOpenStateR = State::ShowingCard;
    // The card gets a pointer to the entry inside listRewards, so the vector must not grow or be
    // replaced while cards still use it. currentReward is a separate copy for the description.
    RewardChest* shown = &(*listRewards)[static_cast<size_t>(index)];
    currentReward = *shown;
    cardChestLast = cardChestCurrent;
    if (CardChest* last = cardChestLast.get()) {
        last->Hide();
        HideCardInfo();
    }
    // The chest and the cards have different parents, so the start point is converted from world
    // space into the space of geoCard. Without the chest's start marker the card comes from the
    // origin.
    engine::Vector3 from;
    if (chest && chest->initCard && geoCard)
        from = geoCard->InverseTransformPoint(chest->initCard->position());
    const engine::Vector3 mid =
        (midPos ? midPos->localPosition() : engine::Vector3()) + engine::Vector3(0, 1, 0);
    const engine::Vector3 end = finishPos ? finishPos->localPosition() : engine::Vector3();
    BringCardFromChest(currentReward, shown, from, mid, end, 0.0f, 1.0f, 1.0f);
    PostAudio("Chest_Card_Turn");
    co_await engine::WaitForSeconds(0.2f);
    // cardIsNew was set by the BringCardFromChest call above, so this check cannot move before it.
    // A new card has already played its own sound there and does not show its amount here. Skip
    // stops this routine during the wait, so the sound is not played twice.
    if (!cardIsNew) {
        const Rarity rarity = CardsManager::RarityOf(currentReward.idCard);
        PostAudio("Chest_Card_" + Structs::ToString(rarity));
        if (cardChestCurrent) cardChestCurrent->ShowAmount();
    }
}

void PanelOpenChest::BringCardFromChest(const RewardChest& reward, RewardChest* shown,
                                        engine::Vector3 posInit, engine::Vector3 posMid,
                                        engine::Vector3 posEnd, float scaleInit, float scaleMid,
                                        float scaleEnd) {
    // The description of the card before must stop here, or its fades would bring that text up
    // while the new card is in flight.
    StopRoutine(descriptionRoutine_);
    const Rarity rarity = CardsManager::RarityOf(reward.idCard);
    const bool isCard = reward.rewardType == Structs::RewardType::Card;
    CardChest* card = CardChest::Create(isCard && rarity == Rarity::Legendary, geoCard.get());
    if (!card) {
        engine::Log::Error("PanelOpenChest: no card template");
        return;
    }
    cardChestCurrent = card;
    card->Setup(shown, true);
    engine::GameObject* go = card->gameObject();
    go->SetLocalPosition(posInit);
    go->SetLocalScale(engine::Vector3::one() * scaleInit);
    card->rotation({60.0f, -95.0f, 45.0f});

    cardIsLegendary = isCard && rarity == Rarity::Legendary;
    // The white cover starts opaque on a legendary card, and DescriptionRoutine fades it out
    // later.
    if (cardIsLegendary && card->cardWhite) card->cardWhite->alpha(1.0f);

    const GameInfoManager::CardStats* row = CardRow(reward.idCard);
    const CardPlayer entry = Entry(reward.idCard);
    float wait = 0.0f;
    engine::Vector3 end = posEnd;
    // The profile is read as already holding this reward. A level 1 card with 5 copies after a
    // reward of 5 had none before, so it is new; with 12 copies it had 7 and is not.
    cardIsNew = isCard && entry.amountCards == reward.amountReward && entry.level == 1;
    if (cardIsNew) {
        // Taps stay off until the celebration has been seen. `wait` holds the card at its middle
        // point for that time, and the middle point is raised on a local copy, so the caller's
        // value is untouched.
        canTap = false;
        cardIsCharacter = row && row->cardType == Structs::CardType::Character;
        if (cardIsCharacter) {
            wait = cardIsLegendary ? 2.5f : 1.5f;
            if (legendaryFinishPos) end = legendaryFinishPos->localPosition();
            posMid.y += 450.0f;
            PostAudio("NewCard_" + Structs::ToString(rarity));
        } else {
            wait = 2.0f;
            posMid.y += 150.0f;
            PostAudio("NewCard_Spell_" + Structs::ToString(rarity));
        }
    } else if (cardIsLegendary) {
        // cardIsCharacter is updated only for new or legendary cards and keeps its old value for
        // the others. Read it only together with cardIsNew or cardIsLegendary, as the methods
        // below do.
        cardIsCharacter = row && row->cardType == Structs::CardType::Character;
    }

    engine::Ref<PanelOpenChest> self(this);
    // An ordinary card rises and grows until 0.16 s, shows its back at 0.24 s, turns to the front
    // by 0.48 s and lands at 0.6 s. A new legendary character adds a wait of 2.5 s, so its last
    // move starts at 2.86 s and it lands at 3.1 s.
    engine::Sequence flight = engine::Tweens::Sequence();
    flight.Insert(0.0f, engine::DOScale(go, scaleMid, 0.16f).SetEase(engine::Ease::InSine));
    flight.Insert(0.0f, engine::DOLocalMove(go, posMid, 0.16f));
    flight.InsertCallback(0.16f, [self] {
        if (self) self->HideCardInfo();
    });
    flight.Insert(0.08f, RotateCard(card, {0.0f, 180.0f, 0.0f}, 0.16f));
    // The description follows 0.2 s later, at 0.44 s. The hiding started at 0.16 s takes 0.08 s,
    // so the old texts have finished fading before the new ones start. The call is kept in
    // pendingDescription_ so that Skip and a new show can cancel it.
    flight.InsertCallback(0.24f, [self] {
        if (!self) return;
        self->pendingDescription_.Kill();
        self->pendingDescription_ = engine::Tweens::DelayedCall(
            0.2f,
            [self] {
                if (self) self->ShowCardInfo();
            },
            false);
    });
    // Landed cards stay in this list and are not destroyed until the next ShowChest.
    listCardChest.push_back(card);
    flight.Insert(0.28f, engine::DOScale(go, scaleEnd, 0.2f).SetEase(engine::Ease::InSine));
    if (cardIsLegendary) {
        // The turn goes from 180 to 1440 degrees, three and a half spins. As 1440 is four whole
        // turns, the card still ends facing front.
        flight.Insert(0.28f, RotateCard(card, {0.0f, 1440.0f, 0.0f}, 0.6f));
    } else {
        flight.Insert(0.28f, RotateCard(card, {0.0f, 0.0f, 0.0f}, 0.2f));
    }
    flight.Insert(wait + 0.36f, engine::DOLocalMove(go, end, 0.24f));
    flight.InsertCallback(wait + 0.6f, [self] {
        if (self) self->CardLanded();
    });
    flight.SetId(kTweenId);
    flight.SetTarget(go);
}

// A card swapped in after the show also lands here, while the grid is up. The check keeps
// FinishChest and FinishResume, so such a landing cannot send the machine back to revealing cards.
void PanelOpenChest::CardLanded() {
    ++currentIDReward;
    if (chestOpenStateR != State::FinishChest && chestOpenStateR != State::FinishResume)
        chestOpenStateR = State::FinishShowingCard;
}

void PanelOpenChest::ResetControls() {
    CardLanded();
}

// Cuts the flight of the current card and puts in place what it would have reached. Waiting is set
// first; CardLanded at the end then moves the state to FinishShowingCard. New cards don't get here
// by a tap, as canTap is off for them.
void PanelOpenChest::Skip() {
    chestOpenStateR = State::Waiting;
    StopRoutine(cardRoutine_);
    pendingDescription_.Kill();
    // This kills the flight together with its callbacks, including the one that reports the
    // landing. That is why this method calls CardLanded itself; otherwise currentIDReward would
    // never advance.
    engine::Tweens::Kill(kTweenId);
    if (CardChest* last = cardChestLast.get()) last->Hide();
    if (CardChest* card = cardChestCurrent.get()) {
        engine::GameObject* go = card->gameObject();
        if (finishPos) go->SetLocalPosition(finishPos->localPosition());
        go->SetLocalScale(engine::Vector3::one());
        card->rotation({});
    }
    // Completing the fades jumps them to full alpha, where killing them would leave the texts half
    // visible. They finish before the visibility below is set.
    for (engine::Tween& fade : infoFades_) fade.Complete();
    infoFades_.clear();
    const bool isCard =
        currentIDReward < static_cast<int32_t>(listRewards->size()) &&
        (*listRewards)[static_cast<size_t>(currentIDReward)].rewardType == Structs::RewardType::Card;
    // All four texts are switched on first, and SetRewardInfo below switches the "new" label off
    // again for a card already owned. In the reverse order that label would show on every card.
    for (engine::UIWidget* w : std::initializer_list<engine::UIWidget*>{
             labNewCard.get(), labNameCard.get(), labRarityCard.get(), labLevelCard.get()}) {
        SetVisible(w, true);
    }
    SetVisible(progressWidget.get(), isCard);
    SetVisible(resourceWidget.get(), !isCard);

    // currentIDReward is still the index of the card being skipped, since CardLanded has not run
    // yet. The same holds for the check above that chooses between the progress bar and the
    // resource counter.
    if (currentIDReward < static_cast<int32_t>(listRewards->size())) {
        const RewardChest& reward = (*listRewards)[static_cast<size_t>(currentIDReward)];
        SetRewardInfo(reward);
        PostAudio("Chest_Card_Skip");
        PostAudio("Chest_Card_" + Structs::ToString(CardsManager::RarityOf(reward.idCard)));
    }
    if (cardChestCurrent) cardChestCurrent->ShowAmount();
    ShowCardInfo();
    CardLanded();
}

// ---- the description ----

void PanelOpenChest::HideCardInfo() {
    if (fxNewCard) fxNewCard->Stop();
    for (engine::UIWidget* w : std::initializer_list<engine::UIWidget*>{
             labNewCard.get(), labNameCard.get(), labRarityCard.get(), labLevelCard.get(),
             progressWidget.get(), resourceWidget.get()}) {
        // Widgets already switched off are passed over. The others stay active until their fade
        // ends, and the callback then switches them off through a Ref, in case the widget is gone
        // by that time.
        if (!w || !w->gameObject()->activeSelf()) continue;
        engine::Ref<engine::UIWidget> target(w);
        engine::DOFade(w, 0.0f, 0.08f).OnComplete([target] {
            if (target) target->gameObject()->SetActive(false);
        });
    }
}

void PanelOpenChest::ShowCardInfo() {
    if (panelInfoSkill) panelInfoSkill->gameObject()->SetActive(false);
    // Once the grid is up or the panel is closing, a late description is dropped. This also covers
    // the card brought in by a swap, which takes the same flight and asks for a description as
    // well.
    if (chestOpenStateR == State::FinishChest || chestOpenStateR == State::FinishResume) return;
    SetRewardInfo(currentReward);
    CardChest* card = cardChestCurrent.get();
    if ((cardIsNew || cardIsLegendary) && card) {
        // The chest's place is stored before PunchCelebration pulls it aside, so that OnNext can
        // bring it back.
        if (chest) chestPosition = chest->gameObject()->localPosition();
        if (card->fxNewCard) card->fxNewCard->Play();
        if (card->cardWhite) card->cardWhite->alpha(1.0f);
        if (card->labAmount) card->labAmount->alpha(0.0f);
        if (card->fxChangeCard) card->fxChangeCard->Play();
        engine::Ref<PanelOpenChest> self(this);
        // The punch comes after 0.5 s, or 2 s for a legendary card, both scaled by timeMultiplier.
        // PunchCelebration looks up the current card again when it runs, because the card may have
        // gone by then.
        engine::Tweens::DelayedCall((cardIsLegendary ? 2.0f : 0.5f) * timeMultiplier,
                                    [self] {
                                        if (self) self->PunchCelebration();
                                    },
                                    false);
        const CardPlayer entry = Entry(currentReward.idCard);
        // A character gets its delay before the description block moves, 2 s or 3.5 s, so that its
        // panel can play first. A spell gets 2 s after the white cover starts fading, and only the
        // texts wait for it.
        if (cardIsCharacter) {
            if (Panels().showCharacter) Panels().showCharacter(entry, cardIsLegendary);
            descriptionRoutine_ = StartRoutine(DescriptionRoutine(cardIsLegendary ? 3.5f : 2.0f, 0.0f));
        } else {
            descriptionRoutine_ = StartRoutine(DescriptionRoutine(0.0f, 2.0f));
            if (Panels().showSpell) Panels().showSpell(entry);
        }
        if (chest && chest->animator) chest->animator->gameObject()->SetActive(true);
    } else {
        descriptionRoutine_ = StartRoutine(DescriptionRoutine(0.0f, 0.0f));
    }
}

void PanelOpenChest::PunchCelebration() {
    CardChest* card = cardChestCurrent.get();
    if (!card) return;
    engine::GameObject* go = card->gameObject();
    engine::DOPunchScale(go, engine::Vector3::one() * 0.2f, 0.08f, 1, 1.0f).SetId(kTweenId);
    // A character card is shaken sideways as well as down, and the chest drifts 6 to the left over
    // 1 s. A spell card is only punched downwards.
    if (cardIsCharacter) {
        PunchRotation(card, {-13.0f, -13.0f, 0.0f}, 1.0f).SetId(kTweenId);
        if (chest)
            engine::DOLocalMoveX(chest->gameObject(), chest->gameObject()->localPosition().x - 6.0f, 1.0f);
        engine::DOPunchPosition(go, {-100.0f, -34.0f, 0.0f}, 0.7f).SetId(kTweenId);
    } else {
        engine::DOPunchPosition(go, {0.0f, -34.0f, 0.0f}, 0.7f).SetId(kTweenId);
    }
}

engine::Routine PanelOpenChest::DescriptionRoutine(float d1, float d2) {
    // d1 is the wait before the block is placed and the white cover fades, and d2 the wait before
    // the texts appear. Both are scaled by timeMultiplier, while the fades and the last half
    // second are not.
    co_await engine::WaitForSeconds(d1 * timeMultiplier);
    const bool newCharacter = cardIsNew && cardIsCharacter;
    if (engine::GameObject* block = cardInfo.get()) {
        // For a new character only the height changes, to that of legendaryFinishPos, where its
        // card also lands. Every other card brings the block back to cardInfoHome, so the shift
        // does not carry over to the next reward.
        if (newCharacter) {
            const float height =
                legendaryFinishPos ? legendaryFinishPos->localPosition().y : block->localPosition().y;
            engine::DOLocalMoveY(block, height, 0.1f);
        } else {
            engine::DOLocalMove(block, cardInfoHome, 0.1f);
        }
    }
    if (newCharacter) {
        if (engine::UIWidget* box = panelInfoSkill.get()) {
            box->gameObject()->SetActive(true);
            box->alpha(0.0f);
            engine::DOFade(box, 1.0f, 1.0f);
            const GameInfoManager::CardStats* row = CardRow(currentReward.idCard);
            const std::string character = "Character" + CorvathUtils::TwoDigits(row ? row->idType : 0);
            engine::GameObject* boxGo = box->gameObject();
            // The box's children are found by position: the first must be the skill's description
            // and the second its name. A missing child or label component just leaves that text
            // unset.
            if (auto* description =
                    boxGo->childCount() > 0 ? boxGo->GetChild(0)->GetComponent<UILabelMOD>() : nullptr)
                description->text(CorvathUtils::GetTextFromSmartLoc(character + "Skill1Description"));
            if (auto* name =
                    boxGo->childCount() > 1 ? boxGo->GetChild(1)->GetComponent<UILabelMOD>() : nullptr)
                name->text(CorvathUtils::GetTextFromSmartLoc(character + "Skill1Name"));
        }
    }
    if (CardChest* card = cardChestCurrent.get()) {
        if (card->fxChangeCard) card->fxChangeCard->Stop();
        if (card->cardWhite) engine::DOFade(card->cardWhite.get(), 0.0f, 0.16f);
        if (card->labAmount) card->labAmount->alpha(1.0f);
    }
    co_await engine::WaitForSeconds(d2 * timeMultiplier);
    const bool isCard = currentReward.rewardType == Structs::RewardType::Card;
    // The texts come in one after another, the last starting after 0.4 s and ending at 0.5 s,
    // which is the wait below.
    FadeIn(labNameCard.get(), 0.1f, 0.0f);
    FadeIn(labRarityCard.get(), 0.1f, 0.2f);
    FadeIn(labLevelCard.get(), 0.1f, 0.3f);
    FadeIn(isCard ? progressWidget.get() : resourceWidget.get(), 0.1f, 0.4f);
    co_await engine::WaitForSeconds(0.5f);
    // Gives back the taps that BringCardFromChest took for a new card. With timeMultiplier at 1, a
    // new ordinary character is free to tap 2 + 0.5 s after ShowCardInfo. If the routine is
    // stopped before this line, taps stay off until another description ends or ShowChest resets
    // them.
    canTap = true;
}

void PanelOpenChest::SetRewardInfo(const RewardChest& reward) {
    // The previous count may still be running and would write its numbers over the texts set
    // below.
    StopRoutine(countRoutine_);
    auto text = [](UILabelMOD* label, const std::string& value) {
        if (label) label->text(value);
    };
    if (reward.rewardType == Structs::RewardType::Card) {
        const CardPlayer entry = Entry(reward.idCard);
        const GameInfoManager::CardStats* row = CardRow(reward.idCard);
        const Rarity rarity = CardsManager::RarityOf(reward.idCard);
        // The same test as in BringCardFromChest, done again on the profile because Skip can call
        // this for the reward at its own index.
        const bool isNew = entry.amountCards == reward.amountReward && entry.level == 1;
        if (labNewCard) labNewCard->gameObject()->SetActive(isNew);
        if (fxNewCard) {
            if (isNew) {
                fxNewCard->Play();
            } else {
                fxNewCard->Stop();
            }
        }
        const bool isSpell = row && row->cardType == Structs::CardType::Spell;
        text(labNameCard.get(),
             CorvathUtils::GetTextFromSmartLoc((isSpell ? "Spell" : "Character") +
                                               CorvathUtils::TwoDigits(row ? row->idType : 0) + "Name"));
        const std::string rarityKey = "OpenchestRarity" + Structs::ToString(rarity);
        text(labRarityCard.get(), CorvathUtils::GetTextFromSmartLoc(rarityKey));
        if (labRarityCard) labRarityCard->color(Structs::GetColorRarity(rarity));
        text(labLevelCard.get(),
             CorvathUtils::GetTextFromSmartLoc("InventaryLevelLabel") + " " + std::to_string(entry.level));
        if (resourceWidget) resourceWidget->gameObject()->SetActive(false);
        const int32_t need = CardsManager().GetCardsNeedToUpdate(entry.level, rarity);
        // The reward is already in the profile, so it is taken off to find where the count starts.
        // With 12 copies and a reward of 5 the text starts at 7 and counts up to 12. A need of 0
        // is shown as "/MAX".
        const int32_t before = entry.amountCards - reward.amountReward;
        text(labProgressCard.get(),
             std::to_string(before) + (need == 0 ? "/MAX" : "/" + std::to_string(need)));
        StartCountUp(before, need, reward.amountReward, true);
        return;
    }
    const bool coins = reward.rewardType == Structs::RewardType::Coins;
    PlayerManager* player = Player();
    if (labNewCard) labNewCard->gameObject()->SetActive(false);
    text(labNameCard.get(), CorvathUtils::GetTextFromSmartLoc(coins ? "OpenchestGold" : "OpenchestGems"));
    text(labRarityCard.get(), CorvathUtils::GetTextFromSmartLoc("OpenchestResourceCard"));
    if (labRarityCard) labRarityCard->color(engine::Color::white());
    text(labLevelCard.get(),
         CorvathUtils::GetTextFromSmartLoc(coins ? "OpenchestYourGold" : "OpenchestYourGems"));
    if (progressWidget) progressWidget->gameObject()->SetActive(false);
    text(labResourcesAmount.get(), std::to_string(reward.amountReward));
    if (iconCoin) iconCoin->gameObject()->SetActive(coins);
    if (iconGem) iconGem->gameObject()->SetActive(!coins);
    // As with cards, the balance already includes the reward: 1500 coins after a reward of 200
    // count from 1300 to 1500. Without a player the balance is taken as the reward alone, so the
    // count starts at 0.
    const int32_t balance = player ? (coins ? player->pCoins() : player->pGems()) : reward.amountReward;
    StartCountUp(balance - reward.amountReward, 0, reward.amountReward, false);
}

// Killing the fades, unlike completing them in Skip, leaves the texts at their present alpha, and
// HideCardInfo can then fade them out from there.
void PanelOpenChest::StopDescriptionRoutines() {
    StopRoutine(descriptionRoutine_);
    pendingDescription_.Kill();
    for (engine::Tween& fade : infoFades_) fade.Kill();
    infoFades_.clear();
}

void PanelOpenChest::StartCountUp(int32_t from, int32_t need, int32_t amount, bool isCard) {
    StopRoutine(countRoutine_);
    countRoutine_ = StartRoutine(CountUp(from, need, amount, isCard));
}

engine::Routine PanelOpenChest::CountUp(int32_t from, int32_t need, int32_t amount, bool isCard) {
    StopRoutine(barRoutine_);
    // Only cards have a progress bar. The old bar routine is stopped in either case, so it cannot
    // go on moving the bar for a reward no longer shown.
    if (isCard) barRoutine_ = StartRoutine(BarAnimation(from, need, amount));
    const int32_t target = from + amount;
    // Starting one below `from` and spreading amount + 1 over the steps lets the starting value
    // show too. From 7 with an amount of 5, six units carry the count from 6 to 12.
    int32_t shown = from - 1;
    const float step = static_cast<float>(amount + 1) / static_cast<float>(kCountSteps);
    float accumulator = 0.0f;
    for (int i = 0; i < kCountSteps; ++i) {
        co_await engine::WaitForSeconds(0.02f);
        accumulator += step;
        if (accumulator >= 1.0f) {
            shown += static_cast<int32_t>(std::floor(accumulator));
            ShowValue(shown, need, isCard);
            // The fraction is dropped along with the whole part, so larger steps can leave the
            // count short. The check after the loop then shows the exact target.
            accumulator = 0.0f;
        }
    }
    if (shown != target) ShowValue(target, need, isCard);
}

engine::Routine PanelOpenChest::BarAnimation(int32_t from, int32_t need, int32_t amount) {
    engine::UIProgressBar* bar = progressCard.get();
    if (!bar) co_return;
    engine::Ref<engine::UIProgressBar> target(bar);
    // The bar is simply full when no further cards are needed or the count was already enough
    // before this reward. This also keeps the divisions below from dividing by zero.
    if (need == 0 || need <= from) {
        bar->value(1.0f);
        co_return;
    }
    // With 3 of 10 cards and a reward of 4 the bar runs from 0.3 to 0.7. A reward of 9 would pass
    // the goal, so the end is held at 1.
    const float start = static_cast<float>(from) / static_cast<float>(need);
    const float end =
        from + amount >= need ? 1.0f : static_cast<float>(from + amount) / static_cast<float>(need);
    constexpr float kDuration = 0.4f;
    float elapsed = 0.0f;
    bar->value(start);
    while (elapsed < kDuration) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        // The bar may be destroyed between two frames, so the Ref is checked after each wait,
        // before it is used.
        if (!target) co_return;
        target->value(start + (end - start) * std::min(1.0f, elapsed / kDuration));
    }
}

void PanelOpenChest::ShowValue(int32_t value, int32_t need, bool isCard) {
    engine::GameObject* punched = nullptr;
    engine::Tween* tween = nullptr;
    if (isCard) {
        if (labProgressCard)
            labProgressCard->text(std::to_string(value) + (need == 0 ? "/MAX" : "/" + std::to_string(need)));
        punched = progressCard ? progressCard->gameObject() : nullptr;
        tween = &tweenerScaleCard;
    } else {
        if (labResourcesAmount) labResourcesAmount->text(std::to_string(value));
        punched = resourceWidget ? resourceWidget->gameObject() : nullptr;
        tween = &tweenerScaleResource;
    }
    if (!punched) return;
    // A punch killed midway leaves the widget at an odd scale. Setting it back to one keeps quick
    // updates from building each punch on what is left of the last.
    tween->Kill();
    punched->SetLocalScale(engine::Vector3::one());
    *tween = engine::DOPunchScale(punched, engine::Vector3::one() * 0.1f, 0.02f, 5, 0.5f).SetId(kTweenId);
}

// ---- the result grid and the change card ----

engine::Routine PanelOpenChest::ResultGrid() {
    if (containerCardsLeft) containerCardsLeft->SetActive(false);
    UITableMOD* table = tableResult.get();
    for (size_t i = 0; i < listRewards->size(); ++i) {
        // A reference, not a copy: the grid card keeps a pointer to this entry, and a later swap
        // works on that same entry through it.
        RewardChest& reward = (*listRewards)[i];
        const bool legendary = reward.rewardType == Structs::RewardType::Card &&
                               CardsManager::RarityOf(reward.idCard) == Rarity::Legendary;
        CardChest* card = CardChest::Create(legendary, table ? table->gameObject() : gameObject());
        if (!card) continue;
        card->Setup(&reward, false);
        card->gameObject()->SetName("CardChest" + CorvathUtils::TwoDigits(static_cast<int32_t>(i)));
        card->gameObject()->SetLocalScale(engine::Vector3::one() * 0.7f);
        // The cards stay invisible until the table has placed them, so they are not seen jumping
        // to their cells.
        if (card->widget) card->widget->alpha(0.0f);
        listCardsResult.push_back(card);
    }
    if (table) table->columns = ResultColumns(listRewards->size());
    co_await engine::WaitForSeconds(0.12f);
    if (UITableMOD* grid = tableResult.get()) {
        grid->Reposition();
        // Centred on the cards' cells, whatever else the cards hold (their glows reach far beyond them).
        float minX = 0.0f, maxX = 0.0f;
        bool first = true;
        for (const engine::Ref<CardChest>& card : listCardsResult) {
            if (!card) continue;
            const float x = card->gameObject()->localPosition().x;
            minX = first ? x : std::min(minX, x);
            maxX = first ? x : std::max(maxX, x);
            first = false;
        }
        engine::GameObject* holder = grid->gameObject();
        const engine::Vector3 at = holder->localPosition();
        // The holder is shifted by minus the middle of the outermost cells. With cells at x 0, 150
        // and 300 it goes to -150, which puts the middle card at the centre.
        holder->SetLocalPosition({-(minX + maxX) * 0.5f, at.y, at.z});
    }
    co_await engine::WaitForSeconds(0.04f);
    if (labObtained) {
        labObtained->gameObject()->SetActive(true);
        engine::DOFade(labObtained.get(), 1.0f, 0.2f);
    }
    // The loop stays inside listCardsResult across its waits, so the list must not change while
    // gridRoutine_ runs. ShowChest stops the routine before it clears the list.
    for (const engine::Ref<CardChest>& ref : listCardsResult) {
        CardChest* card = ref.get();
        if (!card) continue;
        if (card->widget) card->widget->alpha(1.0f);
        // Each card starts at 1.1 and shrinks to 0.7 under a fading white cover, 0.02 s after the
        // one before, so the grid appears as a quick wave.
        card->gameObject()->SetLocalScale(engine::Vector3::one() * 1.1f);
        if (card->cardWhite) {
            card->cardWhite->alpha(1.0f);
            engine::DOFade(card->cardWhite.get(), 0.0f, 0.3f);
        }
        engine::DOScale(card->gameObject(), 0.7f, 0.4f).SetId(kTweenId);
        card->ShowAmount();
        co_await engine::WaitForSeconds(0.02f);
    }

    PlayerManager* player = Player();
    const GameInfoManager* data = GameInfoManager::Instance();
    const int32_t freeChestWins = data ? data->gameplayStat.initMatchsWinsFreeChest : 0;
    // The swap is offered only for Free and Goals chests, outside the tutorial, once the wins
    // exceed the threshold: with a threshold of 3 it takes a fourth win. Without the game data the
    // threshold is 0.
    const bool offer = !TutorialActive() && player && player->stats_matchs_wins > freeChestWins &&
                       (chestType == Structs::ChestType::Free || chestType == Structs::ChestType::Goals);
    if (offer) {
        GameManager* gm = GameManager::Instance();
        // The request uses the same video type that OnVideo asks for, and goes out as the button
        // appears, ahead of the tap.
        if (gm && gm->adsDirector) gm->adsDirector->PrepareRewardRequest(Structs::VideoType::changeCard);
        if (labInfoVideo) {
            labInfoVideo->gameObject()->SetActive(true);
            engine::DOFade(labInfoVideo.get(), 1.0f, 0.08f);
        }
        ShowButton(buttonVideo.get(), -250.0f);
        ShowButton(buttonClose.get(), 250.0f);
    } else {
        ShowButton(buttonClose.get(), 0.0f);
    }
}

// Undoes the hiding done in ShowChest and OnVideoWatched, where the buttons are made transparent
// and switched off. Only x differs: two buttons stand at -250 and 250, a single one at 0.
void PanelOpenChest::ShowButton(engine::UIWidget* button, float x) {
    if (!button) return;
    engine::GameObject* go = button->gameObject();
    go->SetActive(true);
    go->SetLocalPosition({x, kButtonsY, 0.0f});
    engine::DOFade(button, 1.0f, 0.08f);
}

void PanelOpenChest::OnVideo() {
    GameManager* gm = GameManager::Instance();
    AdsDirector* ads = gm ? gm->adsDirector.get() : nullptr;
    if (!ads) {
        engine::Log::Info("PanelOpenChest: no ads director for the change-card video");
        return;
    }
    // The video can outlast the panel, so the callback holds a Ref and does nothing if the panel
    // has gone.
    engine::Ref<PanelOpenChest> self(this);
    ads->ShowAd(Structs::VideoType::changeCard, [self] {
        if (self) self->OnVideoWatched();
    });
}

void PanelOpenChest::OnVideoWatched() {
    for (engine::UIWidget* w :
         std::initializer_list<engine::UIWidget*>{labInfoVideo.get(), buttonVideo.get(), buttonClose.get()}) {
        if (w) w->alpha(0.0f);
    }
    if (buttonVideo) buttonVideo->gameObject()->SetActive(false);
    if (buttonClose) buttonClose->gameObject()->SetActive(false);
    for (const engine::Ref<CardChest>& ref : listCardsResult) {
        CardChest* card = ref.get();
        if (!card || !card->reward) continue;
        const RewardChest& reward = *card->reward;
        // Coins, gems, new cards and legendary cards are not open to the swap. The rest are marked
        // with canChange, which ChangeCard checks.
        if (reward.rewardType != Structs::RewardType::Card || reward.isNewCard ||
            CardsManager::RarityOf(reward.idCard) == Rarity::Legendary)
            continue;
        card->canChange = true;
        if (card->fxChangeCard) card->fxChangeCard->Play();
        engine::GameObject* go = card->gameObject();
        // The tilt swings between 5 and -5 degrees without end. It carries kTweenId so that
        // ChangeCard can stop all the cards at once.
        go->SetLocalRotation(5.0f);
        engine::DOLocalRotate(go, -5.0f, 0.04f)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetId(kTweenId);
    }
}

void PanelOpenChest::ChangeCard(CardChest& card) {
    // Two conditions must hold: this card was marked as swappable, and no swap has been made in
    // this show. Clearing canChangeCard at once makes a second tap do nothing, even on another
    // marked card; ShowChest sets it again.
    if (!card.canChange || !canChangeCard) return;
    canChangeCard = false;
    engine::Tweens::Kill(kTweenId);
    for (const engine::Ref<CardChest>& ref : listCardsResult) {
        CardChest* other = ref.get();
        if (!other || !other->reward || other->reward->rewardType != Structs::RewardType::Card) continue;
        // Killing an endless swing leaves each card at whatever tilt it had, so the cards are set
        // straight by hand.
        other->gameObject()->SetLocalRotation(0.0f);
        if (other->fxChangeCard) other->fxChangeCard->Stop();
    }
    card.canChange = false;
    PostAudio("UI_CardChange");
    StartRoutine(ChangeRoutine(engine::Ref<CardChest>(&card)));
}

engine::Routine PanelOpenChest::ChangeRoutine(engine::Ref<CardChest> card) {
    if (card && card->fxChangeCard) card->fxChangeCard->Stop();
    co_await engine::WaitForSeconds(0.2f);
    if (card && card->fxHideCard) card->fxHideCard->Play();
    co_await engine::WaitForSeconds(0.5f);
    if (card && card->widget) card->widget->alpha(0.0f);
    co_await engine::WaitForSeconds(0.5f);
    // More than a second has passed since the tap, so both the card and its reward are checked
    // again before they are used.
    if (!card || !card->reward) co_return;
    ChestsManager* manager = ChestsManager::Instance();
    // SwapCard gets the entry in listRewards itself. The copy for currentReward must come after
    // it, or the flight would show the card that was just given up.
    if (manager) manager->SwapCard(*card->reward);
    currentReward = *card->reward;
    engine::Vector3 from;
    if (chest && chest->initCard && geoCard)
        from = geoCard->InverseTransformPoint(chest->initCard->position());
    const engine::Vector3 mid = midChangePos ? midChangePos->localPosition() : engine::Vector3();
    // The grid cell hangs under the table and the flying card under geoCard, so the cell's world
    // position is converted. The final scale of 0.7 below matches the grid's cards, and the new
    // card lands exactly over the hidden one.
    const engine::Vector3 end = geoCard ? geoCard->InverseTransformPoint(card->gameObject()->position())
                                        : card->gameObject()->localPosition();
    BringCardFromChest(currentReward, card->reward, from, mid, end, 0.0f, 1.0f, 0.7f);
    if (cardChestCurrent) cardChestCurrent->ShowAmount();
    // The close button was switched off once the video had been watched, and returns here alone at
    // the centre.
    ShowButton(buttonClose.get(), 0.0f);
}

// ---- closing ----

void PanelOpenChest::ClosePanel() {
    // The state doubles as a guard, so a second tap or button press during the fade cannot run the
    // closing steps and cast the events twice.
    if (chestOpenStateR == State::FinishResume) return;
    chestOpenStateR = State::FinishResume;
    PostAudio("State_Menu");
    PostAudio("UI_Chest_Out");
    // Stops the tagged tweens before the chest model leaves, among them any cards still swinging
    // without end.
    engine::Tweens::Kill(kTweenId);
    if (chest) chest->DoGoOut();
    Hide(false, 0.5f);

    TutorialMenuDirector* tutorial = TutorialMenuDirector::Current();
    if (TutorialActive() && tutorial &&
        tutorial->tutorialMenuPhaseR == Structs::TutorialMenuPhase::WaitOpenFreeChest2) {
        PersistentDataObject* store = PersistentDataObject::instance;
        // The step moves on only from 38 to 39 and only in this tutorial phase, so closing any
        // other chest does not report it.
        if (store && static_cast<int32_t>(store->currentStep) == kStepOpened) {
            store->SetFtueStep(static_cast<PersistentDataObject::FTUE_STEP_NAME>(kStepClosed));
            if (AnalyticsManager::instance) AnalyticsManager::instance->FtueLandmark();
        }
        // On the game manager: the panel is switched off once it has faded out.
        GameManager* gm = GameManager::Instance();
        engine::Component* runner = gm ? static_cast<engine::Component*>(gm) : this;
        runner->StartRoutine(tutorial->WaitForNextPhase(0.6f, true));
    }
    // The events are cast after the state has been set and the hiding has begun, so a listener
    // that calls ClosePanel again returns at the guard.
    EventsManager::CastChangePlayerStats();
    EventsManager::CastFinishOpenChest();
}
