// One row of the friends tab: the friend's place, name, flag, club crest, cups, picture and presence, with
// the button that opens the actions (a canned message, a challenge) while the friend is online. The row's
// object is named after its cups so that the tab's grid, sorting by name, lists the most cups first.
#pragma once

#include <cstdint>
#include <string>

#include "core/PlayerBasicInfo.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class CrestCustomizer;
class PanelSocialFriends;
class PlayerImageFB;
class PlayerManagerFacebook;
class UILabelMOD;
class UISpriteMOD;
namespace engine {
class UIPanel;
}

class FriendItem : public engine::Component {
  public:
    static constexpr engine::Color kOnline = engine::Color::FromBytes(0, 255, 0);
    static constexpr engine::Color kPlaying = engine::Color::FromBytes(255, 235, 4);
    static constexpr engine::Color kOffline = engine::Color::FromBytes(255, 0, 0);
    static constexpr const char* kButtonOnline = "Spr_ButtonBlueSmall";
    static constexpr const char* kButtonOffline = "Spr_ButtonGreySmall";

    engine::Ref<UISpriteMOD> background;
    engine::Ref<UISpriteMOD> connected;
    engine::Ref<UILabelMOD> labPosition;
    engine::Ref<UILabelMOD> labName;
    engine::Ref<UISpriteMOD> imageFB;
    engine::Ref<UISpriteMOD> flag;
    engine::Ref<CrestCustomizer> crestCustom;
    engine::Ref<UILabelMOD> labCups;
    engine::Ref<UISpriteMOD> buttonActions;
    PlayerBasicInfo playerBasic;
    engine::Ref<PlayerManagerFacebook> playerFull;
    engine::Ref<PlayerImageFB> playerImageFB;
    // The tab the row belongs to; its action pop-up opens for this row.
    engine::Ref<PanelSocialFriends> panelSocialFriends;

    // A row made from the row template under parent (the tab's grid).
    static FriendItem* Create(engine::GameObject* parent);
    // "Friend" + the cups in at least five digits, each digit turned into a letter in reverse (1234 cups:
    // "FriendJIHGF").
    [[nodiscard]] static std::string RowName(int32_t cups);

    // Fills the row from the friend's record; clip is the scroll's panel, for the crest.
    void Setup(const PlayerBasicInfo& player, engine::UIPanel* clip);
    // Presence of a friend (the chat's status values); other players' ids are ignored.
    void ChangeFriendStatus(int32_t id, int32_t status);
    // The action button: online opens the pop-up, in a match or offline a notice says why not.
    void ShowAction();
    // A tap on the row opens the friend's profile.
    void OnClick();
    void SetPosition(int32_t pos);

    [[nodiscard]] int32_t status() const { return status_; }

    void OnDestroy() override;

  private:
    int32_t status_ = 0;
    bool subscribed_ = false;
};
