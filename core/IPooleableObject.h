// The interface of every pooled object (match effects, flying reward items, pooled labels).
#pragma once

namespace CorvathPool {

class IPooleableObject {
  public:
    virtual ~IPooleableObject() = default;
    // Makes a new object of the same kind from this one (called on the pool's template).
    virtual IPooleableObject* Generate() = 0;
    // Destroys this object.
    virtual void DestroyObject() = 0;
};

}  // namespace CorvathPool
