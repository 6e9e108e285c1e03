/*
 * Runs one gravity-free Box2D world for a set of bodies and colliders. A step takes in changed
 * transforms, advances the world, writes poses back and only then calls the game's listeners.
 * Box2D's begin and end callbacks merely count touching fixtures per collider pair and queue
 * events, since the world must not be changed while it is stepping. A rebuild replaces the whole
 * world, and the in-play kind carries touching pairs over, so an unbroken contact is not reported
 * as new. Queries take in transforms first and order colliders by serial, which keeps answers
 * independent of Box2D's tree.
 */
#include "engine/physics/PhysicsScene2D.h"

#include <box2d/b2_distance.h>
#include <box2d/b2_timer.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/Rigidbody2D.h"

// Box2D times every step, and every time-of-impact search, with gettimeofday for a profile that this
// game never reads: over a third of a step's time. The library calls its timer through its symbol table,
// so these definitions take the timer's place for every world of the program. They are here, in a file
// every program with physics links, so the linker always keeps them.
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const {
    return 0.0f;
}

namespace engine {
namespace {

// Valid because the fixtures of this world are made from a definition whose user data is the
// collider's own address.
Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

Vector2 V(b2Vec2 v) {
    return {v.x, v.y};
}
b2Vec2 B(Vector2 v) {
    return {v.x, v.y};
}

// Box2D fills its contact function table on the first contact it creates, without a lock: do that
// once on the creating (main) thread before any world can be stepped elsewhere.
void WarmUpContactTables() {
    static std::once_flag once;
    std::call_once(once, [] {
        b2World world(b2Vec2(0.0f, 0.0f));
        b2CircleShape circle;
        circle.m_radius = 1.0f;
        // Two discs of radius 1 placed 0.5 apart overlap, so the single step is sure to create a
        // contact.
        for (float x : {0.0f, 0.5f}) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(x, 0.0f);
            world.CreateBody(&def)->CreateFixture(&circle, 1.0f);
        }
        world.Step(0.02f, 8, 3);
    });
}

// Whether a component still takes callbacks: enabled, active, and neither it nor an ancestor of its
// object is being destroyed.
bool Listening(Component* c) {
    if (!c || c->IsDestroyed() || !c->isActiveAndEnabled()) return false;
    for (const GameObject* g = c->gameObject(); g; g = g->parent()) {
        if (g->IsDestroyed()) return false;
    }
    return true;
}

// The object's listeners, made again only when its components changed since the list was made.
std::shared_ptr<const std::vector<ListenerList::Entry>> ListenersOf(GameObject* target, ListenerList& list) {
    // The object is compared as well as the version, because a list's target changes when its
    // collider moves to another body, whose version number could happen to match.
    if (list.object != target || list.version != target->componentsVersion() || !list.entries) {
        auto entries = std::make_shared<std::vector<ListenerList::Entry>>();
        for (const auto& c : target->components()) {
            // The listener is a base class beside Component, so it takes a dynamic_cast to find.
            // The component pointer is kept with it for the check made before each call.
            if (auto* l = dynamic_cast<CollisionListener*>(c.get())) entries->push_back({l, c.get()});
        }
        list.object = target;
        list.version = target->componentsVersion();
        list.entries = std::move(entries);
    }
    return list.entries;
}

}  // namespace

// Passes Box2D's callbacks on to the scene. They come during a step, and also outside one when a
// touching fixture is destroyed.
class PhysicsScene2D::ContactListener : public b2ContactListener {
  public:
    explicit ContactListener(PhysicsScene2D& scene) : scene_(scene) {}
    void BeginContact(b2Contact* contact) override {
        scene_.OnBegin(contact->GetFixtureA(), contact->GetFixtureB(), contact);
    }
    void EndContact(b2Contact* contact) override {
        scene_.OnEnd(contact->GetFixtureA(), contact->GetFixtureB());
    }

  private:
    PhysicsScene2D& scene_;
};

// Decides by the layer matrix alone, in place of Box2D's category and mask bits. Without a matrix,
// every pair the filter is asked about may collide.
class PhysicsScene2D::ContactFilter : public b2ContactFilter {
  public:
    explicit ContactFilter(const CollisionMatrix2D* matrix) : matrix_(matrix) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (!matrix_) return true;
        return matrix_->Collide(LayerOf(ColliderOf(a)), LayerOf(ColliderOf(b)));
    }

  private:
    const CollisionMatrix2D* matrix_;
};

PhysicsScene2D::PhysicsScene2D(std::string name, const CollisionMatrix2D* matrix)
    : name_(std::move(name)),
      matrix_(matrix),
      listener_(std::make_unique<ContactListener>(*this)),
      filter_(std::make_unique<ContactFilter>(matrix)) {
    WarmUpContactTables();
    // Needs listener_ and filter_ to exist already, as the new world is given plain pointers to
    // both.
    CreateWorld();
}

PhysicsScene2D::~PhysicsScene2D() {
    // Components outliving the world lose their Box2D handles.
    for (Collider2D* c : colliders_) {
        // Only forgotten, not destroyed: the world owns its fixtures and frees them itself.
        c->fixtures_.clear();
        c->scene_ = nullptr;
        c->attached_ = nullptr;
    }
    for (Rigidbody2D* b : bodies_) {
        b->body_ = nullptr;
        b->scene_ = nullptr;
    }
    world_->SetContactListener(nullptr);
}

void PhysicsScene2D::CreateWorld() {
    world_ = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
    world_->SetAllowSleeping(true);
    world_->SetContactListener(listener_.get());
    world_->SetContactFilter(filter_.get());
    b2BodyDef def;
    // A default definition is a static body at the origin with no rotation, so its body space
    // equals world space. Colliders without a rigidbody rely on that for their shape numbers.
    ground_ = world_->CreateBody(&def);
}

bool PhysicsScene2D::Simulate(float dt) {
    // Refuses zero, negative and NaN times, and a nested call made while the world is stepping.
    if (!(dt > 0.0f) || stepping_) return false;
    // Has to come before the step: Box2D is locked during it and fixtures could not be rebuilt
    // then.
    SyncTransforms();
    stepping_ = true;
    // Counted up before stepping, so pairs that begin in this step carry the same number
    // CollectStays compares with.
    ++stepCount_;
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    stepping_ = false;
    for (Rigidbody2D* b : bodies_) {
        b->WriteToTransform();
        // The step has used up the force. The copy exists so that a rebuild between two steps can
        // apply it again.
        b->pendingForce_ = Vector2();
    }
    // Only now is it known which carried pairs still touch: the step's begin callbacks cleared the
    // mark on those, and the rest have parted.
    EndCarriedPairs();
    CollectStays();
    // Last, so listeners find the new poses in the transforms and stepping_ already false.
    Deliver();
    return true;
}

void PhysicsScene2D::Rebuild() {
    if (stepping_) return;
    // With the pairs forgotten, colliders that still touch report Enter again in the next step.
    pairs_.clear();
    carriedPairs_ = false;
    // A world started over runs from rest and poses alone: forces not yet applied are dropped.
    for (Rigidbody2D* b : bodies_) b->pendingForce_ = Vector2();
    RebuildWorld();
}

void PhysicsScene2D::RebuildInPlay() {
    if (stepping_) return;
    for (auto& [key, state] : pairs_) {
        // The old contacts vanish with the old world, so counting starts again at 0. The mark
        // tells OnBegin that the pair was already touching.
        state.fixtures = 0;
        state.carried = true;
    }
    carriedPairs_ = !pairs_.empty();
    RebuildWorld();
}

void PhysicsScene2D::EndCarriedPairs() {
    if (!carriedPairs_) return;
    carriedPairs_ = false;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (!it->second.carried) {
            ++it;
            continue;
        }
        it = EndCarried(it);
    }
}

// Queues an Exit for a pair that has no Box2D contact to end it, and returns the next iterator so
// that both callers can erase while looping.
PhysicsScene2D::PairMap::iterator PhysicsScene2D::EndCarried(PairMap::iterator it) {
    Collider2D* a = const_cast<Collider2D*>(it->first.first);
    Collider2D* b = const_cast<Collider2D*>(it->first.second);
    // The trigger flag comes from the colliders themselves, since there are no contact fixtures to
    // ask.
    events_.push_back(MakeEvent(EventKind::Exit, a, b, a->isTrigger_ || b->isTrigger_, nullptr));
    return pairs_.erase(it);
}

void PhysicsScene2D::RebuildWorld() {
    SyncTransforms();
    struct Motion {
        b2Vec2 v;
        float w;
    };
    std::vector<Motion> motion;
    motion.reserve(bodies_.size());
    for (Rigidbody2D* b : bodies_)
        motion.push_back({b->body_->GetLinearVelocity(), b->body_->GetAngularVelocity()});
    for (Collider2D* c : colliders_) c->fixtures_.clear();
    for (Rigidbody2D* b : bodies_) b->body_ = nullptr;
    // Destroying the old world reports nothing: the pairs are simply forgotten.
    world_->SetContactListener(nullptr);
    world_.reset();
    // Drops what was queued but not yet delivered, including exits raised by the sync above.
    events_.clear();
    CreateWorld();
    // The transforms were just synced, so every collider's body and shape numbers stand: the fixtures
    // are made again from them, in the order a fresh world makes them, without working them out anew.
    auto remake = [](Collider2D* c, b2Body* body) {
        PhysicsMaterial2D defaults;
        const PhysicsMaterial2D& m = c->material_ ? *c->material_ : defaults;
        b2FixtureDef def;
        def.friction = m.friction;
        def.restitution = m.bounciness;
        def.density = 0.0f;
        def.isSensor = c->isTrigger_;
        def.userData.pointer = reinterpret_cast<uintptr_t>(c);
        c->CreateShapes(c->geometry_, body, def);
    };
    // Ground shapes come first, then each body with its own shapes. Box2D's results depend on
    // creation order, so keep this order fixed.
    for (Collider2D* c : colliders_) {
        if (!c->attached_) remake(c, ground_);
    }
    // Runs by index because AddBody appends to bodies_, which may move its storage; the pop
    // afterwards restores the length.
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody2D* b = bodies_[i];
        b->pendingVelocity_ = V(motion[i].v);
        b->pendingAngularVelocity_ = motion[i].w * Mathf::Rad2Deg;
        AddBody(b);
        bodies_.pop_back();  // AddBody appended it again; keep the original order
        for (Collider2D* c : colliders_) {
            if (c->attached_ == b) remake(c, b->body_);
        }
        // After the shapes are on, as in Build: they have zero density and give the body no mass
        // themselves.
        b->ApplyMass();
        // Set again from the saved values, because the spin handed to AddBody went through degrees
        // and back and may have been rounded.
        b->body_->SetLinearVelocity(motion[i].v);
        b->body_->SetAngularVelocity(motion[i].w);
        // A new Box2D body starts without forces, so those added since the last step are applied
        // again. After Rebuild they are zero and this is skipped.
        if (b->pendingForce_ != Vector2() && b->bodyType_ == RigidbodyType2D::Dynamic)
            b->body_->ApplyForceToCenter(B(b->pendingForce_), true);
    }
}

// Creates the Box2D body from the object's world pose and the rigidbody's settings. The pending
// velocities supply its starting motion, in degrees per second for the spin.
void PhysicsScene2D::AddBody(Rigidbody2D* rb) {
    GameObject* go = rb->gameObject();
    Vector3 p = go->position();
    float degrees = go->rotation();
    b2BodyDef def;
    def.type = rb->bodyType_ == RigidbodyType2D::Dynamic     ? b2_dynamicBody
               : rb->bodyType_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                             : b2_staticBody;
    def.position.Set(p.x, p.y);
    def.angle = degrees * Mathf::Deg2Rad;
    def.linearDamping = rb->drag_;
    def.angularDamping = rb->angularDrag_;
    // A bullet is also swept against other moving bodies, so that fast ones do not pass through
    // each other between steps.
    def.bullet = rb->detection_ == CollisionDetectionMode2D::Continuous;
    def.enabled = rb->simulated_;
    def.linearVelocity = B(rb->pendingVelocity_);
    def.angularVelocity = rb->pendingAngularVelocity_ * Mathf::Deg2Rad;
    rb->body_ = world_->CreateBody(&def);
    rb->scene_ = this;
    rb->syncedVersion_ = go->transformVersion();
    rb->syncedPosition_ = {p.x, p.y};
    rb->syncedDegrees_ = degrees;
    rb->syncedAngle_ = def.angle;
    rb->bodyPosition_ = {p.x, p.y};
    bodies_.push_back(rb);
}

void PhysicsScene2D::RemoveBody(Rigidbody2D* rb) {
    if (rb->body_) {
        // Saved before the body is destroyed, so adding the rigidbody again resumes the same
        // motion.
        rb->pendingVelocity_ = V(rb->body_->GetLinearVelocity());
        rb->pendingAngularVelocity_ = rb->body_->GetAngularVelocity() * Mathf::Rad2Deg;
        world_->DestroyBody(rb->body_);
    }
    rb->body_ = nullptr;
    rb->scene_ = nullptr;
    std::erase(bodies_, rb);
}

void PhysicsScene2D::AddCollider(Collider2D* c) {
    // Set before Build, which uses it to match bodies of this scene and to reach the ground body.
    c->scene_ = this;
    // Serials only grow and are given on each adding, so a collider switched off and on again
    // moves behind the others in query order.
    c->serial_ = nextSerial_++;
    colliders_.push_back(c);
    c->Build();
}

void PhysicsScene2D::RemoveCollider(Collider2D* c) {
    // A carried pair has no contact whose end would report it: it ends here, as a touching one would.
    for (auto it = pairs_.begin(); carriedPairs_ && it != pairs_.end();) {
        if (!it->second.carried || (it->first.first != c && it->first.second != c)) {
            ++it;
            continue;
        }
        it = EndCarried(it);
    }
    // Follows the loop above, whose events still read velocities through the fixtures, and
    // precedes clearing attached_, which DestroyFixtures needs to apply the mass again.
    c->DestroyFixtures();
    c->scene_ = nullptr;
    c->attached_ = nullptr;
    std::erase(colliders_, c);
}

void PhysicsScene2D::SyncTransforms() {
    for (Rigidbody2D* b : bodies_) b->SyncFromTransform();
    // Costs little when nothing changed: a collider returns after comparing its layer and
    // transform version.
    for (Collider2D* c : colliders_) c->Sync();
}

int PhysicsScene2D::LayerOf(const Collider2D* c) {
    // The layer as of the last Build or Sync, so a change on the object counts from the next sync
    // on.
    return c->layer_;
}

PhysicsScene2D::PairKey PhysicsScene2D::Key(const Collider2D* a, const Collider2D* b) {
    // The lower serial goes first, so both orders give one key: serials 7 and 3 make (3, 7) either
    // way. Box2D may report the same two fixtures in either order.
    return a->serial() < b->serial() ? PairKey(a, b) : PairKey(b, a);
}

// Takes a snapshot of the contact, because by the time it is delivered the contact may be gone and
// the velocities changed.
PhysicsScene2D::ContactEvent PhysicsScene2D::MakeEvent(EventKind kind, Collider2D* a, Collider2D* b,
                                                       bool trigger, b2Contact* contact) const {
    ContactEvent e{kind, trigger, Ref<Collider2D>(a), Ref<Collider2D>(b), {}, {}, {}, {}};
    // A collider whose fixtures are just being destroyed has an empty list here, and its velocity
    // then counts as zero.
    b2Body* ba = a->fixtures_.empty() ? nullptr : a->fixtures_.front()->GetBody();
    b2Body* bb = b->fixtures_.empty() ? nullptr : b->fixtures_.front()->GetBody();
    if (contact && !trigger) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        int n = contact->GetManifold()->pointCount;
        e.normal = V(wm.normal);
        for (int i = 0; i < n; ++i) {
            e.points.push_back(V(wm.points[i]));
            e.separations.push_back(wm.separations[i]);
        }
        // Velocities are taken at the first contact point, so a spinning body's surface speed is
        // included.
        b2Vec2 at = n > 0 ? wm.points[0] : (ba ? ba->GetWorldCenter() : b2Vec2_zero);
        b2Vec2 va = ba ? ba->GetLinearVelocityFromWorldPoint(at) : b2Vec2_zero;
        b2Vec2 vb = bb ? bb->GetLinearVelocityFromWorldPoint(at) : b2Vec2_zero;
        // Second minus first: a moving at (3, 0) and b at (-1, 0) give (-4, 0).
        e.relativeVelocity = V(vb - va);
    } else {
        // Triggers and exits have no contact points, so the velocities of the centres of mass are
        // used.
        b2Vec2 va = ba ? ba->GetLinearVelocity() : b2Vec2_zero;
        b2Vec2 vb = bb ? bb->GetLinearVelocity() : b2Vec2_zero;
        e.relativeVelocity = V(vb - va);
    }
    return e;
}

void PhysicsScene2D::OnBegin(b2Fixture* fa, b2Fixture* fb, b2Contact* contact) {
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    PairState& s = pairs_[Key(a, b)];
    // Counts fixtures, not colliders: a disc reaching a second segment of the same wall goes from
    // 1 to 2 and raises no second Enter.
    if (s.fixtures++ > 0) return;
    if (s.carried) {
        // Touching before the rebuild: it goes on.
        s.carried = false;
        // enteredStep keeps its older value, so CollectStays reports a Stay for the pair in this
        // same step.
        return;
    }
    s.enteredStep = stepCount_;
    events_.push_back(MakeEvent(EventKind::Enter, a, b, fa->IsSensor() || fb->IsSensor(), contact));
}

void PhysicsScene2D::OnEnd(b2Fixture* fa, b2Fixture* fb) {
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    auto it = pairs_.find(Key(a, b));
    // Happens when the pair was already forgotten, as when Rebuild clears the pairs and its sync
    // then destroys a touching fixture.
    if (it == pairs_.end()) return;
    // With two segments touched, leaving one goes from 2 to 1 and stays silent; leaving the other
    // reaches 0 and raises the Exit.
    if (--it->second.fixtures > 0) return;
    pairs_.erase(it);
    events_.push_back(MakeEvent(EventKind::Exit, a, b, fa->IsSensor() || fb->IsSensor(), nullptr));
}

void PhysicsScene2D::CollectStays() {
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        // The list also holds contacts whose bounding boxes merely overlap.
        if (!c->IsTouching()) continue;
        Collider2D* a = ColliderOf(c->GetFixtureA());
        Collider2D* b = ColliderOf(c->GetFixtureB());
        auto it = pairs_.find(Key(a, b));
        if (it == pairs_.end()) continue;
        PairState& s = it->second;
        // A pair that began in this step gets its Enter only, and a pair touching with several
        // fixtures gets a single Stay per step.
        if (s.enteredStep == stepCount_ || s.stayStep == stepCount_) continue;
        s.stayStep = stepCount_;
        bool trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
        events_.push_back(MakeEvent(EventKind::Stay, a, b, trigger, c));
    }
}

void PhysicsScene2D::Deliver() {
    if (events_.empty()) return;
    std::vector<ContactEvent> events;
    // Events raised by the callbacks, such as the Exit when one switches a collider off, go into
    // the emptied queue and wait for the next delivery, leaving this loop's list alone.
    events.swap(events_);
    for (const ContactEvent& e : events) {
        // Each event is told twice, once from each collider's point of view.
        for (int side = 0; side < 2; ++side) {
            Collider2D* self = side == 0 ? e.a.get() : e.b.get();
            Collider2D* other = side == 0 ? e.b.get() : e.a.get();
            // A collider that no longer exists has nobody to tell, and is nothing to report.
            if (!self || !other || !self->gameObject() || !other->gameObject()) continue;
            Collision2D collision;
            if (!e.trigger) {
                // Box2D's normal runs from a to b. With a on the left it is (1, 0), so a is given
                // (-1, 0) and b gets (1, 0).
                float sign = side == 0 ? -1.0f : 1.0f;  // normals point from the other side to this one
                collision.collider = other;
                collision.otherCollider = self;
                collision.rigidbody = other->attachedRigidbody();
                collision.otherRigidbody = self->attachedRigidbody();
                collision.gameObject = other->gameObject();
                // For both sides this comes out as the other's velocity minus their own.
                collision.relativeVelocity = e.relativeVelocity * (side == 0 ? 1.0f : -1.0f);
                for (size_t i = 0; i < e.points.size(); ++i) {
                    collision.contacts.push_back({e.points[i], e.normal * sign, collision.relativeVelocity,
                                                  e.separations[i], other, self});
                }
            }
            GameObject* targets[2] = {self->gameObject(), nullptr};
            // The body's object is added only when it differs from the collider's, or its
            // listeners would hear the event twice.
            if (Rigidbody2D* rb = self->attachedRigidbody(); rb && rb->gameObject() != targets[0]) {
                targets[1] = rb->gameObject();
            }
            for (int t = 0; t < 2; ++t) {
                GameObject* target = targets[t];
                if (!target) continue;
                // Held for the loop: a callback adding or removing components makes a new list.
                const auto entries = ListenersOf(target, self->listeners_[t]);
                for (const ListenerList::Entry& entry : *entries) {
                    CollisionListener* l = entry.listener;
                    // Checked before each call, because an earlier callback may have disabled or
                    // destroyed this component.
                    if (!Listening(entry.component)) continue;
                    if (e.trigger) {
                        if (e.kind == EventKind::Enter) l->OnTriggerEnter2D(other);
                        if (e.kind == EventKind::Stay) l->OnTriggerStay2D(other);
                        if (e.kind == EventKind::Exit) l->OnTriggerExit2D(other);
                    } else {
                        if (e.kind == EventKind::Enter) l->OnCollisionEnter2D(collision);
                        if (e.kind == EventKind::Stay) l->OnCollisionStay2D(collision);
                        if (e.kind == EventKind::Exit) l->OnCollisionExit2D(collision);
                    }
                    // The callback may have destroyed the other side: stop reporting it.
                    if (!e.a.get() || !e.b.get()) break;
                }
            }
        }
    }
}

void PhysicsScene2D::RefilterLayers(int a, int b) {
    for (Collider2D* c : colliders_) {
        if (c->layer_ != a && c->layer_ != b) continue;
        // Makes Box2D ask the filter again: contacts now forbidden end in the next step, and pairs
        // now allowed can be found.
        for (b2Fixture* f : c->fixtures_) f->Refilter();
    }
    FindNewPairsNextStep();
}

void PhysicsScene2D::FindNewPairsNextStep() {
    // Refilter only queues the proxies; Box2D pairs them at the start of a step only when told that
    // something moved. Setting the (fixed) ground body where it is says so without changing anything,
    // so a pair the matrix now allows touches in the very next step, not one later.
    ground_->SetTransform(ground_->GetPosition(), ground_->GetAngle());
}

// -------------------------------------------------------------------------------------------------------
// Queries

bool PhysicsScene2D::Accept(const Collider2D* c, uint32_t mask) const {
    // Layer 3 with mask 8 gives 8 >> 3 = 1 and passes. The layer must lie in 0 to 31, as a larger
    // shift is undefined.
    if (!c || !((mask >> c->layer_) & 1u)) return false;
    return queriesHitTriggers || !c->isTrigger();
}

void PhysicsScene2D::SortBySerial(std::vector<Collider2D*>& list) {
    std::sort(list.begin(), list.end(),
              [](Collider2D* x, Collider2D* y) { return x->serial() < y->serial(); });
    // A collider with several fixtures is found several times. unique removes only neighbours, so
    // it depends on the sort before it.
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

namespace {

// Fixtures whose bounding boxes overlap an area.
class AabbCollector : public b2QueryCallback {
  public:
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        // True asks Box2D to go on to the next fixture.
        return true;
    }
    std::vector<b2Fixture*> found;
};

// Only a coarse choice: Box2D compares slightly enlarged boxes, so callers must still test the
// exact shape.
std::vector<b2Fixture*> FixturesIn(b2World& world, b2AABB box) {
    AabbCollector collector;
    world.QueryAABB(&collector, box);
    return std::move(collector.found);
}

bool ShapeOverlaps(const b2Shape& shape, const b2Transform& xf, b2Fixture* f) {
    for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        // Only child 0 of the query shape is tested, which covers the single circles and boxes
        // passed in here.
        if (b2TestOverlap(&shape, 0, f->GetShape(), child, xf, f->GetBody()->GetTransform())) return true;
    }
    return false;
}

}  // namespace

std::vector<Collider2D*> PhysicsScene2D::OverlapPointAll(Vector2 point, uint32_t mask) {
    SyncTransforms();
    b2AABB box;
    box.lowerBound = B(point);
    box.upperBound = B(point);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : FixturesIn(*world_, box)) {
        Collider2D* c = ColliderOf(f);
        // Box2D's edge shapes contain no points, so an edge collider is not found by a point
        // query.
        if (Accept(c, mask) && f->TestPoint(B(point))) out.push_back(c);
    }
    SortBySerial(out);
    return out;
}

Collider2D* PhysicsScene2D::OverlapPoint(Vector2 point, uint32_t mask) {
    auto all = OverlapPointAll(point, mask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsScene2D::OverlapCircleAll(Vector2 center, float radius, uint32_t mask) {
    SyncTransforms();
    b2CircleShape circle;
    // A negative radius is treated as zero, which leaves a point-sized disc.
    circle.m_radius = std::max(radius, 0.0f);
    b2Transform xf(B(center), b2Rot(0.0f));
    b2AABB box;
    circle.ComputeAABB(&box, xf, 0);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : FixturesIn(*world_, box)) {
        Collider2D* c = ColliderOf(f);
        if (Accept(c, mask) && ShapeOverlaps(circle, xf, f)) out.push_back(c);
    }
    SortBySerial(out);
    return out;
}

Collider2D* PhysicsScene2D::OverlapCircle(Vector2 center, float radius, uint32_t mask) {
    auto all = OverlapCircleAll(center, radius, mask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsScene2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                       uint32_t mask) {
    SyncTransforms();
    std::vector<Collider2D*> out;
    // Box2D needs a box with real extent, so a zero, negative or NaN size finds nothing.
    if (!(size.x > 0.0f && size.y > 0.0f)) return out;
    b2PolygonShape box;
    // SetAsBox takes half extents: size (4, 2) becomes 2 and 1.
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
    b2Transform xf(B(center), b2Rot(angle * Mathf::Deg2Rad));
    b2AABB aabb;
    box.ComputeAABB(&aabb, xf, 0);
    for (b2Fixture* f : FixturesIn(*world_, aabb)) {
        Collider2D* c = ColliderOf(f);
        if (Accept(c, mask) && ShapeOverlaps(box, xf, f)) out.push_back(c);
    }
    SortBySerial(out);
    return out;
}

Collider2D* PhysicsScene2D::OverlapBox(Vector2 center, Vector2 size, float angle, uint32_t mask) {
    auto all = OverlapBoxAll(center, size, angle, mask);
    return all.empty() ? nullptr : all.front();
}

RaycastHit2D PhysicsScene2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t mask) {
    SyncTransforms();
    RaycastHit2D best;
    Vector2 dir = direction.normalized();
    if (dir == Vector2::zero() || !(distance > 0.0f)) return best;
    struct Callback : b2RayCastCallback {
        PhysicsScene2D* scene;
        uint32_t mask;
        b2Fixture* fixture = nullptr;
        b2Vec2 point, normal;
        float fraction = 1.0f;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fr) override {
            Collider2D* c = ColliderOf(f);
            if (!scene->Accept(c, mask)) return -1.0f;  // ignore and go on
            // Equal fractions: keep the earlier collider, so the answer never depends on tree order.
            if (fixture && fr == fraction && ColliderOf(fixture)->serial() < c->serial()) return fr;
            fixture = f;
            point = p;
            normal = n;
            fraction = fr;
            // Shortens the ray to this hit, so anything reported later is no farther away. Box2D
            // reports hits in no particular order.
            return fr;
        }
    } cb;
    cb.scene = this;
    cb.mask = mask;
    b2Vec2 from = B(origin);
    b2Vec2 to = B(origin + dir * distance);
    // Box2D reports no hit on a disc or polygon that the ray starts inside.
    world_->RayCast(&cb, from, to);
    if (!cb.fixture) return best;
    best.collider = ColliderOf(cb.fixture);
    best.rigidbody = best.collider->attachedRigidbody();
    best.point = V(cb.point);
    best.normal = V(cb.normal);
    best.centroid = best.point;
    best.fraction = cb.fraction;
    // The fraction is a share of the ray: 0.25 of a distance of 8 is a hit at 2.
    best.distance = cb.fraction * distance;
    return best;
}

RaycastHit2D PhysicsScene2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                        uint32_t mask) {
    SyncTransforms();
    RaycastHit2D best;
    Vector2 dir = direction.normalized();
    if (dir == Vector2::zero() || !(distance > 0.0f) || !(radius >= 0.0f)) return best;
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform start(B(origin), b2Rot(0.0f));
    b2Vec2 travel = B(dir * distance);
    b2AABB a0, a1, swept;
    circle.ComputeAABB(&a0, start, 0);
    circle.ComputeAABB(&a1, b2Transform(start.p + travel, start.q), 0);
    // The box around the start and end discs encloses the whole straight path between them.
    swept.Combine(a0, a1);
    std::vector<b2Fixture*> candidates = FixturesIn(*world_, swept);
    // Together with the strict comparison below, this gives a tie to the collider with the lower
    // serial.
    std::sort(candidates.begin(), candidates.end(),
              [](b2Fixture* x, b2Fixture* y) { return ColliderOf(x)->serial() < ColliderOf(y)->serial(); });
    // Above the largest possible result of 1, so the first hit is always taken.
    float bestLambda = 2.0f;
    for (b2Fixture* f : candidates) {
        Collider2D* c = ColliderOf(f);
        if (!Accept(c, mask)) continue;
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            const b2Transform& xf = f->GetBody()->GetTransform();
            // b2ShapeCast reports no hit for shapes overlapping at the start; that counts as a hit at 0.
            if (b2TestOverlap(&circle, 0, f->GetShape(), child, start, xf)) {
                if (!queriesStartInColliders) continue;
                // A start overlap beats any hit found along the way, but not an earlier overlap.
                // Having no real contact point, it reports the origin and a normal against the
                // travel.
                if (bestLambda > 0.0f) {
                    bestLambda = 0.0f;
                    best.collider = c;
                    best.point = origin;
                    best.normal = -dir;
                }
                continue;
            }
            b2ShapeCastInput in;
            in.proxyA.Set(f->GetShape(), child);
            in.proxyB.Set(&circle, 0);
            in.transformA = xf;
            in.transformB = start;
            // Only the disc moves, as proxy B; the collider's shape stands still.
            in.translationB = travel;
            b2ShapeCastOutput out;
            if (b2ShapeCast(&out, &in) && out.lambda < bestLambda) {
                bestLambda = out.lambda;
                best.collider = c;
                best.point = V(out.point);
                best.normal = V(out.normal);
            }
        }
    }
    if (!best.collider) return best;
    best.rigidbody = best.collider->attachedRigidbody();
    best.fraction = bestLambda;
    best.distance = bestLambda * distance;
    // Where the disc's centre is at the hit: from (0, 0) along (1, 0) with distance 10, a result
    // of 0.3 gives (3, 0).
    best.centroid = origin + dir * best.distance;
    return best;
}

}  // namespace engine
