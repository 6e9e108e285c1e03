// The global event hub: every subsystem publishes its game events here and subscribes to the others', so
// publishers and listeners never hold references to one another. The frame, fixed-step and late-frame
// ticks of the game pass through it too (see UpdateManager).
//
// Subscribe with EventsManager::OnBeginTurn.Add(this, &MyClass::Handler) and unsubscribe with Remove.
// Adding a handler twice calls it twice; Remove takes out its last occurrence. A raise walks the list as
// it was when the raise began; an exception thrown by a handler stops the raise and reaches the raiser.
// The hub is main-thread only, like all game code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameInfoManager.h"
#include "core/Structs.h"
#include "engine/Event.h"

// Forward declarations are enough here because the events carry only pointers or references to
// these types. A handler that looks inside one must include its full definition.
class SpellBase;
class CapController;
class CardPlayer;
class PlayerBasicInfo;
namespace JSONClasses {
// Declared as a struct inside its namespace so that the pointer in ActionEventFriend names the
// same type as the full definition.
struct FriendDataJSON;
}

class EventsManager {
  public:
    // The hub has only static members; deleting the constructor keeps anyone from making an
    // instance that would seem to have events of its own.
    EventsManager() = delete;

    // Handler kinds.
    using ActionEvent = engine::Event<>;
    using ActionEventBool = engine::Event<bool>;
    using ActionEventBoolBool = engine::Event<bool, bool>;
    using ActionEventBoolBoolBool = engine::Event<bool, bool, bool>;
    using ActionEventBoolString = engine::Event<bool, const std::string&>;
    using ActionEventString = engine::Event<const std::string&>;
    using ActionEventStringString = engine::Event<const std::string&, const std::string&>;
    using ActionEventInt = engine::Event<int32_t>;
    using ActionEventIntInt = engine::Event<int32_t, int32_t>;
    using ActionEventIntIntBool = engine::Event<int32_t, int32_t, bool>;
    using ActionEventLongIntInt = engine::Event<int64_t, int32_t, int32_t>;
    using ActionEventBoolCardStat = engine::Event<const GameInfoManager::CardStats*, bool>;
    using ActionEventSpell = engine::Event<SpellBase*>;
    using ActionEventCapController = engine::Event<CapController*>;
    using ActionEventCardPlayer = engine::Event<CardPlayer*>;
    using ActionEventFriend = engine::Event<const JSONClasses::FriendDataJSON*, bool>;
    using ActionEventMessageClub =
        engine::Event<const std::string&, const std::string&, const std::string&, bool>;
    using ActionEventClubRole = engine::Event<int32_t, Structs::ClubRoles>;
    using ActionEventListPlayerManager = engine::Event<const std::vector<PlayerBasicInfo>&>;

// The events in declaration order (also the order in which ClearAllEvents empties them).
#define KICKVALE_HUB_EVENTS(X)                            \
    X(OnUpdate, ActionEvent)                              \
    X(OnFixedUpdate, ActionEvent)                         \
    X(OnLateUpdate, ActionEvent)                          \
    X(OnCancelInitMatch, ActionEvent)                     \
    X(OnChangePlayerCurrencies, ActionEvent)              \
    X(OnChangePlayerLeague, ActionEvent)                  \
    X(OnChangeSound, ActionEvent)                         \
    X(OnChangeLanguage, ActionEvent)                      \
    X(OnCloseInterstitial, ActionEvent)                   \
    X(OnEndPurchasing, ActionEventBoolString)             \
    X(OnBuyAlignment, ActionEventInt)                     \
    X(OnBuyEmoji, ActionEventInt)                         \
    X(OnBuyKit, ActionEventInt)                           \
    X(OnChangeKit, ActionEventIntInt)                     \
    X(OnClaimMail, ActionEvent)                           \
    X(OnEnableLowLattency, ActionEvent)                   \
    X(OnDisableLowLattency, ActionEvent)                  \
    X(OnChangeLeague, ActionEvent)                        \
    X(OnMatchmakingFinish, ActionEvent)                   \
    X(OnBeginMatch, ActionEvent)                          \
    X(OnDoGoal, ActionEventBool)                          \
    X(OnDoGoalTutorial, ActionEventBool)                  \
    X(OnFinishRepositionGoal, ActionEvent)                \
    X(OnChangeElixir, ActionEventInt)                     \
    X(OnUpdateElixir, ActionEvent)                        \
    X(OnBeginTurn, ActionEvent)                           \
    X(OnEndTurn, ActionEvent)                             \
    X(OnReconnectTurn, ActionEvent)                       \
    X(OnAllCapsStopped, ActionEvent)                      \
    X(OnActiveSuperShoot, ActionEventBoolBool)            \
    X(OnSelectCardGame, ActionEventBoolCardStat)          \
    X(OnRemoveSpell, ActionEventSpell)                    \
    X(OnSummon, ActionEventCapController)                 \
    X(OnChangeCardPlayer, ActionEventCardPlayer)          \
    X(OnGetNewCard, ActionEvent)                          \
    X(OnChangeStadium, ActionEventIntInt)                 \
    X(OnChangeCrest, ActionEvent)                         \
    X(OnEndMatch, ActionEvent)                            \
    X(OnSelectCapGame, ActionEvent)                       \
    X(OnUseCardInGame, ActionEventInt)                    \
    X(OnFinishOpenChest, ActionEvent)                     \
    X(OnFacebookConnected, ActionEvent)                   \
    X(OnChangeFriends, ActionEvent)                       \
    X(OnGetFriend, ActionEventFriend)                     \
    X(OnChangeImageFB, ActionEvent)                       \
    X(OnChangeFriendStatus, ActionEventIntInt)            \
    X(OnPurchaseConnected, ActionEvent)                   \
    X(OnEndRescuePurchase, ActionEventBoolBoolBool)       \
    X(OnEndInitialize, ActionEvent)                       \
    X(OnMessageClub, ActionEventMessageClub)              \
    X(OnSubscribeUserChannel, ActionEventStringString)    \
    X(OnUnsubscribeUserChannel, ActionEventString)        \
    X(OnChangePlayerRole, ActionEventClubRole)            \
    X(OnRefreshPlayersClub, ActionEventListPlayerManager) \
    X(OnCancelDonation, ActionEventIntIntBool)            \
    X(OnUpdateDonation, ActionEventLongIntInt)

// Turns each list entry into a static member, so X(OnBuyKit, ActionEventInt) becomes "static
// ActionEventInt OnBuyKit;". The source file expands the same list into the definitions, so a new
// event needs one new entry, plus a raiser and a matching kEventCount, which is written by hand.
#define KICKVALE_HUB_DECLARE(name, kind) static kind name;
    KICKVALE_HUB_EVENTS(KICKVALE_HUB_DECLARE)
#undef KICKVALE_HUB_DECLARE

    static constexpr int kEventCount = 56;

    // Calls fn(name, handlerCount, clear) for every event in declaration order; clear empties that event.
    template <class Fn>
    static void ForEachEvent(Fn&& fn) {
// Each expansion passes a lambda of its own type, so fn must take clear as a generic parameter.
// For OnBuyKit the call is fn("OnBuyKit", OnBuyKit.count(), clear), where clear empties OnBuyKit
// alone. The count is read just before that call, so it reflects whatever fn did to the events
// visited earlier.
#define KICKVALE_HUB_VISIT(name, kind) fn(std::string_view(#name), name.count(), [] { name.Clear(); });
        KICKVALE_HUB_EVENTS(KICKVALE_HUB_VISIT)
#undef KICKVALE_HUB_VISIT
    }

    // Raisers.
    static void CastUpdate() {
        // The three tick events survive ClearAllEvents, so a listener added once goes on ticking
        // through a loading phase and must remove itself when it is done.
        OnUpdate.Raise();
    }
    static void CastFixedUpdate() {
        OnFixedUpdate.Raise();
    }
    static void CastLateUpdate() {
        OnLateUpdate.Raise();
    }
    static void CastCancelInitMatch() {
        OnCancelInitMatch.Raise();
    }
    // Despite its name, this raises OnChangePlayerCurrencies; listeners for changed stats have to
    // subscribe to that event.
    static void CastChangePlayerStats() {
        OnChangePlayerCurrencies.Raise();
    }
    // Not the same event as OnChangeLeague: this one is emptied by ClearAllEvents, while
    // OnChangeLeague keeps its listeners.
    static void CastChangePlayerLeague() {
        OnChangePlayerLeague.Raise();
    }
    static void CastChangeSound() {
        OnChangeSound.Raise();
    }
    // Only announces the change. EasyLocalizationDataBase::ChangeLanguage does not raise this
    // event, so the caller switches the table first and raises afterwards; in the other order,
    // handlers would look up texts of the old language.
    static void CastChangeLanguage() {
        OnChangeLanguage.Raise();
    }
    static void CastCloseInterstitial() {
        OnCloseInterstitial.Raise();
    }
    // The text is passed by reference and need only live until the raise returns, so a handler
    // that uses it later must take a copy.
    static void CastEndPurchasing(bool b, const std::string& val) {
        OnEndPurchasing.Raise(b, val);
    }
    static void CastBuyAlignment(int32_t id) {
        OnBuyAlignment.Raise(id);
    }
    // Carries the id only. Raising it adds nothing to EmojisManager, and AddEmoji raises nothing,
    // so the two calls are made separately.
    static void CastBuyEmoji(int32_t id) {
        OnBuyEmoji.Raise(id);
    }
    static void CastBuyKit(int32_t id) {
        OnBuyKit.Raise(id);
    }
    // Both ids have the same type and reach the handlers in the order given; swapping them
    // compiles without complaint.
    static void CastChangeKit(int32_t id1, int32_t id2) {
        OnChangeKit.Raise(id1, id2);
    }
    static void CastClaimMail() {
        OnClaimMail.Raise();
    }
    // The event is spelled OnEnableLowLattency, with a double t, unlike this raiser; subscriptions
    // must use the event's spelling. The disable pair differs in the same way.
    static void CastEnableLowLatency() {
        OnEnableLowLattency.Raise();
    }
    static void CastDisableLowLatency() {
        OnDisableLowLattency.Raise();
    }
    // One of the two non-tick events that ClearAllEvents leaves alone, so its listeners are still
    // there after loading starts.
    static void CastChangeLeague() {
        OnChangeLeague.Raise();
    }
    static void CastMatchmakingFinish() {
        OnMatchmakingFinish.Raise();
    }
    static void CastBeginMatch() {
        OnBeginMatch.Raise();
    }
    static void CastDoGoal(bool isMeGoal) {
        OnDoGoal.Raise(isMeGoal);
    }
    // Has the same signature as OnDoGoal but a differently named flag, isP1 instead of isMeGoal.
    // One method subscribed to both events could not tell which one called it.
    static void CastDoGoalTutorial(bool isP1) {
        OnDoGoalTutorial.Raise(isP1);
    }
    static void CastFinishRepositionGoal() {
        OnFinishRepositionGoal.Raise();
    }
    // Brings an amount along, whereas OnUpdateElixir has no payload and leaves its handlers to
    // read the state they need themselves.
    static void CastChangeElixir(int32_t amount) {
        OnChangeElixir.Raise(amount);
    }
    static void CastUpdateElixir() {
        OnUpdateElixir.Raise();
    }
    // OnBeginTurn and OnEndTurn are emptied by ClearAllEvents, so a listener that outlives a clear
    // must subscribe again to go on hearing turns.
    static void CastBeginTurn() {
        OnBeginTurn.Raise();
    }
    static void CastEndTurn() {
        OnEndTurn.Raise();
    }
    // Kept by ClearAllEvents, unlike the begin and end events of a turn, so a listener added
    // before loading still receives it.
    static void CastReconnectTurn() {
        OnReconnectTurn.Raise();
    }
    static void CastOnAllCapsStopped() {
        OnAllCapsStopped.Raise();
    }
    // Two flags of one type: active comes first and itsMe second, and handlers must declare them
    // in that order.
    static void CastActiveSuperShoot(bool active, bool itsMe) {
        OnActiveSuperShoot.Raise(active, itsMe);
    }
    // The stats are passed as a pointer to const, so handlers can read but not alter them, and no
    // null check is made on the way.
    static void CastSelectCardGame(const GameInfoManager::CardStats* cardStat, bool selected) {
        OnSelectCardGame.Raise(cardStat, selected);
    }
    // Hands over a bare pointer without ownership. The raise runs its handlers before it returns,
    // so the caller keeps the spell alive at least until then; a handler that stores the pointer
    // needs its own assurance of the spell's lifetime.
    static void CastRemoveSpell(SpellBase* spell) {
        OnRemoveSpell.Raise(spell);
    }
    static void CastSummon(CapController* cap) {
        OnSummon.Raise(cap);
    }
    static void CastChangeCardPlayer(CardPlayer* cardPlayer) {
        OnChangeCardPlayer.Raise(cardPlayer);
    }
    static void CastGetNewcard() {
        OnGetNewCard.Raise();
    }
    // The stadium id goes first and the division id second, both as int32_t, so the compiler
    // cannot catch a swap.
    static void CastChangeStadium(int32_t idstadium, int32_t iddivision) {
        OnChangeStadium.Raise(idstadium, iddivision);
    }
    static void CastChangeCrest() {
        OnChangeCrest.Raise();
    }
    static void CastEndMatch() {
        OnEndMatch.Raise();
    }
    static void CastSelectCapGame() {
        OnSelectCapGame.Raise();
    }
    // Sends the card's id as a plain number, while OnSelectCardGame sends a pointer to stats; a
    // handler of both has to match them itself.
    static void CastUseCardInGame(int32_t idCard) {
        OnUseCardInGame.Raise(idCard);
    }
    static void CastFinishOpenChest() {
        OnFinishOpenChest.Raise();
    }
    static void CastFacebookConnected() {
        OnFacebookConnected.Raise();
    }
    static void CastChangeFriends() {
        OnChangeFriends.Raise();
    }
    // The friend pointer and the result flag are forwarded as given; a null pointer would reach
    // the handlers unchanged.
    static void CastGetFriend(const JSONClasses::FriendDataJSON* friendData, bool res) {
        OnGetFriend.Raise(friendData, res);
    }
    static void CastChangeImageFB() {
        OnChangeImageFB.Raise();
    }
    static void CastChangeFriendStatus(int32_t val, int32_t val2) {
        OnChangeFriendStatus.Raise(val, val2);
    }
    static void CastPurchaseConnected() {
        OnPurchaseConnected.Raise();
    }
    // Takes one flag but the event has three, and the last two are sent as false. A handler that
    // depends on either being true never gets that from this raiser.
    static void CastEndRescuePurchase(bool val) {
        OnEndRescuePurchase.Raise(val, false, false);
    }
    static void CastEndInitialize() {
        OnEndInitialize.Raise();
    }
    // Three strings of one type in a row: channel, player, message. The player id is text here,
    // but an int32_t in the role and donation events, so listeners comparing them must convert.
    static void CastMessageClub(const std::string& channel, const std::string& idplayer,
                                const std::string& msg, bool resetGrid) {
        OnMessageClub.Raise(channel, idplayer, msg, resetGrid);
    }
    static void CastSubscribeUserChannel(const std::string& channel, const std::string& user) {
        OnSubscribeUserChannel.Raise(channel, user);
    }
    // Carries the channel alone, so a listener that paired it with a user on subscribing must find
    // that user by channel.
    static void CastUnsubscribeUserChannel(const std::string& channel) {
        OnUnsubscribeUserChannel.Raise(channel);
    }
    static void CastChangePlayerRole(int32_t idplayer, Structs::ClubRoles role) {
        OnChangePlayerRole.Raise(idplayer, role);
    }
    // The list is lent by reference for the length of the raise; a handler that keeps the players
    // copies them. Callers need the full definition of PlayerBasicInfo to build the vector.
    static void CastRefreshPlayers(const std::vector<PlayerBasicInfo>& listPlayers) {
        OnRefreshPlayersClub.Raise(listPlayers);
    }
    static void CastCancelDonation(int32_t idplayer, int32_t rarity, bool sendDelete) {
        OnCancelDonation.Raise(idplayer, rarity, sendDelete);
    }
    // The chat id is 64 bits wide and comes first, ahead of the player id, whereas
    // OnCancelDonation starts with the player. Handlers must keep it as int64_t, since a value
    // such as 4294967297 does not fit in an int32_t.
    static void CastUpdateDonation(int64_t idChat, int32_t idPlayer, int32_t amount) {
        OnUpdateDonation.Raise(idChat, idPlayer, amount);
    }

    // True for the five events that ClearAllEvents keeps.
    static bool IsKeptEvent(std::string_view name);
    // Empties every event but OnUpdate, OnFixedUpdate, OnLateUpdate, OnChangeLeague and OnReconnectTurn.
    static void ClearAllEvents();
    // Empties every event, the kept ones included: the hub outlives engines, tests start each case clean.
    static void ResetAllEvents();
};
