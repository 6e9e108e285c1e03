// The layout of the community panel ("UI/PanelCommunity"): the window, one row per network with its gems,
// tick and button, the progress bar with its count, and the chest button under them. The networks, their
// gems and pages are the template's values; the pages come from the settings.
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "social/PanelCommunity.h"
#include "ui/MenuWidgets.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using W = MenuWidgets;
using Style = TextTypes::TEXT_TYPES;
using Networks = PanelCommunity::Networks;

// One table line per network. The handler and the id must name the same network: the tap pays
// whatever network the handler looks up, while the tick and the gem label belong to the row with
// that id.
struct Row {
    Networks id;
    const char* name;
    const char* pageSetting;
    int32_t gems;
    void (PanelCommunity::*open)();
};
// The order here is the order on screen, from top to bottom. The name also builds the object name
// and the text key, so Twitter gives NetworkTwitter and CommunityTwitter.
constexpr Row kRows[] = {
    {Networks::Facebook, "Facebook", "facebookPageUrl", 10, &PanelCommunity::OpenFacebook},
    {Networks::Twitter, "Twitter", "twitterPageUrl", 10, &PanelCommunity::OpenTwitter},
    {Networks::Instagram, "Instagram", "instagramPageUrl", 10, &PanelCommunity::OpenInstagram},
    {Networks::Discord, "Discord", "discordPageUrl", 10, &PanelCommunity::OpenDiscord},
};

}  // namespace

void PanelCommunity::BuildTemplate(GameObject& root) {
    auto* popup = root.AddComponent<PanelCommunity>();
    auto* uiPanel = root.AddComponent<engine::UIPanel>();
    uiPanel->depth(62);
    popup->panel = uiPanel;
    popup->type = TypeTransitions::Punch;
    W::Blocker(&root, 0.6f, 0);
    popup->window = W::Sprite(&root, "Window", "Spr_MessageBack", {0, 0, 0}, 660, kWindowHeight, 1, true,
                              W::kPanelsAtlas);
    W::Label(&root, "LabTitle", {0.0f, 340.0f, 0.0f}, 520, 60, 42, 3, "CommunityTitle", Style::Header1);
    W::Label(&root, "LabText", {0.0f, 270.0f, 0.0f}, 560, 70, 24, 3, "CommunityText");
    UISpriteMOD* close = W::Sprite(&root, "ButtonClose", "Spr_ButtonClose", {290.0f, 360.0f, 0.0f}, 76, 76, 8,
                                   false, W::kPanelsAtlas);
    W::Button(close, "Close")->onClick.Add(popup, &PanelCommunity::ButtonClose);

    // Everything that disappears after the chest hangs under this object, so SetDesign hides it
    // with one call. The title, text and close button sit on the root and stay.
    GameObject* section = GameObject::Create("RewardSection", &root);
    popup->rewardSection = section;
    const engine::Settings& settings = engine::Settings::Global();
    // Each row is 112 below the last: 170, 58, -54 and -166. With buttons 96 high that leaves a
    // gap of 16, and the last row ends at -214, above the bar at -300.
    float y = 170.0f;
    for (const Row& row : kRows) {
        GameObject* go = GameObject::Create(std::string("Network") + row.name, section);
        go->SetLocalPosition({0.0f, y, 0.0f});
        NetworkReward reward;
        reward.networkId = row.id;
        reward.gemsReward = row.gems;
        // The list urls stays empty here, so ClickNetwork opens this one page. An empty setting
        // opens nothing, yet the tap still counts.
        reward.web = settings.GetString(row.pageSetting);
        reward.button = W::Sprite(go, "Button", "Ranking2", {0, 0, 0}, 560, 96, 4, true, "Career");
        W::Button(reward.button.get())->onClick.Add(popup, row.open);
        W::Label(go, "LabName", {-120.0f, 0.0f, 0.0f}, 260, 44, 30, 5, std::string("Community") + row.name,
                 Style::Header2);
        W::Sprite(go, "Gem", "Gem", {130.0f, 0.0f, 0.0f}, 48, 48, 5, false, W::kCommonAtlas);
        reward.labReward =
            W::Label(go, "LabReward", {190.0f, 0.0f, 0.0f}, 80, 40, 30, 5, {}, Style::NumberWhite);
        reward.toggleDone =
            W::Sprite(go, "Done", "Collected", {245.0f, 0.0f, 0.0f}, 48, 48, 6, false, "Career")
                ->gameObject();
        // Moving the row is harmless to its button, because the click was bound to the panel and a
        // member function, not to this local.
        popup->rewards.push_back(std::move(reward));
        y -= 112.0f;
    }

    GameObject* bar = GameObject::Create("ProgressBar", section);
    bar->SetLocalPosition({-60.0f, -300.0f, 0.0f});
    UISpriteMOD* back = W::Sprite(bar, "Back", "ExpBarBack", {0, 0, 0}, 380, 30, 4, true, "Career");
    // Same size and place as the back, one depth higher, so the fill covers it as the value grows.
    UISpriteMOD* fill = W::Sprite(bar, "Fill", "ExpBarFill", {0, 0, 0}, 380, 30, 5, true, "Career");
    auto* progress = bar->AddComponent<engine::UIProgressBar>();
    progress->backgroundWidget = back;
    progress->foregroundWidget = fill;
    popup->progressBar = progress;
    // This count and the caption after it share the bar's centre. SetDesign shows one of them at a
    // time: the count while networks remain, the caption when none do.
    popup->labAmount = W::Label(bar, "LabAmount", {0, 0, 0}, 200, 30, 24, 6, {}, Style::NumberWhite);
    popup->labOpen = W::Label(bar, "LabOpen", {0, 0, 0}, 380, 30, 22, 6, "CommunityOpen")->gameObject();

    popup->chestButton = W::Sprite(section, "ChestButton", "Spr_ButtonYellow", {220.0f, -300.0f, 0.0f}, 170,
                                   130, 5, true, W::kPanelsAtlas);
    W::Button(popup->chestButton.get())->onClick.Add(popup, &PanelCommunity::OpenChest);
    W::Sprite(popup->chestButton->gameObject(), "Chest", "ChestTexture_04", {0, 0, 0}, 110, 96, 6, false,
              "Collection");
    // Starts hidden because the gem and count labels have no text until SetDesign fills them in,
    // which ShowCommunity does before showing the panel.
    root.SetActive(false);
}
