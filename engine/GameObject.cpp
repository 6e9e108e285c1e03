/*
 * Keeps the tree of game objects: ownership, transforms, active state, lookup and the handover to
 * the engine. A parent owns its children and a scene owns its roots through unique pointers, so
 * moving an object means moving that pointer between lists, while parent_ and scene_ are plain
 * back pointers that must be updated with it. World transforms are not stored but computed by
 * walking up the parents. Changes are published as version stamps, and changes in effective active
 * state are passed to the engine's Activate and Deactivate.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {
namespace {

// Each call gives a value above all earlier ones, starting at 1, and all objects share the
// counter. Stamps of different objects can therefore be compared, and 0 is below every real stamp.
uint64_t NextTransformStamp() {
    // Atomic: physics worlds stepped on worker threads write their bodies' transforms.
    static std::atomic<uint64_t> counter{0};
    return ++counter;
}

// Rotates in the XY plane and leaves z alone; positive angles turn counterclockwise, so (1, 0) by
// 90 degrees gives (0, 1).
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0.0f) return v;
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r);
    float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// Depth first, parent before children, so the first match in tree order wins. An inactive or
// destroyed object hides its whole subtree from the search.
GameObject* FindIn(GameObject* object, const std::function<bool(GameObject*)>& match) {
    if (object->IsDestroyed() || !object->activeInHierarchy()) return nullptr;
    if (match(object)) return object;
    for (GameObject* child : object->children()) {
        if (GameObject* found = FindIn(child, match)) return found;
    }
    return nullptr;
}

void CollectIn(GameObject* object, const std::function<bool(GameObject*)>& match, std::vector<GameObject*>& out) {
    if (object->IsDestroyed() || !object->activeInHierarchy()) return;
    if (match(object)) out.push_back(object);
    for (GameObject* child : object->children()) CollectIn(child, match, out);
}

std::vector<GameObject*> AllRoots() {
    std::vector<GameObject*> roots;
    for (Scene* scene : SceneManager::LoadedScenes()) {
        auto r = scene->GetRootGameObjects();
        roots.insert(roots.end(), r.begin(), r.end());
    }
    return roots;
}

}  // namespace

GameObject::GameObject(std::string name)
    : name_(std::move(name)), transformVersion_(NextTransformStamp()), componentsVersion_(NextTransformStamp()) {}

GameObject::~GameObject() {
    // Children first, then components, so a component's destructor still sees its object.
    children_.clear();
    components_.clear();
}

// The new object goes to the end of its parent's children, or of the creation scene's roots when
// there is no parent. That list owns it, so the returned pointer must not be deleted by the
// caller. The layer is not taken from the parent.
GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    Engine& engine = Engine::Get();
    auto owned = std::unique_ptr<GameObject>(new GameObject(name));
    GameObject* raw = owned.get();
    if (parent) {
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        raw->layer_ = 0;
        parent->children_.push_back(std::move(owned));
    } else {
        Scene* scene = engine.CreationScene();
        raw->scene_ = scene;
        scene->roots_.push_back(std::move(owned));
    }
    return raw;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("GameObject::SetLayer: layer " + std::to_string(layer) + " is outside 0..31 on '" + name_ + "'");
        return;
    }
    layer_ = layer;
    MarkTransformChanged();  // bodies re-read their filter on the next sync
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_) {
        if (!g->activeSelf_) return false;
    }
    return true;
}

// Only this object's own flag changes. Under an inactive parent the effective state stays the
// same, so the engine is not told.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool parentActive = !parent_ || parent_->activeInHierarchy();
    // Set before the engine is called, so activeInHierarchy already gives the new answer during
    // Activate or Deactivate.
    activeSelf_ = active;
    if (!parentActive || destroyPending_) return;
    Engine& engine = Engine::Get();
    if (active) {
        engine.Activate(this);
    } else {
        engine.Deactivate(this);
    }
}

void GameObject::MarkTransformChanged() { transformVersion_ = NextTransformStamp(); }

void GameObject::MarkComponentsChanged() { componentsVersion_ = NextTransformStamp(); }

// The newest stamp among this object and its ancestors. Moving a parent thus changes the version
// of every descendant without touching them: a child stamped 5 under a parent restamped 9 reports
// 9.
uint64_t GameObject::transformVersion() const {
    uint64_t v = 0;
    for (const GameObject* g = this; g; g = g->parent_) v = std::max(v, g->transformVersion_);
    return v;
}

void GameObject::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkTransformChanged();
}

void GameObject::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    MarkTransformChanged();
}

void GameObject::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkTransformChanged();
}

// Applies scale, then rotation, then translation. With this object at (10, 0), turned by 90
// degrees and scaled by 2, local (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
Vector3 GameObject::TransformPoint(Vector3 local) const {
    Vector3 scaled = Vector3::Scale(local, lossyScale());
    return position() + Rotate(scaled, rotation());
}

// Undoes the steps of TransformPoint in reverse order: (10, 2) in the same example goes back to
// (1, 0). An axis with zero scale has no inverse and gives 0 instead of dividing by zero.
Vector3 GameObject::InverseTransformPoint(Vector3 world) const {
    Vector3 d = Rotate(world - position(), -rotation());
    Vector3 s = lossyScale();
    return {s.x != 0 ? d.x / s.x : 0.0f, s.y != 0 ? d.y / s.y : 0.0f, s.z != 0 ? d.z / s.z : 0.0f};
}

Vector3 GameObject::position() const {
    if (!parent_) return localPosition_;
    // The parent's TransformPoint calls its own position(), so this recurses up to the root.
    return parent_->TransformPoint(localPosition_);
}

void GameObject::SetPosition(Vector3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

float GameObject::rotation() const {
    float r = localRotation_;
    for (const GameObject* g = parent_; g; g = g->parent_) r += g->localRotation_;
    return r;
}

void GameObject::SetRotation(float worldDegrees) {
    SetLocalRotation(parent_ ? worldDegrees - parent_->rotation() : worldDegrees);
}

// The product of the local scales axis by axis. It ignores rotations between the levels, so it is
// only approximate when a rotated child sits under an unevenly scaled parent.
Vector3 GameObject::lossyScale() const {
    Vector3 s = localScale_;
    for (const GameObject* g = parent_; g; g = g->parent_) s = Vector3::Scale(s, g->localScale_);
    return s;
}

// Moves the object and its subtree under another parent, or to the scene's roots when newParent is
// null. With worldPositionStays the world position and rotation are kept; the local scale is not
// adjusted, so the world scale may change.
void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Also catches the object itself as its new parent. A cycle would make every walk up the
    // parents endless.
    for (GameObject* g = newParent; g; g = g->parent_) {
        if (g == this) {
            Log::Error("GameObject::SetParent: '" + name_ + "' cannot become a child of its own descendant");
            return;
        }
    }
    // Read before the move, since all three depend on the old parent.
    Vector3 worldPos = position();
    float worldRot = rotation();
    bool wasActive = activeInHierarchy();

    // Take ownership out of the current container.
    std::unique_ptr<GameObject> owned;
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == this; });
        if (it != list.end()) {
            // The pointer is moved out before the erase; erasing it while it still owned the
            // object would delete this object during its own method.
            owned = std::move(*it);
            list.erase(it);
        }
    };
    if (parent_) {
        take(parent_->children_);
    } else if (scene_) {
        take(scene_->roots_);
    }
    if (!owned) return;

    parent_ = newParent;
    if (newParent) {
        scene_ = newParent->scene_;
        newParent->children_.push_back(std::move(owned));
    } else {
        Scene* target = scene_ ? scene_ : Engine::Get().CreationScene();
        scene_ = target;
        target->roots_.push_back(std::move(owned));
    }
    // Every object stores its scene, so the new one is copied down the whole subtree.
    std::function<void(GameObject*)> fixScene = [&](GameObject* g) {
        for (auto& c : g->children_) {
            c->scene_ = g->scene_;
            fixScene(c.get());
        }
    };
    fixScene(this);

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    } else {
        // The local values stay but the world transform may differ. A fresh stamp is needed
        // because the new ancestors may all carry older ones. The other branch gets its stamp from
        // the setters.
        MarkTransformChanged();
    }
    bool nowActive = activeInHierarchy();
    // The engine is told only if the move changed the effective state, for example from an active
    // parent to an inactive one.
    if (wasActive != nowActive && !destroyPending_) {
        if (nowActive) {
            Engine::Get().Activate(this);
        } else {
            Engine::Get().Deactivate(this);
        }
    }
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[index].get();
}

// Returns a copy of the list, so callers can reparent children while they loop over it.
std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

// Follows a path of names separated by slashes, one level at a time: "Arm/Hand" finds a direct
// child "Arm", then its direct child "Hand". Inactive children are found too, but those pending
// destruction are skipped. Among equal names the first sibling is taken, without trying the others
// if the rest of the path fails there. A missing part gives null.
GameObject* GameObject::FindChild(const std::string& path) const {
    const GameObject* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const GameObject* next = nullptr;
        for (const auto& c : current->children_) {
            if (c->name_ == part && !c->destroyPending_) {
                next = c.get();
                break;
            }
        }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(current);
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

// The index is the place after the move: in A, B, C, moving A to 2 first leaves B, C and then
// gives B, C, A. Clamping to the size minus one keeps the insert within the list once it is one
// shorter.
void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int current = GetSiblingIndex();
    if (current < 0) return;
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto owned = std::move(list[current]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, std::move(owned));
}

// An object counts as a child of itself here.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* g = this; g; g = g->parent_) {
        if (g == ancestor) return true;
    }
    return false;
}

Scene* GameObject::scene() const { return scene_; }

GameObject* GameObject::root() {
    GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g;
}

// The component is linked and stored before it is awakened, so its callbacks can already reach the
// object. On an inactive object it is only stored here.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    MarkComponentsChanged();
    if (activeInHierarchy() && !destroyPending_) Engine::Get().AwakeAndEnable(raw);
}

// Destruction is only queued, so the pointer is not freed by this call; null or an object already
// pending is ignored.
void GameObject::Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    Engine::Get().QueueDestroy(object);
}

void GameObject::Destroy(Component* component) {
    if (!component || component->destroyPending_) return;
    Engine::Get().QueueDestroy(component);
}

// Acts on the root, because only roots sit in a scene's list; passing a child therefore moves the
// whole tree it belongs to into the kept scene. A root already there is left alone.
void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* top = object->root();
    Engine& engine = Engine::Get();
    Scene* kept = engine.keptScene();
    if (top->scene_ == kept) return;
    auto& list = top->scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == top; });
    if (it == list.end()) return;
    auto owned = std::move(*it);
    list.erase(it);
    std::function<void(GameObject*)> setScene = [&](GameObject* g) {
        g->scene_ = kept;
        for (auto& c : g->children_) setScene(c.get());
    };
    setScene(top);
    kept->roots_.push_back(std::move(owned));
}

// Looks through the loaded scenes in order and returns the first active match, or null. Each call
// walks the trees again, as nothing is cached.
GameObject* GameObject::Find(const std::string& name) {
    for (GameObject* root : AllRoots()) {
        if (GameObject* g = FindIn(root, [&](GameObject* o) { return o->name_ == name; })) return g;
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (GameObject* root : AllRoots()) {
        if (GameObject* g = FindIn(root, [&](GameObject* o) { return o->tag_ == tag; })) return g;
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (GameObject* root : AllRoots()) CollectIn(root, [&](GameObject* o) { return o->tag_ == tag; }, out);
    return out;
}

}  // namespace engine
