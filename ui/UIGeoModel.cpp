/*
 * Drags feed SetAngleY, which stores the angle and rescales the pivot.
 */
#include "ui/UIGeoModel.h"

#include <cmath>

void UIGeoModel::SetAngleY(float degrees) {
    angleY_ = degrees;
    engine::GameObject* pivot = geoRot.get();
    if (!pivot) return;
    constexpr float kRadians = 3.14159265358979f / 180.0f;
    engine::Vector3 scale = pivot->localScale();
    // 60 degrees gives 0.5, 180 gives -1; y and z stay.
    scale.x = std::cos(angleY_ * kRadians);
    pivot->SetLocalScale(scale);
}

void UIGeoModel::OnDrag(engine::Vector2 delta) {
    SetAngleY(angleY_ + kDegreesPerUnit * delta.x);
}
