// The friends tab of the social screen: a row for each friend the web service knows and for each
// social-network friend who has a player record (asked for one by one by social-network id), with
// presence from the chat, the social login offered while the player is not logged in and a refresh of the
// social-network friends while he is. A row's actions send a canned message ("#1#n") or a challenge
// ("#2"); the challenge stays open until it is accepted or cancelled, and only the friend challenged can
// accept it (the chat client asks ChallengeOpenTo).
//
//   panelSocialFriends->Setup();              // once, when the social screen is set up
//   panelSocialFriends->ShowActions(row);     // the row's action button
//   panelSocialFriends->SendChallenge();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/PlayerBasicInfo.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class FriendItem;
class PanelActionFriend;
class PanelMessageFriends;
namespace engine {
class UIGrid;
class UIPanel;
class UIScrollView;
}  // namespace engine

class PanelSocialFriends : public engine::Component {
  public:
    static constexpr float kRowHeight = 120.0f;
    // Friend-record requests in a row that could not be read before the id is given up.
    static constexpr int kMaxTrys = 8;
    static constexpr float kLayoutDelay = 0.01f;
    // Both players of a challenge are below this stadium, or both at it or above.
    static constexpr int32_t kBundleStadium = 4;
    // A refresh whose friends answer never comes takes the wait overlay down after this long.
    static constexpr float kRefreshWaitSeconds = 10.0f;

    std::vector<engine::Ref<FriendItem>> listFriendItems;
    engine::Ref<engine::UIGrid> gridFriends;
    engine::Ref<engine::UIScrollView> scrollFriends;
    engine::Ref<engine::UIPanel> panelScrollFriends;
    engine::Ref<PanelActionFriend> panelActionFriend;
    engine::Ref<PanelMessageFriends> panelMessageFriends;
    engine::Ref<engine::GameObject> facebookItem;
    engine::Ref<engine::GameObject> buttonRefreshFriends;
    engine::Ref<FriendItem> friendItemSelected;
    bool challengeInProgress = false;
    // The player the open challenge went to.
    int32_t challengeTo = -1;

    // The tab of the menu, when there is one.
    static PanelSocialFriends* Instance();
    // Builds the tab, with its pop-up and picker, under parent (the social page), hidden.
    static PanelSocialFriends* Build(engine::GameObject* parent, int depth);

    void Setup();
    void Show();
    void Hide();
    void OnFacebookConnect();
    void CheckNewFriends();
    void AddFriendItem(const PlayerBasicInfo& player);
    void LoadPlayerData(const std::string& facebook);
    // Lays the rows out and numbers them, a moment later (on the game manager, so also while hidden).
    void ShowWait();
    void DeleteFriendsItems();
    void RefreshFriends();
    void FinishGetFriends();
    void FacebookConnect();
    void ShowActions(FriendItem* friendItem);
    void CloseActions();
    void CloseMessages();
    void ShowMessages();
    void SendChallenge();

    // The player id the open challenge went to; -1 while none is open.
    [[nodiscard]] int32_t ChallengeOpenTo() const { return challengeInProgress ? challengeTo : -1; }
    void EndChallenge();
    // The row of that player (the last one when several carry the id), or null.
    [[nodiscard]] FriendItem* FindRow(int32_t idPlayer) const;

    void Awake() override;
    void OnDestroy() override;

  private:
    static engine::Routine LayoutRoutine(engine::Ref<PanelSocialFriends> self);
    static engine::Routine RefreshWait(engine::Ref<PanelSocialFriends> self, uint64_t refresh);
    void Subscribe();

    int numTrys_ = 0;
    bool subscribed_ = false;
    bool refreshing_ = false;
    // Counts the refreshes, so the wait of an earlier one does not end a later one.
    uint64_t refreshes_ = 0;
};
