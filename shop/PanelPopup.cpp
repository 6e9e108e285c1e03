/*
 * Runs one shared popup for six kinds of video offer. The method for a kind fills its labels or
 * art and hands over to ShowPopup, which checks the goals gate, stores both callbacks, swaps the
 * visible container and opens the panel. Control then leaves through ShowVideo, which plays the ad
 * of the stored placement and runs the reward action, or through OnClose, which runs the close
 * action. Build creates the containers in the order of the PopupType values, because ShowPopup
 * uses the value as an index. The game director's scheduledPopUp mark is state shared with the
 * match tab.
 */
#include "shop/PanelPopup.h"

#include "cards/CardItem.h"
#include "core/CorvathUtils.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIResources.h"
#include "match/GameDirector.h"
#include "rewards/ChestsManager.h"
#include "shop/AdsDirector.h"
#include "shop/ShopPopupParts.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using Popup = Structs::PopupType;
using Video = Structs::VideoType;

// Null when the game manager or its player manager is missing; ShowPopup treats that like a player
// below the goals gate.
PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

void SetScheduled(bool value) {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->gameDirector) gm->gameDirector->scheduledPopUp = value;
}

AdsDirector* Ads() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->adsDirector.get() : nullptr;
}

void SetText(const engine::Ref<UILabelMOD>& label, const std::string& text) {
    if (label) label->text(text);
}

// Unlock time of a chest type in hours, found by a linear search. An unknown id or a missing
// chests manager gives 0, which ShowReduceTimeChest then formats as zero time on both labels.
int32_t ChestHours(int32_t idChest) {
    const ChestsManager* chests = ChestsManager::Instance();
    if (!chests) return 0;
    for (const ChestsManager::Chest& chest : chests->chests)
        if (chest.idChest == idChest) return chest.hours;
    return 0;
}

}  // namespace

void PanelPopup::ShowPopup(Popup popupType, Video videoType, std::function<void()> videoReward,
                           std::function<void()> close) {
    PlayerManager* player = Player();
    // The comparison includes the limit: a player with exactly 12 goals is turned away, and 13 is
    // the first count that passes. The return comes before the callbacks are stored, so a refused
    // offer leaves the popup's state as it was.
    if (!player || player->pStats_goal_favor() <= kGoalsGate) {
        if (close) close();
        return;
    }
    videoType_ = videoType;
    videoRewardAction_ = std::move(videoReward);
    closeAction_ = std::move(close);
    // The container of the previous kind may still be active from an earlier showing, so all are
    // switched off before one is switched on.
    for (const engine::Ref<engine::GameObject>& container : listContainers)
        if (container) container->SetActive(false);
    // A kind beyond the list is tolerated: the popup then opens with its text and buttons but no
    // container.
    const size_t shown = static_cast<size_t>(popupType);
    if (shown < listContainers.size() && listContainers[shown]) listContainers[shown]->SetActive(true);
    // The ad is prepared for the same placement that ShowVideo later plays from videoType_, so the
    // two must be given the same value.
    if (AdsDirector* ads = Ads()) ads->PrepareRewardRequest(videoType);
    Show(0.0f);
    SetScheduled(true);
}

// The texts are written before ShowPopup, so the panel does not open with the amounts of an
// earlier match. For 50 and 150 coins the labels read "+50" and "+150".
void PanelPopup::ShowCoinsEndMatch(int32_t coinFrom, int32_t coinTo, std::function<void()> videoReward,
                                   std::function<void()> close) {
    SetText(labInfo, CorvathUtils::GetTextFromSmartLoc("VideoMultiplyCoins"));
    SetText(labCoinsSmall, "+" + std::to_string(coinFrom));
    SetText(labCoinsBig, "+" + std::to_string(coinTo));
    ShowPopup(Popup::CoinsEndMatch, Video::factorCoins, std::move(videoReward), std::move(close));
    // ShowPopup returns without setting the mark when the goals gate refuses the offer. Setting it
    // here covers that case too, in line with NotShown; the other methods for a kind end the same
    // way.
    SetScheduled(true);
}

void PanelPopup::ShowEvolveChestEndMatch(std::function<void()> videoReward, std::function<void()> close) {
    SetText(labInfo, CorvathUtils::GetTextFromSmartLoc("EvolutionInfo"));
    ShowPopup(Popup::EvolveChestEndMatch, Video::upgradeSafe, std::move(videoReward), std::move(close));
    SetScheduled(true);
}

void PanelPopup::ShowRecoverCupsEndMatch(int32_t cups, std::function<void()> videoReward,
                                         std::function<void()> close) {
    SetText(labInfo, CorvathUtils::GetTextFromSmartLoc("VideoRecoverTrophies"));
    SetText(labCups, "+" + std::to_string(cups));
    ShowPopup(Popup::RecoverCupsEndMatch, Video::recoverCups, std::move(videoReward), std::move(close));
    SetScheduled(true);
}

void PanelPopup::ShowGoalChest(std::function<void()> videoReward, std::function<void()> close) {
    SetText(labInfo, CorvathUtils::GetTextFromSmartLoc("VideoGoalChest"));
    ShowPopup(Popup::GoalChest, Video::refreshGoalSafe, std::move(videoReward), std::move(close));
    SetScheduled(true);
}

void PanelPopup::ShowReduceTimeChest(int32_t idChest, std::function<void()> videoReward,
                                     std::function<void()> close) {
    SetText(labInfo, CorvathUtils::GetTextFromSmartLoc("ReduceChestTime"));
    shop_art::Set(chestTime.get(), "ChestTexture_" + shop_art::Digits(idChest, 2));
    // The video halves the unlock time.
    const int64_t minutes = static_cast<int64_t>(ChestHours(idChest)) * 60;
    // Minutes times 60 is the full time in seconds and minutes times 30 is half of it. A chest of
    // 3 hours has 180 minutes, so the labels get 10800 s (3 h) and 5400 s (1.5 h).
    SetText(labChestTimeFrom, CorvathUtils::FormatTime(std::chrono::seconds(minutes * 60)));
    SetText(labChestTimeTo, CorvathUtils::FormatTime(std::chrono::seconds(minutes * 30)));
    ShowPopup(Popup::ReduceTimeChest, Video::reduceTime, std::move(videoReward), std::move(close));
    SetScheduled(true);
}

void PanelPopup::ShowChangeCardInChest(std::function<void()> videoReward, std::function<void()> close) {
    SetText(labInfo, CorvathUtils::GetTextFromSmartLoc("InfoTextChestChange"));
    PlayerManager* player = Player();
    std::vector<int32_t> candidates;
    if (player)
        for (const CardPlayer& card : player->cardsManager.listCards)
            if (card.idCard != 0) candidates.push_back(card.idCard);
    // The pool must hold at least one card per card item, because the loop below removes one at
    // each draw. With three items and two cards the third draw would have nothing to pick from.
    if (candidates.size() < listCardChangeChest.size()) {
        engine::Log::Warning("PanelPopup: too few cards to change one of a chest; the offer is not made");
        NotShown(close);
        return;
    }
    // Distinct cards, each drawn from the candidates still left.
    for (const engine::Ref<CardItem>& item : listCardChangeChest) {
        // The index is drawn over the current size, which shrinks with each erase: 5 candidates,
        // then 4, then 3. An id can come up twice only if the collection itself lists it twice.
        const int32_t at = CorvathUtils::RandomRange(0, static_cast<int32_t>(candidates.size()));
        const int32_t idCard = candidates[static_cast<size_t>(at)];
        candidates.erase(candidates.begin() + at);
        if (item) item->Setup(idCard, Structs::CardUIType::Tips);
    }
    ShowPopup(Popup::ChangeCardInChest, Video::changeCard, std::move(videoReward), std::move(close));
    SetScheduled(true);
}

void PanelPopup::ShowVideo() {
    AdsDirector* ads = Ads();
    if (!ads) {
        engine::Log::Warning("PanelPopup: no ads director for the video");
        return;
    }
    // The callback holds a Ref and tests it before use, in case the popup is gone when the ad
    // reports back.
    engine::Ref<PanelPopup> self(this);
    ads->ShowAd(videoType_, [self] {
        PanelPopup* popup = self.get();
        if (!popup) return;
        // Hiding comes before the reward action, so an action that opens this popup again is not
        // undone by the Hide. The close action does not run on this path.
        popup->Hide();
        if (popup->videoRewardAction_) popup->videoRewardAction_();
    });
}

void PanelPopup::OnClose() {
    Hide();
    // The mark is cleared before the close action runs, so an action that schedules another popup
    // keeps its own mark.
    SetScheduled(false);
    if (closeAction_) closeAction_();
}

// Static, so it works without a popup instance. The mark is set after the close action, the
// reverse of OnClose, and therefore ends up set even if the action clears it.
void PanelPopup::NotShown(const std::function<void()>& close) {
    if (close) close();
    SetScheduled(true);
}

// Builds the whole object tree in code and returns it inactive. The containers are all still
// active inside it; ShowPopup picks the one to leave visible.
PanelPopup* PanelPopup::Build(engine::GameObject* parent, int depth) {
    engine::UIAtlas* atlas = engine::UIResources::GetAtlas("Shop");
    auto* go = engine::GameObject::Create("PanelPopup", parent);
    auto* panel = go->AddComponent<engine::UIPanel>();
    panel->depth(depth);
    auto* popup = go->AddComponent<PanelPopup>();
    popup->panel = panel;
    popup->type = PanelTransitions::TypeTransitions::Fade;
    popup->FadeTime = 0.2f;
    shop_popup::DimCover(*go);
    shop_popup::Sprite(go, "Background", "Spr_ConfirmBack", {0.0f, 0.0f, 0.0f}, 620, 640, 1);
    popup->labInfo = ui_build::Label(go, "LabInfo", 540, 120, 30, 5, {0, 210, 0});
    // The translated texts differ in length; shrinking keeps a long one inside the 540 by 120 box.
    popup->labInfo->overflowMethod(engine::UILabel::Overflow::ShrinkContent);
    const engine::Color yellow = engine::Color::FromBytes(255, 214, 90);
    // One container is pushed per value from 0 up to ChangeCardInChest, so position in the list
    // equals the enum value. A kind added after ChangeCardInChest needs this bound moved, or it
    // gets no container.
    for (int kind = 0; kind <= static_cast<int>(Popup::ChangeCardInChest); ++kind) {
        auto* container = engine::GameObject::Create("Container" + std::to_string(kind), go);
        container->SetLocalPosition({0.0f, 20.0f, 0.0f});
        popup->listContainers.push_back(engine::Ref<engine::GameObject>(container));
        switch (static_cast<Popup>(kind)) {
            case Popup::CoinsEndMatch:
                popup->labCoinsSmall =
                    ui_build::Label(container, "LabCoinsSmall", 200, 60, 40, 5, {-140, 0, 0});
                ui_build::Label(container, "Arrow", 60, 60, 40, 5)->text(">");
                popup->labCoinsBig =
                    ui_build::Label(container, "LabCoinsBig", 200, 70, 54, 5, {140, 0, 0}, yellow);
                break;
            case Popup::EvolveChestEndMatch: {
                UISpriteMOD* from = ui_build::Sprite(container, "ChestFrom", atlas, "ChestTexture_01", 150,
                                                     130, 3, {-140, 0, 0}, UIBasicSpriteMOD::Type::Simple);
                shop_art::Set(from, "ChestTexture_01");
                ui_build::Label(container, "Arrow", 60, 60, 40, 5)->text(">");
                UISpriteMOD* to = ui_build::Sprite(container, "ChestTo", atlas, "ChestTexture_02", 150, 130,
                                                   3, {140, 0, 0}, UIBasicSpriteMOD::Type::Simple);
                shop_art::Set(to, "ChestTexture_02");
                break;
            }
            case Popup::RecoverCupsEndMatch:
                popup->labCups = ui_build::Label(container, "LabCups", 300, 80, 60, 5, {0, 0, 0}, yellow);
                break;
            case Popup::GoalChest: {
                UISpriteMOD* chest = ui_build::Sprite(container, "Chest", atlas, "ChestTexture_03", 180, 160,
                                                      3, {}, UIBasicSpriteMOD::Type::Simple);
                shop_art::Set(chest, "ChestTexture_03");
                break;
            }
            case Popup::ReduceTimeChest:
                popup->chestTime = ui_build::Sprite(container, "ChestTime", atlas, "ChestTexture_01", 150,
                                                    130, 3, {0, 40, 0}, UIBasicSpriteMOD::Type::Simple);
                popup->labChestTimeFrom =
                    ui_build::Label(container, "LabChestTimeFrom", 200, 50, 36, 5, {-140, -70, 0});
                ui_build::Label(container, "Arrow", 60, 50, 36, 5, {0, -70, 0})->text(">");
                popup->labChestTimeTo =
                    ui_build::Label(container, "LabChestTimeTo", 200, 50, 40, 5, {140, -70, 0}, yellow);
                break;
            case Popup::ChangeCardInChest:
                // The cards sit at x = -180, 0 and 180. A card that could not be created is left
                // out of the list, which also lowers the number of candidates
                // ShowChangeCardInChest asks for.
                for (int i = 0; i < 3; ++i) {
                    CardItem* card = CardItem::Create(container);
                    if (!card) continue;
                    card->gameObject()->SetLocalPosition({static_cast<float>((i - 1) * 180), 0.0f, 0.0f});
                    card->gameObject()->SetLocalScale(engine::Vector3::one() * 0.6f);
                    popup->listCardChangeChest.push_back(engine::Ref<CardItem>(card));
                }
                break;
        }
    }
    engine::UISprite* video =
        shop_popup::Sprite(go, "ButtonVideo", "Spr_ButtonGreen", {0.0f, -230.0f, 0.0f}, 280, 96, 3);
    shop_popup::Sprite(video->gameObject(), "Icon", "Spr_Video", {-80.0f, 2.0f, 0.0f}, 56, 46, 4);
    shop_popup::Label(video->gameObject(), "Label", {30.0f, 2.0f, 0.0f}, 170, 80, 34, 5,
                      TextTypes::TEXT_TYPES::ButtonGreen)
        ->text(CorvathUtils::GetTextFromSmartLoc("FreeText"));
    ui_build::Tap(video->gameObject(), [self = engine::Ref<PanelPopup>(popup)] {
        if (self) self->ShowVideo();
    });
    engine::UISprite* close =
        shop_popup::Sprite(go, "ButtonClose", "Spr_ButtonClose", {285.0f, 295.0f, 0.0f}, 70, 70, 3);
    ui_build::Tap(close->gameObject(), [self = engine::Ref<PanelPopup>(popup)] {
        if (self) self->OnClose();
    });
    go->SetActive(false);
    return popup;
}
