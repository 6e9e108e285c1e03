// The back key's list of actions: a popup adds its close operation when it opens and removes it when it
// closes; the device's back key (Escape) runs the most recently added action, which stays in the list
// until it removes itself. One list lives for the whole game; the actions of objects that no longer exist
// (a popup of an unloaded scene) are dropped instead of run.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class AndroidBack : public engine::Component {
  public:
    // One back action. Two actions are equal when they call the same operation on the same object.
    class Action {
      public:
        template <class T>
        static Action Of(T* target, void (T::*method)()) {
            Action a;
            a.target_ = target;
            static_assert(sizeof(method) <= sizeof(a.key_), "member pointer too large for an action key");
            std::memcpy(a.key_.data(), &method, sizeof(method));
            if constexpr (std::is_base_of_v<engine::Object, T>) {
                a.life_ = static_cast<const engine::Object*>(target)->LifeToken();
                a.watchesLife_ = true;
            }
            a.call_ = [target, method] { (target->*method)(); };
            return a;
        }
        // An action that is not a member operation, told apart by its owner and name.
        static Action Named(const engine::Object* owner, const std::string& name, std::function<void()> call);

        void operator()() const { call_(); }
        [[nodiscard]] bool operator==(const Action& other) const {
            return target_ == other.target_ && key_ == other.key_ && name_ == other.name_;
        }
        // True once the object the action belongs to has been destroyed.
        [[nodiscard]] bool Expired() const { return watchesLife_ && life_.expired(); }

      private:
        const void* target_ = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> key_{};
        std::string name_;
        bool watchesLife_ = false;
        std::weak_ptr<void> life_;
        std::function<void()> call_;
    };

    // The one live list; null when no scene carries one.
    static AndroidBack* Instance();

    // Oldest first.
    std::vector<Action> listActions;

    void AddAction(Action act);
    // Removes the first entry equal to act; nothing when there is none.
    void RemoveAction(const Action& act);
    template <class T>
    void AddAction(T* target, void (T::*method)()) {
        AddAction(Action::Of(target, method));
    }
    template <class T>
    void RemoveAction(T* target, void (T::*method)()) {
        RemoveAction(Action::Of(target, method));
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The frame tick of the event hub.
    void UpdateMethod();
    void DropExpired();
};
