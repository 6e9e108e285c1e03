// The popup that offers a reward for a rewarded video after a match and around chests: multiply the coins
// won, evolve the chest just won, recover the cups just lost, refill the goals chest, halve a chest's
// unlock time, change a card of a chest. One container per kind; the video button plays the video of the
// kind's placement. Only players who have scored more than 12 goals are offered it: for the others the
// close action runs at once.
#pragma once

#include <functional>
#include <vector>

#include "core/PanelTransitions.h"
#include "core/Structs.h"

class CardItem;
class UILabelMOD;
class UISpriteMOD;

class PanelPopup : public PanelTransitions {
  public:
    // Goals over all matches a player must have passed to be offered the popup.
    static constexpr int32_t kGoalsGate = 12;

    engine::Ref<UILabelMOD> labInfo;
    // One container per PopupType, indexed by its value.
    std::vector<engine::Ref<engine::GameObject>> listContainers;
    engine::Ref<UILabelMOD> labCoinsSmall;
    engine::Ref<UILabelMOD> labCoinsBig;
    engine::Ref<UILabelMOD> labCups;
    engine::Ref<UISpriteMOD> chestTime;
    engine::Ref<UILabelMOD> labChestTimeFrom;
    engine::Ref<UILabelMOD> labChestTimeTo;
    std::vector<engine::Ref<CardItem>> listCardChangeChest;

    void ShowPopup(Structs::PopupType popupType, Structs::VideoType videoType,
                   std::function<void()> videoReward, std::function<void()> close);
    void ShowCoinsEndMatch(int32_t coinFrom, int32_t coinTo, std::function<void()> videoReward,
                           std::function<void()> close);
    // The offer to turn the Silver chest just won into a Gold chest by a video.
    virtual void ShowEvolveChestEndMatch(std::function<void()> videoReward, std::function<void()> close);
    void ShowRecoverCupsEndMatch(int32_t cups, std::function<void()> videoReward,
                                 std::function<void()> close);
    // The offer to end the goals chest's rest by a video.
    virtual void ShowGoalChest(std::function<void()> videoReward, std::function<void()> close);
    void ShowReduceTimeChest(int32_t idChest, std::function<void()> videoReward, std::function<void()> close);
    // Shows distinct cards of the collection (card id not 0), one per card item; with too few such cards
    // there is nothing to change, and the offer is not made.
    void ShowChangeCardInChest(std::function<void()> videoReward, std::function<void()> close);
    // The video button.
    void ShowVideo();
    // The close button.
    void OnClose();

    // What an offer that is not made does: the close action runs and the match tab's popup mark is set;
    // also what the match tab does when the menu has no such popup.
    static void NotShown(const std::function<void()>& close);

    // The popup with its six containers under parent, hidden.
    static PanelPopup* Build(engine::GameObject* parent, int depth);

  private:
    Structs::VideoType videoType_ = Structs::VideoType::cardShop;
    std::function<void()> videoRewardAction_;
    std::function<void()> closeAction_;
};
