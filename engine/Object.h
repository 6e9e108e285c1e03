// Base of everything that lives in a scene (objects and components) and the weak reference to it.
// A reference reads as null once its target has been destroyed, so "if the panel exists" is a null check;
// reaching through a null or destroyed reference asserts in debug builds.
#pragma once

#include <atomic>
#include <cassert>
#include <memory>

namespace engine {

class Object {
  public:
    Object() : life_(std::make_shared<char>(0)), instanceId_(++lastInstanceId_) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // A number that tells this object apart from every other one made in this process.
    [[nodiscard]] int GetInstanceID() const { return instanceId_; }

    // Expires when the object is deleted; weak references watch it.
    [[nodiscard]] std::weak_ptr<void> LifeToken() const { return life_; }

  private:
    std::shared_ptr<void> life_;
    int instanceId_;
    static inline std::atomic<int> lastInstanceId_{0};
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}           // NOLINT: reads like assigning null
    Ref(T* target) : ptr_(target) {  // NOLINT: implicit, as a plain pointer converts
        if (target) token_ = static_cast<const Object*>(target)->LifeToken();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT

    [[nodiscard]] T* get() const { return (ptr_ && !token_.expired()) ? ptr_ : nullptr; }
    // Reaching through a null or expired reference is a fault of the caller: test first (or use get()).
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }

  private:
    T* Checked() const {
        T* target = get();
        assert(target && "a null or destroyed object reached through a Ref");
        return target;
    }

    T* ptr_ = nullptr;
    std::weak_ptr<void> token_;
};

}  // namespace engine
