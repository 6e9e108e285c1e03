// An object of a scene: name, tag, layer, active flag, a transform (local position, z rotation in
// degrees, scale), its children and components. An object owns its children and components.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Scene;
class Engine;

class GameObject : public Object {
public:
    // Creates an object under parent, or as a root of the scene being built / the active scene.
    static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
    ~GameObject() override;

    [[nodiscard]] const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    [[nodiscard]] int layer() const { return layer_; }
    void SetLayer(int layer);

    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const;
    void SetActive(bool active);
    [[nodiscard]] bool IsDestroyed() const { return destroyPending_; }

    // Transform.
    [[nodiscard]] Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    [[nodiscard]] float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    [[nodiscard]] Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    [[nodiscard]] Vector3 position() const;
    void SetPosition(Vector3 world);
    [[nodiscard]] float rotation() const;
    void SetRotation(float worldDegrees);
    [[nodiscard]] Vector3 lossyScale() const;
    [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;
    // Bumped whenever this object's transform or an ancestor's changes (bodies and widgets watch it).
    [[nodiscard]] uint64_t transformVersion() const;

    // Hierarchy.
    [[nodiscard]] GameObject* parent() const { return parent_; }
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] GameObject* GetChild(int index) const;
    [[nodiscard]] std::vector<GameObject*> children() const;
    // Finds a descendant by a path of child names ("Panel/Button").
    [[nodiscard]] GameObject* FindChild(const std::string& path) const;
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    [[nodiscard]] bool IsChildOf(const GameObject* ancestor) const;
    [[nodiscard]] Scene* scene() const;
    [[nodiscard]] GameObject* root();

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->destroyPending_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (c->destroyPending_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_) {
            if (child->destroyPending_) continue;
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_) {
            if (auto* t = g->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever a component is added or removed, and differs between objects, so a list made from
    // the components can be kept until it does.
    [[nodiscard]] uint64_t componentsVersion() const { return componentsVersion_; }

    // Destruction takes effect at the end of the frame.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Keeps a root object (or the root of the given object) alive across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    // Searches of every loaded scene; only active objects are found.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

private:
    friend class Engine;
    friend class Scene;
    explicit GameObject(std::string name);

    void Attach(std::unique_ptr<Component> component);
    void MarkTransformChanged();
    void MarkComponentsChanged();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_) {
            if (c->destroyPending_) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (const auto& child : children_) {
            if (!child->destroyPending_) child->CollectInChildren<T>(out, includeInactive);
        }
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    Vector3 localPosition_;
    float localRotation_ = 0.0f;
    Vector3 localScale_ = Vector3::one();
    uint64_t transformVersion_ = 0;
    uint64_t componentsVersion_ = 0;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

namespace detail {
// Visits an object and every object under it, parents first.
template <class F>
void ForEachInHierarchy(GameObject* object, F&& f) {
    f(object);
    for (GameObject* child : object->children()) ForEachInHierarchy(child, f);
}
}  // namespace detail

}  // namespace engine
