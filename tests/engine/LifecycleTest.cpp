/*
 * Checks the order in which objects and components wake, start, tick, switch off and die. A
 * recording component appends its name and the callback to one shared list, and the tests compare
 * that list with the exact sequence expected. Waking happens inside the call that creates or
 * activates an object, while Start and the ticks wait for a frame, and destruction waits for the
 * end of one. The remaining tests cover templates, transforms and lookup by name or tag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "tests/support/EngineFixture.h"

namespace {

// Kept outside the components so that OnDisable and OnDestroy can still be read after they are
// gone.
std::vector<std::string> g_calls;

class Recorder : public engine::Component {
public:
    // The id tells several recorders apart in the shared list. Without EnableTicks neither Update
    // nor LateUpdate would be called.
    explicit Recorder(std::string id) : id_(std::move(id)) { EnableTicks(engine::kTickUpdate | engine::kTickLateUpdate); }
    void Awake() override { g_calls.push_back(id_ + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id_ + ".OnEnable"); }
    void Start() override { g_calls.push_back(id_ + ".Start"); }
    void Update() override { g_calls.push_back(id_ + ".Update"); }
    void LateUpdate() override { g_calls.push_back(id_ + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(id_ + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id_ + ".OnDestroy"); }

private:
    std::string id_;
};

using Calls = std::vector<std::string>;

class LifecycleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list outlives a test, so each one has to start by emptying it.
        g_calls.clear();
    }
};

TEST_F(LifecycleTest, CreationRunsAwakeEnableAtOnceAndStartBeforeTheFirstTick) {
    auto* go = engine::GameObject::Create("a");
    go->AddComponent<Recorder>("a");
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable"}));
    Frame();
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivationCascadesToChildrenAndReactivationDoesNotAwakeAgain) {
    auto* parent = engine::GameObject::Create("p");
    auto* child = engine::GameObject::Create("c", parent);
    parent->AddComponent<Recorder>("p");
    child->AddComponent<Recorder>("c");
    Frame();
    g_calls.clear();

    parent->SetActive(false);
    // The parent is told before its child.
    EXPECT_EQ(g_calls, (Calls{"p.OnDisable", "c.OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is untouched, which is why it comes back when the parent does.
    EXPECT_TRUE(child->activeSelf());
    g_calls.clear();
    Frame();
    EXPECT_TRUE(g_calls.empty()) << "inactive components must not tick";

    parent->SetActive(true);
    // Only OnEnable is repeated. Awake and Start belong to a component's first activation.
    EXPECT_EQ(g_calls, (Calls{"p.OnEnable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectWakesOnlyWhenActivated) {
    auto* go = engine::GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>("a");
    Frame();
    // Neither adding the component nor a whole frame wakes it while its object is inactive.
    EXPECT_TRUE(g_calls.empty());
    go->SetActive(true);
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndWeakReferencesReadNull) {
    auto* go = engine::GameObject::Create("a");
    auto* rec = go->AddComponent<Recorder>("a");
    engine::Ref<engine::GameObject> ref(go);
    engine::Ref<Recorder> compRef(rec);
    Frame();
    g_calls.clear();

    engine::GameObject::Destroy(go);
    EXPECT_TRUE(ref) << "still alive until the end of the frame";
    EXPECT_TRUE(g_calls.empty());
    Frame();
    ASSERT_GE(g_calls.size(), 2u);
    // Only the last two entries are compared, because the object is alive for most of this frame
    // and may still tick before it is destroyed.
    EXPECT_EQ((Calls(g_calls.end() - 2, g_calls.end())), (Calls{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(engine::GameObject::Find("a"), nullptr);
#ifndef NDEBUG
    // Reaching through a dead reference stops the program only in builds without NDEBUG, so the
    // check is left out of the others.
    EXPECT_DEATH((void)ref->name(), "destroyed object reached through a Ref");
#endif
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    auto* go = engine::GameObject::Create("a");
    auto* rec = go->AddComponent<Recorder>("a");
    Frame();
    engine::GameObject::Destroy(rec);
    // The component is hidden from lookups at once, although it is removed from the object only
    // when the frame ends.
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr) << "a component pending destruction is not found";
    Frame();
    EXPECT_EQ(go->components().size(), 0u);
    EXPECT_NE(engine::GameObject::Find("a"), nullptr);
}

// Made in LateUpdate, after the frame's last Start pass, and destroyed at the end of the same frame.
class ShortLivedSpawner : public engine::Component {
public:
    ShortLivedSpawner() { EnableTicks(engine::kTickLateUpdate); }
    void LateUpdate() override {
        // Spawns once. A second object in the next frame would add its own entries to the list.
        if (spawned) return;
        spawned = true;
        auto* go = engine::GameObject::Create("short");
        go->AddComponent<Recorder>("short");
        engine::GameObject::Destroy(go);
    }
    bool spawned = false;
};

TEST_F(LifecycleTest, ObjectMadeInLateUpdateTicksOnlyAfterStartAndDestroyedFirstNeverStarts) {
    engine::GameObject::Create("spawner")->AddComponent<ShortLivedSpawner>();
    Frame();
    Frame();  // the destroyed component must not be looked at for its Start
    // Start, Update and LateUpdate are all missing: the object woke after the Start pass and died
    // before the next one.
    EXPECT_EQ(g_calls, (Calls{"short.Awake", "short.OnEnable", "short.OnDisable", "short.OnDestroy"}));
}

TEST_F(LifecycleTest, TemplatesWakeWholeHierarchyAfterBuildingAndUnknownPathIsAnError) {
    engine::Resources::RegisterTemplate("UI/PanelTest", [](engine::GameObject& root) {
        root.AddComponent<Recorder>("root");
        auto* child = engine::GameObject::Create("Child", &root);
        child->AddComponent<Recorder>("child");
        // Runs inside the builder, after both recorders were added, so it would catch a component
        // that woke too early.
        EXPECT_TRUE(g_calls.empty()) << "nothing wakes while the copy is built";
    });
    auto* parent = engine::GameObject::Create("Parent");
    auto* panel = engine::Resources::Instantiate("UI/PanelTest", parent);
    ASSERT_NE(panel, nullptr);
    // The copy is named after the last part of the template path.
    EXPECT_EQ(panel->name(), "PanelTest");
    EXPECT_EQ(panel->parent(), parent);
    // Each object finishes Awake and OnEnable before its child begins.
    EXPECT_EQ(g_calls, (Calls{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));

    engine::LogCapture log;
    EXPECT_EQ(engine::Resources::Instantiate("UI/NoSuchPanel"), nullptr);
    EXPECT_TRUE(log.ContainsError("UI/NoSuchPanel"));
}

TEST_F(LifecycleTest, TransformsComposeThroughParents) {
    auto* parent = engine::GameObject::Create("p");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(90);
    parent->SetLocalScale({2, 2, 1});
    auto* child = engine::GameObject::Create("c", parent);
    child->SetLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then position: (1, 0) becomes (2, 0), turned by 90 degrees
    // (0, 2), and moved by 10 it ends at (10, 2).
    engine::Vector3 world = child->position();
    EXPECT_NEAR(world.x, 10.0f, 1e-5f);
    EXPECT_NEAR(world.y, 2.0f, 1e-5f);

    // Re-parenting keeps the world position by default.
    child->SetParent(nullptr);
    EXPECT_NEAR(child->position().x, 10.0f, 1e-5f);
    EXPECT_NEAR(child->position().y, 2.0f, 1e-5f);
    EXPECT_EQ(parent->childCount(), 0);
}

TEST_F(LifecycleTest, FindByNameAndTagSkipsInactiveObjects) {
    auto* a = engine::GameObject::Create("Ball");
    a->SetTag("Ball");
    auto* b = engine::GameObject::Create("Cap");
    b->SetTag("Player");
    auto* c = engine::GameObject::Create("Cap2");
    c->SetTag("Player");
    // Cap2 shares its tag with Cap, so the tag search must find one object, not two.
    c->SetActive(false);
    EXPECT_EQ(engine::GameObject::Find("Ball"), a);
    EXPECT_EQ(engine::GameObject::FindWithTag("Player"), b);
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Player").size(), 1u);
    EXPECT_EQ(engine::GameObject::Find("Cap2"), nullptr);
}

}  // namespace
