// The search tab of the social page: a club name and, with the advanced filters open, a location, a
// range of member counts, a cup minimum and whether the player can join. It sends "searchClubs.php" and
// lists the answer as club rows, the clubs with most cups first. With the filters closed the request
// carries the defaults, whatever the filters show.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/ClubManager.h"
#include "core/PanelTransitions.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "social/ClubCalls.h"

namespace engine {
class UIGrid;
class UIInput;
class UILabel;
class UIPanel;
class UIScrollView;
class UISprite;
}  // namespace engine

class PanelSocialSearch : public PanelTransitions {
  public:
    // The highest cup minimum the upper button still adds to.
    static constexpr int32_t kMaxCupsStep = 999'999;
    static constexpr float kAdvancedSeconds = 0.3f;

    // Where the request goes; tests replace it.
    static std::function<void(const RequestSearchClub& request)> sendSearch;

    engine::Ref<engine::UIInput> inputSearch;
    engine::Ref<engine::UILabel> labOpenAdvanced;
    engine::Ref<engine::UISprite> spriteOpenAdv;
    engine::Ref<engine::UISprite> buttonOpenAdvanced;
    engine::Ref<engine::UILabel> labUbication;
    engine::Ref<engine::UISprite> buttonPriorFromMembers;
    engine::Ref<engine::UISprite> buttonNextFromMembers;
    engine::Ref<engine::UILabel> labFromMembers;
    engine::Ref<engine::UISprite> buttonPriorUntilMembers;
    engine::Ref<engine::UISprite> buttonNextUntilMembers;
    engine::Ref<engine::UILabel> labUntilMembers;
    engine::Ref<engine::UISprite> buttonPriorMinCups;
    engine::Ref<engine::UISprite> buttonNextMinCups;
    engine::Ref<engine::UILabel> labMinCups;
    engine::Ref<engine::UILabel> labCanJoin;
    engine::Ref<engine::UIPanel> panelAdvanced;
    engine::Ref<engine::UIScrollView> scrollClubs;
    engine::Ref<engine::UIGrid> gridClubs;
    engine::Ref<engine::GameObject> containerUnlock;
    SearchClubsAnswer search;
    int32_t openCenter = 135;
    int32_t closedSize = 270;
    int32_t rangeCups = 100;
    bool isOpenAdvanced = false;
    int32_t idUbication = -1;
    int32_t fromMembers = 1;
    int32_t untilMembers = ClubManager::kMaxMembers;
    int32_t minCups = 0;
    bool canJoin = false;

    // The tab's panel under parent (the social page), hidden.
    static PanelSocialSearch* Build(engine::GameObject* parent, int depth);

    // The base show, then the filters reset.
    void Show(float delay) override;
    void Setup();
    void SearchClubs();
    // The answer's clubs as rows.
    void ShowClubs(const std::vector<Club>& clubs);
    void ClearSearch();
    void ClearName();
    void ChangeUbication();
    void ChangeLocationText(int32_t id);
    void PriorFromMember();
    void NextFromMember();
    void PriorUntilMember();
    void NextUntilMember();
    void PriorCupsMin();
    void NextCupsMin();
    void ChangeCanJoin();
    void OpenCloseAdvanced(bool force);
    // The stepper labels and the look of their buttons.
    void CheckButtons();

  private:
    // The advanced filters' clip region, and the result list below it.
    void SetAdvancedClip(float center, float height);
};
