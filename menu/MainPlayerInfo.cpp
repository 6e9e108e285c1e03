/*
 * Builds the player card of the menu and keeps it in step with the player's profile. Create makes
 * the widgets and stores them in the card's fields, and Setup or the subscribed events then fill
 * them from the game manager's data. ChangeStats leads to UpdateExp and on to SetupRewardItem, so
 * a change of currencies refreshes the level bar and the career preview too. That last step may
 * also advance and save career_claim in the profile. The refresh methods look the managers up on
 * each call and return early when one they need is absent.
 */
#include "menu/MainPlayerInfo.h"

#include <string>
#include <utility>

#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIWidget.h"
#include "pitch/FXBarFull.h"
#include "rewards/RewardCareerPlayer.h"
#include "rewards/TimedRewards.h"
#include "social/FacebookDirector.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

constexpr const char* kAtlas = MainPlayerInfo::kAtlasName;
// Career steps that start a level up to this one are the level-up's own reward.
constexpr int32_t kLastLevelStartReward = 12;

GameManager* Game() {
    return GameManager::Instance();
}

// Null while there is no game manager, so callers test the result before they read the profile.
PlayerManager* Player() {
    GameManager* gm = Game();
    return gm ? gm->playerManager.get() : nullptr;
}

GameInfoManager* GameInfo() {
    GameManager* gm = Game();
    return gm ? gm->gameInfoManager.get() : nullptr;
}

// The experience needed to pass that level; 0 when the table has no such level.
int32_t ExpOfLevel(const GameInfoManager& info, int32_t level) {
    // Levels count from 1 and the table from 0: level 1 reads entry 0, and with 13 entries level
    // 13 reads entry 12, while 0 and 14 give 0.
    const auto& levels = info.economyStat.playerLevels;
    if (level < 1 || static_cast<size_t>(level) > levels.size()) return 0;
    return levels[static_cast<size_t>(level - 1)].exp;
}

// The cast comes before the division, so 50 of 200 gives 0.25 and not 0. A whole of 0, which
// ExpOfLevel returns for an unknown level, gives a full bar instead of a division by zero.
float Fraction(int32_t part, int32_t whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 1.0f;
}

}  // namespace

void MainPlayerInfo::OnEnable() {
    // The flag lets these four subscriptions happen on the first enable only. OnDisable leaves
    // them in place, so the card goes on following profile changes while it is disabled; the mail
    // handler is added and removed with each enable and disable.
    if (!listening_) {
        listening_ = true;
        EventsManager::OnChangeImageFB.Add(this, &MainPlayerInfo::ChangeImageFB);
        EventsManager::OnChangePlayerLeague.Add(this, &MainPlayerInfo::ChangeLeague);
        EventsManager::OnChangeCrest.Add(this, &MainPlayerInfo::ChangeCrest);
        EventsManager::OnChangePlayerCurrencies.Add(this, &MainPlayerInfo::ChangeStats);
    }
    EventsManager::OnClaimMail.Add(this, &MainPlayerInfo::ClaimMail);
}

void MainPlayerInfo::OnDisable() {
    EventsManager::OnClaimMail.Remove(this, &MainPlayerInfo::ClaimMail);
}

void MainPlayerInfo::Setup() {
    ChangeLeague();
    ChangeImageFB();
    // Runs through UpdateExp into SetupRewardItem, so a plain Setup can already write career_claim
    // to the profile.
    ChangeStats();
    ClaimMail();
}

void MainPlayerInfo::ChangeLeague() {
    PlayerManager* player = Player();
    if (!player) return;
    CorvathUtils::SetupProfile(player->pLeague(), backProfile.get(), overProfile.get(), 0.5f, 0.025f);
}

void MainPlayerInfo::ChangeImageFB() {
    if (!fbImage) return;
    GameManager* gm = GameManager::Instance();
    FacebookDirector* social = gm ? gm->facebookDirector.get() : nullptr;
    // Without a loaded picture the widget goes back to a sprite of the card's atlas, so the event
    // may arrive before or after the picture does.
    if (social && social->imageFB) {
        fbImage->SetTexture(social->imageFB);
    } else {
        fbImage->spriteName("ImageNoFB");
    }
}

void MainPlayerInfo::ChangeStats() {
    PlayerManager* player = Player();
    if (!player) return;
    if (labPlayer) labPlayer->text(player->nickname);
    if (labPlayerCups) labPlayerCups->text(std::to_string(player->pCups()));
    // The sprite name is built from the id: idflag 7 asks the atlas for "flag (7)", the same
    // pattern as the "flag (0)" the card starts with.
    if (flag) flag->spriteName("flag (" + std::to_string(player->idflag) + ")");
    UpdateExp();
}

void MainPlayerInfo::ClaimMail() {
    PlayerManager* player = Player();
    if (!player || !mailNotification) return;
    // Sets the badge both ways, so it also goes out once the list is empty.
    mailNotification->SetActive(!player->mailsManager.listMails.empty());
}

void MainPlayerInfo::UpdateExp() {
    PlayerManager* player = Player();
    GameInfoManager* info = GameInfo();
    if (!player || !info) return;
    const int32_t level = player->pLevel();
    const int32_t exp = player->exp;
    if (labLevel) labLevel->text(std::to_string(level));
    // With 120 experience of 400 needed, the label reads "120/400" and the bar stands at 0.3. At
    // kMaxLevel and above, the table is not asked.
    if (level < kMaxLevel) {
        const int32_t need = ExpOfLevel(*info, level);
        if (labExp) labExp->text(std::to_string(exp) + "/" + std::to_string(need));
        if (progressLevel) progressLevel->value(Fraction(exp, need));
    } else {
        if (progressLevel) progressLevel->value(1.0f);
        if (labExp) labExp->text("MAX");
    }
    // The preview depends on both level and experience, so it is worked out again after each
    // refresh of the bar.
    SetupRewardItem();
}

void MainPlayerInfo::SetupRewardItem() {
    PlayerManager* player = Player();
    GameInfoManager* info = GameInfo();
    if (!player || !info) return;
    const auto& steps = info->listCareer;
    const int32_t level = player->pLevel();
    const int32_t exp = player->exp;
    const auto count = static_cast<int32_t>(steps.size());
    RewardCareerPlayer* kind = rewardCareerPlayer.get();
    auto marker = [this](float value) {
        if (progressLevelReward) progressLevelReward->value(value);
    };

    if (count > 0) {
        // -1 marks a profile whose career claim has not begun. It has to become 0 before the loop,
        // which uses the claim as an index into the steps.
        if (player->career_claim == -1) {
            player->career_claim = 0;
            player->SaveUser(true, {PlayerManager::UserFields::career_claim});
        }
        const int32_t next = info->GetRewardCareerNext(level, exp);
        // Turned on again first, because an earlier pass may have hidden the icon in the branch
        // for a step that starts the next level.
        if (kind) kind->gameObject()->SetActive(true);
        // Each round either settles the preview or moves the claim one step on, so it ends by count.
        while (true) {
            const int32_t claim = player->career_claim;
            // The claim has caught up with the next step or run past the list, so nothing waits to
            // be claimed: plain background, no glow, and the marker on the step still ahead.
            if (claim == next || claim >= count) {
                const GameInfoManager::Career& step = steps[static_cast<size_t>(next)];
                if (background) background->spriteName("ProfileBack");
                // A step at 100 experience in a level that needs 400 puts the marker at 0.25. From
                // the last index on (claim 19 or more of 20 steps) it stands at the bar's end.
                marker(claim < count - 1 ? Fraction(step.exp, ExpOfLevel(*info, step.level)) : 1.0f);
                if (kind) {
                    kind->Setup(step.typeReward);
                    // A step at experience 0 of the next level is the one levelReward looks up
                    // below, so its icon is hidden here to keep the same reward from showing
                    // twice.
                    if (step.exp == 0 && step.level == level + 1) kind->gameObject()->SetActive(false);
                }
                timed_rewards::SetGlow(fxBarFull.get(), false);
                break;
            }
            const GameInfoManager::Career& step = steps[static_cast<size_t>(claim)];
            // A reached step inside a level, or at the start of a level above 12, has to be
            // claimed by the player, so the card lights up and the loop stops. A step at level 5
            // with experience 0 falls through and is passed over.
            if (step.exp > 0 || step.level > kLastLevelStartReward) {
                if (background) background->spriteName("Spr_BaseOpenChest");
                timed_rewards::SetGlow(fxBarFull.get(), true);
                if (kind) kind->Setup(step.typeReward);
                // A waiting step of the current level keeps its own place on the bar; one left
                // from another level has no place there and goes to the start.
                marker(step.level == level ? Fraction(step.exp, ExpOfLevel(*info, step.level)) : 0.0f);
                break;
            }
            // Each passed step is saved at once, so two in a row mean two saves. The next round
            // reads the new claim from the profile.
            player->career_claim = claim + 1;
            player->SaveUser(true, {PlayerManager::UserFields::career_claim});
        }
    }

    // Stands outside the career block, so the icon is handled even when the career list is empty.
    if (!levelReward) return;
    if (level >= kMaxLevel) {
        levelReward->gameObject()->SetActive(false);
        return;
    }
    const GameInfoManager::Career* start = info->GetCareerByLevelExp(level + 1, 0);
    // Without a step at the start of the next level the icon stays as the last call left it.
    if (!start) return;
    levelReward->gameObject()->SetActive(true);
    switch (start->typeReward) {
        case Structs::CareerTypeReward::Clubs:
            levelReward->spriteName("CrestIcon");
            break;
        case Structs::CareerTypeReward::Leagues:
            levelReward->spriteName("LeagueIcon");
            break;
        case Structs::CareerTypeReward::Chest:
            levelReward->spriteName("Chest" + CorvathUtils::TwoDigits(start->idReward) + "Icon");
            break;
        default:
            return;
    }
    // Reached only after a sprite name was set; other reward kinds return in the default case and
    // keep the former sprite.
    levelReward->MakePixelPerfect();
}

// Builds the widgets with placeholder sprites and empty bars. The real values come with Setup,
// which the caller runs afterwards.
MainPlayerInfo* MainPlayerInfo::Create(engine::GameObject* parent) {
    using SpriteType = UIBasicSpriteMOD::Type;
    engine::UIAtlas* atlas = engine::UIResources::GetAtlas(kAtlas);
    auto* go = engine::GameObject::Create("ContainerPlayer", parent);
    auto* card = go->AddComponent<MainPlayerInfo>();
    auto* widget = go->AddComponent<engine::UIWidget>();
    widget->SetDimensions(640, 120);
    card->widget = widget;
    card->background = ui_build::Sprite(go, "Background", atlas, "ProfileBack", 640, 120, 2);

    // The picture over its league frame, with the flag on its corner.
    auto* picture = engine::GameObject::Create("Picture", go);
    // Children are placed relative to this object, so the flag's offset of 34, -38 lands at -226,
    // -38 on the card.
    picture->SetLocalPosition({-260, 0, 0});
    card->backProfile =
        ui_build::Sprite(picture, "BackProfile", atlas, "", 200, 200, 3, {}, SpriteType::Simple);
    card->fbImage =
        ui_build::Sprite(picture, "FBImage", atlas, "ImageNoFB", 80, 80, 5, {}, SpriteType::Simple);
    card->overProfile = ui_build::Sprite(picture, "OverProfile", atlas, "LeagueProfile00", 100, 100, 4, {},
                                         SpriteType::Simple);
    card->flag =
        ui_build::Sprite(picture, "Flag", atlas, "flag (0)", 36, 24, 6, {34, -38, 0}, SpriteType::Simple);

    // Nickname and cups.
    card->labPlayer = ui_build::Label(go, "LabPlayer", 250, 40, 30, 4, {-75, 26, 0});
    ui_build::Sprite(go, "CupIcon", atlas, "CupIcon", 34, 34, 4, {-160, -26, 0}, SpriteType::Simple);
    card->labPlayerCups = ui_build::Label(go, "LabPlayerCups", 140, 36, 28, 4, {-80, -26, 0},
                                          engine::Color::FromBytes(255, 226, 90));

    // The level with its bar, the next career reward's marker and the next level's reward.
    auto* level = engine::GameObject::Create("ContainerLevel", go);
    level->SetLocalPosition({150, 0, 0});
    card->containerLevel = level;
    UISpriteMOD* star =
        ui_build::Sprite(level, "ExpIcon", atlas, "ExpIcon", 62, 62, 6, {-110, 0, 0}, SpriteType::Simple);
    card->expIcon = star->gameObject();
    card->labLevel = ui_build::Label(star->gameObject(), "LabLevel", 50, 40, 30, 7);
    UISpriteMOD* back = ui_build::Sprite(level, "BarBack", atlas, "LevelBarBack", 210, 32, 3, {20, -8, 0});
    // At 204 x 26 over a back of 210 x 32, the fill leaves a rim of 3 units on each side.
    UISpriteMOD* fill = ui_build::Sprite(level, "BarFill", atlas, "LevelBarFill", 204, 26, 4, {20, -8, 0},
                                         SpriteType::Filled);
    auto* bar = back->gameObject()->AddComponent<engine::UIProgressBar>();
    bar->foregroundWidget = fill;
    bar->value(0.0f);
    card->progressLevel = bar;
    card->labExp = ui_build::Label(level, "LabExp", 200, 30, 22, 6, {20, -8, 0});
    card->fxBarFull = timed_rewards::AddGlowBar(back->gameObject(), atlas, "LevelBarGlow", 210, 0.0f);

    // An invisible track with the fill's width and centre, so that a value means the same place on
    // both bars: each starts at 20 - 102 = -82. Change the two together, or the marker drifts away
    // from the experience it stands for.
    UISpriteMOD* track =
        ui_build::Sprite(level, "RewardTrack", atlas, "", 204, 4, 3, {20, 22, 0}, SpriteType::Simple);
    track->alpha(0.0f);
    auto* marker = track->gameObject()->AddComponent<engine::UIProgressBar>();
    marker->backgroundWidget = track;
    UISpriteMOD* pin =
        ui_build::Sprite(level, "RewardMarker", atlas, "RewardMarker", 14, 20, 7, {}, SpriteType::Simple);
    marker->thumb = pin->gameObject();
    marker->value(0.0f);
    card->progressLevelReward = marker;
    // The icon hangs under the pin, which is the bar's thumb, so it travels with the marker and
    // needs no placing of its own.
    card->rewardCareerPlayer = RewardCareerPlayer::Create(pin->gameObject(), kAtlas, 30, 8);
    card->rewardCareerPlayer->gameObject()->SetLocalPosition({0, 22, 0});
    card->levelReward = ui_build::Sprite(level, "LevelReward", atlas, "CrestIcon", 44, 44, 6, {150, -8, 0},
                                         SpriteType::Simple);

    UISpriteMOD* mail = ui_build::Sprite(go, "MailNotification", atlas, "MailBadge", 30, 30, 9, {-222, 42, 0},
                                         SpriteType::Simple);
    card->mailNotification = mail->gameObject();
    // Hidden until ClaimMail finds a mail in the list.
    mail->gameObject()->SetActive(false);
    return card;
}
