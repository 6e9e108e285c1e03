// The rows of the career track: a level row for each step at the start of a level (and the first row, level
// 1), a reward row for each step in between. A row draws its step's content once and its state (reached,
// claimed, the one to claim) at every refresh; a reward row claims its step when tapped.
#pragma once

#include <cstdint>
#include <vector>

#include "core/GameInfoManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

class FXBarFull;
class ShowParticles;
class UILabelMOD;
class UISpriteMOD;
namespace engine {
class UIProgressBar;
class UIWidget;
}  // namespace engine

class CareerItem : public engine::Component {
  public:
    engine::Ref<engine::UIWidget> widget;

    // Draws the row for step idPhase (-1: the first row); with isSetted only its state.
    virtual void Setup(int32_t idPhase, bool isSetted);
};

class CareerLevelItem : public CareerItem {
  public:
    // Levels above this one show no experience progress.
    static constexpr int32_t kLastLevelWithProgress = 12;

    engine::Ref<UILabelMOD> labLevel;
    engine::Ref<engine::GameObject> containerChest;
    engine::Ref<UISpriteMOD> iconChest;
    engine::Ref<engine::GameObject> containerLeagues;
    engine::Ref<engine::GameObject> containerClubs;
    engine::Ref<engine::GameObject> containerLevel1;
    engine::Ref<engine::UIProgressBar> progressExp;
    engine::Ref<engine::UIWidget> progressExpWidget;
    engine::Ref<engine::GameObject> thumbExp;
    int32_t sizeExpBar = 0;

    void Setup(int32_t idPhase, bool isSetted) override;
};

class CareerRewardItem : public CareerItem {
  public:
    engine::Ref<engine::GameObject> backClaimed;
    engine::Ref<engine::GameObject> backClaim;
    engine::Ref<engine::GameObject> backOff;
    engine::Ref<UILabelMOD> labOrderReward;
    engine::Ref<UILabelMOD> labExp;
    engine::Ref<FXBarFull> fXBarFull;
    engine::Ref<engine::GameObject> containerFlag;
    engine::Ref<engine::GameObject> iconCollected;

    engine::Ref<engine::GameObject> containerCard;
    engine::Ref<UISpriteMOD> iconCard;
    engine::Ref<UILabelMOD> labAmountCard;
    engine::Ref<UISpriteMOD> cardBack;
    engine::Ref<engine::GameObject> containerChest;
    engine::Ref<UISpriteMOD> iconChest;
    engine::Ref<engine::GameObject> containerAlignment;
    engine::Ref<UISpriteMOD> iconAlignment;
    engine::Ref<UILabelMOD> labAlignmentName;
    engine::Ref<engine::GameObject> containerCoins;
    engine::Ref<UISpriteMOD> iconCoins;
    engine::Ref<UILabelMOD> labAmountCoins;
    engine::Ref<engine::GameObject> containerGems;
    engine::Ref<UISpriteMOD> iconGems;
    engine::Ref<UILabelMOD> labAmountGems;

    // Greyed while the step is not reached; their particles play only for a reached step.
    std::vector<engine::Ref<engine::UIWidget>> items;
    std::vector<engine::Ref<ShowParticles>> itemFX;
    engine::Color gray = engine::Color::FromBytes(128, 128, 128);

    GameInfoManager::Career career;
    bool canClaim = false;

    void Setup(int32_t idPhase, bool isSetted) override;
    // The claim; only the reached step next in track order takes it.
    void OnClick();

  private:
    void SetItemsColor(bool reached);
};
