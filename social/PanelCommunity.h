// The community panel: follow the game on four outside networks. The first tap on a network opens its
// page and, 1.5 seconds later under the wait overlay, grants its gems once; with every network done the
// chest button opens one Magic chest, after which the panel no longer opens by itself. Progress lives in
// the profile fields cm_facebook, cm_twitter, cm_instagram, cm_discord and cm_chest, saved at once.
// Nothing checks that the player followed a page: the tap alone counts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/PanelTransitions.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "protocol/UserFields.h"

namespace engine {
class UIProgressBar;
}
class UILabelMOD;
class UISpriteMOD;

class PanelCommunity : public PanelTransitions {
  public:
    static constexpr const char* kTemplatePath = "UI/PanelCommunity";
    static constexpr float kGrantDelaySeconds = 1.5f;
    static constexpr int kWindowHeight = 1222;
    static constexpr int kWindowHeightChestOpened = 875;

    enum class Networks : int32_t { Facebook = 0, Twitter = 1, Instagram = 2, Discord = 3 };

    struct NetworkReward {
        Networks networkId = Networks::Facebook;
        int32_t gemsReward = 0;
        // Opened when urls is empty; else one of urls, picked at random.
        std::string web;
        std::vector<std::string> urls;
        std::string app;
        engine::Ref<UILabelMOD> labReward;
        engine::Ref<engine::GameObject> toggleDone;
        engine::Ref<UISpriteMOD> button;

        // The network's profile field is 1; setting it true writes 1 and notes the save field.
        [[nodiscard]] bool done() const;
        void done(bool value) const;
    };

    std::vector<NetworkReward> rewards;
    engine::Ref<engine::UIProgressBar> progressBar;
    engine::Ref<UILabelMOD> labAmount;
    engine::Ref<engine::GameObject> labOpen;
    engine::Ref<UISpriteMOD> chestButton;
    engine::Ref<engine::GameObject> rewardSection;
    engine::Ref<UISpriteMOD> window;

    // The panel, created on first use under the menu panel; null when it cannot be made.
    [[nodiscard]] static PanelCommunity* Instance();
    [[nodiscard]] static bool isValid();

    // The save fields this panel changed in this run.
    [[nodiscard]] static const std::vector<protocol::UserFields>& fields();
    // cm_chest is 1; setting it true writes 1 and saves the panel's fields at once.
    [[nodiscard]] static bool chestOpened();
    static void chestOpened(bool value);

    // Lays the panel out, then shows it unless the chest was opened and the show is not forced.
    static void ShowCommunity(bool forceShow);
    static void ShowCommunityIfNotCompelte();
    void SetDesign();
    void OpenFacebook();
    void OpenTwitter();
    void OpenInstagram();
    void OpenDiscord();
    void OpenChest();
    void ButtonClose();
    static void OpenSocialApp(const std::string& app, const std::string& web);
    // Every network is done.
    [[nodiscard]] bool CheckReward() const;
    [[nodiscard]] NetworkReward* GetNetworkById(Networks id);

    void Awake() override;

    static void BuildTemplate(engine::GameObject& root);

  private:
    void ClickNetwork(NetworkReward* network);
    engine::Routine WaitAndEndProcess(Networks id);
    void GetReward(const NetworkReward& network);
};
