// One row of a cup ranking (global, the player's country, clubs): place, crest, name, flag and cups. In the
// club ranking the row's idPlayer is the club's id.
#pragma once

#include <cstdint>
#include <string>

#include "core/PlayerBasicInfo.h"
#include "core/PlayerManagerFacebook.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class UILabelMOD;
class UISpriteMOD;
class CrestCustomizer;
class PlayerImageFB;

class RankItem : public engine::Component {
  public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 84;

    engine::Ref<UISpriteMOD> background;
    engine::Ref<UISpriteMOD> backgroundCups;
    engine::Ref<UILabelMOD> labPosition;
    engine::Ref<UISpriteMOD> imageFB;
    engine::Ref<UISpriteMOD> flag;
    engine::Ref<CrestCustomizer> crestCustom;
    engine::Ref<UILabelMOD> labName;
    engine::Ref<UILabelMOD> labCups;
    // The other player's profile loader; rows without one open nothing when tapped.
    engine::Ref<PlayerManagerFacebook> playerData;
    engine::Ref<PlayerImageFB> playerImageFB;

    // withPlayerData: the row opens the player's profile when tapped (the player rankings).
    static RankItem* Build(engine::GameObject* parent, const std::string& name, int depth,
                           bool withPlayerData);

    // checkID: the id drawn as the own row (the player's, or the player's club's in the club ranking).
    void Setup(const PlayerBasicInfo& rank, int32_t checkID);
    void OnClick();

    [[nodiscard]] int32_t idPlayer() const { return idPlayer_; }

  private:
    int32_t idPlayer_ = 0;
};
