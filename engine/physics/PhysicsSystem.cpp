/*
 * Routes each object to a physics world and keeps one layer matrix shared by all of them. Lookups
 * climb the parent chain through the assignment map and fall back to the default world. A matrix
 * change is written first and then pushed to every world.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

// The worlds keep a pointer to matrix_, so it must stay declared before them: members are built in
// declaration order and destroyed in reverse.
PhysicsSystem::PhysicsSystem() : default_(std::make_unique<PhysicsScene2D>("Default", &matrix_)) {}

PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem& PhysicsSystem::Get() {
    Engine& engine = Engine::Get();
    if (auto* s = engine.GetSystem<PhysicsSystem>()) return *s;
    return *engine.AddSystem<PhysicsSystem>();
}

PhysicsScene2D* PhysicsSystem::CreateScene(const std::string& name) {
    extra_.push_back(std::make_unique<PhysicsScene2D>(name, &matrix_));
    return extra_.back().get();
}

void PhysicsSystem::AssignScene(GameObject* root, PhysicsScene2D* scene) {
    if (!root) return;
    if (scene) {
        assigned_[root] = scene;
    } else {
        assigned_.erase(root);
    }
}

PhysicsScene2D* PhysicsSystem::SceneFor(const GameObject* object) const {
    // With no assignments the climb is skipped.
    if (!assigned_.empty()) {
        for (const GameObject* g = object; g; g = g->parent()) {
            auto it = assigned_.find(g);
            if (it != assigned_.end()) return it->second;
        }
    }
    return default_.get();
}

void PhysicsSystem::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Log::Error("Physics2D::IgnoreLayerCollision: layers must lie in 0..31, got " +
                   std::to_string(layer1) + " and " + std::to_string(layer2));
        return;
    }
    if (ignore) {
        // Collide reads only one row, so both are kept symmetric: ignoring 3 and 5 clears bit 5 of
        // masks[3] and bit 3 of masks[5].
        matrix_.masks[layer1] &= ~(1u << layer2);
        matrix_.masks[layer2] &= ~(1u << layer1);
    } else {
        matrix_.masks[layer1] |= 1u << layer2;
        matrix_.masks[layer2] |= 1u << layer1;
    }
    default_->RefilterLayers(layer1, layer2);
    for (auto& s : extra_) s->RefilterLayers(layer1, layer2);
}

bool PhysicsSystem::GetIgnoreLayerCollision(int layer1, int layer2) const {
    // Out-of-range layers count as not ignored.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return !matrix_.Collide(layer1, layer2);
}

void PhysicsSystem::PhysicsStep(float dt) {
    if (mode_ == SimulationMode2D::FixedUpdate) default_->Simulate(dt);
}

void PhysicsSystem::ObjectDestroyed(GameObject* object) {
    // The keys are dereferenced here, so assigned objects must still be alive when this runs.
    std::erase_if(assigned_, [object](const auto& entry) { return entry.first->IsChildOf(object); });
}

}  // namespace engine
