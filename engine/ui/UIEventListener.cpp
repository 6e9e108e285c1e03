/*
 * Supplies the on-demand creation of an object's listener and the pointer hit test, which is done
 * in the object's local space so that the box follows its transform.
 */
#include "engine/ui/UIEventListener.h"

#include "engine/ui/UIWidget.h"

namespace engine {

UIEventListener* UIEventListener::Get(GameObject* go) {
    if (!go) return nullptr;
    if (auto* l = go->GetComponent<UIEventListener>()) return l;
    return go->AddComponent<UIEventListener>();
}

bool UIBoxCollider::Contains(Vector3 worldPos) const {
    if (!gameObject()) return false;
    Vector3 l = gameObject()->InverseTransformPoint(worldPos);
    float x0, y0, x1, y1;
    auto* w = autoFit ? gameObject()->GetComponent<UIWidget>() : nullptr;
    if (w) {
        // Corner 0 supplies the lower bounds and corner 2 the upper ones; points exactly on an
        // edge count as hits.
        auto c = w->localCorners();
        x0 = c[0].x;
        y0 = c[0].y;
        x1 = c[2].x;
        y1 = c[2].y;
    } else {
        x0 = center.x - size.x * 0.5f;
        x1 = center.x + size.x * 0.5f;
        y0 = center.y - size.y * 0.5f;
        y1 = center.y + size.y * 0.5f;
    }
    return l.x >= x0 && l.x <= x1 && l.y >= y0 && l.y <= y1;
}

}  // namespace engine
