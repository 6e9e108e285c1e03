// One Box2D world: gravity zero, 8 velocity and 3 position iterations. The default world is stepped
// by the frame loop (or by hand in script mode); further worlds, such as the bot's hidden pitch, are
// stepped only by hand with Simulate. A step syncs moved transforms into the bodies, steps, writes
// the bodies' poses back and then delivers the contacts and triggers collected during the step.
//
// Threads: different worlds may be simulated on different threads at the same time, as long as no
// other thread touches the objects of a world while it runs (the Box2D contact tables are filled on
// the main thread when the first world is created).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/physics/PhysicsTypes.h"

class b2Body;
class b2Contact;
class b2Fixture;
class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;

// Which of the 32 layers collide with which: bit b of masks[a] set means layers a and b collide.
struct CollisionMatrix2D {
    uint32_t masks[32];
    CollisionMatrix2D() {
        for (uint32_t& m : masks) m = kAllLayers;
    }
    [[nodiscard]] bool Collide(int a, int b) const { return (masks[a] >> b) & 1u; }
};

class PhysicsScene2D {
  public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    // matrix may be null (every layer collides with every layer); it must outlive the world.
    explicit PhysicsScene2D(std::string name, const CollisionMatrix2D* matrix = nullptr);
    ~PhysicsScene2D();
    PhysicsScene2D(const PhysicsScene2D&) = delete;
    PhysicsScene2D& operator=(const PhysicsScene2D&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }

    // One step of dt seconds, then the callbacks. False (and no step) for a dt that is not positive.
    bool Simulate(float dt);
    // Starts the world over: a fresh Box2D world with every body and collider recreated in creation
    // order from their current settings, poses and velocities. Contacts start from nothing (no exit
    // is reported for the old ones), so a simulation run after it does not depend on earlier runs.
    void Rebuild();
    // The same for a world in play: the pairs touching now go on touching, so when their contacts begin
    // anew on the next step nothing is reported for them (no exit, no second enter); a pair that does
    // not touch again on that step ends then. The forces added since the last step are kept.
    void RebuildInPlay();
    [[nodiscard]] int64_t stepCount() const { return stepCount_; }

    // Queries against the shapes as they are now (moved transforms are synced first). Results are
    // in collider creation order. Triggers are hit while queriesHitTriggers is set.
    [[nodiscard]] Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = kAllLayers);
    [[nodiscard]] std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = kAllLayers);
    [[nodiscard]] Collider2D* OverlapCircle(Vector2 center, float radius, uint32_t layerMask = kAllLayers);
    [[nodiscard]] std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                            uint32_t layerMask = kAllLayers);
    [[nodiscard]] Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle,
                                         uint32_t layerMask = kAllLayers);
    [[nodiscard]] std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                         uint32_t layerMask = kAllLayers);
    // First hit along direction within distance. A ray starting inside a shape does not hit it.
    [[nodiscard]] RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = 1e5f,
                                       uint32_t layerMask = kAllLayers);
    // First hit of a disc swept along direction. A disc overlapping a shape at the start hits it at
    // distance 0, with the point at the origin and the normal against the direction; with
    // queriesStartInColliders off such shapes are passed over.
    [[nodiscard]] RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction,
                                          float distance = 1e5f, uint32_t layerMask = kAllLayers);
    bool queriesHitTriggers = true;
    // Casts hit shapes they start inside (at distance 0) while this is set.
    bool queriesStartInColliders = true;

    // Refilters the fixtures of layer a or b after the collision matrix changed.
    void RefilterLayers(int a, int b);
    // Makes the next step look for new pairs (after a filter change).
    void FindNewPairsNextStep();
    [[nodiscard]] b2World* world() const { return world_.get(); }
    [[nodiscard]] const std::vector<Rigidbody2D*>& bodies() const { return bodies_; }

  private:
    friend class Rigidbody2D;
    friend class Collider2D;
    class ContactListener;
    class ContactFilter;

    enum class EventKind { Enter, Stay, Exit };
    struct ContactEvent {
        EventKind kind;
        bool trigger;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        Vector2 normal;            // from a toward b
        Vector2 relativeVelocity;  // b's velocity minus a's at the first point
        std::vector<Vector2> points;
        std::vector<float> separations;
    };
    struct PairState {
        int fixtures = 0;  // touching fixture pairs of the two colliders
        int64_t enteredStep = -1;
        int64_t stayStep = -1;
        // Carried over a rebuild in play, not yet touching again in the new world.
        bool carried = false;
    };
    using PairKey = std::pair<const Collider2D*, const Collider2D*>;
    using PairMap = std::map<PairKey, PairState>;

    void CreateWorld();
    void RebuildWorld();
    // The carried pairs that did not touch again on the first step after a rebuild in play end.
    void EndCarriedPairs();
    // Reports the end of a carried pair and forgets it.
    PairMap::iterator EndCarried(PairMap::iterator it);
    void AddBody(Rigidbody2D* body);
    void RemoveBody(Rigidbody2D* body);
    void AddCollider(Collider2D* collider);
    void RemoveCollider(Collider2D* collider);
    b2Body* ground() const { return ground_; }
    void SyncTransforms();
    void CollectStays();
    void Deliver();
    void OnBegin(b2Fixture* fa, b2Fixture* fb, b2Contact* contact);
    void OnEnd(b2Fixture* fa, b2Fixture* fb);
    ContactEvent MakeEvent(EventKind kind, Collider2D* a, Collider2D* b, bool trigger,
                           b2Contact* contact) const;
    bool Accept(const Collider2D* c, uint32_t mask) const;
    static int LayerOf(const Collider2D* c);
    static PairKey Key(const Collider2D* a, const Collider2D* b);
    static void SortBySerial(std::vector<Collider2D*>& list);

    std::string name_;
    const CollisionMatrix2D* matrix_;
    std::unique_ptr<ContactListener> listener_;
    std::unique_ptr<ContactFilter> filter_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    PairMap pairs_;
    bool carriedPairs_ = false;
    std::vector<ContactEvent> events_;
    int64_t stepCount_ = 0;
    uint64_t nextSerial_ = 1;
    bool stepping_ = false;
};

}  // namespace engine
