// A pool of reusable objects of one kind, generated from a template: free objects in a first-in first-out
// queue, handed-out ones in a list in the order they were taken. A taken object is not reset by the pool;
// the object's own code prepares it for reuse. The pool does not own its objects (the scene does): it
// destroys only free ones, through DestroyObject, when it shrinks.
#pragma once

#include <algorithm>
#include <deque>
#include <type_traits>
#include <vector>

#include "core/IPooleableObject.h"
#include "engine/Log.h"

namespace CorvathPool {

template <class T>
class Pool {
    static_assert(std::is_base_of_v<IPooleableObject, T>, "pooled objects implement IPooleableObject");

  public:
    explicit Pool(T* t) : baseObject(t) {}

    // The first free object; with none free, a new one from the template when createIfNoAvailable, else null.
    T* Take(bool createIfNoAvailable) {
        T* object = nullptr;
        if (!availableObjects.empty()) {
            object = availableObjects.front();
            availableObjects.pop_front();
        } else if (createIfNoAvailable) {
            object = Generate();
        }
        if (object) usedObjects.push_back(object);
        return object;
    }

    // Moves an object in use to the end of the free queue; false (and no change) for any other object.
    bool Release(T* m) {
        auto it = std::find(usedObjects.begin(), usedObjects.end(), m);
        if (it == usedObjects.end()) return false;
        usedObjects.erase(it);
        availableObjects.push_back(m);
        return true;
    }

    // Drops an object that was destroyed elsewhere from the pool (in use or free), without destroying it;
    // false when the pool does not hold it.
    bool Remove(T* m) {
        if (auto it = std::find(usedObjects.begin(), usedObjects.end(), m); it != usedObjects.end()) {
            usedObjects.erase(it);
            return true;
        }
        if (auto it = std::find(availableObjects.begin(), availableObjects.end(), m); it != availableObjects.end()) {
            availableObjects.erase(it);
            return true;
        }
        return false;
    }

    void SetSize(int size) { ResizePool(size); }

    // Grows the free queue from the template up to size in all, or destroys free objects from the front
    // until size is reached or none is free; objects in use are never destroyed.
    void ResizePool(int size) {
        while (GetSize() < size) {
            T* object = Generate();
            if (!object) return;
            availableObjects.push_back(object);
        }
        while (GetSize() > size && !availableObjects.empty()) {
            T* object = availableObjects.front();
            availableObjects.pop_front();
            object->DestroyObject();
        }
    }

    [[nodiscard]] int GetSize() const { return AvailableObjects() + UsedObjects(); }
    [[nodiscard]] int AvailableObjects() const { return static_cast<int>(availableObjects.size()); }
    [[nodiscard]] int UsedObjects() const { return static_cast<int>(usedObjects.size()); }
    [[nodiscard]] const std::vector<T*>& GetUsedObjects() const { return usedObjects; }

  private:
    T* Generate() {
        if (!baseObject) {
            engine::Log::Error("CorvathPool.Pool: no template to generate objects from");
            return nullptr;
        }
        IPooleableObject* made = baseObject->Generate();
        T* object = dynamic_cast<T*>(made);
        if (!object && made) {
            engine::Log::Error("CorvathPool.Pool: the template generated an object of another kind");
            made->DestroyObject();
        }
        return object;
    }

    std::deque<T*> availableObjects;
    std::vector<T*> usedObjects;
    T* baseObject = nullptr;
};

}  // namespace CorvathPool
