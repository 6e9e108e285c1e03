/*
 * Runs the card bar of a match: it deals the selected deck into the hand, cycles played cards, and
 * shows elixir, raised costs and locked slots. listDeck is a queue of the cards not in hand, and
 * its head is the card shown in the next slot, which stays queued until UserCardSelected moves it
 * into the played slot. Setup must come first, since it fills the queue and the widgets that the
 * other methods work on; it also readies the bot and stages the analytics of the match. Elixir,
 * card use and turn end arrive as events while the component is enabled.
 */
#include "cards/UICardGameManager.h"

#include <algorithm>
#include <exception>
#include <sstream>

#include "bot/IABehaviour.h"
#include "cards/CardGame.h"
#include "cards/CharacterBase.h"
#include "cards/FloorCardsContainer.h"
#include "cards/SpellBase.h"
#include "core/AnalyticsManager.h"
#include "core/CardsManager.h"
#include "core/CorvathUtils.h"
#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/PersistentDataObject.h"
#include "core/PlayerManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UIWidget.h"
#include "match/GameDirector.h"
#include "match/GameScene.h"
#include "match/NetworkDirector.h"
#include "match/PlayerController.h"
#include "pitch/CapController.h"
#include "pitch/CapPhysics.h"
#include "pitch/ElementsCap.h"
#include "protocol/RoomKeys.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

using Location = GameInfoManager::Location;

PlayerManager* Profile() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

float Uniform01() {
    return CorvathUtils::RandomRangeFloat(0.0f, 1.0f);
}

// The result is used directly as an index, so callers must pass a count above zero and rely on the
// upper bound being left out.
int32_t PickIndex(size_t count) {
    return CorvathUtils::RandomRange(0, static_cast<int32_t>(count));
}

// The elixir in the number form of the bar's label ("7", "7.5").
std::string ElixirText(float value) {
    std::ostringstream text;
    text.precision(7);
    text << value;
    return text.str();
}

const engine::Color kRaisedCost(1.0f, 0.0f, 1.0f, 1.0f);

// Bands run from 0 to 9 and each limit belongs to the band above it: 4 goals give 1, 5 give 2, 149
// give 8 and 150 give 9.
int32_t GoalsBand(int32_t goals) {
    if (goals <= 0) return 0;
    const int32_t limits[] = {5, 10, 20, 30, 50, 70, 100, 150};
    for (int32_t i = 0; i < 8; ++i) {
        if (goals < limits[i]) return i + 1;
    }
    return 9;
}

// Counts of 0 to 2 are their own band and wider ranges follow: 7 missing gives 4, 1000 gives 9. A
// negative count becomes 0.
int32_t MissingCardsBand(int32_t missing) {
    if (missing <= 2) return std::max(missing, 0);
    if (missing <= 5) return 3;
    if (missing <= 9) return 4;
    if (missing <= 49) return 5;
    if (missing <= 99) return 6;
    if (missing <= 499) return 7;
    if (missing <= 999) return 8;
    return 9;
}

// The table is indexed by level and has 13 entries, so levels past 12 must leave before the
// lookup. Level 5 gives 3, levels 6 to 8 give 4, and 13 gives 9.
int32_t LevelBand(int32_t level) {
    static const int32_t bands[] = {0, 1, 1, 2, 2, 3, 4, 4, 4, 5, 6, 7, 8};
    if (level < 0) return 0;
    if (level > 12) return 9;
    return bands[level];
}

}  // namespace

void UICardGameManager::OnEnable() {
    EventsManager::OnUpdateElixir.Add(this, &UICardGameManager::UpdateProgressElixir);
    EventsManager::OnUseCardInGame.Add(this, &UICardGameManager::OnUsedCard);
    EventsManager::OnEndTurn.Add(this, &UICardGameManager::EndTurn);
}

void UICardGameManager::OnDisable() {
    EventsManager::OnUpdateElixir.Remove(this, &UICardGameManager::UpdateProgressElixir);
    EventsManager::OnUseCardInGame.Remove(this, &UICardGameManager::OnUsedCard);
    EventsManager::OnEndTurn.Remove(this, &UICardGameManager::EndTurn);
}

// Repeats the unsubscribing, so that no event can call into a destroyed bar.
void UICardGameManager::OnDestroy() {
    OnDisable();
}

float UICardGameManager::LocalElixir() {
    if (!GameScene::isValid()) return 0.0f;
    PlayerController* me = GameScene::Instance()->playerMe.get();
    return me ? me->currentElixir() : 0.0f;
}

// Returns a pointer into the game data, not a copy; it is null when there is no data or no row for
// the card.
const std::vector<GameInfoManager::CardStats::Rule>* UICardGameManager::RulesOf(int32_t idCard) {
    const GameInfoManager* data = GameInfoManager::Instance();
    const GameInfoManager::CardStats* row = data ? data->GetCardByID(idCard) : nullptr;
    return row ? &row->rules : nullptr;
}

// Without a profile a card counts as level 1.
int32_t UICardGameManager::LevelOf(int32_t idCard) {
    if (PlayerManager* profile = Profile()) return profile->cardsManager.GetCardPlayer(idCard).level;
    return 1;
}

// ---- the deal ----

void UICardGameManager::Setup() {
    PlayerManager* profile = Profile();
    // The list must not be empty, because the clamp below needs an upper bound of at least 0. With
    // five backs, stadium 7 takes the last one, index 4.
    if (UISpriteMOD* back = backCards.get(); back && !listBackCards.empty()) {
        const int32_t stadium = profile ? profile->stadium : 0;
        const size_t index =
            static_cast<size_t>(std::clamp<int32_t>(stadium, 0, int32_t(listBackCards.size()) - 1));
        back->spriteName(listBackCards[index]);
    }
    if (FloorCardsContainer* zone = floorCardsContainer.get()) zone->Deactive();
    idLastCardUsed = 0;
    listDeck.clear();
    if (CardGame* next = nextCard.get()) next->gameObject()->SetActive(true);

    // The selected deck's cards in slot order; empty places are skipped.
    if (profile && profile->deckselected >= 0 &&
        static_cast<size_t>(profile->deckselected) < profile->listCardsSlots.size()) {
        const DeckSlots& deck = profile->listCardsSlots[static_cast<size_t>(profile->deckselected)];
        for (size_t i = 0; i < deck.listCards.size() && i < static_cast<size_t>(kDeckSize); ++i) {
            const int32_t id = deck.listCards[i];
            if (id > 0) listDeck.emplace_back(id, LevelOf(id));
        }
    }
    // A profile with fewer than two wins gets its deck in slot order instead of a random one,
    // apart from the swap below. That swap puts slot 6 at index 4, which is the head once four
    // cards are dealt, and needs at least seven cards.
    if (profile && profile->stats_matchs_wins >= 2) {
        listDeck = Shuffle(listDeck);
    } else if (listDeck.size() > 6) {
        // The first hand is slots 0 to 3 and the first next card slot 6.
        std::swap(listDeck[4], listDeck[6]);
    }

    // The deck is published before the deal, because dealing removes the hand from listDeck. What
    // goes out is thus the whole deck in its final order, with the full player card of each entry.
    if (NetworkDirector* network = NetworkDirector::Current()) {
        std::vector<CardPlayer> published;
        for (const CardDeck& entry : listDeck) {
            published.push_back(profile ? profile->cardsManager.GetCardPlayer(entry.ID)
                                        : CardPlayer(entry.ID, 0));
        }
        network->SetupDeckCard(network->myPlayerID, published);
    }

    SetupOpponentSide();
    // Analytics must not stop the match: a standard exception is logged and the deal goes on.
    try {
        StageMissionAnalytics();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("UICardGameManager.Setup: mission analytics: ") + e.what());
    }

    for (const engine::Ref<CardGame>& slot : listCards) {
        CardGame* widget = slot.get();
        if (!widget) continue;
        widget->extraElixir = 0;
        // With fewer cards than slots, the slots left over are set up with id 0.
        if (listDeck.empty()) {
            widget->Setup(0, Structs::CardUIType::Game);
            continue;
        }
        widget->Setup(listDeck.front().ID, Structs::CardUIType::Game);
        listDeck.erase(listDeck.begin());
    }
    // The next slot only shows the head and does not take it out. With eight cards and four slots,
    // four stay queued, the first of them on show.
    if (CardGame* next = nextCard.get()) {
        next->extraElixir = 0;
        next->Setup(listDeck.empty() ? 0 : listDeck.front().ID, Structs::CardUIType::GameNext);
    }
    UpdateProgressElixir();
    // The bar starts out of sight; ShowContainerCards brings it in.
    HideContainerCards();
}

// Draws the cards one by one into a new list and leaves the list passed in empty. The caller
// assigns the result back to the same deck.
std::vector<CardDeck> UICardGameManager::Shuffle(std::vector<CardDeck>& list) {
    std::vector<CardDeck> result;
    auto pick = [&list] {
        // Card 1 comes up again with a chance each time it is picked.
        int32_t index = PickIndex(list.size());
        // Each further draw needs a new chance, so this card tends to come later in the order but
        // is never shut out, even when it is the last one left.
        while (list[static_cast<size_t>(index)].ID == kRedrawnCard && Uniform01() < kRedrawChance) {
            index = PickIndex(list.size());
        }
        return index;
    };
    auto take = [&list, &result](int32_t index) {
        result.push_back(list[static_cast<size_t>(index)]);
        list.erase(list.begin() + index);
    };
    // The first card is taken without a look at the rules, as there are no drawn cards yet for
    // them to refer to.
    if (!list.empty()) take(pick());
    while (!list.empty() && result.size() < static_cast<size_t>(kDeckSize)) {
        // Past the hand and the first next card the draw is even. With a hand of four, the second
        // to fifth cards are judged by rules and the rest are not.
        if (result.size() > static_cast<size_t>(kHandSize)) {
            take(PickIndex(list.size()));
            continue;
        }
        // The rest of the first hand and the first next card: the Hand rules look at the cards drawn.
        const int32_t index = pick();
        float g = 1.0f;
        if (const auto* rules = RulesOf(list[static_cast<size_t>(index)].ID)) {
            for (const auto& rule : *rules) {
                if (rule.location != Location::Hand) continue;
                const bool drawn = std::any_of(result.begin(), result.end(), [&rule](const CardDeck& d) {
                    return d.ID == static_cast<int32_t>(rule.card);
                });
                // Rules multiply: if two cards already drawn carry 0.5 and 0.4, the candidate is
                // accepted with a chance of 0.2.
                if (drawn) g *= rule.percent;
            }
        }
        // A refused card stays in the list and another pick follows. The floor lets a card whose
        // product is 0 still get in, without which a list of such cards would keep the loop
        // running for good.
        if (Uniform01() <= std::max(g, kMinAcceptance)) take(index);
    }
    // A deck holds at most eight cards; anything past them stays out of the match.
    list.clear();
    return result;
}

// ---- the cycle ----

void UICardGameManager::UserCardSelected() {
    CardGame* selected = cardSelected.get();
    if (!selected) {
        engine::Log::Warning("UICardGameManager.UserCardSelected: no card is selected");
        return;
    }
    // Listeners receive a pointer to the slot's own stats, so the event must go out before Setup
    // gives the slot its new card.
    EventsManager::CastSelectCardGame(&selected->cardStat, false);
    // The played card joins the tail before the head is read, so the queue is never empty below.
    // In a deck of only four cards the queue was empty, and the played card goes straight back
    // into its slot.
    listDeck.emplace_back(selected->idCard, LevelOf(selected->idCard));
    selected->Setup(listDeck.front().ID, Structs::CardUIType::Game);
    selected->DoNextCard();
    // The head now sits in the slot, so it leaves the queue; the new head is a candidate for the
    // next slot.
    listDeck.erase(listDeck.begin());
    // The next card: a head refused by its rules goes to the tail and the new head is tried.
    while (!listDeck.empty()) {
        // The slot has been refilled by now, so the rules judge the hand as it stands after the
        // move. As in Shuffle, the floor is what lets the loop end when every queued card is
        // refused.
        const float a = NextCardAcceptance(listDeck.front().ID);
        if (Uniform01() <= std::max(a, kMinAcceptance)) break;
        CardDeck head = listDeck.front();
        listDeck.erase(listDeck.begin());
        listDeck.push_back(head);
    }
    if (CardGame* next = nextCard.get()) {
        next->Setup(listDeck.empty() ? 0 : listDeck.front().ID, Structs::CardUIType::GameNext);
    }
    cardSelected = nullptr;
    engine::AudioSystem::Post("UI_Card_Move", gameObject());
}

float UICardGameManager::NextCardAcceptance(int32_t idCard) const {
    float a = 1.0f;
    const auto* rules = RulesOf(idCard);
    if (!rules) return a;
    // An Any rule is tested against both places and can count twice: at 0.5, a card that is both
    // in the hand and on the field brings the chance down to 0.25. An idle rule leaves it
    // unchanged.
    for (const auto& rule : *rules) {
        const int32_t ruled = static_cast<int32_t>(rule.card);
        if ((rule.location == Location::Any || rule.location == Location::Hand) && HandShows(ruled))
            a *= rule.percent;
        if ((rule.location == Location::Any || rule.location == Location::Field) && FieldHolds(ruled))
            a *= rule.percent;
    }
    return a;
}

// Looks at the hand slots alone; the card in the next slot does not count.
bool UICardGameManager::HandShows(int32_t idCard) const {
    return std::any_of(listCards.begin(), listCards.end(),
                       [idCard](const engine::Ref<CardGame>& c) { return c && c->idCard == idCard; });
}

bool UICardGameManager::FieldHolds(int32_t idCard) const {
    const GameInfoManager* data = GameInfoManager::Instance();
    const GameInfoManager::CardStats* row = data ? data->GetCardByID(idCard) : nullptr;
    PlayerController* me = GameScene::isValid() ? GameScene::Instance()->playerMe.get() : nullptr;
    if (!row || !me) return false;
    if (row->cardType == Structs::CardType::Character) {
        // One of the local side's caps carries the card.
        return std::any_of(me->listCaps.begin(), me->listCaps.end(),
                           [idCard](const engine::Ref<CapController>& cap) {
                               return cap && cap->cardPlayer.idCard == idCard;
                           });
    }
    // Spells are matched on idType, the row's position in the spell table, while characters above
    // are matched on the card id.
    if (row->cardType == Structs::CardType::Spell) {
        return std::any_of(me->listSpells.begin(), me->listSpells.end(),
                           [row](const engine::Ref<SpellBase>& spell) {
                               return spell && spell->stats.idCard == row->idType;
                           });
    }
    return false;
}

void UICardGameManager::OnUsedCard(int32_t idCardUsed) {
    const GameInfoManager* data = GameInfoManager::Instance();
    const GameInfoManager::CardStats* row = data ? data->GetCardByID(idCardUsed) : nullptr;
    // Spells leave the value alone, so it keeps naming the last character card even after several
    // spells. SpellMirror falls back on the bar's last character card when it was given none.
    if (row && row->cardType == Structs::CardType::Character) idLastCardUsed = idCardUsed;
}

void UICardGameManager::EndTurn() {
    // A card still selected when the turn ends is let go, and the drop zone closes with it.
    if (CardGame* selected = cardSelected.get()) selected->Deselect();
    if (FloorCardsContainer* zone = floorCardsContainer.get()) zone->Deactive();
}

// ---- the elixir bar ----

void UICardGameManager::UpdateProgressElixir() {
    const float elixir = LocalElixir();
    for (size_t i = 0; i < listElixirPart.size(); ++i) {
        UISpriteMOD* part = listElixirPart[i].get();
        if (!part) continue;
        engine::GameObject* object = part->gameObject();
        // A segment lights up only when its whole unit is there: at 7.5 elixir the first seven are
        // lit, while the label shows the half.
        const bool shown = static_cast<float>(i + 1) <= elixir;
        // Segments that keep their state are left alone, so an update that lights one more does
        // not make the others pop again.
        if (shown == object->activeSelf()) continue;
        // A pop still running on the segment ends first, so the segment always settles at its size.
        engine::DOKill(object);
        object->SetLocalScale(engine::Vector3::one());
        object->SetActive(shown);
        if (shown) engine::DOPunchScale(object, engine::Vector3(0.0f, 0.4f, 0.0f), 0.2f, 0, 1.0f);
    }
    if (UILabelMOD* label = labCurrentElixir.get()) label->text(ElixirText(elixir));
}

// ---- the bar's movement ----

void UICardGameManager::HideContainerCards() {
    GameManager* gm = GameManager::Instance();
    // The normal screen ratio is assumed when there is no game manager.
    const bool normal = !gm || gm->isNormalRatio;
    if (engine::GameObject* container = containerCards.get()) {
        engine::Vector3 p = container->localPosition();
        p.y = normal ? kHiddenY : kHiddenYOtherRatio;
        container->SetLocalPosition(p);
    }
    for (const engine::Ref<CardGame>& c : listCards) {
        if (c) c->gameObject()->SetLocalPosition(kHiddenCardPos);
    }
}

void UICardGameManager::ShowContainerCards() {
    if (engine::GameObject* container = containerCards.get()) engine::DOLocalMoveY(container, kShownY, 0.5f);
    // Cards without a stored position are not moved.
    for (size_t i = 0; i < listCards.size() && i < listCardsPos.size(); ++i) {
        CardGame* c = listCards[i].get();
        if (!c) continue;
        engine::Ref<CardGame> ref(c);
        // The first card waits out the bar's half second, and each following one starts 0.2
        // seconds later, just as the one before lands: the third card starts at 0.9 seconds.
        engine::DOLocalMove(c->gameObject(), listCardsPos[i], 0.2f)
            .SetDelay(0.5f + 0.2f * static_cast<float>(i))
            .OnStart([ref] {
                // The tween starts after a delay, so the widget is held through a Ref and checked
                // again before the sound is posted on it.
                if (ref) engine::AudioSystem::Post("UI_Card_Move", ref->gameObject());
            });
    }
}

// Records the places as they are at the moment of the call, so the cards must be at rest in the
// bar. After HideContainerCards or during the slide in, it would store the wrong places.
void UICardGameManager::SetPosInitCard() {
    if (CardGame* next = nextCard.get()) next->posInit = next->gameObject()->localPosition();
    for (const engine::Ref<CardGame>& c : listCards) {
        if (c) c->posInit = c->gameObject()->localPosition();
    }
}

// ---- costs and locks ----

namespace {

// The cost badge swells to twice its size and back; a swell still running starts again from rest.
void PunchCost(CardGame* c) {
    engine::GameObject* badge = c->containerCost.get();
    if (!badge) return;
    // Without the stop and the reset, a badge caught in mid-swell would take that size as its
    // start and come back to it instead of to 1.
    engine::DOKill(badge);
    badge->SetLocalScale(engine::Vector3::one());
    // Two yoyo loops of 0.25 seconds, one up and one back, so the badge is at rest again after
    // half a second.
    engine::DOScale(badge, 2.0f, 0.25f).SetEase(engine::Ease::InOutSine).SetLoops(2, engine::LoopType::Yoyo);
}

}  // namespace

// Each call adds one elixir to every widget, the next slot included, so two calls make cards cost
// 2 more. The rise is kept on the widget and stays until RestablishCosts takes it back or Setup
// clears it.
void UICardGameManager::RaiseCosts(int32_t /*amount*/) {
    std::vector<CardGame*> widgets;
    for (const engine::Ref<CardGame>& c : listCards) widgets.push_back(c.get());
    widgets.push_back(nextCard.get());
    for (CardGame* c : widgets) {
        if (!c) continue;
        c->extraElixir += 1;
        if (c->labCost) {
            c->labCost->text(std::to_string(c->Cost()));
            c->labCost->color(kRaisedCost);
        }
        PunchCost(c);
    }
}

void UICardGameManager::RestablishCosts() {
    std::vector<CardGame*> widgets;
    for (const engine::Ref<CardGame>& c : listCards) widgets.push_back(c.get());
    widgets.push_back(nextCard.get());
    for (CardGame* c : widgets) {
        if (!c) continue;
        // Takes back one rise, so calls must pair with RaiseCosts; one call too many would leave
        // the cost a point below normal.
        c->extraElixir -= 1;
        if (c->labCost) {
            c->labCost->text(std::to_string(c->Cost()));
            c->labCost->color(engine::Color::white());
        }
        PunchCost(c);
        c->ChangeElixir();
    }
}

// orderCard is a position in the hand counted from 0, not a card id. Positions outside the hand
// and empty slots are ignored.
void UICardGameManager::BlockDeck(int32_t orderCard) {
    if (orderCard >= 0 && static_cast<size_t>(orderCard) < listCards.size() &&
        listCards[static_cast<size_t>(orderCard)]) {
        listCards[static_cast<size_t>(orderCard)]->BlockCard(true);
    }
}

void UICardGameManager::ReleaseDeck(int32_t orderCard) {
    if (orderCard >= 0 && static_cast<size_t>(orderCard) < listCards.size() &&
        listCards[static_cast<size_t>(orderCard)]) {
        listCards[static_cast<size_t>(orderCard)]->BlockCard(false);
    }
}

// ---- the opponent side ----

UICardGameManager::BotTuning UICardGameManager::BotDifficulty(const GameInfoManager& data,
                                                              const GameInfoManager::EconomyLevelCups& band,
                                                              int32_t cups, int32_t streakLose,
                                                              bool forceIA) {
    const auto& g = data.gameplayStat;
    // Both values start at their minimum, which is what a player at or below min_cups keeps.
    float p = g.iaProbGoalMin;
    float d = g.iaDifficultyMin;
    const float c = static_cast<float>(cups);
    if (band.min_cups < cups && cups <= band.harder_cups) {
        // Linear between the minimum and the harder values: with min_cups 100 and harder_cups 200,
        // 150 cups give t = 0.5, halfway. The condition puts cups strictly above min_cups and no
        // higher than harder_cups, so the divisor is above zero.
        const float t = (c - band.min_cups) / static_cast<float>(band.harder_cups - band.min_cups);
        p = g.iaProbGoalMin + t * (g.iaProbGoalHarder - g.iaProbGoalMin);
        d = g.iaDifficultyMin + t * (g.iaDifficultyHarder - g.iaDifficultyMin);
    } else if (band.harder_cups < cups && cups < band.max_cups) {
        // The second stretch starts from the harder values, so the curve has no jump at
        // harder_cups. Here too the strict bounds keep the divisor positive.
        const float t = (c - band.harder_cups) / static_cast<float>(band.max_cups - band.harder_cups);
        p = g.iaProbGoalHarder + t * (g.iaProbGoalMax - g.iaProbGoalHarder);
        d = g.iaDifficultyHarder + t * (g.iaDifficultyMax - g.iaDifficultyHarder);
    } else if (cups >= band.max_cups) {
        p = g.iaProbGoalMax;
        d = g.iaDifficultyMax;
    }
    // Each lost match in the streak makes the bot easier, by 0.2 in goal probability and 8 in
    // difficulty: three losses take off 0.6 and 24, but never below the minimum.
    p = std::clamp(p - 0.2f * static_cast<float>(streakLose), g.iaProbGoalMin, g.iaProbGoalMax);
    d = std::clamp(d - 8.0f * static_cast<float>(streakLose), g.iaDifficultyMin, g.iaDifficultyMax);
    // The exact comparison works because the clamp returns the minimum itself when the value falls
    // to it. The fixed pair then replaces the tuned one and is not clamped again.
    if (forceIA && d == g.iaDifficultyMin) {
        p = 0.0f;
        d = 50.0f;
    }
    return {p, d};
}

void UICardGameManager::SetupOpponentSide() {
    GameDirector* director = GameDirector::Current();
    GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
    // The bot of the scene comes first; the one held by the game manager is the fallback.
    IABehaviour* bot = scene ? scene->iaController.get() : nullptr;
    if (!bot) {
        GameManager* gm = GameManager::Instance();
        bot = gm ? gm->iaController.get() : nullptr;
    }
    if (!bot) return;
    // Against a bot the player's cups and losing streak set its strength. In other matches the bot
    // is only given the scene's players and ball, and just its offensive part is set up.
    if (director && director->vsIA) {
        const GameInfoManager* data = GameInfoManager::Instance();
        PlayerManager* profile = Profile();
        if (!data || !profile) return;
        const auto band = data->GetLevelCups(profile->pLevel(), profile->exp);
        const bool forceIA = director->matchOpponentType == Structs::MatchOpponentType::ForceIA;
        const BotTuning tuning = BotDifficulty(*data, band, profile->pCups(), profile->streak_lose, forceIA);
        bot->Setup(tuning.goalProb, tuning.difficulty);
        return;
    }
    if (scene) {
        bot->playerMe = scene->playerMe;
        bot->ball = scene->ball;
        bot->playerIA = scene->playerOpp;
    }
    bot->iaOfensive.Setup();
}

// ---- mission analytics ----

void UICardGameManager::StageMissionAnalytics() {
    PersistentDataObject* store = PersistentDataObject::instance;
    PlayerManager* profile = Profile();
    const GameInfoManager* data = GameInfoManager::Instance();
    GameDirector* director = GameDirector::Current();
    // Nothing is staged without an initialised store, a profile and the game data.
    if (!store || !store->IsInitialized() || !profile || !data) return;
    using SP = PersistentDataObject::STRING_PARAMS;
    using IP = PersistentDataObject::INT_PARAMS;
    using BP = PersistentDataObject::BOOL_PARAMS;
    using FP = PersistentDataObject::FLOAT_PARAMS;
    using T = Structs::MatchOpponentType;
    std::string levelId;
    const T type = director ? director->matchOpponentType : T::Normal;
    // The match type is tested before vsIA, so a tutorial played against the bot is stored as a
    // tutorial. The match id of the network is read only when none of the other cases fits.
    if (type == T::Practice) {
        levelId = "practica";
    } else if (type == T::Tutorial) {
        levelId = "tutorial";
    } else if (type == T::ForceFriend) {
        levelId = "amigo";
    } else if (director && director->vsIA) {
        levelId = "bot";
    } else if (NetworkDirector* network = NetworkDirector::Current()) {
        levelId = network->GetPlayerValue(protocol::roomkeys::kMatchID);
    }
    store->SetString(SP::level_id, levelId);
    // The store outlives a match, so the counters go back to zero here or the last match would
    // leak into this one.
    for (IP key : {IP::missionGoalsInFavor, IP::missionGoalsAgainst, IP::missionMoves, IP::missionWinTrophy,
                   IP::missionLoseTrophy}) {
        store->SetInt(key, 0);
    }
    store->SetBool(BP::missionExtension, false);
    const int32_t wins = profile->stats_matchs_wins;
    // Matches played with 0, 1 or 2 wins count as tutorial. This limit is separate from the two
    // wins after which Setup starts to shuffle.
    store->SetBool(BP::isTutorial, wins < 3);
    store->SetString(SP::missionCategory, wins < 3 ? "tutorial" : "ranked");

    // The deck text continues the stored alignment with one "_name:level" part per card, so the
    // alignment has to be in the store before this runs.
    std::string deckText = store->GetString(SP::missionAlign);
    float costs = 0.0f;
    if (profile->deckselected >= 0 &&
        static_cast<size_t>(profile->deckselected) < profile->listCardsSlots.size()) {
        const DeckSlots& deck = profile->listCardsSlots[static_cast<size_t>(profile->deckselected)];
        for (size_t i = 0; i < deck.listCards.size() && i < static_cast<size_t>(kDeckSize); ++i) {
            const GameInfoManager::CardStats* row = data->GetCardByID(deck.listCards[i]);
            if (!row || deck.listCards[i] <= 0) continue;
            deckText += "_" + row->cardName + ":" + std::to_string(LevelOf(row->idCard));
            costs += static_cast<float>(row->costElixir);
        }
    }
    store->SetString(SP::mission_deck, deckText);
    // The sum is divided by the full deck size, so an empty place counts as a cost of 0: seven
    // cards costing 28 in all give 3.5 for a deck of eight.
    store->SetFloat(FP::missionDeckAverage, costs / static_cast<float>(kDeckSize));
    // The match that is starting is counted in advance.
    store->SetInt(IP::progress_matches, profile->pStats_total_matches() + 1);

    std::string goals, toLevelUp, levels;
    // The last row is taken to hold the highest id, which needs the card list in ascending id
    // order.
    const int32_t lastId = data->listCards.empty() ? 0 : data->listCards.back().idCard;
    // Each id from 1 up writes one field in all three texts, owned or not, so that the position
    // tells the card: "2_0_1" means band 0 for card 2. Skipping an id would shift the cards after
    // it.
    for (int32_t id = 1; id <= lastId; ++id) {
        const std::string sep = id == 1 ? "" : "_";
        int32_t g = 0, missing = 0, level = 0;
        if (profile->cardsManager.HasCard(id)) {
            const CardPlayer owned = profile->cardsManager.GetCardPlayer(id);
            const GameInfoManager::CardStats* row = data->GetCardByID(id);
            const Structs::CardRarity rarity = row ? row->cardRarity : Structs::CardRarity::Common;
            g = GoalsBand(owned.amountGoals);
            // Spare cards do not count as negative: needing 10 and owning 14 gives 0 missing.
            missing = MissingCardsBand(std::max(
                0, profile->cardsManager.GetCardsNeedToUpdate(owned.level, rarity) - owned.amountCards));
            level = LevelBand(owned.level);
        }
        goals += sep + std::to_string(g);
        toLevelUp += sep + std::to_string(missing);
        levels += sep + std::to_string(level);
    }
    store->SetString(SP::card_goals, goals);
    store->SetString(SP::cards_to_levelup, toLevelUp);
    store->SetString(SP::cards_level, levels);
    if (profile->deckselected >= 0 &&
        static_cast<size_t>(profile->deckselected) < profile->listCardsSlots.size()) {
        const DeckSlots& deck = profile->listCardsSlots[static_cast<size_t>(profile->deckselected)];
        store->SetInt(IP::kit, deck.idKits);
        store->SetInt(IP::kitcolor, deck.idKitColor);
    }
    // Reported last, once the values of this match are in the store.
    if (AnalyticsManager* analytics = AnalyticsManager::instance) analytics->MissionStarted();
}

// ---- scripted play ----

bool UICardGameManager::PlayFirstPlayableCharacterCard() {
    PlayerController* me = GameScene::isValid() ? GameScene::Instance()->playerMe.get() : nullptr;
    if (!me) return false;
    CapController* target = nullptr;
    for (const engine::Ref<CapController>& cap : me->listCaps) {
        if (!cap) continue;
        if (!target) target = cap.get();
        // A cap with character id 0 is preferred; failing that, the target stays the first cap
        // found.
        if (cap->characterStats.idCard == 0) {
            target = cap.get();
            break;
        }
    }
    if (!target) return false;
    for (const engine::Ref<CardGame>& slot : listCards) {
        CardGame* c = slot.get();
        // Only the first active character card is tried, and its result is returned even when the
        // play is refused.
        if (c && c->isActive() && c->cardStat.cardType == Structs::CardType::Character)
            return c->PlayOnCap(target);
    }
    return false;
}

bool UICardGameManager::PlayFirstPlayableSpellCard() {
    GameScene* scene = GameScene::isValid() ? GameScene::Instance() : nullptr;
    if (!scene || !scene->playerMe || !scene->playerOpp) return false;
    const GameInfoManager* data = GameInfoManager::Instance();
    for (const engine::Ref<CardGame>& slot : listCards) {
        CardGame* c = slot.get();
        if (!c || !c->isActive() || c->cardStat.cardType != Structs::CardType::Spell) continue;
        const auto index = static_cast<size_t>(c->cardStat.idType);
        // The index is used only after the check that idType is not negative. A card without a row
        // counts as not helping and is aimed at the opponent first.
        const bool helps = data && c->cardStat.idType >= 0 && index < data->listCardSpells.size() &&
                           data->listCardSpells[index].affect == Structs::Affect::Friends;
        // The likelier side is tried first and the other after it, for spells whose target rules
        // do not fit that guess.
        for (PlayerController* side : {helps ? scene->playerMe.get() : scene->playerOpp.get(),
                                       helps ? scene->playerOpp.get() : scene->playerMe.get()}) {
            for (const engine::Ref<CapController>& cap : side->listCaps) {
                // The first spot that accepts the spell ends the search, so at most one card is
                // played per call. A spell refused at every cap gives way to the next active spell
                // card.
                if (cap && cap->capPhysics && c->PlaySpellAt(cap->capPhysics->Position())) return true;
            }
        }
    }
    return false;
}
