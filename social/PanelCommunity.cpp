/*
 * Pays gems once for each outside network the player visits, and a chest once all of them are
 * done. Progress is kept in the player's profile, not in the rows, so SetDesign reads it afresh
 * whenever it lays the panel out. A tap runs from an Open method through ClickNetwork, which opens
 * the page, to WaitAndEndProcess, which sets the network's mark, and on to GetReward, which pays.
 * The save fields touched on the way gather in savedFields, and the whole list goes along with
 * each save, so a mark and its gems are handed over together.
 */
#include "social/PanelCommunity.h"

#include <algorithm>

#include "core/AnalyticsManager.h"
#include "core/CorvathUtils.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/particles/CosmeticRandom.h"
#include "engine/ui/UIProgressBar.h"
#include "menu/MenuDirector.h"
#include "platform/UrlOpener.h"
#include "rewards/PanelOpenChest.h"
#include "social/SocialMenu.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using Fields = protocol::UserFields;

engine::Ref<PanelCommunity> instance;
// Grows through AddField and is not emptied after a save, so a later save names the earlier fields
// again.
std::vector<Fields> savedFields;
const bool kReset = engine::OnProcessReset([] {
    instance = nullptr;
    savedFields.clear();
});

// Looked up on each call rather than kept. It is null while there is no game manager or it holds
// no player; progress then reads as not done and nothing is written.
PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

// The profile field and save field of a network; null for an id outside the four.
int32_t* FieldOf(PlayerManager& player, PanelCommunity::Networks id, Fields& saveField) {
    // For an id outside the switch saveField keeps the caller's value, so the returned pointer has
    // to be tested before the field is used.
    switch (id) {
        case PanelCommunity::Networks::Facebook:
            saveField = Fields::cm_facebook;
            return &player.cm_facebook;
        case PanelCommunity::Networks::Twitter:
            saveField = Fields::cm_twitter;
            return &player.cm_twitter;
        case PanelCommunity::Networks::Instagram:
            saveField = Fields::cm_instagram;
            return &player.cm_instagram;
        case PanelCommunity::Networks::Discord:
            saveField = Fields::cm_discord;
            return &player.cm_discord;
    }
    return nullptr;
}

// Forms the analytics source in GetReward, for example COMMUNITY_Twitter, so a changed spelling
// would report under a different source.
const char* NameOf(PanelCommunity::Networks id) {
    switch (id) {
        case PanelCommunity::Networks::Facebook:
            return "Facebook";
        case PanelCommunity::Networks::Twitter:
            return "Twitter";
        case PanelCommunity::Networks::Instagram:
            return "Instagram";
        case PanelCommunity::Networks::Discord:
            return "Discord";
    }
    return "";
}

// Keeps each field once: gems is noted again for every network paid, yet stands in the list a
// single time.
void AddField(Fields field) {
    if (std::find(savedFields.begin(), savedFields.end(), field) == savedFields.end())
        savedFields.push_back(field);
}

}  // namespace

bool PanelCommunity::NetworkReward::done() const {
    PlayerManager* player = Player();
    Fields field{};
    const int32_t* value = player ? FieldOf(*player, networkId, field) : nullptr;
    // A stored value other than 1 reads as not done, and so does a missing player.
    return value && *value == 1;
}

void PanelCommunity::NetworkReward::done(bool value) const {
    PlayerManager* player = Player();
    Fields field{};
    int32_t* stored = player ? FieldOf(*player, networkId, field) : nullptr;
    if (!stored) return;
    *stored = value ? 1 : 0;
    if (value) AddField(field);
}

const std::vector<Fields>& PanelCommunity::fields() {
    return savedFields;
}

bool PanelCommunity::chestOpened() {
    PlayerManager* player = Player();
    return player && player->cm_chest == 1;
}

void PanelCommunity::chestOpened(bool value) {
    PlayerManager* player = Player();
    if (!player) return;
    player->cm_chest = value ? 1 : 0;
    // Clearing the mark changes the profile in memory and stops here, without a save.
    if (!value) return;
    AddField(Fields::cm_chest);
    player->SaveUserForce(savedFields);
}

PanelCommunity* PanelCommunity::Instance() {
    if (instance) return instance.get();
    // The test matters when the template is already registered but no panel exists, as after a
    // creation that gave null.
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &PanelCommunity::BuildTemplate);
    return CreateOnFirstUse(instance, kTemplatePath, MenuDirector::PopupParent());
}

bool PanelCommunity::isValid() {
    return static_cast<bool>(instance);
}

void PanelCommunity::Awake() {
    // The first panel to wake stays the shared one; a later copy does not replace it.
    if (!instance) instance = this;
}

void PanelCommunity::ShowCommunity(bool forceShow) {
    PanelCommunity* popup = Instance();
    if (!popup) {
        engine::Log::Error("PanelCommunity: the community panel cannot be made");
        return;
    }
    popup->SetDesign();
    if (chestOpened() && !forceShow) return;
    popup->Show(0.0f);
}

void PanelCommunity::ShowCommunityIfNotCompelte() {
    // The forced show cannot bring the panel back after the chest, because the chest is tested
    // first. In that case the panel is not even created.
    if (!chestOpened()) ShowCommunity(true);
}

void PanelCommunity::SetDesign() {
    int done = 0;
    for (const NetworkReward& network : rewards) {
        const bool isDone = network.done();
        if (isDone) ++done;
        if (network.labReward) network.labReward->text(std::to_string(network.gemsReward));
        if (network.toggleDone) network.toggleDone->SetActive(isDone);
        if (network.button) network.button->spriteName(isDone ? "RankingYou" : "Ranking2");
    }
    const int count = static_cast<int>(rewards.size());
    // With two of four networks done the bar stands at 2 / 4 = 0.5 and the label reads 2/4. The
    // casts matter, as whole-number division would keep the bar at 0 until the last network. At
    // four of four the count hides and labOpen takes its place.
    if (progressBar)
        progressBar->value(count > 0 ? static_cast<float>(done) / static_cast<float>(count) : 0.0f);
    if (labAmount) {
        labAmount->text(std::to_string(done) + "/" + std::to_string(count));
        labAmount->gameObject()->SetActive(done < count);
    }
    if (labOpen) labOpen->SetActive(done == count);
    if (UISpriteMOD* chest = chestButton.get()) {
        const bool ready = CheckReward();
        chest->applyGradient(true);
        // Yellow tones mark a chest that can be opened, blue ones a chest still waiting for
        // networks.
        chest->gradientTop(ready ? engine::Color::FromBytes(0xFF, 0xFB, 0x53)
                                 : engine::Color::FromBytes(0x53, 0xDD, 0xFF));
        chest->gradientBottom(ready ? engine::Color::FromBytes(0xFF, 0xCE, 0x70)
                                    : engine::Color::FromBytes(0x70, 0x8C, 0xFF));
    }
    // Once the chest is opened the rows, bar and chest button all go with their section, and the
    // window shrinks from 1222 to 875 to fit what is left.
    const bool opened = chestOpened();
    if (rewardSection) rewardSection->SetActive(!opened);
    if (window) window->height(opened ? kWindowHeightChestOpened : kWindowHeight);
}

bool PanelCommunity::CheckReward() const {
    const auto done =
        std::count_if(rewards.begin(), rewards.end(), [](const NetworkReward& n) { return n.done(); });
    // An empty list passes too, since 0 >= 0, so the rows have to be filled in before the chest
    // button can be used.
    return done >= static_cast<std::ptrdiff_t>(rewards.size());
}

// The pointer leads into the rewards vector and holds only until that vector changes.
PanelCommunity::NetworkReward* PanelCommunity::GetNetworkById(Networks id) {
    for (NetworkReward& network : rewards) {
        if (network.networkId == id) return &network;
    }
    return nullptr;
}

void PanelCommunity::OpenFacebook() {
    ClickNetwork(GetNetworkById(Networks::Facebook));
}
void PanelCommunity::OpenTwitter() {
    ClickNetwork(GetNetworkById(Networks::Twitter));
}
void PanelCommunity::OpenInstagram() {
    ClickNetwork(GetNetworkById(Networks::Instagram));
}
void PanelCommunity::OpenDiscord() {
    ClickNetwork(GetNetworkById(Networks::Discord));
}

void PanelCommunity::ClickNetwork(NetworkReward* network) {
    if (!network) return;
    std::string page = network->web;
    // The test also guards the modulo, which must not divide by a size of zero. With three pages,
    // a draw of 7 gives 7 % 3 = 1, the second page.
    if (!network->urls.empty()) {
        const auto pick = engine::CosmeticRandom::Shared().NextUInt() % network->urls.size();
        page = network->urls[pick];
    }
    if (!page.empty()) platform::UrlOpener::Open(page);
    // A finished network still opens its page on every tap, but starts no routine and pays nothing
    // more.
    if (network->done()) return;
    if (PlayerManager::hooks.showWaitOverlay) PlayerManager::hooks.showWaitOverlay();
    // The id is passed instead of the pointer, so the routine finds the row afresh when it resumes
    // after the delay.
    StartRoutine(WaitAndEndProcess(network->networkId));
}

engine::Routine PanelCommunity::WaitAndEndProcess(Networks id) {
    co_await engine::WaitForSeconds(kGrantDelaySeconds);
    // Tested again after the wait: two taps within the delay start two routines, and the second
    // one finds the mark set and skips the payment.
    if (NetworkReward* network = GetNetworkById(id); network && !network->done()) {
        // The mark comes before the payment so that this network's field is already in savedFields
        // when GetReward hands the list over.
        network->done(true);
        GetReward(*network);
    }
    co_await engine::WaitForEndOfFrame();
    SetDesign();
    // Reached whether or not gems were paid, since the overlay raised in ClickNetwork has to come
    // down on both paths.
    if (PlayerManager::hooks.hideWaitOverlay) PlayerManager::hooks.hideWaitOverlay();
}

void PanelCommunity::GetReward(const NetworkReward& network) {
    PlayerManager* player = Player();
    if (!player) return;
    // Noted before Apply is called; added afterwards, gems would be absent from the list passed as
    // alsoSave.
    AddField(Fields::gems);
    const int32_t gems = network.gemsReward;
    const std::string source = std::string("COMMUNITY_") + NameOf(network.networkId);
    player->Apply({.reason = "community " + source,
                   .gems = gems,
                   .alsoSave = savedFields,
                   .analytics =
                       [gems, source] {
                           // Gems and source are captured by value, so the report does not depend
                           // on this method's locals still existing when it runs.
                           if (AnalyticsManager* analytics = AnalyticsManager::instance)
                               analytics->EarnGemsCurrency(static_cast<float>(gems), source);
                       },
                   .saveNow = true});
    const engine::Vector3 from =
        network.labReward ? network.labReward->gameObject()->position() : engine::Vector3{};
    if (SocialMenu().showResources)
        SocialMenu().showResources(0, Structs::ResourcesAnimated::Gems, gems, from);
}

void PanelCommunity::OpenChest() {
    if (chestOpened()) return;
    if (CheckReward()) {
        PlayerManager* player = Player();
        if (PanelOpenChest* show = PanelOpenChest::Instance()) {
            show->ShowChest(Structs::ChestType::Magic, player ? player->pStadium() : 0, false);
        } else {
            engine::Log::Error("PanelCommunity: there is no chest show for the community chest");
            return;
        }
        // Marked only after the chest show was found. Without a show the method has already
        // returned with cm_chest unchanged, so the player can tap again later.
        chestOpened(true);
        Hide();
        return;
    }
    if (SocialMenu().showNotice)
        SocialMenu().showNotice(CorvathUtils::GetTextFromSmartLoc("CommunityInProgress"));
}

void PanelCommunity::ButtonClose() {
    Hide();
}

void PanelCommunity::OpenSocialApp(const std::string& /*app*/, const std::string& web) {
    if (!web.empty()) platform::UrlOpener::Open(web);
}
