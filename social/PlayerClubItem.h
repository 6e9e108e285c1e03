// One member row of the club info panel: place, picture, flag, nickname, rank, season division, online dot
// and cups (or donations). The panel keeps one row for every possible member; a row without a member has
// cups -1 so it sorts last. Tapping a row opens that member's profile with the rank actions.
#pragma once

#include <cstdint>
#include <string>

#include "core/PlayerBasicInfo.h"
#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine
class PlayerImageFB;
class PlayerManagerFacebook;

class PlayerClubItem : public engine::Component {
  public:
    static constexpr int kWidth = 620;
    static constexpr int kHeight = 72;

    engine::Ref<engine::UISprite> background;
    engine::Ref<engine::UILabel> labPosition;
    engine::Ref<engine::UILabel> labNick;
    engine::Ref<engine::UILabel> labRole;
    engine::Ref<engine::UILabel> labCups;
    engine::Ref<engine::UISprite> imageFB;
    engine::Ref<engine::UISprite> flag;
    engine::Ref<engine::UISprite> division;
    engine::Ref<engine::UISprite> connected;
    engine::Ref<engine::UISprite> iconCupsDonations;
    // The sort key: the member's cups, -1 for a row without a member.
    int32_t cups = -1;
    PlayerBasicInfo playerBasic;
    engine::Ref<PlayerManagerFacebook> playerFull;
    engine::Ref<PlayerImageFB> playerImageFB;

    // A row under parent (the member grid), hidden.
    static PlayerClubItem* Build(engine::GameObject* parent, int index);

    void OnDestroy() override;

    void Setup(const PlayerBasicInfo& player);
    // The place in the list, the row's name for the grid's order and the online dot.
    void SetupPosition(int32_t position);
    void SetupDonations(bool activeDonation);
    void ChangePlayerRole(int32_t idplayer, Structs::ClubRoles role);
    void OnClick();

  private:
    bool listening_ = false;
};
