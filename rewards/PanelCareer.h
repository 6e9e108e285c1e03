// The player's profile screen: the career track of rewards claimed in order along the player's experience,
// with the player's identity, club, league frame, the basic cap's stats at the player's level and a few
// statistics; a Mails tab and a Team tab with the chosen deck.
#pragma once

#include <cstdint>
#include <vector>

#include "core/PanelTransitions.h"
#include "core/Structs.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class CardItem;
class CareerItem;
class CrestCustomizer;
class PanelMails;
class PlayerManagerBase;
class UILabelMOD;
class UISpriteMOD;
namespace engine {
class UIScrollView;
class UIWidget;
}  // namespace engine

class PanelCareer : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelCareer";
    // Below this level the next step's label shows.
    static constexpr int32_t kMaxLevel = 13;
    // Steps of this level and above wait for this stadium index.
    static constexpr int32_t kLockedLevel = 10;
    static constexpr int32_t kLockedUntilStadium = 4;

    // The screen, made on first use under the match tab; null when it cannot be made.
    [[nodiscard]] static PanelCareer* Instance();
    [[nodiscard]] static bool isValid();
    static void BuildTemplate(engine::GameObject& root);

    // ---- tabs ----
    engine::Ref<UISpriteMOD> tabCareer;
    engine::Ref<UISpriteMOD> tabStats;
    engine::Ref<UISpriteMOD> tabTeam;
    Structs::ProfilePlayerTab tabSelected = Structs::ProfilePlayerTab::Career;

    // ---- the track ----
    engine::Ref<engine::UIScrollView> scrollCareer;
    std::vector<engine::Ref<CareerItem>> listCareerItems;
    engine::Ref<engine::GameObject> containerBottomCareer;
    engine::Ref<UILabelMOD> labNextRewardExp;
    engine::Ref<engine::GameObject> playerPositionExp;
    engine::Ref<UILabelMOD> labPlayerExp;

    // ---- identity ----
    engine::Ref<UILabelMOD> labPlayer;
    engine::Ref<UILabelMOD> labLevel;
    engine::Ref<UILabelMOD> labLevelTop;
    engine::Ref<UILabelMOD> labNumCups;
    engine::Ref<UILabelMOD> labID;
    engine::Ref<UISpriteMOD> profileBack;
    engine::Ref<UISpriteMOD> profileOver;
    engine::Ref<UILabelMOD> labClub;
    engine::Ref<CrestCustomizer> crestCustom;
    engine::Ref<UISpriteMOD> flag;
    engine::Ref<UISpriteMOD> imageFB;

    // ---- progress protection ----
    engine::Ref<UISpriteMOD> backSecure;
    engine::Ref<UILabelMOD> labSecure;
    engine::Ref<UISpriteMOD> iconSecure;
    engine::Ref<engine::GameObject> buttonSecure;

    // ---- stats ----
    engine::Ref<UILabelMOD> labStamina;
    engine::Ref<UILabelMOD> labPower;
    engine::Ref<UILabelMOD> labTackle;
    engine::Ref<UILabelMOD> labShot;
    engine::Ref<UILabelMOD> labResistance;
    engine::Ref<UILabelMOD> labSize;
    engine::Ref<UILabelMOD> labWins;
    engine::Ref<UILabelMOD> labWins3Goals;
    engine::Ref<UILabelMOD> labMaxCups;
    engine::Ref<UILabelMOD> labFounded;
    engine::Ref<UILabelMOD> labCardUsed;
    engine::Ref<UILabelMOD> labCardGoals;

    // ---- Team and Mails tabs ----
    engine::Ref<engine::UIScrollView> scrollTeam;
    std::vector<engine::Ref<CardItem>> listCardsDeck;
    engine::Ref<UILabelMOD> labAverageCost;
    engine::Ref<PanelMails> panelMails;
    engine::Ref<engine::GameObject> notificationMail;

    // The profile shown.
    engine::Ref<PlayerManagerBase> playerData;

    // Fills and shows the screen for a profile.
    void Setup(PlayerManagerBase* player);
    // The player's own profile (the match tab's player card).
    void Setup();
    // Sets every row up fully, 10 rows a frame; run on the game manager.
    static engine::Routine UpdateCompleteCareerRewards();
    // Redraws the rows' state, the next step's label and the track's position.
    void UpdateCareerExp();
    void CenterOnCurrent();

    void ClickTabCareer();
    void ClickTabMails();
    void ClickTabTeam();
    void OnEditNick();
    void OnGameCenter();
    void OnClose();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void SelectTab(Structs::ProfilePlayerTab tab, bool force = false);
    void UpdatePlayer();
    void UpdateMailBadge();
    void SetSecure();
    engine::Routine CenterRoutine();

    engine::Vector3 scrollHome_;
    bool homeKnown_ = false;
};
