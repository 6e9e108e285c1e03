#include "rewards/PanelCareer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "cards/CardItem.h"
#include "core/AnalyticsManager.h"
#include "core/CardsManager.h"
#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameInfoManager.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/Resources.h"
#include "engine/ui/SpringPosition.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "menu/MenuDirector.h"
#include "menu/PanelMatch.h"
#include "pitch/FXBarFull.h"
#include "rewards/CareerItem.h"
#include "rewards/PanelOpenChest.h"
#include "rewards/PanelShowResources.h"
#include "rewards/ShowParticles.h"
#include "shop/GameServicesManager.h"
#include "social/CrestCustomizer.h"
#include "social/PanelMails.h"
#include "social/PanelNick.h"
#include "ui/AndroidBack.h"
#include "ui/PanelMessagesDirector.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

engine::Ref<PanelCareer> instance;
const bool kReset = engine::OnProcessReset([] { instance = nullptr; });

using Reward = Structs::CareerTypeReward;
using Tab = Structs::ProfilePlayerTab;

constexpr int kRowsPerFrame = 10;

PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

std::string Text(const std::string& key) {
    return CorvathUtils::GetTextFromSmartLoc(key);
}

std::string TwoDigits(int32_t n) {
    char text[16];
    std::snprintf(text, sizeof(text), "%02d", n);
    return text;
}

std::string Replace(std::string text, const std::string& with) {
    if (auto at = text.find('#'); at != std::string::npos) text.replace(at, 1, with);
    return text;
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (engine::GameObject* o = go.get()) o->SetActive(active);
}

template <class W>
void SetActive(const engine::Ref<W>& widget, bool active) {
    if (W* w = widget.get()) w->gameObject()->SetActive(active);
}

void SetText(const engine::Ref<UILabelMOD>& label, const std::string& text) {
    if (UILabelMOD* l = label.get()) l->text(text);
}

void SetSprite(const engine::Ref<UISpriteMOD>& sprite, const std::string& name) {
    if (UISpriteMOD* s = sprite.get()) s->spriteName(name);
}

// Whether the player has reached step `step` (at or past its experience within its level).
bool Reached(const GameInfoManager::Career& step, int32_t level, int32_t exp) {
    return step.level < level || (step.level == level && exp >= step.exp);
}

const std::vector<GameInfoManager::Career>* Steps() {
    const GameInfoManager* data = GameInfoManager::Instance();
    return data ? &data->listCareer : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- rows

void CareerItem::Setup(int32_t, bool) {}

void CareerLevelItem::Setup(int32_t idPhase, bool isSetted) {
    PlayerManager* player = Player();
    const GameInfoManager* data = GameInfoManager::Instance();
    if (!player || !data) return;
    int32_t level = 1;
    if (idPhase < 0) {
        if (!isSetted) {
            SetText(labLevel, Replace(Text("CareerLevel"), " 1"));
            SetActive(containerLevel1, true);
            SetActive(containerChest, false);
            SetActive(containerLeagues, false);
            SetActive(containerClubs, false);
        }
    } else {
        if (static_cast<size_t>(idPhase) >= data->listCareer.size()) return;
        const GameInfoManager::Career& step = data->listCareer[static_cast<size_t>(idPhase)];
        if (!isSetted) {
            SetText(labLevel, Replace(Text("CareerLevel"), std::to_string(step.level)));
            SetActive(containerLevel1, false);
            SetActive(containerChest, step.typeReward == Reward::Chest);
            if (step.typeReward == Reward::Chest)
                SetSprite(iconChest, "ChestTexture_" + TwoDigits(step.idReward));
            SetActive(containerClubs, step.typeReward == Reward::Clubs);
            SetActive(containerLeagues, step.typeReward == Reward::Leagues);
        }
        level = step.level;
        if (level > kLastLevelWithProgress) return;
    }

    if (engine::UIWidget* bar = progressExpWidget.get()) {
        bar->height(sizeExpBar - 160);
        bar->gameObject()->SetActive(true);
    }
    engine::UIProgressBar* progress = progressExp.get();
    const int32_t playerLevel = player->pLevel();
    if (level < playerLevel) {
        if (progress) progress->value(1.0f);
    } else if (level > playerLevel) {
        if (progress) progress->value(0.0f);
    } else {
        const auto& levels = data->economyStat.playerLevels;
        const size_t row = static_cast<size_t>(level - 1);
        const int32_t need = row < levels.size() ? levels[row].exp : 0;
        if (progress)
            progress->value(need > 0 ? static_cast<float>(player->exp) / static_cast<float>(need) : 1.0f);
        if (PanelCareer* screen = PanelCareer::isValid() ? PanelCareer::Instance() : nullptr) {
            if (engine::GameObject* marker = screen->playerPositionExp.get(); marker && thumbExp) {
                marker->SetParent(thumbExp.get(), false);
                marker->SetLocalPosition({-125.0f, 0.0f, 0.0f});
                marker->SetActive(true);
            }
            SetText(screen->labPlayerExp, std::to_string(player->exp));
        }
    }
}

void CareerRewardItem::Setup(int32_t idPhase, bool isSetted) {
    PlayerManager* player = Player();
    const auto* steps = Steps();
    if (!player || !steps || idPhase < 0 || static_cast<size_t>(idPhase) >= steps->size()) return;
    career = (*steps)[static_cast<size_t>(idPhase)];
    const int32_t claim = player->career_claim;

    SetActive(backClaimed, false);
    SetActive(backClaim, false);
    SetActive(backOff, false);
    SetText(labOrderReward, std::to_string(idPhase + 1));
    SetText(labExp, std::to_string(career.exp));
    SetActive(labExp, true);
    if (FXBarFull* fx = fXBarFull.get()) fx->Stop();
    SetActive(iconCollected, idPhase < claim);
    SetItemsColor(true);

    if (!isSetted) {
        SetActive(containerCard, career.typeReward == Reward::Cards);
        SetActive(containerChest, career.typeReward == Reward::Chest);
        SetActive(containerAlignment, career.typeReward == Reward::Alignment);
        SetActive(containerCoins, career.typeReward == Reward::Coins);
        SetActive(containerGems, career.typeReward == Reward::Gems);
        const std::string id = std::to_string(career.idReward);
        const std::string amount = "x " + std::to_string(career.amount);
        switch (career.typeReward) {
            case Reward::Cards: {
                SetSprite(iconCard, "Card" + id);
                SetText(labAmountCard, amount);
                const GameInfoManager* data = GameInfoManager::Instance();
                const GameInfoManager::CardStats* card = data ? data->GetCardByID(career.idReward) : nullptr;
                if (card) SetSprite(cardBack, "Spr_Card" + Structs::ToString(card->cardRarity));
                break;
            }
            case Reward::Chest:
                SetSprite(iconChest, "ChestTexture_" + TwoDigits(career.idReward));
                break;
            case Reward::Alignment:
                SetSprite(iconAlignment, "Align" + id);
                SetText(labAlignmentName, Text("Alignment" + TwoDigits(career.idReward) + "Name"));
                break;
            case Reward::Coins:
                SetSprite(iconCoins, "Coins" + id);
                SetText(labAmountCoins, amount);
                break;
            case Reward::Gems:
                SetSprite(iconGems, "Gems" + id);
                SetText(labAmountGems, amount);
                break;
            case Reward::Clubs:
            case Reward::Leagues:
                break;
        }
    }

    canClaim = false;
    SetActive(containerFlag, false);
    if (!Reached(career, player->pLevel(), player->exp)) {
        SetActive(backOff, true);
        SetItemsColor(false);
        return;
    }
    SetActive(containerFlag, true);
    SetActive(labExp, false);
    if (idPhase < claim) {
        SetActive(backClaimed, true);
    } else if (idPhase == claim) {
        SetActive(backClaim, true);
        if (FXBarFull* fx = fXBarFull.get()) fx->Play();
        canClaim = true;
    } else {
        SetActive(backOff, true);
    }
}

void CareerRewardItem::SetItemsColor(bool reached) {
    for (const engine::Ref<engine::UIWidget>& item : items) {
        if (engine::UIWidget* w = item.get()) w->color(reached ? engine::Color::white() : gray);
    }
    for (const engine::Ref<ShowParticles>& fx : itemFX) {
        if (ShowParticles* p = fx.get()) {
            if (reached) {
                p->Play();
            } else {
                p->Stop();
            }
        }
    }
}

void CareerRewardItem::OnClick() {
    if (!canClaim) return;
    PlayerManager* player = Player();
    GameManager* gm = GameManager::Instance();
    const auto* steps = Steps();
    if (!player || !steps) return;

    if (career.level >= PanelCareer::kLockedLevel && player->max_stadium < PanelCareer::kLockedUntilStadium) {
        if (PanelMessagesDirector* messages = gm ? gm->panelMessagesDirector.get() : nullptr)
            messages->ShowMessage1Button(Text("TiendaErrorTitulo"), Text("RewardCareerBundle"),
                                         Text("ButtonOK"), nullptr);
        return;
    }

    MenuDirector* menu = MenuDirector::Instance();
    PanelShowResources* flyIn = menu ? menu->panelShowResources.get() : nullptr;
    const engine::Vector3 from = gameObject()->position();
    using Kind = PanelShowResources::Kind;
    switch (career.typeReward) {
        case Reward::Chest:
            if (PanelOpenChest* show = PanelOpenChest::Instance())
                show->ShowChest(static_cast<Structs::ChestType>(career.idReward), player->pStadium(), false);
            break;
        case Reward::Cards:
            player->Apply({.reason = "career cards", .cards = {{career.idReward, career.amount}}});
            if (flyIn) flyIn->ShowResources(career.idReward, Kind::Cards, career.amount, from, true);
            break;
        case Reward::Alignment:
            player->Apply({.reason = "career formation",
                           .cosmetics = {{CosmeticKind::Alignment, career.idReward}},
                           .raiseChange = false});
            EventsManager::CastBuyAlignment(career.idReward);
            if (flyIn) flyIn->ShowResources(career.idReward, Kind::Aligns, career.amount, from, true);
            break;
        case Reward::Coins: {
            GoodsTransaction change;
            change.reason = "career coins";
            change.coins = career.amount;
            player->Apply(change);
            if (flyIn) flyIn->ShowResources(career.idReward, Kind::Coins, career.amount, from, true);
            if (AnalyticsManager::instance)
                AnalyticsManager::instance->EarnGoldCurrency(static_cast<float>(career.amount),
                                                             "XP_" + std::to_string(career.level));
            break;
        }
        case Reward::Gems: {
            GoodsTransaction change;
            change.reason = "career gems";
            change.gems = career.amount;
            player->Apply(change);
            if (flyIn) flyIn->ShowResources(career.idReward, Kind::Gems, career.amount, from, true);
            if (AnalyticsManager::instance)
                AnalyticsManager::instance->EarnGemsCurrency(static_cast<float>(career.amount),
                                                             "XP_" + std::to_string(career.level));
            break;
        }
        case Reward::Clubs:
        case Reward::Leagues:
            break;
    }

    // A level step right after it is already handed out by the level-up popup: pass it too.
    int32_t claim = player->career_claim + 1;
    if (static_cast<size_t>(claim) < steps->size()) {
        const GameInfoManager::Career& next = (*steps)[static_cast<size_t>(claim)];
        if (next.level <= player->pLevel() && next.exp == 0) ++claim;
    }
    player->career_claim = claim;
    player->SaveUser(true, {PlayerManager::UserFields::career_claim});
    if (PanelCareer::isValid()) PanelCareer::Instance()->UpdateCareerExp();
    if (PlayerManager::hooks.updateExp) PlayerManager::hooks.updateExp();
}

// ---------------------------------------------------------------- the screen

PanelCareer* PanelCareer::Instance() {
    if (instance) return instance.get();
    if (!engine::Resources::HasTemplate(kTemplatePath))
        engine::Resources::RegisterTemplate(kTemplatePath, &BuildTemplate);
    PanelMatch* tab = PanelMatch::Instance();
    return CreateOnFirstUse(instance, kTemplatePath, tab ? tab->gameObject() : MenuDirector::PopupParent());
}

bool PanelCareer::isValid() {
    return static_cast<bool>(instance);
}

void PanelCareer::Awake() {
    if (!instance) instance = this;
}

void PanelCareer::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void PanelCareer::OnEnable() {
    EventsManager::OnChangePlayerCurrencies.Add(this, &PanelCareer::UpdatePlayer);
    EventsManager::OnClaimMail.Add(this, &PanelCareer::UpdateMailBadge);
}

void PanelCareer::OnDisable() {
    EventsManager::OnChangePlayerCurrencies.Remove(this, &PanelCareer::UpdatePlayer);
    EventsManager::OnClaimMail.Remove(this, &PanelCareer::UpdateMailBadge);
}

engine::Routine PanelCareer::UpdateCompleteCareerRewards() {
    engine::Ref<PanelCareer> screen(Instance());
    if (!screen) co_return;
    const size_t rows = screen->listCareerItems.size();
    for (size_t i = 0; i < rows; ++i) {
        if (!screen) co_return;
        if (CareerItem* item = screen->listCareerItems[i].get())
            item->Setup(static_cast<int32_t>(i) - 1, false);
        if ((i + 1) % kRowsPerFrame == 0) co_await engine::NextFrame();
    }
}

void PanelCareer::UpdateCareerExp() {
    PlayerManager* player = Player();
    const GameInfoManager* data = GameInfoManager::Instance();
    if (!player || !data) return;
    for (size_t i = 0; i < listCareerItems.size(); ++i) {
        if (CareerItem* item = listCareerItems[i].get()) item->Setup(static_cast<int32_t>(i) - 1, true);
    }
    const int32_t level = player->pLevel();
    const int32_t exp = player->exp;
    const int32_t next = data->GetRewardCareerNext(level, exp);
    if (next >= 0 && static_cast<size_t>(next) < data->listCareer.size()) {
        const GameInfoManager::Career& step = data->listCareer[static_cast<size_t>(next)];
        int32_t missing = step.exp - exp;
        if (level < step.level) {
            const auto& levels = data->economyStat.playerLevels;
            const int32_t row = step.level - 2;
            const int32_t levelExp = row >= 0 && static_cast<size_t>(row) < levels.size()
                                         ? levels[static_cast<size_t>(row)].exp
                                         : 0;
            missing = levelExp + step.exp - exp;
        }
        SetText(labNextRewardExp, Replace(Text("CareerExpGoal"), std::to_string(missing)));
    }
    SetActive(labNextRewardExp, level < kMaxLevel);
    CenterOnCurrent();
}

void PanelCareer::CenterOnCurrent() {
    if (GameManager* gm = GameManager::Instance()) {
        gm->StartRoutine(CenterRoutine());
    } else {
        StartRoutine(CenterRoutine());
    }
}

engine::Routine PanelCareer::CenterRoutine() {
    engine::Ref<PanelCareer> self(this);
    co_await engine::WaitForSeconds(0.1f);
    if (!self || !self->scrollCareer || !self->homeKnown_) co_return;
    PlayerManager* player = Player();
    engine::Vector3 target = self->scrollHome_;
    const int32_t claim = player ? player->career_claim : 0;
    if (claim > 0) {
        size_t row = static_cast<size_t>(claim) + 1;
        if (row >= self->listCareerItems.size()) row = static_cast<size_t>(claim);
        if (row < self->listCareerItems.size()) {
            if (CareerItem* item = self->listCareerItems[row].get())
                target.y = self->scrollHome_.y - item->gameObject()->localPosition().y;
        }
    }
    engine::SpringPanel::Begin(self->scrollCareer->gameObject(), target, 6.0f);
}

void PanelCareer::Setup() {
    Setup(Player());
}

void PanelCareer::Setup(PlayerManagerBase* player) {
    if (!player) return;
    playerData = player;
    SelectTab(Tab::Career, true);
    UpdateCareerExp();
    UpdatePlayer();

    SetText(labNumCups, std::to_string(player->cups));
    SetText(labID, "ID: #" + player->guid);
    const Club& club = player->clubManager.club;
    SetText(labClub, club.name);
    if (CrestCustomizer* crest = crestCustom.get())
        crest->Setup(player->current_club, club.idShape, club.idColorShape, club.idColorShape, club.idPattern,
                     club.idColorPattern, club.idForeground, nullptr);
    SetSprite(imageFB, "ImageNoFB");
    CorvathUtils::SetupProfile(player->current_league, profileBack.get(), profileOver.get(), 0.5f, 0.025f);
    SetSecure();

    // The basic cap at the player's level.
    const GameInfoManager* data = GameInfoManager::Instance();
    if (data && !data->listCardCharacters.empty()) {
        GameInfoManager::CardCharacterStats stats = data->listCardCharacters[0].Clone();
        CardsManager rules;
        (void)rules.CalculateCharacterProgress(0, player->level, stats);
        auto whole = [](float v) { return std::to_string(static_cast<int64_t>(std::nearbyint(v))); };
        SetText(labStamina, whole(stats.stamina));
        SetText(labPower, whole(stats.force));
        SetText(labTackle, whole(stats.hitPlayer));
        SetText(labShot, whole(stats.shotBall));
        SetText(labResistance, whole(stats.resistencePlayer));
        SetText(labSize, Text("InventaryCapSize" + Structs::ToString(stats.capSize)));
    }

    SetText(labWins, std::to_string(player->stats_matchs_wins));
    // Shows the goals scored, as the profile has always shown on this line.
    SetText(labWins3Goals, std::to_string(player->stats_goal_favor));
    SetText(labMaxCups, std::to_string(player->max_cups));
    if (data) {
        int32_t owned = 0;
        for (const GameInfoManager::CardStats& card : data->listCards) {
            if (card.idCard != 0 && player->cardsManager.HasCard(card.idCard)) ++owned;
        }
        const int32_t rows = std::max(0, static_cast<int32_t>(data->listCards.size()) - 1);
        SetText(labFounded, std::to_string(owned) + " / " + std::to_string(rows));
        if (const GameInfoManager::CardStats* card =
                data->GetCardByID(player->cardsManager.GetCardWithMoreGoals()))
            SetText(labCardGoals, Text("Character" + TwoDigits(card->idType) + "Name"));
        if (const GameInfoManager::CardStats* card =
                data->GetCardByID(player->cardsManager.GetCardMoreUsed())) {
            const char* kind = card->cardType == Structs::CardType::Spell ? "Spell" : "Character";
            SetText(labCardUsed, Text(kind + TwoDigits(card->idType) + "Name"));
        }
    }

    // The Team tab: the chosen deck.
    const size_t deck = static_cast<size_t>(player->deckselected);
    for (size_t i = 0; i < listCardsDeck.size(); ++i) {
        CardItem* item = listCardsDeck[i].get();
        if (!item || deck >= player->listCardsSlots.size()) continue;
        const auto& cards = player->listCardsSlots[deck].listCards;
        if (i < cards.size()) item->Setup(cards[i], Structs::CardUIType::Profile);
    }
    if (UILabelMOD* cost = labAverageCost.get()) {
        char text[32];
        std::snprintf(text, sizeof(text), "%.1f", static_cast<double>(player->GetAverageCardDeck()));
        cost->text(Text("InventaryAverageCost") + " " + text);
    }

    if (PanelMails* mails = panelMails.get()) mails->Setup();
    UpdateMailBadge();

    if (AndroidBack* back = AndroidBack::Instance()) {
        back->RemoveAction(this, &PanelCareer::OnClose);
        back->AddAction(this, &PanelCareer::OnClose);
    }
    Show(0.0f);
}

void PanelCareer::UpdatePlayer() {
    PlayerManagerBase* player = playerData.get();
    if (!player) return;
    SetText(labPlayer, player->nickname);
    SetSprite(flag, "flag (" + std::to_string(player->idflag) + ")");
    SetText(labLevel, std::to_string(player->level));
    SetText(labLevelTop, std::to_string(player->level));
}

void PanelCareer::UpdateMailBadge() {
    PlayerManagerBase* player = playerData.get();
    SetActive(notificationMail, player && !player->mailsManager.listMails.empty());
}

void PanelCareer::SetSecure() {
    PlayerManagerBase* player = playerData.get();
    const bool secured = player && (!player->googleaccount.empty() || !player->iosaccount.empty());
    if (UISpriteMOD* back = backSecure.get())
        back->color(secured ? engine::Color::FromBytes(0x5A, 0xFF, 0x8A)
                            : engine::Color::FromBytes(0xFB, 0x33, 0x33));
    SetText(labSecure, Text(secured ? "SaveProgressOn" : "SaveProgressOff"));
    SetSprite(iconSecure, secured ? "ProtectionOn" : "ProtectionOff");
    SetActive(buttonSecure, !secured);
}

void PanelCareer::OnGameCenter() {
    MenuDirector* menu = MenuDirector::Instance();
    PanelTransitions* wait = menu ? menu->panelWaitAdsMenu.get() : nullptr;
    if (wait) wait->Show(0.0f);
    engine::Ref<PanelTransitions> overlay(wait);
    auto hide = [overlay] {
        if (PanelTransitions* w = overlay.get()) w->Hide();
    };
    GameServicesManager* services = GameServicesManager::Instance();
    using State = GameServicesManager::ConnectionStates;
    if (services && services->connectionState == State::Connected) {
        if (GameManager* gm = GameManager::Instance()) gm->ActionConnectionResultReceived();
        SetSecure();
        hide();
        return;
    }
    // Only a disconnected service starts a sign-in; any other state would leave the overlay up for good.
    if (!services || services->connectionState != State::Disconnected) {
        hide();
        return;
    }
    engine::Ref<PanelCareer> self(this);
    services->Login([self, hide](State state) {
        if (state == State::Connected) {
            if (GameManager* gm = GameManager::Instance()) gm->ActionConnectionResultReceived();
            if (self) self->SetSecure();
        }
        hide();
    });
}

void PanelCareer::OnEditNick() {
    if (PanelNick* nick = PanelNick::Instance()) nick->Show(0.0f);
}

void PanelCareer::OnClose() {
    if (AndroidBack* back = AndroidBack::Instance()) back->RemoveAction(this, &PanelCareer::OnClose);
    Hide();
}

void PanelCareer::ClickTabCareer() {
    SelectTab(Tab::Career);
}

void PanelCareer::ClickTabMails() {
    SelectTab(Tab::Mails);
}

void PanelCareer::ClickTabTeam() {
    SelectTab(Tab::Team);
}

void PanelCareer::SelectTab(Tab tab, bool force) {
    if (tab == tabSelected && !force) return;
    tabSelected = tab;
    SetSprite(tabCareer, tab == Tab::Career ? "TabOn" : "TabOff");
    SetSprite(tabStats, tab == Tab::Mails ? "TabOn" : "TabOff");
    SetSprite(tabTeam, tab == Tab::Team ? "TabOn" : "TabOff");
    SetActive(scrollCareer, tab == Tab::Career);
    SetActive(containerBottomCareer, tab == Tab::Career);
    SetActive(panelMails, tab == Tab::Mails);
    SetActive(scrollTeam, tab == Tab::Team);
    if (tab == Tab::Team) {
        if (engine::UIScrollView* scroll = scrollTeam.get()) scroll->ResetPosition();
    }
}
