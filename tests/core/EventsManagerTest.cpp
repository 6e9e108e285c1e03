/*
 * Tests the game's shared event hub, the component that feeds it the frame ticks, and the wait for
 * a number of frames. Handlers are registered on static events under an owner plus a method or a
 * text tag, and the Cast functions call them directly, in the order they were added. A raise works
 * on the handlers present when it began, and an exception from one of them ends it. The events
 * outlive a single object, so owners have to be removed or the hub cleared.
 */
#include "core/EventsManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/PlayerBasicInfo.h"
#include "core/UpdateManager.h"
#include "core/WaitForFrames.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "tests/support/GameCoreFixture.h"

namespace {

// Writes its name into a list shared by several listeners, so one vector shows both who was called
// and in which order.
struct Listener {
    std::vector<std::string>* calls = nullptr;
    std::string name;
    void OnTurn() { calls->push_back(name); }
};

class EventsManagerTest : public GameCoreTest {};

}  // namespace

TEST_F(EventsManagerTest, HandlerAddedTwiceIsCalledTwiceAndOneRemoveTakesOutOne) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"};
    EventsManager::CastEndTurn();  // no listeners: nothing happens
    EventsManager::OnEndTurn.Add(&a, &Listener::OnTurn);
    EventsManager::OnEndTurn.Add(&a, &Listener::OnTurn);
    EventsManager::CastEndTurn();
    EXPECT_EQ(calls.size(), 2u);
    // One of the two equal entries stays, so the next raise adds one call: 2 + 1 = 3.
    EventsManager::OnEndTurn.Remove(&a, &Listener::OnTurn);
    EventsManager::CastEndTurn();
    EXPECT_EQ(calls.size(), 3u);
    EventsManager::OnEndTurn.Remove(&a, &Listener::OnTurn);
    EventsManager::OnEndTurn.Remove(&a, &Listener::OnTurn);  // not there any more: no change
    EventsManager::CastEndTurn();
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(EventsManagerTest, ChangesMadeDuringARaiseTakeEffectFromTheNextRaise) {
    std::vector<std::string> calls;
    Listener late{&calls, "late"};
    Listener other{&calls, "other"};
    // While it is being called, it removes itself and a handler whose turn has not come yet, and
    // adds a new one.
    struct SelfRemover {
        std::vector<std::string>* calls;
        Listener* other;
        Listener* late;
        void OnTurn() {
            calls->push_back("self");
            EventsManager::OnBeginTurn.Remove(this, &SelfRemover::OnTurn);
            EventsManager::OnBeginTurn.Remove(other, &Listener::OnTurn);
            EventsManager::OnBeginTurn.Add(late, &Listener::OnTurn);
        }
    } self{&calls, &other, &late};
    // It must be added before the other listener; otherwise that one would already have been
    // called when it is removed.
    EventsManager::OnBeginTurn.Add(&self, &SelfRemover::OnTurn);
    EventsManager::OnBeginTurn.Add(&other, &Listener::OnTurn);

    EventsManager::CastBeginTurn();
    // The removed listener is still called in this raise and the added one is not. The second
    // raise shows the opposite.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "other"}));
    calls.clear();
    EventsManager::CastBeginTurn();
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST_F(EventsManagerTest, AFailingHandlerStopsTheRaiseAndReachesTheRaiser) {
    std::vector<std::string> calls;
    Listener after{&calls, "after"};
    // A handler without an owner object is told apart by its tag alone.
    EventsManager::OnEndMatch.Add(nullptr, "thrower", [] { throw std::runtime_error("boom"); });
    EventsManager::OnEndMatch.Add(&after, &Listener::OnTurn);
    EXPECT_THROW(EventsManager::CastEndMatch(), std::runtime_error);
    // The listener added after the throwing one is never reached.
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventsManagerTest, RaisersPassTheirArgumentsToTheRightEvent) {
    std::vector<std::string> got;
    // The address serves only as the owner's identity; the lambda writes through its own capture.
    EventsManager::OnEndRescuePurchase.Add(&got, "t", [&](bool a, bool b, bool c) {
        got.push_back(std::to_string(a) + std::to_string(b) + std::to_string(c));
    });
    EventsManager::OnChangePlayerCurrencies.Add(&got, "t", [&] { got.push_back("currencies"); });
    EventsManager::OnRefreshPlayersClub.Add(&got, "t", [&](const std::vector<PlayerBasicInfo>& l) {
        got.push_back("players" + std::to_string(l.size()));
    });
    EventsManager::OnUpdateDonation.Add(&got, "t", [&](int64_t chat, int32_t player, int32_t amount) {
        got.push_back(std::to_string(chat) + "/" + std::to_string(player) + "/" + std::to_string(amount));
    });
    EventsManager::OnChangePlayerRole.Add(&got, "t", [&](int32_t id, Structs::ClubRoles role) {
        got.push_back(std::to_string(id) + ":" + std::to_string(static_cast<int>(role)));
    });

    // The two flags left out default to false, which gives "100".
    EventsManager::CastEndRescuePurchase(true);
    // This function raises the currencies event, despite its name.
    EventsManager::CastChangePlayerStats();
    EventsManager::CastRefreshPlayers({});
    // 2 to the power of 40 does not fit into 32 bits, so the expected text shows that the chat id
    // keeps its full width on the way.
    EventsManager::CastUpdateDonation(int64_t{1} << 40, 7, 3);
    EventsManager::CastChangePlayerRole(12, Structs::ClubRoles::Vicepresident);
    EXPECT_EQ(got, (std::vector<std::string>{"100", "currencies", "players0", "1099511627776/7/3", "12:2"}));
}

TEST_F(EventsManagerTest, ClearAllEventsKeepsExactlyTheFiveKeptEvents) {
    int owner = 0;
// Expands once for each event in the hub's list. The handler takes any arguments, so one lambda
// fits every signature.
#define SUBSCRIBE_ONE(name, kind) EventsManager::name.Add(&owner, "t", [](auto&&...) {});
    KICKVALE_HUB_EVENTS(SUBSCRIBE_ONE)
#undef SUBSCRIBE_ONE

    std::vector<std::string> names;
    EventsManager::ForEachEvent([&](std::string_view name, int count, auto) {
        names.emplace_back(name);
        EXPECT_EQ(count, 1) << name;
    });
    // Comparing with the declared count and with names at fixed positions catches an event that
    // was added, dropped or moved.
    ASSERT_EQ(names.size(), static_cast<size_t>(EventsManager::kEventCount));
    EXPECT_EQ(names.front(), "OnUpdate");
    EXPECT_EQ(names[17], "OnChangeLeague");
    EXPECT_EQ(names[27], "OnReconnectTurn");
    EXPECT_EQ(names.back(), "OnUpdateDonation");

    EventsManager::ClearAllEvents();
    std::vector<std::string> kept;
    // Only events that still have a handler are collected, in the order of the hub's list.
    EventsManager::ForEachEvent([&](std::string_view name, int count, auto) {
        if (count > 0) kept.emplace_back(name);
    });
    EXPECT_EQ(kept, (std::vector<std::string>{"OnUpdate", "OnFixedUpdate", "OnLateUpdate", "OnChangeLeague",
                                              "OnReconnectTurn"}));
}

TEST_F(EventsManagerTest, UpdateManagerRelaysTheThreeTicksUnlessOnTheDirectorsObject) {
    int updates = 0, fixed = 0, late = 0;
    EventsManager::OnUpdate.Add(&updates, "t", [&] { ++updates; });
    EventsManager::OnFixedUpdate.Add(&fixed, "t", [&] { ++fixed; });
    EventsManager::OnLateUpdate.Add(&late, "t", [&] { ++late; });

    // This object and the next one differ only in their name, and that decides whether the ticks
    // are passed on.
    engine::GameObject::Create("Directors")->AddComponent<UpdateManager>();
    Frames(3, 0.02);
    EXPECT_EQ(updates + fixed + late, 0);

    engine::GameObject::Create("GameManager")->AddComponent<UpdateManager>();
    Frames(5, 0.02);
    // The first component is still in the scene; if it also relayed, the count would be 10.
    EXPECT_EQ(updates, 5);
    EXPECT_EQ(late, 5);
    // Fixed ticks follow the accumulated time and not the frames, so one may fall just inside or
    // outside the five frames.
    EXPECT_GE(fixed, 4);
    EXPECT_LE(fixed, 6);
}

namespace {

class FrameWaiter : public engine::Component {
  public:
    // -1 means that the routine has not got to this point.
    int64_t startedOn = -1;
    int64_t resumedOn = -1;
    void Start() override { StartRoutine(Wait()); }
    engine::Routine Wait() {
        startedOn = engine::Time::frameCount();
        co_await WaitForFrames(2);
        resumedOn = engine::Time::frameCount();
    }
};

}  // namespace

TEST_F(EventsManagerTest, WaitForFramesResumesTwoFramesLater) {
    // Lets some frames pass first, so the wait is measured from a later frame than the very first.
    Frames(4);
    auto* waiter = engine::GameObject::Create("Waiter")->AddComponent<FrameWaiter>();
    // Six frames leave room for the start and the two frames of waiting.
    Frames(6);
    ASSERT_GE(waiter->startedOn, 0);
    EXPECT_EQ(waiter->resumedOn, waiter->startedOn + 2);
}
