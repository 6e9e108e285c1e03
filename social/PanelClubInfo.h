// The panel of one club over the social page: crest, name, description, tag, type, cup minimum,
// location, totals and its members, with the actions the membership rules allow (join an open club, ask
// to join one on request, leave the own club, open the own club's settings). Opened from a search row and
// from the club chat's header.
//
//   panelClubInfo->Setup(club, row);   // a search row's tap
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ClubManager.h"
#include "core/PanelTransitions.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace engine
class ClubItem;
class CrestCustomizer;
class PlayerClubItem;

class PanelClubInfo : public PanelTransitions {
  public:
    // Seconds the asker stays on the club's internal channel after asking to join.
    static constexpr float kAskSeconds = 2.0f;

    // What the ask-to-join does on the chat, and the leave's messages; tests replace them.
    struct Hooks {
        std::function<void(int32_t club)> joinInternal;
        std::function<void(int32_t club, const std::string& record)> sendInternal;
        std::function<void(int32_t club)> leaveInternal;
        // A one-button message with that text; a yes/no question whose yes runs onYes.
        std::function<void(const std::string& text)> message;
        std::function<void(const std::string& text, std::function<void()> onYes)> confirm;
    };
    static Hooks hooks;
    static Hooks DefaultHooks();

    engine::Ref<CrestCustomizer> crestCustom;
    engine::Ref<engine::UILabel> labClubName;
    engine::Ref<engine::UILabel> labClubInfo;
    engine::Ref<engine::UILabel> labMembers;
    engine::Ref<engine::UILabel> labTotalCups;
    engine::Ref<engine::UILabel> labDonations;
    engine::Ref<engine::UILabel> labType;
    engine::Ref<engine::UILabel> labMinCups;
    engine::Ref<engine::UILabel> labUbication;
    engine::Ref<engine::UILabel> labIDTag;
    engine::Ref<engine::UISprite> iconCupsDonations;
    engine::Ref<engine::UISprite> buttonShowDonations;
    engine::Ref<engine::UISprite> toggleShowDonations;
    engine::Ref<engine::UISprite> buttonSettings;
    engine::Ref<engine::UISprite> buttonJoin;
    engine::Ref<engine::UISprite> buttonLeave;
    engine::Ref<engine::UISprite> buttonRequest;
    engine::Ref<engine::GameObject> waiting;
    engine::Ref<engine::UIGrid> gridMembers;
    engine::Ref<engine::UIScrollView> scrollMembers;
    std::vector<engine::Ref<PlayerClubItem>> listItems;
    Club club;
    std::vector<PlayerBasicInfo> listPlayers;
    std::vector<int32_t> playersID;
    engine::Ref<ClubItem> clubItem;
    bool isShowingDonations = false;

    // The panel with its 50 member rows under parent (the social page), hidden.
    static PanelClubInfo* Build(engine::GameObject* parent, int depth);

    void Start() override;
    void OnDestroy() override;

    void Setup(const Club& club, ClubItem* clubItem);
    void Setup(const Club& club);
    void RefreshPlayers(const std::vector<PlayerBasicInfo>& listPlayersGet);
    void ShowDonations();
    void Join();
    void Request();
    void Leave();
    void Modify();
    void Close();

  private:
    void SetDesignDonations();
    static engine::Routine LeaveInternalLater(int32_t club);
    bool listening_ = false;
};
