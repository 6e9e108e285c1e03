// A multicast event: handlers are (target, member function) pairs, so adding the same handler twice
// calls it twice and removing it once removes its last occurrence. Raising works on a copy of the list,
// so handlers may add or remove handlers during a raise; a handler whose target object was destroyed is
// skipped instead of being called on a dead object.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Object.h"

namespace engine {

template <class... Args>
class Event {
public:
    template <class T>
    void Add(T* target, void (T::*method)(Args...)) {
        Handler h = MakeKey(target, method);
        if constexpr (std::is_base_of_v<Object, T>) h.life = static_cast<const Object*>(target)->LifeToken();
        h.watchesLife = std::is_base_of_v<Object, T>;
        h.call = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
        handlers_.push_back(std::move(h));
    }
    template <class T>
    void Remove(T* target, void (T::*method)(Args...)) {
        RemoveKey(MakeKey(target, method));
    }
    void Add(void (*fn)(Args...)) {
        Handler h = MakeKey<void>(nullptr, fn);
        h.call = [fn](Args... args) { fn(std::forward<Args>(args)...); };
        handlers_.push_back(std::move(h));
    }
    void Remove(void (*fn)(Args...)) { RemoveKey(MakeKey<void>(nullptr, fn)); }
    // A callable handler identified by an owner pointer and a name; removed by the same pair.
    void Add(const void* owner, const char* name, std::function<void(Args...)> fn) {
        Handler h = MakeKey<void>(owner, std::hash<std::string_view>{}(name));
        h.call = std::move(fn);
        handlers_.push_back(std::move(h));
    }
    void Remove(const void* owner, const char* name) {
        RemoveKey(MakeKey<void>(owner, std::hash<std::string_view>{}(name)));
    }

    void Raise(Args... args) const {
        if (handlers_.empty()) return;
        auto snapshot = handlers_;
        for (const auto& h : snapshot) {
            if (h.watchesLife && h.life.expired()) continue;
            h.call(args...);
        }
    }
    [[nodiscard]] bool empty() const { return handlers_.empty(); }
    [[nodiscard]] int count() const { return static_cast<int>(handlers_.size()); }
    void Clear() { handlers_.clear(); }
    template <class T>
    [[nodiscard]] bool Contains(T* target, void (T::*method)(Args...)) const {
        Handler k = MakeKey(target, method);
        for (const auto& h : handlers_) {
            if (h.target == k.target && h.key == k.key) return true;
        }
        return false;
    }

private:
    struct Handler {
        const void* target = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> key{};
        bool watchesLife = false;
        std::weak_ptr<void> life;
        std::function<void(Args...)> call;
    };

    template <class T, class P>
    static Handler MakeKey(const T* target, P pointer) {
        static_assert(sizeof(P) <= 2 * sizeof(void*), "member pointer too large for a handler key");
        Handler h;
        h.target = target;
        std::memcpy(h.key.data(), &pointer, sizeof(P));
        return h;
    }
    void RemoveKey(const Handler& k) {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (it->target == k.target && it->key == k.key) {
                handlers_.erase(std::next(it).base());
                return;
            }
        }
    }

    std::vector<Handler> handlers_;
};

}  // namespace engine
