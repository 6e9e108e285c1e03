// The chest-opening show: every chest the player receives is opened here, through ShowChest. The chest is
// rolled at once (coins, gems and cards are in the profile before the first frame of the show); then the
// chest falls in and opens, each reward flies out as a card that turns, lands and is described, the player
// taps to go on, and all rewards are laid out in a grid. For the free and the goals chest a rewarded video
// then lets the player change one card for another of its rarity. Closing raises OnFinishOpenChest; callers
// that grant several things in a row wait for the state FinishResume.
//
// The screen is a popup made on first use from "UI/PanelOpenChest" under the menu's chest camera.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/CardPlayer.h"
#include "core/PanelTransitions.h"
#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "rewards/RewardChest.h"

namespace engine {
class UIWidget;
class UIProgressBar;
}  // namespace engine
class UISpriteMOD;
class UILabelMOD;
class UITableMOD;
class CardChest;
class ChestController;
class ShowParticles;

class PanelOpenChest : public PanelTransitions {
  public:
    using ChestOpenState = Structs::ChestOpenState;

    static constexpr const char* kTemplatePath = "UI/PanelOpenChest";
    // The delays of a new card's celebration punch and of its description are multiplied by this.
    static constexpr float timeMultiplier = 0.4f;
    // Steps of the count-up of a reward's amount.
    static constexpr int kCountSteps = 20;

    // The new-character and new-spell panels of the card level-up show: the screen opens them for a new
    // card and a tap closes them. Installed by the subsystem that owns them; unset, there are none.
    struct NewCardPanels {
        std::function<void(const CardPlayer& card, bool legendary)> showCharacter;
        std::function<void(const CardPlayer& card)> showSpell;
        std::function<bool()> isShowing;
        std::function<void()> close;
    };
    static NewCardPanels& newCardPanels();

    // The panel, created on first use under the menu director's chest camera; null when it cannot be made.
    static PanelOpenChest* Instance();
    // True once the panel has been created.
    static bool isValid();

    // ---- the show ----
    Structs::ChestType chestType = Structs::ChestType::Free;
    RewardList listRewards = std::make_shared<std::vector<RewardChest>>();
    int32_t currentIDReward = 0;
    RewardChest currentReward;
    bool canTap = true;
    bool canChangeCard = true;
    bool cardIsNew = false;
    bool cardIsLegendary = false;
    bool cardIsCharacter = false;
    engine::Ref<ChestController> chest;
    engine::Ref<CardChest> cardChestCurrent;
    engine::Ref<CardChest> cardChestLast;
    std::vector<engine::Ref<CardChest>> listCardChest;
    std::vector<engine::Ref<CardChest>> listCardsResult;
    engine::Vector3 chestPosition;
    engine::Vector3 cardInfoHome;
    engine::Tween tweenerScaleCard;
    engine::Tween tweenerScaleResource;
    engine::Tween tweenerContainerCardsLeft;

    // ---- the template ----
    engine::Ref<engine::GameObject> geoChest;
    engine::Ref<engine::GameObject> geoCard;
    engine::Ref<engine::GameObject> midPos;
    engine::Ref<engine::GameObject> midChangePos;
    engine::Ref<engine::GameObject> finishPos;
    engine::Ref<engine::GameObject> legendaryFinishPos;
    float posYInitChest = 0.0f;
    float posYFinishChest = 0.0f;
    engine::Ref<ShowParticles> fxNewCard;
    engine::Ref<engine::GameObject> cardInfo;
    engine::Ref<UILabelMOD> labNewCard;
    engine::Ref<UILabelMOD> labNameCard;
    engine::Ref<UILabelMOD> labRarityCard;
    engine::Ref<UILabelMOD> labLevelCard;
    engine::Ref<engine::UIWidget> progressWidget;
    engine::Ref<engine::UIProgressBar> progressCard;
    engine::Ref<UILabelMOD> labProgressCard;
    engine::Ref<engine::UIWidget> resourceWidget;
    engine::Ref<UISpriteMOD> iconCoin;
    engine::Ref<UISpriteMOD> iconGem;
    engine::Ref<UILabelMOD> labResourcesAmount;
    // The first-skill box: child 0 the description, child 1 the name.
    engine::Ref<engine::UIWidget> panelInfoSkill;
    engine::Ref<engine::GameObject> containerCardsLeft;
    engine::Ref<UILabelMOD> labCardsLeft;
    engine::Ref<UITableMOD> tableResult;
    engine::Ref<UILabelMOD> labObtained;
    engine::Ref<UILabelMOD> labInfoVideo;
    engine::Ref<engine::UIWidget> buttonVideo;
    engine::Ref<engine::UIWidget> buttonClose;
    // Developer switches: show or hide the description block once.
    bool testShow = false;
    bool testHide = false;

    [[nodiscard]] ChestOpenState chestOpenState() const { return chestOpenStateR; }
    void chestOpenState(ChestOpenState value) { chestOpenStateR = value; }

    // Opens one chest won at `arena` (the division for the Season chest); openWithGems only marks the
    // analytics event.
    void ShowChest(Structs::ChestType type, int32_t arena, bool openWithGems);
    // The full-screen tap.
    void OnNext();
    // The chest model's event: a card is to come out.
    void ShowCard();
    // The change-card video button.
    void OnVideo();
    // The close button, and the final tap where allowed.
    void ClosePanel();
    // Marks the current card as landed.
    void ResetControls();
    // A tap on a result card that may be changed.
    void ChangeCard(CardChest& card);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void DoUpdate();

    // The grid's columns for a number of rewards.
    [[nodiscard]] static int ResultColumns(size_t rewards);
    // The screen's template (registered on first use).
    static void BuildTemplate(engine::GameObject& root);

  private:
    ChestOpenState chestOpenStateR = ChestOpenState::Close;

    // The template's own labels in the current language.
    void SetStaticTexts();
    engine::Routine RevealCard(int32_t index);
    void BringCardFromChest(const RewardChest& reward, RewardChest* shown, engine::Vector3 posInit,
                            engine::Vector3 posMid, engine::Vector3 posEnd, float scaleInit, float scaleMid,
                            float scaleEnd);
    void CardLanded();
    void Skip();
    void HideCardInfo();
    void ShowCardInfo();
    engine::Routine DescriptionRoutine(float d1, float d2);
    void PunchCelebration();
    void SetRewardInfo(const RewardChest& reward);
    void StartCountUp(int32_t from, int32_t need, int32_t amount, bool isCard);
    engine::Routine CountUp(int32_t from, int32_t need, int32_t amount, bool isCard);
    engine::Routine BarAnimation(int32_t from, int32_t need, int32_t amount);
    void ShowValue(int32_t value, int32_t need, bool isCard);
    void StopDescriptionRoutines();
    engine::Routine ResultGrid();
    engine::Routine ChangeRoutine(engine::Ref<CardChest> card);
    void OnVideoWatched();
    void ShowButton(engine::UIWidget* button, float x);
    void FadeIn(engine::UIWidget* widget, float duration, float delay);
    void PostAudio(const std::string& name);
    [[nodiscard]] bool TutorialActive() const;
    [[nodiscard]] bool NewCardPanelShowing() const;

    engine::RoutineHandle cardRoutine_;
    engine::RoutineHandle descriptionRoutine_;
    engine::RoutineHandle countRoutine_;
    engine::RoutineHandle barRoutine_;
    engine::RoutineHandle gridRoutine_;
    engine::Tween pendingDescription_;
    std::vector<engine::Tween> infoFades_;
};
